// Reading the network file: header, pipe, pump and node records, with the
// checks that keep the calculation inside its tables, and the input echo
// that opens the report.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "network_state.h"

namespace tovikal {

// Splits the network text into words at any white space (blank, TAB, CR,
// LF, ...), so CR LF and LF files read alike.
class WordReader {
public:
    explicit WordReader(std::string_view text);
    // False at the end of the text.
    bool Next(std::string_view& word);

private:
    std::string_view text_;
    std::size_t position_ = 0;
};

// The banner and the input echo (LF line ends), NetInflow taken as l/s.
std::string FormatInputEcho(const NetworkState& state);

// The whole network file. A missing or unreadable one is an InputError, so
// that no report of an earlier run passes for the result of this one; so is
// anything but a regular file (a folder, a FIFO, a device), at once and
// without waiting on it.
std::string ReadNetworkFile(const char* path);

// The network text read into a state: header, pipe, pump and node records,
// NetInflow in l/s. Throws NodeOrderStop for an element whose start node is
// not below its end node and InputError for anything the calculation could
// not work on: a text without a first word or one that is not 1, a record
// word that is neither a finite decimal number nor "---" / "(null)", a
// no-value word where only a number has a meaning (a count, a node, a
// pipe's length, diameter and ks, a pump's first n support heads and
// flows), text behind the last node record, a roughness not below its
// pipe's diameter, ... A no-value word keeps its meaning in a node's known
// head (none: computed), inflow, withdrawal and geodetic height (0), and in
// a pump's support places behind the first n (0). A place that needs a
// whole number takes any number word of a whole value ("3", "3.0", "3e0"),
// and is range-checked before it becomes an integer. A UTF-8 byte-order
// mark at the start and Ctrl-Z bytes at the end are skipped.
NetworkState ParseNetwork(std::string_view text);

}  // namespace tovikal
