// The chopper window's controls, in the order the window stacks them.
#pragma once

#include "engine/layout.h"

extern const WindowLayout HachLayout;
