// Keys reach only what the main window shows. Each road changes what the
// window shows, as a user does it, then types keys as they arrive from the
// keyboard: at the active window, which hands them to its focused control.
// Whatever holds the focus afterwards is shown (or is the window itself,
// where keys do nothing), and no hidden control changed.
#include "frontend_fixture.h"
#include "solver_program.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

// A small network as a saved project holds it: two nodes, one pipe.
const char* const kProject =
    "1\t1\t2\t0\t1\r\n"
    "\r\n"
    "1\t0\t1\t100.5\t150\t0.1\t\r\n"
    "\r\n\r\n\r\n\r\n"
    "0\t50\t---\t---\t---\t\r\n"
    "1\t---\t---\t1,5\t---\t\r\n";

class ViewFocusTest;

struct Road {
    const char* name;
    // Brings the window to where the road starts and makes the change.
    std::function<void(ViewFocusTest&)> go;
    // Typed afterwards: '\t' is Tab, '\x16' is Ctrl+V.
    const char* keys;
    // The control that holds the focus then; the window itself when nothing
    // shown takes keys.
    std::function<TControl*()> focused;
    // What the keys reached, and what they left alone.
    std::function<void(ViewFocusTest&)> check;
};

void PrintTo(const Road& road, std::ostream* os) { *os << road.name; }

class ViewFocusTest : public FrontEndTest, public ::testing::WithParamInterface<Road> {
public:
    using FrontEndTest::ReadWorkingFile;
    using FrontEndTest::ui;
    using FrontEndTest::workDir;
    using FrontEndTest::WriteWorkingFile;

    void SetUp() override {
        FrontEndTest::SetUp();
        savedExeName_ = Application->ExeName;
        Form1->Show();
        QApplication::setActiveWindow(Form1->Widget());  // offscreen windows are not activated by themselves
    }
    void TearDown() override {
        Application->ExeName = savedExeName_;
        FrontEndTest::TearDown();
    }

    static void Press(const std::string& keys) {
        QWindow* window = Form1->Widget()->windowHandle();
        for (char key : keys) {
            if (key == '\x16') QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier);
            else QTest::keyClick(window, key);
        }
    }

    static void Click(TControl* control) { QTest::mouseClick(control->Widget(), Qt::LeftButton); }

    // Types into an entry field as the user does: click, then keys.
    static void TypeInto(TEdit* field, const std::string& keys) {
        Click(field);
        Press(keys);
    }

    // "Neu", then a note typed into the text view.
    static void NoteInTheTextView(const std::string& note) {
        Form1->Neu1->QtAction()->trigger();
        Press(note);
    }

    static std::string ShownText() { return Form1->RichEdit1->Lines->Text(); }

    // A solver beside the program that writes a report; the viewer it shows
    // is closed and its save question answered Nein.
    void CalculateAndAnswerNein() {
        const std::filesystem::path folder = workDir / "programm";
        std::filesystem::create_directories(folder);
        const std::filesystem::path solver = folder / std::string(SolverProgramName());
        std::ofstream(solver) << "#!/bin/sh\nexit 0\n";
        std::filesystem::permissions(solver, std::filesystem::perms::owner_all);
        Application->ExeName = (folder / "kaplo1").string();
        WriteWorkingFile("eingabe.dat", kProject);
        ui.onRunProgram = [this](const ProgramRun&) {
            WriteWorkingFile("ausgabe.aus", "Bericht\r\n");
            return 0;
        };
        ui.messageBoxAnswers.push_back(IDNO);
        ui.modalScripts.push_back([](TForm& viewer) {
            viewer.Close();
            return mrCancel;
        });
        Form1->Berechnung1->QtAction()->trigger();
        // The window system gives the keyboard back when the viewer closes.
        QCoreApplication::processEvents();
        QApplication::setActiveWindow(Form1->Widget());
    }

    // "Projekt" with the small network saved as a project file.
    void OpenProject() {
        WriteWorkingFile("netz.ein", kProject);
        ui.fileDialogAnswers.push_back((workDir / "netz.ein").string());
        Form1->Projekt1->QtAction()->trigger();
    }

private:
    AnsiString savedExeName_;
};

// The user's Abbrechen on a page, answered Ja; Space afterwards must not ask
// again over the emptied window.
Road CancelOn(const char* name, TTabSheet* TForm1::*page, TButton* TForm1::*cancel) {
    return {name,
            [page, cancel](ViewFocusTest& t) {
                Form1->PageControl1->ActivePage = Form1->*page;
                t.ui.messageBoxAnswers.push_back(IDYES);
                ViewFocusTest::Click(Form1->*cancel);
            },
            " 1",
            [] { return Form1; },
            [](ViewFocusTest& t) {
                EXPECT_FALSE(Form1->PageControl1->Visible);
                EXPECT_EQ(t.ui.messageBoxes.size(), 1u) << "asked once";
            }};
}

const Road kRoads[] = {
    {"NeuAfterTypingIntoAField",
     [](ViewFocusTest&) {
         ViewFocusTest::TypeInto(Form1->Knotnum, "3");
         QApplication::clipboard()->setText("99999");
         // Datei, Neu from the keyboard: the menu bar takes the focus and
         // gives it back as the command runs.
         QTest::keyClick(Form1->Widget()->windowHandle(), Qt::Key_D, Qt::AltModifier);
         ASSERT_EQ(QApplication::activePopupWidget(), Form1->Datei1->QtMenu());
         QTest::keyClick(Form1->Widget()->windowHandle(), Qt::Key_N);
         ASSERT_TRUE(Form1->RichEdit1->Visible);
     },
     "\x16", [] { return Form1->RichEdit1; },
     [](ViewFocusTest&) {
         EXPECT_EQ(Form1->Knotnum->Text.str(), "3");
         EXPECT_EQ(ViewFocusTest::ShownText(), "99999\r\n");
     }},
    {"NeuAfterEntfernenAnsweredNein",
     [](ViewFocusTest& t) {
         Form1->PageControl1->ActivePage = Form1->TabSheet1;
         for (int row = 1; row <= 3; ++row) Form1->StringGrid1->Cells[1][row] = std::to_string(row);
         Form1->Edit1->Text = "1";
         t.ui.messageBoxAnswers.push_back(IDNO);
         ViewFocusTest::Click(Form1->Entfern1);
         Form1->Neu1->QtAction()->trigger();
     },
     "Notiz jetzt", [] { return Form1->RichEdit1; },
     [](ViewFocusTest& t) {
         EXPECT_EQ(t.ui.messageBoxes.size(), 1u) << "the hidden Entfernen asked again";
         EXPECT_EQ(Form1->StringGrid1->Cells[1][1].Get(), "1");
         EXPECT_EQ(ViewFocusTest::ShownText(), "Notiz jetzt\r\n");
     }},
    {"OeffnenAfterTypingIntoAField",
     [](ViewFocusTest& t) {
         ViewFocusTest::TypeInto(Form1->Knotnum, "3");
         t.WriteWorkingFile("notiz.aus", "alt\r\n");
         t.ui.fileDialogAnswers.push_back((t.workDir / "notiz.aus").string());
         Form1->ffnen1->QtAction()->trigger();
     },
     "4", [] { return Form1->RichEdit1; },
     [](ViewFocusTest&) {
         EXPECT_EQ(Form1->Knotnum->Text.str(), "3");
         EXPECT_EQ(ViewFocusTest::ShownText(), "4alt\r\n");
     }},
    {"ProjektNeuFromTheTextView",
     [](ViewFocusTest&) {
         ViewFocusTest::NoteInTheTextView("Notiz");
         Form1->Eingabe1->QtAction()->trigger();
     },
     "1\t1", [] { return Form1->Edit2; },
     [](ViewFocusTest&) {
         EXPECT_EQ(ViewFocusTest::ShownText(), "Notiz\r\n");
         EXPECT_EQ(Form1->Edit1->Text.str(), "1");
         EXPECT_EQ(Form1->Edit2->Text.str(), "1");
     }},
    {"ProjektFromTheTextView",
     [](ViewFocusTest& t) {
         ViewFocusTest::NoteInTheTextView("Notiz");
         t.OpenProject();
     },
     "7", [] { return Form1->Edit1; },
     [](ViewFocusTest& t) {
         EXPECT_EQ(ViewFocusTest::ShownText(), t.ReadWorkingFile("eingabe.dat")) << "the network text as converted";
         EXPECT_EQ(Form1->Edit1->Text.str(), "7");
     }},
    {"ProjektCancelledFromTheTextView",
     [](ViewFocusTest& t) {
         ViewFocusTest::NoteInTheTextView("Notiz");
         QApplication::clipboard()->setText("99999");
         t.ui.fileDialogAnswers.push_back(std::nullopt);
         Form1->Projekt1->QtAction()->trigger();
     },
     "abc\x16", [] { return Form1; },
     [](ViewFocusTest&) { EXPECT_EQ(ViewFocusTest::ShownText(), "Notiz\r\n"); }},
    {"BerechnungFromTheTextViewAnsweredNein",
     [](ViewFocusTest& t) {
         ViewFocusTest::NoteInTheTextView("Notiz");
         t.CalculateAndAnswerNein();
     },
     "abc", [] { return Form1; },
     [](ViewFocusTest& t) {
         EXPECT_FALSE(Form1->RichEdit1->Visible);
         EXPECT_EQ(ViewFocusTest::ShownText(), t.ReadWorkingFile("eingabe.dat")) << "the network text as converted";
         EXPECT_EQ(t.ui.programRuns.size(), 1u);
     }},
    {"BerechnungFromAField",
     [](ViewFocusTest& t) {
         ViewFocusTest::TypeInto(Form1->Knotnum, "3");
         t.CalculateAndAnswerNein();
     },
     "4", [] { return Form1->Knotnum; },
     [](ViewFocusTest& t) {
         EXPECT_EQ(Form1->Knotnum->Text.str(), "34");
         EXPECT_EQ(ViewFocusTest::ShownText(), t.ReadWorkingFile("eingabe.dat"));
     }},
    {"FertigstellenWithAProject",
     [](ViewFocusTest& t) {
         t.ui.fileDialogAnswers.push_back((t.workDir / "netz.ein").string());
         ViewFocusTest::Click(Form1->Fertigstellen);
     },
     "9", [] { return Form1->Fertigstellen; },
     [](ViewFocusTest& t) {
         EXPECT_EQ(ViewFocusTest::ShownText(), t.ReadWorkingFile("netz.ein"));
         EXPECT_EQ(t.ui.fileDialogs.size(), 1u);
     }},
    CancelOn("AbbrechenOnThePipePage", &TForm1::TabSheet1, &TForm1::Abbrechen1),
    CancelOn("AbbrechenOnThePumpPage", &TForm1::TabSheet2, &TForm1::Abbrechen2),
    CancelOn("AbbrechenOnTheNodePage", &TForm1::TabSheet3, &TForm1::Abbrechen3),
};

TEST_P(ViewFocusTest, KeysReachOnlyWhatTheWindowShows) {
    const Road& road = GetParam();
    road.go(*this);
    Press(road.keys);

    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus, road.focused()->Widget()) << focus->metaObject()->className() << " "
                                               << focus->objectName().toStdString();
    EXPECT_TRUE(focus->isVisible());
    road.check(*this);
    EXPECT_TRUE(ui.exceptions.empty());
}

INSTANTIATE_TEST_SUITE_P(Roads, ViewFocusTest, ::testing::ValuesIn(kRoads),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
