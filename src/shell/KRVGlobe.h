// The globe behind the menus: a spinning Earth, or a match ball, or the wizard's player preview.
#pragma once
#include <memory>

class TKRVGlobe {
public:
    // 0: nothing 3D is drawn and the 2D background takes its place.
    int active = 0;
    // Draws the backdrop of the start and career screens; once per frame while no match or race runs.
    void DrawGlobe();
};

// The one globe; null until the start-up wiring makes it.
extern std::shared_ptr<TKRVGlobe> gGlobe;
