/*
 * Holds the face's separator source in one function-local static; userNumber formats through
 * whatever source is set, or the point when none is.
 */
#include "numberformat.h"

#include "core/numbers.h"

namespace {
std::function<std::string()> &source()
{
    static std::function<std::string()> current;
    return current;
}
} // namespace

void setDecimalSeparatorSource(std::function<std::string()> separator) { source() = std::move(separator); }

std::string decimalSeparator() { return source() ? source()() : std::string("."); }

std::string userNumber(double value) { return formatNumber(value, decimalSeparator()); }
