// The splash window's controls: the photograph, the logo and the product
// name, all inside a disabled frame so that nothing takes the focus, the
// timer that loads the other windows, and OK, hidden until the credits.
#pragma once

#include "engine/layout.h"

extern const WindowLayout DebutLayout;
