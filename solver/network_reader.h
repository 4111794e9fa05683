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

// The longest leading part of the word that forms a decimal number, as a
// double; 0 when the word does not start with one ("---", "(null)").
// A decimal comma ends the number: "12,5" gives 12 (the record reader
// refuses such words before they get here).
double ConvertWord(std::string_view word);

// Words that mark a node without known head.
bool IsNoValueWord(std::string_view word);

// The banner and the input echo (LF line ends), NetInflow taken as l/s.
std::string FormatInputEcho(const NetworkState& state);

// The network text read into a state: header, pipe, pump and node records,
// NetInflow in l/s. When the run flag is not 1 nothing else is read and the
// state's RunFlag stays 0: there is nothing to compute. Throws NodeOrderStop
// for an element whose start node is not below its end node and InputError
// for anything the calculation could not work on.
NetworkState ParseNetwork(std::string_view text);

}  // namespace tovikal
