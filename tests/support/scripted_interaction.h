// An interaction for tests: answers every message box, file dialog and
// modal window from a script, records what was shown, and never waits.
// Constructing one installs it in the application; destroying it restores
// the previous interaction. A call the script has no answer for fails the
// running test and gets the cancelling answer.
#pragma once

#include "ui.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class ScriptedInteraction : public Interaction {
public:
    ScriptedInteraction();
    ~ScriptedInteraction() override;

    // Answers, taken in order.
    std::deque<int> messageBoxAnswers;
    // A full path to choose, or std::nullopt to cancel the dialog. A save
    // dialog given an existing file asks whether to replace it: that question
    // is a message box and takes the next of messageBoxAnswers; IDNO opens
    // the dialog again, which takes the next of these answers.
    std::deque<std::optional<std::string>> fileDialogAnswers;
    // Each modal window gets the next script: it may read and work the
    // window (type, press buttons, draw) and returns the modal result.
    std::deque<std::function<int(TForm&)>> modalScripts;
    // Program runs: when unset, a run fails the test and returns -1.
    std::function<int(const ProgramRun&)> onRunProgram;
    // Help commands: when unset, they are recorded and succeed.
    std::function<bool(const AnsiString& helpFile, int command, long data)> onHelp;

    struct MessageBoxCall {
        AnsiString text;
        AnsiString caption;
        int flags;
    };
    struct FileDialogCall {
        AnsiString title;
        AnsiString filter;
        AnsiString defaultExt;
        AnsiString initialDir;
        AnsiString fileName;  // as the dialog held it when opened
        int options;
        bool save;
    };
    struct HelpCall {
        AnsiString helpFile;
        int command;
        long data;
    };

    // Recorded.
    std::vector<MessageBoxCall> messageBoxes;
    std::vector<AnsiString> exceptions;
    std::vector<FileDialogCall> fileDialogs;
    std::vector<TForm*> modalForms;  // the windows as they were shown (may be deleted since)
    std::vector<AnsiString> modalCaptions;
    std::vector<ProgramRun> programRuns;
    std::vector<HelpCall> helpCalls;

    int MessageBox(const AnsiString& text, const AnsiString& caption, int flags) override;
    void ShowException(const AnsiString& message) override;
    bool ExecuteFileDialog(TOpenDialog& dialog) override;
    int ShowModal(TForm& form) override;
    bool HelpCommand(const AnsiString& helpFile, int command, long data) override;
    int RunProgram(const ProgramRun& run) override;

private:
    Interaction* previous_;
};
