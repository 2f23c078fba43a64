// The information window: one read-only text box filling it, which the user
// can scroll, select and copy, with the short course of a family of
// converters.
#pragma once

#include "engine/layout.h"

extern const WindowLayout MessageLayout;
