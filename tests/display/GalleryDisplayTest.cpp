// The gallery: one screen holding a gadget of every kind, made from a small layout file, drawn from the
// generated skin on a real OpenGL window and grabbed to a picture under the build folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <dlfcn.h>

#include "TestSupport.h"
#include "gui/Canvas.h"
#include "gui/Group.h"
#include "gui/GuiManager.h"
#include "gui/LayoutLoader.h"
#include "gui/Panel.h"
#include "gui/Screen.h"
#include "gui/ScrollBar.h"
#include "gui/Table.h"
#include "platform/Draw2D.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"

namespace {

// Kept loaded so that the leak check at exit does not see the software driver's cached allocations as lost.
const bool gDriverPinned = [] {
    return dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE) != nullptr;
}();

::testing::AssertionResult Near(const TPixmap& pixmap, int x, int y, int red, int green, int blue, int tolerance = 6)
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

// Pixels in the rectangle whose colour differs from (red, green, blue) by more than 40 in some channel.
int CountUnlike(const TPixmap& pixmap, int x, int y, int w, int h, int red, int green, int blue)
{
    int count = 0;
    for (int py = y; py < y + h; ++py)
        for (int px = x; px < x + w; ++px) {
            const uint8_t* p = pixmap.PixelPtr(px, py);
            if (p && (std::abs(p[0] - red) > 40 || std::abs(p[1] - green) > 40 || std::abs(p[2] - blue) > 40))
                ++count;
        }
    return count;
}

// Every kind on one panel at (10, 10); the picture paths are filled in by the test.
const char* const kGalleryLayout = R"(<?xml version="1.0"?>
<panel name="pan_gallery" x="10" y="10" w="780" h="580" colour="FFFFFF">
  <button name="btn_play" x="20" y="20" w="120" h="30" text="Play"/>
  <imagebutton name="btn_shield" x="150" y="15" w="40" h="40" url="@SHIELD@"/>
  <label name="lbl_title" x="200" y="20" w="150" h="25" text="Gallery" background="true"/>
  <textfield name="txt_manager" x="20" y="70" w="170" h="25" text="Manager"/>
  <combobox name="cmb_nation" x="200" y="70" w="170" h="25" text="England" mw="170" mh="100" ih="20">
    <comboitem text="England" data="1"/>
    <comboitem text="Scotland" data="2"/>
    <comboitem text="Wales" data="3"/>
  </combobox>
  <checkbox name="chk_autosave" x="20" y="110" text="Auto save" checked="true"/>
  <slider name="sld_volume" x="200" y="115" length="170" align="1" start="0" end="100" inc="10"/>
  <progressbar name="prg_season" x="20" y="150" w="170" h="20" text="60%" value="60" fillcolour="00C000"/>
  <scrollbar name="scr_news" x="380" y="20" length="200" align="0" max="100" range="25"/>
  <table name="tbl_squad" x="420" y="20" h="160" heading="Name" w="120" ih="20">
    <tablecolumn heading="Pos" w="50"/>
    <tablecolumn heading="Age" w="40"/>
  </table>
  <image name="img_shield" x="20" y="200" w="100" h="100" url="@IMAGE@"/>
  <canvas name="can_pitch" x="140" y="200" w="200" h="120"/>
  <date name="dat_match" x="20" y="340" w="170" h="25" start="2009" end="2011"/>
  <searchbox name="sch_player" x="200" y="340" w="170" h="25" pw="200" ph="150" ih="20"/>
  <group name="grp_choices" x="420" y="220" w="340" h="40" xalign="0" yalign="1">
    <button name="btn_one" w="60" h="30" text="One"/>
    <button name="btn_two" w="60" h="30" text="Two"/>
    <button name="btn_three" w="60" h="30" text="Three"/>
  </group>
</panel>
)";

std::string Filled(std::string text, const std::string& key, const std::string& value)
{
    text.replace(text.find(key), key.size(), value);
    return text;
}

class GalleryDisplayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetGraphicsDriver(GRAPHICS_OPENGL);
        if (!Graphics(800, 600, false)) GTEST_SKIP() << "no OpenGL window can be opened here";
        ResetInput();
        ResetGuiKit();
        ResetGuiLayouts();
        InitGuiLayoutModule();
        RegisterGadgetTypes();
    }
    void TearDown() override
    {
        ResetGuiKit();
        ResetGuiLayouts();
        CloseGraphics();
    }
    TTempFolder folder;
};

TEST_F(GalleryDisplayTest, EveryKindOfGadgetIsDrawnOnOneScreen)
{
    LoadGuiSkin(SourcePath("game/Skin"));
    SetGuiRes(800, 600, 0);
    std::string layout = Filled(kGalleryLayout, "@SHIELD@", SourcePath("game/Media/Club/ClubShield2.png"));
    layout = Filled(layout, "@IMAGE@", "../Media/Club/ClubShield1.png");
    ASSERT_TRUE(WriteFileBytes(folder / "gallery.xml", layout));
    LoadGuiPanelFile(folder / "gallery.xml");
    vex_TPanelPtr panel = GetGuiPanel("pan_gallery");
    ASSERT_NE(panel, nullptr);

    auto table = std::dynamic_pointer_cast<vex_TTable>(GetGadgetByPath("pan_gallery/tbl_squad"));
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->CountColumns(), 3);
    const char* names[] = {"Ward", "Okafor", "Lindqvist", "Barros", "Keane", "Moretti", "Hale", "Sato"};
    const char* positions[] = {"GK", "DF", "DF", "MF", "MF", "MF", "FW", "FW"};
    for (int i = 0; i < 8; ++i) table->AddItem({names[i], positions[i], std::to_string(19 + i * 2)}, i);
    table->Refresh();  // eight rows of 22 pixels overflow the 137 below the heading: the bar shows
    table->SelectItem(1);
    ASSERT_EQ(table->ScrollShown(), 1);

    auto canvas = std::dynamic_pointer_cast<vex_TCanvas>(GetGadgetByPath("pan_gallery/can_pitch"));
    ASSERT_NE(canvas, nullptr);
    canvas->SetDraw([] {
        ::SetColour(40, 140, 40);
        DrawRect(0, 0, 200, 120);
        ::SetColour(255, 255, 255);
        DrawRect(99, 0, 2, 120);
        return 0;
    });

    auto group = std::dynamic_pointer_cast<vex_TGroup>(GetGadgetByPath("pan_gallery/grp_choices"));
    ASSERT_NE(group, nullptr);
    group->Refresh();  // lines the three buttons up

    vex_TScreenPtr screen = CreateScreen("galleryscreen", "");
    screen->AddPanel(panel);
    SetGuiScreen(screen, 0);
    TWindowEvent move;
    move.m_Kind = TWindowEvent::MOUSEMOVE;
    move.m_X = 700;
    move.m_Y = 560;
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
    EXPECT_TRUE(SavePixmapPNG(*frame, BinaryPath("gallery-display-frame.png")));

    // The untinted panel's centre tile, where no gadget stands.
    EXPECT_TRUE(Near(*frame, 600, 450, 235, 235, 235)) << "panel";
    // The canvas hook's pitch and its centre line, at the canvas's place (panel 10 + 140, 10 + 200).
    EXPECT_TRUE(Near(*frame, 150 + 50, 210 + 60, 40, 140, 40)) << "canvas pitch";
    EXPECT_TRUE(Near(*frame, 150 + 100, 210 + 60, 255, 255, 255)) << "canvas centre line";
    // The button's centre tile below its gloss, as on any screen.
    EXPECT_TRUE(Near(*frame, 36, 47, 225, 225, 225)) << "button";
    // The table: a normal row white, the selected second row black (rows start at 10 + 20 + 22 below the
    // heading, 22 pixels each).
    EXPECT_TRUE(Near(*frame, 530, 60, 255, 255, 255)) << "first row";
    EXPECT_TRUE(Near(*frame, 530, 77, 0, 0, 0)) << "selected row";
    // The progress bar's fill in its own colour on the left, none on the right.
    EXPECT_TRUE(Near(*frame, 40, 170, 0, 192, 0)) << "progress fill";
    EXPECT_FALSE(Near(*frame, 150, 170, 0, 192, 0)) << "beyond the progress";
    // The group lines its three buttons up side by side: the third one stands at the right.
    EXPECT_GT(CountUnlike(*frame, 560, 236, 60, 30, 235, 235, 235), 50) << "third button of the group";
    // The table's own scroll bar is drawn at its right edge beside the rows.
    const vex_TScrollBar& bar = *table->gScroll;
    EXPECT_GT(CountUnlike(*frame, int(10 + bar.gX), int(10 + bar.gY), 15, int(bar.gH), 235, 235, 235), 100)
        << "the table's scroll bar";
}

}  // namespace
