/*
 * Tests the "Projekt" open command. Each test writes a tab-separated project file, queues its path
 * as the file dialog's answer, runs Form1->Projekt and checks what lands in the three grids: pipes
 * in StringGrid1, pumps in StringGrid2 and nodes in StringGrid3. The header line's second, third
 * and fourth counts give the number of pipes, nodes and pumps, and the tables follow in the order
 * pipes, pumps, nodes. Answers in the fixture's ui recorder must be queued before Execute, and the
 * exceptions and message boxes it records are read afterwards. The last test saves with
 * Fertigstellen, reopens and saves again to check that the round trip is stable.
 */
#include "frontend_fixture.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

class ProjectReaderTest : public FrontEndTest {
protected:
    // Writes a project file into a folder of its own and opens it with
    // "Projekt".
    std::string OpenProject(const std::string& text) {
        // The project goes into a subfolder of its own, apart from the eingabe.dat that the reader
        // writes into workDir.
        std::filesystem::create_directories(workDir / "projekte");
        const std::string path = (workDir / "projekte" / "netz.ein").string();
        WriteWorkingFile("projekte/netz.ein", text);
        // The file dialog stub takes this answer when Execute opens it, so it must be queued
        // first.
        ui.fileDialogAnswers.push_back(path);
        Form1->Projekt->Execute();
        return path;
    }

    // Columns 1 to ColCount-1 only; column 0 holds the row labels.
    std::vector<std::string> Row(TStringGrid* grid, int row) {
        std::vector<std::string> cells;
        for (int c = 1; c < grid->ColCount(); ++c) cells.push_back(grid->Cells[c][row].Get());
        return cells;
    }

    using Cells = std::vector<std::string>;
};

// Two pipes, one pump block (number row, head row, flow row) and two nodes. Periods become commas
// when read. "(null)" stays as it is in pipe rows and in the pump number row, but shows as "---"
// in pump value rows and node rows.
const char* const kProject =
    "1\t2\t2\t1\t1\r\n"
    "\r\n"
    "1\t0\t1\t100.5\t(null)\t0.1\t\r\n"
    "2\t(null)\t---\t50\t100\t.5\t\r\n"
    "\r\n"
    "\r\n"
    "(null)\t0\t1\t3\r\n"
    "50.5\t(null)\t30\t---\t---\t---\t---\t---\t\r\n"
    "5\t10\t(null)\t---\t---\t---\t---\t---\t\r\n"
    "\r\n"
    "\r\n"
    "\r\n"
    "0\t120.25\t(null)\t---\t---\t\r\n"
    "1\t---\t---\t10\t---\t\r\n";

TEST_F(ProjectReaderTest, DistributesTheTokensWithCommasAndItsSubstitutions) {
    const std::string path = OpenProject(kProject);

    EXPECT_EQ(Row(Form1->StringGrid1, 1), (Cells{"1", "0", "1", "100,5", "(null)", "0,1"}));
    EXPECT_EQ(Row(Form1->StringGrid1, 2), (Cells{"2", "(null)", "---", "50", "100", ",5"}));
    // Row 3 lies beyond the two pipes and still shows the single blank that the grids are reset to
    // before filling.
    EXPECT_EQ(Row(Form1->StringGrid1, 3), (Cells{" ", " ", " ", " ", " ", " "}));
    EXPECT_EQ(Row(Form1->StringGrid2, 2), (Cells{"50,5", "---", "30", "---", "---", "---", "---", "---"}));
    EXPECT_EQ(Row(Form1->StringGrid3, 1), (Cells{"0", "120,25", "---", "---", "---"}));
    EXPECT_EQ(Row(Form1->StringGrid3, 2), (Cells{"1", "---", "---", "10", "---"}));
    EXPECT_EQ(Row(Form1->StringGrid3, 3), (Cells{" ", " ", " ", " ", " "}));

    EXPECT_EQ(Form1->CurrentFileName, path);
    EXPECT_EQ(Form1->StatusBar1->SimpleText.str(), path);
    EXPECT_EQ((*Form1->StatusBar1->Panels)[0]->Text.str(), path);
    EXPECT_EQ(Form1->PageControl1->ActivePage.Get(), Form1->TabSheet1);
    EXPECT_TRUE(Form1->PageControl1->Visible);
    EXPECT_FALSE(Form1->RichEdit1->Visible);
    // After a successful open, the tool buttons and both save items are disabled.
    for (TToolButton* button : {Form1->ToolButton1, Form1->ToolButton2, Form1->ToolButton3, Form1->ToolButton4})
        EXPECT_FALSE(button->Enabled);
    EXPECT_FALSE(Form1->Speichern1->Enabled);
    EXPECT_FALSE(Form1->SpeichernUnter1->Enabled);
    ASSERT_EQ(ui.fileDialogs.size(), 1u);
    EXPECT_EQ(ui.fileDialogs[0].title, "Projekt öffnen");
    EXPECT_EQ(ui.fileDialogs[0].options, 0);
    EXPECT_FALSE(ui.fileDialogs[0].save);
    EXPECT_EQ(ReadWorkingFile("projekte/netz.ein"), Utf8ToCp1252(kProject)) << "the project itself is only read";
    // The network file eingabe.dat receives the values in their comma form, as the grids hold
    // them.
    EXPECT_NE(ReadWorkingFile("eingabe.dat").find("100,5"), std::string::npos);
    EXPECT_TRUE(ui.messageBoxes.empty());
}

TEST_F(ProjectReaderTest, PumpRowsAndLineFeedsAlone) {
    // Header counts: no pipes, no nodes, one pump. Bare "\n" line ends and blank lines in between
    // must be read.
    OpenProject(
        "1\t0\t0\t1\t0\n\n\n\n"  // line feeds alone are read too
        "(null)\t0\t1\t3\n"
        "50.5\t(null)\t30\t---\t---\t---\t---\t---\t\n"
        "5\t10\t(null)\t---\t---\t---\t---\t---\t\n");
    // Only three tokens of the number row show in it. Its fourth token, "3", appears in none of
    // its cells, and columns 4 to 8 keep their reset blank.
    EXPECT_EQ(Row(Form1->StringGrid2, 1), (Cells{"(null)", "0", "1", " ", " ", " ", " ", " "}));
    EXPECT_EQ(Row(Form1->StringGrid2, 2), (Cells{"50,5", "---", "30", "---", "---", "---", "---", "---"}));
    EXPECT_EQ(Row(Form1->StringGrid2, 3), (Cells{"5", "10", "---", "---", "---", "---", "---", "---"}));
    EXPECT_EQ(Row(Form1->StringGrid2, 4), (Cells{" ", " ", " ", " ", " ", " ", " ", " "}));
}

TEST_F(ProjectReaderTest, ACancelledDialogOnlyHidesTheTextViewAndSelectsThePipePage) {
    Form1->RichEdit1->Show();
    Form1->StringGrid1->Cells[1][1] = "7";
    // std::nullopt is the answer of a cancelled dialog.
    ui.fileDialogAnswers.push_back(std::nullopt);
    Form1->Projekt->Execute();
    EXPECT_FALSE(Form1->RichEdit1->Visible);
    EXPECT_EQ(Form1->PageControl1->ActivePage.Get(), Form1->TabSheet1);
    EXPECT_EQ(Form1->StringGrid1->Cells[1][1].Get(), "7");
    EXPECT_TRUE(Form1->ToolButton1->Enabled);
    // A cancelled open writes no network file.
    EXPECT_FALSE(std::filesystem::exists(workDir / "eingabe.dat"));
}

TEST_F(ProjectReaderTest, AMissingProjectFileIsShownAndChangesNothing) {
    WriteWorkingFile("eingabe.dat", "vorher");
    Form1->StringGrid1->Cells[1][1] = "7";
    // The dialog answers with a path that does not exist.
    ui.fileDialogAnswers.push_back((workDir / "fehlt.ein").string());
    Form1->Projekt->Execute();
    ASSERT_EQ(ui.exceptions.size(), 1u);
    EXPECT_EQ(ui.exceptions[0], "Datei " + (workDir / "fehlt.ein").string() + " kann nicht geöffnet werden");
    EXPECT_EQ(Form1->StringGrid1->Cells[1][1].Get(), "7");
    EXPECT_EQ(ReadWorkingFile("eingabe.dat"), "vorher");
    // The file name keeps its default when the open fails.
    EXPECT_EQ(Form1->CurrentFileName, "Unbenannt.ein");
}

// A smaller project opened over a larger one leaves none of the larger
// one's rows behind: the grids are emptied before they are filled.
TEST_F(ProjectReaderTest, ASmallerProjectLeavesNoRowsOfTheLargerOne) {
    OpenProject(kProject);
    ASSERT_EQ(Row(Form1->StringGrid1, 2)[0], "2");
    // The small project has one pipe, one node and no pumps.
    OpenProject("1\t1\t1\t0\t1\r\n1\t0\t0\t5\t5\t5\t\r\n0\t80\t---\t---\t---\t\r\n");
    const Cells emptyPipe(6, " "), emptyPumpRow(8, " "), emptyNode(5, " ");
    EXPECT_EQ(Row(Form1->StringGrid1, 1), (Cells{"1", "0", "0", "5", "5", "5"}));
    EXPECT_EQ(Row(Form1->StringGrid1, 2), emptyPipe);
    // Rows 1 to 3 of StringGrid2 are the first pump block: number row, head row, flow row.
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(Row(Form1->StringGrid2, r), emptyPumpRow) << "pump row " << r;
    EXPECT_EQ(Row(Form1->StringGrid3, 1), (Cells{"0", "80", "---", "---", "---"}));
    EXPECT_EQ(Row(Form1->StringGrid3, 2), emptyNode);
}

// A link planted as "eingabe.dat" is refused before the project's text is
// written there; the file it points to and the grids stay as they were.
TEST_F(ProjectReaderTest, ALinkInPlaceOfTheNetworkFileIsRefused) {
    WriteWorkingFile("fremd.dat", "fremd\r\n");
    // Creating symbolic links needs platform support for them.
    std::filesystem::create_symlink(workDir / "fremd.dat", workDir / "eingabe.dat");
    Form1->StringGrid1->Cells[1][1] = "7";
    OpenProject(kProject);
    ASSERT_EQ(ui.exceptions.size(), 1u);
    EXPECT_EQ(ui.exceptions[0], "Datei eingabe.dat kann nicht erstellt werden");
    EXPECT_EQ(ReadWorkingFile("fremd.dat"), "fremd\r\n");
    // Reading stops before any ein2.dat is written.
    EXPECT_FALSE(std::filesystem::exists(workDir / "ein2.dat"));
    EXPECT_EQ(Form1->StringGrid1->Cells[1][1].Get(), "7");
}

TEST_F(ProjectReaderTest, ACountThatIsNoNumberEndsTheReadingAtItsTable) {
    // The node count "x" fails only after the pipe table was read: each count is converted when
    // its table is reached.
    OpenProject("1\t1\tx\t0\t0\r\n1\t0\t1\t5\t5\t5\t\r\n");
    ASSERT_EQ(ui.exceptions.size(), 1u);
    EXPECT_EQ(ui.exceptions[0], "'x' ist kein gültiger Integerwert");
    EXPECT_EQ(Row(Form1->StringGrid1, 1), (Cells{"1", "0", "1", "5", "5", "5"}));
}

TEST_F(ProjectReaderTest, ZeroOrNegativeCountsLeaveTheirTablesAsReset) {
    // The pipe count 0 and the pump count -2 read no rows, so those tables keep the blanks of the
    // reset. The node count 1 still reads its row.
    OpenProject("7\t0\t1\t-2\t0\r\n0\t---\t1\t2\t---\t\r\n");
    EXPECT_EQ(Row(Form1->StringGrid1, 1), (Cells{" ", " ", " ", " ", " ", " "}));
    EXPECT_EQ(Row(Form1->StringGrid2, 1), (Cells{" ", " ", " ", " ", " ", " ", " ", " "}));
    EXPECT_EQ(Row(Form1->StringGrid3, 1), (Cells{"0", "---", "1", "2", "---"}));
    EXPECT_TRUE(ui.messageBoxes.empty());
}

TEST_F(ProjectReaderTest, TokensOfAnyLengthAreReadWhole) {
    const std::string longToken(40, '7');
    // The 40-character token must arrive whole in the cell, and the header's "00001" is accepted
    // as a count of 1.
    OpenProject("00001\t1\t0\t0\t0\r\n" + longToken + "\t0\t1\t5\t5\t5\t\r\n");
    EXPECT_EQ(Form1->StringGrid1->Cells[1][1].Get(), longToken);
    EXPECT_EQ(Form1->StringGrid1->Cells[6][1].Get(), "5");
}

TEST_F(ProjectReaderTest, AnIncompleteFileStopsAtTheFirstMissingToken) {
    ui.messageBoxAnswers = {IDOK};
    // Two pipes are declared but the second row has only two tokens. The stop box must name row 2,
    // column 3, the first missing token.
    OpenProject("1\t2\t0\t0\t0\r\n1\t0\t1\t5\t5\t5\t\r\n2\t1\r\n");
    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    const std::string text = ui.messageBoxes[0].text;
    EXPECT_NE(text.find("unvollständig"), std::string::npos) << text;
    EXPECT_NE(text.find("Tabelle \"Rohr\", Zeile 2, Spalte 3"), std::string::npos) << text;
    EXPECT_EQ(ui.messageBoxes[0].flags, MB_ICONSTOP);
    EXPECT_EQ(Row(Form1->StringGrid1, 1), (Cells{"1", "0", "1", "5", "5", "5"}));
    // The part of row 2 read before the file ended is kept.
    EXPECT_EQ(Row(Form1->StringGrid1, 2), (Cells{"2", "1", " ", " ", " ", " "}));
}

TEST_F(ProjectReaderTest, AnEmptyFileIsReportedAsIncomplete) {
    ui.messageBoxAnswers = {IDOK};
    // An empty file lacks even the header and is reported like any other incomplete file. The
    // grids are left reset.
    OpenProject("");
    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    EXPECT_NE(ui.messageBoxes[0].text.find("unvollständig"), std::string::npos);
    EXPECT_EQ(Row(Form1->StringGrid1, 1), (Cells{" ", " ", " ", " ", " ", " "}));
}

// name labels the test instance, header is the project's first line, and table is the quoted table
// name that the stop box must contain.
struct OversizeCase {
    const char* name;
    const char* header;
    const char* table;
};

// Lets gtest print the case by its name instead of its bytes.
void PrintTo(const OversizeCase& c, std::ostream* os) { *os << c.name; }

class ReaderOversize : public ProjectReaderTest, public ::testing::WithParamInterface<OversizeCase> {};

TEST_P(ReaderOversize, CountsBeyondTheShownRowsAreRefusedBeforeReadingThem) {
    ui.messageBoxAnswers = {IDOK};
    std::string text = std::string(GetParam().header) + "\r\n";
    // 301 * 6 = 1806 tokens, more than any one oversized table would ask for, so running out of
    // tokens can't be what stops the reading.
    for (int i = 0; i < 301 * 6; ++i) text += "9\t";
    OpenProject(text);
    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    EXPECT_NE(ui.messageBoxes[0].text.find(GetParam().table), std::string::npos) << ui.messageBoxes[0].text;
    EXPECT_EQ(ui.messageBoxes[0].flags, MB_ICONSTOP);
    // These are the first rows past each table's shown limit: pipe 301, pump row 103 (34 blocks of
    // three rows fill rows 1 to 102) and node 201. They stay "", never written. The " " in node
    // row 1 shows that the reset still ran.
    EXPECT_EQ(Form1->StringGrid1->Cells[1][301].Get(), "");
    EXPECT_EQ(Form1->StringGrid2->Cells[1][103].Get(), "");
    EXPECT_EQ(Form1->StringGrid3->Cells[1][201].Get(), "");
    EXPECT_EQ(Form1->StringGrid3->Cells[1][1].Get(), " ");
}

INSTANTIATE_TEST_SUITE_P(Tables, ReaderOversize,
                         ::testing::Values(OversizeCase{"Pipes", "1\t301\t0\t0\t0", "\"Rohr\""},
                                           OversizeCase{"Pumps", "1\t0\t0\t35\t0", "\"Pumpe\""},
                                           OversizeCase{"Nodes", "1\t0\t201\t0\t0", "\"Knoten\""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProjectReaderTest, WritingReadingAndWritingAgainGivesTheSameProject) {
    // The pipe rows include a blank cell, an empty cell and ",25" with no leading digit.
    const std::vector<std::vector<const char*>> pipes = {{"1", "0", "1", "100,5", "150", "0,1"},
                                                         {"2", "1", "2", " ", "", ",25"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 6; ++c) Form1->StringGrid1->Cells[c + 1][r + 1] = pipes[r][c];
    const char* number[] = {"1", "2", "3"};
    const char* heads[] = {"50", "45,", "30", " ", " ", " ", " ", " "};
    const char* flows[] = {"5", "10", "15,5", " ", " ", " ", " ", " "};
    for (int c = 1; c <= 8; ++c) {
        if (c <= 3) Form1->StringGrid2->Cells[c][1] = number[c - 1];
        Form1->StringGrid2->Cells[c][2] = heads[c - 1];
        Form1->StringGrid2->Cells[c][3] = flows[c - 1];
    }
    // The node rows hold odd comma texts, "1,,5" and a lone ",", beside empty and blank cells.
    const char* nodes[][5] = {{"0", "120", "", "", ""}, {"1", " ", "2,5", "1", ""}, {"2", "", "", "7,75", " "},
                              {"3", "", "", "1,,5", ","}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c) Form1->StringGrid3->Cells[c + 1][r + 1] = nodes[r][c];

    const std::string first = (workDir / "erst.ein").string(), second = (workDir / "zweit.ein").string();
    ui.fileDialogAnswers.push_back(first);
    // Fertigstellen saves to the first queued path. ProjektNeu then clears the grids, so what
    // Projekt loads comes only from that file.
    Form1->Fertigstellen->Click();
    Form1->ProjektNeu->Execute();
    ui.fileDialogAnswers.push_back(first);
    Form1->Projekt->Execute();
    // Every comma comes back where it was typed, and every word in its place.
    EXPECT_EQ(Form1->StringGrid1->Cells[4][1].Get(), "100,5");
    EXPECT_EQ(Form1->StringGrid1->Cells[6][2].Get(), ",25");
    EXPECT_EQ(Form1->StringGrid2->Cells[2][2].Get(), "45,");
    EXPECT_EQ(Form1->StringGrid3->Cells[4][4].Get(), "1,,5");
    EXPECT_EQ(Form1->StringGrid3->Cells[5][4].Get(), ",");
    ui.fileDialogAnswers.push_back(second);
    Form1->Fertigstellen->Click();

    const std::string saved = ReadWorkingFile("erst.ein");
    // Commas are saved as periods: ",25" becomes ".25", "45," becomes "45." and "1,,5" becomes
    // "1..5". The lone "," stays as it is, and the empty node cells are written as "---".
    EXPECT_NE(saved.find("\t.25\t\r\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("50\t45.\t30\t"), std::string::npos) << saved;
    EXPECT_NE(saved.find("3\t---\t---\t1..5\t,\t\r\n"), std::string::npos) << saved;
    // Saving what was read gives the same bytes as the first save.
    EXPECT_EQ(ReadWorkingFile("zweit.ein"), ReadWorkingFile("erst.ein"));
    EXPECT_TRUE(ui.messageBoxes.empty());
    EXPECT_TRUE(ui.exceptions.empty());
}

}  // namespace
