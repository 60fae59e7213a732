// The menu globe behind the screens. The 3D globe is not built yet: its calls only log.
#include "shell/Globe.h"

#include <string>

#include "data/Log.h"

std::shared_ptr<TKRVGlobe> gGlobe;

void TKRVGlobe::UpdateCameraColour() { WriteLog("UpdateCameraColour"); }

void TKRVGlobe::ShowGlobeEntities(int show) { WriteLog("ShowGlobeEntities: " + std::to_string(show)); }
