#include "console.h"

#include <langinfo.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace tovikal {

namespace {

constexpr unsigned char FirstUpperByte = 0x80;
// What Unicode puts where Windows-1252 leaves a code unassigned.
constexpr char32_t ReplacementCharacter = 0xFFFD;

// The code points of Windows-1252's bytes 0x80 to 0x9F; from 0xA0 on, a
// byte's code point is its value.
constexpr std::array<char32_t, 32> Windows1252Upper = {
    0x20AC, ReplacementCharacter, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, ReplacementCharacter, 0x017D, ReplacementCharacter,
    ReplacementCharacter, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, ReplacementCharacter, 0x017E, 0x0178,
};

// Each byte from 0x80 on spelled in ASCII, the German way for umlauts.
constexpr std::array<const char*, 128> AsciiSpelling = {
    "EUR", "?",  ",",   "f",   ",,",  "...", "+",   "+",   "^",   "%o", "S",   "<",   "OE",  "?",   "Z",   "?",
    "?",   "'",  "'",   "\"",  "\"",  "*",   "-",   "-",   "~",   "TM", "s",   ">",   "oe",  "?",   "z",   "Y",
    " ",   "!",  "c",   "GBP", "?",   "JPY", "|",   "S",   "\"",  "(C)", "a",  "<<",  "!",   "-",   "(R)", "-",
    "o",   "+-", "2",   "3",   "'",   "u",   "P",   ".",   ",",   "1",  "o",   ">>",  "1/4", "1/2", "3/4", "?",
    "A",   "A",  "A",   "A",   "Ae",  "A",   "AE",  "C",   "E",   "E",  "E",   "E",   "I",   "I",   "I",   "I",
    "D",   "N",  "O",   "O",   "O",   "O",   "Oe",  "x",   "O",   "U",  "U",   "U",   "Ue",  "Y",   "Th",  "ss",
    "a",   "a",  "a",   "a",   "ae",  "a",   "ae",  "c",   "e",   "e",  "e",   "e",   "i",   "i",   "i",   "i",
    "d",   "n",  "o",   "o",   "o",   "o",   "oe",  ":",   "o",   "u",  "u",   "u",   "ue",  "y",   "th",  "y",
};

char32_t CodePoint(unsigned char byte) {
    if (byte >= FirstUpperByte && byte < 0xA0) return Windows1252Upper[byte - FirstUpperByte];
    return byte;
}

void AppendUtf8(char32_t point, std::string& out) {
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        // Windows-1252 reaches no code point beyond the first plane.
        out += static_cast<char>(0xE0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

// The name in capitals without "-", "_" and blanks: "UTF-8", "utf8" and
// "UTF8" are one codeset.
std::string CodesetKey(std::string_view codeset) {
    std::string key;
    for (char c : codeset) {
        if (c == '-' || c == '_' || c == ' ') continue;
        key += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return key;
}

// The codeset that the environment's locale name carries after its dot,
// "de_DE.UTF-8@euro" -> "UTF-8"; empty when it names none.
std::string_view CodesetNamedInEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') continue;
        std::string_view name(value);
        const std::size_t dot = name.find('.');
        if (dot == std::string_view::npos) return {};
        name.remove_prefix(dot + 1);
        return name.substr(0, name.find('@'));
    }
    return {};
}

// The locale's character set as the environment chooses it. A locale that
// is not installed here still names the terminal's character set (a fresh
// system often lacks de_DE.UTF-8 while its terminal speaks UTF-8); a name
// without one leaves the "C" locale, whose ASCII is read everywhere.
ConsoleCharset TerminalCharset() {
    if (std::setlocale(LC_CTYPE, "") == nullptr) return CharsetOfCodeset(CodesetNamedInEnvironment());
    return CharsetOfCodeset(nl_langinfo(CODESET));
}

}  // namespace

ConsoleCharset CharsetOfCodeset(std::string_view codeset) {
    const std::string key = CodesetKey(codeset);
    if (key == "UTF8") return ConsoleCharset::Utf8;
    for (const char* latin : {"CP1252", "WINDOWS1252", "ISO88591", "ISO885915", "LATIN1", "LATIN9"})
        if (key == latin) return ConsoleCharset::Latin;
    return ConsoleCharset::Ascii;
}

std::string ToConsoleCharset(std::string_view windows1252, ConsoleCharset charset) {
    if (charset == ConsoleCharset::Latin) return std::string(windows1252);
    std::string out;
    out.reserve(windows1252.size());
    for (char c : windows1252) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < FirstUpperByte)
            out += c;
        else if (charset == ConsoleCharset::Utf8)
            AppendUtf8(CodePoint(byte), out);
        else
            out += AsciiSpelling[byte - FirstUpperByte];
    }
    return out;
}

void ConsoleWrite(std::string_view text) {
    static const ConsoleCharset charset = TerminalCharset();
    const std::string converted = ToConsoleCharset(text, charset);
    std::fwrite(converted.data(), 1, converted.size(), stdout);
    std::fflush(stdout);
}

void WaitForKey() {
    char key = 0;
    if (isatty(STDIN_FILENO) == 1) {
        termios saved{};
        if (tcgetattr(STDIN_FILENO, &saved) == 0) {
            termios raw = saved;
            raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
            raw.c_cc[VMIN] = 1;
            raw.c_cc[VTIME] = 0;
            tcsetattr(STDIN_FILENO, TCSANOW, &raw);
            [[maybe_unused]] const ssize_t got = read(STDIN_FILENO, &key, 1);
            tcsetattr(STDIN_FILENO, TCSANOW, &saved);
            return;
        }
    }
    [[maybe_unused]] const ssize_t got = read(STDIN_FILENO, &key, 1);
}

}  // namespace tovikal
