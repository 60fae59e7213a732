// The menu globe behind the screens.
#include "shell/Globe.h"

std::shared_ptr<TKRVGlobe> gGlobe;
