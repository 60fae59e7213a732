// The menu globe behind the screens: the spinning Earth and the camera that views it.
#pragma once
#include <memory>

#include "platform/Scene3D.h"

class TKRVGlobe {
public:
    int active = 0;
    TEntityPtr camera_globe;  // views the Earth
    float globe_spin = 0.0f;  // roll of the Earth in degrees
};

// The one globe; null until it is created.
extern std::shared_ptr<TKRVGlobe> gGlobe;
