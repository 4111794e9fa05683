#include "pump_element.h"

#include <cmath>

namespace tovikal {

namespace {

int SupportPointsInUse(const PumpRecord& pump) { return static_cast<int>(pump.SupportCount); }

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

// Line through two points of the curve, slope taken as head fall per flow.
PumpLine LineThrough(CurvePoint a, CurvePoint b) {
    const double slope = (a.Head - b.Head) / (b.Flow - a.Flow);
    return {slope, slope * a.Flow + a.Head};
}

PumpLine TangentAt(const PumpRecord& pump, int segment, double t) {
    const double t1 = t - SlopeStep;
    const double t2 = t1 + 2 * SlopeStep;
    const CurvePoint p0 = EvaluatePumpCurve(pump, segment, t);
    const CurvePoint p1 = EvaluatePumpCurve(pump, segment, t1);
    const CurvePoint p2 = EvaluatePumpCurve(pump, segment, t2);
    const double slope = (p1.Head - p2.Head) / (p2.Flow - p1.Flow);
    return {slope, slope * p0.Flow + p0.Head};
}

// Only a falling line gives the matrix a positive conductance. The spline's
// zero end tangents let it rise near an end point even where the support
// heads fall, and a flat piece gives no finite conductance at all.
bool IsFallingSlope(double slope) { return std::isfinite(slope) && slope > 0.0; }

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

// The working flow normally lies strictly inside one segment; the tangent
// is then taken on the spline at the parameter the flow gives. Otherwise:
// - on an inner support flow: the spline at t = 0 of the segment starting
//   there (its tangent is not zero there, so the slope is well defined);
// - at or beyond the first or last support flow: the straight line through
//   the two support points of that end segment;
// - should any of these not fall (a rising or flat piece of the spline, or
//   no finite slope): the chord through the first and last support point,
//   which the reader ensures falls.
PumpLine PumpTangentLine(const PumpRecord& pump) {
    const int n = SupportPointsInUse(pump);
    const double flow = pump.Flow;  // l/s
    PumpLine line{};
    bool found = false;
    // Every segment that holds the flow is taken; the last one found stands.
    for (int i = 0; i + 1 < n; ++i) {
        if (pump.SupportFlow[i] < flow && flow < pump.SupportFlow[i + 1]) {
            const double q = LitresToCubicMetres * flow;
            const double qi = LitresToCubicMetres * pump.SupportFlow[i];
            const double qNext = LitresToCubicMetres * pump.SupportFlow[i + 1];
            const double t = (std::fabs(q) - std::fabs(qi)) / (std::fabs(qNext) - std::fabs(qi));
            line = TangentAt(pump, i, t);
            found = true;
        }
    }
    if (!found) {
        int innerSupport = -1;
        for (int i = 1; i + 1 < n; ++i)
            if (flow == pump.SupportFlow[i]) innerSupport = i;
        if (innerSupport > 0) {
            line = TangentAt(pump, innerSupport, 0.0);
        } else if (flow <= pump.SupportFlow[0]) {
            line = LineThrough(SupportPoint(pump, 0), SupportPoint(pump, 1));
        } else {
            line = LineThrough(SupportPoint(pump, n - 2), SupportPoint(pump, n - 1));
        }
    }
    if (!IsFallingSlope(line.Slope)) line = LineThrough(SupportPoint(pump, 0), SupportPoint(pump, n - 1));
    return line;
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
