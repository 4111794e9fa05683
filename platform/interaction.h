// Everything that waits for the user or the outside world goes through one
// interaction object: message boxes, the exception box, file dialogs, modal
// windows, the help viewer and program runs. The application uses the Qt one;
// a test installs its own that answers from a script and records the calls.
#pragma once

#include "ansistring.h"

class TForm;
class TOpenDialog;

// Message box flags and results, as the handlers pass and test them.
constexpr int MB_OK = 0x0;
constexpr int MB_OKCANCEL = 0x1;
constexpr int MB_YESNOCANCEL = 0x3;
constexpr int MB_YESNO = 0x4;
constexpr int MB_ICONSTOP = 0x10;
constexpr int MB_ICONQUESTION = 0x20;
constexpr int MB_ICONWARNING = 0x30;
constexpr int MB_ICONINFORMATION = 0x40;
constexpr int MB_DEFBUTTON2 = 0x100;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

constexpr int HELP_CONTENTS = 3;

// A program started without a shell, in a given folder, waited for.
struct ProgramRun {
    AnsiString Program;     // full path of the executable
    AnsiString WorkingDir;  // its current folder
};

class Interaction {
public:
    virtual ~Interaction() = default;
    virtual int MessageBox(const AnsiString& text, const AnsiString& caption, int flags) = 0;
    virtual void ShowException(const AnsiString& message) = 0;
    // True when a file was chosen; the dialog's FileName then holds it.
    virtual bool ExecuteFileDialog(TOpenDialog& dialog) = 0;
    virtual int ShowModal(TForm& form) = 0;
    // Shows the help file; false when it could not be shown.
    virtual bool HelpCommand(const AnsiString& helpFile, int command, long data) = 0;
    // Runs the program to its end; returns its exit status, or -1 when it
    // could not be started.
    virtual int RunProgram(const ProgramRun& run) = 0;
};

// The interaction with a real user, on Qt's dialogs and windows.
class QtInteraction : public Interaction {
public:
    int MessageBox(const AnsiString& text, const AnsiString& caption, int flags) override;
    void ShowException(const AnsiString& message) override;
    bool ExecuteFileDialog(TOpenDialog& dialog) override;
    int ShowModal(TForm& form) override;
    bool HelpCommand(const AnsiString& helpFile, int command, long data) override;
    int RunProgram(const ProgramRun& run) override;
};
