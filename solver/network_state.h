// The solver's whole working state: header counts, element records, node
// vectors, the free-node table and the profile matrix. One object per run,
// handed explicitly to every step of the calculation.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace tovikal {

// Largest node count the solver computes; more nodes stop the run.
inline constexpr int16_t MaxNodes = 45;
// Fixed length of the per-node tables (free-node flags, profile tables).
inline constexpr int NodeTableSize = 200;
// Support points a pump record carries in the network file.
inline constexpr int SupportPointCount = 8;
// Outer iteration: at most this many passes.
inline constexpr int16_t MaxPasses = 1000;

// l/s <-> m3/s, mm -> m
inline constexpr double LitresToCubicMetres = 0.001;
inline constexpr double CubicMetresToLitres = 1000.0;

struct PipeRecord {
    double Diameter = 0;     // mm
    double Roughness = 0;    // mm, wall roughness ks
    double Flow = 0;         // l/s, working flow of the next linearisation
    double NewFlow = 0;      // l/s, flow implied by the latest heads
    double Length = 0;       // m
    double Number = 0;       // as read; shown in the input echo only
    double StartNode = 0;    // node index held as read
    double EndNode = 0;      // node index held as read
    double Conductance = 0;  // m2/s: m3/s of flow per m of head difference
};

struct PumpRecord {
    double Flow = 0;     // l/s, working flow
    double NewFlow = 0;  // l/s
    std::array<double, SupportPointCount> SupportFlow{};  // l/s, Q1..Q8
    std::array<double, SupportPointCount> SupportHead{};  // m, h1..h8
    double StartNode = 0;
    double EndNode = 0;
    double Number = 0;
    double StartInflow = 0;   // m3/s, net inflow of the start node as read
    double EndInflow = 0;     // m3/s, net inflow of the end node as read
    double SupportCount = 0;  // support points in use
    double Conductance = 0;   // m2/s
    // m: head at zero flow of the tangent line of the latest linearisation
    double PumpIntercept = 0;
};

struct KnownHead {
    double Head = 0;  // mNN
    int16_t Node = 0;
};

// Lower triangle of the symmetric node matrix in profile (skyline) storage:
// row i holds the columns FirstColumn[i]..i, rows packed one after another.
struct ProfileMatrix {
    std::array<int16_t, NodeTableSize> FirstColumn{};
    // Entry (i, j) lives at ProfileValues[RowBase[i] + j].
    std::array<int, NodeTableSize> RowBase{};
    std::vector<double> ProfileValues;  // m2/s
    // -1 nothing done, 0 initialised, 1 built, 3 allocated, 4 factorised
    int16_t SolverStage = -1;
    // Rows covered by the allocated block (the n given to AllocateProfile).
    int16_t AllocatedRows = 0;
};

struct NetworkState {
    int16_t RunFlag = 0;
    int16_t PipeCount = 0;
    int16_t NodeCount = 0;
    int16_t PumpCount = 0;
    int16_t KnownHeadCount = 0;

    std::vector<PipeRecord> Pipes;
    std::vector<PumpRecord> Pumps;
    std::vector<KnownHead> KnownHeads;

    std::vector<double> NodeHead;   // mNN
    // Inflow minus withdrawal per node: l/s while reading and in the result
    // tables, m3/s during the iteration (right-hand side of the node equations).
    std::vector<double> NetInflow;

    // 1 = head solved for (free node), 0 = head known (fixed node)
    std::array<int16_t, NodeTableSize> FreeNodeFlag{};

    ProfileMatrix Profile;

    int16_t PassCount = 0;
    // The iteration ended at MaxPasses with flows still moving by more than
    // rounding noise: the results are not settled.
    bool Unsettled = false;
};

// Records hold node indices as doubles; every use truncates toward zero.
inline int NodeIndex(double node) { return static_cast<int>(node); }

inline bool IsFreeNode(const NetworkState& state, int node) {
    return state.FreeNodeFlag[static_cast<std::size_t>(node)] == 1;
}

}  // namespace tovikal
