// Windows code page 1252 <-> UTF-8. The five byte values that code page
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control
// characters U+0081 and so on, so that every byte survives a round trip.
#pragma once

#include <string>
#include <string_view>
#include <vector>

std::string Cp1252ToUtf8(std::string_view bytes);
// Characters the code page cannot hold become '?'.
std::string Utf8ToCp1252(std::string_view text);
// The characters of a UTF-8 text that the code page cannot hold, in the
// order they stand, repeats included: each would be written as '?'.
std::vector<char32_t> CharactersOutsideCp1252(std::string_view text);
// One character as UTF-8.
std::string Utf8Of(char32_t character);

// Splits a text into lines at CR LF or LF; a final line end adds no empty
// line.
std::vector<std::string> SplitTextLines(std::string_view text);

// Reads a whole file as lines: CR LF or LF ends a line; bytes are decoded
// from the code page. Throws EFOpenError "Datei %s kann nicht geöffnet
// werden" when the file cannot be opened.
std::vector<std::string> ReadTextLines(const std::string& fileName);
// Writes the lines, each ended by CR LF, encoded in the code page. Throws
// EFCreateError "Datei %s kann nicht erstellt werden" when the file cannot be
// created. The file is written to a temporary name beside it and then
// renamed, so a failed write leaves an existing file untouched; a replaced
// file keeps its permission bits, and its owner and group where the process
// may set them.
void WriteTextLines(const std::string& fileName, const std::vector<std::string>& lines);
