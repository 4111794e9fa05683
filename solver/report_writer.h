// The result part of the report ("Ausgabedaten:") and the head list file.
#pragma once

#include <string>

#include "network_state.h"

namespace tovikal {

// True when the pump's operating point (its NewFlow and the head it
// delivers, -headDifference) lies outside the curve's support points.
bool PumpOutsideWorkingRange(const PumpRecord& pump, double headDifference);

// Turns NetInflow into what the node table shows, in l/s: at a free pump
// node the inflow as read, at a known-head pump node the feed the network
// draws from it, pump flows included.
void PrepareResultInflows(NetworkState& state);

// The result tables (LF line ends); NetInflow taken as l/s.
std::string FormatResults(const NetworkState& state);

// The line that follows the result tables, and goes to the console, when
// the iteration ended unsettled.
std::string NotSettledWarning();

// Prepares the inflows and appends the result tables, and the warning of an
// unsettled iteration, to the report; an unopenable report is left as it is.
void WriteResults(NetworkState& state, const char* reportPath);

std::string FormatSectionFile(const NetworkState& state);

// Writes the head list anew; throws OutputFileError when it cannot.
int WriteSectionFile(const NetworkState& state, const char* sectionPath);

}  // namespace tovikal
