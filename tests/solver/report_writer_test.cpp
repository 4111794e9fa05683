#include "report_writer.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "solver_stops.h"
#include "text_output.h"
#include "solver_test_support.h"

namespace tovikal {
namespace {

// Two nodes, a pipe 0-1 and a pump 0-1 with the worked curve; flows and
// heads set as a finished iteration would leave them (NetInflow in l/s).
NetworkState TwoNodeResult(double pipeFlow, double pumpFlow, double head0, double head1) {
    NetworkState state;
    state.NodeCount = 2;
    state.NodeHead = {head0, head1};
    state.NetInflow = {1.5, -1.5};
    state.Pipes = {test::MakePipe(0, 1, 100, 100, 0.1, pipeFlow)};
    state.Pipes[0].NewFlow = pipeFlow;
    state.PipeCount = 1;
    state.Pumps = {test::MakePump(0, 1, {0, 10, 20, 30}, {50, 48, 42, 30}, pumpFlow)};
    state.Pumps[0].NewFlow = pumpFlow;
    state.PumpCount = 1;
    return state;
}

TEST(ReportWriter, ResultTables) {
    const std::string text = FormatResults(TwoNodeResult(-10, 15, 100, 145.6));
    const std::string expected =
        "\n\n"
        "\n-------------------------------------------------------------------"
        "\nAusgabedaten:"
        "\n-------------------------------------------------------------------"
        "\n\n"
        "\n|Knotennr.|Druckhoehe |Einspeisung|"
        "\n|  [-]    |    [mNN]  |    [l/s]  |"
        "\n|   0     |    100.000|       1.50| "
        "\n|   1     |    145.600|      -1.50| "
        "\n\n"
        "\n|Strangnr.|Durchfluss |Geschwindigk.|Gefaelle | delta h |"
        "\n|   [-]   |   [l/s]   |    [m/s]    |   [%]   |   [m]   |"
        // flowing from the end node to the start node: all four negative
        "\n|   0-1   |     -10.00|        -1.27|   -45.60|   -45.60|"
        "\n\n"
        "\n|Pumpennr.|Durchfluss |   delta h |"
        "\n|   [-]   |   [l/s]   |    [-]    |"
        "\n|   0-1   |      15.00|     -45.60|"
        "\n\n";
    EXPECT_EQ(text, expected);
}

struct RangeCase {
    const char* name;
    double flow;
    bool outside;
};

void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }


class PumpWorkingRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(PumpWorkingRange, FlagsFlowsOutsideTheSupportFlows) {
    const RangeCase& c = GetParam();
    PumpRecord pump = test::MakePump(0, 1, {0, 10, 20, 30}, {50, 48, 42, 30}, c.flow);
    pump.NewFlow = c.flow;
    EXPECT_EQ(PumpOutsideWorkingRange(pump), c.outside);
}

INSTANTIATE_TEST_SUITE_P(ReportWriter, PumpWorkingRange,
                         ::testing::Values(RangeCase{"Inside", 15, false},
                                           // between the first and second support point
                                           RangeCase{"NearShutOff", 5, false},
                                           RangeCase{"OnFirstSupportFlow", 0, false},
                                           RangeCase{"OnLastSupportFlow", 30, false},
                                           RangeCase{"FlowBelowFirst", -1, true},
                                           RangeCase{"FlowAboveLast", 31, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReportWriter, WarningFollowsThePumpRow) {
    const std::string text = FormatResults(TwoNodeResult(1, 35, 100, 125));
    EXPECT_NE(text.find("\n|   0-1   |      35.00|     -25.00|"
                        "\nBetriebspunkt der Pumpe liegt nicht im Arbeitsbereich."
                        "\nStuetzwerte der Pumpenkennlinie pruefen!\n\n"),
              std::string::npos);
}

TEST(ReportWriter, ResultInflowsShowWhatEachPumpNodeFeeds) {
    // Tank 0 -> pump -> free node 1 -> pump -> tank 2; each pump moves
    // C g = 0.1 and 0.04 m3/s from its start to its end node.
    NetworkState state;
    state.NodeCount = 3;
    state.FreeNodeFlag[1] = 1;
    state.Pumps = {test::MakePump(0, 1, {0, 10, 20, 30}, {50, 48, 42, 30}, 15),
                   test::MakePump(1, 2, {0, 10, 20, 30}, {50, 48, 42, 30}, 15)};
    state.PumpCount = 2;
    state.Pumps[0].Conductance = 2e-3;
    state.Pumps[0].PumpIntercept = 50;
    state.Pumps[1].Conductance = 1e-3;
    state.Pumps[1].PumpIntercept = 40;
    for (PumpRecord& pump : state.Pumps) pump.StartInflow = pump.EndInflow = -0.0015;  // node 1 as read
    // The last solve's feeds at the tanks, which count the conductances
    // only, and node 1 with both pumps' sources, m3/s.
    state.NetInflow = {0.02, 0.0585, 0.03};
    PrepareResultInflows(state);
    EXPECT_DOUBLE_EQ(state.NetInflow[0], 120.0);  // drawn from the lower tank
    EXPECT_DOUBLE_EQ(state.NetInflow[1], -1.5);   // the withdrawal as read
    EXPECT_DOUBLE_EQ(state.NetInflow[2], -10.0);  // returned to the upper tank
}

TEST(ReportWriter, NoElementsNoElementTables) {
    NetworkState state;
    state.NodeCount = 1;
    state.NodeHead = {50};
    state.NetInflow = {0};
    const std::string text = FormatResults(state);
    EXPECT_EQ(text.find("Strangnr."), std::string::npos);
    EXPECT_EQ(text.find("Pumpennr."), std::string::npos);
}

TEST(ReportWriter, HeadListBytes) {
    NetworkState state;
    state.NodeCount = 3;
    state.NodeHead = {120, 118.5, 117.25};
    EXPECT_EQ(ToCrLf(FormatSectionFile(state)), "3\r\n \r\n    120.000\r\n    118.500\r\n    117.250");
}

// A head list that fills up part-way (here a file-size limit, in a child
// process) is removed rather than left cut, and the failure named.
TEST(ReportWriter, HeadListThatCannotBeWrittenIsRemoved) {
    NetworkState state;
    state.NodeCount = 10;
    state.NodeHead.assign(10, 100.0);
    const std::filesystem::path path = std::filesystem::temp_directory_path() / ("graphein-" + std::to_string(getpid()));
    std::filesystem::remove(path);
    constexpr rlim_t Limit = 40;  // bytes, a third of the list
    ASSERT_LT(Limit, ToCrLf(FormatSectionFile(state)).size());
    const std::string message = "***  Abbruch: Datei " + path.string() + " kann nicht geschrieben werden";
    const pid_t child = fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{Limit, Limit};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(2);
        try {
            WriteSectionFile(state, path.c_str());
        } catch (const OutputFileError& error) {
            _exit(error.what() == message && error.ReportIsThisRuns ? 0 : 3);
        }
        _exit(4);
    }
    int status = -1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_FALSE(std::filesystem::exists(path));
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace tovikal
