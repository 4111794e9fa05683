// The outer fixed-point iteration: every pass linearises the elements at
// their working flows, solves for the heads and moves every working flow
// part of the way toward the flow the new heads imply.
#pragma once

#include <cstdint>

#include "network_state.h"

namespace tovikal {

// Relative flow change at or below which an element counts as settled.
inline constexpr double FlowTolerance = 1e-7;
// A working flow and a new flow this close (l/s) are the same flow: far
// below the 0.005 l/s the report shows, and above the rounding noise that
// heads of some 100 m leave in the flow of a pipe or pump of conductance
// below some 10 m2/s. Without
// it, a flow that rounding keeps about 1e-15 l/s from zero (a closed end)
// never passes the relative test.
inline constexpr double FlowFloor = 1e-9;
// Relative change above which only 1 % of the new flow is taken in.
inline constexpr double LargeChangeLimit = 1.0;
// Shares of the old working flow and of the new flow in one relaxed step.
inline constexpr double SmallStepOldShare = 0.9;
inline constexpr double SmallStepNewShare = 0.1;
inline constexpr double LargeStepOldShare = 0.99;
inline constexpr double LargeStepNewShare = 0.01;

// Moves flow toward newFlow; true when the element passed the test (a
// relative change at most FlowTolerance, or a difference at most
// FlowFloor) and flow stayed as it was. A relative change above 1 by no
// more than FlowFloor, as when the new flow is rounding noise about zero
// of the other sign, takes the step of a change of 1.
bool RelaxFlow(double& flow, double newFlow);

// Whether an element linearised at workingFlow, with the given conductance,
// is off its own law by more than the report's rounding hides: in flow, or
// in the head that flow difference means in that element.
bool OffByMoreThanRounding(double workingFlow, double newFlow, double conductance);

// Keeps the inflows as read at every pump's two nodes (m3/s).
void SaveInflowsAtPumps(NetworkState& state);
// Free-node flags: 1 for every node, 0 for the node of every known head.
void MarkFreeNodes(NetworkState& state);
// Inflows into m3/s, save pump inflows, mark free nodes, build the profile,
// find the groups of free nodes joined to no known head, allocate: a
// parsed network made ready for its passes.
void PrepareIteration(NetworkState& state);

// Factorises the assembled node matrix and solves it for the heads of the
// free nodes and the feeds of the fixed ones. Where a pivot of the plain
// factorisation is too small for the heads to keep their digits (a very
// short, wide element beside a long, narrow one), the pass is factorised
// again without cancellation, whose factor and substitutions keep the
// heads to some 1e-14 of their size; the other passes pay nothing for it.
void SolveNodeEquations(NetworkState& state);

// One pass; true when every pipe and pump passed the flow test.
bool RunPass(NetworkState& state);
// Passes until a pass leaves every flow unchanged, at most MaxPasses;
// returns the number of passes run. Running out of passes makes the
// results Unsettled only when an element that failed the flow test in the
// last pass is off by more than rounding, both at its working flow and
// linearised anew at its reported flow: the relative flow test may never
// pass for a flow that moves in rounding noise alone (a very wide pipe
// carrying little water), and a working flow still on its way matters
// only where the element's line differs at the two flows.
int16_t Iterate(NetworkState& state);

}  // namespace tovikal
