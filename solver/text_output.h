// printf-style formatting into strings and writing of the solver's text
// files: every "\n" lands on disk as CR LF, all other bytes unchanged
// (the texts are already in the Windows code page).
#pragma once

#include <string>
#include <string_view>

namespace tovikal {

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

std::string ToCrLf(std::string_view text);

// Creates (empties) or appends to a regular file and writes text with CR LF
// line ends. False, with nothing written, when the name is a symbolic link
// or something other than a regular file; false as well when the file cannot
// be opened or written.
bool WriteTextFile(const char* path, std::string_view text);
bool AppendTextFile(const char* path, std::string_view text);

}  // namespace tovikal
