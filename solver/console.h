// The solver's console: messages on standard output, in the terminal's
// character set, and the one key press awaited after the matrix error.
#pragma once

#include <string>
#include <string_view>

namespace tovikal {

// How console text, held in Windows-1252 like the report, reaches the
// terminal.
enum class ConsoleCharset {
    Utf8,
    // Windows-1252 or an ISO-8859-1/-15 terminal: the bytes as they are.
    Latin,
    // Any other character set, the plain ASCII of the "C" locale among them:
    // every byte above 127 spelled in ASCII (ß as ss, ä as ae, ...).
    Ascii,
};

// The character set a codeset name of nl_langinfo(CODESET) stands for.
ConsoleCharset CharsetOfCodeset(std::string_view codeset);

// Windows-1252 text in the given character set.
std::string ToConsoleCharset(std::string_view windows1252, ConsoleCharset charset);

// Writes Windows-1252 text in the character set of the terminal's locale
// (LC_ALL, LC_CTYPE, LANG).
void ConsoleWrite(std::string_view text);

// One key without echo from a terminal; from a pipe or file one byte, so
// that closed or empty input never makes the solver hang.
void WaitForKey();

}  // namespace tovikal
