// The 3D globe drawn behind the menus.
#pragma once
#include <memory>

class TKRVGlobe {
public:
    // 1 when the globe is drawn behind the menus.
    int active = 1;

    // Tints the globe's camera with the background colour Col4.
    void UpdateCameraColour();
    // Shows or hides the globe's entities; also empties gStadiumList.
    void ShowGlobeEntities(int show);
};

// The menu globe; null while the 3D globe is not set up.
extern std::shared_ptr<TKRVGlobe> gGlobe;
