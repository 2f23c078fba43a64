// Fuzzing the reader of typed numbers: whatever bytes are typed, it must
// return without fault, never NaN, ignore blanks, honour a leading minus sign,
// and read back what the program writes.
#include "core/numbers.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void fault(const char *what, std::string_view input)
{
    std::fprintf(stderr, "numbers_fuzz: %s for input of %zu bytes: '%.*s'\n", what, input.size(),
                 static_cast<int>(input.size()), input.data());
    std::abort();
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string withoutBlanks(std::string_view text)
{
    std::string out;
    for (char c : text)
        if (!isBlank(c))
            out.push_back(c);
    return out;
}

bool sameNumber(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    const double value = readNumber(input);
    if (std::isnan(value))
        fault("NaN read", input);

    const std::string compact = withoutBlanks(input);
    if (!sameNumber(readNumber(compact), value))
        fault("blanks changed the value", input);

    // A text starting with a digit or a point reads as the opposite once a
    // minus sign is put in front of it.
    if (!compact.empty() && ((compact[0] >= '0' && compact[0] <= '9') || compact[0] == '.')) {
        const double negated = readNumber("-" + std::string(input));
        if (!sameNumber(negated, -value))
            fault("a leading minus did not negate the value", input);
    }

    // What the program writes, it reads back (fifteen significant digits).
    if (std::isfinite(value)) {
        const std::string written = formatNumber(value);
        const double back = readNumber(written);
        if (std::fabs(back - value) > 1e-14 * std::fabs(value))
            fault("a written number did not read back", input);
        if (formatNumber(value, ",").find('.') != std::string::npos)
            fault("the decimal separator was not used", input);
    }
    return 0;
}
