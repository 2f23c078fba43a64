// The window of the burst-firing controller and the cycloconverter, as data.
#pragma once

#include "engine/layout.h"

extern const WindowLayout TrainImpLayout;
