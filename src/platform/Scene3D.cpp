// The 3D scene kit as the game reaches it. No scene exists yet: projections land on (0, 0) and every
// entity stands at the origin.
#include "platform/Scene3D.h"

#include "data/Log.h"

void CameraProject(const TEntityPtr& /*camera*/, float /*x*/, float /*y*/, float /*z*/)
{
    WriteLog("CameraProject: no 3D scene yet");
}

float ProjectedX() { return 0.0f; }

float ProjectedY() { return 0.0f; }

float EntityX(const TEntityPtr& /*entity*/, int /*global*/) { return 0.0f; }

float EntityY(const TEntityPtr& /*entity*/, int /*global*/) { return 0.0f; }

float EntityZ(const TEntityPtr& /*entity*/, int /*global*/) { return 0.0f; }
