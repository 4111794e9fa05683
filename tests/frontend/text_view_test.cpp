/*
 * Tests the main window's file commands (Neu, Öffnen, Speichern, Speichern unter), the help button
 * and the Info box through the front-end fixture. The fixture's ui object hands out queued answers
 * to file dialogs, message boxes and modal runs, and records each of those calls. Each test queues
 * its answers, runs a command, then checks the recorded dialogs, the files in the working folder,
 * the current file name and status bar, and which view is shown. The window switches between two
 * states, asserted by the helpers below: the input pages with saving disabled, or the text view
 * with saving enabled.
 */
#include "frontend_fixture.h"

#include "about_box.h"
#include "separator_conversion.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <string>
#include <vector>

namespace {

// Copies the text view's lines by index so a whole view can be compared with one vector.
std::vector<std::string> ViewLines(TForm1* form) {
    std::vector<std::string> lines;
    for (int i = 0; i < form->RichEdit1->Lines->Count(); ++i) lines.push_back((*form->RichEdit1->Lines)[i]);
    return lines;
}

// The first status panel's own text; tests compare it with ShownText(), which can differ from it
// after a save.
std::string Panel0(TForm1* form) {
    return (*form->StatusBar1->Panels)[0]->Text.str();
}

// Input state: the page control with the grids is shown, and all three save controls (two menu
// items and tool button 3) are disabled.
void ExpectInputState(TForm1* form) {
    EXPECT_TRUE(form->PageControl1->Visible);
    EXPECT_FALSE(form->RichEdit1->Visible);
    EXPECT_FALSE(form->Speichern1->Enabled);
    EXPECT_FALSE(form->SpeichernUnter1->Enabled);
    EXPECT_FALSE(form->ToolButton3->Enabled);
}

// Text view state: the exact inverse of the input state.
void ExpectTextViewState(TForm1* form) {
    EXPECT_FALSE(form->PageControl1->Visible);
    EXPECT_TRUE(form->RichEdit1->Visible);
    EXPECT_TRUE(form->Speichern1->Enabled);
    EXPECT_TRUE(form->SpeichernUnter1->Enabled);
    EXPECT_TRUE(form->ToolButton3->Enabled);
}

}  // namespace

// Neu replaces only the text: the cell set before it survives while the view becomes empty and
// unnamed.
TEST_F(FrontEndTest, NeuShowsAnEmptyUnnamedTextAndKeepsTheGrids) {
    Form1->StringGrid1->Cells[1][1] = "5";

    Form1->DateiNeu->Execute();

    ExpectTextViewState(Form1);
    EXPECT_EQ(Form1->RichEdit1->Lines->Count(), 0);
    EXPECT_EQ(Form1->CurrentFileName, "Unbenannt.aus");
    EXPECT_EQ(Panel0(Form1), "Unbenannt.aus");
    EXPECT_EQ(Form1->StatusBar1->ShownText(), "Unbenannt.aus");
    EXPECT_EQ(Form1->StringGrid1->Cells[1][1].Get(), "5");
}

TEST_F(FrontEndTest, SpeichernAfterNeuAsksForANameThenSavesUnderIt) {
    const std::string report = (workDir / "bericht.aus").string();
    Form1->DateiNeu->Execute();
    Form1->RichEdit1->Lines->Add("Druck 12,5 mNN");
    Form1->RichEdit1->Lines->Add("Größe");
    // The first file dialog to open takes this answer; the check below shows exactly one dialog
    // opened.
    ui.fileDialogAnswers.push_back(report);

    Form1->DateiSpeichern->Execute();

    ASSERT_EQ(ui.fileDialogs.size(), 1u);
    EXPECT_TRUE(ui.fileDialogs[0].save);
    EXPECT_EQ(ui.fileDialogs[0].title, "Speichern unter");
    EXPECT_EQ(ui.fileDialogs[0].fileName, "Unbenannt.aus");
    EXPECT_EQ(ui.fileDialogs[0].initialDir, "");
    // Every line ends in CRLF, and the umlaut and ß are each written as a single byte. The literal
    // is split after \xDF because otherwise the 'e' would be read as another hex digit of that
    // escape.
    EXPECT_EQ(ReadWorkingFile("bericht.aus"), "Druck 12,5 mNN\r\nGr\xF6\xDF" "e\r\n");
    EXPECT_EQ(Form1->CurrentFileName, report);
    EXPECT_EQ(Panel0(Form1), report);
    // The bar shows the simple text, which keeps the old name.
    EXPECT_EQ(Form1->StatusBar1->ShownText(), "Unbenannt.aus");

    // Now named: the next "Speichern" writes without a dialog.
    Form1->RichEdit1->Lines->Add("mehr");
    // The tool button saves like the menu item; the dialog count stays 1 because the name now
    // comes from a dialog.
    Form1->ToolButton3->Click();
    EXPECT_EQ(ui.fileDialogs.size(), 1u);
    EXPECT_EQ(ReadWorkingFile("bericht.aus"), "Druck 12,5 mNN\r\nGr\xF6\xDF" "e\r\nmehr\r\n");
    EXPECT_TRUE(ui.exceptions.empty());
}

TEST_F(FrontEndTest, OeffnenLoadsAFileAndSpeichernWritesItBack) {
    // The input mixes CRLF and a bare LF and holds text that looks like RTF; it loads as three
    // plain lines and is saved back with CRLF everywhere and Ä as one byte.
    WriteWorkingFile("alt.aus", "Eingabedaten:\r\nKnoten  Zugabe\nÄnderung {\\rtf1}\r\n");
    const std::string file = (workDir / "alt.aus").string();
    ui.fileDialogAnswers.push_back(file);

    // Tool button 1 is Öffnen: it opens a dialog that is not a save dialog, with the default
    // extension and the four-entry filter checked below.
    Form1->ToolButton1->Click();

    ASSERT_EQ(ui.fileDialogs.size(), 1u);
    EXPECT_FALSE(ui.fileDialogs[0].save);
    EXPECT_EQ(ui.fileDialogs[0].title, "Datei öffnen");
    EXPECT_EQ(ui.fileDialogs[0].defaultExt, "aus");
    EXPECT_EQ(ui.fileDialogs[0].filter, "Ausgabedateien|*.aus|Eingabedateien|*.ein|Datendateien|*.dat|RichText|*.rtf");
    ExpectTextViewState(Form1);
    EXPECT_EQ(ViewLines(Form1), (std::vector<std::string>{"Eingabedaten:", "Knoten  Zugabe", "Änderung {\\rtf1}"}));
    EXPECT_EQ(Form1->CurrentFileName, file);
    EXPECT_EQ(Panel0(Form1), file);
    EXPECT_EQ(Form1->StatusBar1->ShownText(), file);

    Form1->Speichern1->Click();
    EXPECT_EQ(ui.fileDialogs.size(), 1u);
    EXPECT_EQ(ReadWorkingFile("alt.aus"), "Eingabedaten:\r\nKnoten  Zugabe\r\n\xC4nderung {\\rtf1}\r\n");
}

TEST_F(FrontEndTest, CancellingEitherDialogChangesNothing) {
    // nullopt stands for Cancel; the window stays on the input pages under the preset name.
    ui.fileDialogAnswers.push_back(std::nullopt);
    Form1->DateiOeffnen->Execute();
    ExpectInputState(Form1);
    EXPECT_EQ(Form1->CurrentFileName, "Unbenannt.ein");

    Form1->DateiNeu->Execute();
    Form1->RichEdit1->Lines->Add("x");
    ui.fileDialogAnswers.push_back(std::nullopt);
    Form1->DateiSpeichernUnter->Execute();
    // Both the open and the save-as dialog were shown, yet the working folder stays empty, so
    // nothing was written.
    EXPECT_EQ(ui.fileDialogs.size(), 2u);
    EXPECT_EQ(Form1->CurrentFileName, "Unbenannt.aus");
    EXPECT_EQ(Panel0(Form1), "Unbenannt.aus");
    EXPECT_TRUE(std::filesystem::is_empty(workDir));
}

TEST_F(FrontEndTest, OpeningAMissingFileShowsTheErrorAndKeepsTextAndName) {
    const std::string missing = (workDir / "fehlt.aus").string();
    ui.fileDialogAnswers.push_back(missing);

    Form1->DateiOeffnen->Execute();

    ASSERT_EQ(ui.exceptions.size(), 1u);
    EXPECT_EQ(ui.exceptions[0], "Datei " + missing + " kann nicht geöffnet werden");
    // The view was switched before the load failed.
    ExpectTextViewState(Form1);
    // The view shows "RichEdit1", the line it holds before any file is loaded, because the failed
    // load replaced nothing.
    EXPECT_EQ(ViewLines(Form1), std::vector<std::string>{"RichEdit1"});
    EXPECT_EQ(Form1->CurrentFileName, "Unbenannt.ein");
    EXPECT_EQ(Form1->StatusBar1->ShownText(), "Unbenannt.ein");
}

TEST_F(FrontEndTest, SavingWhereNoFileCanBeCreatedShowsTheErrorAndKeepsTheName) {
    // The parent folder does not exist, so creating the file fails; the error reads "erstellt"
    // here, while a failed open reads "geöffnet".
    const std::string unreachable = (workDir / "kein-ordner" / "x.aus").string();
    Form1->DateiNeu->Execute();
    ui.fileDialogAnswers.push_back(unreachable);

    Form1->SpeichernUnter1->Click();

    ASSERT_EQ(ui.exceptions.size(), 1u);
    EXPECT_EQ(ui.exceptions[0], "Datei " + unreachable + " kann nicht erstellt werden");
    EXPECT_EQ(Form1->CurrentFileName, "Unbenannt.aus");
    EXPECT_EQ(Panel0(Form1), "Unbenannt.aus");
}

// "Unbenannt.ein" is a preset no dialog chose: a project saved under that
// name in the working folder is not replaced without asking.
TEST_F(FrontEndTest, SpeichernAfterProjektNeuAsksForTheName) {
    // A project already saved under the preset name: after ProjektNeu, Speichern still asks,
    // proposing "Unbenannt.ein", and the cancel leaves the file as it was.
    WriteWorkingFile("Unbenannt.ein", "gespeichertes Projekt\r\n");
    Form1->DateiNeu->Execute();
    Form1->RichEdit1->Lines->Add("Text");
    Form1->ProjektNeu->Execute();
    ui.fileDialogAnswers.push_back(std::nullopt);

    Form1->Speichern1->Click();

    ASSERT_EQ(ui.fileDialogs.size(), 1u);
    EXPECT_TRUE(ui.fileDialogs[0].save);
    EXPECT_EQ(ui.fileDialogs[0].fileName, "Unbenannt.ein");
    EXPECT_EQ(ReadWorkingFile("Unbenannt.ein"), "gespeichertes Projekt\r\n");
}

// A conversion puts network text into the view while the name still is
// that of the file opened before: "Speichern", from the menu and from the
// tool button, asks for a name rather than writing the network over it.
TEST_F(FrontEndTest, SpeichernAfterAConversionAsksForTheName) {
    WriteWorkingFile("bericht.aus", "Bericht\r\n");
    const std::string report = (workDir / "bericht.aus").string();
    ui.fileDialogAnswers.push_back(report);
    Form1->DateiOeffnen->Execute();
    WriteWorkingFile("eingabe.dat", "1\t0\t0\t0\t0\r\n");
    // The conversion reads eingabe.dat into the view (its text is what netz.dat receives below)
    // but leaves the name of the opened report.
    ASSERT_TRUE(ConvertInputFile(Form1, cmCalculate));
    ASSERT_EQ(Form1->CurrentFileName, report);

    // One cancel for each of the two saves; index 0 in fileDialogs is the Öffnen dialog, so the
    // saves are 1 and 2.
    ui.fileDialogAnswers = {std::nullopt, std::nullopt};
    Form1->Speichern1->Click();
    Form1->ToolButton3->Click();
    ASSERT_EQ(ui.fileDialogs.size(), 3u);
    EXPECT_TRUE(ui.fileDialogs[1].save);
    EXPECT_TRUE(ui.fileDialogs[2].save);
    EXPECT_EQ(ReadWorkingFile("bericht.aus"), "Bericht\r\n");

    // Saved under a chosen name, the text is that file's: "Speichern" writes
    // there again without asking.
    ui.fileDialogAnswers.push_back((workDir / "netz.dat").string());
    // The menu save takes the queued netz.dat answer; the tool button then writes there again, so
    // the count rises by one only, to 4.
    Form1->Speichern1->Click();
    Form1->ToolButton3->Click();
    EXPECT_EQ(ui.fileDialogs.size(), 4u);
    EXPECT_EQ(ReadWorkingFile("netz.dat"), "1\t0\t0\t0\t0\r\n");
    EXPECT_EQ(ReadWorkingFile("bericht.aus"), "Bericht\r\n");
}

// Speichern unter proposes the current full path and starts in its folder, written with a trailing
// slash; the text goes to b.aus and a.aus is left as it was.
TEST_F(FrontEndTest, SpeichernUnterOpensInTheFolderOfTheCurrentFile) {
    std::filesystem::create_directory(workDir / "berichte");
    const std::string first = (workDir / "berichte" / "a.aus").string();
    WriteWorkingFile("berichte/a.aus", "a\r\n");
    ui.fileDialogAnswers.push_back(first);
    Form1->DateiOeffnen->Execute();
    ui.fileDialogAnswers.push_back((workDir / "b.aus").string());

    Form1->DateiSpeichernUnter->Execute();

    ASSERT_EQ(ui.fileDialogs.size(), 2u);
    EXPECT_EQ(ui.fileDialogs[1].fileName, first);
    EXPECT_EQ(ui.fileDialogs[1].initialDir, (workDir / "berichte").string() + "/");
    EXPECT_EQ(ReadWorkingFile("b.aus"), "a\r\n");
    EXPECT_EQ(ReadWorkingFile("berichte/a.aus"), "a\r\n");
}

TEST_F(FrontEndTest, HelpButtonOpensTheHelpFileWhenItExists) {
    // The help file is looked up by its bare name in the working folder; when present, it is
    // opened with HELP_CONTENTS and data 0, and no box is shown.
    WriteWorkingFile("KAPLOHELP.hlp", "Hilfe\r\n");

    Form1->ToolButton10->Click();

    ASSERT_EQ(ui.helpCalls.size(), 1u);
    EXPECT_EQ(ui.helpCalls[0].helpFile, "KAPLOHELP.hlp");
    EXPECT_EQ(ui.helpCalls[0].command, HELP_CONTENTS);
    EXPECT_EQ(ui.helpCalls[0].data, 0);
    EXPECT_EQ(Application->HelpFile, "KAPLOHELP.hlp");
    EXPECT_TRUE(ui.messageBoxes.empty());
}

TEST_F(FrontEndTest, HelpButtonNamesAMissingHelpFileInAStopBox) {
    // The stop box has only OK; the queued IDOK answers it. HelpFile is set even though no help
    // call is made.
    ui.messageBoxAnswers.push_back(IDOK);
    Form1->ToolButton10->Click();

    EXPECT_TRUE(ui.helpCalls.empty());
    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    EXPECT_NE(ui.messageBoxes[0].text.find("KAPLOHELP.hlp"), std::string::npos) << ui.messageBoxes[0].text;
    EXPECT_EQ(ui.messageBoxes[0].flags, MB_ICONSTOP | MB_OK);
    EXPECT_EQ(Application->HelpFile, "KAPLOHELP.hlp");
}

// Real key events on the shown about box: Escape is no key of this box,
// Enter presses its default button "OK".
TEST_F(FrontEndTest, EnterClosesTheAboutBoxAndEscapeDoesNot) {
    // A modal script runs while the box is shown modally and returns the result that ends the
    // modal run.
    AboutBox1 = new TAboutBox1(Application);
    ui.modalScripts.push_back([](TForm& form) {
        auto press = [&form](Qt::Key key, const QString& text) {
            QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
            QCoreApplication::sendEvent(form.Widget(), &event);
        };
        // Escape leaves ModalResult at mrNone and the box stays visible; Return reaches the
        // default button and sets mrOk.
        press(Qt::Key_Escape, "\x1b");
        EXPECT_EQ(form.ModalResult.Get(), mrNone);
        EXPECT_TRUE(form.Visible);
        press(Qt::Key_Return, "\r");
        EXPECT_EQ(form.ModalResult.Get(), mrOk);
        return form.ModalResult.Get();
    });
    Form1->Info1->Click();
    EXPECT_EQ(ui.modalForms.size(), 1u);
    // After the modal run ends, the box is hidden again.
    EXPECT_FALSE(AboutBox1->Visible);
}

TEST_F(FrontEndTest, HelpButtonSaysSoWhenNoViewerCanShowTheHelpFile) {
    WriteWorkingFile("KAPLOHELP.hlp", "Hilfe\r\n");
    // A help handler that returns false stands for a file that exists but that no viewer can show.
    ui.onHelp = [](const AnsiString&, int, long) { return false; };
    ui.messageBoxAnswers.push_back(IDOK);

    Form1->ToolButton10->Click();

    ASSERT_EQ(ui.helpCalls.size(), 1u);
    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    EXPECT_EQ(ui.messageBoxes[0].text, "Die Hilfedatei KAPLOHELP.hlp kann nicht angezeigt werden.");
    EXPECT_EQ(ui.messageBoxes[0].caption, "Fehler");
    EXPECT_EQ(ui.messageBoxes[0].flags, MB_ICONSTOP | MB_OK);
}

TEST_F(FrontEndTest, InfoShowsTheSameAboutBoxModallyEachTime) {
    AboutBox1 = new TAboutBox1(Application);
    // Each pass queues one script that one Info click uses up; the empty queue at the end shows
    // both were run.
    for (int use = 0; use < 2; ++use) {
        ui.modalScripts.push_back([](TForm& form) {
            auto& box = dynamic_cast<TAboutBox1&>(form);
            EXPECT_EQ(box.Caption.str(), "Info");
            EXPECT_EQ(box.Produktname->Caption.str(), "KAPLO");
            EXPECT_EQ(box.Version->Caption.str(), "Version 1.0");
            EXPECT_EQ(box.Label1->Caption.str(), "Berechnung von Druckverlusten in  beliebig");
            EXPECT_EQ(box.Label2->Caption.str(), "vermaschten Rohrleitungsnetzen");
            EXPECT_EQ(box.OKButton->Caption.str(), "OK");
            EXPECT_TRUE(box.OKButton->Default);
            // Clicking OK sets the box's ModalResult, which the script returns to end the modal
            // run.
            box.OKButton->Click();
            return box.ModalResult.Get();
        });
        Form1->Info1->Click();
    }
    ASSERT_EQ(ui.modalForms.size(), 2u);
    // Both runs showed the same instance, so Info reuses the box rather than creating a new one.
    EXPECT_EQ(ui.modalForms[0], AboutBox1);
    EXPECT_EQ(ui.modalForms[1], AboutBox1);
    EXPECT_TRUE(ui.modalScripts.empty());
}
