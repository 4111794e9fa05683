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
// A decimal comma ends the number: "12,5" gives 12.
double ConvertWord(std::string_view word);

// Words that mark a node without known head.
bool IsNoValueWord(std::string_view word);

// Reads the run flag and, when it is 1, the four counts. False (nothing
// else read) when the run flag is not 1. Throws InputError for a count
// that is missing, negative, not whole or beyond 16 bits.
bool ReadHeader(NetworkState& state, WordReader& words);

// Sizes the state's arrays for the header counts, with every head 0.
void AllocateNetworkArrays(NetworkState& state);

// Reads all pipe, pump and node records. Throws NodeOrderStop for an
// element whose start node is not below its end node and InputError for
// anything the calculation could not work on. NetInflow is left in l/s.
void ReadRecords(NetworkState& state, WordReader& words);

// The banner and the input echo (LF line ends), NetInflow taken as l/s.
std::string FormatInputEcho(const NetworkState& state);

void ConvertInflowsToCubicMetres(NetworkState& state);

// Creates the report file, reads the records into the state and writes the
// input echo into the report; NetInflow ends in m3/s.
void ReadNetwork(NetworkState& state, WordReader& words, const char* reportPath);

// Header, profile initialisation, records and unit conversion from network
// text held in memory, without writing anything. Throws InputError when the run flag is not 1.
NetworkState ParseNetwork(std::string_view text);

}  // namespace tovikal
