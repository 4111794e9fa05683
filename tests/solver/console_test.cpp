/*
 * Tests how the name of a locale's codeset picks a console charset, and how Windows-1252 text is
 * put into each charset: UTF-8 as its own characters, ASCII spelled out, and Latin passed through
 * unchanged.
 */
#include "console.h"

#include <gtest/gtest.h>

#include <string>

namespace tovikal {
namespace {

TEST(Console, CharsetOfTheLocalesCodeset) {
    const std::pair<const char*, ConsoleCharset> codesets[] = {
        {"UTF-8", ConsoleCharset::Utf8},          {"utf8", ConsoleCharset::Utf8},
        {"CP1252", ConsoleCharset::Latin},        {"ISO-8859-1", ConsoleCharset::Latin},
        {"ISO-8859-15", ConsoleCharset::Latin},   {"ANSI_X3.4-1968", ConsoleCharset::Ascii},
        {"KOI8-R", ConsoleCharset::Ascii},        {"", ConsoleCharset::Ascii},
    };
    // Both spellings of UTF-8 match; CP1252 and the ISO-8859 names give Latin; the other names
    // fall back to Ascii.
    for (const auto& [codeset, charset] : codesets) EXPECT_EQ(CharsetOfCodeset(codeset), charset) << codeset;
}

// Windows-1252 text as each kind of terminal gets it: ASCII unchanged,
// letters and signs as their own characters or spelled in ASCII.
TEST(Console, WindowsTextInTheTerminalsCharset) {
    // Each row gives a Windows-1252 input and the bytes expected for a UTF-8 terminal and for an
    // ASCII terminal.
    const struct {
        std::string text;
        std::string utf8;
        std::string ascii;
    } texts[] = {
        {"mu\xDF sein!\n", "mu\xC3\x9F sein!\n", "muss sein!\n"},
        {"\xC4\xD6\xDC\xE4\xF6\xFC", "\xC3\x84\xC3\x96\xC3\x9C\xC3\xA4\xC3\xB6\xC3\xBC", "AeOeUeaeoeue"},
        {"\x80 \x84x\x93 \xB0", "\xE2\x82\xAC \xE2\x80\x9Ex\xE2\x80\x9C \xC2\xB0", "EUR ,,x\" o"},
        {"\xE9\xFF\x8A", "\xC3\xA9\xC3\xBF\xC5\xA0", "eyS"},
        {"\x81", "\xEF\xBF\xBD", "?"},  // unassigned in Windows-1252
    };
    for (const auto& t : texts) {
        EXPECT_EQ(ToConsoleCharset(t.text, ConsoleCharset::Utf8), t.utf8);
        EXPECT_EQ(ToConsoleCharset(t.text, ConsoleCharset::Ascii), t.ascii);
        // Latin terminals get the Windows-1252 bytes unchanged, whatever they are.
        EXPECT_EQ(ToConsoleCharset(t.text, ConsoleCharset::Latin), t.text);
    }
}

}  // namespace
}  // namespace tovikal
