// The 3D scene on a real window: the stadium built from the media with a running player, and the globe's ball
// and Earth behind the menus. Each frame is kept as a picture in the build folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <dlfcn.h>

#include "StadiumSetUp.h"
#include "TestSupport.h"
#include "base/ProgramValues.h"
#include "match/MatchEngine.h"
#include "match/MatchGeometry.h"
#include "platform/Draw2D.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Pixmap.h"
#include "shell/Draw.h"
#include "shell/KRVGlobe.h"

namespace {

const bool gDriverPinned = [] {
    return dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE) != nullptr;
}();

class SceneDisplayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) GTEST_SKIP() << "no display";
        m_Old = CurrentDir();
        ASSERT_TRUE(ChangeDir(SourcePath("game")));
        SetGraphicsDriver(GRAPHICS_OPENGL);
        ASSERT_TRUE(Graphics(800, 600, false));
    }
    void TearDown() override
    {
        ClearWorld();
        CloseGraphics();
        if (!m_Old.empty()) ChangeDir(m_Old);
    }
    std::string m_Old;
};

struct TRGB {
    int r, g, b;
};

TRGB At(const TPixmap& p, int x, int y)
{
    const uint8_t* c = p.PixelPtr(x, y);
    return {c[0], c[1], c[2]};
}

} // namespace

TEST_F(SceneDisplayTest, TheStadiumShowsGrassLinesAndSkyAroundARunningPlayer)
{
    TStadiumScene scene = BuildStadiumScene(1, 0);
    ASSERT_TRUE(scene.stadium && scene.sky && scene.ground);
    ASSERT_EQ(scene.players.size(), 1u);
    TPixmapPtr frame;
    for (int pass = 0; pass < 8; ++pass) {
        StepStadiumScene(scene, 1);
        RenderWorld();
        if (pass == 7) frame = GrabPixmap(0, 0, 800, 600);
        Flip(0);
    }
    ASSERT_NE(frame, nullptr);
    SavePixmapPNG(*frame, BinaryPath("StadiumScene.png"));
    // The player runs: his frame moved on within RUN.
    EXPECT_EQ(Animating(scene.players[0]), 1);
    EXPECT_GT(scene.players[0]->m_PoseFrame, 49);
    // Sky at the top, grass in front of the camera.
    TRGB sky = At(*frame, 400, 40);
    EXPECT_GT(sky.b, sky.r + 40);
    EXPECT_GT(sky.b, sky.g);
    TRGB grass = At(*frame, 200, 470);
    EXPECT_GT(grass.g, grass.r + 40);
    EXPECT_GT(grass.g, grass.b + 40);
    // A painted line: somewhere round the halfway line's projection the picture turns pale.
    CameraProject(scene.camera, float(gMatchEngine->SideLineL) / 2, 0, 0);
    int cx = int(ProjectedX()), cy = int(ProjectedY()), pale = 0;
    for (int y = cy - 6; y <= cy + 6; ++y)
        for (int x = cx - 6; x <= cx + 6; ++x) {
            TRGB c = At(*frame, std::clamp(x, 0, 799), std::clamp(y, 0, 599));
            if (c.r > 120 && c.b > 100) ++pale;
        }
    EXPECT_GT(pale, 0) << "no line at " << cx << ", " << cy;
    FreeStadiumScene(scene);
}

TEST_F(SceneDisplayTest, TheGlobeShowsTheSpinningBallAndTheEarthWithClouds)
{
    gDetail = 1;
    Col4 = "101828";
    gGlobe = TKRVGlobe::CreateGlobe();
    ASSERT_NE(gGlobe, nullptr);
    gGlobe->active = 1;
    for (int view : {3, 1}) {
        gGlobe->ShowGlobeEntities(view);
        TPixmapPtr frame;
        for (int pass = 0; pass < 6; ++pass) {
            gGlobe->DrawGlobe();
            if (pass == 5) frame = GrabPixmap(0, 0, 800, 600);
            Flip(0);
        }
        ASSERT_NE(frame, nullptr);
        SavePixmapPNG(*frame, BinaryPath(view == 3 ? "GlobeBall.png" : "GlobeEarth.png"));
        // The middle shows the ball or the Earth, the corner the camera's colour.
        TRGB corner = At(*frame, 5, 5), middle = At(*frame, 400, 300);
        EXPECT_EQ(corner.r, 0x10);
        EXPECT_EQ(corner.b, 0x28);
        EXPECT_GT(middle.r + middle.g + middle.b, corner.r + corner.g + corner.b + 60);
    }
    gGlobe.reset();
    gDetail = 0;
}

TEST_F(SceneDisplayTest, AGroundReachingBehindTheCameraAndAFullBrightColourShowAsTheyAre)
{
    TEntityPtr camera = CreateCamera();
    CameraClsColour(camera, 0, 0, 40);
    // A ground under the eye from behind it to far ahead, full-bright green over blue vertex colours.
    TEntityPtr ground = CreateCube();
    PositionEntity(ground, 0, -2, 0);
    ScaleEntity(ground, 100, 0.1f, 100);
    for (int v = 0; v < CountVertices(ground, 1); ++v) VertexColour(ground, 1, v, 0, 0, 255);
    EntityColour(ground, 30, 200, 60);
    EntityFX(ground, FX_FULLBRIGHT);
    // A half-seen red cube across the right edge and one out of view.
    TEntityPtr edge = CreateCube(), outside = CreateCube();
    PositionEntity(edge, 10.5f, 0, 10);
    PositionEntity(outside, 30, 0, 10);
    for (const TEntityPtr& cube : {edge, outside}) {
        EntityColour(cube, 255, 0, 0);
        EntityFX(cube, FX_FULLBRIGHT);
    }
    RenderWorld();
    EXPECT_EQ(TrisRendered(), 24) << "the ground and the cube across the edge";
    TPixmapPtr frame = GrabPixmap(0, 0, 800, 600);
    Flip(0);
    ASSERT_NE(frame, nullptr);
    for (const auto& [x, y] : {std::pair{400, 590}, {400, 320}, {20, 500}}) {
        const TRGB c = At(*frame, x, y);
        EXPECT_EQ(c.r, 30) << x << ", " << y;
        EXPECT_EQ(c.g, 200) << x << ", " << y;
        EXPECT_EQ(c.b, 60) << x << ", " << y;
    }
    EXPECT_EQ(At(*frame, 400, 100).b, 40) << "the camera's colour above the horizon";
    EXPECT_EQ(At(*frame, 790, 300).r, 255) << "the cube across the edge reaches it";
}

TEST_F(SceneDisplayTest, KeptVerticesFollowEveryChangeOfTheColoursTheyCarry)
{
    TEntityPtr camera = CreateCamera();
    CameraClsColour(camera, 0, 0, 0);
    TEntityPtr cube = CreateCube();
    PositionEntity(cube, 0, 0, 5);
    EntityFX(cube, FX_FULLBRIGHT);
    EntityColour(cube, 255, 0, 0);
    auto middle = [] {
        RenderWorld();
        TPixmapPtr frame = GrabPixmap(0, 0, 800, 600);
        Flip(0);
        return frame ? At(*frame, 400, 300) : TRGB{-1, -1, -1};
    };
    EXPECT_EQ(middle().r, 255);
    // The same mesh drawn again in another full-bright colour.
    EntityColour(cube, 0, 255, 0);
    TRGB c = middle();
    EXPECT_EQ(c.r, 0);
    EXPECT_EQ(c.g, 255);
    // Its own vertex colours, then those colours changed.
    EntityFX(cube, FX_FULLBRIGHT | FX_VERTEXCOLOUR);
    for (int v = 0; v < CountVertices(cube, 1); ++v) VertexColour(cube, 1, v, 0, 0, 255);
    c = middle();
    EXPECT_EQ(c.g, 0);
    EXPECT_EQ(c.b, 255);
    for (int v = 0; v < CountVertices(cube, 1); ++v) VertexColour(cube, 1, v, 255, 255, 0);
    c = middle();
    EXPECT_EQ(c.r, 255);
    EXPECT_EQ(c.g, 255);
    EXPECT_EQ(c.b, 0);
}
