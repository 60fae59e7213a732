// The GUI kit on a real OpenGL window: a screen with a tinted panel, a text button and the cursor drawn from
// the generated skin, grabbed back and checked pixel by pixel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <dlfcn.h>

#include "TestSupport.h"
#include "gui/Button.h"
#include "gui/GuiManager.h"
#include "gui/Panel.h"
#include "gui/Screen.h"
#include "platform/Draw2D.h"
#include "platform/Graphics.h"
#include "platform/Input.h"

namespace {

// Kept loaded so that the leak check at exit does not see the software driver's cached allocations as lost.
const bool gDriverPinned = [] {
    return dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE) != nullptr;
}();

::testing::AssertionResult Near(const TPixmap& pixmap, int x, int y, int red, int green, int blue, int tolerance = 4)
{
    const uint8_t* p = pixmap.PixelPtr(x, y);
    if (p && std::abs(p[0] - red) <= tolerance && std::abs(p[1] - green) <= tolerance &&
        std::abs(p[2] - blue) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is "
                                         << (p ? std::to_string(p[0]) + ", " + std::to_string(p[1]) + ", " +
                                                     std::to_string(p[2])
                                               : std::string("outside"))
                                         << "; wanted " << red << ", " << green << ", " << blue;
}

class GuiDisplayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetGraphicsDriver(GRAPHICS_OPENGL);
        if (!Graphics(800, 600, false)) GTEST_SKIP() << "no OpenGL window can be opened here";
        ResetInput();
        ResetGuiKit();
    }
    void TearDown() override
    {
        ResetGuiKit();
        CloseGraphics();
    }
};

TEST_F(GuiDisplayTest, AScreenOfATintedPanelAndAButtonIsDrawnFromTheSkin)
{
    LoadGuiSkin(SourcePath("game/Skin"));
    SetGuiRes(800, 600, 0);
    vex_TScreenPtr screen = CreateScreen("testscreen", "");
    vex_TPanelPtr panel = CreatePanel("testpanel", 100, 100, 300, 200, nullptr);
    panel->HexColour("4080FF");
    vex_TButtonPtr button = CreateButton("btn_play", "Play", 20, 20, 120, 30, panel);
    vex_TPanelPtr hidden = CreatePanel("hiddenpanel", 500, 100, 100, 100, nullptr);
    hidden->Hide();
    screen->AddPanel(panel);
    screen->AddPanel(hidden);
    SetGuiScreen(screen, 0);

    TWindowEvent move;
    move.m_Kind = TWindowEvent::MOUSEMOVE;
    move.m_X = 600;
    move.m_Y = 400;
    PostWindowEvent(move);

    ResetDrawState();
    SetClsColour(0, 0, 0);
    Cls();
    SetBlend(ALPHABLEND);
    RefreshGui();
    TPixmapPtr frame;
    GrabPixmapAtFlip(0, 0, 800, 600, [&](const TPixmapPtr& pixmap) { frame = pixmap; });
    Flip(0);
    ASSERT_TRUE(frame);
    EXPECT_TRUE(SavePixmapPNG(*frame, BinaryPath("gui-display-frame.png")));

    // The panel's centre tile is grey 235, tinted by 64, 128, 255.
    EXPECT_TRUE(Near(*frame, 250, 250, 59, 118, 235)) << "panel centre";
    EXPECT_TRUE(Near(*frame, 100, 100, 0, 0, 0)) << "the rounded corner leaves the outermost pixel clear";
    EXPECT_TRUE(Near(*frame, 250, 100, 120 * 64 / 255, 120 * 128 / 255, 120)) << "the panel's outline";
    EXPECT_TRUE(Near(*frame, 95, 250, 0, 0, 0)) << "nothing beside the panel";
    // The button's centre tile is grey 225, untinted; its gloss covers only its upper half.
    EXPECT_TRUE(Near(*frame, 126, 137, 225, 225, 225)) << "button centre below the gloss";
    int glossed = frame->PixelPtr(126, 131)[0];
    EXPECT_GT(glossed, 225) << "the gloss adds light to the button's upper half";
    // The label's text is drawn in black in the middle of the button.
    int dark = 0;
    for (int y = 122; y < 148; ++y)
        for (int x = 160; x < 200; ++x) dark += frame->PixelPtr(x, y)[0] < 100;
    EXPECT_GT(dark, 10) << "the button's text";
    EXPECT_TRUE(Near(*frame, 550, 150, 0, 0, 0)) << "a hidden panel draws nothing";
    // The normal cursor's tip sits on the pointer, black outlined.
    EXPECT_TRUE(Near(*frame, 600, 400, 0, 0, 0, 10)) << "cursor outline at the pointer";
    EXPECT_TRUE(Near(*frame, 603, 408, 255, 255, 255, 10)) << "cursor inside";
}

}  // namespace
