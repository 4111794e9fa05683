#include "conversions.h"

#include "exceptions.h"

#include <charconv>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The C library's number conversions, but always with the decimal point,
// whatever locale the process has been switched to.
locale_t CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    return c;
}

double StrtodC(const char* text, char** end) { return strtod_l(text, end, CLocale()); }

}  // namespace

AnsiString IntToStr(int value) { return AnsiString(std::to_string(value)); }

// Accepted: leading blanks, an optional sign, then decimal digits up to the
// end of the text, within the 32-bit range. Anything after the digits
// (letters, blanks) makes the text no integer.
int StrToInt(const AnsiString& text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size()) throw EConvertError::NotAnInteger(text);
    long long value = 0;
    for (; i < text.size(); ++i) {
        if (!IsDigit(text[i])) throw EConvertError::NotAnInteger(text);
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) throw EConvertError::NotAnInteger(text);
    }
    if (negative) value = -value;
    if (value > INT_MAX || value < INT_MIN) throw EConvertError::NotAnInteger(text);
    return static_cast<int>(value);
}

double StrToFloat(const AnsiString& text) {
    const char separator = DecimalSeparator();
    std::string plain;  // the number with a decimal point, for the C reader
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ') ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) plain += text[i++];
    int digits = 0;
    bool separatorSeen = false;
    for (; i < n; ++i) {
        if (IsDigit(text[i])) {
            plain += text[i];
            ++digits;
        } else if (text[i] == separator && !separatorSeen) {
            separatorSeen = true;
            plain += '.';
        } else {
            break;
        }
    }
    if (digits == 0 && !separatorSeen) throw EConvertError::NotAFloat(text);
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        plain += 'e';
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) plain += text[i++];
        int exponentDigits = 0;
        for (; i < n && IsDigit(text[i]); ++i, ++exponentDigits) plain += text[i];
        if (exponentDigits == 0) throw EConvertError::NotAFloat(text);
    }
    while (i < n && text[i] == ' ') ++i;
    if (i != n) throw EConvertError::NotAFloat(text);
    if (digits == 0) return 0.0;  // a lone separator reads as zero
    errno = 0;
    char* end = nullptr;
    const double value = StrtodC(plain.c_str(), &end);
    if (std::isinf(value) || (errno == ERANGE && std::fabs(value) == HUGE_VAL)) throw EConvertError::NotAFloat(text);
    return value;
}

namespace {

std::string WithSeparator(std::string number) {
    for (char& c : number)
        if (c == '.') c = DecimalSeparator();
    return number;
}

// A fixed-point text that rounds to zero loses its minus sign.
std::string DropNegativeZero(std::string number) {
    if (!number.empty() && number[0] == '-' && number.find_first_of("123456789") == std::string::npos)
        number.erase(0, 1);
    return number;
}

std::string Printf(const char* format, int places, double value) {
    char buffer[512];
    const locale_t previous = uselocale(CLocale());
    std::snprintf(buffer, sizeof buffer, format, places, value);
    uselocale(previous);
    return buffer;
}

// Fixed-point with the given places, rounded half away from zero on the
// shortest decimal form of the value: 2.5 gives "3" and 0.125 gives "0.13",
// as a reader of the number expects.
std::string RoundedFixed(double value, int places) {
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed);
    if (result.ec != std::errc()) return Printf("%.*f", places, value);
    std::string digits(buffer, result.ptr);
    std::size_t point = digits.find('.');
    if (point == std::string::npos) {
        point = digits.size();
        digits += '.';
    }
    digits.append(static_cast<std::size_t>(places) + 1, '0');  // pad so the rounding digit exists
    std::string kept = digits.substr(0, point + 1 + static_cast<std::size_t>(places));
    const bool roundUp = digits[point + 1 + static_cast<std::size_t>(places)] >= '5';
    if (roundUp) {
        std::size_t i = kept.size();
        for (;;) {
            if (i == 0) {
                kept.insert(kept.begin(), '1');
                break;
            }
            --i;
            if (kept[i] == '.') continue;
            if (kept[i] == '9') {
                kept[i] = '0';
                continue;
            }
            ++kept[i];
            break;
        }
    }
    if (places == 0) kept.pop_back();  // no places: no point
    return (value < 0 ? "-" : "") + kept;
}

}  // namespace

AnsiString FloatToStrF(double value, TFloatFormat format, int precision, int digits) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    if (precision < 1) precision = 1;
    if (precision > 18) precision = 18;
    if (digits < 0) digits = 0;
    if (digits > 18) digits = 18;
    const bool tooLarge = std::fabs(value) >= std::pow(10.0, precision);
    if (format == ffGeneral || ((format == ffFixed || format == ffNumber) && tooLarge))
        return WithSeparator(Printf("%.*G", precision, value));
    if (format == ffExponent) return WithSeparator(Printf("%.*E", precision - 1, value));
    std::string fixed = DropNegativeZero(RoundedFixed(value, digits));
    if (format == ffNumber) {
        // Thousands grouped with the point, as beside the decimal comma.
        const char group = '.';
        const std::size_t start = (!fixed.empty() && fixed[0] == '-') ? 1 : 0;
        std::size_t point = fixed.find('.');
        if (point == std::string::npos) point = fixed.size();
        std::string grouped = WithSeparator(fixed.substr(point));
        for (std::size_t k = point, count = 0; k > start; --k, ++count) {
            if (count > 0 && count % 3 == 0) grouped.insert(grouped.begin(), group);
            grouped.insert(grouped.begin(), fixed[k - 1]);
        }
        return fixed.substr(0, start) + grouped;
    }
    return WithSeparator(fixed);
}

long AtoL(const AnsiString& text) {
    std::size_t i = 0;
    auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (i < text.size() && isSpace(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // Accumulated as a negative number so that LONG_MIN fits; saturates
    // like strtol instead of overflowing.
    long value = 0;
    bool saturated = false;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        const int digit = text[i] - '0';
        if (saturated) continue;
        if (value < (LONG_MIN + digit) / 10) {
            saturated = true;
            continue;
        }
        value = value * 10 - digit;
    }
    if (saturated) return negative ? LONG_MIN : LONG_MAX;
    if (negative) return value;
    return value == LONG_MIN ? LONG_MAX : -value;
}
