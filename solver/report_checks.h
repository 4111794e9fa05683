// Checks of the results before they are reported: a figure that is no
// number stops the run; figures that are no solution of the network get a
// warning line after the result tables.
#pragma once

#include <string>

#include "network_state.h"

namespace tovikal {

// The line that stops the run when a head, feed, flow, velocity, gradient
// or head difference of the result tables would be printed as nan or inf;
// empty when every one is a finite number. NetInflow taken as l/s.
std::string NotANumberStop(const NetworkState& state);

// The line that follows the result tables when the iteration ended
// Unsettled.
std::string NotSettledWarning();

// The line that follows the result tables when at some node the printed
// Einspeisung plus the printed flows in minus the printed flows out lies
// further from zero than the rounding of those figures can explain; empty
// otherwise. Each printed figure hides up to half a unit of its last digit,
// and these may all lean the same way, so a node allows that half unit
// once for every figure it sums. NetInflow taken as l/s.
std::string UnbalancedNodeWarning(const NetworkState& state);

// Every line (each ending in a line feed) that follows the result tables
// and goes to the console as well.
std::string ResultWarnings(const NetworkState& state);

}  // namespace tovikal
