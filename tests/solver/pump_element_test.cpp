#include "pump_element.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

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

TEST(PumpElement, FirstSegmentLineMeetsTheCurveAtTheWorkingFlow) {
    // t = 0.5 lies at 3.75 l/s on this segment (zero start tangent); 5 l/s
    // is the curve point at t = 0.596968, head 49.287258 m.
    EXPECT_NEAR(EvaluatePumpCurve(WorkedPump(5), 0, 0.5).Flow, 0.00375, 1e-12);
    NetworkState state = PumpState(WorkedPump(5), 0, 0);
    LinearizePump(state, 0);
    const PumpRecord& pump = state.Pumps[0];
    EXPECT_NEAR(pump.Conductance, 5.522319e-3, 5e-10);
    EXPECT_NEAR(pump.PumpIntercept, 50.192674, 5e-6);
    EXPECT_NEAR(pump.PumpIntercept - 0.005 / pump.Conductance, 49.2872577, 5e-7);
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

TEST(PumpElement, SplineThatDoesNotFallThereTakesTheChordSlopeThroughTheCurvePoint) {
    struct Case {
        const char* name;
        PumpRecord pump;
        double chordSlope;  // first to last support point, m per m3/s
        double headAtFlow;  // m, the curve's head at the working flow
    };
    const Case cases[] = {
        // Three equal heads: segment 0 is flat (zero slope).
        {"flat", test::MakePump(0, 1, {0, 10, 20, 30}, {40, 40, 40, 30}, 5), 10 / 0.03, 40},
        // The zero start tangent lets the spline rise near the first support
        // point although every support head falls, here above h1.
        {"rising", test::MakePump(0, 1, {0, 2.9, 6.9}, {80.5, 78.4, 65.5}, 0.2), 15 / 0.0069, 80.5219843},
    };
    for (const Case& c : cases) {
        const PumpLine line = PumpTangentLine(c.pump);
        EXPECT_NEAR(line.Slope, c.chordSlope, 1e-9 * c.chordSlope) << c.name;
        EXPECT_NEAR(line.Intercept - line.Slope * LitresToCubicMetres * c.pump.Flow, c.headAtFlow, 5e-7) << c.name;
    }
}

// Segments whose flow rises steadily with t and segments where it does not
// (very uneven support spacing): the t found has the flow asked for, and
// the curve stays below that flow at every smaller t of the segment.
TEST(PumpElement, CurveParameterAtFlowIsTheSmallestWithThatFlow) {
    const PumpRecord even = WorkedPump(0);
    // Segment 3 (35.53 to 43.24 l/s) swings up to 36.05 l/s near t = 0.2,
    // back to 35.98 near t = 0.4, and on to 43.24: 36.00 l/s three times.
    const PumpRecord uneven = test::MakePump(0, 1, {0, 21.09, 31.37, 35.53, 43.24, 100.4},
                                             {32.88, 32.29, 31.59, 31.22, 30.43, 19.66}, 0);
    // Segment 0 (0 to 1 l/s) dips below zero flow before it climbs to 1.
    const PumpRecord dipping = test::MakePump(0, 1, {0, 1, 100}, {40, 39, 20}, 0);
    struct Case {
        const char* name;
        const PumpRecord& pump;
        int segment;
        double flow;  // l/s
    };
    const Case cases[] = {{"even inner", even, 1, 15},       {"even first", even, 0, 5},
                          {"even last", even, 2, 29.9},      {"uneven, three times", uneven, 3, 36.0},
                          {"uneven, once", uneven, 3, 38.5}, {"uneven, at the fold", uneven, 3, 36.05},
                          {"dipping", dipping, 0, 0.5},      {"inner support flow", even, 1, 10}};
    for (const Case& c : cases) {
        const double flow = LitresToCubicMetres * c.flow;
        const double t = CurveParameterAtFlow(c.pump, c.segment, flow);
        ASSERT_GE(t, 0.0) << c.name;
        ASSERT_LE(t, 1.0) << c.name;
        EXPECT_NEAR(EvaluatePumpCurve(c.pump, c.segment, t).Flow, flow, 1e-15) << c.name;
        for (double s = 0; s < t - 1e-9; s += 1e-4)
            ASSERT_LT(EvaluatePumpCurve(c.pump, c.segment, s).Flow, flow) << c.name << " at t = " << s;
    }
}

TEST(PumpElement, CurveParameterNeverLeavesTheSegment) {
    const PumpRecord pump = WorkedPump(0);
    for (double flow : {-1.0, 0.05, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        const double t = CurveParameterAtFlow(pump, 1, flow);
        EXPECT_TRUE(t >= 0.0 && t <= 1.0) << flow;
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
