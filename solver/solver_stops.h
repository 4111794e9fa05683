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
// texts become the whole report and go to the console, exit status 1.
struct NodeOrderStop : std::runtime_error {
    using std::runtime_error::runtime_error;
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

// An output file could not be created: console message, exit status 1.
struct OutputFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace tovikal
