// The window of the phase-angle AC voltage controllers, as data.
#pragma once

#include "engine/layout.h"

extern const WindowLayout GradLayout;
