/*
 * ParseNetwork turns whitespace-separated text into a NetworkState. The text opens with a header
 * of five numbers, whose second to fifth count pipes, nodes, pumps and known heads. One record per
 * pipe follows, then one per pump, then one per node. Each value word is checked as it is read,
 * and bad input ends the read with an InputError that names the word, the record's line and its
 * section, or with a NodeOrderStop for an element whose start node is not below its end node. The
 * tests also cover how WordReader splits words and the echo that FormatInputEcho builds from a
 * parsed state.
 */
#include "network_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "solver_stops.h"
#include "solver_test_support.h"

namespace tovikal {
namespace {

// Two node records: node 0 with a known head of 100, and node 1 with no known head and a
// withdrawal of 5.
#define NODES2 "  0 100 --- --- ---  1 --- --- 5 ---"
// Pipe 1 from node 0 to node 1, 100 m long, 100 mm wide, ks 0.1 mm.
#define PIPE01 "  1 0 1 100 100 0.1"

// The eighth support head of a two-point pump is read and kept but checked
// by nothing else, so it shows how any word is taken.
NetworkState WithEighthPumpHead(const std::string& word) {
    // The header names no pipes, 2 nodes, 1 pump and 1 known head. The pump runs from node 0 to
    // node 1 with 2 support points, heads 40 and 30 and flows 0 and 10. The word fills the last of
    // its 8 head places.
    return ParseNetwork("1 0 2 1 1  1 0 1 2  40 30 0 0 0 0 0 " + word + "  0 10 0 0 0 0 0 0" NODES2);
}

// Returns the message text, or "no refusal", so that EXPECT_EQ shows what came instead of the test
// just throwing or passing.
std::string RefusalOf(const std::string& word) {
    try {
        WithEighthPumpHead(word);
    } catch (const InputError& error) {
        return error.what();
    }
    return "no refusal";
}

TEST(NetworkReader, EveryValueWordIsAWholeNumberOrANoValueWord) {
    // Both "---" and "(null)" read as 0 in a place that may stay empty. Leading zeros are taken,
    // and 1e-400 underflows to 0, while 1e999 is refused below as out of range.
    const std::pair<const char*, double> accepted[] = {
        {"-3", -3},    {"+2.5", 2.5},   {"1e-3", 1e-3}, {".5", 0.5},     {"5.", 5},    {"---", 0},
        {"(null)", 0}, {"-.5E+1", -5},  {"007", 7},     {"1e-400", 0},   {"0", 0},
    };
    for (const auto& [word, value] : accepted) EXPECT_EQ(WithEighthPumpHead(word).Pumps[0].SupportHead[7], value) << word;

    // Hex, nan and inf, a d exponent, a cut exponent, stray or doubled signs, "(null)" in capitals
    // or with text behind it, and commas that do not stand between two digits all count as no
    // number.
    const char* notNumbers[] = {"10o.5", "x100.5", ",1",   "5,,0", "12,",  "1o", "---45", "0x10", "nan",  "inf",
                                "-inf",  "1.2.3",  "1e",   "1e+",  "e5",   ".",  "-",     "+-1",  "1d3",  "(null)x",
                                "----",  "(NULL)", "1e5.0"};
    for (const char* word : notNumbers)
        EXPECT_EQ(RefusalOf(word), "Eingabefehler: Wort \"" + std::string(word) +
                                       "\" in der 1-ten Zeile der Pumpenkennwerteeingabe ist keine Zahl!");
    // Words that parse but overflow a double get their own message, which calls the word a number.
    // Further down, a comma between digits takes the comma message even after a letter, as "x1,5"
    // shows.
    for (const char* word : {"1e999", "-1e999"})
        EXPECT_EQ(RefusalOf(word), "Eingabefehler: Zahl \"" + std::string(word) +
                                       "\" in der 1-ten Zeile der Pumpenkennwerteeingabe liegt ausserhalb des Wertebereichs!");
    // A comma between two digits keeps its own message.
    for (const char* word : {"5,0", "1,5,0", "x1,5"})
        EXPECT_EQ(RefusalOf(word), "Eingabefehler: Zahl \"" + std::string(word) +
                                       "\" in der 1-ten Zeile der Pumpenkennwerteeingabe hat ein Dezimalkomma statt eines "
                                       "Punktes!");
}

// Bytes that would not show as a character are shown as \xHH, and the
// word is cut after 27 bytes as read.
TEST(NetworkReader, ControlBytesInAQuotedWordAreShownAsHexCodes) {
    // Each such byte becomes a backslash, x and two upper-case hex digits, and that includes an
    // embedded NUL, 0x7F and 0x81, 0x8D, 0x8F, 0x90 and 0x9D. The last case has 28 bytes, and the
    // cut after 27 keeps the 26 letters and 0x02, shown as \x02, then adds "...".
    const std::pair<std::string, std::string> shown[] = {
        {std::string("5\0", 2), "5\\x00"},
        {"\x01x\x1B", "\\x01x\\x1B"},
        {"1\x7F\x81\x8D\x8F\x90\x9D", "1\\x7F\\x81\\x8D\\x8F\\x90\\x9D"},
        {"\x80\xDF\xFF", "\x80\xDF\xFF"},  // Windows-1252 letters stay
        {std::string(26, 'a') + "\x02\x03", std::string(26, 'a') + "\\x02..."},
    };
    for (const auto& [word, quoted] : shown)
        EXPECT_EQ(RefusalOf(word),
                  "Eingabefehler: Wort \"" + quoted + "\" in der 1-ten Zeile der Pumpenkennwerteeingabe ist keine Zahl!");
}

TEST(NetworkReader, WordsSplitAtAnyWhiteSpace) {
    // Tab, CR, LF, vertical tab, form feed and space all separate words. A run of them gives no
    // empty word, and Next returns false once the text is used up.
    WordReader words("1\t2\r\n\r\n 3\n\v4\f");
    std::string joined;
    std::string_view word;
    while (words.Next(word)) joined += std::string(word) + ",";
    EXPECT_EQ(joined, "1,2,3,4,");
}

// A network of 4 nodes in a line with the given node records.
std::string FourNodes(const std::string& nodeRecords, int known) {
    // Three pipes of 10 m, 100 mm and ks 0.1 join nodes 0-1, 1-2 and 2-3, with no pumps. The
    // argument known becomes the header's count of known heads.
    return "1 3 4 0 " + std::to_string(known) + "  1 0 1 10 100 0.1  2 1 2 10 100 0.1  3 2 3 10 100 0.1  " + nodeRecords;
}

TEST(NetworkReader, NodeRecordsGiveKnownHeadsAndNetInflows) {
    // A node record holds its number, a known head, a feed, a withdrawal and a fifth value that
    // shows in none of these results. "(null)" as head leaves node 1 free, just as "---" does.
    const NetworkState state = ParseNetwork(FourNodes("0 95.5 --- --- ---  1 (null) --- --- ---  2 --- 5 1.5 ---  "
                                                      "3 --- -2 -7 400",
                                                      1));
    ASSERT_EQ(state.KnownHeads.size(), 1u);
    // The known head is kept as a node and head pair, besides its entry in NodeHead.
    EXPECT_EQ(state.KnownHeads[0].Node, 0);
    EXPECT_EQ(state.KnownHeads[0].Head, 95.5);
    // Free nodes start at a head of 0.
    EXPECT_EQ(state.NodeHead, (std::vector<double>{95.5, 0, 0, 0}));
    EXPECT_EQ(state.NetInflow[0], 0);
    EXPECT_EQ(state.NetInflow[1], 0);
    EXPECT_EQ(state.NetInflow[2], 3.5);  // |5| - |1.5| l/s
    EXPECT_EQ(state.NetInflow[3], -5);   // signs are dropped
}

TEST(NetworkReader, StartFlowsAndUnusedSupportValues) {
    const NetworkState state = ParseNetwork(test::ExampleText("netz-beispiel.ein"));
    EXPECT_EQ(state.Pipes[0].Flow, 15);  // a tenth of 150 mm, in l/s
    EXPECT_EQ(state.Pumps[0].Flow, 12.5);  // mean of the second and third support flow
    EXPECT_EQ(state.Pumps[0].SupportCount, 3);
    EXPECT_EQ(state.Pumps[0].SupportHead[7], 0);  // "---" behind the first n
}

TEST(NetworkReader, CrLfAndLfFilesReadAlike) {
    const std::string crlf = test::ExampleText("netz-beispiel.ein");
    std::string lf;
    // Drops every CR, so the two texts differ only in their line ends.
    for (char c : crlf)
        if (c != '\r') lf += c;
    const NetworkState a = ParseNetwork(crlf);
    const NetworkState b = ParseNetwork(lf);
    EXPECT_EQ(FormatInputEcho(a), FormatInputEcho(b));
}

TEST(NetworkReader, InputEchoOfTheExampleNetwork) {
    const NetworkState state = ParseNetwork(test::ExampleText("netz-beispiel.ein"));
    // Only the three support points the count names are echoed, each row behind a tab. Pipe and
    // pump values take two decimals, right-aligned, and node inflows are signed, in l/s.
    const std::string expected =
        "\n***************************************************************"
        "\nDrucknetzeberechnung nach der Finite Elemente Methode "
        "\nVersion 2.0, 01.02.01"
        "\n***************************************************************"
        "\n\n"
        "\n------------------------------------------------------------------"
        "\nEingabedaten:"
        "\n------------------------------------------------------------------"
        "\n"
        "\nAnzahl der Straenge =             2"
        "\nAnzahl der Knoten =               4"
        "\nAnzahl der Pumpen =               1"
        "\nAnzahl der bekannten Druckhoehen =1"
        "\n\n"
        "\nStrangnr.|  KNA-KNE  |   Laenge  |Durchmesser|kswert|"
        "\n   [-]   |    [-]    |    [m]    |    [mm]   | [mm] |"
        "\n    1    |    0-1    |     100.50|     150.00|  0.10|"
        "\n    2    |    2-3    |      50.00|     100.00|  0.10|"
        "\n\n"
        "\nPumpennr.| KNA-KNE |"
        "\n    1    |   1-2   |"
        "\n"
        "\nh [m]    |\t   50.00|   45.00|   30.00|"
        "\nQ [l/s]  |\t    5.00|   10.00|   15.00|"
        "\n\n"
        "Knotennummern mit ihren bekannten Druckhoehen in mNN:\n"
        "|  0     |     120.00|\n"
        "\n\n"
        "Wassereinspeisung (+) bzw. Entnahmen (-) in [l/s] je Knoten:\n"
        "|  0     |       0.00|\n"
        "|  1     |       0.00|\n"
        "|  2     |       0.00|\n"
        "|  3     |     -10.00|\n";
    EXPECT_EQ(FormatInputEcho(state), expected);
}

TEST(NetworkReader, NoPipesNoPumpsInTheEcho) {
    // One node with a known head of 50, and no pipes or pumps.
    NetworkState state = ParseNetwork("1 0 1 0 1  0 50 --- --- ---");
    const std::string echo = FormatInputEcho(state);
    EXPECT_EQ(echo.find("Strangnr."), std::string::npos);
    EXPECT_EQ(echo.find("Pumpennr."), std::string::npos);
    // With neither table, the header's last count runs straight into the blank lines before the
    // known heads.
    EXPECT_NE(echo.find("=1\n\n\n\nKnotennummern"), std::string::npos);
}

TEST(NetworkReader, NodeOrderStops) {
    try {
        // The second pipe runs from node 3 to node 3, so equal numbers are refused too. The stop
        // comes while that record is read, before the missing node records are noticed.
        ParseNetwork("1 2 4 0 0  1 0 1 10 100 0.1  2 3 3 10 100 0.1");
        // Reached only when ParseNetwork returns, which means the stop was missed.
        FAIL() << "no stop";
    } catch (const NodeOrderStop& stop) {
        // The pipe message holds the byte 0xDF where the pump message has "ss", and each is
        // compared byte for byte.
        EXPECT_STREQ(stop.what(), "Knotenanfangsnr. mu\xDF kleiner Knotenendnr sein!"
                                  "Abbruch in der 2-ten Zeile der Rohrkennwerteeingabe");
    }
    const std::string pump = "  1 0 1 2  5 4 0 0 0 0 0 0  0 10 0 0 0 0 0 0";
    const std::string badPump = "  3 4 2 2  5 4 0 0 0 0 0 0  0 10 0 0 0 0 0 0";
    try {
        // The header names no pipes, 5 nodes and 3 pumps, and the third pump runs from node 4 down
        // to node 2.
        ParseNetwork("1 0 5 3 0" + pump + pump + badPump);
        FAIL() << "no stop";
    } catch (const NodeOrderStop& stop) {
        EXPECT_STREQ(stop.what(), "Knotenanfangsnr. muss kleiner Knotenendnr sein!"
                                  "Abbruch in der 3-ten Zeile der Pumpenkennwerteeingabe");
    }
}

// Input that the calculation could not work on, each with its message.
struct BadInputCase {
    // The name titles the gtest case, network is the whole input text, and message is the exact
    // what() text expected.
    const char* name;
    const char* network;
    const char* message;
};

void PrintTo(const BadInputCase& c, std::ostream* os) { *os << c.name; }


class BadInput : public ::testing::TestWithParam<BadInputCase> {};

// Each network must make ParseNetwork throw an InputError, and a read that returns fails the case.
TEST_P(BadInput, StopsWithItsMessage) {
    try {
        ParseNetwork(GetParam().network);
        FAIL() << "no stop";
    } catch (const InputError& error) {
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

// Header counts must be whole numbers from 0 to 32767, and an early end names its section and
// line. Node indices run from 0 to the node count less one, and each node record must carry its
// own position. The known heads found must match the header's count. Length and diameter must be
// above 0, and ks must be from 0 to below the diameter. A pump takes 2 to 8 support points, with
// flows strictly rising from 0 or more and its last head below the first. Text behind the last
// record is refused.
INSTANTIATE_TEST_SUITE_P(
    NetworkReader, BadInput,
    ::testing::Values(
        BadInputCase{"NegativeCount", "1 -1 2 0 1",
                     "Eingabefehler: Anzahl der Straenge im Dateikopf muss eine ganze Zahl von 0 bis 32767 sein!"},
        BadInputCase{"CountBeyond16Bits", "1 1 40000 0 1",
                     "Eingabefehler: Anzahl der Knoten im Dateikopf muss eine ganze Zahl von 0 bis 32767 sein!"},
        BadInputCase{"CountBeyondEveryInteger", "1 1e10 2 0 1",
                     "Eingabefehler: Anzahl der Straenge im Dateikopf muss eine ganze Zahl von 0 bis 32767 sein!"},
        BadInputCase{"CountFarBelowZero", "1 1 -1e10 0 1",
                     "Eingabefehler: Anzahl der Knoten im Dateikopf muss eine ganze Zahl von 0 bis 32767 sein!"},
        BadInputCase{"CountNearTheLargestDouble", "1 1 2 0 1e300",
                     "Eingabefehler: Anzahl der bekannten Druckhoehen im Dateikopf muss eine ganze Zahl von 0 bis 32767 "
                     "sein!"},
        BadInputCase{"CountNotWhole", "1 1 2 0.5 1",
                     "Eingabefehler: Anzahl der Pumpen im Dateikopf muss eine ganze Zahl von 0 bis 32767 sein!"},
        BadInputCase{"HeaderCut", "1 1 2 0", "Eingabefehler: Datei endet im Dateikopf!"},
        BadInputCase{"FileEndsInPipes", "1 2 2 0 1" PIPE01 "  2 0 1",
                     "Eingabefehler: Datei endet in der 2-ten Zeile der Rohrkennwerteeingabe!"},
        BadInputCase{"FileEndsInNodes", "1 1 2 0 1" PIPE01 "  0 100 --- --- ---",
                     "Eingabefehler: Datei endet in der 2-ten Zeile der Knoteneingabe!"},
        BadInputCase{"NodeIndexOutside", "1 1 2 0 1  1 0 2 100 100 0.1" NODES2,
                     "Eingabefehler: Knotennummer in der 1-ten Zeile der Rohrkennwerteeingabe ist keine ganze Zahl von 0 bis 1!"},
        BadInputCase{"NodeIndexNegative", "1 1 2 0 1  1 -1 1 100 100 0.1" NODES2,
                     "Eingabefehler: Knotennummer in der 1-ten Zeile der Rohrkennwerteeingabe ist keine ganze Zahl von 0 bis 1!"},
        BadInputCase{"NodeIndexBeyondEveryInteger", "1 1 2 0 1  1 0 1e10 100 100 0.1" NODES2,
                     "Eingabefehler: Knotennummer in der 1-ten Zeile der Rohrkennwerteeingabe ist keine ganze Zahl von 0 bis 1!"},
        BadInputCase{"NodeIndexFarBelowZero", "1 1 2 0 1  1 -1e10 1 100 100 0.1" NODES2,
                     "Eingabefehler: Knotennummer in der 1-ten Zeile der Rohrkennwerteeingabe ist keine ganze Zahl von 0 bis 1!"},
        BadInputCase{"PumpNodeNearTheLargestDouble", "1 0 2 1 1  1 0 1e300 2  40 30 0 0 0 0 0 0  0 10 0 0 0 0 0 0" NODES2,
                     "Eingabefehler: Knotennummer in der 1-ten Zeile der Pumpenkennwerteeingabe ist keine ganze Zahl von 0 bis "
                     "1!"},
        BadInputCase{"NodeNumberBeyondEveryInteger", "1 1 2 0 1" PIPE01 "  1e10 100 --- --- ---  1 --- --- 5 ---",
                     "Eingabefehler: Knotennummer der 1-ten Zeile der Knoteneingabe muss 0 sein!"},
        BadInputCase{"NodeIndexNotWhole", "1 1 2 0 1  1 0.5 1 100 100 0.1" NODES2,
                     "Eingabefehler: Knotennummer in der 1-ten Zeile der Rohrkennwerteeingabe ist keine ganze Zahl von 0 bis 1!"},
        BadInputCase{"NodeNumberNotItsPosition", "1 1 2 0 1" PIPE01 "  0 100 --- --- ---  2 --- --- 5 ---",
                     "Eingabefehler: Knotennummer der 2-ten Zeile der Knoteneingabe muss 1 sein!"},
        BadInputCase{"NodeNumberNoValue", "1 1 2 0 1" PIPE01 "  --- 100 --- --- ---  1 --- --- 5 ---",
                     "Eingabefehler: Knotennummer in der 1-ten Zeile der Knoteneingabe fehlt, dort steht \"---\"!"},
        BadInputCase{"MoreKnownHeadsThanCounted", "1 1 2 0 1" PIPE01 "  0 100 --- --- ---  1 99 --- 5 ---",
                     "Eingabefehler: Anzahl der bekannten Druckhoehen = 1, aber 2 Knoten mit bekannter Druckhoehe!"},
        BadInputCase{"FewerKnownHeadsThanCounted", "1 1 2 0 2" PIPE01 NODES2,
                     "Eingabefehler: Anzahl der bekannten Druckhoehen = 2, aber 1 Knoten mit bekannter Druckhoehe!"},
        BadInputCase{"ZeroLength", "1 1 2 0 1  1 0 1 0 100 0.1" NODES2,
                     "Eingabefehler: Laenge in der 1-ten Zeile der Rohrkennwerteeingabe muss groesser 0 sein!"},
        BadInputCase{"NoDiameter", "1 1 2 0 1  1 0 1 100 --- 0.1" NODES2,
                     "Eingabefehler: Durchmesser in der 1-ten Zeile der Rohrkennwerteeingabe fehlt, dort steht \"---\"!"},
        BadInputCase{"NoLength", "1 1 2 0 1  1 0 1 (null) 100 0.1" NODES2,
                     "Eingabefehler: Laenge in der 1-ten Zeile der Rohrkennwerteeingabe fehlt, dort steht \"(null)\"!"},
        // taken as 0 it would be a smooth pipe
        BadInputCase{"NoRoughness", "1 2 2 0 1" PIPE01 "  2 0 1 100 100 ---" NODES2,
                     "Eingabefehler: kswert in der 2-ten Zeile der Rohrkennwerteeingabe fehlt, dort steht \"---\"!"},
        // the first n heads and flows are the curve; the places behind them
        // may stay empty
        BadInputCase{"NoSecondHeadOfAThreePointPump",
                     "1 0 2 1 1  1 0 1 3  40 --- 20 --- --- --- --- ---  0 10 20 --- --- --- --- ---" NODES2,
                     "Eingabefehler: Stuetzwert h2 in der 1-ten Zeile der Pumpenkennwerteeingabe fehlt, dort steht "
                     "\"---\"!"},
        BadInputCase{"NoLastFlowOfATwoPointPump",
                     "1 0 2 1 1  1 0 1 2  40 30 --- --- --- --- --- ---  0 (null) --- --- --- --- --- ---" NODES2,
                     "Eingabefehler: Stuetzwert Q2 in der 1-ten Zeile der Pumpenkennwerteeingabe fehlt, dort steht "
                     "\"(null)\"!"},
        BadInputCase{"NegativeRoughness", "1 1 2 0 1  1 0 1 100 100 -0.1" NODES2,
                     "Eingabefehler: kswert in der 1-ten Zeile der Rohrkennwerteeingabe darf nicht negativ sein!"},
        BadInputCase{"RoughnessAsLargeAsTheDiameter", "1 1 2 0 1  1 0 1 100 100 100" NODES2,
                     "Eingabefehler: kswert in der 1-ten Zeile der Rohrkennwerteeingabe muss kleiner als der Durchmesser "
                     "sein!"},
        BadInputCase{"InflowTooLarge", "1 1 2 0 1" PIPE01 "  0 100 --- --- ---  1 --- 1e400 5 ---",
                     "Eingabefehler: Zahl \"1e400\" in der 2-ten Zeile der Knoteneingabe liegt ausserhalb des "
                     "Wertebereichs!"},
        BadInputCase{"LetterInALength", "1 1 2 0 1  1 0 1 10o.5 100 0.1" NODES2,
                     "Eingabefehler: Wort \"10o.5\" in der 1-ten Zeile der Rohrkennwerteeingabe ist keine Zahl!"},
        BadInputCase{"LetterInAWithdrawal", "1 1 2 0 1" PIPE01 "  0 100 --- --- ---  1 --- --- 1o ---",
                     "Eingabefehler: Wort \"1o\" in der 2-ten Zeile der Knoteneingabe ist keine Zahl!"},
        BadInputCase{"DigitsBehindNoValueInAKnownHead", "1 1 2 0 1" PIPE01 "  0 100 --- --- ---  1 ---45 --- 5 ---",
                     "Eingabefehler: Wort \"---45\" in der 2-ten Zeile der Knoteneingabe ist keine Zahl!"},
        BadInputCase{"LongWordThatIsNoNumberIsCut", "1 1 2 0 1" PIPE01 "  0 100 --- --- abcdefghijklmnopqrstuvwxyz0123456789",
                     "Eingabefehler: Wort \"abcdefghijklmnopqrstuvwxyz0...\" in der 1-ten Zeile der Knoteneingabe ist "
                     "keine Zahl!"},
        BadInputCase{"NodeRecordBehindTheLast", "1 1 2 0 1" PIPE01 NODES2 "  2 --- --- 50 ---",
                     "Eingabefehler: Text \"2\" hinter der 2-ten Zeile der Knoteneingabe, der letzten laut Dateikopf!"},
        BadInputCase{"TextBehindAHeaderWithoutNodes", "1 0 0 0 0  x",
                     "Eingabefehler: Text \"x\" hinter dem Dateikopf, der keine Knoten nennt!"},
        BadInputCase{"OneSupportPoint", "1 0 2 1 1  1 0 1 1  40 0 0 0 0 0 0 0  0 0 0 0 0 0 0 0" NODES2,
                     "Eingabefehler: Anzahl der Stuetzwerte in der 1-ten Zeile der Pumpenkennwerteeingabe muss eine ganze "
                     "Zahl von 2 bis 8 sein!"},
        BadInputCase{"NineSupportPoints", "1 0 2 1 1  1 0 1 9  40 0 0 0 0 0 0 0  0 0 0 0 0 0 0 0" NODES2,
                     "Eingabefehler: Anzahl der Stuetzwerte in der 1-ten Zeile der Pumpenkennwerteeingabe muss eine ganze "
                     "Zahl von 2 bis 8 sein!"},
        // the start flow is taken from the count once it is known to be one
        BadInputCase{"SupportCountBeyondEveryInteger", "1 0 2 1 1  1 0 1 1e10  40 30 0 0 0 0 0 0  0 10 0 0 0 0 0 0" NODES2,
                     "Eingabefehler: Anzahl der Stuetzwerte in der 1-ten Zeile der Pumpenkennwerteeingabe muss eine ganze "
                     "Zahl von 2 bis 8 sein!"},
        BadInputCase{"SupportCountFarBelowZero", "1 0 2 1 1  1 0 1 -1e10  40 30 0 0 0 0 0 0  0 10 0 0 0 0 0 0" NODES2,
                     "Eingabefehler: Anzahl der Stuetzwerte in der 1-ten Zeile der Pumpenkennwerteeingabe muss eine ganze "
                     "Zahl von 2 bis 8 sein!"},
        BadInputCase{"SupportCountNearTheLargestDouble",
                     "1 0 2 1 1  1 0 1 1e300  40 30 0 0 0 0 0 0  0 10 0 0 0 0 0 0" NODES2,
                     "Eingabefehler: Anzahl der Stuetzwerte in der 1-ten Zeile der Pumpenkennwerteeingabe muss eine ganze "
                     "Zahl von 2 bis 8 sein!"},
        BadInputCase{"FractionalSupportCount", "1 0 2 1 1  1 0 1 2.5  40 30 0 0 0 0 0 0  0 10 0 0 0 0 0 0" NODES2,
                     "Eingabefehler: Anzahl der Stuetzwerte in der 1-ten Zeile der Pumpenkennwerteeingabe muss eine ganze "
                     "Zahl von 2 bis 8 sein!"},
        BadInputCase{"SupportFlowsNotRising", "1 0 2 1 1  1 0 1 3  40 35 30 0 0 0 0 0  0 10 10 0 0 0 0 0" NODES2,
                     "Eingabefehler: Stuetzwerte Q in der 1-ten Zeile der Pumpenkennwerteeingabe muessen ab 0 oder mehr "
                     "streng steigen!"},
        BadInputCase{"DecimalCommaInAPipe", "1 1 2 0 1  1 0 1 100,5 100 0.1" NODES2,
                     "Eingabefehler: Zahl \"100,5\" in der 1-ten Zeile der Rohrkennwerteeingabe hat ein Dezimalkomma "
                     "statt eines Punktes!"},
        BadInputCase{"DecimalCommaInAPump", "1 0 2 1 1  1 0 1 2  40 30 0 0 0 0 0 0  0 12,5 0 0 0 0 0 0" NODES2,
                     "Eingabefehler: Zahl \"12,5\" in der 1-ten Zeile der Pumpenkennwerteeingabe hat ein Dezimalkomma "
                     "statt eines Punktes!"},
        BadInputCase{"DecimalCommaInAKnownHead", "1 1 2 0 1" PIPE01 "  0 99,5 --- --- ---  1 --- --- 5 ---",
                     "Eingabefehler: Zahl \"99,5\" in der 1-ten Zeile der Knoteneingabe hat ein Dezimalkomma statt eines "
                     "Punktes!"},
        BadInputCase{"LongWordWithDecimalCommaIsCut", "1 1 2 0 1" PIPE01 "  0 100 --- --- ---  1 --- --- 12345678901234567890,12345678901234567890 ---",
                     "Eingabefehler: Zahl \"12345678901234567890,123456...\" in der 2-ten Zeile der Knoteneingabe hat "
                     "ein Dezimalkomma statt eines Punktes!"},
        BadInputCase{"CurveNotFalling", "1 0 2 1 1  1 0 1 2  40 40 0 0 0 0 0 0  0 10 0 0 0 0 0 0" NODES2,
                     "Eingabefehler: letzte Stuetzhoehe h in der 1-ten Zeile der Pumpenkennwerteeingabe muss kleiner als "
                     "h1 sein!"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tovikal
