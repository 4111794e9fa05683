// The node conductance matrix in profile (skyline) storage: its life cycle
// InitProfile, BuildProfile, AllocateProfile once per run, FactorProfile
// and SolveProfile once per pass. It knows nodes only: which nodes the
// elements join comes in as node pairs, which heads are known as flags.
// The operations guard their calling order with SolverStage and return 0
// or a negative refusal code.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace tovikal {

// Largest node count the solver computes; more nodes stop the run.
inline constexpr int16_t MaxNodes = 45;
// Fixed length of the per-node tables (free-node flags, profile tables).
inline constexpr int NodeTableSize = 200;

// A pivot below this share of its row's assembled diagonal entry is what
// rounding left over from cancelling that entry, a row singular in all but
// name. Rounding in a row of at most MaxNodes entries stays near 1e-14 of
// the entry.
inline constexpr double PivotTolerance = 1e-12;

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

// Per node: 1 = head solved for (free node), 0 = head known (fixed node).
using FreeNodeTable = std::array<int16_t, NodeTableSize>;

// The two nodes an element joins; Start is below End.
struct NodePair {
    int Start = 0;
    int End = 0;
};

// Lower triangle of the symmetric node matrix: row i holds the columns
// FirstColumn[i]..i, rows packed one after another.
struct ProfileMatrix {
    std::array<int16_t, NodeTableSize> FirstColumn{};
    // Entry (i, j) lives at ProfileValues[RowBase[i] + j].
    std::array<int, NodeTableSize> RowBase{};
    std::vector<double> ProfileValues;  // m2/s
    // -1 nothing done, 0 initialised, 1 built, 3 allocated, 4 factorised
    int16_t SolverStage = StageNone;
    // Rows covered by the allocated block (the n given to AllocateProfile).
    int16_t AllocatedRows = 0;
};

// Stored entry (i, j), FirstColumn[i] <= j <= i.
inline double& ProfileEntry(ProfileMatrix& profile, int i, int j) {
    return profile.ProfileValues[static_cast<std::size_t>(profile.RowBase[static_cast<std::size_t>(i)] + j)];
}

int16_t InitProfile(ProfileMatrix& profile);
// Each row starts at the smallest start node of the elements ending there.
// Throws TooManyNodes for more than MaxNodes nodes.
int16_t BuildProfile(ProfileMatrix& profile, int16_t nodeCount, std::span<const NodePair> elements);
// Throws std::bad_alloc when the block cannot be had.
int16_t AllocateProfile(ProfileMatrix& profile, int16_t n);
// Throws MatrixNotPositiveDefinite, naming the row, for a singular matrix:
// a group of free nodes joined to no fixed node (see profile_matrix.cpp),
// or a pivot that is not positive or fails the tolerance.
int16_t FactorProfile(ProfileMatrix& profile, const FreeNodeTable& free, int16_t n);
// Heads of the free nodes into head, feeds of the fixed nodes into inflow.
int16_t SolveProfile(ProfileMatrix& profile, const FreeNodeTable& free, std::span<double> head, std::span<double> inflow,
                     int16_t n);

}  // namespace tovikal
