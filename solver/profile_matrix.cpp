#include "profile_matrix.h"

#include <algorithm>
#include <cmath>

#include "solver_stops.h"

namespace tovikal {

namespace {

std::size_t Slot(int index) { return static_cast<std::size_t>(index); }

bool RowsAllocated(const ProfileMatrix& profile, int16_t n) { return n >= 0 && n <= profile.AllocatedRows; }

// Row i of the block, indexed by column: Row(profile, i)[j] is entry (i, j).
double* Row(ProfileMatrix& profile, int i) { return profile.ProfileValues.data() + profile.RowBase[Slot(i)]; }

bool IsFree(const FreeNodeTable& free, int node) { return free[Slot(node)] == 1; }

// The row in which the factorisation meets the first group of free nodes
// that no element joins, directly or through other free nodes, to a node
// of known head (a free node that no element touches is such a group of
// its own); NoFloatingGroup when every free node is joined to one. The
// group's part of the matrix is singular and the pivot of its last row
// zero, but only in exact arithmetic: after a short wide pipe in the group,
// rounding leaves a pivot whose size does not tell it from that of a long
// narrow pipe. So the groups are found from the elements.
int16_t FirstRowOfAFloatingGroup(const FreeNodeTable& free, std::span<const NodePair> elements, int n) {
    // Per node another node of its group; the lowest node is the group's root.
    std::array<int16_t, NodeTableSize> group{};
    std::array<bool, NodeTableSize> joinedToKnownHead{};
    for (int i = 0; i < n; ++i) group[Slot(i)] = static_cast<int16_t>(i);
    auto root = [&group](int i) {
        while (group[Slot(i)] != i) {
            group[Slot(i)] = group[Slot(group[Slot(i)])];  // halves the path for later look-ups
            i = group[Slot(i)];
        }
        return i;
    };
    for (const NodePair& element : elements) {
        const int s = element.Start;
        const int e = element.End;
        if (s < 0 || e < 0 || s >= n || e >= n) continue;
        if (IsFree(free, s) && IsFree(free, e)) {
            const int a = root(s);
            const int b = root(e);
            group[Slot(std::max(a, b))] = static_cast<int16_t>(std::min(a, b));
        } else if (IsFree(free, s) != IsFree(free, e)) {
            joinedToKnownHead[Slot(IsFree(free, s) ? s : e)] = true;
        }
    }
    // Ascending, so that each group's last row is its highest node.
    std::array<int16_t, NodeTableSize> lastRow{};
    for (int i = 0; i < n; ++i) {
        if (!IsFree(free, i)) continue;
        const int r = root(i);
        joinedToKnownHead[Slot(r)] = joinedToKnownHead[Slot(r)] || joinedToKnownHead[Slot(i)];
        lastRow[Slot(r)] = static_cast<int16_t>(i);
    }
    int16_t first = NoFloatingGroup;
    for (int i = 0; i < n; ++i) {
        const bool floating = IsFree(free, i) && root(i) == i && !joinedToKnownHead[Slot(i)];
        if (floating && (first < 0 || lastRow[Slot(i)] < first)) first = lastRow[Slot(i)];
    }
    return first;
}

// The largest assembled diagonal entry of a free row: the conductance
// whose rounding in the heads is the largest error in any node's balance.
double LargestFreeDiagonal(ProfileMatrix& profile, const FreeNodeTable& free, int n) {
    double largest = 0.0;
    for (int i = 0; i < n; ++i)
        if (IsFree(free, i)) largest = std::max(largest, ProfileEntry(profile, i, i));
    return largest;
}

// Entry (i, j) of a row, j at or after the row's first column.
bool Stored(const ProfileMatrix& profile, int i, int j) { return profile.FirstColumn[Slot(i)] <= j; }

// The free nodes' part of the matrix from the elements alone: every
// off-diagonal entry between two free nodes, and per free node its
// "excess", the conductance of its elements to fixed nodes. The diagonal
// entries are left out; the factorisation forms its pivots from the rest.
void RebuildFreePart(ProfileMatrix& profile, const FreeNodeTable& free, std::span<const ElementConductance> elements,
                     int n, std::array<double, NodeTableSize>& excess) {
    for (int i = 0; i < n; ++i) {
        if (!IsFree(free, i)) continue;
        double* const row = Row(profile, i);
        for (int j = profile.FirstColumn[Slot(i)]; j <= i; ++j)
            if (IsFree(free, j)) row[j] = 0.0;
    }
    for (const ElementConductance& element : elements) {
        const int s = element.Start;
        const int e = element.End;
        if (s < 0 || e < 0 || s >= n || e >= n) continue;
        if (IsFree(free, s) && IsFree(free, e))
            ProfileEntry(profile, e, s) -= element.Conductance;
        else if (IsFree(free, s) != IsFree(free, e))
            excess[Slot(IsFree(free, s) ? s : e)] += element.Conductance;
    }
}

// Pivot of free row k once the rows before it are eliminated: its excess
// plus the magnitudes of its entries towards later free rows. Every term
// is positive, so nothing cancels.
double PivotWithoutCancellation(ProfileMatrix& profile, const FreeNodeTable& free, int k, int n, double excess) {
    double pivot = excess;
    for (int m = k + 1; m < n; ++m)
        if (IsFree(free, m) && Stored(profile, m, k)) pivot -= ProfileEntry(profile, m, k);
    return pivot;
}

// Eliminates free row k from the later free rows: entry (m, j) takes
// S(m, k) S(j, k) / pivot away, which makes it more negative, and row m's
// excess gains its share of row k's excess through S(m, k).
void EliminateRow(ProfileMatrix& profile, const FreeNodeTable& free, int k, int n, double pivot,
                  std::array<double, NodeTableSize>& excess) {
    for (int m = k + 1; m < n; ++m) {
        if (!IsFree(free, m) || !Stored(profile, m, k)) continue;
        const double towardK = ProfileEntry(profile, m, k);
        if (towardK == 0.0) continue;
        excess[Slot(m)] -= towardK * excess[Slot(k)] / pivot;
        double* const rowM = Row(profile, m);
        for (int j = k + 1; j < m; ++j)
            if (IsFree(free, j) && Stored(profile, j, k)) rowM[j] -= towardK * ProfileEntry(profile, j, k) / pivot;
    }
}

// Column k as the Cholesky factor holds it: the entries below the diagonal
// over the pivot's root, the diagonal the root's reciprocal.
void StoreFactorColumn(ProfileMatrix& profile, const FreeNodeTable& free, int k, int n, double pivot) {
    const double reciprocalRoot = 1.0 / std::sqrt(pivot);
    for (int m = k + 1; m < n; ++m)
        if (IsFree(free, m) && Stored(profile, m, k)) ProfileEntry(profile, m, k) *= reciprocalRoot;
    ProfileEntry(profile, k, k) = reciprocalRoot;
}

}  // namespace

int16_t InitProfile(ProfileMatrix& profile) {
    // Each row marked empty: its first column lies beyond its diagonal.
    for (int i = 0; i < MaxNodes; ++i) profile.FirstColumn[Slot(i)] = static_cast<int16_t>(i + 1);
    profile.AllocatedRows = 0;
    profile.FloatingGroupRow = NoFloatingGroup;
    profile.SolverStage = StageInitialised;
    return ProfileOk;
}

int16_t BuildProfile(ProfileMatrix& profile, int16_t nodeCount, std::span<const NodePair> elements) {
    if (profile.SolverStage < StageInitialised) return BuildTooEarly;
    if (nodeCount > MaxNodes) throw TooManyNodes();
    for (int i = 0; i < nodeCount; ++i) {
        int16_t& first = profile.FirstColumn[Slot(i)];
        first = static_cast<int16_t>(i);
        for (const NodePair& element : elements)
            if (element.End == i && first >= element.Start) first = static_cast<int16_t>(element.Start);
    }
    profile.SolverStage = StageBuilt;
    return ProfileOk;
}

int16_t FindFloatingGroups(ProfileMatrix& profile, const FreeNodeTable& free, std::span<const NodePair> elements,
                           int16_t n) {
    const int rows = std::clamp(static_cast<int>(n), 0, NodeTableSize);
    profile.FloatingGroupRow = FirstRowOfAFloatingGroup(free, elements, rows);
    return profile.FloatingGroupRow;
}

int16_t AllocateProfile(ProfileMatrix& profile, int16_t n) {
    if (profile.SolverStage < StageBuilt) return AllocateTooEarly;
    // Rows beyond MaxNodes are never built.
    if (n < 0 || n > MaxNodes) return RowNotBuilt;
    std::size_t total = 0;
    for (int i = 0; i < n; ++i) {
        const int first = profile.FirstColumn[Slot(i)];
        if (first > i || first < 0) return RowNotBuilt;
        total += Slot(i - first + 1);
    }
    profile.ProfileValues.assign(total, 0.0);
    profile.RowBase[0] = 0;
    for (int i = 1; i < n; ++i) profile.RowBase[Slot(i)] = profile.RowBase[Slot(i - 1)] + (i - profile.FirstColumn[Slot(i)]);
    profile.AllocatedRows = n;
    profile.SolverStage = StageAllocated;
    return ProfileOk;
}

int16_t FactorProfile(ProfileMatrix& profile, const FreeNodeTable& free, int16_t n) {
    if (profile.SolverStage < StageAllocated || !RowsAllocated(profile, n)) return FactorTooEarly;
    const double largest = LargestFreeDiagonal(profile, free, n);
    for (int i = 0; i < n; ++i) {
        if (free[Slot(i)] != 1) continue;
        const int firstI = profile.FirstColumn[Slot(i)];
        double* const rowI = Row(profile, i);
        // Sums are kept in locals, not in the block, so that each step of
        // a sum does not wait for its store.
        double pivot = rowI[i];
        for (int j = firstI; j < i; ++j) {
            if (free[Slot(j)] != 1) continue;
            const double* const rowJ = Row(profile, j);
            double entry = rowI[j];
            for (int k = std::max(firstI, static_cast<int>(profile.FirstColumn[Slot(j)])); k < j; ++k)
                if (free[Slot(k)] == 1) entry -= rowJ[k] * rowI[k];
            entry = entry * rowJ[j];
            rowI[j] = entry;
            pivot -= entry * entry;
        }
        if (i == profile.FloatingGroupRow) throw MatrixNotPositiveDefinite(static_cast<int16_t>(i));
        // A pivot that is not a positive number has no root.
        if (!(pivot > 0 && pivot >= CancellationLimit * largest)) {
            profile.SolverStage = StageAllocated;
            return PivotTooSmall;
        }
        rowI[i] = 1.0 / std::sqrt(pivot);
    }
    profile.SolverStage = StageFactorised;
    return ProfileOk;
}

// The node matrix is a weighted graph Laplacian of the free nodes plus
// their conductances to fixed nodes (every element's conductance is
// positive): its off-diagonal entries are never positive, and each row's
// diagonal entry is its excess plus the magnitudes of its off-diagonal
// entries. Eliminating a row keeps both properties, so the pivot can be
// formed as that sum instead of by subtraction, and the factor is exact to
// rounding however unequal the conductances are.
int16_t FactorProfileAccurately(ProfileMatrix& profile, const FreeNodeTable& free,
                                std::span<const ElementConductance> elements, int16_t n) {
    if (profile.SolverStage < StageAllocated || !RowsAllocated(profile, n)) return FactorTooEarly;
    std::array<double, NodeTableSize> excess{};
    RebuildFreePart(profile, free, elements, n, excess);
    for (int k = 0; k < n; ++k) {
        if (!IsFree(free, k)) continue;
        if (k == profile.FloatingGroupRow) throw MatrixNotPositiveDefinite(static_cast<int16_t>(k));
        const double pivot = PivotWithoutCancellation(profile, free, k, n, excess[Slot(k)]);
        // A conductance that overflowed leaves a pivot that is no number;
        // the heads then are none either, which the result checks name.
        if (pivot <= 0.0) throw MatrixNotPositiveDefinite(static_cast<int16_t>(k));
        EliminateRow(profile, free, k, n, pivot, excess);
        StoreFactorColumn(profile, free, k, n, pivot);
    }
    profile.SolverStage = StageFactorised;
    return ProfileOk;
}

int16_t SolveProfile(ProfileMatrix& profile, const FreeNodeTable& free, std::span<double> head, std::span<double> inflow,
                     int16_t n) {
    if (profile.SolverStage < StageFactorised || !RowsAllocated(profile, n) || head.size() < Slot(n) ||
        inflow.size() < Slot(n))
        return SolveTooEarly;
    auto isFree = [&free](int node) { return free[Slot(node)] == 1; };
    auto first = [&profile](int row) { return static_cast<int>(profile.FirstColumn[Slot(row)]); };
    double* const h = head.data();
    double* const q = inflow.data();

    // Right-hand side with the known heads moved over, in the free entries.
    for (int i = 0; i < n; ++i) {
        if (isFree(i)) {
            h[i] = q[i];
        } else {
            const double* const row = Row(profile, i);
            for (int k = first(i); k < i; ++k)
                if (isFree(k)) h[k] -= row[k] * h[i];
        }
    }
    for (int i = 0; i < n; ++i) {
        if (!isFree(i)) continue;
        const double* const row = Row(profile, i);
        double sum = h[i];
        for (int k = first(i); k < i; ++k)
            if (!isFree(k)) sum -= row[k] * h[k];
        h[i] = sum;
    }
    // Forward substitution with L (diagonal held as reciprocal roots).
    for (int i = 0; i < n; ++i) {
        if (!isFree(i)) continue;
        const double* const row = Row(profile, i);
        double sum = h[i];
        for (int k = first(i); k < i; ++k)
            if (isFree(k)) sum -= row[k] * h[k];
        h[i] = row[i] * sum;
    }
    // Back substitution with L transposed.
    for (int i = n - 1; i >= 0; --i) {
        if (!isFree(i)) continue;
        const double* const row = Row(profile, i);
        h[i] = row[i] * h[i];
        for (int k = i - 1; k >= first(i); --k)
            if (isFree(k)) h[k] -= row[k] * h[i];
    }
    // Feed of every fixed node: its full assembled row times the heads.
    for (int i = 0; i < n; ++i)
        if (!isFree(i)) q[i] = 0;
    for (int i = 0; i < n; ++i) {
        const double* const row = Row(profile, i);
        for (int k = first(i); k <= i; ++k)
            if (!isFree(k)) q[k] += row[k] * h[i];
    }
    for (int i = 1; i < n; ++i) {
        if (isFree(i)) continue;
        const double* const row = Row(profile, i);
        double sum = q[i];
        for (int k = first(i); k < i; ++k) sum += row[k] * h[k];
        q[i] = sum;
    }
    return ProfileOk;
}

}  // namespace tovikal
