// The front end's text type.
//
// AnsiString holds UTF-8 text in memory. Files are read and written in the
// Windows code page (see codepage.h); the conversion happens at the file
// boundary only, so every handler works on plain UTF-8 strings.
#pragma once

#include <string>
#include <string_view>

class AnsiString : public std::string {
public:
    AnsiString() = default;
    AnsiString(const char* text) : std::string(text ? text : "") {}
    AnsiString(std::string text) : std::string(std::move(text)) {}
    AnsiString(std::string_view text) : std::string(text) {}
    explicit AnsiString(int value) : std::string(std::to_string(value)) {}

    // Length in bytes of the stored text; only emptiness matters to callers.
    int Length() const { return static_cast<int>(size()); }
    bool IsEmpty() const { return empty(); }
    // Whole-number reading with the conversion error of StrToInt.
    int ToInt() const;
};
