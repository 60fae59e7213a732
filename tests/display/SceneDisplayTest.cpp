// The 3D scene on a real window: the stadium built from the media with a running player, and the globe's ball
// and Earth behind the menus. Each frame is kept as a picture in the build folder.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <dlfcn.h>
#include <vector>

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

namespace {

// A flat ground of quads at height 0 (x from, x to, z from, z to each), seen from above.
TEntityPtr FlatGround(const std::vector<std::array<float, 4>>& quads)
{
    TEntityPtr ground = CreateMesh();
    const int surface = CreateSurface(ground);
    for (const auto& [x0, x1, z0, z1] : quads) {
        const int first = AddVertex(ground, surface, x0, 0, z1);
        AddVertex(ground, surface, x1, 0, z1);
        AddVertex(ground, surface, x1, 0, z0);
        AddVertex(ground, surface, x0, 0, z0);
        AddTriangle(ground, surface, first, first + 1, first + 2);
        AddTriangle(ground, surface, first, first + 2, first + 3);
    }
    return ground;
}

} // namespace

// Ordered entities draw without the depth test: a sky box drawn before an opaque ground may be left out
// wherever the ground paints over it, and must show everywhere else.
TEST_F(SceneDisplayTest, AnOrderedSkyShowsWhereverAnOrderedGroundDoesNotPaintOverIt)
{
    struct TCase {
        const char* m_Name;
        float m_Pitch;                               // the camera's, downwards
        std::vector<std::array<float, 4>> m_Quads;   // the ground's
        float m_GroundAlpha;
        int m_SkyRows;  // rows from the top that show the sky alone: -1 all, 0 none, 1 some
    };
    const float big = 5000;
    std::vector<TCase> cases = {
        {"looking down at a ground that fills the view", 60, {{-big, big, -big, big}}, 1, 0},
        {"looking up, over the ground", -50, {{-big, big, -big, big}}, 1, -1},
        {"a see-through ground", 60, {{-big, big, -big, big}}, 0.5f, 0},
        {"two grounds with a gap between them", 60, {{-big, -2, -big, big}, {2, big, -big, big}}, 1, 0},
    };
    // The ground's far edge across the view at several heights within a row.
    for (float pitch : {4.0f, 7.3f, 10.0f, 12.6f, 17.9f})
        cases.push_back({"the horizon across the view", pitch, {{-big, big, -big, big}}, 1, 1});
    for (float pitch : {26.0f, 29.3f, 31.7f, 34.1f})
        cases.push_back({"a ground that ends before the far edge of the view", pitch, {{-big, big, -big, 40}}, 1, 1});
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.m_Name) + ", pitch " + std::to_string(c.m_Pitch));
        TEntityPtr camera = CreateCamera();
        CameraClsColour(camera, 255, 0, 0);
        CameraRange(camera, 1, 20000);
        PositionEntity(camera, 0, 20, 0);
        RotateEntity(camera, c.m_Pitch, 0, 0);
        TEntityPtr sky = CreateCube();
        ScaleEntity(sky, 8000, 8000, 8000);
        FlipMesh(sky);
        EntityColour(sky, 0, 0, 255);
        EntityFX(sky, FX_FULLBRIGHT);
        EntityOrder(sky, 10);
        TEntityPtr ground = FlatGround(c.m_Quads);
        EntityColour(ground, 0, 255, 0);
        EntityFX(ground, FX_FULLBRIGHT);
        EntityAlpha(ground, c.m_GroundAlpha);
        EntityOrder(ground, 5);
        RenderWorld();
        TPixmapPtr frame = GrabPixmap(0, 0, 800, 600);
        Flip(0);
        ASSERT_NE(frame, nullptr);
        // Every pixel is sky, ground or the two blended: never the camera's own colour.
        int skyRows = 0, clsPixels = 0, blended = 0;
        bool skyRow = true;
        for (int y = 0; y < 600; ++y) {
            for (int x = 0; x < 800; ++x) {
                const TRGB p = At(*frame, x, y);
                if (p.r > 0) ++clsPixels;
                if (p.b > 0 && p.g > 0) ++blended;
                skyRow = skyRow && p.b == 255 && p.g == 0;
            }
            if (skyRow) skyRows = y + 1;
        }
        EXPECT_EQ(clsPixels, 0);
        if (c.m_SkyRows == -1) {
            EXPECT_EQ(skyRows, 600);
        } else if (c.m_SkyRows == 0) {
            EXPECT_EQ(skyRows, 0);
        } else {
            EXPECT_TRUE(skyRows > 0 && skyRows < 600) << skyRows;
        }
        if (c.m_SkyRows == 0 && c.m_GroundAlpha == 1 && c.m_Quads.size() == 1) {
            EXPECT_EQ(TrisRendered(), 2) << "the sky left out";
        }
        if (c.m_GroundAlpha < 1) {
            EXPECT_GT(blended, 400 * 600) << "the sky through the ground";
        }
        if (c.m_Quads.size() == 2) {
            const TRGB gap = At(*frame, 400, 300);
            EXPECT_EQ(gap.b, 255) << "the sky in the gap";
            EXPECT_EQ(gap.g, 0);
        }
        ClearWorld();
    }
}

// See-through sprites overlap far to near. Two textures made apart from the same picture may go to the
// window in one draw, but never out of their order: a copy of the farthest sprite, which keeps together
// with it, still lies under the nearest.
TEST_F(SceneDisplayTest, SpritesOfTexturesWithTheSamePixelsStillBlendFarToNear)
{
    TEntityPtr camera = CreateCamera();
    CameraClsColour(camera, 0, 0, 0);
    TPixmap white(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) white.WritePixel(x, y, 0xFFFFFFFF);
    const TTexturePtr first = CreateTextureFromPixmap(white, TEXTURE_COLOUR | TEXTURE_ALPHA);
    const TTexturePtr second = CreateTextureFromPixmap(white, TEXTURE_COLOUR | TEXTURE_ALPHA);
    auto sprite = [](const TTexturePtr& texture, int red, int blue, float z) {
        TEntityPtr s = CreateSprite();
        EntityTexture(s, texture);
        EntityColour(s, red, 0, blue);
        EntityAlpha(s, 0.5f);
        PositionEntity(s, 0, 0, z);
        return s;
    };
    // Far to near: red, green-less blue, then (as the nearest) a copy of the red.
    TEntityPtr red = sprite(first, 255, 0, 30);
    TEntityPtr blue = sprite(second, 0, 255, 20);
    TEntityPtr copy = CopyEntity(red);
    PositionEntity(copy, 0, 0, 10);
    const auto middle = [] {
        RenderWorld();
        TPixmapPtr frame = GrabPixmap(0, 0, 800, 600);
        Flip(0);
        return frame ? At(*frame, 400, 300) : TRGB{-1, -1, -1};
    };
    // The copy is drawn with the red one, before the blue, so blue lies on top.
    TRGB c = middle();
    EXPECT_GT(c.b, c.r) << c.r << " " << c.b;
    // With no copy the three go far to near: the nearest, now red, on top.
    FreeEntity(copy);
    TEntityPtr nearest = sprite(first, 255, 0, 10);
    c = middle();
    EXPECT_GT(c.r, c.b) << c.r << " " << c.b;
}

TEST_F(SceneDisplayTest, ASecondLayerOverAnOpaqueOneLooksAlikeInOnePassAndInTwo)
{
    TEntityPtr camera = CreateCamera();
    CameraClsColour(camera, 0, 0, 0);
    TEntityPtr light = CreateLight(1);
    TurnEntity(light, 35, -40, 0);
    AmbientLight(60, 60, 60);
    // Stripes beneath; over them four quarters, each of its own colour, so that places turned or mirrored,
    // or a factor left out, show.
    TPixmapPtr stripes = CreatePixmap(16, 16), quarters = CreatePixmap(16, 16);
    const int colours[4][3] = {{250, 90, 90}, {90, 250, 90}, {90, 90, 250}, {200, 200, 120}};
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            stripes->WritePixel(x, y, x % 4 < 2 ? PixelARGB(250, 240, 200) : PixelARGB(120, 180, 220));
            const int* c = colours[(x < 8 ? 0 : 1) + (y < 8 ? 0 : 2)];
            quarters->WritePixel(x, y, PixelARGB(c[0] / 2, c[1] / 2, c[2] / 2));
        }
    }
    // A lit ball with a view-mapped shine (blend 5), and the same ball white and full-bright; a lit ball with
    // a sphere-mapped texture added over its own (blend 3); a tilted full-bright board drawn in order with a
    // texture added over its own (blend 3), both scaled.
    const struct {
        const char* what;
        int mapping, blend;
        bool white;
        const char* grab;
    } cases[] = {{"shine", TEXTURE_CUBEMAP, 5, false, "ShineOnePass.png"},
                 {"shine, white and full-bright", TEXTURE_CUBEMAP, 5, true, "WhiteShineOnePass.png"},
                 {"view-mapped added layer", TEXTURE_SPHEREMAP, 3, false, "ViewAddedLayerOnePass.png"},
                 {"added layer", 0, 3, false, "AddedLayerOnePass.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CameraFogMode(camera, 0);
        TEntityPtr thing;
        TTexturePtr first = CreateTextureFromPixmap(*stripes);
        TTexturePtr second = CreateTextureFromPixmap(*quarters, TEXTURE_COLOUR | c.mapping);
        if (c.mapping) {
            thing = CreateSphere(24);
            PositionEntity(thing, 0, 0, 3);
            EntityColour(thing, 230, 190, 150);
            if (c.white) {
                EntityColour(thing, 255, 255, 255);
                EntityFX(thing, FX_FULLBRIGHT);
            }
            TextureBlend(second, c.blend);
        } else {
            thing = CreateCube();
            PositionEntity(thing, 0, 0, 4);
            RotateEntity(thing, 30, 20, 0);
            EntityColour(thing, 200, 220, 180);
            EntityFX(thing, FX_FULLBRIGHT);
            EntityOrder(thing, 1);
            ScaleTexture(first, 0.5f, 0.5f);
            ScaleTexture(second, 0.25f, 0.5f);
            TextureBlend(second, 3);
        }
        EntityTexture(thing, first, 0, 0);
        EntityTexture(thing, second, 0, 1);
        int triangles = 0;
        const auto frame = [&triangles] {
            RenderWorld();
            triangles = TrisRendered();
            TPixmapPtr grabbed = GrabPixmap(0, 0, 800, 600);
            Flip(0);
            return grabbed;
        };
        const TPixmapPtr one = frame();
        const int onePass = triangles;
        // Fog beyond the far plane changes no colour but keeps the layers in passes of their own.
        CameraFogMode(camera, 1);
        CameraFogRange(camera, 1e5f, 1e6f);
        const TPixmapPtr two = frame();
        ASSERT_TRUE(one && two);
        SavePixmapPNG(*one, BinaryPath(c.grab));
        EXPECT_GT(onePass, 0);
        EXPECT_EQ(triangles, 2 * onePass) << "the fogged thing takes a pass for each layer";
        int shown = 0, apart = 0, largest = 0;
        for (int y = 0; y < 600; ++y) {
            for (int x = 0; x < 800; ++x) {
                const TRGB a = At(*one, x, y), b = At(*two, x, y);
                if (b.r + b.g + b.b > 0) ++shown;
                const int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
                largest = std::max(largest, d);
                if (d > 2) ++apart;
            }
        }
        EXPECT_GT(shown, 20000);
        EXPECT_EQ(apart, 0) << "largest difference " << largest;
        if (c.blend == 5) {
            // Each quarter of the shine tints its own side of the ball: red above left, green above right,
            // blue below left.
            const TRGB upLeft = At(*one, 330, 230), upRight = At(*one, 470, 230), downLeft = At(*one, 330, 370);
            EXPECT_GT(upLeft.r, upLeft.g + 20);
            EXPECT_GT(upRight.g, upRight.r + 20);
            EXPECT_GT(downLeft.b, downLeft.g + 20);
        }
        FreeEntity(thing);
    }
}

namespace {

// A quad facing the camera at the origin (looking along z), from x0 to x1 and y0 to y1 at depth z, its
// texture's top left at its top left.
void AddQuad(const TEntityPtr& mesh, int surface, float x0, float x1, float y0, float y1, float z)
{
    const int first = AddVertex(mesh, surface, x0, y1, z, 0, 0);
    AddVertex(mesh, surface, x1, y1, z, 1, 0);
    AddVertex(mesh, surface, x1, y0, z, 1, 1);
    AddVertex(mesh, surface, x0, y0, z, 0, 1);
    AddTriangle(mesh, surface, first, first + 1, first + 2);
    AddTriangle(mesh, surface, first, first + 2, first + 3);
}

} // namespace

// Ordered entities lie under every mesh drawn after them, however they go to the window: an opaque mesh
// hides them, a masked texture's holes and a see-through surface show them, and meshes paint over one
// another in their order.
TEST_F(SceneDisplayTest, OrderedEntitiesShowOnlyWhereTheMeshesAfterThemLeaveThem)
{
    TEntityPtr camera = CreateCamera();
    CameraClsColour(camera, 0, 0, 0);
    CameraRange(camera, 1, 1000);
    const auto fullBright = [](const TEntityPtr& e, int r, int g, int b) {
        EntityColour(e, float(r), float(g), float(b));
        EntityFX(e, FX_FULLBRIGHT);
    };
    // A green backdrop filling the view, drawn in order, behind a grey one drawn in order before it.
    TEntityPtr far = CreateMesh(), backdrop = CreateMesh();
    AddQuad(far, CreateSurface(far), -500, 500, -500, 500, 300);
    AddQuad(backdrop, CreateSurface(backdrop), -40, 40, -40, 40, 50);
    fullBright(far, 90, 90, 90);
    fullBright(backdrop, 0, 255, 0);
    EntityOrder(far, 10);
    EntityOrder(backdrop, 5);
    // An opaque red box in the middle.
    TEntityPtr box = CreateCube();
    PositionEntity(box, 0, 0, 6);
    fullBright(box, 255, 0, 0);
    // On the left a quad of a masked texture: blue on its left half, a hole on its right.
    TPixmapPtr halves = CreatePixmap(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) halves->WritePixel(x, y, x < 8 ? PixelARGB(0, 0, 255) : PixelARGB(0, 0, 0));
    TEntityPtr masked = CreateMesh();
    AddQuad(masked, CreateSurface(masked), -4, -2, -1, 1, 6);
    fullBright(masked, 255, 255, 255);
    EntityTexture(masked, CreateTextureFromPixmap(*halves, TEXTURE_COLOUR | TEXTURE_MASKED));
    // On the right a white quad above a half see-through magenta one, and behind the magenta one a yellow
    // box, drawn after it.
    TEntityPtr twoParts = CreateMesh();
    AddQuad(twoParts, CreateSurface(twoParts), 2, 4, 0, 1, 6);
    TBrushPtr seeThrough = CreateBrush(255, 0, 255);
    BrushAlpha(seeThrough, 0.5f);
    AddQuad(twoParts, CreateSurface(twoParts, seeThrough), 2, 4, -1, 0, 6);
    EntityFX(twoParts, FX_FULLBRIGHT);
    TEntityPtr behind = CreateCube();
    PositionEntity(behind, 3.5f, -0.5f, 9);
    ScaleEntity(behind, 0.5f, 0.5f, 0.5f);
    fullBright(behind, 255, 255, 0);

    RenderWorld();
    TPixmapPtr frame = GrabPixmap(0, 0, 800, 600);
    Flip(0);
    ASSERT_NE(frame, nullptr);
    SavePixmapPNG(*frame, BinaryPath("OrderedUnderMeshes.png"));
    // A point (x, y, z) shows at 400 + 400 x / z across and 300 - 400 y / z down.
    const auto expect = [&](int x, int y, TRGB want, const char* what) {
        const TRGB c = At(*frame, x, y);
        EXPECT_TRUE(std::abs(c.r - want.r) <= 2 && std::abs(c.g - want.g) <= 2 && std::abs(c.b - want.b) <= 2)
            << what << " at " << x << ", " << y << ": " << c.r << " " << c.g << " " << c.b;
    };
    expect(400, 300, {255, 0, 0}, "the opaque box");
    expect(400, 100, {0, 255, 0}, "the backdrop");
    expect(30, 300, {90, 90, 90}, "the far backdrop beside the near one");
    expect(160, 300, {0, 0, 255}, "the masked texture's opaque half");
    expect(240, 300, {0, 255, 0}, "the backdrop through the masked texture's hole");
    expect(600, 260, {255, 255, 255}, "the opaque part");
    expect(640, 355, {128, 128, 128}, "the see-through part over the backdrop");
    expect(565, 323, {255, 255, 0}, "the box drawn after the see-through part, over it");
}
