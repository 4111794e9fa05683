// Runs the built solver on a pump that lifts from a tank at 100 mNN to
// node 1, where the pump's flow is drawn off, and checks that the reported
// lift is the curve's head at the reported flow. The curve is computed here
// on its own: the Catmull-Rom form over four points, with the end support
// points mirrored for the zero end tangents, and the flow sought by dense
// sampling and bisection.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "solver_test_support.h"
#include "text_output.h"

namespace tovikal {
namespace {

namespace fs = std::filesystem;

struct Curve {
    std::vector<double> flows;  // l/s
    std::vector<double> heads;  // m
    // Written into the first flow place after the n-th support point.
    std::string firstUnusedFlowWord = "---";
};

struct Point {
    double flow = 0;
    double head = 0;
};

Point Support(const Curve& curve, int k) {
    return {curve.flows[static_cast<std::size_t>(k)], curve.heads[static_cast<std::size_t>(k)]};
}

// Point at u in [0, 1] of the curve piece from support point i to i + 1.
Point CatmullRom(const Curve& curve, int i, double u) {
    const int last = static_cast<int>(curve.flows.size()) - 1;
    const Point p1 = Support(curve, i);
    const Point p2 = Support(curve, i + 1);
    const Point p0 = i > 0 ? Support(curve, i - 1) : p2;
    const Point p3 = i + 1 < last ? Support(curve, i + 2) : p1;
    const auto coordinate = [u](double a, double b, double c, double d) {
        return 0.5 * (2 * b + (c - a) * u + (2 * a - 5 * b + 4 * c - d) * u * u + (3 * b - a - 3 * c + d) * u * u * u);
    };
    return {coordinate(p0.flow, p1.flow, p2.flow, p3.flow), coordinate(p0.head, p1.head, p2.head, p3.head)};
}

// The head where the curve first reaches `flow` within the piece whose
// support flows hold it (where the piece meets that flow more than once,
// the solver takes its first meeting too).
double CurveHeadAt(const Curve& curve, double flow) {
    std::size_t i = 0;
    while (i + 2 < curve.flows.size() && flow > curve.flows[i + 1]) ++i;
    const int piece = static_cast<int>(i);
    constexpr int Samples = 100000;
    double below = 0;
    for (int k = 1; k <= Samples; ++k) {
        double above = static_cast<double>(k) / Samples;
        if (CatmullRom(curve, piece, above).flow < flow) {
            below = above;
            continue;
        }
        for (int step = 0; step < 60; ++step) {
            const double middle = 0.5 * (below + above);
            (CatmullRom(curve, piece, middle).flow < flow ? below : above) = middle;
        }
        return CatmullRom(curve, piece, above).head;
    }
    ADD_FAILURE() << "flow " << flow << " not on the curve";
    return std::numeric_limits<double>::quiet_NaN();
}

// Tank node 0 at 100 mNN, the pump 0 -> 1, `withdrawal` l/s drawn at node 1,
// whose head is `endHead` ("---" when it is computed).
std::string PumpNetwork(const Curve& curve, double withdrawal, const std::string& endHead = "---") {
    const std::size_t n = curve.flows.size();
    const int knownHeads = endHead == "---" ? 1 : 2;
    std::string text = Format("1\t0\t2\t1\t%d\r\n1\t0\t1\t", knownHeads) + std::to_string(n) + "\r\n";
    for (std::size_t k = 0; k < SupportPointCount; ++k) text += k < n ? Format("%g\t", curve.heads[k]) : "---\t";
    text += "\r\n";
    for (std::size_t k = 0; k < SupportPointCount; ++k)
        text += k < n ? Format("%g\t", curve.flows[k]) : (k == n ? curve.firstUnusedFlowWord : "---") + "\t";
    text += "\r\n0\t100\t---\t---\t---\r\n1\t" + endHead + "\t---\t" + Format("%g", withdrawal) + "\t---\r\n";
    return text;
}

class PumpCurveProgram : public test::ProgramFolderTest {};

// The pump row of the report: flow and head difference as printed.
bool ReadPumpRow(const std::string& report, double& flow, double& headDifference) {
    const std::size_t table = report.find("Pumpennr.");
    if (table == std::string::npos) return false;
    const std::size_t row = report.find("\r\n|   0-1   |", table);
    return row != std::string::npos &&
           std::sscanf(report.c_str() + row, "\r\n|   0-1   |%lf|%lf|", &flow, &headDifference) == 2;
}

const Curve EvenCurve{{0, 10, 20}, {50, 45, 30}};
// Very uneven support spacing: between 35.53 and 43.24 l/s the curve
// reaches 36.00 l/s three times, and its head rises with the flow there.
const Curve UnevenCurve{{0, 21.09, 31.37, 35.53, 43.24, 100.4}, {32.88, 32.29, 31.59, 31.22, 30.43, 19.66}};
// Rises above h1 just after Q1 although every support head falls.
const Curve RisingAtFirstCurve{{0, 2.9, 6.9}, {80.5, 78.4, 65.5}};
// Two support points; the unused third flow place holds a huge number.
const Curve TwoPointCurve{{0, 20}, {40, 30}, "1e300"};

// Heads read off the drawn curves, to the digits given.
TEST(PumpCurveOracle, GivesTheDrawnCurvesHeads) {
    EXPECT_NEAR(CurveHeadAt(EvenCurve, 5), 48.218, 5e-4);
    EXPECT_NEAR(CurveHeadAt(UnevenCurve, 38.06), 31.30, 5e-3);
    EXPECT_NEAR(CurveHeadAt(UnevenCurve, 38.5), 31.23, 5e-3);
    EXPECT_NEAR(CurveHeadAt(UnevenCurve, 38.8), 31.18, 5e-3);
}

TEST_F(PumpCurveProgram, ReportedLiftIsTheCurveHeadAtTheReportedFlow) {
    struct Case {
        const Curve& curve;
        double withdrawal;  // l/s
    };
    const Case cases[] = {{UnevenCurve, 38.06}, {UnevenCurve, 38.5}, {UnevenCurve, 38.8}, {UnevenCurve, 5},
                          {UnevenCurve, 25},    {UnevenCurve, 33},   {UnevenCurve, 36},   {UnevenCurve, 36.05},
                          {UnevenCurve, 60},    {UnevenCurve, 100},  {EvenCurve, 5},      {EvenCurve, 15},
                          {RisingAtFirstCurve, 0.2}, {TwoPointCurve, 7}};
    for (const Case& c : cases) {
        const std::string network = PumpNetwork(c.curve, c.withdrawal);
        SCOPED_TRACE(network);
        const test::ProgramRun run = RunOn(network);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.console, "\n\n");
        EXPECT_EQ(run.report.find("Warnung"), std::string::npos);
        EXPECT_EQ(run.report.find("Arbeitsbereich"), std::string::npos);
        double flow = 0;
        double headDifference = 0;
        ASSERT_TRUE(ReadPumpRow(run.report, flow, headDifference));
        EXPECT_NEAR(flow, c.withdrawal, 0.005);
        EXPECT_NEAR(-headDifference, CurveHeadAt(c.curve, flow), 0.005 + 1e-9);
    }
}

TEST_F(PumpCurveProgram, FlowOutsideTheSupportFlowsIsFlagged) {
    const test::ProgramRun run = RunOn(PumpNetwork(EvenCurve, 21));
    EXPECT_EQ(run.status, 0);
    // Beyond the last support point the line runs on with the last chord's
    // slope: 30 m - 1.5 m.
    EXPECT_NE(run.report.find("\r\n|   0-1   |      21.00|     -28.50|"
                              "\r\nBetriebspunkt der Pumpe liegt nicht im Arbeitsbereich.\r\n"),
              std::string::npos);
}

// Where rounding leaves a pump at an end of its support flows, or at zero
// flow against a closed end, the run settles with no warning, and the
// working-range note stands only for a flow outside the support flows.
TEST_F(PumpCurveProgram, PumpAtAnEndOfItsCurveOrAgainstAClosedEnd) {
    struct Case {
        const char* name;
        Curve curve;
        std::string endHead;
        const char* row;  // the end of the pump's row (a flow of about 0 may show a sign) and what follows it
    };
    const Case cases[] = {
        {"shut-off against a closed end", {{0, 10, 20}, {50, 45, 35}}, "---", "0.00|     -50.00|\r\n\r\n"},
        // the line of the first chord, 5 m per l/s, reaches 75 m at zero flow
        {"closed end below the first support flow", {{5, 6, 7}, {50, 45, 35}}, "---",
         "0.00|     -75.00|\r\nBetriebspunkt"},
        {"between two tanks at the first support flow", {{5, 10, 15}, {50, 45, 30}}, "150",
         "5.00|     -50.00|\r\n\r\n"},
        {"between two tanks at the last support flow", {{0, 10, 20}, {50, 45, 35}}, "135",
         "20.00|     -35.00|\r\n\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::ProgramRun run = RunOn(PumpNetwork(c.curve, 0, c.endHead));
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.console, "\n\n");
        const std::size_t row = run.report.find("\r\n|   0-1   |", run.report.find("Pumpennr.|Durchfluss"));
        ASSERT_NE(row, std::string::npos);
        // The flow's field, 11 characters wide, follows the node pair.
        const std::size_t flowEnd = row + std::string("\r\n|   0-1   |").size() + 11;
        EXPECT_EQ(run.report.find(c.row, row), flowEnd - std::string(c.row).find('|')) << run.report;
        EXPECT_EQ(run.report.find("Warnung"), std::string::npos);
    }
}

}  // namespace
}  // namespace tovikal
