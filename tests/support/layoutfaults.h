// What can be wrong in a window's layout table without any widget built:
// rows the builder would put in the wrong place or whose settings it would
// silently ignore. Each fault is one readable line; a sound table has none.
#pragma once

#include "engine/layout.h"

#include <string>
#include <vector>

std::vector<std::string> layoutFaults(const WindowLayout &layout);
