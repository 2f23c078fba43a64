// The credits "A propos..." writes into the splash window: the product and
// its authors, a line announcing the same workshop's other titles, then one
// line per title, lines separated by "\r\n".
#pragma once

#include <string_view>

extern const std::string_view CreditsText;
