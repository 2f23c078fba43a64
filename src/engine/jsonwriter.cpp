/*
 * Writes JSON scalars and builds objects and arrays as text. A number is formatted in the C locale
 * by trying printf precisions from one significant digit upward until strtod or strtof reads the
 * same value back. Those digits are then rendered in fixed and in scientific form, and the shorter
 * wins. Strings are escaped character by character, and Object and Array insert a comma before
 * every member but the first.
 */
#include "jsonwriter.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace Json {

namespace {

// printf and strtod in the C locale, whatever locale the face has set.
locale_t cLocale()
{
    // Created once and kept for the program's life. uselocale switches only the calling thread, so
    // other threads keep their locale.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

template <typename T>
bool readsBack(const char *text, T value)
{
    // A float is checked with strtof. 0.1f already reads back from "1e-01", where matching it as a
    // double would need far more digits.
    if constexpr (sizeof(T) == sizeof(float))
        return std::strtof(text, nullptr) == value;
    else
        return std::strtod(text, nullptr) == value;
}

// The significant digits (no point) and the decimal exponent of the first
// one, with as few digits as read back to the same value.
template <typename T>
void shortestDigits(T value, std::string &digits, int &exponent)
{
    // Nine digits always recover a float and seventeen a double. On reaching the limit, the last
    // attempt is kept.
    const int most = sizeof(T) == sizeof(float) ? 9 : 17;
    char buffer[64];
    for (int precision = 1; precision <= most; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, static_cast<double>(value));
        if (readsBack(buffer, value) || precision == most)
            break;
    }
    const std::string text(buffer);
    const auto e = text.find('e');
    // Keeps the digits before 'e' and drops the point. "1.25e+02" gives "125" with exponent 2.
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] >= '0' && text[i] <= '9')
            digits += text[i];
    exponent = std::atoi(text.c_str() + e + 1);
}

// A whole number past its significant digits is written with its exact
// digits, not zeros: as long, and nearer the value.
std::string fixedForm(double magnitude, const std::string &digits, int exponent)
{
    const int count = static_cast<int>(digits.size());
    if (exponent < 0)
        return "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    if (exponent + 1 > count) {
        char buffer[400];
        // For 1e20, %.0f writes the exact digits. The 400-byte buffer holds the 309 digits of the
        // largest double.
        std::snprintf(buffer, sizeof buffer, "%.0f", magnitude);
        return buffer;
    }
    // Digits "125" with exponent 2 give "125"; with exponent 0, the next branch gives "1.25".
    if (exponent + 1 == count)
        return digits;
    return digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
        digits.substr(static_cast<std::size_t>(exponent + 1));
}

std::string scientificForm(const std::string &digits, int exponent)
{
    std::string text = digits.substr(0, 1);
    if (digits.size() > 1)
        text += "." + digits.substr(1);
    const int magnitude = std::abs(exponent);
    text += exponent < 0 ? "e-" : "e+";
    // The exponent always has at least two digits: 1e5 becomes "1e+05".
    if (magnitude < 10)
        text += '0';
    return text + std::to_string(magnitude);
}

template <typename T>
std::string shortest(T value)
{
    if (!std::isfinite(value))
        return "null";
    // signbit keeps the sign of -0.0, which then writes "-0".
    std::string sign = std::signbit(value) ? "-" : "";
    if (value == 0)
        return sign + "0";
    const locale_t previous = uselocale(cLocale());
    std::string digits;
    int exponent = 0;
    shortestDigits(std::fabs(value), digits, exponent);
    const std::string fixed = fixedForm(std::fabs(static_cast<double>(value)), digits, exponent);
    uselocale(previous);
    const std::string scientific = scientificForm(digits, exponent);
    // On a tie fixed wins. "0.005" and "5e-03" are both five characters, so fixed is chosen, while
    // 1e20 takes "1e+20" over its 21 fixed characters.
    return sign + (scientific.size() < fixed.size() ? scientific : fixed);
}

} // namespace

std::string number(float value) { return shortest(value); }
std::string number(double value) { return shortest(value); }
std::string number(int value) { return std::to_string(value); }

std::string string(std::string_view utf8)
{
    std::string out = "\"";
    for (const char c : utf8) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    return out + '"';
}

std::string boolean(bool value) { return value ? "true" : "false"; }

Object &Object::add(std::string_view key, const std::string &jsonValue)
{
    // More than the opening bracket means a member is already written, so a comma goes first.
    if (m_text.size() > 1)
        m_text += ',';
    m_text += string(key) + ':' + jsonValue;
    return *this;
}

Array &Array::add(const std::string &jsonValue)
{
    if (m_text.size() > 1)
        m_text += ',';
    m_text += jsonValue;
    return *this;
}

} // namespace Json
