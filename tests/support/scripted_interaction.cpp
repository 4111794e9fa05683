/*
 * Each Interaction call is recorded first and then answered from the front of its own queue. Every
 * call is therefore in the records even when the test fails on it. A missing answer adds a
 * non-fatal failure and returns the cancelling reply, so the code under test runs on. ShowModal,
 * unlike the others, may use several scripts for one window.
 */
#include "scripted_interaction.h"

#include <gtest/gtest.h>

ScriptedInteraction::ScriptedInteraction() : previous_(&Application->UI()) { Application->SetInteraction(this); }

ScriptedInteraction::~ScriptedInteraction() { Application->SetInteraction(previous_); }

// Cancel is taken for MB_OKCANCEL and MB_YESNOCANCEL, No for MB_YESNO, and OK otherwise.
int ScriptedInteraction::MessageBox(const AnsiString& text, const AnsiString& caption, int flags) {
    messageBoxes.push_back({text, caption, flags});
    if (messageBoxAnswers.empty()) {
        ADD_FAILURE() << "unexpected message box: \"" << text << "\" (caption \"" << caption << "\", flags 0x"
                      << std::hex << flags << std::dec << ")";
        // The cancelling answer: Cancel where there is one, else No, else OK.
        switch (flags & 0xF) {
        case MB_OKCANCEL:
        case MB_YESNOCANCEL: return IDCANCEL;
        case MB_YESNO: return IDNO;
        default: return IDOK;
        }
    }
    const int answer = messageBoxAnswers.front();
    messageBoxAnswers.pop_front();
    return answer;
}

// Exceptions are shown with one OK button: nothing to answer.
void ScriptedInteraction::ShowException(const AnsiString& message) { exceptions.push_back(message); }

bool ScriptedInteraction::ExecuteFileDialog(TOpenDialog& dialog) {
    fileDialogs.push_back({dialog.Title, dialog.Filter, dialog.DefaultExt, dialog.InitialDir, dialog.FileName,
                           dialog.Options, dialog.IsSaveDialog()});
    if (fileDialogAnswers.empty()) {
        ADD_FAILURE() << "unexpected file dialog \"" << dialog.Title << "\" (filter \"" << dialog.Filter << "\")";
        return false;
    }
    const std::optional<std::string> answer = fileDialogAnswers.front();
    fileDialogAnswers.pop_front();
    // A nullopt answer cancels the dialog and leaves FileName untouched.
    if (!answer) return false;
    dialog.FileName = *answer;
    return true;
}

int ScriptedInteraction::ShowModal(TForm& form) {
    modalForms.push_back(&form);
    modalCaptions.push_back(form.Caption);
    form.Show();
    // A script returning mrNone and setting no ModalResult leaves the window open, and the next
    // script gets it. If CloseModal refuses to close, the following script runs as well. For
    // example, one script types and returns mrNone, and a second clicks OK, setting ModalResult to
    // mrOk, which is then returned.
    for (;;) {
        if (modalScripts.empty()) {
            ADD_FAILURE() << "unexpected modal window \"" << form.Caption.Get() << "\"";
            return mrCancel;
        }
        const std::function<int(TForm&)> script = std::move(modalScripts.front());
        modalScripts.pop_front();
        // An empty function counts as mrNone, so it passes a turn.
        int result = script ? script(form) : mrNone;
        if (result == mrNone) result = form.ModalResult;
        if (result == mrNone) continue;  // the window stays open for the next script
        form.ModalResult = result;
        if (form.CloseModal()) return result;
    }
}

bool ScriptedInteraction::HelpCommand(const AnsiString& helpFile, int command, long data) {
    helpCalls.push_back({helpFile, command, data});
    // Without onHelp every help command reports success.
    return onHelp ? onHelp(helpFile, command, data) : true;
}

int ScriptedInteraction::RunProgram(const ProgramRun& run) {
    programRuns.push_back(run);
    if (!onRunProgram) {
        ADD_FAILURE() << "unexpected program run: " << run.Program << " in " << run.WorkingDir;
        return -1;
    }
    return onRunProgram(run);
}
