// The node conductance matrix in profile (skyline) storage: its life cycle
// InitProfile, BuildProfile, FindFloatingGroups, AllocateProfile once per
// run, FactorProfile (or, where a pivot is too small, FactorProfileAccurately)
// and SolveProfile once per pass. It knows nodes only: which nodes the
// elements join comes in as node pairs, which heads are known as flags.
// The operations guard their calling order with SolverStage and return 0
// or a negative code.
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

// A pivot below this share of the largest assembled diagonal entry of a
// free row belongs to a very short, wide element beside a long, narrow one.
// Rounding the heads to 16 digits leaves each node's balance off by some
// 1e-16 of that entry times the heads, which the narrow path turns into a
// head error of that over the pivot: below this share, more than 1e-6 m at
// heads of 100 m. Cancellation takes the pivot's own digits the same way.
inline constexpr double CancellationLimit = 1e-8;

// Refusal codes (no code -4 exists).
inline constexpr int16_t ProfileOk = 0;
inline constexpr int16_t BuildTooEarly = -1;
inline constexpr int16_t AllocateTooEarly = -2;
inline constexpr int16_t RowNotBuilt = -3;
inline constexpr int16_t FactorTooEarly = -5;
inline constexpr int16_t SolveTooEarly = -6;
// Not a refusal: FactorProfile met a pivot too small for the heads to keep
// their digits and left the matrix half factorised, for
// FactorProfileAccurately to redo.
inline constexpr int16_t PivotTooSmall = -7;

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

// An element's two nodes and its conductance in the current pass.
struct ElementConductance {
    int Start = 0;
    int End = 0;
    double Conductance = 0;  // m2/s
};

// FloatingGroupRow when every free node is joined to a fixed node.
inline constexpr int16_t NoFloatingGroup = -1;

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
    // The row in which the factorisation meets the first group of free
    // nodes joined to no fixed node (see FindFloatingGroups).
    int16_t FloatingGroupRow = NoFloatingGroup;
};

// Stored entry (i, j), FirstColumn[i] <= j <= i.
inline double& ProfileEntry(ProfileMatrix& profile, int i, int j) {
    return profile.ProfileValues[static_cast<std::size_t>(profile.RowBase[static_cast<std::size_t>(i)] + j)];
}

int16_t InitProfile(ProfileMatrix& profile);
// Each row starts at the smallest start node of the elements ending there.
// Throws TooManyNodes for more than MaxNodes nodes.
int16_t BuildProfile(ProfileMatrix& profile, int16_t nodeCount, std::span<const NodePair> elements);
// Sets FloatingGroupRow from the elements' node pairs, once per run: which
// elements join which nodes never changes. Returns it.
int16_t FindFloatingGroups(ProfileMatrix& profile, const FreeNodeTable& free, std::span<const NodePair> elements,
                           int16_t n);
// Throws std::bad_alloc when the block cannot be had.
int16_t AllocateProfile(ProfileMatrix& profile, int16_t n);
// Cholesky factorisation of the free nodes' part. Throws
// MatrixNotPositiveDefinite in FloatingGroupRow. Returns PivotTooSmall,
// with the matrix no longer as assembled, at the first pivot below
// CancellationLimit of the largest diagonal entry of a free row (or not a
// positive number).
int16_t FactorProfile(ProfileMatrix& profile, const FreeNodeTable& free, int16_t n);
// The same factor without cancellation: the free nodes' part rebuilt from
// the elements' conductances, each pivot formed as a sum of positive terms
// (see profile_matrix.cpp). Fixed rows and columns must hold their
// assembled values. Throws MatrixNotPositiveDefinite in FloatingGroupRow
// and at a pivot of 0 (a row without any conductance).
int16_t FactorProfileAccurately(ProfileMatrix& profile, const FreeNodeTable& free,
                                std::span<const ElementConductance> elements, int16_t n);
// Heads of the free nodes into head, feeds of the fixed nodes into inflow.
int16_t SolveProfile(ProfileMatrix& profile, const FreeNodeTable& free, std::span<double> head, std::span<double> inflow,
                     int16_t n);

}  // namespace tovikal
