// The search dialog: asks for the number of the pipe, pump or node to look
// for and hands the typed text to the number field of the page that asked.
// The page tells the dialog which one it is by the prompt it sets.
#pragma once

#include "ui.h"

class TForm2 : public TForm {
public:
    explicit TForm2(TComponent* Owner);
    ~TForm2() override;

    TEdit* Edit1;
    TButton* OK2;
    TLabel* Label1;
    TButton* Abbrechen2;

    void OK2Click(TObject* Sender);
    void Abbrechen2Click(TObject* Sender);
};

// The dialog created last.
extern TForm2* Form2;

// The prompts the three searches set; OK picks the receiving field by them.
inline constexpr const char* PipeSearchPrompt = "StrangNr.:";
inline constexpr const char* PumpSearchPrompt = "PumpenNr.:";
inline constexpr const char* NodeSearchPrompt = "KnotenNr.:";
