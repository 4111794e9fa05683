// The result part of the report ("Ausgabedaten:") and the head list file.
#pragma once

#include <string>
#include <string_view>

#include "network_state.h"

namespace tovikal {

// The figures of one row of the pipe result table.
struct PipeFigures {
    double Flow = 0;      // l/s
    double Velocity = 0;  // m/s
    double Gradient = 0;  // %
    double HeadLoss = 0;  // m
};

PipeFigures PipeResultFigures(const NetworkState& state, const PipeRecord& pipe);

// Head at the start node minus head at the end node [m]; negative when the
// pump lifts.
double PumpHeadDifference(const NetworkState& state, const PumpRecord& pump);

// True when the pump's flow (NewFlow) lies outside its support flows by
// more than the report's rounding of a flow (ReportedFlowRounding). Its
// head needs no test of its own: inside them the operating point lies on
// the curve, which between two support points may swing a little above the
// first support head or below the last.
bool PumpOutsideWorkingRange(const PumpRecord& pump);

// Turns NetInflow into what the node table shows, in l/s: at a free pump
// node the inflow as read, at a known-head pump node the feed the network
// draws from it, pump flows included.
void PrepareResultInflows(NetworkState& state);

// The result tables (LF line ends); NetInflow taken as l/s.
std::string FormatResults(const NetworkState& state);

// Appends the result tables and the lines that follow them to the report;
// throws OutputFileError when they cannot all be written.
void WriteResults(const NetworkState& state, const char* reportPath, std::string_view followingLines);

std::string FormatSectionFile(const NetworkState& state);

// Writes the head list anew; throws OutputFileError when it cannot. A head
// list that failed part-way is removed, so that no cut list is taken for
// the heads of this run.
int WriteSectionFile(const NetworkState& state, const char* sectionPath);

}  // namespace tovikal
