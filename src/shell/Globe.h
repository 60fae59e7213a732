// The menu globe behind the screens: the spinning Earth and the camera that views it.
#pragma once
#include <memory>

#include "platform/Scene3D.h"

class TKRVGlobe {
public:
    // 1 when the globe is drawn behind the menus.
    int active = 1;
    TEntityPtr camera_globe;  // views the Earth
    float globe_spin = 0.0f;  // roll of the Earth in degrees

    // Tints the globe's camera with the background colour Col4.
    void UpdateCameraColour();
    // Shows or hides the globe's entities; also empties gStadiumList.
    void ShowGlobeEntities(int show);
};

// The menu globe; null while the 3D globe is not set up.
extern std::shared_ptr<TKRVGlobe> gGlobe;
