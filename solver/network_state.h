// The solver's whole working state: header counts, element records, node
// vectors, the free-node table and the profile matrix. One object per run,
// handed explicitly to every step of the calculation.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

#include "profile_matrix.h"

namespace tovikal {

// Support points a pump record carries in the network file.
inline constexpr int SupportPointCount = 8;
// Outer iteration: at most this many passes.
inline constexpr int16_t MaxPasses = 1000;

// l/s <-> m3/s
inline constexpr double LitresToCubicMetres = 0.001;
inline constexpr double CubicMetresToLitres = 1000.0;
// mm -> m
inline constexpr double MillimetresToMetres = 0.001;

// Half a unit of the last digit the report prints of a flow and of a head:
// what its rounding hides.
inline constexpr double ReportedFlowRounding = 0.005;   // l/s
inline constexpr double ReportedHeadRounding = 0.0005;  // m

// LinearizedFlow of a pipe not linearised yet: unequal to every flow, so
// that its first linearisation always runs.
inline constexpr double NotLinearized = std::numeric_limits<double>::quiet_NaN();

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
    double LinearizedFlow = NotLinearized;  // l/s, the Flow that Conductance belongs to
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

struct NetworkState {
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

    FreeNodeTable FreeNodeFlag{};

    ProfileMatrix Profile;

    int16_t PassCount = 0;
    // The iteration ended at MaxPasses with an element off its law by more
    // than the report's rounding hides (see Iterate): the results are not
    // settled.
    bool Unsettled = false;
};

// The largest node index a 16-bit node count allows.
inline constexpr double LargestNodeIndex = std::numeric_limits<int16_t>::max() - 1;

// Records hold node indices and support counts as doubles, which the reader
// has range-checked; every use truncates toward zero. The range is checked
// again before each conversion, so that no double outside it ever becomes an
// integer (which would be undefined); a record the reader has not checked
// raises std::out_of_range instead.
inline int NodeIndex(double node) {
    if (!(node >= 0 && node <= LargestNodeIndex)) throw std::out_of_range("node index outside the node tables");
    return static_cast<int>(node);
}

inline int UsedSupportPoints(const PumpRecord& pump) {
    if (!(pump.SupportCount >= 0 && pump.SupportCount <= SupportPointCount))
        throw std::out_of_range("support count outside the support points");
    return static_cast<int>(pump.SupportCount);
}

}  // namespace tovikal
