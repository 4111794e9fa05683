// The ways a run can stop early. Each is thrown where it is detected and
// turned into console text, report content and exit status by the driver.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace tovikal {

// Input that cannot be computed on: a one-line message for the console and
// the report, exit status 1.
struct InputError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// An element whose start node is not below its end node: the two stop
// texts become the whole report, one directly behind the other as the
// report always held them (what()), and go to the console as two lines,
// exit status 1.
struct NodeOrderStop : std::runtime_error {
    NodeOrderStop(const std::string& rule, const std::string& place)
        : std::runtime_error(rule + place), Rule(rule), Place(place) {}
    std::string Rule;   // "Knotenanfangsnr. ... sein!"
    std::string Place;  // "Abbruch in der ... Zeile der ..."
};

// More than MaxNodes nodes; the message follows the input echo.
struct TooManyNodes : std::runtime_error {
    TooManyNodes() : std::runtime_error("too many nodes") {}
};

// The node matrix is singular: the factorisation fails in the row of this
// node. The message follows the input echo.
struct MatrixNotPositiveDefinite : std::runtime_error {
    explicit MatrixNotPositiveDefinite(int16_t row)
        : std::runtime_error("matrix not positive definite"), Row(row) {}
    int16_t Row;
};

// An output file could not be created or written: console message, exit
// status 1. The message is also appended to the report when the report is
// this run's (it may be unable to take it).
struct OutputFileError : std::runtime_error {
    OutputFileError(const std::string& message, bool reportIsThisRuns)
        : std::runtime_error(message), ReportIsThisRuns(reportIsThisRuns) {}
    bool ReportIsThisRuns;
};

}  // namespace tovikal
