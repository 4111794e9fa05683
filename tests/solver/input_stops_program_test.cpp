// Runs the built solver on small network files, each in a fresh folder
// beside the files of an earlier run: a stop must say why on the console
// and in the report and end with status 1; a network that has a solution
// must be computed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "network_reader.h"
#include "solver_test_support.h"
#include "text_output.h"

namespace tovikal {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

const std::string OldFile = "alt\r\n";

class InputStops : public test::ProgramFolderTest {
protected:
    // Files of an earlier run beside the network, to see what a stop leaves.
    test::ProgramRun RunOn(const std::string& network) {
        Write("ausgabe.aus", OldFile);
        Write("graphein.dat", OldFile);
        return ProgramFolderTest::RunOn(network);
    }

    // The run stopped before computing, with this one line.
    void ExpectInputError(const std::string& network, const std::string& message) {
        const test::ProgramRun run = RunOn(network);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.console, message + "\n");
        EXPECT_EQ(run.report, message + "\r\n");
        EXPECT_EQ(run.section, OldFile);
    }
};

const std::string Example = test::ExampleText("netz-beispiel.ein");

// The network with its word number `index` (from 0) replaced; the layout
// around it stays.
std::string WithWord(const std::string& network, int index, const std::string& word) {
    const char* const blanks = " \t\r\n";
    std::size_t start = network.find_first_not_of(blanks);
    for (int i = 0; i < index; ++i) start = network.find_first_not_of(blanks, network.find_first_of(blanks, start));
    const std::size_t end = network.find_first_of(blanks, start);
    return network.substr(0, start) + word + network.substr(end);
}

// Words of the example network, counted from 0.
constexpr int NodeCountWord = 2;
constexpr int FirstPipeStartWord = 6;
constexpr int FirstPipeLengthWord = 8;
constexpr int FirstPipeDiameterWord = 9;
constexpr int SecondPipeEndWord = 13;
constexpr int SecondPipeRoughnessWord = 16;
constexpr int PumpStartWord = 18;
constexpr int PumpEndWord = 19;
constexpr int SupportCountWord = 20;
constexpr int SecondSupportHeadWord = 22;
constexpr int ThirdSupportFlowWord = 31;
constexpr int LastNodeNumberWord = 52;

struct WordCase {
    int index;
    std::string word;
    std::string message;
};

TEST_F(InputStops, NoValueWordWhereOnlyANumberHasAMeaning) {
    const WordCase cases[] = {
        {NodeCountWord, "---", "Eingabefehler: Anzahl der Knoten im Dateikopf fehlt, dort steht \"---\"!"},
        {FirstPipeStartWord, "(null)",
         "Eingabefehler: Knotenanfangsnr. in der 1-ten Zeile der Rohrkennwerteeingabe fehlt, dort steht \"(null)\"!"},
        {SecondPipeEndWord, "---",
         "Eingabefehler: Knotenendnr. in der 2-ten Zeile der Rohrkennwerteeingabe fehlt, dort steht \"---\"!"},
        {PumpStartWord, "(null)",
         "Eingabefehler: Knotenanfangsnr. in der 1-ten Zeile der Pumpenkennwerteeingabe fehlt, dort steht \"(null)\"!"},
        {PumpEndWord, "---",
         "Eingabefehler: Knotenendnr. in der 1-ten Zeile der Pumpenkennwerteeingabe fehlt, dort steht \"---\"!"},
        {SupportCountWord, "---",
         "Eingabefehler: Anzahl der Stuetzwerte in der 1-ten Zeile der Pumpenkennwerteeingabe fehlt, dort steht "
         "\"---\"!"},
        {LastNodeNumberWord, "(null)",
         "Eingabefehler: Knotennummer in der 4-ten Zeile der Knoteneingabe fehlt, dort steht \"(null)\"!"},
        // measured values: taken as 0 they would give a figure the user
        // did not write (a smooth pipe, a pump curve through 0 m)
        {FirstPipeLengthWord, "(null)",
         "Eingabefehler: Laenge in der 1-ten Zeile der Rohrkennwerteeingabe fehlt, dort steht \"(null)\"!"},
        {FirstPipeDiameterWord, "---",
         "Eingabefehler: Durchmesser in der 1-ten Zeile der Rohrkennwerteeingabe fehlt, dort steht \"---\"!"},
        {SecondPipeRoughnessWord, "---",
         "Eingabefehler: kswert in der 2-ten Zeile der Rohrkennwerteeingabe fehlt, dort steht \"---\"!"},
        {SecondSupportHeadWord, "---",
         "Eingabefehler: Stuetzwert h2 in der 1-ten Zeile der Pumpenkennwerteeingabe fehlt, dort steht \"---\"!"},
        {ThirdSupportFlowWord, "(null)",
         "Eingabefehler: Stuetzwert Q3 in der 1-ten Zeile der Pumpenkennwerteeingabe fehlt, dort steht \"(null)\"!"},
    };
    for (const WordCase& c : cases) {
        SCOPED_TRACE(c.message);
        ExpectInputError(WithWord(Example, c.index, c.word), c.message);
    }
}

// The text as UTF-16 or UTF-32 would hold it: each byte widened to `width`
// bytes, little or big end first, with or without a byte-order mark.
std::string Widened(const std::string& text, int width, bool bigEndian, bool mark) {
    const std::string padding(static_cast<std::size_t>(width - 2), '\0');
    std::string wide = !mark ? "" : bigEndian ? padding + "\xFE\xFF" : "\xFF\xFE" + padding;
    for (char c : text)
        for (int k = 0; k < width; ++k) wide += k == (bigEndian ? width - 1 : 0) ? c : '\0';
    return wide;
}

TEST_F(InputStops, FileWithoutAFirstWordOfOne) {
    const std::string empty = "Eingabefehler: Datei ist leer!";
    const std::string wide = "Eingabefehler: Datei ist UTF-16- oder UTF-32-Text statt Windows-1252!";
    const struct {
        const char* name;
        std::string network;
        std::string message;
    } files[] = {
        {"empty", "", empty},
        {"white space", " \t\r\n\r\n", empty},
        {"UTF-8 byte-order mark alone", "\xEF\xBB\xBF", empty},
        {"Ctrl-Z alone", "\r\n\x1A", empty},
        {"UTF-16 LE with mark", Widened(Example, 2, false, true), wide},
        {"UTF-16 BE without mark", Widened(Example, 2, true, false), wide},
        {"UTF-32 LE with mark", Widened(Example, 4, false, true), wide},
        {"UTF-32 BE with mark", Widened(Example, 4, true, true), wide},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        ExpectInputError(file.network, file.message);
    }
    for (const char* first : {"0", "2", "x", "---", "(null)", "1abc", "1e5", "1,0", "-1"}) {
        SCOPED_TRACE(first);
        ExpectInputError(WithWord(Example, 0, first),
                         "Eingabefehler: Erstes Wort \"" + std::string(first) + "\" im Dateikopf muss 1 sein!");
    }
}

// A place that needs a whole number takes any number word of a whole value,
// in the header as in the records.
TEST_F(InputStops, WholeNumberWordsAreReadAlikeEverywhere) {
    const test::ProgramRun plain = RunOn(Example);
    ASSERT_EQ(plain.status, 0);
    const std::pair<int, const char*> words[] = {
        {0, "1.0"},  {0, "1e0"},  {NodeCountWord, "4.0"},      {FirstPipeStartWord, "0.0"}, {SecondPipeEndWord, "3e0"},
        {SupportCountWord, "3.0"}, {LastNodeNumberWord, "3.0"}, {LastNodeNumberWord, "+3"},
    };
    for (const auto& [index, word] : words) {
        SCOPED_TRACE(word);
        const test::ProgramRun run = RunOn(WithWord(Example, index, word));
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.report, plain.report);
        EXPECT_EQ(run.section, plain.section);
    }
    ExpectInputError(WithWord(Example, LastNodeNumberWord, "3.5"),
                     "Eingabefehler: Knotennummer der 4-ten Zeile der Knoteneingabe muss 3 sein!");
    // whole, but beyond every integer: refused before any conversion
    ExpectInputError(WithWord(Example, SupportCountWord, "1e10"),
                     "Eingabefehler: Anzahl der Stuetzwerte in der 1-ten Zeile der Pumpenkennwerteeingabe muss eine ganze "
                     "Zahl von 2 bis 8 sein!");
}

// Tank at 100 mNN at node 0, a short wide pipe to node 1, a long narrow one
// to node 2, where 0.05 l/s are drawn.
std::string TankWithServicePipe(const std::string& tankPipe, const std::string& servicePipe) {
    return "1\t2\t3\t0\t1\r\n\r\n1\t0\t1\t" + tankPipe + "\t0.1\t\r\n2\t1\t2\t" + servicePipe +
           "\t0.1\t\r\n\r\n\r\n\r\n\r\n0\t100\t---\t---\t---\t\r\n1\t---\t---\t---\t---\t\r\n"
           "2\t---\t---\t0.05\t---\t\r\n";
}

// Each pivot is judged against its own row: the narrow pipe's small one is
// not taken for a singular matrix beside the wide pipe's large one.
TEST_F(InputStops, ShortWidePipeDoesNotHideALongNarrowOne) {
    // length in m and diameter in mm of the two pipes
    const std::pair<const char*, const char*> pipes[] = {
        {"1\t1000", "300\t15"},  {"0.5\t1200", "500\t10"}, {"0.5\t1000", "20\t10"},
        {"2\t1200", "500\t15"}, {"5\t800", "500\t10"},    {"0.5\t1200", "500\t20"},
    };
    std::string firstReport;
    for (const auto& [tankPipe, servicePipe] : pipes) {
        SCOPED_TRACE(std::string(tankPipe) + " / " + servicePipe);
        const test::ProgramRun run = RunOn(TankWithServicePipe(tankPipe, servicePipe));
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.console, "\n\n");  // settled, and every node balances
        EXPECT_NE(run.report.find("\r\n|   0-1   |       0.05|"), std::string::npos);
        EXPECT_NE(run.report.find("\r\n|   1-2   |       0.05|"), std::string::npos);
        if (firstReport.empty()) firstReport = run.report;
    }
    // the heads that solve the first one exactly
    EXPECT_NE(firstReport.find("\r\n|   0     |    100.000|       0.05| "
                              "\r\n|   1     |    100.000|       0.00| "
                              "\r\n|   2     |     96.055|      -0.05| "),
              std::string::npos);
}

TEST_F(InputStops, SingularMatrixStillStopsAndSaysWhyInTheReport) {
    const std::pair<std::string, int> networks[] = {
        // node 2 is touched by no element
        {"1 1 3 0 1  1 0 1 100 100 0.1  0 100 --- --- ---  1 --- --- 1 ---  2 --- --- --- ---", 2},
        // nodes 2 to 4, a short wide and a long narrow pipe, joined to no
        // node of known head
        {"1 3 5 0 1  1 0 1 100 100 0.1  2 2 3 1 1000 0.1  3 3 4 300 15 0.1"
         "  0 100 --- --- ---  1 --- --- --- ---  2 --- --- --- ---  3 --- --- --- ---  4 --- --- 0.05 ---",
         4},
    };
    for (const auto& [network, row] : networks) {
        SCOPED_TRACE(row);
        const std::string stop = Format("***Matrix nicht positiv definit\n***Abbruch in Zeile %d\n", row);
        const test::ProgramRun run = RunOn(network);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.console, "\n" + stop + "***Druecken Sie eine beliebige Taste um fortzufahren.\n");
        EXPECT_EQ(run.report, ToCrLf(FormatInputEcho(ParseNetwork(network)) + "\n" + stop));
        EXPECT_EQ(run.section, OldFile);
    }
}

TEST_F(InputStops, CtrlZAtTheEndIsWhiteSpace) {
    const test::ProgramRun plain = RunOn(Example);
    ASSERT_EQ(plain.status, 0);
    std::string lastWordMarked = Example;
    lastWordMarked.erase(lastWordMarked.find_last_not_of("\t\r\n") + 1);
    for (const std::string& network : {Example + "\x1A", Example + "\x1A\x1A\r\n", lastWordMarked + "\x1A"}) {
        const test::ProgramRun run = RunOn(network);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.report, plain.report);
    }
}

// The message shows a control character as \xHH: a NUL no longer ends it,
// and a Ctrl-Z before the last record is a word like any other.
TEST_F(InputStops, ControlCharacterInAQuotedWordIsShownReadably) {
    const WordCase cases[] = {
        {FirstPipeLengthWord, "100\0.5"s,
         "Eingabefehler: Wort \"100\\x00.5\" in der 1-ten Zeile der Rohrkennwerteeingabe ist keine Zahl!"},
        {LastNodeNumberWord, "\x1A",
         "Eingabefehler: Wort \"\\x1A\" in der 4-ten Zeile der Knoteneingabe ist keine Zahl!"},
    };
    for (const WordCase& c : cases) {
        SCOPED_TRACE(c.message);
        ExpectInputError(WithWord(Example, c.index, c.word), c.message);
    }
}

}  // namespace
}  // namespace tovikal
