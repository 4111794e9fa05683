// The node equations of one pass: every element linearised at its working
// flow and added into the profile matrix; the pump nodes' inflows reset to
// their values as read before each pump adds its source.
#pragma once

#include <vector>

#include "network_state.h"
#include "profile_matrix.h"

namespace tovikal {

// The nodes of every pipe, then of every pump, for BuildProfile.
std::vector<NodePair> ElementNodePairs(const NetworkState& state);

// The nodes and the current conductance of every pipe, then of every pump.
std::vector<ElementConductance> ElementConductances(const NetworkState& state);

// Fills the allocated profile matrix and the pumps' sources in NetInflow.
// A pipe whose working flow has not changed since its last linearisation
// keeps its conductance, which depends on nothing else.
void AssembleSystem(NetworkState& state);

}  // namespace tovikal
