#include "assembly.h"

#include <algorithm>

#include "pipe_element.h"
#include "pump_element.h"

namespace tovikal {

namespace {

std::size_t Slot(int index) { return static_cast<std::size_t>(index); }

// The three updates an element between start node s and end node e makes.
void AddElement(ProfileMatrix& profile, int s, int e, double conductance) {
    ProfileEntry(profile, s, s) += conductance;
    ProfileEntry(profile, e, e) += conductance;
    ProfileEntry(profile, e, s) -= conductance;
}

// Every pump node starts the pass from its inflow as read; each pump then
// adds its own source, so pumps that share a node all count there.
void ResetPumpNodeInflows(NetworkState& state) {
    for (const PumpRecord& pump : state.Pumps) {
        state.NetInflow[Slot(NodeIndex(pump.StartNode))] = pump.StartInflow;
        state.NetInflow[Slot(NodeIndex(pump.EndNode))] = pump.EndInflow;
    }
}

}  // namespace

std::vector<NodePair> ElementNodePairs(const NetworkState& state) {
    std::vector<NodePair> pairs;
    pairs.reserve(state.Pipes.size() + state.Pumps.size());
    for (const PipeRecord& pipe : state.Pipes) pairs.push_back({NodeIndex(pipe.StartNode), NodeIndex(pipe.EndNode)});
    for (const PumpRecord& pump : state.Pumps) pairs.push_back({NodeIndex(pump.StartNode), NodeIndex(pump.EndNode)});
    return pairs;
}

std::vector<ElementConductance> ElementConductances(const NetworkState& state) {
    std::vector<ElementConductance> elements;
    elements.reserve(state.Pipes.size() + state.Pumps.size());
    for (const PipeRecord& pipe : state.Pipes)
        elements.push_back({NodeIndex(pipe.StartNode), NodeIndex(pipe.EndNode), pipe.Conductance});
    for (const PumpRecord& pump : state.Pumps)
        elements.push_back({NodeIndex(pump.StartNode), NodeIndex(pump.EndNode), pump.Conductance});
    return elements;
}

void AssembleSystem(NetworkState& state) {
    ProfileMatrix& profile = state.Profile;
    // Without an allocated block there is nothing to assemble into.
    if (profile.SolverStage < StageAllocated || profile.AllocatedRows != state.NodeCount) return;
    std::fill(profile.ProfileValues.begin(), profile.ProfileValues.end(), 0.0);
    ResetPumpNodeInflows(state);
    LinearizeMovedPipes(state.Pipes);
    for (const PipeRecord& pipe : state.Pipes)
        AddElement(profile, NodeIndex(pipe.StartNode), NodeIndex(pipe.EndNode), pipe.Conductance);
    for (int16_t u = 0; u < state.PumpCount; ++u) {
        LinearizePump(state, u);
        const PumpRecord& pump = state.Pumps[Slot(u)];
        AddElement(profile, NodeIndex(pump.StartNode), NodeIndex(pump.EndNode), pump.Conductance);
    }
}

}  // namespace tovikal
