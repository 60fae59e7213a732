// The 2D layer on a real OpenGL window: one frame with a nine-sliced panel, turned and scaled images,
// blended rectangles and TrueType text in nested viewports, grabbed back and checked pixel by pixel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <dlfcn.h>

#include "TestSupport.h"
#include "platform/Clock.h"
#include "platform/Draw2D.h"
#include "platform/Graphics.h"
#include "platform/Input.h"

namespace {

// Mesa unloads its software driver when the window closes, and the leak check at exit would then report the
// driver's cached allocations as lost; kept loaded, its globals still hold them.
const bool gDriverPinned = [] {
    return dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE) != nullptr;
}();

const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

struct TRgb {
    int m_Red, m_Green, m_Blue;
};

TRgb At(const TPixmap& pixmap, int x, int y)
{
    const uint8_t* p = pixmap.PixelPtr(x, y);
    return p ? TRgb{p[0], p[1], p[2]} : TRgb{-1, -1, -1};
}

::testing::AssertionResult Near(const TPixmap& pixmap, int x, int y, TRgb want, int tolerance = 3)
{
    TRgb got = At(pixmap, x, y);
    if (std::abs(got.m_Red - want.m_Red) <= tolerance && std::abs(got.m_Green - want.m_Green) <= tolerance &&
        std::abs(got.m_Blue - want.m_Blue) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << got.m_Red << ", " << got.m_Green
                                         << ", " << got.m_Blue << "; wanted " << want.m_Red << ", " << want.m_Green
                                         << ", " << want.m_Blue;
}

TPixmapPtr Solid(int width, int height, TRgb colour)
{
    auto pixmap = CreatePixmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixmap->WritePixel(x, y, PixelARGB(colour.m_Red, colour.m_Green, colour.m_Blue));
    return pixmap;
}

// A 30 by 30 skin picture: a blue frame ten pixels wide, red corners, a white centre.
TPixmapPtr PanelSkin()
{
    auto pixmap = Solid(30, 30, {0, 0, 200});
    for (int y = 10; y < 20; ++y)
        for (int x = 10; x < 20; ++x) pixmap->WritePixel(x, y, PixelARGB(255, 255, 255));
    for (int corner = 0; corner < 4; ++corner)
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) pixmap->WritePixel((corner % 2) * 20 + x, (corner / 2) * 20 + y, PixelARGB(200, 0, 0));
    return pixmap;
}

void DrawNineSlice(const std::vector<TImagePtr>& tiles, float x, float y, float w, float h)
{
    const float edge = 10;
    const float xs[3] = {x, x + edge, x + w - edge}, ws[3] = {edge, w - 2 * edge, edge};
    const float ys[3] = {y, y + edge, y + h - edge}, hs[3] = {edge, h - 2 * edge, edge};
    for (int tile = 0; tile < 9; ++tile)
        DrawImageRect(tiles[size_t(tile)], xs[tile % 3], ys[tile / 3], ws[tile % 3], hs[tile / 3]);
}

class Draw2DDisplayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetGraphicsDriver(GRAPHICS_OPENGL);
        if (!Graphics(800, 600, false)) GTEST_SKIP() << "no OpenGL window can be opened here";
    }
    void TearDown() override { CloseGraphics(); }

    TPixmapPtr FlipAndGrab()
    {
        TPixmapPtr grabbed;
        GrabPixmapAtFlip(0, 0, 800, 600, [&](const TPixmapPtr& pixmap) { grabbed = pixmap; });
        Flip(0);
        return grabbed;
    }
};

} // namespace

TEST_F(Draw2DDisplayTest, OneFrameOfPanelsImagesBlendsAndClippedText)
{
    ResetDrawState();
    SetClsColour(20, 30, 60);
    Cls();

    // Nine-sliced panel: corners unscaled, edges and centre stretched.
    auto skin = PanelSkin();
    std::vector<TImagePtr> tiles;
    for (int tile = 0; tile < 9; ++tile)
        tiles.push_back(LoadImage(skin->Window((tile % 3) * 10, (tile / 3) * 10, 10, 10), IMAGE_DEFAULT));
    SetBlend(ALPHABLEND);
    DrawNineSlice(tiles, 20, 20, 200, 120);

    // A 20 by 10 bar handled at its middle, doubled and turned a quarter: it stands 40 high and 20 wide.
    auto bar = LoadImage(Solid(20, 10, {255, 0, 0}), IMAGE_DEFAULT);
    MidHandleImage(bar);
    SetScale(2, 2);
    SetRotation(90);
    DrawImage(bar, 400, 100);
    SetRotation(0);
    SetScale(1, 1);

    // Blends over a black square: alpha halves white, light adds, shade multiplies.
    SetBlend(SOLIDBLEND);
    SetColour(0, 0, 0);
    DrawRect(300, 300, 150, 50);
    SetBlend(ALPHABLEND);
    SetColour(255, 255, 255);
    SetAlpha(0.5f);
    DrawRect(300, 300, 50, 50);
    SetAlpha(1);
    SetColour(0, 100, 0);
    SetBlend(SOLIDBLEND);
    DrawRect(350, 300, 100, 50);
    SetBlend(LIGHTBLEND);
    SetColour(100, 0, 0);
    DrawRect(350, 300, 50, 50);
    SetBlend(SHADEBLEND);
    SetColour(128, 128, 128);
    DrawRect(400, 300, 50, 50);

    // Outline and a line.
    SetBlend(SOLIDBLEND);
    SetColour(0, 255, 0);
    DrawRectLines(20, 200, 50, 30);
    DrawLine(100, 200, 150, 200);

    // A masked picture drawn with mask blending: the mask colour leaves a hole. An oval fills its middle,
    // not its box's corners.
    auto picture = Solid(40, 20, {255, 0, 32});
    for (int y = 0; y < 20; ++y)
        for (int x = 20; x < 40; ++x) picture->WritePixel(x, y, PixelARGB(0, 0, 255));
    SetMaskColour(255, 0, 32);
    auto masked = LoadImage(picture, IMAGE_MASKED);
    SetMaskColour(0, 0, 0);
    SetBlend(MASKBLEND);
    SetColour(255, 255, 255);
    DrawImage(masked, 600, 200);
    SetBlend(SOLIDBLEND);
    SetColour(255, 128, 0);
    DrawOval(300, 180, 80, 40);

    // Text clipped by a viewport nested inside another.
    auto font = LoadImageFont(kBoldPath, 40);
    ASSERT_TRUE(font);
    SetImageFont(font);
    SetBlend(ALPHABLEND);
    SetColour(255, 255, 0);
    SetViewport(500, 400, 250, 100);
    SetViewport(560, 410, 80, 60);
    DrawText("MMMMMM", 510, 410);
    // A viewport off the window hides everything.
    SetViewport(2000, 2000, 1, 1);
    SetBlend(SOLIDBLEND);
    SetColour(255, 255, 255);
    DrawRect(0, 0, 800, 600);
    SetViewport(0, 0, 800, 600);

    auto frame = FlipAndGrab();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(SavePixmapPNG(*frame, BinaryPath("display-frame.png")));

    EXPECT_TRUE(Near(*frame, 5, 5, {20, 30, 60})) << "the clear colour";
    EXPECT_TRUE(Near(*frame, 25, 25, {200, 0, 0})) << "top-left corner";
    EXPECT_TRUE(Near(*frame, 214, 134, {200, 0, 0})) << "bottom-right corner";
    EXPECT_TRUE(Near(*frame, 120, 25, {0, 0, 200})) << "top edge stretched";
    EXPECT_TRUE(Near(*frame, 120, 80, {255, 255, 255})) << "centre stretched";
    EXPECT_TRUE(Near(*frame, 231, 80, {20, 30, 60})) << "nothing past the panel";

    EXPECT_TRUE(Near(*frame, 400, 117, {255, 0, 0})) << "the turned bar reaches 20 below its centre";
    EXPECT_TRUE(Near(*frame, 415, 100, {20, 30, 60})) << "and only 10 to its side";

    EXPECT_TRUE(Near(*frame, 325, 325, {128, 128, 128}, 4)) << "white at half alpha over black";
    EXPECT_TRUE(Near(*frame, 375, 325, {100, 100, 0})) << "light adds";
    EXPECT_TRUE(Near(*frame, 425, 325, {0, 50, 0}, 4)) << "shade multiplies";

    EXPECT_TRUE(Near(*frame, 20, 215, {0, 255, 0})) << "outline's left edge";
    EXPECT_TRUE(Near(*frame, 69, 215, {0, 255, 0})) << "outline's right edge";
    EXPECT_TRUE(Near(*frame, 45, 215, {20, 30, 60})) << "an outline is hollow";
    EXPECT_TRUE(Near(*frame, 125, 200, {0, 255, 0})) << "the line";
    EXPECT_TRUE(Near(*frame, 610, 210, {20, 30, 60})) << "the masked half";
    EXPECT_TRUE(Near(*frame, 630, 210, {0, 0, 255})) << "the kept half";
    EXPECT_TRUE(Near(*frame, 340, 200, {255, 128, 0})) << "the oval's middle";
    EXPECT_TRUE(Near(*frame, 302, 182, {20, 30, 60})) << "the oval's box corner";

    int inside = 0, outside = 0;
    for (int y = 400; y < 500; ++y)
        for (int x = 500; x < 750; ++x) {
            TRgb p = At(*frame, x, y);
            bool yellow = p.m_Red > 200 && p.m_Green > 200 && p.m_Blue < 100;
            bool inInner = x >= 560 && x < 640 && y >= 410 && y < 470;
            (inInner ? inside : outside) += yellow ? 1 : 0;
        }
    EXPECT_GT(inside, 200) << "text shows inside the inner viewport";
    EXPECT_EQ(outside, 0) << "and nowhere else";
    SetImageFont(nullptr);
}

// Each draw is clipped by its own viewport, whatever the draws before it under other viewports left behind.
TEST_F(Draw2DDisplayTest, EachDrawIsClippedByTheViewportSetForIt)
{
    ResetDrawState();
    SetClsColour(0, 0, 0);
    Cls();
    SetBlend(SOLIDBLEND);
    auto solid = LoadImage(Solid(40, 40, {0, 0, 255}), IMAGE_DEFAULT);
    auto font = LoadImageFont(kBoldPath, 40);
    ASSERT_TRUE(font);
    SetImageFont(font);
    // Each case: a small draw wholly inside a wide viewport, then one across the edge of a narrow one.
    struct TCase {
        int m_Kind;  // 0 a rectangle, 1 an image, 2 text, 3 a line
        int m_X, m_Y;
    };
    const TCase cases[] = {{0, 20, 20}, {1, 220, 20}, {2, 420, 20}, {3, 620, 20}};
    for (const TCase& c : cases) {
        SetViewport(c.m_X - 10, c.m_Y - 10, 160, 160);
        SetColour(0, 255, 0);
        DrawRect(float(c.m_X), float(c.m_Y), 4, 4);
        SetViewport(c.m_X + 40, c.m_Y + 40, 40, 40);
        SetColour(255, 255, 255);
        switch (c.m_Kind) {
        case 0: DrawRect(float(c.m_X + 20), float(c.m_Y + 20), 120, 120); break;
        case 1: DrawImageRect(solid, float(c.m_X + 20), float(c.m_Y + 20), 120, 120); break;
        case 2: DrawText("MMMM", float(c.m_X + 20), float(c.m_Y + 40)); break;
        default:
            for (int row = 0; row < 120; ++row)
                DrawLine(float(c.m_X + 20), float(c.m_Y + 20 + row), float(c.m_X + 140), float(c.m_Y + 20 + row));
        }
    }
    SetViewport(0, 0, 800, 600);
    auto frame = FlipAndGrab();
    ASSERT_TRUE(frame);
    for (const TCase& c : cases) {
        int inside = 0, outside = 0;
        for (int y = c.m_Y + 10; y < c.m_Y + 150; ++y)
            for (int x = c.m_X + 10; x < c.m_X + 150; ++x) {
                const TRgb p = At(*frame, x, y);
                const bool drawn = p.m_Blue > 200;
                const bool inClip = x >= c.m_X + 40 && x < c.m_X + 80 && y >= c.m_Y + 40 && y < c.m_Y + 80;
                (inClip ? inside : outside) += drawn ? 1 : 0;
            }
        EXPECT_GT(inside, 100) << "kind " << c.m_Kind << " shows inside its viewport";
        EXPECT_EQ(outside, 0) << "kind " << c.m_Kind << " and nowhere else";
        EXPECT_TRUE(Near(*frame, c.m_X + 1, c.m_Y + 1, {0, 255, 0})) << "kind " << c.m_Kind << ": the first draw";
    }
    SetImageFont(nullptr);
}

// Small images share textures and are drawn together: each still shows only its own pixels, a change made
// between two draws of one frame shows only in the second, and an image let go after its draw still shows.
TEST_F(Draw2DDisplayTest, SmallImagesDrawnTogetherEachShowTheirOwnPixelsInTheirOrder)
{
    ResetDrawState();
    SetClsColour(0, 0, 0);
    Cls();
    SetBlend(ALPHABLEND);
    // Loaded one after another, so their texels lie side by side; stretched tenfold and filtered, an edge
    // must read its own texels, not its neighbour's.
    auto red = LoadImage(Solid(4, 4, {255, 0, 0}), IMAGE_FILTERED);
    auto blue = LoadImage(Solid(4, 4, {0, 0, 255}), IMAGE_FILTERED);
    auto green = LoadImage(Solid(4, 4, {0, 255, 0}), IMAGE_FILTERED);
    DrawImageRect(red, 20, 20, 40, 40);
    DrawImageRect(blue, 80, 20, 40, 40);
    DrawImageRect(green, 140, 20, 40, 40);
    // A plain rectangle among them keeps its colour.
    SetColour(200, 100, 50);
    DrawRect(200, 20, 40, 40);
    SetColour(255, 255, 255);
    // Changed between two draws: the first shows it as it was.
    auto changing = LoadImage(Solid(8, 8, {255, 255, 0}), IMAGE_FILTERED);
    DrawImage(changing, 20, 100);
    TPixmapPtr pixels = LockImage(changing);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) pixels->WritePixel(x, y, PixelARGB(0, 255, 255));
    UnlockImage(changing);
    DrawImage(changing, 40, 100);
    // Let go once drawn.
    auto gone = LoadImage(Solid(8, 8, {255, 0, 255}), IMAGE_FILTERED);
    DrawImage(gone, 60, 100);
    gone.reset();
    auto frame = FlipAndGrab();
    ASSERT_TRUE(frame);
    const struct {
        int m_X, m_Y, m_W, m_H;
        TRgb m_Colour;
    } areas[] = {{20, 20, 40, 40, {255, 0, 0}},   {80, 20, 40, 40, {0, 0, 255}},  {140, 20, 40, 40, {0, 255, 0}},
                 {200, 20, 40, 40, {200, 100, 50}}, {20, 100, 8, 8, {255, 255, 0}}, {40, 100, 8, 8, {0, 255, 255}},
                 {60, 100, 8, 8, {255, 0, 255}}};
    for (const auto& area : areas) {
        int wrong = 0;
        for (int y = area.m_Y; y < area.m_Y + area.m_H; ++y)
            for (int x = area.m_X; x < area.m_X + area.m_W; ++x) wrong += Near(*frame, x, y, area.m_Colour, 0) ? 0 : 1;
        EXPECT_EQ(wrong, 0) << "area at " << area.m_X << ", " << area.m_Y << ": "
                            << Near(*frame, area.m_X, area.m_Y, area.m_Colour, 0).message();
    }
}

// A kept frame comes back pixel for pixel, and not once the window has changed.
TEST_F(Draw2DDisplayTest, AKeptFrameIsDrawnAgainExactlyUntilTheWindowChanges)
{
    ResetDrawState();
    SetClsColour(10, 20, 30);
    Cls();
    SetBlend(ALPHABLEND);
    SetAlpha(0.6f);
    for (int band = 0; band < 20; ++band) {
        SetColour(band * 12, 255 - band * 12, (band * 53) % 256);
        DrawOval(float(band * 37), float(band * 27), 90, 60);
    }
    SetAlpha(1);
    KeepFrame();
    auto drawn = FlipAndGrab();
    ASSERT_TRUE(drawn);
    ResetDrawState();
    SetClsColour(0, 0, 0);
    Cls();
    ASSERT_TRUE(DrawKeptFrame());
    auto again = FlipAndGrab();
    ASSERT_TRUE(again);
    int differing = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) differing += Near(*drawn, x, y, At(*again, x, y), 0) ? 0 : 1;
    EXPECT_EQ(differing, 0);
    ASSERT_TRUE(Graphics(640, 480, false));
    EXPECT_FALSE(DrawKeptFrame());
    KeepFrame();
    EXPECT_TRUE(DrawKeptFrame());
    DropKeptFrame();
    EXPECT_FALSE(DrawKeptFrame());
    Flip(0);
}

TEST_F(Draw2DDisplayTest, FullScreenKeepsTexturesAndScalesTheFrameToFit)
{
    auto square = LoadImage(Solid(100, 100, {0, 200, 0}), IMAGE_DEFAULT);
    ResetDrawState();
    Cls();
    DrawImage(square, 100, 100);
    auto windowed = FlipAndGrab();
    ASSERT_TRUE(windowed);
    EXPECT_TRUE(Near(*windowed, 150, 150, {0, 200, 0}));

    int generation = GraphicsGeneration();
    ASSERT_TRUE(Graphics(800, 600, true));
    EXPECT_EQ(GraphicsGeneration(), generation) << "the same window and context";
    int x, y, w, h, desktopW, desktopH;
    FrameRect(x, y, w, h);
    DesktopSize(desktopW, desktopH);
    EXPECT_TRUE(w == desktopW || h == desktopH) << "the frame fills the desktop one way";
    EXPECT_NEAR(double(w) / h, 800.0 / 600.0, 0.01) << "and keeps its shape";

    ResetDrawState();
    SetClsColour(0, 0, 80);
    Cls();
    DrawImage(square, 100, 100);
    auto full = FlipAndGrab();
    ASSERT_TRUE(full);
    EXPECT_EQ(full->Width(), 800) << "grabs stay in frame pixels";
    EXPECT_TRUE(Near(*full, 150, 150, {0, 200, 0})) << "the texture drew after the switch";
    EXPECT_TRUE(Near(*full, 250, 250, {0, 0, 80}));
    EXPECT_TRUE(Near(*full, 799, 599, {0, 0, 80})) << "the whole frame is on screen";

    // The pointer warped to a frame point comes back from the window's events as that point.
    MoveMouse(200, 150);
    ResetInput();  // forget the position MoveMouse set itself; only the window's event may bring it back
    for (int poll = 0; poll < 40 && MouseY() == 0; ++poll) {
        PollSystem();
        Delay(5);
    }
    PollSystem();
    EXPECT_NEAR(MouseX(), 200, 1);
    EXPECT_NEAR(MouseY(), 150, 1);

    ASSERT_TRUE(Graphics(800, 600, false));
    EXPECT_EQ(GraphicsGeneration(), generation);
}

TEST_F(Draw2DDisplayTest, ImagesAndFontsDrawAgainOnANewWindow)
{
    auto square = LoadImage(Solid(50, 50, {200, 100, 0}), IMAGE_DEFAULT);
    auto font = LoadImageFont(kBoldPath, 30);
    ASSERT_TRUE(font);
    for (int window = 0; window < 2; ++window) {
        SCOPED_TRACE(window);
        ResetDrawState();
        Cls();
        DrawImage(square, 10, 10);
        SetImageFont(font);
        SetBlend(ALPHABLEND);
        DrawText("\xC2\xA3", 100, 10);
        auto frame = FlipAndGrab();
        ASSERT_TRUE(frame);
        EXPECT_TRUE(Near(*frame, 30, 30, {200, 100, 0}));
        int lit = 0;
        for (int y = 10; y < 50; ++y)
            for (int x = 100; x < 130; ++x) lit += At(*frame, x, y).m_Red > 128 ? 1 : 0;
        EXPECT_GT(lit, 30) << "the pound sign";
        // The settings window is 600 by 400; the game's window comes after it.
        ASSERT_TRUE(Graphics(window == 0 ? 600 : 800, window == 0 ? 400 : 600, false));
    }
    SetImageFont(nullptr);
}

namespace {

// The largest difference of any channel between two grabs of the same size, and how many pixels differ.
struct TGrabDifference {
    int m_Largest = 0;
    int m_Pixels = 0;
};

TGrabDifference Difference(const TPixmap& a, const TPixmap& b)
{
    TGrabDifference difference;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            const uint8_t *p = a.PixelPtr(x, y), *q = b.PixelPtr(x, y);
            int largest = 0;
            for (int channel = 0; channel < 3; ++channel) largest = std::max(largest, std::abs(p[channel] - q[channel]));
            difference.m_Largest = std::max(difference.m_Largest, largest);
            difference.m_Pixels += largest > 0 ? 1 : 0;
        }
    return difference;
}

// What a frame of the kept-layer tests shows: a backdrop that changes every frame as the globe does, then the
// screen's 2D over it.
struct TLayerScene {
    int m_Backdrop = 0;
    std::string m_Caption = "Caption";
    float m_HoverAlpha = 0;
};

} // namespace

TEST_F(Draw2DDisplayTest, AKeptLayerShowsEveryChangeInTheFrameItHappensAsDrawingDirectlyWould)
{
    TImageFontPtr font = LoadImageFont(kBoldPath, 20);
    if (!font) GTEST_SKIP() << "no TrueType font at " << kBoldPath;
    auto skin = PanelSkin();
    std::vector<TImagePtr> tiles;
    for (int tile = 0; tile < 9; ++tile)
        tiles.push_back(LoadImage(skin->Window((tile % 3) * 10, (tile / 3) * 10, 10, 10), IMAGE_DEFAULT));
    auto portrait = LoadImage(Solid(40, 40, {0, 180, 0}), IMAGE_DEFAULT);
    auto draw = [&](const TLayerScene& scene, bool kept) {
        ResetDrawState();
        SetClsColour(20 + scene.m_Backdrop * 40, 60, 200 - scene.m_Backdrop * 30);
        Cls();
        SetColour(250, 250, 0);
        DrawOval(300 + float(scene.m_Backdrop) * 10, 200, 200, 200);
        if (kept) BeginKeptLayer();
        SetBlend(ALPHABLEND);
        SetColour(145, 158, 245);
        SetAlpha(0.75f);
        DrawNineSlice(tiles, 20, 20, 500, 300);
        SetAlpha(1);
        SetColour(255, 255, 255);
        DrawImage(portrait, 40, 40);
        // A canvas with a background of its own, a light highlight and a caption.
        SetViewport(100, 200, 80, 40);
        SetClsColour(90, 90, 90);
        Cls();
        SetViewport(0, 0, 800, 600);
        SetBlend(LIGHTBLEND);
        SetAlpha(scene.m_HoverAlpha);
        SetColour(200, 100, 0);
        DrawRect(40, 120, 300, 30);
        SetBlend(ALPHABLEND);
        SetAlpha(1);
        SetColour(0, 0, 0);
        SetImageFont(font);
        DrawText(scene.m_Caption, 60, 260);
        SetImageFont(nullptr);
        return FlipAndGrab();
    };
    // Each frame drawn through the layer against the same frame drawn directly.
    auto check = [&](const TLayerScene& scene, const char* what) -> TPixmapPtr {
        auto kept = draw(scene, true);
        auto direct = draw(scene, false);
        if (!kept || !direct) {
            ADD_FAILURE() << what << ": no grab";
            return CreatePixmap(800, 600);
        }
        const TGrabDifference difference = Difference(*kept, *direct);
        EXPECT_LE(difference.m_Largest, 2) << what << ": " << difference.m_Pixels << " pixels differ";
        // Rounding-level only: scattered pixels, not the panel's area.
        EXPECT_LT(difference.m_Pixels, 30000) << what;
        return kept;
    };
    TLayerScene scene;
    check(scene, "first frame");
    const long long redraws = KeptLayerRedraws();
    check(scene, "the same frame again");
    auto steady = check(scene, "the same frame a third time");
    EXPECT_LE(KeptLayerRedraws(), redraws + 1) << "a frame the same as the last is drawn from the picture";
    const long long steadyRedraws = KeptLayerRedraws();
    scene.m_Backdrop = 1;
    auto moved = check(scene, "the backdrop moved under the same 2D");
    EXPECT_EQ(KeptLayerRedraws(), steadyRedraws);
    EXPECT_GT(Difference(*steady, *moved).m_Pixels, 1000);
    scene.m_Caption = "Captain";
    auto captioned = check(scene, "a caption changed");
    EXPECT_GT(Difference(*moved, *captioned).m_Pixels, 50);
    scene.m_HoverAlpha = 0.5f;
    check(scene, "a highlight shown");
    check(scene, "the highlight kept");
    // An image's pixels changed between frames show in the next.
    const TPixmapPtr pixels = LockImage(portrait);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) pixels->WritePixel(x, y, PixelARGB(200, 0, 200));
    UnlockImage(portrait);
    auto repainted = check(scene, "an image's pixels changed");
    EXPECT_TRUE(Near(*repainted, 60, 60, {200, 0, 200}, 2));
}
