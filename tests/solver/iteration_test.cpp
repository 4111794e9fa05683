/*
 * Checks the solver's outer iteration on small inline networks and on network files from the test
 * support. RelaxFlow is tested alone, for when a new flow passes and how far the working flow
 * moves toward it. OffByMoreThanRounding is tested for the rounding band of flow and head. Whole
 * runs go ParseNetwork, then PrepareIteration, then Iterate or RunPass, and check the pass count,
 * the Unsettled flag, the settled flows, the known heads and the balance of feeds against
 * withdrawals.
 */
#include "iteration.h"

#include <gtest/gtest.h>

#include <cmath>

#include "network_reader.h"
#include "profile_matrix.h"
#include "report_writer.h"
#include "solver_test_support.h"

namespace tovikal {
namespace {

// One case holds the working flow before the call, the new flow offered, the expected return and
// the working flow expected afterwards.
struct RelaxCase {
    const char* name;
    double flow;
    double newFlow;
    bool passes;
    double relaxed;
};

// Lets gtest name a failing case by its name instead of printing the struct's bytes.
void PrintTo(const RelaxCase& c, std::ostream* os) { *os << c.name; }


class FlowRelaxation : public ::testing::TestWithParam<RelaxCase> {};

// RelaxFlow takes the working flow by reference and leaves it as it was on a pass. A change of 1
// at 1e7 passes and a change of 2 does not. A change up to 1 takes a 10 per cent step, so 2 toward
// 0 gives 0.9 * 2 = 1.8. A larger change, or a reversal past the floor, takes 1 per cent.
TEST_P(FlowRelaxation, FollowsTheRule) {
    const RelaxCase& c = GetParam();
    double flow = c.flow;
    EXPECT_EQ(RelaxFlow(flow, c.newFlow), c.passes);
    EXPECT_DOUBLE_EQ(flow, c.relaxed);
}

INSTANTIATE_TEST_SUITE_P(
    Iteration, FlowRelaxation,
    ::testing::Values(RelaxCase{"ChangeExactlyAtTolerancePasses", 1e7, 1e7 - 1, true, 1e7},
                      RelaxCase{"ChangeJustAboveToleranceMoves", 1e7, 1e7 - 2, false, 0.9 * 1e7 + 0.1 * (1e7 - 2)},
                      RelaxCase{"ChangeOfExactlyOneTakesTenPerCent", 2, 0, false, 1.8},
                      RelaxCase{"ChangeAboveOneTakesOnePerCent", 2, -1, false, 0.99 * 2 + 0.01 * -1},
                      RelaxCase{"ZeroToZeroPasses", 0, 0, true, 0},
                      RelaxCase{"ZeroToAnyFlowTakesOnePerCent", 0, 5, false, 0.05},
                      RelaxCase{"DifferenceWithinTheFloorPasses", 1e-10, -1e-15, true, 1e-10},
                      RelaxCase{"SmallFlowBeyondTheFloorMoves", 1e-5, 1e-5 - 2e-9, false, 0.9 * 1e-5 + 0.1 * (1e-5 - 2e-9)},
                      RelaxCase{"NoiseOfTheOtherSignAboutZeroTakesTenPerCent", 1e-3, -1e-15, false,
                                0.9 * 1e-3 + 0.1 * -1e-15},
                      RelaxCase{"ReversalBeyondTheFloorTakesOnePerCent", 1e-3, -1e-8, false, 0.99 * 1e-3 + 0.01 * -1e-8}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Iteration, UnsettledNetworkStopsAfterMaxPasses) {
    // The pipe's flow swings about the laminar/turbulent jump for ever.
    NetworkState state = ParseNetwork(test::NetworkText("sprung-laminar-turbulent.ein"));
    // PrepareIteration runs on the parsed state before Iterate or RunPass, as in every test here.
    PrepareIteration(state);
    // Iterate returns the number of passes it ran, and giving up shows as exactly MaxPasses.
    EXPECT_EQ(Iterate(state), MaxPasses);
    EXPECT_TRUE(state.Unsettled);
}

// A flow that rounding keeps about zero settles like any other: between two
// tanks of equal head, at a dead end, and from a pump against a closed end,
// which stands at the head of its line (the first chord, 50 m at 5 l/s and
// 1000 m per m3/s falling: 55 m at zero flow).
TEST(Iteration, FlowThatRoundingKeepsAboutZeroSettles) {
    // The inline network has 1 pipe, 2 nodes, no pump and 2 known heads of 100 each, so the pipe
    // lies between equal heads.
    const std::string networks[] = {"1 1 2 0 2  1 0 1 100 100 0.1  0 100 0 0 0  1 100 0 0 0",
                                    test::NetworkText("totes-ende.ein"),
                                    test::NetworkText("pruef-pumpe-totes-ende.ein")};
    for (const std::string& network : networks) {
        SCOPED_TRACE(network);
        NetworkState state = ParseNetwork(network);
        PrepareIteration(state);
        EXPECT_LT(Iterate(state), MaxPasses);
        EXPECT_FALSE(state.Unsettled);
        for (const PipeRecord& pipe : state.Pipes) {
            // Only pipes whose computed flow is all but zero are checked, and their working flow
            // must have come to rest within FlowFloor.
            if (std::fabs(pipe.NewFlow) < 1e-12) {
                EXPECT_LE(std::fabs(pipe.Flow), FlowFloor);
            }
        }
        for (const PumpRecord& pump : state.Pumps) {
            EXPECT_LE(std::fabs(pump.Flow), FlowFloor);
            // Only the network with a pump reaches this check of the head rise.
            EXPECT_NEAR(state.NodeHead[1] - state.NodeHead[0], 55, 1e-9);
        }
    }
}

struct RoundingCase {
    const char* name;
    double workingFlow;  // l/s
    double newFlow;      // l/s
    double conductance;  // m2/s
    bool off;
};

void PrintTo(const RoundingCase& c, std::ostream* os) { *os << c.name; }

class ElementOffItsLaw : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(ElementOffItsLaw, BeyondTheFlowOrHeadTheReportShows) {
    const RoundingCase& c = GetParam();
    // The call is made both ways round, so the order of the two flows must not matter. A flow gap
    // of 0.0049 l/s stays within the band and 0.0051 l/s does not. The same 0.00049 l/s at 1e-3
    // m2/s gives 0.49 mm and stays within. Either gap beyond its band makes the element off, and
    // zero conductance with no gap does not.
    EXPECT_EQ(OffByMoreThanRounding(c.workingFlow, c.newFlow, c.conductance), c.off);
    EXPECT_EQ(OffByMoreThanRounding(c.newFlow, c.workingFlow, c.conductance), c.off);
}

// A conductance of 1 m2/s turns 0.005 l/s into 0.005 mm of head, one of
// 1e-4 m2/s turns 0.00049 l/s into 4.9 mm.
INSTANTIATE_TEST_SUITE_P(
    Iteration, ElementOffItsLaw,
    ::testing::Values(RoundingCase{"FlowWithinRounding", 1.0049, 1.0, 1.0, false},
                      RoundingCase{"FlowBeyondRounding", 1.0051, 1.0, 1.0, true},
                      RoundingCase{"HeadWithinRounding", 0.00049, 0.0, 1e-3, false},
                      RoundingCase{"HeadBeyondRounding", 0.00049, 0.0, 1e-4, true},
                      RoundingCase{"NoiseAroundZeroFlow", 1e-13, -1e-14, 1e-2, false},
                      RoundingCase{"NoConductanceNoFlowDifference", 0.0, 0.0, 0.0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Iteration, PipesOnlyNetworkStopsWhenEveryPipePasses) {
    // Node 0 has a known head of 120, node 1 withdraws 4 l/s and node 2 withdraws 6 l/s, all in a
    // line, so the first pipe carries 4 + 6 = 10 l/s and the second 6.
    NetworkState state = ParseNetwork("1 2 3 0 1  1 0 1 100 150 0.1  2 1 2 50 100 0.1  0 120 0 0 0  1 --- 0 4 0  2 --- 0 6 0");
    PrepareIteration(state);
    const int16_t passes = Iterate(state);
    EXPECT_LT(passes, MaxPasses);
    EXPECT_NEAR(state.Pipes[0].NewFlow, 10, 1e-4);
    EXPECT_NEAR(state.Pipes[1].NewFlow, 6, 1e-4);
    EXPECT_TRUE(RunPass(state));  // nothing moves any more
}

TEST(Iteration, PassGoesOnWhileAPumpStillMoves) {
    NetworkState state = ParseNetwork(test::ExampleText("netz-beispiel.ein"));
    PrepareIteration(state);
    ASSERT_LT(Iterate(state), MaxPasses);
    state.Pumps[0].Flow *= 1.01;  // pipes settled, the pump not
    // A pass is not done while any pump's flow still changes, even with every pipe settled.
    EXPECT_FALSE(RunPass(state));
    EXPECT_EQ(state.NodeHead[0], 120);  // a known head never changes
}

TEST(Iteration, LargeExampleConvergesWithBalancedFeeds) {
    NetworkState state = ParseNetwork(test::ExampleText("netz-gross.ein"));
    PrepareIteration(state);
    // Copied before Iterate, because the feeds are read afterwards from NetInflow at the
    // known-head nodes, where Iterate fills them in.
    const std::vector<double> asRead = state.NetInflow;  // m3/s
    const int16_t passes = Iterate(state);
    EXPECT_LT(passes, MaxPasses);

    // The known-head nodes feed exactly what the free nodes withdraw.
    double feeds = 0;
    double withdrawals = 0;
    for (int i = 0; i < state.NodeCount; ++i) {
        // A flag of 1 marks a free node; its as-read net inflow is negative for a withdrawal,
        // hence the minus sign.
        if (state.FreeNodeFlag[static_cast<std::size_t>(i)] == 1)
            withdrawals -= asRead[static_cast<std::size_t>(i)];
        else
            feeds += state.NetInflow[static_cast<std::size_t>(i)];
    }
    // Keeps the balance from passing as 0 against 0.
    EXPECT_GT(withdrawals, 0.05);
    EXPECT_NEAR(feeds, withdrawals, 1e-12);

    for (const PumpRecord& pump : state.Pumps) EXPECT_FALSE(PumpOutsideWorkingRange(pump)) << "pump " << pump.Number;
}

}  // namespace
}  // namespace tovikal
