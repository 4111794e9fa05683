/*
 * Tests for the "Fertigstellen" button, which turns the pipe grid (StringGrid1), pump grid
 * (StringGrid2) and node grid (StringGrid3) into "eingabe.dat" and then offers a project save.
 * Each test fills the grids, queues scripted answers on `ui` for file dialogs and message boxes,
 * presses the button and checks the file's bytes or lines along with the recorded dialogs. The
 * parameterised suites cover the header counts, the placeholder tokens written for blank or
 * missing cells, and the pump support-point count. The remaining tests cover gaps, refused cells,
 * files that cannot be created and the code page.
 */
#include "frontend_fixture.h"
#include "input_grids.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

class NetworkWriterTest : public FrontEndTest {
protected:
    // Presses "Fertigstellen" and cancels the project dialog.
    void Finish() {
        // A nullopt answer cancels the project dialog, so only eingabe.dat is written and
        // CurrentFileName is left as it was.
        ui.fileDialogAnswers.push_back(std::nullopt);
        Form1->Fertigstellen->Click();
    }

    void SetRow(TStringGrid* grid, int row, const std::vector<const char*>& cells) {
        // Grid column 0 is not data, so cells[0] lands in column 1.
        for (std::size_t c = 0; c < cells.size(); ++c) grid->Cells[static_cast<int>(c) + 1][row] = cells[c];
    }

    void SetPump(int block, const std::vector<const char*>& number, const std::vector<const char*>& heads,
                 const std::vector<const char*>& flows) {
        // One pump block spans three grid rows: number, heads and flows. PumpGrid maps the block
        // number to each of those rows.
        SetRow(Form1->StringGrid2, PumpGrid::NumberRow(block), number);
        SetRow(Form1->StringGrid2, PumpGrid::HeadRow(block), heads);
        SetRow(Form1->StringGrid2, PumpGrid::FlowRow(block), flows);
    }

    // The lines of "eingabe.dat", each line end checked to be CR LF.
    std::vector<std::string> FileLines() {
        // The loop splits on CR LF and advances past each pair. Text after the last pair is not
        // returned as a line.
        const std::string bytes = ReadWorkingFile("eingabe.dat");
        std::vector<std::string> lines;
        std::size_t start = 0;
        for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
            lines.push_back(bytes.substr(start, end - start));
        // For "a\r\nb", start stops at 3 while the size is 4, so a missing final CR LF fails here.
        EXPECT_EQ(start, bytes.size()) << "the file must end with CR LF";
        return lines;
    }

    // The example network: 4 nodes, pipe 1 from node 0 to 1, a pump with
    // three support points from 1 to 2, pipe 2 from 2 to 3.
    void EnterExampleNetwork() {
        // The decimal commas, as in "100,5", are written to eingabe.dat unchanged when no project
        // is saved.
        SetRow(Form1->StringGrid1, 1, {"1", "0", "1", "100,5", "150", "0,1"});
        SetRow(Form1->StringGrid1, 2, {"2", "2", "3", "50", "100", "0,1"});
        SetPump(1, {"1", "1", "2"}, {"50", "45", "30"}, {"5", "10", "15"});
        SetRow(Form1->StringGrid3, 1, {"0", "120", "", "", ""});
        SetRow(Form1->StringGrid3, 2, {"1", "", "", "", ""});
        SetRow(Form1->StringGrid3, 3, {"2", "", "", "", ""});
        SetRow(Form1->StringGrid3, 4, {"3", "", "", "10", ""});
    }
};

// Layout: the header, then an empty line, then pipe rows each ending in a tab, then two empty
// lines. Each pump block follows as a number line (number, start, end, support count 3), eight
// heads and eight flows padded with "---", and an empty line. Two empty lines and the node rows
// close the file. The header's last field, 1, counts node 0, the only node with a head in column
// 2.
const char* const kExampleFile =
    "1\t2\t4\t1\t1\r\n"
    "\r\n"
    "1\t0\t1\t100,5\t150\t0,1\t\r\n"
    "2\t2\t3\t50\t100\t0,1\t\r\n"
    "\r\n"
    "\r\n"
    "1\t1\t2\t3\r\n"
    "50\t45\t30\t---\t---\t---\t---\t---\t\r\n"
    "5\t10\t15\t---\t---\t---\t---\t---\t\r\n"
    "\r\n"
    "\r\n"
    "\r\n"
    "0\t120\t---\t---\t---\t\r\n"
    "1\t---\t---\t---\t---\t\r\n"
    "2\t---\t---\t---\t---\t\r\n"
    "3\t---\t---\t10\t---\t\r\n";

TEST_F(NetworkWriterTest, WritesTheExampleNetworkByteForByteAndKeepsItsCommas) {
    EnterExampleNetwork();
    Finish();
    EXPECT_EQ(ReadWorkingFile("eingabe.dat"), kExampleFile);
    EXPECT_TRUE(ui.messageBoxes.empty());
    // After a finished write the window turns to TabSheet3, even though the project dialog was
    // cancelled.
    EXPECT_EQ(Form1->PageControl1->ActivePage.Get(), Form1->TabSheet3);
    EXPECT_EQ(Form1->CurrentFileName, "Unbenannt.ein");
    EXPECT_FALSE(std::filesystem::exists(workDir / "Unbenannt.ein"));
}

TEST_F(NetworkWriterTest, AResetNetworkGivesTheHeaderAndTheEmptyLines) {
    Finish();
    // With every table empty, all counts are 0 and the five separator lines remain: one after the
    // header, two after the pipes and two after the pumps.
    EXPECT_EQ(ReadWorkingFile("eingabe.dat"), "1\t0\t0\t0\t0\r\n\r\n\r\n\r\n\r\n\r\n");
}

TEST_F(NetworkWriterTest, AConfirmedProjectSaveConvertsBothFiles) {
    EnterExampleNetwork();
    std::filesystem::create_directory(workDir / "projekte");
    const std::string project = (workDir / "projekte" / "netz.ein").string();
    // Answering with a path confirms the save, so the project file is written too.
    ui.fileDialogAnswers.push_back(project);
    Form1->Fertigstellen->Click();

    ASSERT_EQ(ui.fileDialogs.size(), 1u);
    EXPECT_TRUE(ui.fileDialogs[0].save);
    EXPECT_EQ(ui.fileDialogs[0].title, "Projekt speichern");
    EXPECT_EQ(ui.fileDialogs[0].fileName, "Unbenannt.ein");
    EXPECT_EQ(ui.fileDialogs[0].initialDir, "");
    std::string withPoints = kExampleFile;
    // Saving a project turns every comma into a point, in the project file and in eingabe.dat
    // alike.
    for (std::size_t at; (at = withPoints.find(",")) != std::string::npos;) withPoints[at] = '.';
    EXPECT_EQ(ReadWorkingFile("projekte/netz.ein"), withPoints);
    EXPECT_EQ(ReadWorkingFile("eingabe.dat"), withPoints);
    EXPECT_EQ(Form1->CurrentFileName, project);
    // The status bar still shows the default name after the project is saved.
    EXPECT_EQ(Form1->StatusBar1->SimpleText.str(), "Unbenannt.ein");

    // The next save starts in the project's folder.
    ui.fileDialogAnswers.push_back(std::nullopt);
    Form1->Fertigstellen->Click();
    ASSERT_EQ(ui.fileDialogs.size(), 2u);
    EXPECT_EQ(ui.fileDialogs[1].fileName, project);
    // The second dialog starts in the project's folder, given with a trailing slash.
    EXPECT_EQ(ui.fileDialogs[1].initialDir, (workDir / "projekte").string() + "/");
}

// `enter` fills the grids; `header` is the expected first file line.
struct CountCase {
    const char* name;
    std::function<void(TForm1*)> enter;
    const char* header;
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

// Every one of the six columns holds the row number, so no cell is empty.
void FillPipes(TForm1* f, int rows) {
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= 6; ++c) f->StringGrid1->Cells[c][r] = std::to_string(r);
}
// Node numbers start at 0, so row r holds node r-1; the head goes in column 2.
void FillNodes(TForm1* f, int rows, const char* head = "1") {
    for (int r = 1; r <= rows; ++r) {
        f->StringGrid3->Cells[1][r] = std::to_string(r - 1);
        f->StringGrid3->Cells[2][r] = head;
    }
}
// Only number-row columns up to NumberRowLastColumn get the block number; the rest hold " ". Heads
// and flows are all "1", so every support point is filled.
void FillPumps(TForm1* f, int blocks) {
    for (int b = 1; b <= blocks; ++b)
        for (int c = 1; c <= PumpGrid::SupportPoints; ++c) {
            const bool numberColumn = c <= PumpGrid::NumberRowLastColumn;
            f->StringGrid2->Cells[c][PumpGrid::NumberRow(b)] = numberColumn ? std::to_string(b) : " ";
            f->StringGrid2->Cells[c][PumpGrid::HeadRow(b)] = "1";
            f->StringGrid2->Cells[c][PumpGrid::FlowRow(b)] = "1";
        }
}

// Header fields after the leading 1: pipes, nodes, pump blocks, and nodes with a known head in
// column 2.
const CountCase kCountCases[] = {
    {"FullTables", [](TForm1* f) { FillPipes(f, 300); FillNodes(f, 200); FillPumps(f, 34); }, "1\t300\t200\t34\t200"},
    {"TwoPipesThreeNodes", [](TForm1* f) { FillPipes(f, 2); FillNodes(f, 3, " "); }, "1\t2\t3\t0\t0"},
    {"EmptyTextEndsTheTable",
     [](TForm1* f) { FillPipes(f, 3); f->StringGrid1->Cells[1][2] = ""; }, "1\t1\t0\t0\t0"},
    {"PlaceholdersCountAsFilledKeys",
     [](TForm1* f) {
         FillNodes(f, 2);
         // "---" and "(null)" used as node numbers still count as rows, so both nodes are written.
         f->StringGrid3->Cells[1][1] = "---";
         f->StringGrid3->Cells[1][2] = "(null)";
     },
     "1\t0\t2\t0\t2"},
    {"KnownHeadsWithoutValueAreNotCounted",
     [](TForm1* f) {
         FillNodes(f, 6);
         // Only "95,5" is a known head. Blank, empty, dashes, "(null)" and white space do not
         // count, yet all six rows are still counted as nodes.
         const char* heads[] = {" ", "", "---", "(null)", "  ", "95,5"};
         for (int r = 1; r <= 6; ++r) f->StringGrid3->Cells[2][r] = heads[r - 1];
     },
     "1\t0\t6\t0\t1"},
    // Rows below the gap that ends the node table are not part of the file,
    // so their known heads are not counted either.
    {"KnownHeadsBelowTheNodeTableAreNotCounted",
     [](TForm1* f) {
         FillNodes(f, 5, "100");
         // A blank key in row 3 ends the node table after two rows. Rows 4 and 5 drop out of both
         // counts even though their heads are "100".
         f->StringGrid3->Cells[1][3] = " ";
     },
     "1\t0\t2\t0\t2"},
};

class WriterCounts : public NetworkWriterTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(WriterCounts, HeaderCarriesTheCounts) {
    GetParam().enter(Form1);
    // One answer is queued for each of the three tables; cases without a gap leave the answers
    // unused.
    ui.messageBoxAnswers.assign(3, IDOK);  // a table cut short by a gap is reported
    Finish();
    const auto lines = FileLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], GetParam().header);
}

INSTANTIATE_TEST_SUITE_P(Tables, WriterCounts, ::testing::ValuesIn(kCountCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NetworkWriterTest, FullTablesWriteEveryRowAndBlock) {
    FillPipes(Form1, 300);
    FillNodes(Form1, 200);
    FillPumps(Form1, 34);
    Finish();
    // Header, empty, 300 pipes, 2 empty, 34 blocks of 4, 2 empty, 200 nodes.
    EXPECT_EQ(FileLines().size(), 1u + 1 + 300 + 2 + 34 * 4 + 2 + 200);
}

TEST_F(NetworkWriterTest, AGapEndsTheTableAndTheRowsBelowItAreReported) {
    // Rows 1 and 2 are empty, so the pipe table ends before row 1: the count is 0, and row 3 is
    // reported.
    Form1->StringGrid1->Cells[1][3] = "7";  // rows 1 and 2 empty
    // Block 1 stays empty, so the pump count is 0, and the report counts in blocks ("ab Zeile 2").
    SetPump(2, {"1", "0", "1"}, {"1"}, {"1"});
    SetRow(Form1->StringGrid3, 1, {"0"});
    // Row 2 is empty, so the node table ends after row 1 (count 1). Row 3 carries a value and is
    // reported.
    SetRow(Form1->StringGrid3, 3, {"", "", "5"});  // no node number, but a value
    ui.messageBoxAnswers.assign(3, IDOK);
    Finish();

    EXPECT_EQ(FileLines()[0], "1\t0\t1\t0\t0");
    ASSERT_EQ(ui.messageBoxes.size(), 3u);
    const std::pair<const char*, const char*> expected[] = {
        {"\"Rohr\"", "ab Zeile 3 "}, {"\"Pumpe\"", "ab Zeile 2 "}, {"\"Knoten\"", "ab Zeile 3 "}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(ui.messageBoxes[i].text.find(expected[i].first), std::string::npos) << ui.messageBoxes[i].text;
        EXPECT_NE(ui.messageBoxes[i].text.find(expected[i].second), std::string::npos) << ui.messageBoxes[i].text;
        EXPECT_EQ(ui.messageBoxes[i].flags, MB_ICONSTOP);
    }
    // The gap reports do not stop the write or the following project dialog.
    EXPECT_EQ(ui.fileDialogs.size(), 1u);  // the project save is still offered
}

TEST_F(NetworkWriterTest, PressingAgainWritesTheNewCounts) {
    FillPipes(Form1, 1);
    Finish();
    EXPECT_EQ(FileLines()[0], "1\t1\t0\t0\t0");
    FillPipes(Form1, 2);
    Finish();
    // A second press rewrites the file with counts taken from the grids as they are now.
    EXPECT_EQ(FileLines()[0], "1\t2\t0\t0\t0");
}

// `cell` is what is typed; the other fields give the token each table writes for it. For "Empty",
// pipes and flows get "(null)" while heads and nodes get "---".
struct PlaceholderCase {
    const char* name;
    const char* cell;
    const char* pipe;       // pipe columns 2..6 and the pump flows
    const char* pumpNode;   // start or end node of a pump
    const char* head;       // pump heads
    const char* node;       // node columns 2..5
};

void PrintTo(const PlaceholderCase& c, std::ostream* os) { *os << c.name; }

const PlaceholderCase kPlaceholderCases[] = {
    {"Blank", " ", "---", "---", "---", "---"},
    {"Empty", "", "(null)", "(null)", "---", "---"},
    {"Dashes", "---", "---", "---", "---", "---"},
    {"Null", "(null)", "(null)", "(null)", "(null)", "(null)"},
    {"Value", "12,5", "12,5", "12,5", "12,5", "12,5"},
    {"WhiteSpaceOnly", "\t ", "---", "---", "---", "---"},  // white space only never loses its token
};

class WriterPlaceholders : public NetworkWriterTest, public ::testing::WithParamInterface<PlaceholderCase> {};

TEST_P(WriterPlaceholders, EachTableHasItsRule) {
    const PlaceholderCase& p = GetParam();
    // The cell goes into pipe column 3; the other pipe columns hold plain values.
    SetRow(Form1->StringGrid1, 1, {"1", "0", p.cell, "5", "5", "5"});
    // The cell goes into the pump's start node, its second head and its second flow.
    SetPump(1, {"1", p.cell, "2"}, {"9", p.cell, "7", "6", "5", "4", "3", "2"}, {"1", p.cell});
    SetRow(Form1->StringGrid3, 1, {"0", p.cell, p.cell, p.cell, p.cell});
    Finish();
    const auto lines = FileLines();
    ASSERT_EQ(lines.size(), 12u);
    const std::string pipe = p.pipe, node = p.node;
    EXPECT_EQ(lines[2], "1\t0\t" + pipe + "\t5\t5\t5\t");
    // The support count after the last tab varies with the case, so it is cut off.
    EXPECT_EQ(lines[5].substr(0, lines[5].rfind('\t')), "1\t" + std::string(p.pumpNode) + "\t2");
    EXPECT_EQ(lines[6], "9\t" + std::string(p.head) + "\t7\t6\t5\t4\t3\t2\t");
    // Only two flows were given, yet all eight columns are written, padded with "---".
    EXPECT_EQ(lines[7], "1\t" + pipe + "\t---\t---\t---\t---\t---\t---\t");
    EXPECT_EQ(lines[11], "0\t" + node + "\t" + node + "\t" + node + "\t" + node + "\t");
}

INSTANTIATE_TEST_SUITE_P(Cells, WriterPlaceholders, ::testing::ValuesIn(kPlaceholderCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct SupportCountCase {
    const char* name;
    std::vector<const char*> heads;
    const char* count;
};

void PrintTo(const SupportCountCase& c, std::ostream* os) { *os << c.name; }

// The count stops at the first head after the first one that is blank, empty, "---" or white space
// only. A blank first head still counts, which is why "AllBlank" gives 1 and "FirstBlank" gives 8.
const SupportCountCase kSupportCountCases[] = {
    {"ThreeFilled", {"1", "2", "3", " ", " ", " ", " ", " "}, "3"},
    {"AllFilled", {"1", "2", "3", "4", "5", "6", "7", "8"}, "8"},
    {"FirstBlank", {" ", "2", "3", "4", "5", "6", "7", "8"}, "8"},
    {"FirstAndThirdEmpty", {"", "2", "", "4", " ", " ", " ", " "}, "2"},
    {"AllBlank", {" ", " ", " ", " ", " ", " ", " ", " "}, "1"},
    {"DashesEnd", {"1", "---", "3", " ", " ", " ", " ", " "}, "1"},
    {"WhiteSpaceOnlyEnds", {"1", "2", "  ", "4", " ", " ", " ", " "}, "2"},
};

class WriterSupportCount : public NetworkWriterTest, public ::testing::WithParamInterface<SupportCountCase> {};

TEST_P(WriterSupportCount, CountsTheHeadsBeforeTheFirstEmptyOne) {
    SetPump(1, {"1", "0", "1"}, GetParam().heads, {"1", "2", "3", "4", "5", "6", "7", "8"});
    Finish();
    // With no pipes, the lines are: header, three empty lines, then the pump number line at index
    // 4.
    EXPECT_EQ(FileLines()[4], std::string("1\t0\t1\t") + GetParam().count);
}

INSTANTIATE_TEST_SUITE_P(Heads, WriterSupportCount, ::testing::ValuesIn(kSupportCountCases),
                         [](const auto& info) { return std::string(info.param.name); });

// White space inside a value is refused. The earlier file content stays, and no project dialog
// opens.
TEST_F(NetworkWriterTest, ACellWithWhiteSpaceInsideIsRefusedAndNoFileIsWritten) {
    WriteWorkingFile("eingabe.dat", "vorher");
    EnterExampleNetwork();
    Form1->StringGrid2->Cells[3][3] = "1 5";  // Q3 of pump 1
    ui.messageBoxAnswers = {IDOK};
    Form1->Fertigstellen->Click();
    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    const std::string text = ui.messageBoxes[0].text;
    // The message names the table, the pump block as its row, and the column with its label.
    EXPECT_NE(text.find("Tabelle \"Pumpe\", Zeile 1, Spalte 3 (Q3)"), std::string::npos) << text;
    EXPECT_EQ(ui.messageBoxes[0].flags, MB_ICONSTOP);
    EXPECT_EQ(ReadWorkingFile("eingabe.dat"), "vorher");
    EXPECT_TRUE(ui.fileDialogs.empty());
}

TEST_F(NetworkWriterTest, ANetworkFileThatCannotBeCreatedIsReportedWithoutProjectDialog) {
    // A directory blocks the file's creation. This failure shows a message box, not an exception.
    std::filesystem::create_directory(workDir / "eingabe.dat");
    EnterExampleNetwork();
    ui.messageBoxAnswers = {IDOK};
    Form1->Fertigstellen->Click();
    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    EXPECT_NE(ui.messageBoxes[0].text.find("eingabe.dat"), std::string::npos);
    EXPECT_EQ(ui.messageBoxes[0].flags, MB_ICONSTOP);
    EXPECT_TRUE(ui.exceptions.empty());
    EXPECT_TRUE(ui.fileDialogs.empty());
}

// A link planted as "eingabe.dat" is refused before anything is written;
// the file it points to keeps its content and no project dialog follows.
TEST_F(NetworkWriterTest, ALinkInPlaceOfTheNetworkFileIsRefusedAndItsTargetStaysUntouched) {
    // Here the refusal is recorded as an exception, and the link's target keeps its bytes.
    WriteWorkingFile("netz.ein", "Projekt\r\n");
    std::filesystem::create_symlink(workDir / "netz.ein", workDir / "eingabe.dat");
    EnterExampleNetwork();
    Form1->Fertigstellen->Click();
    ASSERT_EQ(ui.exceptions.size(), 1u);
    EXPECT_EQ(ui.exceptions[0], "Datei eingabe.dat kann nicht erstellt werden");
    EXPECT_EQ(ReadWorkingFile("netz.ein"), "Projekt\r\n");
    EXPECT_TRUE(std::filesystem::is_symlink(workDir / "eingabe.dat"));
    EXPECT_TRUE(ui.fileDialogs.empty());
}

TEST_F(NetworkWriterTest, CellTextsAreWrittenInTheWindowsCodePage) {
    SetRow(Form1->StringGrid1, 1, {"1", "0", "1", "5", "5", "µ"});
    Finish();
    // "µ" is written as the single Windows code-page byte B5, not as multi-byte UTF-8.
    EXPECT_EQ(FileLines()[2], "1\t0\t1\t5\t5\t\xB5\t");
}

}  // namespace
