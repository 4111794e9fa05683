// The solver's console: messages on standard output and the one key press
// awaited after the matrix error.
#pragma once

#include <string_view>

namespace tovikal {

void ConsoleWrite(std::string_view text);

// One key without echo from a terminal; from a pipe or file one byte, so
// that closed or empty input never makes the solver hang.
void WaitForKey();

}  // namespace tovikal
