// The full stadium scene of a match built from the program folder's media, for the viewer, the display test
// and the scene benchmark: pitch and markings, goals and nets, stands, crowd, boards, corner flags, sky,
// light, camera, and running players in a kit.
#pragma once
#include <vector>

#include "platform/Scene3D.h"

struct TStadiumScene {
    TEntityPtr camera;
    TEntityPtr ground;
    TEntityPtr sky;
    TEntityPtr stadium;
    std::vector<TEntityPtr> keep;  // every other entity of the scene
    std::vector<TEntityPtr> players;
    std::vector<TEntityPtr> flakes;
};

// Builds the scene (the match engine's pitch fields set from Settings/Engine.ini); players run their RUN
// sequence in a loop. Snowflakes ride in front of the camera.
TStadiumScene BuildStadiumScene(int players, int snowflakes);
// Advances the players' running and the world by one frame.
void StepStadiumScene(TStadiumScene& scene, float frames);
void FreeStadiumScene(TStadiumScene& scene);
