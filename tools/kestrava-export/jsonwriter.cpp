/*
 * Turns values into JSON text that callers join together. Numbers, strings and booleans come back
 * as ready-made fragments. Object and Array append such fragments to a text that starts with its
 * opening bracket and gets its closing bracket only when text() is read. Keys keep the order of
 * the add calls, and nothing checks that a value passed in is valid JSON.
 */
#include "jsonwriter.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace Json {

namespace {
template <typename T>
QByteArray shortest(T value)
{
    if (!std::isfinite(value))
        return "null";
    char buffer[64];
    // to_chars with no format or precision writes the shortest digits that read back to the same
    // value in T, so 0.1f gives 0.1 rather than the longer decimal of its double widening.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QByteArray(buffer, static_cast<qsizetype>(result.ptr - buffer));
}
} // namespace

QByteArray number(float value) { return shortest(value); }
QByteArray number(double value) { return shortest(value); }
QByteArray number(int value) { return QByteArray::number(value); }

QByteArray string(std::string_view utf8)
{
    QByteArray out = "\"";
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

QByteArray string(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    return string(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
}

QByteArray boolean(bool value) { return value ? "true" : "false"; }

Object &Object::add(const char *key, const QByteArray &jsonValue)
{
    // A size above 1 means something follows the opening brace, so only the first member goes in
    // without a comma.
    if (m_text.size() > 1)
        m_text += ',';
    m_text += string(std::string_view(key)) + ':' + jsonValue;
    return *this;
}

Array &Array::add(const QByteArray &jsonValue)
{
    if (m_text.size() > 1)
        m_text += ',';
    m_text += jsonValue;
    return *this;
}

} // namespace Json
