// The globe behind the menus: a spinning Earth with clouds and a glowing atmosphere, or a spinning match ball,
// or the wizard's player preview, with the cameras and the light that view them.
#pragma once
#include <memory>

#include "platform/Scene3D.h"

class TKRVGlobe {
public:
    // 0: nothing 3D is drawn and the 2D background takes its place.
    int active = 0;
    TEntityPtr globe;
    TTexturePtr globetex1;
    TTexturePtr globenormaltex;
    TEntityPtr krvball;
    TTexturePtr balltex1;
    TEntityPtr cloud1;
    TTexturePtr cloudtex1;
    TEntityPtr cloud2;
    TEntityPtr gcam_pivot;
    TEntityPtr atmosphere;
    TEntityPtr camera_globe;
    TEntityPtr camera_player;
    TEntityPtr sunlight;
    float ballalpha = 1.0f;
    TTexturePtr reflection;
    float globe_tilt = 0.0f;
    float globe_tiltspeed = 0.2f;
    float globe_zoom = 1.0f;
    float globe_DefaultZoom = 1.0f;
    float globe_spin = 0.0f;  // roll of the Earth in degrees
    float globe_spinspeed = 1.0f;
    float cloud_spin1 = 0.0f;
    float cloud_spinspeed1 = 0.03f;
    float cloud_spin2 = 0.0f;
    float cloud_spinspeed2 = 0.05f;
    int viewingtype = 0;

    // Builds the Earth, the clouds (high detail), the ball, the atmosphere, the cameras and the light; ends the
    // program when the atmosphere picture is missing.
    static std::shared_ptr<TKRVGlobe> CreateGlobe();
    // Shows the entities of a view type: 0 nothing, 1 the Earth, 2 the wizard's player, 3 the ball.
    void ShowGlobeEntities(int show);
    // Draws the backdrop of the start and career screens; once per frame while no match or race runs.
    void DrawGlobe();
    // Tints both cameras with the background colour Col4.
    void UpdateCameraColour();
};

// The one globe; null until the start-up wiring makes it.
extern std::shared_ptr<TKRVGlobe> gGlobe;
