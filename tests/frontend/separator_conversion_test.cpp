/*
 * Tests the rule that swaps a decimal comma or point for the other where a digit stands beside it,
 * and the file step built on it. ConvertSeparators copies one stream to another according to a
 * ConvertMode: comma to point for saving and calculating, point to comma for loading. One table of
 * cases runs through every mode, the load direction also on mirrored texts. ConvertInputFile
 * converts eingabe.dat in the fixture's working folder through the scratch copy ein2.dat, fills
 * the text view or writes the project file, and on any failure leaves every file as it was. Links
 * and pipes planted under either working name are refused with an exception.
 */
#include "frontend_fixture.h"
#include "separator_conversion.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>
#include <string>
#include <sys/stat.h>

namespace {

// Runs ConvertSeparators over string streams, expects success and returns what was written.
std::string Convert(const std::string& input, ConvertMode mode) {
    std::istringstream in(input);
    std::ostringstream out;
    EXPECT_TRUE(ConvertSeparators(in, out, mode));
    return out.str();
}

// The point and comma swapped, to mirror a case for the other direction.
std::string Mirrored(std::string text) {
    for (char& c : text) {
        if (c == ',') c = '.';
        else if (c == '.') c = ',';
    }
    return text;
}

// solver is typed after saving or calculating; reopened is solver after loading.
struct SeparatorCase {
    const char* name;
    std::string typed;     // as a grid holds it: decimal commas
    std::string solver;    // as the solver and a project file get it
    std::string reopened;  // what opening that project gives back
};

void PrintTo(const SeparatorCase& c, std::ostream* os) { *os << c.name; }

// Every separator with a digit beside it is converted, however it was
// typed; any other is kept, so no word loses a character or its place.
const SeparatorCase kSeparatorCases[] = {
    {"Between", "12,5", "12.5", "12,5"},
    {"LeadingZero", "0,25", "0.25", "0,25"},
    {"First", ",5", ".5", ",5"},
    {"Last", "5,", "5.", "5,"},
    {"AfterASign", "-,5", "-.5", "-,5"},
    {"Several", "1,2,3", "1.2.3", "1,2,3"},
    {"Doubled", "1,,5", "1..5", "1,,5"},
    {"TripledKeepsTheMiddleOne", "1,,,5", "1.,.5", "1,,,5"},
    {"LoneToken", "1\t,\t2\r\n", "1\t,\t2\r\n", "1\t,\t2\r\n"},
    {"AtTheEdgesOfTheText", ",5\t-,\t5,", ".5\t-,\t5.", ",5\t-,\t5,"},
    {"NextToAPlaceholder", "---,\t,(null)\t(null),5", "---,\t,(null)\t(null).5", "---,\t,(null)\t(null),5"},
    {"NextToLetters", "a,5 x,y 5,x", "a.5 x,y 5.x", "a,5 x,y 5,x"},
    {"InARecord", "3\t100,5\t\r\n", "3\t100.5\t\r\n", "3\t100,5\t\r\n"},
    // A byte above 127 is never a digit, and every byte passes as it is.
    {"HighBytes", "\xB2,5\t\xE4,\xFC", "\xB2.5\t\xE4,\xFC", "\xB2,5\t\xE4,\xFC"},
    // A point is already the solver's separator; opening turns it into a comma.
    {"OtherSeparator", "12.5", "12.5", "12,5"},
    {"BothSeparators", "1.,5", "1..5", "1,,5"},
    {"Empty", "", "", ""},
};

// Parameters only: the rule works on streams, so no window fixture is needed.
class SeparatorRule : public ::testing::TestWithParam<SeparatorCase> {};

TEST_P(SeparatorRule, CommaToPointWhenSavingOrCalculating) {
    EXPECT_EQ(Convert(GetParam().typed, cmSaveProject), GetParam().solver);
    EXPECT_EQ(Convert(GetParam().typed, cmCalculate), GetParam().solver);
    EXPECT_EQ(Convert(GetParam().solver, cmCalculate), GetParam().solver) << "a second pass changes nothing";
}

// The mirror turns a save case into a load case: "12,5" mirrored is "12.5", which must load as
// "12,5", the mirror of "12.5".
TEST_P(SeparatorRule, PointToCommaWhenLoading) {
    EXPECT_EQ(Convert(GetParam().solver, cmLoadProject), GetParam().reopened);
    EXPECT_EQ(Convert(Mirrored(GetParam().typed), cmLoadProject), Mirrored(GetParam().solver));
}

INSTANTIATE_TEST_SUITE_P(Cases, SeparatorRule, ::testing::ValuesIn(kSeparatorCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each of the 256 char values: only '0' to '9' count as digits, so no byte above 127 is taken for
// one.
TEST(SeparatorRuleTest, DigitsAreTheTenAsciiDigitsOnly) {
    for (int c = -128; c < 128; ++c)
        EXPECT_EQ(IsDigit(static_cast<char>(c)), c >= '0' && c <= '9') << c;
    EXPECT_TRUE(InRange('a', 'a', 'z'));
    EXPECT_TRUE(InRange('a', 'z', 'z'));
    EXPECT_FALSE(InRange('0', '\xE4', '\x7F'));  // compared as signed: 0xE4 is below '0'
}

// A stream that takes a fixed number of characters and then fails.
class FullBuffer : public std::streambuf {
public:
    // Number of characters accepted before every further write fails.
    explicit FullBuffer(int room) : room_(room) {}
    std::string written;

protected:
    // With no put area set, every character arrives here; returning eof after room characters
    // makes the ostream set badbit.
    int_type overflow(int_type c) override {
        if (room_-- <= 0) return traits_type::eof();
        written += traits_type::to_char_type(c);
        return c;
    }

private:
    int room_;
};

// Room 3 lets "12." out; the failure gives a false result and exactly one stop box, and no later
// text is written.
TEST(SeparatorRuleTest, AWriteFailureIsReportedOnceAndEndsTheCopy) {
    // A local ScriptedInteraction, as this test has no fixture, answers the box and records it.
    ScriptedInteraction ui;
    ui.messageBoxAnswers = {IDOK};
    std::istringstream in("12,5\t13,5\t14,5");
    FullBuffer buffer(3);
    std::ostream out(&buffer);
    EXPECT_FALSE(ConvertSeparators(in, out, cmCalculate));
    EXPECT_EQ(buffer.written, "12.");
    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    EXPECT_EQ(ui.messageBoxes[0].text, "Fehler beim schreiben in ein2");
    EXPECT_EQ(ui.messageBoxes[0].caption, "Fehler");
    EXPECT_EQ(ui.messageBoxes[0].flags, MB_ICONSTOP);
}

class ConvertInputFileTest : public FrontEndTest {};

// Calculating converts eingabe.dat in place, leaves the same text in ein2.dat, loads it into the
// hidden text view, marks the view as holding network text and keeps the current file name.
TEST_F(ConvertInputFileTest, CalculationConvertsTheNetworkFileThroughTheScratchCopy) {
    WriteWorkingFile("eingabe.dat", "1\t1\t0\t0\t0\r\n\r\n1\t0\t1\t100,5\t150\t0,1\t\r\n");
    Form1->RichEdit1->Show();
    EXPECT_TRUE(ConvertInputFile(Form1, cmCalculate));
    const std::string converted = "1\t1\t0\t0\t0\r\n\r\n1\t0\t1\t100.5\t150\t0.1\t\r\n";
    EXPECT_EQ(ReadWorkingFile("eingabe.dat"), converted);
    EXPECT_EQ(ReadWorkingFile("ein2.dat"), converted);
    EXPECT_FALSE(Form1->RichEdit1->Visible);
    ASSERT_EQ(Form1->RichEdit1->Lines->Count(), 3);
    // Lines are split at CRLF, so the stored line has no line end.
    EXPECT_EQ(Form1->RichEdit1->Lines->operator[](2), "1\t0\t1\t100.5\t150\t0.1\t");
    EXPECT_TRUE(Form1->TextViewHoldsNetwork) << "the view now holds network text";
    EXPECT_EQ(Form1->CurrentFileName, "Unbenannt.ein");
    EXPECT_TRUE(ui.messageBoxes.empty());
}

// Loading writes each LF line end as CRLF, turns 120.5 into 120,5 and keeps a point with no digit
// beside it.
TEST_F(ConvertInputFileTest, LoadingTurnsPointsIntoCommasAndAcceptsLineFeeds) {
    WriteWorkingFile("eingabe.dat", "1\t0\t1\t0\t1\n\n\n\n\n0\t120.5\t.\t---\t---\t\n");
    ConvertInputFile(Form1, cmLoadProject);
    EXPECT_EQ(ReadWorkingFile("eingabe.dat"), "1\t0\t1\t0\t1\r\n\r\n\r\n\r\n\r\n0\t120,5\t.\t---\t---\t\r\n");
}

// Saving writes the converted text to both eingabe.dat and the file named in SaveDialog2, and sets
// the current name and panel 0, while SimpleText and the shown text stay.
TEST_F(ConvertInputFileTest, SavingAProjectWritesTheSameTextTwiceAndNamesTheProjectInPanelZeroOnly) {
    std::filesystem::create_directory(workDir / "projekte");
    const std::string project = (workDir / "projekte" / "netz.ein").string();
    WriteWorkingFile("eingabe.dat", "1\t0\t1\t0\t1\r\n\r\n\r\n\r\n\r\n\r\n0\t99,5\t---\t---\t---\t\r\n");
    // A file of the same name in the project's folder is not the one converted.
    std::ofstream(workDir / "projekte" / "eingabe.dat") << "anders";
    Form1->SaveDialog2->FileName = project;
    const AnsiString shownBefore = Form1->StatusBar1->ShownText();

    ConvertInputFile(Form1, cmSaveProject);

    const std::string converted = "1\t0\t1\t0\t1\r\n\r\n\r\n\r\n\r\n\r\n0\t99.5\t---\t---\t---\t\r\n";
    EXPECT_EQ(ReadWorkingFile("eingabe.dat"), converted);
    EXPECT_EQ(ReadWorkingFile("projekte/netz.ein"), converted);
    EXPECT_EQ(ReadWorkingFile("projekte/eingabe.dat"), "anders");
    EXPECT_EQ(Form1->CurrentFileName, project);
    EXPECT_EQ((*Form1->StatusBar1->Panels)[0]->Text.str(), project);
    EXPECT_EQ(Form1->StatusBar1->SimpleText.str(), "Unbenannt.ein");
    EXPECT_EQ(Form1->StatusBar1->ShownText(), shownBefore);
}

// An empty file converts to empty text, and ein2.dat is still created.
TEST_F(ConvertInputFileTest, AnEmptyNetworkFileStaysEmpty) {
    WriteWorkingFile("eingabe.dat", "");
    ConvertInputFile(Form1, cmCalculate);
    EXPECT_TRUE(std::filesystem::exists(workDir / "ein2.dat"));
    EXPECT_EQ(ReadWorkingFile("ein2.dat"), "");
    EXPECT_EQ(ReadWorkingFile("eingabe.dat"), "");
    EXPECT_TRUE(ui.messageBoxes.empty());
}

// A failed conversion must not leave a half or stale text behind.
TEST_F(ConvertInputFileTest, AMissingNetworkFileIsReportedAndNothingIsWritten) {
    // One stop box and a false result; neither eingabe.dat nor the project file is created and the
    // current name stays.
    ui.messageBoxAnswers = {IDOK};
    Form1->SaveDialog2->FileName = (workDir / "netz.ein").string();
    EXPECT_FALSE(ConvertInputFile(Form1, cmSaveProject));
    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    EXPECT_EQ(ui.messageBoxes[0].text, "Fehler beim öffnen von Eingabe.dat");
    EXPECT_EQ(ui.messageBoxes[0].caption, "Fehler");
    EXPECT_EQ(ui.messageBoxes[0].flags, MB_ICONSTOP);
    EXPECT_FALSE(std::filesystem::exists(workDir / "eingabe.dat"));
    EXPECT_FALSE(std::filesystem::exists(workDir / "netz.ein"));
    EXPECT_EQ(Form1->CurrentFileName, "Unbenannt.ein");
}

TEST_F(ConvertInputFileTest, AScratchCopyThatCannotBeOpenedLeavesTheFilesAsTheyWere) {
    ui.messageBoxAnswers = {IDOK};
    WriteWorkingFile("eingabe.dat", "1\t0\t0\t0\t0\r\n12,5\r\n");
    WriteWorkingFile("netz.ein", "alt");
    // A directory named ein2.dat cannot be opened as a file; the box names the input file, and
    // both existing files keep their text.
    std::filesystem::create_directory(workDir / "ein2.dat");
    Form1->SaveDialog2->FileName = (workDir / "netz.ein").string();
    EXPECT_FALSE(ConvertInputFile(Form1, cmSaveProject));
    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    EXPECT_EQ(ui.messageBoxes[0].text, "Fehler beim öffnen von Eingabe.dat");
    EXPECT_EQ(ReadWorkingFile("eingabe.dat"), "1\t0\t0\t0\t0\r\n12,5\r\n");
    EXPECT_EQ(ReadWorkingFile("netz.ein"), "alt");
    EXPECT_EQ(Form1->CurrentFileName, "Unbenannt.ein");
}

// A link or a pipe planted under either working name is refused before
// anything is read or written: what a link points to stays untouched.
TEST_F(ConvertInputFileTest, APlantedLinkOrPipeIsRefusedAndItsTargetStaysUntouched) {
    struct Case {
        const char* name;
        enum { LinkToFile, DanglingLink, Pipe } what;
    };
    const Case cases[] = {
        {"ein2.dat", Case::LinkToFile},    {"eingabe.dat", Case::LinkToFile}, {"ein2.dat", Case::DanglingLink},
        {"eingabe.dat", Case::DanglingLink}, {"ein2.dat", Case::Pipe},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.what));
        std::filesystem::remove_all(workDir / "eingabe.dat");
        std::filesystem::remove_all(workDir / "ein2.dat");
        std::filesystem::remove_all(workDir / "ziel.ein");
        ui.exceptions.clear();
        // With the scratch name planted, a real network file is written, so only the planted
        // ein2.dat can cause the refusal.
        const bool scratchPlanted = std::string(c.name) == "ein2.dat";
        if (scratchPlanted) {
            WriteWorkingFile("eingabe.dat", "1\t0\t0\t0\t0\r\n12,5\r\n");
        }
        WriteWorkingFile("ziel.ein", "Projekt des Benutzers\r\n");
        const auto planted = workDir / c.name;
        if (c.what == Case::LinkToFile) std::filesystem::create_symlink(workDir / "ziel.ein", planted);
        if (c.what == Case::DanglingLink) std::filesystem::create_symlink(workDir / "fehlt.ein", planted);
        if (c.what == Case::Pipe) {
            // The pipe is only planted as ein2.dat; if mkfifo fails this test stops.
            ASSERT_EQ(mkfifo(planted.c_str(), 0600), 0);
        }

        EXPECT_FALSE(ConvertInputFile(Form1, cmCalculate));

        // The refusal arrives as an exception naming the planted file, not as a message box.
        ASSERT_EQ(ui.exceptions.size(), 1u);
        EXPECT_EQ(ui.exceptions[0], std::string("Datei ") + c.name + " kann nicht erstellt werden");
        EXPECT_TRUE(ui.messageBoxes.empty());
        EXPECT_EQ(ReadWorkingFile("ziel.ein"), "Projekt des Benutzers\r\n");
        // A dangling link's target is not created by the attempt.
        EXPECT_FALSE(std::filesystem::exists(workDir / "fehlt.ein"));
        if (scratchPlanted) {
            EXPECT_EQ(ReadWorkingFile("eingabe.dat"), "1\t0\t0\t0\t0\r\n12,5\r\n");
        }
        EXPECT_FALSE(Form1->TextViewHoldsNetwork);
    }
}

}  // namespace
