// The main window's client area: the photograph of power components under
// the menu bar (the menu bar itself is the main menu's tree).
#pragma once

#include "engine/layout.h"

extern const WindowLayout MenuLayout;
