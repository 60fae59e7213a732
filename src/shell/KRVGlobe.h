// The globe behind the menus: a spinning Earth, or a match ball, or the wizard's player preview, and the
// camera that views it.
#pragma once
#include <memory>

#include "platform/Scene3D.h"

class TKRVGlobe {
public:
    // 0: nothing 3D is drawn and the 2D background takes its place.
    int active = 0;
    TEntityPtr camera_globe;  // views the Earth
    float globe_spin = 0.0f;  // roll of the Earth in degrees

    // Draws the backdrop of the start and career screens; once per frame while no match or race runs.
    void DrawGlobe();
    // Tints the globe's camera with the background colour Col4.
    void UpdateCameraColour();
    // Shows or hides the globe's entities; also empties gStadiumList.
    void ShowGlobeEntities(int show);
};

// The one globe; null until the start-up wiring makes it.
extern std::shared_ptr<TKRVGlobe> gGlobe;
