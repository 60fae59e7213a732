// The globe behind the menus. The 3D scene kit is not there yet, so the globe is always inactive and the
// main background takes its place.
#include "shell/KRVGlobe.h"

#include <string>

#include "data/Log.h"
#include "platform/Draw2D.h"
#include "shell/Draw.h"

std::shared_ptr<TKRVGlobe> gGlobe;

void TKRVGlobe::DrawGlobe() { DrawBackground(SOLIDBLEND); }

void TKRVGlobe::UpdateCameraColour() { WriteLog("UpdateCameraColour"); }

void TKRVGlobe::ShowGlobeEntities(int show) { WriteLog("ShowGlobeEntities: " + std::to_string(show)); }
