#include "profile_matrix.h"

#include <algorithm>
#include <cmath>

#include "pipe_element.h"
#include "pump_element.h"
#include "solver_stops.h"

namespace tovikal {

namespace {

std::size_t Slot(int index) { return static_cast<std::size_t>(index); }

int FirstColumnOf(const ProfileMatrix& profile, int row) { return profile.FirstColumn[Slot(row)]; }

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

bool RowsAllocated(const ProfileMatrix& profile, int16_t n) { return n >= 0 && n <= profile.AllocatedRows; }

}  // namespace

double& ProfileEntry(ProfileMatrix& profile, int i, int j) {
    return profile.ProfileValues[static_cast<std::size_t>(profile.RowBase[Slot(i)] + j)];
}

int16_t InitProfile(NetworkState& state) {
    ProfileMatrix& profile = state.Profile;
    // Each row marked empty: its first column lies beyond its diagonal.
    for (int i = 0; i < MaxNodes; ++i) profile.FirstColumn[Slot(i)] = static_cast<int16_t>(i + 1);
    profile.AllocatedRows = 0;
    profile.SolverStage = StageInitialised;
    return ProfileOk;
}

int16_t BuildProfile(NetworkState& state) {
    ProfileMatrix& profile = state.Profile;
    if (profile.SolverStage < StageInitialised) return BuildTooEarly;
    if (state.NodeCount > MaxNodes) throw TooManyNodes();
    for (int i = 0; i < state.NodeCount; ++i) {
        int16_t& first = profile.FirstColumn[Slot(i)];
        first = static_cast<int16_t>(i);
        for (const PipeRecord& pipe : state.Pipes)
            if (pipe.EndNode == i && first >= pipe.StartNode) first = static_cast<int16_t>(NodeIndex(pipe.StartNode));
        for (const PumpRecord& pump : state.Pumps)
            if (pump.EndNode == i && first >= pump.StartNode) first = static_cast<int16_t>(NodeIndex(pump.StartNode));
    }
    profile.SolverStage = StageBuilt;
    return ProfileOk;
}

int16_t AllocateProfile(NetworkState& state, int16_t n) {
    ProfileMatrix& profile = state.Profile;
    if (profile.SolverStage < StageBuilt) return AllocateTooEarly;
    // Rows beyond MaxNodes are never built.
    if (n < 0 || n > MaxNodes) return RowNotBuilt;
    std::size_t total = 0;
    for (int i = 0; i < n; ++i) {
        const int first = FirstColumnOf(profile, i);
        if (first > i || first < 0) return RowNotBuilt;
        total += Slot(i - first + 1);
    }
    profile.ProfileValues.assign(total, 0.0);
    profile.RowBase[0] = 0;
    for (int i = 1; i < n; ++i) profile.RowBase[Slot(i)] = profile.RowBase[Slot(i - 1)] + (i - FirstColumnOf(profile, i));
    profile.AllocatedRows = n;
    profile.SolverStage = StageAllocated;
    return ProfileOk;
}

void AssembleSystem(NetworkState& state) {
    ProfileMatrix& profile = state.Profile;
    // Without an allocated block there is nothing to assemble into.
    if (profile.SolverStage < StageAllocated || profile.AllocatedRows != state.NodeCount) return;
    std::fill(profile.ProfileValues.begin(), profile.ProfileValues.end(), 0.0);
    ResetPumpNodeInflows(state);
    for (int16_t p = 0; p < state.PipeCount; ++p) {
        const PipeRecord& pipe = state.Pipes[Slot(p)];
        const int s = NodeIndex(pipe.StartNode);
        const int e = NodeIndex(pipe.EndNode);
        LinearizePipe(state, p);
        AddElement(profile, s, e, pipe.Conductance);
    }
    for (int16_t u = 0; u < state.PumpCount; ++u) {
        const PumpRecord& pump = state.Pumps[Slot(u)];
        const int s = NodeIndex(pump.StartNode);
        const int e = NodeIndex(pump.EndNode);
        LinearizePump(state, u);
        AddElement(profile, s, e, pump.Conductance);
    }
}

int16_t FactorProfile(NetworkState& state, int16_t n) {
    ProfileMatrix& profile = state.Profile;
    if (profile.SolverStage < StageAllocated || !RowsAllocated(profile, n)) return FactorTooEarly;
    double diagonalSum = 0;
    for (int i = 0; i < n; ++i) diagonalSum += ProfileEntry(profile, i, i);
    const double tolerance = n > 0 ? (PivotTolerance / n) * diagonalSum : 0.0;

    for (int i = 0; i < n; ++i) {
        if (!IsFreeNode(state, i)) continue;
        const int firstI = FirstColumnOf(profile, i);
        double& pivot = ProfileEntry(profile, i, i);
        for (int j = firstI; j < i; ++j) {
            if (!IsFreeNode(state, j)) continue;
            double& entry = ProfileEntry(profile, i, j);
            for (int k = std::max(firstI, FirstColumnOf(profile, j)); k < j; ++k)
                if (IsFreeNode(state, k)) entry -= ProfileEntry(profile, j, k) * ProfileEntry(profile, i, k);
            entry = entry * ProfileEntry(profile, j, j);
            pivot -= entry * entry;
        }
        // A pivot must pass the relative tolerance and be positive: with no
        // element at all the tolerance is 0, and a zero pivot has no root.
        if (!(pivot >= tolerance) || !(pivot > 0)) throw MatrixNotPositiveDefinite(static_cast<int16_t>(i));
        pivot = 1.0 / std::sqrt(pivot);
    }
    profile.SolverStage = StageFactorised;
    return ProfileOk;
}

int16_t SolveProfile(NetworkState& state, std::span<double> head, std::span<double> inflow, int16_t n) {
    ProfileMatrix& profile = state.Profile;
    if (profile.SolverStage < StageFactorised || !RowsAllocated(profile, n) || head.size() < Slot(n) ||
        inflow.size() < Slot(n))
        return SolveTooEarly;
    auto free = [&state](int node) { return IsFreeNode(state, node); };
    auto A = [&profile](int i, int j) { return ProfileEntry(profile, i, j); };

    // Right-hand side with the known heads moved over, in the free entries.
    for (int i = 0; i < n; ++i) {
        if (free(i)) {
            head[Slot(i)] = inflow[Slot(i)];
        } else {
            for (int k = FirstColumnOf(profile, i); k < i; ++k)
                if (free(k)) head[Slot(k)] -= A(i, k) * head[Slot(i)];
        }
    }
    for (int i = 0; i < n; ++i) {
        if (!free(i)) continue;
        for (int k = FirstColumnOf(profile, i); k < i; ++k)
            if (!free(k)) head[Slot(i)] -= A(i, k) * head[Slot(k)];
    }
    // Forward substitution with L (diagonal held as reciprocal roots).
    for (int i = 0; i < n; ++i) {
        if (!free(i)) continue;
        for (int k = FirstColumnOf(profile, i); k < i; ++k)
            if (free(k)) head[Slot(i)] -= A(i, k) * head[Slot(k)];
        head[Slot(i)] = A(i, i) * head[Slot(i)];
    }
    // Back substitution with L transposed.
    for (int i = n - 1; i >= 0; --i) {
        if (!free(i)) continue;
        head[Slot(i)] = A(i, i) * head[Slot(i)];
        for (int k = i - 1; k >= FirstColumnOf(profile, i); --k)
            if (free(k)) head[Slot(k)] -= A(i, k) * head[Slot(i)];
    }
    // Feed of every fixed node: its full assembled row times the heads.
    for (int i = 0; i < n; ++i)
        if (!free(i)) inflow[Slot(i)] = 0;
    for (int i = 0; i < n; ++i)
        for (int k = FirstColumnOf(profile, i); k <= i; ++k)
            if (!free(k)) inflow[Slot(k)] += A(i, k) * head[Slot(i)];
    for (int i = 1; i < n; ++i) {
        if (free(i)) continue;
        for (int k = FirstColumnOf(profile, i); k < i; ++k) inflow[Slot(i)] += A(i, k) * head[Slot(k)];
    }
    return ProfileOk;
}

}  // namespace tovikal
