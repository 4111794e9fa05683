#include "pump_element.h"

#include <array>
#include <cmath>
#include <utility>

namespace tovikal {

namespace {

// Steps of the search for a flow on the curve: more than halving alone
// needs to reach the resolution of a double t.
constexpr int FlowSearchSteps = 64;

int SupportPointsInUse(const PumpRecord& pump) { return UsedSupportPoints(pump); }

CurvePoint SupportPoint(const PumpRecord& pump, int k) {
    return {LitresToCubicMetres * pump.SupportFlow[k], pump.SupportHead[k]};
}

// Zero at the first and last support point, the central difference
// (scaled by the tension) at every inner one.
CurvePoint Tangent(const PumpRecord& pump, int k) {
    const int n = SupportPointsInUse(pump);
    if (k <= 0 || k >= n - 1) return {0, 0};
    const CurvePoint next = SupportPoint(pump, k + 1);
    const CurvePoint previous = SupportPoint(pump, k - 1);
    return {SplineTension * (next.Flow - previous.Flow), SplineTension * (next.Head - previous.Head)};
}

// Head fall per flow between two points.
double ChordSlope(CurvePoint a, CurvePoint b) { return (a.Head - b.Head) / (b.Flow - a.Flow); }

// The curve's slope at parameter t, from its points SlopeStep before and
// after t.
double SlopeAt(const PumpRecord& pump, int segment, double t) {
    const double before = t - SlopeStep;
    const double after = before + 2 * SlopeStep;
    return ChordSlope(EvaluatePumpCurve(pump, segment, before), EvaluatePumpCurve(pump, segment, after));
}

// Only a falling line gives the matrix a positive conductance. The spline's
// zero end tangents let it rise near an end point even where the support
// heads fall, and a flat piece gives no finite conductance at all.
bool IsFallingSlope(double slope) { return std::isfinite(slope) && slope > 0.0; }

// The segment's flow as a cubic in t, Q(t) = c0 + c1 t + c2 t^2 + c3 t^3:
// the Hermite form with its basis multiplied out, for the search.
struct FlowCubic {
    double c0 = 0;
    double c1 = 0;
    double c2 = 0;
    double c3 = 0;

    double At(double t) const { return c0 + t * (c1 + t * (c2 + t * c3)); }
    double DerivativeAt(double t) const { return c1 + t * (2 * c2 + t * 3 * c3); }
};

FlowCubic SegmentFlow(const PumpRecord& pump, int segment) {
    const double start = SupportPoint(pump, segment).Flow;
    const double rise = SupportPoint(pump, segment + 1).Flow - start;
    const double startSlope = Tangent(pump, segment).Flow;
    const double endSlope = Tangent(pump, segment + 1).Flow;
    return {start, startSlope, 3 * rise - 2 * startSlope - endSlope, startSlope + endSlope - 2 * rise};
}

// The parameters strictly inside the segment at which its flow turns
// (dQ/dt = 0), ascending; between them the flow is monotonic. Returns how
// many there are (0 to 2).
int FlowTurningPoints(const FlowCubic& flow, std::array<double, 2>& turns) {
    // dQ/dt = a t^2 + b t + c, as in FlowCubic::DerivativeAt
    const double a = 3 * flow.c3;
    const double b = 2 * flow.c2;
    const double c = flow.c1;
    int count = 0;
    const auto keepIfInside = [&](double root) {
        if (root > 0.0 && root < 1.0) turns[count++] = root;
    };
    if (a == 0.0) {
        if (b != 0.0) keepIfInside(-c / b);
    } else if (const double discriminant = b * b - 4 * a * c; discriminant >= 0) {
        // The form without cancellation between b and the root.
        const double q = -0.5 * (b + std::copysign(std::sqrt(discriminant), b));
        keepIfInside(q / a);
        if (q != 0.0) keepIfInside(c / q);
    }
    if (count == 2 && turns[0] > turns[1]) std::swap(turns[0], turns[1]);
    return count;
}

// The segment whose support flows hold the working flow (l/s): strictly
// between its two, or on its first when that is an inner support point.
// -1 at or beyond the first or last support flow. The reader ensures that
// the support flows rise.
int SegmentHolding(const PumpRecord& pump, double flow) {
    const int n = SupportPointsInUse(pump);
    if (!(flow > pump.SupportFlow[0] && flow < pump.SupportFlow[n - 1])) return -1;
    int segment = 0;
    while (segment + 2 < n && flow >= pump.SupportFlow[segment + 1]) ++segment;
    return segment;
}

}  // namespace

CurvePoint EvaluatePumpCurve(const PumpRecord& pump, int segment, double t) {
    const double t2 = t * t;
    const double t3 = t2 * t;
    const double h00 = 2 * t3 - 3 * t2 + 1;
    const double h01 = -2 * t3 + 3 * t2;
    const double h10 = t3 - 2 * t2 + t;
    const double h11 = t3 - t2;
    const CurvePoint start = SupportPoint(pump, segment);
    const CurvePoint end = SupportPoint(pump, segment + 1);
    const CurvePoint startTangent = Tangent(pump, segment);
    const CurvePoint endTangent = Tangent(pump, segment + 1);
    return {h00 * start.Flow + h01 * end.Flow + h10 * startTangent.Flow + h11 * endTangent.Flow,
            h00 * start.Head + h01 * end.Head + h10 * startTangent.Head + h11 * endTangent.Head};
}

double CurveParameterAtFlow(const PumpRecord& pump, int segment, double flow) {
    const FlowCubic curveFlow = SegmentFlow(pump, segment);
    const auto below = [&](double t) { return curveFlow.At(t) < flow; };
    if (!below(0.0)) return 0.0;
    // The first monotonic piece whose end reaches the flow holds the
    // smallest t: every piece before it lies below the flow at both ends
    // and so all along. The segment's end flow lies above the flow.
    std::array<double, 2> turns{};
    const int turnCount = FlowTurningPoints(curveFlow, turns);
    double low = 0.0;
    double high = 1.0;
    for (int k = 0; k < turnCount; ++k) {
        const double turn = turns[k];
        if (!below(turn)) {
            high = turn;
            break;
        }
        low = turn;
    }
    // The flow is below at `low` and not below at `high`. Newton steps from
    // the chord's guess; a step that would leave the two halves them
    // instead. Bounded, and ended once they are neighbouring doubles.
    const auto inside = [&](double t) { return t > low && t < high; };
    double t = low + (high - low) * (flow - curveFlow.At(low)) / (curveFlow.At(high) - curveFlow.At(low));
    for (int step = 0; step < FlowSearchSteps; ++step) {
        if (!inside(t)) t = low + 0.5 * (high - low);
        if (!inside(t)) break;
        const double difference = curveFlow.At(t) - flow;
        if (difference == 0.0) return t;
        (difference < 0.0 ? low : high) = t;
        t -= difference / curveFlow.DerivativeAt(t);
    }
    return high;
}

// A working flow strictly inside the support flows, or on an inner one,
// takes the curve point with that flow and the curve's slope there. At or
// beyond the first or last support flow, where there is no curve, the line
// runs on from that end support point with the slope of the end segment's
// chord. Where the slope found does not fall (a rising or flat piece of the
// spline, or no finite slope), the chord from the first to the last support
// point gives the slope instead, which the reader ensures falls; the line
// still goes through the same point, so that a settled operating point
// lies on the curve.
PumpLine PumpTangentLine(const PumpRecord& pump) {
    const int n = SupportPointsInUse(pump);
    const CurvePoint first = SupportPoint(pump, 0);
    const CurvePoint last = SupportPoint(pump, n - 1);
    CurvePoint through;
    double slope = 0;
    if (const int segment = SegmentHolding(pump, pump.Flow); segment >= 0) {
        const double t = CurveParameterAtFlow(pump, segment, LitresToCubicMetres * pump.Flow);
        through = EvaluatePumpCurve(pump, segment, t);
        slope = SlopeAt(pump, segment, t);
    } else if (pump.Flow <= pump.SupportFlow[0]) {
        through = first;
        slope = ChordSlope(first, SupportPoint(pump, 1));
    } else {
        through = last;
        slope = ChordSlope(SupportPoint(pump, n - 2), last);
    }
    if (!IsFallingSlope(slope)) slope = ChordSlope(first, last);
    return {slope, slope * through.Flow + through.Head};
}

double PumpStartFlow(const PumpRecord& pump) {
    if (SupportPointsInUse(pump) == 2) return (pump.SupportFlow[0] + pump.SupportFlow[1]) * 0.5;
    return (pump.SupportFlow[1] + pump.SupportFlow[2]) * 0.5;
}

void LinearizePump(NetworkState& state, int16_t index) {
    PumpRecord& pump = state.Pumps[static_cast<std::size_t>(index)];
    const PumpLine line = PumpTangentLine(pump);
    pump.Conductance = 1.0 / line.Slope;
    pump.PumpIntercept = line.Intercept;
    const double source = line.Intercept * pump.Conductance;  // m3/s
    state.NetInflow[static_cast<std::size_t>(NodeIndex(pump.StartNode))] -= source;
    state.NetInflow[static_cast<std::size_t>(NodeIndex(pump.EndNode))] += source;
}

}  // namespace tovikal
