// The number conversions the handlers use: text to whole and floating-point
// numbers and back, with the decimal comma.
#pragma once

#include "ansistring.h"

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

// The decimal separator of the program's German users: the comma, whatever
// the host's locale says.
constexpr char DecimalSeparator() { return ','; }

// The C library's atol on the text: leading white space, optional sign,
// digits up to the first other character, 0 when no digit follows.
long AtoL(const AnsiString& text);
