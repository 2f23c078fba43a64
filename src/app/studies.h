#pragma once

#include "ui/studyregistry.h"

// Every family of studies, registered; windows and entries not provided by a
// family yet open an empty study window.
const StudyRegistry &studyRegistry();
