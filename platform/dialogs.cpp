#include "dialogs.h"

#include "application.h"
#include "files.h"

namespace {

// "Nein" is the default: Enter alone must not cost the user a file.
constexpr int kReplaceQuestionFlags = MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2;

AnsiString ReplaceQuestion(const AnsiString& fileName) {
    return "Die Datei \"" + ExtractFileName(fileName) + "\" ist bereits vorhanden.\nSoll sie ersetzt werden?";
}

}  // namespace

AnsiString TOpenDialog::ShownTitle() const {
    if (!Title.empty()) return Title;
    return IsSaveDialog() ? "Speichern unter" : "Öffnen";
}

bool TOpenDialog::Execute() {
    const AnsiString presetName = FileName;
    const AnsiString presetFolder = InitialDir;
    while (Application->UI().ExecuteFileDialog(*this)) {
        const bool asks = IsSaveDialog() && (Options & ofOverwritePrompt) && FileExists(FileName);
        if (!asks || Application->MessageBox(ReplaceQuestion(FileName), ShownTitle(), kReplaceQuestionFlags) == IDYES)
            return true;
        // Back to the dialog, where the refused name was chosen.
        InitialDir = ExtractFilePath(FileName);
    }
    FileName = presetName;
    InitialDir = presetFolder;
    return false;
}
