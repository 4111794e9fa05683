// Open and save dialogs. Execute goes through the application's
// interaction, so a test can answer it. Choosing a file never changes the
// working folder; the chosen name is a full path.
#pragma once

#include "components.h"

enum TOpenOption {
    ofHideReadOnly = 1 << 0,
    ofEnableSizing = 1 << 1,
    // A save dialog asks before it lets an existing file be chosen.
    ofOverwritePrompt = 1 << 2,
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
    // dialog accepts the name of a file that does not exist. When the
    // dialog is cancelled, FileName and InitialDir keep what they held.
    bool Execute();
    virtual bool IsSaveDialog() const { return false; }
    // The title the dialog shows: its own, or the system's default one.
    AnsiString ShownTitle() const;
};

// Asks before an existing file is replaced: a file the user did not mean to
// lose is gone once written over. "Nein" opens the dialog again on the name
// just chosen, so that the user can pick another one or cancel.
class TSaveDialog : public TOpenDialog {
public:
    explicit TSaveDialog(TComponent* Owner) : TOpenDialog(Owner) { Options |= ofOverwritePrompt; }
    bool IsSaveDialog() const override { return true; }
};
