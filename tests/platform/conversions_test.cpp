/*
 * Tests the text-to-number and number-to-text conversions and the exception messages. Tables pair
 * an input text with its expected value, or with nullopt where an EConvertError is expected, and
 * each failure must carry a German message that quotes the input as given. Reading and writing use
 * the decimal comma whatever the host locale says. AtoL, unlike StrToInt, never fails: it stops at
 * the first non-digit.
 */
#include "ui.h"

#include <QLocale>
#include <climits>
#include <gtest/gtest.h>
#include <optional>

namespace {

struct IntCase {
    const char* text;
    std::optional<int> value;  // nullopt: conversion error
};

TEST(StrToInt, ReadsWholeNumbersAndRefusesEverythingElse) {
    // Leading spaces and a sign are accepted, and leading zeros too. Tab, trailing spaces, hex, a
    // separator, a sign with nothing after it and values outside the 32-bit int range are refused;
    // the exact limits INT_MAX and INT_MIN still pass.
    const IntCase cases[] = {
        {"0", 0}, {"12", 12}, {"-7", -7}, {"+7", 7}, {"007", 7}, {" 5", 5}, {"  42", 42},
        {"2147483647", INT_MAX}, {"-2147483648", INT_MIN},
        {"2147483648", std::nullopt}, {"-2147483649", std::nullopt}, {"99999999999999999999", std::nullopt},
        {"12a", std::nullopt}, {"12 ", std::nullopt}, {"", std::nullopt}, {" ", std::nullopt},
        {"-", std::nullopt}, {"1,5", std::nullopt}, {"1.5", std::nullopt}, {"0x10", std::nullopt},
        {"\t5", std::nullopt}, {"- 5", std::nullopt},
    };
    for (const IntCase& c : cases) {
        SCOPED_TRACE(std::string("text '") + c.text + "'");
        if (c.value) {
            EXPECT_EQ(StrToInt(c.text), *c.value);
        } else {
            try {
                StrToInt(c.text);
                ADD_FAILURE() << "no conversion error";
            } catch (const EConvertError& e) {
                // The text is quoted as given, so the empty input gives "'' ist kein gültiger
                // Integerwert".
                EXPECT_EQ(e.Message, std::string("'") + c.text + "' ist kein gültiger Integerwert");
            }
        }
    }
}

struct FloatCase {
    const char* text;
    std::optional<double> value;
};

// The test programs run with LANG=C.UTF-8, whose separator is the point:
// the program's own is the comma all the same.
TEST(StrToFloat, ReadsNumbersWithTheDecimalComma) {
    EXPECT_EQ(QLocale::system().decimalPoint(), QStringLiteral("."));
    // Spaces may surround the number, unlike StrToInt. A bare "," reads as 0, and "+3," as 3. The
    // exponent takes either case and a sign. A point, a second comma, an exponent without digits
    // and an overflowing "1e999" are all refused.
    const FloatCase cases[] = {
        {"12,5", 12.5}, {" 12,5 ", 12.5}, {"-3", -3.0}, {"+3,", 3.0}, {",5", 0.5}, {",", 0.0},
        {"1,5E2", 150.0}, {"1e-2", 0.01}, {"2E+3 ", 2000.0}, {"0", 0.0},
        {"12.5", std::nullopt}, {"1,2,3", std::nullopt}, {"", std::nullopt}, {" ", std::nullopt},
        {"  ", std::nullopt}, {"abc", std::nullopt}, {"1E", std::nullopt}, {"1 2", std::nullopt},
        {"E5", std::nullopt}, {"---", std::nullopt}, {"1e999", std::nullopt}, {"-", std::nullopt},
    };
    for (const FloatCase& c : cases) {
        SCOPED_TRACE(std::string("text '") + c.text + "'");
        if (c.value) {
            // EXPECT_DOUBLE_EQ allows a few ULPs, needed for values such as 0.01 that binary
            // cannot hold exactly.
            EXPECT_DOUBLE_EQ(StrToFloat(c.text), *c.value);
        } else {
            try {
                StrToFloat(c.text);
                ADD_FAILURE() << "no conversion error";
            } catch (const EConvertError& e) {
                EXPECT_EQ(e.Message, std::string("'") + c.text + "' ist kein gültiger Gleitkommawert");
            }
        }
    }
}

TEST(FloatToStrF, FixedUsesTheDecimalCommaAndRounds) {
    const struct {
        double value;
        int digits;
        const char* text;
    } cases[] = {
        {12.5, 2, "12,50"}, {0.0, 2, "0,00"}, {-3.14159, 3, "-3,142"}, {40.0, 2, "40,00"},
        {2.5, 0, "3"}, {-0.001, 2, "0,00"}, {1234567.891, 2, "1234567,89"}, {0.125, 2, "0,13"},
        {9.999, 2, "10,00"}, {-2.5, 0, "-3"}, {1e-7, 2, "0,00"},
    };
    // The digits argument gives the places after the comma. Halves round away from zero: 2.5 gives
    // "3" and -2.5 gives "-3". A rounded-away negative loses its sign: -0.001 gives "0,00". 9.999
    // carries to "10,00", and no thousands separator is added.
    for (const auto& c : cases) EXPECT_EQ(FloatToStrF(c.value, ffFixed, 16, c.digits), c.text) << c.value;
}

TEST(Conversions, IntToStrAndAtoL) {
    EXPECT_EQ(IntToStr(-42), "-42");
    EXPECT_EQ(IntToStr(300), "300");

    // Leading whitespace, tab and newline included, is skipped and anything after the digits is
    // ignored. No digits gives 0, and values too large clamp to LONG_MAX and LONG_MIN.
    const struct {
        const char* text;
        long value;
    } atol[] = {
        {"12", 12}, {"  12abc", 12}, {"-5", -5}, {"+5", 5}, {"", 0}, {" ", 0}, {"abc", 0}, {"-", 0},
        {"\t\n7", 7}, {"99999999999999999999999", LONG_MAX}, {"-99999999999999999999999", LONG_MIN},
    };
    for (const auto& c : atol) EXPECT_EQ(AtoL(c.text), c.value) << "'" << c.text << "'";
}

TEST(Exceptions, CarryTheirGermanMessages) {
    EXPECT_EQ(EFOpenError("ausgabe.aus").Message, "Datei ausgabe.aus kann nicht geöffnet werden");
    EXPECT_EQ(EFCreateError("x.aus").Message, "Datei x.aus kann nicht erstellt werden");
    // The offending index is shown in parentheses, even when it is negative.
    EXPECT_EQ(EStringListError(-1).Message, "Der Index der Liste überschreitet das Maximum (-1)");
}

}  // namespace
