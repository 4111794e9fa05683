// The front end's text type and the number conversions the handlers use.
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

enum TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber };

AnsiString IntToStr(int value);
// Whole 32-bit number; surrounding text other than the number itself raises
// EConvertError "'%s' ist kein gültiger Integerwert".
int StrToInt(const AnsiString& text);
// Floating point with the decimal separator; EConvertError
// "'%s' ist kein gültiger Gleitkommawert" for anything else.
double StrToFloat(const AnsiString& text);
// ffFixed: Digits places after the decimal separator.
AnsiString FloatToStrF(double value, TFloatFormat format, int precision, int digits);
// Folder part of a path including its trailing separator ("" when none).
AnsiString ExtractFilePath(const AnsiString& fileName);

// The decimal separator of the program's German users: the comma, whatever
// the host's locale says.
constexpr char DecimalSeparator() { return ','; }

// The C library's atol on the text: leading white space, optional sign,
// digits up to the first other character, 0 when no digit follows.
long AtoL(const AnsiString& text);
