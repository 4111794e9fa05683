#include "iteration.h"

#include <cmath>
#include <limits>
#include <vector>

#include "assembly.h"
#include "pipe_element.h"
#include "profile_matrix.h"
#include "pump_element.h"

namespace tovikal {

namespace {

std::size_t Slot(int index) { return static_cast<std::size_t>(index); }

double HeadDifference(const NetworkState& state, double startNode, double endNode) {
    return state.NodeHead[Slot(NodeIndex(startNode))] - state.NodeHead[Slot(NodeIndex(endNode))];
}

bool UpdatePipeFlows(NetworkState& state) {
    bool allPassed = true;
    for (PipeRecord& pipe : state.Pipes) {
        pipe.NewFlow = pipe.Conductance * CubicMetresToLitres * HeadDifference(state, pipe.StartNode, pipe.EndNode);
        allPassed = RelaxFlow(pipe.Flow, pipe.NewFlow) && allPassed;
    }
    return allPassed;
}

// The intercept enters with a positive sign: a pump pushes water from its
// start to its end node even against a higher head at the end node.
bool UpdatePumpFlows(NetworkState& state) {
    bool allPassed = true;
    for (PumpRecord& pump : state.Pumps) {
        pump.NewFlow = pump.Conductance * CubicMetresToLitres *
                       (HeadDifference(state, pump.StartNode, pump.EndNode) + pump.PumpIntercept);
        allPassed = RelaxFlow(pump.Flow, pump.NewFlow) && allPassed;
    }
    return allPassed;
}

std::vector<double> WorkingFlows(const NetworkState& state) {
    std::vector<double> flows;
    flows.reserve(state.Pipes.size() + state.Pumps.size());
    for (const PipeRecord& pipe : state.Pipes) flows.push_back(pipe.Flow);
    for (const PumpRecord& pump : state.Pumps) flows.push_back(pump.Flow);
    return flows;
}

// Whether a pipe linearised at its reported flow, under the latest heads,
// carries that flow within rounding. A working flow still far from the
// reported one does not matter where the conductance is the same at both
// (laminar flow): the heads and flows reported are then the network's.
bool PipeLawHoldsAtReportedFlow(const NetworkState& state, const PipeRecord& pipe) {
    PipeRecord atReported = pipe;
    atReported.Flow = pipe.NewFlow;
    LinearizePipe(atReported);
    const double flow =
        atReported.Conductance * CubicMetresToLitres * HeadDifference(state, pipe.StartNode, pipe.EndNode);
    return !OffByMoreThanRounding(flow, pipe.NewFlow, atReported.Conductance);
}

// The same for a pump: below its first support flow, for one, its line is
// the same at every flow.
bool PumpLawHoldsAtReportedFlow(const NetworkState& state, const PumpRecord& pump) {
    PumpRecord atReported = pump;
    atReported.Flow = pump.NewFlow;
    const PumpLine line = PumpTangentLine(atReported);
    const double conductance = 1.0 / line.Slope;
    const double flow =
        conductance * CubicMetresToLitres * (HeadDifference(state, pump.StartNode, pump.EndNode) + line.Intercept);
    return !OffByMoreThanRounding(flow, pump.NewFlow, conductance);
}

// Whether an element left the last pass, begun with the working flows
// `before`, off its law by more than rounding: it failed the flow test (its
// working flow moved), its working flow is off the reported one, and
// linearised at the reported flow it is off as well. An element that passed
// the test is as settled as in a run that ends before MaxPasses.
bool AnyElementOffByMoreThanRounding(const NetworkState& state, const std::vector<double>& before) {
    std::size_t k = 0;
    for (const PipeRecord& pipe : state.Pipes) {
        const double working = before[k++];
        if (pipe.Flow != working && OffByMoreThanRounding(working, pipe.NewFlow, pipe.Conductance) &&
            !PipeLawHoldsAtReportedFlow(state, pipe))
            return true;
    }
    for (const PumpRecord& pump : state.Pumps) {
        const double working = before[k++];
        if (pump.Flow != working && OffByMoreThanRounding(working, pump.NewFlow, pump.Conductance) &&
            !PumpLawHoldsAtReportedFlow(state, pump))
            return true;
    }
    return false;
}

}  // namespace

void SolveNodeEquations(NetworkState& state) {
    if (FactorProfile(state.Profile, state.FreeNodeFlag, state.NodeCount) == PivotTooSmall)
        FactorProfileAccurately(state.Profile, state.FreeNodeFlag, ElementConductances(state), state.NodeCount);
    SolveProfile(state.Profile, state.FreeNodeFlag, state.NodeHead, state.NetInflow, state.NodeCount);
}

bool RelaxFlow(double& flow, double newFlow) {
    double change = 0;
    if (flow != 0.0) {
        change = std::fabs((flow - newFlow) / flow);
    } else if (newFlow != 0.0) {
        // From zero any new flow is an unbounded relative change.
        change = std::numeric_limits<double>::infinity();
    }
    const double difference = std::fabs(flow - newFlow);
    if (change <= FlowTolerance || difference <= FlowFloor) return true;
    if (change > LargeChangeLimit && difference > std::fabs(flow) + FlowFloor) {
        flow = LargeStepOldShare * flow + LargeStepNewShare * newFlow;
    } else {
        flow = SmallStepOldShare * flow + SmallStepNewShare * newFlow;
    }
    return false;
}

bool OffByMoreThanRounding(double workingFlow, double newFlow, double conductance) {
    const double difference = std::fabs(workingFlow - newFlow);  // l/s
    // The head equivalent difference / (1000 C) compared without dividing,
    // so that a zero conductance needs no case of its own.
    return difference > ReportedFlowRounding || difference > ReportedHeadRounding * CubicMetresToLitres * conductance;
}

void SaveInflowsAtPumps(NetworkState& state) {
    for (PumpRecord& pump : state.Pumps) {
        pump.StartInflow = state.NetInflow[Slot(NodeIndex(pump.StartNode))];
        pump.EndInflow = state.NetInflow[Slot(NodeIndex(pump.EndNode))];
    }
}

void MarkFreeNodes(NetworkState& state) {
    // Larger networks are refused by BuildProfile right after this.
    if (state.NodeCount > NodeTableSize) return;
    for (int i = 0; i < state.NodeCount; ++i) state.FreeNodeFlag[Slot(i)] = 1;
    for (const KnownHead& known : state.KnownHeads) state.FreeNodeFlag[Slot(known.Node)] = 0;
}

void PrepareIteration(NetworkState& state) {
    // Read and echoed in l/s; the node equations take m3/s.
    for (double& inflow : state.NetInflow) inflow *= LitresToCubicMetres;
    SaveInflowsAtPumps(state);
    MarkFreeNodes(state);
    InitProfile(state.Profile);
    const std::vector<NodePair> elements = ElementNodePairs(state);
    BuildProfile(state.Profile, state.NodeCount, elements);
    FindFloatingGroups(state.Profile, state.FreeNodeFlag, elements, state.NodeCount);
    AllocateProfile(state.Profile, state.NodeCount);
}

bool RunPass(NetworkState& state) {
    AssembleSystem(state);
    SolveNodeEquations(state);
    const bool pipesPassed = UpdatePipeFlows(state);
    const bool pumpsPassed = state.PumpCount > 0 ? UpdatePumpFlows(state) : true;
    return pipesPassed && pumpsPassed;
}

int16_t Iterate(NetworkState& state) {
    state.PassCount = 0;
    bool notConverged = true;
    std::vector<double> flowsBeforeLastPass;
    while (notConverged && state.PassCount < MaxPasses) {
        ++state.PassCount;
        if (state.PassCount == MaxPasses) flowsBeforeLastPass = WorkingFlows(state);
        notConverged = !RunPass(state);
    }
    state.Unsettled = notConverged && AnyElementOffByMoreThanRounding(state, flowsBeforeLastPass);
    return state.PassCount;
}

}  // namespace tovikal
