// Linearisation of a pump: its curve (a cardinal spline through the support
// points) is replaced at the working flow by a tangent line h = g - m Q,
// i.e. a conductance 1/m plus a source C g from the start to the end node.
#pragma once

#include <cstdint>

#include "network_state.h"

namespace tovikal {

inline constexpr double SplineTension = 0.5;
inline constexpr double SlopeStep = 0.01;  // curve parameter step on each side of the working point

// A point of the pump curve in computing units: flow m3/s, head m.
struct CurvePoint {
    double Flow = 0;
    double Head = 0;
};

// The straight line that stands for the curve at the working flow.
struct PumpLine {
    double Slope = 0;      // m per m3/s, positive where the head falls
    double Intercept = 0;  // m, head at zero flow
};

// Point of segment `segment` (from support point i to i+1) at parameter t.
CurvePoint EvaluatePumpCurve(const PumpRecord& pump, int segment, double t);

// The parameter t in [0, 1] at which the segment's curve has the flow
// `flow` (m3/s), for a flow between the segment's two support flows. The
// curve's flow is a cubic in t; where it does not rise steadily over the
// segment (very uneven support spacing) and meets the flow more than once,
// the smallest such t.
double CurveParameterAtFlow(const PumpRecord& pump, int segment, double flow);

// The line for the pump's working flow (see the .cpp for flows that lie
// in no segment).
PumpLine PumpTangentLine(const PumpRecord& pump);

// Working flow of the first pass (l/s): midway between the second and third
// support flow, or between the two support flows of a two-point curve. The
// places after the n-th support point are placeholders.
double PumpStartFlow(const PumpRecord& pump);

// Sets Conductance and PumpIntercept of Pumps[index] and adds the pump's
// source to NetInflow: - C g at its start node, + C g at its end node.
// AssembleSystem resets the pump nodes to their inflows as read first.
void LinearizePump(NetworkState& state, int16_t index);

}  // namespace tovikal
