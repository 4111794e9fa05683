/*
 * Reads the stored text as a whole number through StrToInt.
 */
#include "ansistring.h"

#include "conversions.h"

int AnsiString::ToInt() const { return StrToInt(*this); }
