// The globe behind the menus: the Earth (turned so that the stadiums' points fall on their countries), its
// clouds and atmosphere, the spinning ball, and the turn toward a stadium while a match loads.
#include "shell/KRVGlobe.h"

#include <cmath>
#include <string>

#include "base/FrameClock.h"
#include "base/KitColours.h"
#include "base/MoneyHelpers.h"
#include "base/ProgramValues.h"
#include "base/SettingsFiles.h"
#include "data/Stadium.h"
#include "gui/GuiManager.h"
#include "match/Match.h"
#include "platform/Draw2D.h"
#include "platform/Log.h"
#include "platform/RuntimeError.h"
#include "shell/AssetLoaders.h"
#include "shell/Draw.h"
#include "shell/StartUpWiring3D.h"

// CreateGlobe returns its globe without storing it here, so this stays null until a caller assigns
// it.
std::shared_ptr<TKRVGlobe> gGlobe;

namespace {

// The wizard's preview player turns this many degrees a frame at the standard pace.
const float kPreviewTurnDegrees = 1.0f;

// A sphere whose poles lie along z with longitude 90 east at +y, like the Earth picture expects.
TEntityPtr GlobeSphere()
{
    // Built unturned and at unit scale; each caller turns and scales its own copy.
    TEntityPtr sphere = CreateSphere(32);
    UpdateNormals(sphere);
    EntityFX(sphere, 1);
    return sphere;
}

} // namespace

// Builds every entity once; afterwards ShowGlobeEntities only switches which of them are visible,
// and DrawGlobe moves them each frame. The entities are created even when active is 0, since only
// DrawGlobe looks at that flag.
std::shared_ptr<TKRVGlobe> TKRVGlobe::CreateGlobe()
{
    WriteLog("CreateGlobe");
    auto g = std::make_shared<TKRVGlobe>();
    g->active = int(LoadVariable("Settings/Engine.ini", "cGlobeActive", 0, 1));
    WriteLog("LoadGlobeMesh");
    g->globe = GlobeSphere();
    g->globetex1 = LoadMyTexture("Media/Planet/earthmap.png", 9);
    g->globenormaltex = LoadMyTexture("Media/Planet/earthmapnormal.png", 9);
    TextureBlend(g->globetex1, 2);
    TextureBlend(g->globenormaltex, 4);
    if (g->globetex1) EntityTexture(g->globe, g->globetex1, 0, 1);
    // RotateMesh turns the vertices and leaves the entity's own angles at zero, so DrawGlobe can
    // spin the Earth about its poles with the z angle alone. The first turn lays the poles along
    // z, the second shifts the longitude; swapping them gives a different result.
    RotateMesh(g->globe, -90, 0, 0);
    RotateMesh(g->globe, 0, 0, 90);
    // With gDetail off no cloud layers are made, yet ShowGlobeEntities and DrawGlobe still pass
    // them on, so the entity calls must accept unset ones.
    if (gDetail) {
        g->cloudtex1 = LoadMyTexture("Media/Planet/earthcloudmap.png", 2);
        g->cloud1 = GlobeSphere();
        RotateMesh(g->cloud1, -90, 0, 0);
        // One percent larger than the Earth, so the clouds lie just above the ground instead of in
        // the same surface.
        ScaleEntity(g->cloud1, 1.01f, 1.01f, 1.01f);
        EntityAlpha(g->cloud1, 0.4f);
        g->cloud2 = GlobeSphere();
        RotateMesh(g->cloud2, -90, 0, 0);
        // Adds to the turn above: -90 + 270 = 180 degrees, against -90 for the first layer. The
        // two layers therefore show different parts of the same picture over any one place.
        RotateMesh(g->cloud2, 270, 0, 0);
        ScaleEntity(g->cloud2, 1.01f, 1.01f, 1.01f);
        EntityAlpha(g->cloud2, 0.2f);
        if (g->cloudtex1) {
            EntityTexture(g->cloud1, g->cloudtex1);
            EntityTexture(g->cloud2, g->cloudtex1);
        }
    }
    WriteLog("LoadBallMesh");
    g->krvball = LoadMyMesh("Media/Ball/ball.b3d");
    if (g->krvball) {
        ScaleMesh(g->krvball, 0.25f, 0.25f, 0.25f);
        // The same two turns as the Earth, so the ball also spins with its z angle alone.
        RotateMesh(g->krvball, -90, 0, 0);
        RotateMesh(g->krvball, 0, 0, 90);
        EntityFX(g->krvball, 0);
        g->balltex1 = LoadMyTexture("Media/Ball/Ball_Normal.jpg", 9);
        if (g->balltex1) EntityTexture(g->krvball, g->balltex1, 0, 0);
        if (gDetail) {
            g->reflection = LoadMyTexture("Media/Planet/reflection.jpg", 64);
            TextureBlend(g->reflection, 3);
            if (g->reflection) EntityTexture(g->krvball, g->reflection, 0, 1);
        }
        UpdateNormals(g->krvball);
    }
    WriteLog("Load Atmosphere");
    g->atmosphere = LoadMySprite("Media/Planet/atmoswhite.png", 1);
    // The ball and the other pictures are tested and skipped when absent, but the atmosphere is
    // used unconditionally from here on.
    if (!g->atmosphere) RuntimeError("Could not load atmoswhite");
    ScaleEntity(g->atmosphere, 1.3f, 1.3f, 1.3f);
    EntityAlpha(g->atmosphere, 0.25f);
    SpriteViewMode(g->atmosphere, 2);
    EntityBlend(g->atmosphere, 3);
    EntityColour(g->atmosphere, 255, 255, 255);
    g->gcam_pivot = CreatePivot();
    // Camera and light are children of the pivot at the centre, so tilting the pivot swings both
    // around the globe and the lit side stays in view.
    g->camera_globe = CreateCamera(g->gcam_pivot);
    PositionEntity(g->camera_globe, 0, 0, -3.5f);
    CameraRange(g->camera_globe, 1, 1000);
    g->sunlight = CreateLight(2, g->gcam_pivot);
    PositionEntity(g->sunlight, 1.5f, 1.5f, -3.5f);
    g->camera_player = CreateCamera();
    CameraRange(g->camera_player, 1, 10000);
    SetCameraFov(g->camera_player, 64);
    // Must come after all entities exist, because it shows, hides and colours them. The globe
    // starts in the ball view.
    g->ShowGlobeEntities(3);
    WriteLog("Created Globe");
    return g;
}

void TKRVGlobe::ShowGlobeEntities(int show)
{
    // Stored before the switch because DrawGlobe reads it to tell the player preview from the
    // other views.
    viewingtype = show;
    WriteLog("ShowGlobeEntities:" + std::to_string(show));
    switch (show) {
    case 0:
        for (const TEntityPtr& e : {camera_globe, camera_player, globe, krvball, cloud1, cloud2, gcam_pivot, atmosphere, sunlight})
            HideEntity(e);
        break;
    // The Earth view. Unlike views 2 and 3 it keeps gStadiumList, so DrawGlobe can turn toward the
    // stadium in it.
    case 1:
        globe_DefaultZoom = 2.0f;
        UpdateCameraColour();
        EntityAlpha(atmosphere, 0.25f);
        EntityColour(atmosphere, 255, 255, 255);
        for (const TEntityPtr& e : {camera_globe, gcam_pivot, atmosphere, sunlight, globe, cloud1, cloud2}) ShowEntity(e);
        HideEntity(camera_player);
        HideEntity(krvball);
        break;
    // The player preview, seen through its own camera. Stadiums wanted later must be put in the
    // list again after this view or view 3.
    case 2:
        gStadiumList.clear();
        UpdateCameraColour();
        ShowEntity(camera_player);
        ShowEntity(sunlight);
        for (const TEntityPtr& e : {globe, cloud1, cloud2}) HideEntity(e);
        ShowEntity(atmosphere);
        HideEntity(krvball);
        break;
    // The ball view: the ball takes the place of the Earth and its clouds, under the same camera,
    // with the tilt set back to level.
    case 3:
        globe_DefaultZoom = 1.9f;
        globe_tilt = 0;
        gStadiumList.clear();
        UpdateCameraColour();
        EntityAlpha(atmosphere, 0.25f);
        EntityColour(atmosphere, 255, 255, 255);
        for (const TEntityPtr& e : {camera_globe, gcam_pivot, atmosphere, sunlight, krvball}) ShowEntity(e);
        for (const TEntityPtr& e : {globe, cloud1, cloud2, camera_player}) HideEntity(e);
        break;
    default: break;
    }
    WriteLog("GlobeShown");
}

void TKRVGlobe::UpdateCameraColour()
{
    int red = 0, green = 0, blue = 0;
    // Both cameras get the colour, so the background stays the same when the view switches between
    // them.
    ParseHexColour(Col4, red, green, blue);
    CameraClsColour(camera_globe, red, green, blue);
    CameraClsColour(camera_player, red, green, blue);
}

void TKRVGlobe::DrawGlobe()
{
    const float tf = float(GetTimeFactor());
    // Nothing moves on while the globe is inactive; spin, tilt and zoom keep their values.
    if (!active) {
        DrawBackground(SOLIDBLEND);
        return;
    }
    // The 3D scene has to be rendered outside 2D mode, and Begin2D must follow before menus are
    // drawn over it. The angles set further down show from the next frame.
    End2D();
    LightColour(sunlight, 255, 255, 255);
    // Fades the ball in by 0.01 a frame at time factor 1, so a fade from 0 takes about 100 frames.
    if (ballalpha < 1) {
        ballalpha += 0.01f * tf;
        EntityAlpha(krvball, ballalpha);
    }
    if (viewingtype == 2 && gPlayerPreviewMesh) TurnEntity(gPlayerPreviewMesh, 0, kPreviewTurnDegrees * tf, 0);
    UpdateWorld(float(gFrameElapsedMs / 1000.0 * cGameSpeed));
    RenderWorld();
    Begin2D();
    // The preview shows neither Earth nor ball, so their motion pauses here and resumes from the
    // same angles later.
    if (viewingtype == 2) return;

    float spinFactor = 1.0f, zoomTarget = globe_DefaultZoom;
    if (!gStadiumList.empty()) {
        if (CurrentScreenName() == "loadingscreen") {
            const std::shared_ptr<TStadium>& stadium = gStadiumList.front();
            stadium->PositionStadiumPanel();
            // Distance from the camera to the world's centre, which with the globe's radius gives
            // the nearest and farthest a point on its surface can be.
            const float d = std::sqrt(EntityX(camera_globe, 1) * EntityX(camera_globe, 1) +
                                      EntityY(camera_globe, 1) * EntityY(camera_globe, 1) +
                                      EntityZ(camera_globe, 1) * EntityZ(camera_globe, 1));
            const float r = MeshDepth(globe) / 2;
            const float nearest = d - r, farthest = d + r;
            // Slows the spin as the stadium comes round to the camera. With d 3.5 and r 1 the
            // range is 2.5 to 4.5, so a stadium at 2.5 gives 0.25, one at 3.5 gives 0.75 and one
            // at 4.5 gives 1.25. The test avoids dividing by zero for a globe without depth.
            if (farthest > nearest) spinFactor = 0.25f + (stadium->m_Distance - nearest) / (farthest - nearest);
            // Steps the tilt toward the negated latitude, so a stadium at 50 north is approached
            // at tilt -50.
            if (globe_tilt > -stadium->m_Latitude) globe_tilt -= std::fabs(globe_tiltspeed * tf);
            else if (globe_tilt < -stadium->m_Latitude) globe_tilt += std::fabs(globe_tiltspeed * tf);
            // Closer stadiums are enlarged more: distance 2.5 aims for zoom 4, distance 4.5 for
            // zoom 2.
            zoomTarget = 6.5f - stadium->m_Distance;
        } else {
            spinFactor = 0.5f;
            // Outside the loading screen the tilt returns to level, and is left alone once within
            // one tilt speed of 0.
            if (globe_tilt > globe_tiltspeed) globe_tilt -= std::fabs(globe_tiltspeed * tf);
            else if (globe_tilt < -globe_tiltspeed) globe_tilt += std::fabs(globe_tiltspeed * tf);
        }
    }
    ClampFloat(globe_tilt, -90, 90);
    globe_spin += globe_spinspeed * tf * spinFactor;
    if (globe_spin > 359) globe_spin = 0;
    // At tilt 0 the pivot's -90 pitch makes the camera face the equator, since the poles lie along
    // z.
    RotateEntity(gcam_pivot, -90 + globe_tilt, 0, 0);
    RotateEntity(globe, 0, 0, globe_spin);
    // Four times the globe's angle, so 30 degrees becomes 120. A whole multiple keeps the jump
    // small when globe_spin returns to 0.
    RotateEntity(gPlayerMesh, 0, 0, 4 * globe_spin);
    RotateEntity(krvball, 0, 0, globe_spin);
    cloud_spin1 += cloud_spinspeed1;
    cloud_spin2 += cloud_spinspeed2;
    if (cloud_spin1 > 359) cloud_spin1 = 0;
    if (cloud_spin2 > 359) cloud_spin2 = 0;
    // Subtracting each layer's own spin makes the clouds drift over the ground: globe 100 and
    // cloud 20 give 80.
    RotateEntity(cloud1, 0, 0, globe_spin - cloud_spin1);
    RotateEntity(cloud2, 0, 0, globe_spin - cloud_spin2);
    // Follows the pivot's pitch so that the halo stays square to the camera.
    RotateEntity(atmosphere, -90 + globe_tilt, 0, 0);
    // The 0.1 margin stops the zoom from trembling around its target: rising toward 4.0, it rests
    // at about 3.9.
    if (globe_zoom < zoomTarget - 0.1f) globe_zoom += 0.01f * tf;
    else if (globe_zoom > zoomTarget + 0.1f) globe_zoom -= 0.01f * tf;
    CameraZoom(camera_globe, globe_zoom);
}
