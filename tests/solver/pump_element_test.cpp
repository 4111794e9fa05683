#include "pump_element.h"

#include <gtest/gtest.h>

#include <cmath>

#include "assembly.h"
#include "profile_matrix.h"
#include "solver_test_support.h"

namespace tovikal {
namespace {

PumpRecord WorkedPump(double flow) { return test::MakePump(0, 1, {0, 10, 20, 30}, {50, 48, 42, 30}, flow); }

// A state with one pump from node 0 to node 1 and the given inflows (m3/s).
NetworkState PumpState(const PumpRecord& pump, double startInflow, double endInflow) {
    NetworkState state;
    state.NodeCount = 2;
    state.NetInflow = {startInflow, endInflow};
    state.NodeHead = {0, 0};
    state.Pumps.push_back(pump);
    state.PumpCount = 1;
    state.Pumps[0].StartInflow = startInflow;
    state.Pumps[0].EndInflow = endInflow;
    return state;
}

TEST(PumpElement, CurvePointsOfTheWorkedExample) {
    const PumpRecord pump = WorkedPump(15);
    const CurvePoint p0 = EvaluatePumpCurve(pump, 1, 0.5);
    const CurvePoint p1 = EvaluatePumpCurve(pump, 1, 0.49);
    const CurvePoint p2 = EvaluatePumpCurve(pump, 1, 0.51);
    EXPECT_NEAR(p0.Flow, 0.015, 1e-12);
    EXPECT_NEAR(p0.Head, 45.625, 1e-9);
    EXPECT_NEAR(p1.Flow, 0.0149, 1e-12);
    EXPECT_NEAR(p1.Head, 45.682251, 5e-7);
    EXPECT_NEAR(p2.Flow, 0.0151, 1e-12);
    EXPECT_NEAR(p2.Head, 45.567249, 5e-7);
}

TEST(PumpElement, InnerSegmentWorkedExample) {
    NetworkState state = PumpState(WorkedPump(15), 0.002, -0.001);
    LinearizePump(state, 0);
    const PumpRecord& pump = state.Pumps[0];
    EXPECT_NEAR(1.0 / pump.Conductance, 575.01, 5e-3);
    EXPECT_NEAR(pump.Conductance, 1.73910e-3, 5e-9);
    EXPECT_NEAR(pump.PumpIntercept, 54.25015, 5e-6);
    const double source = pump.PumpIntercept * pump.Conductance;
    EXPECT_NEAR(source, 0.0943464, 5e-8);
    EXPECT_DOUBLE_EQ(state.NetInflow[0], 0.002 - source);
    EXPECT_DOUBLE_EQ(state.NetInflow[1], -0.001 + source);
}

TEST(PumpElement, FirstSegmentWorkedExample) {
    NetworkState state = PumpState(WorkedPump(5), 0, 0);
    LinearizePump(state, 0);
    EXPECT_NEAR(state.Pumps[0].Conductance, 6.24950e-3, 5e-9);
    EXPECT_NEAR(state.Pumps[0].PumpIntercept, 50.10005, 5e-6);
    EXPECT_NEAR(EvaluatePumpCurve(state.Pumps[0], 0, 0.5).Flow, 0.00375, 1e-12);
    EXPECT_NEAR(EvaluatePumpCurve(state.Pumps[0], 0, 0.5).Head, 49.5, 1e-9);
}

TEST(PumpElement, TwoSupportPointsGiveTheChord) {
    const PumpLine line = PumpTangentLine(test::MakePump(0, 1, {0, 20}, {40, 30}, 7));
    EXPECT_NEAR(line.Slope, 500.0, 1e-6);  // 10 m over 0.02 m3/s
    EXPECT_NEAR(line.Intercept, 40.0, 1e-9);
}

// Working flows that lie in no segment still give a usable line.
struct NoSegmentCase {
    const char* name;
    double flow;
    double slope;
    double intercept;
};

void PrintTo(const NoSegmentCase& c, std::ostream* os) { *os << c.name; }


class PumpOutsideSegments : public ::testing::TestWithParam<NoSegmentCase> {};

TEST_P(PumpOutsideSegments, UsesTheExpectedLine) {
    const NoSegmentCase& c = GetParam();
    const PumpLine line = PumpTangentLine(WorkedPump(c.flow));
    EXPECT_NEAR(line.Slope, c.slope, 1e-6 * std::fabs(c.slope));
    EXPECT_NEAR(line.Intercept, c.intercept, 1e-6);
}

// Chords: first segment 2 m / 0.01 m3/s = 200, last 12 m / 0.01 = 1200
// with intercept 30 + 1200 * 0.03 = 66.
INSTANTIATE_TEST_SUITE_P(PumpElement, PumpOutsideSegments,
                         ::testing::Values(NoSegmentCase{"AtFirstSupportFlow", 0, 200, 50},
                                           NoSegmentCase{"BelowFirstSupportFlow", -3, 200, 50},
                                           NoSegmentCase{"AtLastSupportFlow", 30, 1200, 66},
                                           NoSegmentCase{"AboveLastSupportFlow", 45, 1200, 66}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PumpElement, InnerSupportFlowUsesTheSegmentStartingThere) {
    // At Q = 10 l/s the segment 1 at t = 0 has the central tangent (0.01, -4):
    // slope about 400 m per m3/s through (0.01, 48).
    const PumpLine line = PumpTangentLine(WorkedPump(10));
    EXPECT_NEAR(line.Slope, 400.0, 1.0);
    EXPECT_NEAR(line.Intercept, 48 + line.Slope * 0.01, 1e-9);
}

TEST(PumpElement, SplineThatDoesNotFallThereFallsBackToTheChord) {
    struct Case {
        const char* name;
        PumpRecord pump;
        double chordSlope;  // first to last support point, m per m3/s
        double firstHead;
    };
    const Case cases[] = {
        // Three equal heads: segment 0 is flat (zero slope).
        {"flat", test::MakePump(0, 1, {0, 10, 20, 30}, {40, 40, 40, 30}, 5), 10 / 0.03, 40},
        // The zero start tangent lets the spline rise near the first support
        // point although every support head falls.
        {"rising", test::MakePump(0, 1, {0, 2.9, 6.9}, {80.5, 78.4, 65.5}, 0.2), 15 / 0.0069, 80.5},
    };
    for (const Case& c : cases) {
        const PumpLine line = PumpTangentLine(c.pump);
        EXPECT_NEAR(line.Slope, c.chordSlope, 1e-9 * c.chordSlope) << c.name;
        EXPECT_NEAR(line.Intercept, c.firstHead, 1e-12) << c.name;
    }
}

TEST(PumpElement, PumpsSharingANodeAllAddTheirSources) {
    // Two pumps in parallel between node 0 (fixed) and node 1, and a pipe
    // so the profile covers both nodes.
    NetworkState state = PumpState(WorkedPump(15), 0.0, -0.004);
    state.Pumps.push_back(state.Pumps[0]);
    state.Pumps[1] = test::MakePump(0, 1, {0, 10, 20}, {30, 28, 20}, 12);
    state.Pumps[1].StartInflow = 0.0;
    state.Pumps[1].EndInflow = -0.004;
    state.PumpCount = 2;
    state.KnownHeads = {KnownHead{100, 0}};
    state.KnownHeadCount = 1;
    state.FreeNodeFlag = {0, 1};
    InitProfile(state.Profile);
    BuildProfile(state.Profile, 2, ElementNodePairs(state));
    AllocateProfile(state.Profile, 2);
    for (int pass = 0; pass < 2; ++pass) {  // sources must not pile up over the passes
        AssembleSystem(state);
        double sources = 0;
        for (const PumpRecord& pump : state.Pumps) sources += pump.PumpIntercept * pump.Conductance;
        EXPECT_NEAR(state.NetInflow[0], 0.0 - sources, 1e-15);
        EXPECT_NEAR(state.NetInflow[1], -0.004 + sources, 1e-15);
        EXPECT_NEAR(ProfileEntry(state.Profile, 1, 1), state.Pumps[0].Conductance + state.Pumps[1].Conductance, 1e-15);
    }
}

}  // namespace
}  // namespace tovikal
