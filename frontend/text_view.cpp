#include "main_window.h"

#include "about_box.h"
#include "code_page_check.h"

namespace {

// The name a new, never saved text carries; "Speichern" asks for a name
// while the text still has it.
const char* const kUnnamedText = "Unbenannt.aus";
// The name the input commands preset for a project; no dialog chose it, so
// a file of that name in the working folder is not the user's choice either.
const char* const kUnnamedProject = "Unbenannt.ein";

// The help the help button opens, looked up in the working folder.
const char* const kHelpFileName = "KAPLOHELP.hlp";

void EnableSaving(TForm1* form) {
    form->Speichern1->Enabled = true;
    form->SpeichernUnter1->Enabled = true;
    form->ToolButton3->Enabled = true;
}

}  // namespace

void TForm1::Dat(TObject*) {
    EnableSaving(this);
    PageControl1->Hide();
    RichEdit1->Show();
    RichEdit1->Clear();
    TextViewHoldsNetwork = false;
    CurrentFileName = kUnnamedText;
    StatusBar1->Panels->Items[0]->Text = CurrentFileName;
    StatusBar1->SimpleText = kUnnamedText;
}

void TForm1::DateiOeffnenExecute(TObject*) {
    if (!OpenDialog1->Execute()) return;
    EnableSaving(this);
    PageControl1->Hide();
    RichEdit1->Show();
    // A file that cannot be read raises here: the view keeps its text and
    // the document keeps its name.
    RichEdit1->Lines->LoadFromFile(OpenDialog1->FileName);
    TextViewHoldsNetwork = false;
    CurrentFileName = OpenDialog1->FileName;
    StatusBar1->Panels->Items[0]->Text = CurrentFileName;
    StatusBar1->SimpleText = CurrentFileName;
}

void TForm1::DateiSpeichernExecute(TObject*) {
    if (CurrentFileName == kUnnamedText || CurrentFileName == kUnnamedProject || TextViewHoldsNetwork) {
        DateiSpeichernUnterExecute(nullptr);
        return;
    }
    if (!MayWriteLines(*RichEdit1->Lines)) return;
    RichEdit1->Lines->SaveToFile(CurrentFileName);
}

void TForm1::DateiSpeichernUnterExecute(TObject*) {
    // Asked before the dialog: whoever answers "Nein" to mend the text first
    // has not chosen a name for nothing.
    if (!MayWriteLines(*RichEdit1->Lines)) return;
    SaveDialog1->FileName = CurrentFileName;
    SaveDialog1->InitialDir = ExtractFilePath(CurrentFileName);
    if (!SaveDialog1->Execute()) return;
    RichEdit1->Lines->SaveToFile(SaveDialog1->FileName);
    // The text is now that file's own, and "Speichern" may write it there.
    TextViewHoldsNetwork = false;
    // Only panel 0 learns the new name; the bar shows the simple text, which
    // keeps the previous one.
    CurrentFileName = SaveDialog1->FileName;
    StatusBar1->Panels->Items[0]->Text = CurrentFileName;
}

void TForm1::ToolButton10Click(TObject*) {
    // The application's help command names a missing file itself.
    Application->HelpFile = kHelpFileName;
    Application->HelpCommand(HELP_CONTENTS, 0);
}

void TForm1::HilfeInfoExecute(TObject*) {
    // The start-up creates the about box; should it be missing, make it
    // rather than fail.
    if (!AboutBox1) AboutBox1 = new TAboutBox1(Application);
    AboutBox1->ShowModal();
}
