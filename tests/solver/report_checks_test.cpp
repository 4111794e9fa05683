// Whether a report is a solution: each network runs through the built
// program in a fresh folder; the stop for a figure that is no number, the
// feed of tanks at pumps, and the warnings after the result tables.
#include "report_checks.h"

#include <gtest/gtest.h>

#include <cctype>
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

const std::string OldSection = "alt\r\n";
const std::string NotSettled = "***Warnung: Die Iteration ist nach 1000 Durchlaeufen nicht konvergiert***\n";

using test::ProgramRun;

// The network file `name` through the program, with a head list of an
// earlier run in the folder.
ProgramRun RunNetwork(const std::string& name) {
    std::string folder = (fs::temp_directory_path() / "tovikal-checks-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) return {};
    std::ofstream(fs::path(folder) / "eingabe.dat", std::ios::binary) << test::NetworkText(name);
    std::ofstream(fs::path(folder) / "graphein.dat", std::ios::binary) << OldSection;
    const ProgramRun run = test::RunProgramIn(folder);
    fs::remove_all(folder);
    return run;
}

std::string EchoOf(const std::string& name) { return FormatInputEcho(ParseNetwork(test::NetworkText(name))); }

// A case is named after its network file: the name without its extension,
// every character that cannot stand in a test name as '_'.
template <class Case>
std::string NetworkName(const ::testing::TestParamInfo<Case>& info) {
    std::string name(info.param.network);
    name = name.substr(0, name.rfind('.'));
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

struct StopCase {
    const char* network;
    const char* stop;
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.network; }

class FigureThatIsNoNumber : public ::testing::TestWithParam<StopCase> {};

TEST_P(FigureThatIsNoNumber, StopsAfterTheEcho) {
    const StopCase& c = GetParam();
    const ProgramRun run = RunNetwork(c.network);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.console, std::string(c.stop) + "\n");
    EXPECT_EQ(run.report, ToCrLf(EchoOf(c.network) + "\n" + c.stop + "\n"));
    EXPECT_EQ(run.section, OldSection);  // as after every other stop
}

INSTANTIATE_TEST_SUITE_P(
    ReportChecks, FigureThatIsNoNumber,
    ::testing::Values(
        // the pipe's conductance overflows
        StopCase{"pruef-durchmesser-1e80.ein",
                 "***Abbruch: Die Berechnung ergibt fuer die Einspeisung am Knoten 0 keine endliche Zahl, "
                 "Eingabedaten pruefen!"},
        // the same pipe to a node of computed head: the network reaches its
        // tank, so no matrix error
        StopCase{"pruef-durchmesser-1e80-vor-knoten.ein",
                 "***Abbruch: Die Berechnung ergibt fuer die Einspeisung am Knoten 0 keine endliche Zahl, "
                 "Eingabedaten pruefen!"},
        // support flows 0 and 1e-320 l/s: a curve without slope
        StopCase{"pruef-pumpe-ohne-foerderstrom.ein",
                 "***Abbruch: Die Berechnung ergibt fuer die Einspeisung am Knoten 0 keine endliche Zahl, "
                 "Eingabedaten pruefen!"}),
    NetworkName<StopCase>);

TEST(ReportChecks, TanksAtAPumpShowTheirFeed) {
    // Tank 0 -> pump -> node 1 (2 l/s drawn) -> pipe -> tank 2 above.
    const ProgramRun run = RunNetwork("pruef-pumpe-am-behaelter.ein");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.console, "\n\n");
    EXPECT_NE(run.report.find("\r\n|   0     |    100.000|      13.01| "
                              "\r\n|   1     |    136.618|      -2.00| "
                              "\r\n|   2     |    130.000|     -11.01| "),
              std::string::npos);
    EXPECT_NE(run.report.find("\r\n|   1-2   |      11.01|"), std::string::npos);
    EXPECT_NE(run.report.find("\r\n|   0-1   |      13.01|"), std::string::npos);
}

struct WarningCase {
    const char* network;
    std::string warnings;  // the lines after the tables, LF line ends
};

void PrintTo(const WarningCase& c, std::ostream* os) { *os << c.network; }

class LinesAfterTheTables : public ::testing::TestWithParam<WarningCase> {};

TEST_P(LinesAfterTheTables, SayWhetherTheReportIsASolution) {
    const WarningCase& c = GetParam();
    const ProgramRun run = RunNetwork(c.network);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.console, c.warnings + "\n\n");
    EXPECT_NE(run.report.find("\r\nAusgabedaten:"), std::string::npos);
    EXPECT_TRUE(run.report.ends_with(ToCrLf("\n\n" + c.warnings))) << run.report;
    EXPECT_NE(run.section, OldSection);
}

INSTANTIATE_TEST_SUITE_P(
    ReportChecks, LinesAfterTheTables,
    ::testing::Values(
        // 1 mm long, 3000 mm wide: heads too close together for the flow to
        // show in their difference. Laminar, the pipe keeps its law at any
        // flow, so the iteration has settled; the flow does not balance.
        WarningCase{"pruef-kurzes-weites-rohr.ein",
                    "***Warnung: Einspeisung und Durchfluesse am Knoten 1 gehen um -0.58 l/s nicht auf, "
                    "die Ergebnisse sind keine Loesung des Netzes***\n"},
        WarningCase{"pruef-rohr-1e-15m.ein",
                    NotSettled + "***Warnung: Einspeisung und Durchfluesse am Knoten 1 gehen um -329.42 l/s nicht "
                                 "auf, die Ergebnisse sind keine Loesung des Netzes***\n"},
        // the flow swings between 1000 and 999.99999973 mNN
        WarningCase{"pruef-schwingung-hohe-druecke.ein", NotSettled},
        // 6734 m lost in 5000 m DN 10: the pipe passes the flow test with a
        // change of 0.6 mm of head, while the dead end's noise keeps the
        // iteration going to its last pass
        WarningCase{"pruef-verlust-6700m.ein", ""},
        // flow 0 and exact heads, only rounding noise moves
        WarningCase{"pruef-totes-ende-40mm.ein", ""}, WarningCase{"pruef-pumpe-totes-ende.ein", ""}),
    NetworkName<WarningCase>);

// Each printed figure may hide half a unit of its last digit, and all of
// them the same way: a node that sums four figures balances within 0.02.
TEST(ReportChecks, BalanceAllowsTheRoundingOfEveryFigureSummed) {
    // Einspeisung 3.02 and three flows of 1.00 out of node 0 (into node 1)
    // may be 3.015 and 1.005 each.
    NetworkState state;
    state.NodeCount = 2;
    state.NetInflow = {3.02, -3.02};  // l/s
    for (int k = 0; k < 3; ++k) {
        state.Pipes.push_back(test::MakePipe(0, 1, 100, 100, 0.1, 1.0));
        state.Pipes.back().NewFlow = 1.0;
    }
    state.PipeCount = 3;
    EXPECT_EQ(UnbalancedNodeWarning(state), "");

    state.NetInflow = {3.03, -3.03};  // no longer
    EXPECT_EQ(UnbalancedNodeWarning(state),
              "***Warnung: Einspeisung und Durchfluesse am Knoten 0 gehen um 0.03 l/s nicht auf, die Ergebnisse "
              "sind keine Loesung des Netzes***\n");
}

}  // namespace
}  // namespace tovikal
