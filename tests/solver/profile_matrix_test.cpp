#include "profile_matrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "assembly.h"
#include "iteration.h"
#include "solver_stops.h"
#include "solver_test_support.h"

namespace tovikal {
namespace {

// Nodes, pipes between the given node pairs, known heads; profile built
// and allocated.
NetworkState Network(int nodes, std::vector<std::pair<int, int>> pipes, std::vector<KnownHead> known = {}) {
    NetworkState state;
    state.NodeCount = static_cast<int16_t>(nodes);
    for (auto [s, e] : pipes) state.Pipes.push_back(test::MakePipe(s, e, 100, 100, 0.1, 10));
    state.PipeCount = static_cast<int16_t>(state.Pipes.size());
    state.KnownHeads = known;
    state.KnownHeadCount = static_cast<int16_t>(known.size());
    state.NodeHead.assign(static_cast<std::size_t>(nodes), 0.0);
    state.NetInflow.assign(static_cast<std::size_t>(nodes), 0.0);
    for (const KnownHead& k : known) state.NodeHead[static_cast<std::size_t>(k.Node)] = k.Head;
    MarkFreeNodes(state);
    InitProfile(state.Profile);
    BuildProfile(state.Profile, state.NodeCount, ElementNodePairs(state));
    FindFloatingGroups(state.Profile, state.FreeNodeFlag, ElementNodePairs(state), state.NodeCount);
    AllocateProfile(state.Profile, state.NodeCount);
    return state;
}

TEST(ProfileMatrix, FourNodeProfileWorkedExample) {
    NetworkState state;
    state.NodeCount = 4;
    state.Pipes = {test::MakePipe(0, 1, 1, 1, 0, 1), test::MakePipe(1, 2, 1, 1, 0, 1), test::MakePipe(0, 3, 1, 1, 0, 1)};
    state.Pumps = {test::MakePump(2, 3, {0, 10}, {20, 10}, 5)};
    ASSERT_EQ(InitProfile(state.Profile), 0);
    ASSERT_EQ(BuildProfile(state.Profile, 4, ElementNodePairs(state)), 0);
    ASSERT_EQ(AllocateProfile(state.Profile, 4), 0);
    const ProfileMatrix& p = state.Profile;
    EXPECT_EQ((std::vector<int>{p.FirstColumn[0], p.FirstColumn[1], p.FirstColumn[2], p.FirstColumn[3]}),
              (std::vector<int>{0, 0, 1, 0}));
    EXPECT_EQ(p.ProfileValues.size(), 9u);
    EXPECT_EQ((std::vector<int>{p.RowBase[0], p.RowBase[1], p.RowBase[2], p.RowBase[3]}), (std::vector<int>{0, 1, 2, 5}));
    EXPECT_EQ(&ProfileEntry(state.Profile, 3, 1), &state.Profile.ProfileValues[6]);
    EXPECT_EQ(&ProfileEntry(state.Profile, 2, 2), &state.Profile.ProfileValues[4]);
    EXPECT_EQ(p.SolverStage, StageAllocated);
}

TEST(ProfileMatrix, FirstColumnIsTheSmallestStartNode) {
    NetworkState state;
    state.NodeCount = 6;
    state.Pipes = {test::MakePipe(2, 5, 1, 1, 0, 1), test::MakePipe(4, 5, 1, 1, 0, 1)};
    state.Pumps = {test::MakePump(0, 5, {0, 10}, {20, 10}, 5)};
    InitProfile(state.Profile);
    BuildProfile(state.Profile, 6, ElementNodePairs(state));
    EXPECT_EQ(state.Profile.FirstColumn[5], 0);
    EXPECT_EQ(state.Profile.FirstColumn[3], 3);  // ends no element: diagonal only
}

TEST(ProfileMatrix, ThreeNodeSolveWorkedExample) {
    NetworkState state = Network(3, {{0, 1}, {1, 2}}, {KnownHead{100, 0}});
    ProfileMatrix& p = state.Profile;
    ProfileEntry(p, 0, 0) = 0.01;
    ProfileEntry(p, 1, 0) = -0.01;
    ProfileEntry(p, 1, 1) = 0.03;
    ProfileEntry(p, 2, 1) = -0.02;
    ProfileEntry(p, 2, 2) = 0.02;
    state.NetInflow = {0, -0.005, -0.0025};
    ASSERT_EQ(FactorProfile(state.Profile, state.FreeNodeFlag, 3), 0);
    EXPECT_DOUBLE_EQ(ProfileEntry(p, 1, 1), 1 / std::sqrt(0.03));
    EXPECT_DOUBLE_EQ(ProfileEntry(p, 2, 1), -0.02 / std::sqrt(0.03));
    EXPECT_DOUBLE_EQ(ProfileEntry(p, 2, 2), 1 / std::sqrt(0.02 - 0.04 / 3));
    EXPECT_EQ(ProfileEntry(p, 0, 0), 0.01);  // fixed row untouched
    EXPECT_EQ(ProfileEntry(p, 1, 0), -0.01);
    ASSERT_EQ(SolveProfile(state.Profile, state.FreeNodeFlag, state.NodeHead, state.NetInflow, 3), 0);
    EXPECT_EQ(state.NodeHead[0], 100);
    EXPECT_NEAR(state.NodeHead[1], 99.25, 1e-12);
    EXPECT_NEAR(state.NodeHead[2], 99.125, 1e-12);
    EXPECT_NEAR(state.NetInflow[0], 0.0075, 1e-15);
    EXPECT_EQ(state.NetInflow[1], -0.005);
    EXPECT_EQ(state.NetInflow[2], -0.0025);
}

TEST(ProfileMatrix, OperationsCalledTooEarlyRefuse) {
    NetworkState state;
    state.NodeCount = 2;
    state.NodeHead = {1, 2};
    state.NetInflow = {3, 4};
    EXPECT_EQ(BuildProfile(state.Profile, 2, {}), BuildTooEarly);
    EXPECT_EQ(AllocateProfile(state.Profile, 2), AllocateTooEarly);
    EXPECT_EQ(FactorProfile(state.Profile, state.FreeNodeFlag, 2), FactorTooEarly);
    EXPECT_EQ(SolveProfile(state.Profile, state.FreeNodeFlag, state.NodeHead, state.NetInflow, 2), SolveTooEarly);
    InitProfile(state.Profile);
    EXPECT_EQ(AllocateProfile(state.Profile, 2), AllocateTooEarly);
    BuildProfile(state.Profile, 2, {});
    EXPECT_EQ(AllocateProfile(state.Profile, 3), RowNotBuilt);  // row 2 was never built
    EXPECT_EQ(AllocateProfile(state.Profile, MaxNodes + 1), RowNotBuilt);
    EXPECT_EQ(state.Profile.SolverStage, StageBuilt);
    AllocateProfile(state.Profile, 2);
    EXPECT_EQ(SolveProfile(state.Profile, state.FreeNodeFlag, state.NodeHead, state.NetInflow, 2), SolveTooEarly);
    EXPECT_EQ(state.NodeHead, (std::vector<double>{1, 2}));
    EXPECT_EQ(state.NetInflow, (std::vector<double>{3, 4}));
}

TEST(ProfileMatrix, NodeLimit) {
    ProfileMatrix profile;
    InitProfile(profile);
    EXPECT_EQ(BuildProfile(profile, MaxNodes, {}), 0);
    EXPECT_THROW(BuildProfile(profile, MaxNodes + 1, {}), TooManyNodes);
}

int16_t FailingRow(NetworkState& state) {
    AssembleSystem(state);
    try {
        SolveNodeEquations(state);
    } catch (const MatrixNotPositiveDefinite& error) {
        return error.Row;
    }
    return -1;
}

TEST(ProfileMatrix, MatrixErrorNamesTheRow) {
    // node 2 is touched by no element
    NetworkState unconnected = Network(4, {{0, 1}, {1, 3}}, {KnownHead{100, 0}});
    EXPECT_EQ(FailingRow(unconnected), 2);
    // nodes 2 and 3 joined to each other but to no fixed node
    NetworkState floating = Network(4, {{0, 1}, {2, 3}}, {KnownHead{100, 0}});
    EXPECT_EQ(FailingRow(floating), 3);
    // two such groups, 1-4 and 2-3: the factorisation meets row 3 first
    NetworkState twoGroups = Network(5, {{1, 4}, {2, 3}}, {KnownHead{100, 0}});
    EXPECT_EQ(FailingRow(twoGroups), 3);
    // no element at all: the tolerance is 0, the zero pivot must still fail
    NetworkState empty = Network(2, {}, {KnownHead{100, 0}});
    EXPECT_EQ(FailingRow(empty), 1);
}

TEST(ProfileMatrix, FloatingGroupsAreFoundFromTheElements) {
    // Node 2 floats with node 3 behind a pipe a million times wider than
    // the one between them: its pivot keeps rounding noise, not zero.
    NetworkState state = Network(4, {{0, 1}, {1, 2}, {2, 3}}, {KnownHead{100, 0}});
    state.Pipes[1] = test::MakePipe(2, 3, 100, 100, 0.1, 10);  // no pipe reaches node 2 from 1
    state.Pipes[2].Diameter = 1e5;
    EXPECT_EQ(FindFloatingGroups(state.Profile, state.FreeNodeFlag, ElementNodePairs(state), 4), 3);
    EXPECT_EQ(FailingRow(state), 3);
    // Joined to the fixed node, the same nodes are computed.
    NetworkState joined = Network(4, {{0, 1}, {1, 2}, {2, 3}}, {KnownHead{100, 0}});
    EXPECT_EQ(joined.Profile.FloatingGroupRow, NoFloatingGroup);
    EXPECT_EQ(FailingRow(joined), -1);
}

// A chain 0-1-2 whose pipes have the conductances `first` and `second`
// (m2/s, kept as given), one end fixed at 100 m and as much drawn at the
// other end as the smaller conductance carries at 1 m: the drop is 1 m
// along the narrow pipe and smaller by their ratio along the wide one.
struct ChainCase {
    double first;
    double second;
    int fixedNode;
};

TEST(ProfileMatrix, UnequalConductancesGiveTheNetworksHeads) {
    const ChainCase cases[] = {{1, 1, 0},     {1, 1e-11, 0}, {1, 1e-14, 0}, {1, 1e-20, 0}, {1e-14, 1, 0},
                               {1, 1e-11, 2}, {1, 1e-14, 2}, {1, 1e-20, 2}, {1e-14, 1, 2}, {1e-20, 1, 2}};
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " " << c.second << " fixed " << c.fixedNode);
        NetworkState state = Network(3, {{0, 1}, {1, 2}}, {KnownHead{100, static_cast<int16_t>(c.fixedNode)}});
        state.Pipes[0].Conductance = c.first;
        state.Pipes[1].Conductance = c.second;
        for (PipeRecord& pipe : state.Pipes) pipe.LinearizedFlow = pipe.Flow;
        const double drawn = std::min(c.first, c.second);  // m3/s
        const int farEnd = 2 - c.fixedNode;
        state.NetInflow[static_cast<std::size_t>(farEnd)] = -drawn;
        AssembleSystem(state);
        SolveNodeEquations(state);
        const double nearPipe = c.fixedNode == 0 ? c.first : c.second;
        const double farPipe = c.fixedNode == 0 ? c.second : c.first;
        const double middle = 100 - drawn / nearPipe;
        EXPECT_NEAR(state.NodeHead[1], middle, 1e-12);
        EXPECT_NEAR(state.NodeHead[static_cast<std::size_t>(farEnd)], middle - drawn / farPipe, 1e-12);
        // The feed is the near pipe's conductance times a difference of
        // heads of about 100 m, each exact to a few units of 1e-14 m.
        EXPECT_NEAR(state.NetInflow[static_cast<std::size_t>(c.fixedNode)], drawn, 1e-13 * nearPipe);
    }
}

TEST(ProfileMatrix, AllNodesFixedOnlyComputesFeeds) {
    NetworkState state = Network(2, {{0, 1}}, {KnownHead{100, 0}, KnownHead{99, 1}});
    AssembleSystem(state);
    ASSERT_EQ(FactorProfile(state.Profile, state.FreeNodeFlag, 2), 0);
    ASSERT_EQ(SolveProfile(state.Profile, state.FreeNodeFlag, state.NodeHead, state.NetInflow, 2), 0);
    const double c = state.Pipes[0].Conductance;
    EXPECT_EQ(state.NodeHead, (std::vector<double>{100, 99}));
    EXPECT_NEAR(state.NetInflow[0], c, 1e-15);   // c * (100 - 99)
    EXPECT_NEAR(state.NetInflow[1], -c, 1e-15);
}

TEST(ProfileMatrix, ParallelElementsShareTheirEntries) {
    NetworkState state = Network(2, {{0, 1}, {0, 1}}, {KnownHead{100, 0}});
    AssembleSystem(state);
    const double c = state.Pipes[0].Conductance + state.Pipes[1].Conductance;
    EXPECT_EQ(state.Profile.ProfileValues.size(), 3u);
    EXPECT_DOUBLE_EQ(ProfileEntry(state.Profile, 1, 0), -c);
    EXPECT_DOUBLE_EQ(ProfileEntry(state.Profile, 1, 1), c);
}

TEST(ProfileMatrix, FeedsBalanceTheWithdrawals) {
    // A small mesh with two fixed nodes; feeds plus free inflows sum to 0.
    NetworkState state =
        Network(5, {{0, 1}, {0, 2}, {1, 2}, {1, 3}, {2, 4}, {3, 4}}, {KnownHead{100, 0}, KnownHead{98, 4}});
    state.NetInflow = {0, -0.003, -0.002, -0.004, 0};
    AssembleSystem(state);
    FactorProfile(state.Profile, state.FreeNodeFlag, 5);
    SolveProfile(state.Profile, state.FreeNodeFlag, state.NodeHead, state.NetInflow, 5);
    double total = 0;
    for (double q : state.NetInflow) total += q;
    EXPECT_NEAR(total, 0, 1e-15);
    EXPECT_EQ(state.NodeHead[4], 98);
}

}  // namespace
}  // namespace tovikal
