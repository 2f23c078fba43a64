#include "numbers.h"

#include <cctype>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include <locale.h>

namespace {

// Reads a decimal number already checked to be digits, a point and an
// exponent ("12.5e-3"), correctly rounded and whatever the C locale says the
// decimal point is (the desktop sets the user's locale, where it may be a
// comma). False when the value is out of the range of a double, including
// results too small to be represented normally. The same path under g++ and
// em++, whose C++ library reads no floating-point numbers with from_chars.
locale_t cLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return locale;
}

bool readDecimal(const std::string &number, double &value)
{
    char *end = nullptr;
    errno = 0;
    const double read = strtod_l(number.c_str(), &end, cLocale());
    if (errno == ERANGE)
        return false;
    value = read;
    return true;
}

} // namespace

namespace {

bool isIgnoredBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The characters of the text with the blanks taken out, so that "4 0 0" is "400".
std::string withoutBlanks(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (!isIgnoredBlank(c))
            out.push_back(c);
    return out;
}

double readRadix(std::string_view digits, int radix)
{
    double value = 0;
    for (char c : digits) {
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            break;
        if (d >= radix)
            break;
        value = value * radix + d;
    }
    return value;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

double readNumber(std::string_view text)
{
    const std::string s = withoutBlanks(text);
    std::size_t pos = 0;

    if (s.size() >= 2 && s[0] == '&') {
        const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(s[1])));
        if (kind == 'H')
            return readRadix(std::string_view(s).substr(2), 16);
        if (kind == 'O')
            return readRadix(std::string_view(s).substr(2), 8);
    }

    // Collect the longest prefix of the form [sign] digits [. digits] [E [sign] digits].
    std::string number;
    bool negative = false;
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) {
        negative = s[pos] == '-';
        ++pos;
    }
    bool anyDigit = false;
    while (pos < s.size() && isDigit(s[pos])) {
        number.push_back(s[pos++]);
        anyDigit = true;
    }
    if (pos < s.size() && s[pos] == '.') {
        number.push_back(s[pos++]);
        while (pos < s.size() && isDigit(s[pos])) {
            number.push_back(s[pos++]);
            anyDigit = true;
        }
    }
    if (!anyDigit)
        return 0;
    if (pos < s.size() && (s[pos] == 'E' || s[pos] == 'e')) {
        std::size_t e = pos + 1;
        std::string exponent = "e";
        if (e < s.size() && (s[e] == '+' || s[e] == '-'))
            exponent.push_back(s[e++]);
        if (e < s.size() && isDigit(s[e])) {
            while (e < s.size() && isDigit(s[e]))
                exponent.push_back(s[e++]);
            number += exponent;
        }
    }
    if (number.front() == '.')
        number.insert(number.begin(), '0');

    double value = 0;
    if (!readDecimal(number, value)) {
        // Out of range: tell overflow from underflow by the sign of the
        // decimal exponent of the leading digit.
        const auto ePos = number.find('e');
        const std::string_view mantissa = std::string_view(number).substr(0, ePos);
        long long exp10 = 0;
        if (ePos != std::string::npos) {
            std::string_view ex = std::string_view(number).substr(ePos + 1);
            bool expNegative = !ex.empty() && ex.front() == '-';
            if (!ex.empty() && (ex.front() == '-' || ex.front() == '+'))
                ex.remove_prefix(1);
            for (char c : ex) {
                exp10 = exp10 * 10 + (c - '0');
                if (exp10 > 100000000)
                    break;
            }
            if (expNegative)
                exp10 = -exp10;
        }
        // Position of the first significant digit relative to the point.
        const auto point = mantissa.find('.');
        const std::size_t intDigits = point == std::string_view::npos ? mantissa.size() : point;
        const auto firstNonZero = mantissa.find_first_not_of("0.");
        long long magnitude = exp10;
        if (firstNonZero != std::string_view::npos) {
            if (firstNonZero < intDigits)
                magnitude += static_cast<long long>(intDigits - firstNonZero);
            else
                magnitude -= static_cast<long long>(firstNonZero - intDigits);
        }
        value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

std::string formatNumber(double value, std::string_view decimalSeparator)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Inf" : "-Inf";
    if (value == 0)
        return "0";

    // Fifteen significant digits, like the program has always shown numbers,
    // so that 0.1 + 0.2 shows as 0.3.
    // In the C locale for this thread alone: printf follows the C locale
    // that the desktop sets, where the decimal point may be a comma.
    char buffer[64];
    const locale_t previous = uselocale(cLocale());
    const int length = std::snprintf(buffer, sizeof buffer, "%.15g", value);
    uselocale(previous);
    std::string text(buffer, length > 0 ? static_cast<std::size_t>(length) : 0);
    for (char &c : text)
        if (c == 'e')
            c = 'E';

    std::string exponent;
    if (const auto e = text.find('E'); e != std::string::npos) {
        exponent = text.substr(e);
        text.erase(e);
    }
    if (text.find('.') != std::string::npos) {
        while (!text.empty() && text.back() == '0')
            text.pop_back();
        if (!text.empty() && text.back() == '.')
            text.pop_back();
    }
    if (const auto dot = text.find('.'); dot != std::string::npos)
        text.replace(dot, 1, decimalSeparator);
    return text + exponent;
}
