// One calculation the way a user makes it: the network typed into the three
// pages, finished and saved as a project, calculated by the real solver in a
// console window, the report read and saved, the project reopened, and the
// longitudinal section drawn from the new head list.
#include "console_run.h"
#include "frontend_fixture.h"
#include "input_grids.h"
#include "results_viewer.h"
#include "section_chart.h"

#include <QApplication>
#include <QKeyEvent>
#include <QProcess>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using GridSnapshot = std::map<std::pair<int, int>, std::string>;

GridSnapshot Snapshot(TStringGrid* grid) {
    GridSnapshot cells;
    for (int r = 0; r < grid->RowCount(); ++r)
        for (int c = 0; c < grid->ColCount(); ++c) cells[{c, r}] = grid->Cells[c][r].Get();
    return cells;
}

bool IsNoValue(const std::string& text) { return text == " " || text.empty(); }

// The cells in which the grid differs from the expected ones, for a readable
// failure message; empty when they agree.
std::string Differences(TStringGrid* grid, const GridSnapshot& expected) {
    std::string differences;
    for (const auto& [cell, text] : Snapshot(grid)) {
        const auto it = expected.find(cell);
        const std::string want = it == expected.end() ? "" : it->second;
        if (text != want)
            differences += "(" + std::to_string(cell.first) + ", " + std::to_string(cell.second) + "): \"" + text +
                           "\" instead of \"" + want + "\"\n";
    }
    return differences;
}

class EndToEndTest : public FrontEndTest {
protected:
    void SetUp() override {
        FrontEndTest::SetUp();
        savedExeName_ = Application->ExeName;
    }
    void TearDown() override {
        Application->ExeName = savedExeName_;
        FrontEndTest::TearDown();
    }

    // The user selects the field's text and types over it.
    static void Enter(TEdit* field, const std::string& text) {
        field->Text = "";
        Type(field, text);
    }

    // "Berechnung"; the text the viewer showed. Its offer to save the
    // report is declined.
    std::string CalculateAndReadReport() {
        std::string report;
        ui.modalScripts.push_back([&report](TForm& form) {
            report = dynamic_cast<TForm5&>(form).RichEdit1->Lines->Text();
            form.Close();
            return mrCancel;
        });
        ui.messageBoxAnswers.push_back(IDNO);
        Form1->Action4->Execute();
        return report;
    }

private:
    AnsiString savedExeName_;
};

TEST_F(EndToEndTest, TypeFinishCalculateSaveReopenAndDrawTheSection) {
#ifndef TOVIKAL_PATH
    GTEST_SKIP() << "the solver tovikal is not part of this build";
#else
    // The front end finds the solver beside its own program file.
    Application->ExeName = (std::filesystem::path(TOVIKAL_PATH).parent_path() / "kaplo1").string();

    // Pipe page: pipe 1 from node 0 to node 1, 200 m, DN 150, ks typed as ,1 for 0,1.
    Form1->ProjektNeu->Execute();
    Enter(Form1->Edit1, "1");
    Enter(Form1->Edit2, "1");
    Enter(Form1->Edit3, "0");
    Enter(Form1->Edit4, "1");
    Enter(Form1->Edit5, "2x00");  // the key filter drops the letter
    Enter(Form1->Edit6, "150");
    Enter(Form1->Edit7, ".,1");  // and the point
    EXPECT_EQ(Form1->Edit7->Text.str(), ",1");
    Form1->Hinzu1->Click();
    Form1->Weiter1->Click();
    ASSERT_EQ(Form1->PageControl1->ActivePage.Get(), Form1->TabSheet2);

    // Pump page: pump 1 from node 1 to node 2 with three support points.
    Enter(Form1->Edit8, "1");
    Enter(Form1->Edit9, "1");
    Enter(Form1->Edit10, "1");
    Enter(Form1->Edit11, "2");
    const auto heads = FieldsOf(Form1, PumpGrid::HeadFields);
    const auto flows = FieldsOf(Form1, PumpGrid::FlowFields);
    const char* headTexts[] = {"30", "25,5", "15"};
    const char* flowTexts[] = {"0", "10", "20"};
    for (int i = 0; i < 3; ++i) {
        Enter(heads[i], headTexts[i]);
        Enter(flows[i], flowTexts[i]);
    }
    Form1->Hinzu2->Click();
    Form1->Weiter2->Click();
    ASSERT_EQ(Form1->PageControl1->ActivePage.Get(), Form1->TabSheet3);

    // Node page: node 0 holds 100 mNN, node 2 gives off 5 l/s.
    const char* nodes[][4] = {{"0", "100", "", ""}, {"1", "", "", ""}, {"2", "", "", "5"}};
    for (int r = 0; r < 3; ++r) {
        Enter(Form1->Zeil3, std::to_string(r + 1));
        Enter(Form1->Knotnum, nodes[r][0]);
        Enter(Form1->Druck, nodes[r][1]);
        Enter(Form1->Zugabe, nodes[r][2]);
        Enter(Form1->Entnahme, nodes[r][3]);
        Form1->Hinzu3->Click();
    }
    ASSERT_TRUE(ui.messageBoxes.empty()) << ui.messageBoxes[0].text;
    const GridSnapshot pipesTyped = Snapshot(Form1->StringGrid1);
    const GridSnapshot pumpsTyped = Snapshot(Form1->StringGrid2);
    const GridSnapshot nodesTyped = Snapshot(Form1->StringGrid3);

    // "Fertigstellen" and the project save.
    std::filesystem::create_directory(workDir / "projekte");
    const std::string project = (workDir / "projekte" / "netz.ein").string();
    ui.fileDialogAnswers.push_back(project);
    Form1->Fertigstellen->Click();
    ASSERT_EQ(ReadWorkingFile("projekte/netz.ein"),
              "1\t1\t3\t1\t1\r\n\r\n"
              "1\t0\t1\t200\t150\t.1\t\r\n\r\n\r\n"
              "1\t1\t2\t3\r\n"
              "30\t25.5\t15\t---\t---\t---\t---\t---\t\r\n"
              "0\t10\t20\t---\t---\t---\t---\t---\t\r\n\r\n\r\n\r\n"
              "0\t100\t---\t---\t---\t\r\n"
              "1\t---\t---\t---\t---\t\r\n"
              "2\t---\t---\t5\t---\t\r\n");

    // "Berechnung": the real solver, in our console window, in the working folder.
    ui.onRunProgram = [](const ProgramRun& run) { return RunProgramInConsole(run); };
    std::string report;
    ui.modalScripts.push_back([&report](TForm& form) {
        auto& viewer = dynamic_cast<TForm5&>(form);
        report = viewer.RichEdit1->Lines->Text();
        EXPECT_EQ(viewer.StatusBar1->ShownText(), "ausgabe.aus");
        viewer.Close();  // asks, then offers the save dialog
        return mrCancel;
    });
    ui.messageBoxAnswers.push_back(IDYES);
    ui.fileDialogAnswers.push_back((workDir / "bericht.aus").string());
    Form1->Action4->Execute();

    ASSERT_EQ(ui.programRuns.size(), 1u);
    EXPECT_EQ(std::string(ui.programRuns[0].Program), std::filesystem::path(TOVIKAL_PATH).lexically_normal().string());
    EXPECT_TRUE(ui.exceptions.empty());
    ASSERT_NE(report.find("Ausgabedaten:"), std::string::npos) << report;
    EXPECT_NE(report.find("|   0     |    100.000|"), std::string::npos) << report;
    EXPECT_NE(report.find("|   1     |     99.865|"), std::string::npos) << report;
    EXPECT_NE(report.find("|   2     |    128.046|"), std::string::npos) << report;
    EXPECT_EQ(ReadWorkingFile("bericht.aus"), ReadWorkingFile("ausgabe.aus"));
    EXPECT_NE(ReadWorkingFile("eingabe.dat").find("\t.1\t"), std::string::npos);

    // "ProjektNeu" empties the grids; "Projekt" brings the network back, each
    // empty cell as the "---" the file holds for it.
    Form1->ProjektNeu->Execute();
    EXPECT_EQ(Form1->StringGrid1->Cells[1][1].Get(), " ");
    ui.fileDialogAnswers.push_back(project);
    Form1->Projekt->Execute();
    EXPECT_EQ(Differences(Form1->StringGrid1, pipesTyped), "");
    GridSnapshot pumpsRead = pumpsTyped, nodesRead = nodesTyped;
    for (int c = 1; c <= 8; ++c)
        for (int r : {2, 3})
            if (IsNoValue(pumpsRead[{c, r}])) pumpsRead[{c, r}] = "---";
    for (int c = 1; c <= 5; ++c)
        for (int r = 1; r <= 3; ++r)
            if (IsNoValue(nodesRead[{c, r}])) nodesRead[{c, r}] = "---";
    EXPECT_EQ(Differences(Form1->StringGrid2, pumpsRead), "");
    EXPECT_EQ(Differences(Form1->StringGrid3, nodesRead), "");
    EXPECT_EQ(Form1->CurrentFileName, project);

    // The longitudinal section from the new head list: the highest head,
    // node 2, touches the top edge; the profile has a line per node step.
    ui.modalScripts.push_back([](TForm& form) {
        auto& section = dynamic_cast<TForm3&>(form);
        section.Button1->Click();
        const auto& drawn = section.Canvas->Operations();
        const auto lines = std::count_if(drawn.begin(), drawn.end(), [](const CanvasOp& op) { return op.kind == CanvasOp::LineTo; });
        EXPECT_EQ(lines, 3 + 4);
        const bool touchesTop = std::any_of(drawn.begin(), drawn.end(), [](const CanvasOp& op) {
            return op.kind == CanvasOp::LineTo && op.y1 == 0;
        });
        EXPECT_TRUE(touchesTop);
        return mrCancel;
    });
    Form1->Action6->Execute();
    EXPECT_EQ(ui.modalForms.size(), 2u);
    EXPECT_TRUE(ui.messageBoxes.size() == 1u) << "only the save question was asked";
#endif
}

// A withdrawal typed as "1,,5" is no number: it reaches the solver whole,
// as "1..5", and the report names it instead of a result for 15 l/s.
TEST_F(EndToEndTest, AValueThatIsNoNumberReachesTheSolverWholeAndIsNamed) {
#ifndef TOVIKAL_PATH
    GTEST_SKIP() << "the solver tovikal is not part of this build";
#else
    Application->ExeName = (std::filesystem::path(TOVIKAL_PATH).parent_path() / "kaplo1").string();
    const char* pipe[] = {"1", "0", "1", "200", "150", "0,1"};
    for (int c = 1; c <= 6; ++c) Form1->StringGrid1->Cells[c][1] = pipe[c - 1];
    const char* nodes[][4] = {{"0", "100", "", ""}, {"1", "", "", "1,,5"}};
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 4; ++c) Form1->StringGrid3->Cells[c][r] = nodes[r - 1][c - 1];
    ui.fileDialogAnswers.push_back(std::nullopt);
    Form1->Fertigstellen->Click();

    // The run itself, without the console window that waits for a key after
    // a failed run.
    ui.onRunProgram = [](const ProgramRun& run) {
        return QProcess::execute(QString::fromStdString(run.Program), {});
    };
    const std::string report = CalculateAndReadReport();

    ASSERT_EQ(ui.programRuns.size(), 1u);
    EXPECT_NE(report.find("Eingabefehler: Wort \"1..5\""), std::string::npos) << report;
    EXPECT_EQ(report.find("Ausgabedaten:"), std::string::npos) << report;
#endif
}

// The solver's matrix error: its console window stays open with the message
// until the user presses a key, which the waiting solver reads; then the
// viewer shows the input echo the solver left.
TEST_F(EndToEndTest, AfterTheMatrixErrorTheConsoleWindowWaitsForTheKey) {
#ifndef TOVIKAL_PATH
    GTEST_SKIP() << "the solver tovikal is not part of this build";
#else
    Application->ExeName = (std::filesystem::path(TOVIKAL_PATH).parent_path() / "kaplo1").string();
    // Node 2 is touched by no element, so the node matrix is singular.
    WriteWorkingFile("eingabe.dat",
                     "1\t1\t3\t0\t1\r\n\r\n1\t0\t1\t100,5\t100\t0,1\t\r\n\r\n\r\n\r\n\r\n"
                     "0\t100\t---\t---\t---\t\r\n1\t---\t---\t1\t---\t\r\n2\t---\t---\t---\t---\t\r\n");
    ui.onRunProgram = [](const ProgramRun& run) { return RunProgramInConsole(run); };

    using Clock = std::chrono::steady_clock;
    QString shown;
    bool openWhileWaiting = false;
    std::optional<Clock::time_point> messageSeen;
    QTimer user;
    const auto started = Clock::now();
    QObject::connect(&user, &QTimer::timeout, [&] {
        QWidget* console = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == ConsoleWindowName && widget->isVisible()) console = widget;
        if (!console) return;
        shown = console->findChild<QPlainTextEdit*>()->toPlainText();
        const bool timedOut = Clock::now() - started > std::chrono::seconds(20);
        if (!messageSeen && shown.contains("Taste")) messageSeen = Clock::now();
        // The user reads the message for a moment before pressing a key.
        if (!timedOut && (!messageSeen || Clock::now() - *messageSeen < std::chrono::milliseconds(300))) return;
        openWhileWaiting = messageSeen.has_value();
        user.stop();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
        QCoreApplication::sendEvent(console, &press);
    });
    user.start(20);

    const std::string report = CalculateAndReadReport();

    EXPECT_TRUE(shown.contains("***Matrix nicht positiv definit")) << shown.toStdString();
    EXPECT_TRUE(openWhileWaiting) << "the window stays open while the solver waits for its key";
    EXPECT_NE(report.find("Eingabedaten:"), std::string::npos) << report;
    EXPECT_EQ(report.find("Ausgabedaten:"), std::string::npos) << report;
    EXPECT_NE(report.find("100.5"), std::string::npos) << "the solver read the converted network";
    EXPECT_TRUE(ui.exceptions.empty());
#endif
}

}  // namespace
