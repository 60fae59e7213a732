// The 3D part of the start-up wiring.
#include "shell/StartUpWiring3D.h"

#include "match/MatchEngine.h"
#include "match/TBall.h"
#include "shell/AssetLoaders.h"
#include "shell/KRVGlobe.h"

// These stay null until SetUpStartUpWiring3D runs, and gPlayerPreviewMesh is not set there at all.
TEntityPtr gDomeMesh;
TEntityPtr gConeMesh;
std::vector<TTexturePtr> gConeTextures;
TEntityPtr gPlayerCursorSprite;
TEntityPtr gPlayerMesh;
TEntityPtr gPlayerPreviewMesh;

void SetUpStartUpWiring3D()
{
    gCamera = CreateCamera();
    HideEntity(gCamera);
    gDomeMesh = LoadMyMesh("Media/Pitch/Dome.b3d");
    gConeMesh = LoadMyMesh("Media/Pitch/Cone.b3d");
    // Emptied first, so that a second run does not append the three maps again. The list order
    // fixes the indices: 0 is ConeMapr, 1 is ConeMapb and 2 is ConeMapg.
    gConeTextures.clear();
    for (const char* file : {"Media/Pitch/ConeMapr.png", "Media/Pitch/ConeMapb.png", "Media/Pitch/ConeMapg.png"})
        gConeTextures.push_back(LoadMyTexture(file, 1));
    UpdateNormals(gDomeMesh);
    UpdateNormals(gConeMesh);
    // Both are hidden once their normals are updated, so the templates themselves do not show in
    // the scene.
    HideEntity(gDomeMesh);
    HideEntity(gConeMesh);
    gPlayerCursorSprite = LoadMySprite("Media/Player/Cursor2.png", 2);
    ScaleEntity(gPlayerCursorSprite, 35, 35, 35);
    SpriteViewMode(gPlayerCursorSprite, 2);
    RotateEntity(gPlayerCursorSprite, 90, 1, 0);
    EntityColour(gPlayerCursorSprite, 0, 255, 0);
    HideEntity(gPlayerCursorSprite);
    gPlayerMesh = LoadMyAnimMesh("Media/Player/Player.b3d");
    UpdateNormals(gPlayerMesh);
    HideEntity(gPlayerMesh);
    gGlobe = TKRVGlobe::CreateGlobe();
    CreateTempBall();
}
