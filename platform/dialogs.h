// Open and save dialogs. Execute goes through the application's
// interaction, so a test can answer it. Choosing a file never changes the
// working folder; the chosen name is a full path.
#pragma once

#include "components.h"

enum TOpenOption {
    ofHideReadOnly = 1 << 0,
    ofEnableSizing = 1 << 1,
};

class TOpenDialog : public TComponent {
public:
    explicit TOpenDialog(TComponent* Owner) : TComponent(Owner) {}
    AnsiString Title;       // empty: the system's default title
    AnsiString Filter;      // "Beschreibung|*.ext|..."
    AnsiString DefaultExt;  // without the dot; added when the name has none
    AnsiString FileName;
    AnsiString InitialDir;
    int Options = ofHideReadOnly | ofEnableSizing;
    int FilterIndex = 1;
    // True when the user chose a file; FileName then holds it. The open
    // dialog accepts the name of a file that does not exist; the save dialog
    // asks nothing before replacing a file.
    bool Execute();
    virtual bool IsSaveDialog() const { return false; }
};

class TSaveDialog : public TOpenDialog {
public:
    using TOpenDialog::TOpenDialog;
    bool IsSaveDialog() const override { return true; }
};
