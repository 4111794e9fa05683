/*
 * Tests the results viewer form and the solver-run command through the front-end fixture's
 * scripted UI. Each viewer test builds a TForm5, which reads ausgabe.aus from the working folder
 * while it is constructed. The close tests queue message box and file dialog answers first, then
 * call FormClose and check the recorded boxes, dialogs and files. SolverRunTest plants
 * shell-script solvers and changes Application->ExeName and PATH, restoring both in TearDown so
 * later tests see the originals. ui.onRunProgram stands in for the solver by writing the report,
 * and a queued modal script drives the viewer the run shows.
 */
#include "frontend_fixture.h"
#include "results_viewer.h"
#include "solver_program.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QScrollBar>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

namespace {

class ResultsViewerTest : public FrontEndTest {
protected:
    // Each call builds a new viewer, and the viewer reads ausgabe.aus as it is built, so every
    // test writes the report before calling this.
    std::unique_ptr<TForm5> NewViewer() { return std::unique_ptr<TForm5>(new TForm5(Application)); }
};

TEST_F(ResultsViewerTest, LoadsTheReportAndNamesItInTheStatusPanel) {
    // The report starts with an empty line, so the edit holds three lines and the checked ones are
    // at index 1 and 2; the "ß" line checks that non-ASCII text survives the load.
    WriteWorkingFile("ausgabe.aus", "\r\nAnzahl der Straenge =             2\r\nKnotenanfangsnr. muß\r\n");
    auto viewer = NewViewer();
    ASSERT_EQ(viewer->RichEdit1->Lines->Count(), 3);
    EXPECT_EQ((*viewer->RichEdit1->Lines)[1], "Anzahl der Straenge =             2");
    EXPECT_EQ((*viewer->RichEdit1->Lines)[2], "Knotenanfangsnr. muß");
    EXPECT_EQ(viewer->OutputFileName, "ausgabe.aus");
    EXPECT_EQ((*viewer->StatusBar1->Panels)[0]->Text.str(), "ausgabe.aus");
    EXPECT_EQ(viewer->StatusBar1->ShownText(), "ausgabe.aus");
    EXPECT_EQ(viewer->Caption.str(), "Ausgabe");
    EXPECT_TRUE(ui.exceptions.empty());
}

TEST_F(ResultsViewerTest, AMissingReportIsShownAndTheViewerKeepsItsStoredText) {
    // No ausgabe.aus is written, so building the viewer records one exception, and the edit keeps
    // its designed text "RichEdit1".
    auto viewer = NewViewer();
    ASSERT_EQ(ui.exceptions.size(), 1u);
    EXPECT_EQ(ui.exceptions[0], "Datei ausgabe.aus kann nicht geöffnet werden");
    EXPECT_EQ(viewer->OutputFileName, "");
    EXPECT_EQ(viewer->RichEdit1->Lines->Text(), "RichEdit1\r\n");
    EXPECT_EQ((*viewer->StatusBar1->Panels)[0]->Text.str(), "");
}

// answer replies to the save question, chosen is the name the file dialog returns, and dialogShown
// says whether a dialog answer is queued at all.
struct CloseCase {
    const char* name;
    int answer;
    std::optional<std::string> chosen;  // relative to the working folder; nullopt cancels
    bool dialogShown;
};

void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

class ViewerClose : public ResultsViewerTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(ViewerClose, SavesTheShownTextOnlyAfterYesAndAChosenName) {
    WriteWorkingFile("ausgabe.aus", "Bericht\r\n");
    auto viewer = NewViewer();
    viewer->RichEdit1->Lines->Add("bearbeitet");
    // Saving over the report asks first (answered Ja here).
    const bool replaces = GetParam().chosen == "ausgabe.aus";
    // Assigning replaces any queued answers; the save question's reply comes first, and the
    // replace question, when there is one, takes the second.
    ui.messageBoxAnswers = {GetParam().answer};
    if (replaces) ui.messageBoxAnswers.push_back(IDYES);
    if (GetParam().dialogShown)
        ui.fileDialogAnswers.push_back(GetParam().chosen ? std::optional<std::string>((workDir / *GetParam().chosen).string())
                                                         : std::nullopt);
    TCloseAction action = caHide;
    viewer->FormClose(viewer.get(), action);

    EXPECT_EQ(action, caHide) << "the viewer closes";
    ASSERT_EQ(ui.messageBoxes.size(), replaces ? 2u : 1u);
    EXPECT_EQ(ui.messageBoxes[0].text, "Speicherung der Ergebnisse ?");
    EXPECT_EQ(ui.messageBoxes[0].caption, "Ergebnisanzeige schließen");
    // 0x23 is MB_YESNOCANCEL (0x03) combined with MB_ICONQUESTION (0x20).
    EXPECT_EQ(ui.messageBoxes[0].flags, 0x23);
    ASSERT_EQ(ui.fileDialogs.size(), GetParam().dialogShown ? 1u : 0u);
    if (GetParam().dialogShown) {
        EXPECT_TRUE(ui.fileDialogs[0].save);
        EXPECT_EQ(ui.fileDialogs[0].fileName, "ausgabe.aus");
        EXPECT_EQ(ui.fileDialogs[0].initialDir, "");
        EXPECT_EQ(ui.fileDialogs[0].filter, "Ausgabedateien|*.aus");
        EXPECT_EQ(ui.fileDialogs[0].title, "");
        EXPECT_EQ(ui.fileDialogs[0].defaultExt, "");
    }
    if (GetParam().chosen) {
        // The saved text includes the line added to the edit, so the save writes the edit's
        // contents and does not copy the report file.
        EXPECT_EQ(ReadWorkingFile(*GetParam().chosen), "Bericht\r\nbearbeitet\r\n");
    }
    // Unless the save went over the report itself, the original report stays unchanged, including
    // the No, Cancel and YesThenCancel cases.
    if (GetParam().chosen.value_or("") != "ausgabe.aus") {
        EXPECT_EQ(ReadWorkingFile("ausgabe.aus"), "Bericht\r\n");
    }
}

// No and Cancel never open the dialog; the three Yes cases cancel it, save over the report after a
// second question, or save under a new name.
INSTANTIATE_TEST_SUITE_P(Answers, ViewerClose,
                         ::testing::Values(CloseCase{"No", IDNO, std::nullopt, false},
                                           CloseCase{"Cancel", IDCANCEL, std::nullopt, false},
                                           CloseCase{"YesThenCancel", IDYES, std::nullopt, true},
                                           CloseCase{"YesAndTheName", IDYES, "ausgabe.aus", true},
                                           CloseCase{"YesAndAnotherName", IDYES, "lauf1", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultsViewerTest, AFailedSaveKeepsTheViewerOpenAndAsksAgain) {
    WriteWorkingFile("ausgabe.aus", "Bericht\r\n");
    // A folder with the dialog's chosen name makes creating the file fail.
    std::filesystem::create_directory(workDir / "ordner.aus");
    auto viewer = NewViewer();
    // The first close takes IDYES and the failed save; the second close takes IDNO and closes
    // without saving, so exactly two save questions are recorded.
    ui.messageBoxAnswers = {IDYES, IDNO};
    ui.fileDialogAnswers.push_back((workDir / "ordner.aus").string());
    TCloseAction action = caHide;
    viewer->FormClose(viewer.get(), action);
    // caNone keeps the viewer open after the failure, which is reported as an exception and not as
    // a message box.
    EXPECT_EQ(action, caNone);
    ASSERT_EQ(ui.exceptions.size(), 1u);
    EXPECT_EQ(ui.exceptions[0], "Datei " + (workDir / "ordner.aus").string() + " kann nicht erstellt werden");

    action = caHide;
    viewer->FormClose(viewer.get(), action);
    EXPECT_EQ(action, caHide);
    EXPECT_EQ(ui.messageBoxes.size(), 2u);
}

// A report longer than the window shows a scroll bar; a short one does not,
// and the main window's text view has none even for the long one.
TEST_F(ResultsViewerTest, AScrollBarShowsWhenTheReportIsLongerThanTheWindow) {
    std::string longReport;
    for (int line = 1; line <= 287; ++line) longReport += "Zeile " + std::to_string(line) + "\r\n";
    // Showing the window and processing events lets the layout finish before the scroll bar's
    // visibility is read.
    const auto scrollBarShown = [](TRichEdit* view) {
        view->Widget()->window()->show();
        QApplication::processEvents();
        return static_cast<QAbstractScrollArea*>(view->Widget())->verticalScrollBar()->isVisible();
    };
    for (const auto& [report, expected] : {std::pair{std::string("Bericht\r\n"), false}, std::pair{longReport, true}}) {
        WriteWorkingFile("ausgabe.aus", report);
        auto viewer = NewViewer();
        EXPECT_EQ(scrollBarShown(viewer->RichEdit1), expected) << viewer->RichEdit1->Lines->Count() << " lines";
    }
    // After the loop, ausgabe.aus still holds the long report, so the main window's view loads the
    // same long text.
    Form1->Dat(nullptr);
    Form1->RichEdit1->Lines->LoadFromFile("ausgabe.aus");
    EXPECT_FALSE(scrollBarShown(Form1->RichEdit1));
}

// The solver's lookup and run. A fake solver is a shell script; the scripted
// interaction stands in for the run itself.
class SolverRunTest : public FrontEndTest {
protected:
    void SetUp() override {
        FrontEndTest::SetUp();
        savedExeName_ = Application->ExeName;
        const char* path = std::getenv("PATH");
        // An optional keeps an unset PATH apart from an empty one, so TearDown can unset it again.
        savedPath_ = path ? std::optional<std::string>(path) : std::nullopt;
    }
    void TearDown() override {
        Application->ExeName = savedExeName_;
        if (savedPath_) setenv("PATH", savedPath_->c_str(), 1);
        else unsetenv("PATH");
        FrontEndTest::TearDown();
    }

    std::string PlantProgram(const std::filesystem::path& folder) {
        std::filesystem::create_directories(folder);
        const auto program = folder / SolverProgramName();
        // The script only exits with status 0; owner_all makes it executable.
        std::ofstream(program) << "#!/bin/sh\nexit 0\n";
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        return program.string();
    }

    // A report of an earlier run, written well before this one, so that a
    // run that rewrites it can be told apart even by a coarse file clock.
    void WriteEarlierReport(const std::string& text) {
        WriteWorkingFile("ausgabe.aus", text);
        // Setting the write time an hour back makes any rewrite during the test carry a clearly
        // newer time.
        std::filesystem::last_write_time(workDir / "ausgabe.aus",
                                         std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    }

    // The user reads the viewer and closes it without saving.
    void CloseViewerWithoutSaving(std::string* shownText) {
        // IDNO answers the viewer's save question when the script closes it.
        ui.messageBoxAnswers.push_back(IDNO);
        ui.modalScripts.push_back([shownText](TForm& form) {
            auto& viewer = dynamic_cast<TForm5&>(form);
            // While the viewer is shown modally, the global Form5 must point at it.
            EXPECT_EQ(Form5, &viewer);
            *shownText = viewer.RichEdit1->Lines->Text();
            // Close runs FormClose, which uses the queued IDNO; mrCancel then ends the modal run.
            viewer.Close();
            return mrCancel;
        });
    }

private:
    AnsiString savedExeName_;
    std::optional<std::string> savedPath_;
};

TEST_F(SolverRunTest, RunsTheSolverBesideTheProgramInTheWorkingFolderAndShowsItsReport) {
    const std::string solver = PlantProgram(workDir / "programm");
    // A second solver on PATH shows that the one beside the program takes priority.
    PlantProgram(workDir / "pfad");
    setenv("PATH", (workDir / "pfad").c_str(), 1);
    Application->ExeName = (workDir / "programm" / "kaplo1").string();
    // The network uses a decimal comma, which the run converts before the solver is started.
    WriteWorkingFile("eingabe.dat", "1\t0\t1\t0\t1\r\n\r\n\r\n\r\n\r\n\r\n0\t99,5\t---\t---\t---\t\r\n");
    WriteEarlierReport("alter Bericht\r\n");
    ui.onRunProgram = [this](const ProgramRun& run) {
        // The solver sees the network with decimal points.
        EXPECT_NE(ReadWorkingFile("eingabe.dat").find("99.5"), std::string::npos);
        // The report is written into the working folder the run was given, which is what makes it
        // count as this run's report.
        std::ofstream(std::filesystem::path(static_cast<const std::string&>(run.WorkingDir)) / "ausgabe.aus") << "neuer Bericht\r\n";
        return 0;
    };
    std::string shown;
    CloseViewerWithoutSaving(&shown);

    Form1->Action4->Execute();

    ASSERT_EQ(ui.programRuns.size(), 1u);
    EXPECT_EQ(ui.programRuns[0].Program, solver);
    // The run's working folder is compared with the canonical working folder, so the solver gets a
    // resolved path.
    EXPECT_EQ(std::filesystem::path(static_cast<const std::string&>(ui.programRuns[0].WorkingDir)), std::filesystem::canonical(workDir));
    EXPECT_EQ(shown, "neuer Bericht\r\n");
    ASSERT_EQ(ui.modalForms.size(), 1u);
    // After the run the viewer is no longer owned by Application and Form5 is null again.
    const auto& owned = Application->Components();
    EXPECT_EQ(std::find(owned.begin(), owned.end(), ui.modalForms[0]), owned.end()) << "the viewer is deleted";
    EXPECT_EQ(Form5, nullptr);
    EXPECT_EQ(ui.messageBoxes.size(), 1u);  // only the save question
}

TEST_F(SolverRunTest, ASolverInTheWorkingFolderIsNeverRun) {
    PlantProgram(workDir);
    // PATH lists ".", the working folder and empty entries, all of which name the working folder
    // when it is the current folder, and the program's own folder is empty.
    setenv("PATH", (std::string(".:") + workDir.string() + "::").c_str(), 1);
    Application->ExeName = (workDir / "leer" / "kaplo1").string();
    std::filesystem::create_directory(workDir / "leer");
    WriteWorkingFile("eingabe.dat", "1\t0\t0\t0\t0\r\n");
    WriteWorkingFile("ausgabe.aus", "alter Bericht\r\n");
    ui.messageBoxAnswers.push_back(IDOK);

    Form1->Action4->Execute();

    EXPECT_TRUE(ui.programRuns.empty());
    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    // Only a fragment of the stop box's text is checked; the full text is printed when it fails.
    EXPECT_NE(ui.messageBoxes[0].text.find("tovikal"), std::string::npos) << ui.messageBoxes[0].text;
    EXPECT_EQ(ui.messageBoxes[0].flags, MB_ICONSTOP);
    EXPECT_TRUE(ui.modalForms.empty()) << "no calculation ran, so no report is shown";
}

// A conversion that failed leaves commas in the network file, which the
// solver would read as other numbers: the command ends after its message.
TEST_F(SolverRunTest, NoSolverRunsAfterAFailedConversion) {
    // ExeName is the planted script itself, so a solver sits beside the program.
    Application->ExeName = PlantProgram(workDir / "programm");
    const std::string network = "1\t1\t2\t0\t1\r\n\r\n1\t0\t1\t100,5\t150\t0,1\t\r\n";
    WriteWorkingFile("eingabe.dat", network);
    WriteWorkingFile("ausgabe.aus", "alter Bericht\r\n");
    // A folder in the place of ein2.dat makes the conversion fail.
    std::filesystem::create_directory(workDir / "ein2.dat");
    ui.messageBoxAnswers.push_back(IDOK);

    Form1->Action4->Execute();

    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    EXPECT_EQ(ui.messageBoxes[0].text, "Fehler beim öffnen von Eingabe.dat");
    EXPECT_TRUE(ui.programRuns.empty());
    EXPECT_TRUE(ui.modalForms.empty());
    // The network file keeps its commas, since the failed conversion wrote nothing back.
    EXPECT_EQ(ReadWorkingFile("eingabe.dat"), network);
}

// A run that left no report of its own shows none: neither a missing one
// nor the earlier run's, which would pass for this run's result.
TEST_F(SolverRunTest, ARunThatWroteNoReportShowsAStopBoxInsteadOfTheViewer) {
    struct Case {
        const char* name;
        bool earlierReport;
        int status;
    };
    // The first case has no report at all and a run status of 0; the second keeps the backdated
    // report untouched and returns 1, so neither the status nor an existing file counts as a
    // result.
    for (const Case& c : {Case{"no report at all", false, 0}, Case{"the earlier report untouched", true, 1}}) {
        SCOPED_TRACE(c.name);
        // The recorded boxes and runs are cleared and the report removed, so each pass starts from
        // the same state.
        ui.messageBoxes.clear();
        ui.programRuns.clear();
        std::filesystem::remove(workDir / "ausgabe.aus");
        Application->ExeName = PlantProgram(workDir / "programm");
        WriteWorkingFile("eingabe.dat", "1\t0\t0\t0\t0\r\n");
        if (c.earlierReport) WriteEarlierReport("alter Bericht\r\n");
        // The lambda holds c by reference, which stays valid because the run happens within the
        // same pass.
        ui.onRunProgram = [&c](const ProgramRun&) { return c.status; };
        ui.messageBoxAnswers.push_back(IDOK);

        Form1->Action4->Execute();

        EXPECT_EQ(ui.programRuns.size(), 1u);
        ASSERT_EQ(ui.messageBoxes.size(), 1u);
        EXPECT_EQ(ui.messageBoxes[0].text,
                  "Die Berechnung hat keinen Bericht ausgabe.aus geschrieben.\nEs gibt keine Ergebnisse zum Anzeigen.");
        EXPECT_EQ(ui.messageBoxes[0].caption, "Fehler");
        EXPECT_EQ(ui.messageBoxes[0].flags, MB_ICONSTOP);
        EXPECT_TRUE(ui.modalForms.empty());
        // A missing report reads back as an empty string.
        EXPECT_EQ(ReadWorkingFile("ausgabe.aus"), c.earlierReport ? "alter Bericht\r\n" : "");
    }
}

// Two runs of the same network write the same text: the second report is
// still this run's and is shown.
TEST_F(SolverRunTest, AReportRewrittenWithTheSameTextIsShown) {
    Application->ExeName = PlantProgram(workDir / "programm");
    WriteWorkingFile("eingabe.dat", "1\t0\t0\t0\t0\r\n");
    WriteEarlierReport("Bericht\r\n");
    ui.onRunProgram = [this](const ProgramRun&) {
        // The text matches the backdated earlier report, so only the rewrite itself sets this run
        // apart, and the viewer must still appear.
        std::ofstream(workDir / "ausgabe.aus", std::ios::binary | std::ios::trunc) << "Bericht\r\n";
        return 0;
    };
    std::string shown;
    CloseViewerWithoutSaving(&shown);

    Form1->Action4->Execute();

    EXPECT_EQ(shown, "Bericht\r\n");
    EXPECT_EQ(ui.messageBoxes.size(), 1u) << "only the save question";
}

TEST_F(SolverRunTest, TheSearchPathIsUsedWhenNoSolverIsBesideTheProgram) {
    std::filesystem::create_directory(workDir / "leer");
    const std::string onPath = PlantProgram(workDir / "pfad");
    // The relative entry and the missing folder come before pfad and must be passed over.
    setenv("PATH", ("relativ:" + (workDir / "nichtda").string() + ":" + (workDir / "pfad").string()).c_str(), 1);
    // A program folder without a solver and an empty program path both fall back to the search
    // path.
    EXPECT_EQ(FindSolverProgram((workDir / "leer" / "kaplo1").string(), workDir.string()), onPath);
    EXPECT_EQ(FindSolverProgram("", workDir.string()), onPath);
    // The same folder as the working folder is skipped, however it is named.
    EXPECT_EQ(FindSolverProgram("", (workDir / "pfad" / ".." / "pfad").string()), "");
}

}  // namespace
