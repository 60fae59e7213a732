// The 3D part of the start-up wiring: the match camera, the templates of the training cones and domes, the
// player model and its cursor, and the globe.
#pragma once
#include <vector>

#include "platform/Scene3D.h"

extern TEntityPtr gDomeMesh;
extern TEntityPtr gConeMesh;
extern std::vector<TTexturePtr> gConeTextures;
extern TEntityPtr gPlayerCursorSprite;
// The model of the match players, the wizard's preview and the kit screen; hidden.
extern TEntityPtr gPlayerMesh;
// The wizard's preview body while it stands; the globe's player view turns it.
extern TEntityPtr gPlayerPreviewMesh;

// Makes the camera, the hidden templates and the globe; a missing file leaves its template null.
void SetUpStartUpWiring3D();
