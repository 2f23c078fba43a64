#pragma once

#include "ui/studyregistry.h"

// Every family of studies, registered: the rectifiers, the AC voltage
// controllers, the choppers and the inverters.
const StudyRegistry &studyRegistry();
