// The one Session of the browser page, shared by the page's binding files
// (the windows' steps and drawing in bindings.cpp, the measurements and
// take-away in measuresbindings.cpp), so that both speak of the same windows.
#pragma once

#include "engine/session.h"

Session &webSession();
