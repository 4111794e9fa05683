// The results viewer: shows the solver's report "ausgabe.aus" and offers to
// save it when it is closed.
#pragma once

#include "ui.h"

class TForm5 : public TForm {
public:
    explicit TForm5(TComponent* Owner);
    ~TForm5() override;

    TRichEdit* RichEdit1;
    TStatusBar* StatusBar1;
    TSaveDialog* SaveDialog1;

    void FormCreate(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

    // The report file shown; empty until it has been loaded.
    AnsiString OutputFileName;
};

extern TForm5* Form5;
