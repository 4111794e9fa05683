// The result part of the report ("Ausgabedaten:") and the head list file.
#pragma once

#include <string>

#include "network_state.h"

namespace tovikal {

// True when the pump's operating point (its NewFlow and the head it
// delivers, -headDifference) lies outside the curve's support points.
bool PumpOutsideWorkingRange(const PumpRecord& pump, double headDifference);

// Puts the inflows as read back at the pump nodes and turns NetInflow
// into l/s, as the node table shows it.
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
