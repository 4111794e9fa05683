// printf-style formatting into strings and writing of the solver's text
// files: every "\n" lands on disk as CR LF, all other bytes unchanged
// (the texts are already in the Windows code page).
#pragma once

#include <string>
#include <string_view>

namespace tovikal {

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

std::string ToCrLf(std::string_view text);

// How a write of a whole text into a file ended.
enum class FileWrite {
    Done,
    // Nothing written: the file could not be opened, or its name is a
    // symbolic link or something other than a regular file.
    NotCreated,
    // Opened, but a write or the close failed (a full disk, a file-size
    // limit): the file may hold part of the text.
    NotWritten,
};

// Creates (empties) or appends to a regular file and writes text with CR LF
// line ends; every write and the close are checked.
FileWrite WriteTextFile(const char* path, std::string_view text);
FileWrite AppendTextFile(const char* path, std::string_view text);

// The console line for a file that could not be created or written.
std::string OutputFailure(const char* path, FileWrite failure);

}  // namespace tovikal
