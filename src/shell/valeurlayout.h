// The value dialog of the calculators: the prompt (or the result) in a
// disabled frame that only displays it, the entry box first in the tab
// order, then OK (the default button) and Annuler. The dialog keeps the
// toolkit's own colours.
#pragma once

#include "engine/layout.h"

extern const WindowLayout ValeurLayout;
