// The node conductance matrix in profile storage and its life cycle:
// InitProfile, BuildProfile, AllocateProfile once per run; AssembleSystem,
// FactorProfile, SolveProfile once per pass. The operations guard their
// calling order with SolverStage and return 0 or a negative refusal code.
#pragma once

#include <cstdint>
#include <span>

#include "network_state.h"

namespace tovikal {

// Relative pivot tolerance of the factorisation.
inline constexpr double PivotTolerance = 1e-10;

// Refusal codes (no code -4 exists).
inline constexpr int16_t ProfileOk = 0;
inline constexpr int16_t BuildTooEarly = -1;
inline constexpr int16_t AllocateTooEarly = -2;
inline constexpr int16_t RowNotBuilt = -3;
inline constexpr int16_t FactorTooEarly = -5;
inline constexpr int16_t SolveTooEarly = -6;

// Stage values of SolverStage.
inline constexpr int16_t StageNone = -1;
inline constexpr int16_t StageInitialised = 0;
inline constexpr int16_t StageBuilt = 1;
inline constexpr int16_t StageAllocated = 3;
inline constexpr int16_t StageFactorised = 4;

// Stored entry (i, j), FirstColumn[i] <= j <= i.
double& ProfileEntry(ProfileMatrix& profile, int i, int j);

int16_t InitProfile(NetworkState& state);
// Throws TooManyNodes for more than MaxNodes nodes.
int16_t BuildProfile(NetworkState& state);
// Throws std::bad_alloc when the block cannot be had.
int16_t AllocateProfile(NetworkState& state, int16_t n);
// Linearises every pipe, then every pump, and adds their conductances.
void AssembleSystem(NetworkState& state);
// Throws MatrixNotPositiveDefinite for a pivot that fails the tolerance.
int16_t FactorProfile(NetworkState& state, int16_t n);
// Heads of the free nodes into head, feeds of the fixed nodes into inflow.
int16_t SolveProfile(NetworkState& state, std::span<double> head, std::span<double> inflow, int16_t n);

}  // namespace tovikal
