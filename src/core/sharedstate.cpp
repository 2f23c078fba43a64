/*
 * Defines the program-wide EP, each field starting at its member default.
 */
#include "sharedstate.h"

SharedState EP;
