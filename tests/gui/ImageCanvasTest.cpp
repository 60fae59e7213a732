// Image gadgets and canvases: where a picture lies in its rectangle, the canvas's clipped drawing hook, the
// events of a canvas that reports the mouse, and the layout elements of the bar, box, image and canvas kinds.
#include "GuiTestSupport.h"

#include "gui/Canvas.h"
#include "gui/CheckBox.h"
#include "gui/Image.h"
#include "gui/Panel.h"
#include "gui/ProgressBar.h"
#include "gui/Screen.h"
#include "gui/ScrollBar.h"
#include "gui/Slider.h"

namespace {

// Checks where pictures and canvases end up on the screen, what a canvas draws and reports, and
// what the layout loader builds from XML elements. SetUp writes a skin with an additional badge
// picture, loads it, and drains the queue so that tests see only their own events. The panel sits
// at 100, 50 and not at the origin, so a mix-up of local and screen positions shows in the
// numbers. Tests place gadgets in that panel, run frames, and then read the gadgets, the draw
// commands or the queue.
class ImageCanvasTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        skin = folder / "Skin";
        WriteTestSkin(skin);
        WriteSkinPicture(skin + "/graphics/badge.png", 40, 20, 10, 200, 10);
        LoadGuiSkin(skin);
        screen = CreateScreen("clubscreen", "");
        panel = CreatePanel("clubprofile", 100, 50, 400, 300, nullptr);
        screen->AddPanel(panel);
        SetGuiScreen(screen, 0);
        Drain();
    }
    TTempFolder folder;
    std::string skin;
    vex_TScreenPtr screen;
    vex_TPanelPtr panel;
};

TEST_F(ImageCanvasTest, APictureAtItsOwnSizeIsAlignedInsideItsRectangle)
{
    struct TCase {
        int xalign, yalign;
        float x, y;
    };
    // The badge is 40 by 20 in a rectangle of 100 by 100 at 10, 10. Centred it lies at 10 + 60 / 2
    // = 40 and 10 + 80 / 2 = 50, and at the far edges at 70 and 90. The order of the rows matters:
    // 5 is not a known alignment, so the last row must find the place left by the row before.
    const TCase cases[] = {{0, 0, 10, 10}, {1, 1, 40, 50}, {2, 2, 70, 90}, {5, 5, 70, 90}};
    vex_TImagePtr image = CreateImageGadget("img_badge", skin + "/graphics/badge.png", 10, 10, 100, 100, 0, panel);
    ASSERT_NE(image->gImage, nullptr);
    for (const TCase& c : cases) {  // other alignments leave the place as it was
        image->SetXAlign(c.xalign);
        image->SetYAlign(c.yalign);
        EXPECT_EQ((std::vector<float>{image->gX, image->gY, image->gW, image->gH}),
                  (std::vector<float>{c.x, c.y, 40, 20}))
            << c.xalign << "," << c.yalign;
    }
    // With fit on, the picture fills the rectangle given at creation, so that rectangle must have
    // been kept while the gadget's own place and size followed the picture.
    image->SetFit(1);
    EXPECT_EQ((std::vector<float>{image->gX, image->gY, image->gW, image->gH}),
              (std::vector<float>{10, 10, 100, 100}));
    // A width of 0 leaves the width as it is, so only the height changes.
    image->SetDimensions(0, 60);
    EXPECT_EQ((std::vector<float>{image->gW, image->gH}), (std::vector<float>{100, 60}));
    Frame();
    auto draws = DrawsOf(image->gImage);
    ASSERT_EQ(draws.size(), 1u);
    // The panel's position is added once: 100 + 10 = 110 and 50 + 10 = 60.
    EXPECT_EQ((std::vector<float>{draws[0].m_X, draws[0].m_Y, draws[0].m_W, draws[0].m_H}),
              (std::vector<float>{110, 60, 100, 60}));
}

TEST_F(ImageCanvasTest, AnImageWhosePictureCannotBeLoadedDrawsNothing)
{
    vex_TImagePtr image = CreateImageGadget("img_none", skin + "/graphics/none.png", 10, 10, 50, 50, 0, panel);
    EXPECT_EQ(image->gImage, nullptr);
    // The path is kept even when loading fails, and the gadget keeps its full rectangle because
    // there is no picture size to follow.
    EXPECT_EQ(image->gURL, skin + "/graphics/none.png");
    EXPECT_EQ((std::vector<float>{image->gX, image->gY, image->gW, image->gH}), (std::vector<float>{10, 10, 50, 50}));
    Frame();
    EXPECT_EQ(CreateImageGadget("", "", 0, 0, 1, 1, 1, panel), nullptr);
}

TEST_F(ImageCanvasTest, ACanvasHookDrawsInItsOwnClippedCoordinates)
{
    vex_TCanvasPtr canvas = CreateCanvas("can_ClubImage", 9, 29, 62, 82, panel);
    canvas->SetColour(10, 20, 30);
    float originX = 0, originY = 0;
    int viewport[4] = {};
    int calls = 0;
    // The hook runs later, inside Frame, and writes to these locals by reference, so they have to
    // live as long as the canvas may call it. It leaves its own origin and colour behind without
    // putting them back, which the check after the frame depends on.
    canvas->SetDraw([&] {
        ++calls;
        GetOrigin(originX, originY);
        GetViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
        SetOrigin(500, 500);
        ::SetColour(1, 2, 3);
        DrawRect(0, 0, 5, 5);
        return 0;
    });
    Frame();
    EXPECT_EQ(calls, 1);
    // The canvas gives its hook an origin at its own corner, 100 + 9 = 109 and 50 + 29 = 79, so a
    // hook can draw from 0, 0. The viewport starts at the same place with the full 62 by 82.
    EXPECT_EQ((std::vector<float>{originX, originY}), (std::vector<float>{109, 79}));
    EXPECT_EQ((std::vector<int>(viewport, viewport + 4)), (std::vector<int>{109, 79, 62, 82}));
    int clears = 0;
    for (const TDrawCommand& command : DrawCommands())
        if (command.m_Kind == TDrawCommand::CLS) ++clears;
    // One clear comes from the canvas filling its background before the hook draws; the last check
    // shows that it goes away when the background is switched off.
    EXPECT_EQ(clears, 1);
    float afterX = -1, afterY = -1;
    GetOrigin(afterX, afterY);
    EXPECT_EQ((std::vector<float>{afterX, afterY}), (std::vector<float>{0, 0}));  // the hook's state is undone

    canvas->SetBackground(0);
    canvas->Hide();
    Frame();
    // Still 1: a hidden canvas does not call its hook.
    EXPECT_EQ(calls, 1);
    canvas->Show();
    Frame();
    EXPECT_EQ(calls, 2);
    for (const TDrawCommand& command : DrawCommands()) EXPECT_NE(command.m_Kind, TDrawCommand::CLS);
}

TEST_F(ImageCanvasTest, ACanvasReportsEachHeldFrameAndTheReleaseAtLocalPositions)
{
    vex_TCanvasPtr canvas = CreateCanvas("can_TacticsPitch", 20, 30, 200, 150, panel);
    Press(150, 100);
    Frame();
    Frame();
    Release(150, 100);
    Frame();
    EXPECT_TRUE(Drain().empty());  // events are off by default

    canvas->SetEvents(1);
    // The canvas corner is at 120, 80 on the screen, so this press is at 30, 20 in canvas terms.
    Press(150, 100);
    Frame();
    EXPECT_EQ(vex_GUI::CursorKind(), CURSOR_MOUSEDOWN);
    MoveTo(160, 110);
    Frame();
    // Outside the canvas, which ends at 320, 230. It took the press, so it goes on reporting, here
    // at 600 - 120 = 480 and 400 - 80 = 320.
    MoveTo(600, 400);
    Frame();
    Release(600, 400);
    Frame();
    std::vector<std::vector<int>> seen;
    // Polled by hand because Drain keeps only the id and the source name, and the positions are
    // needed here.
    while (int id = PollGuiEvent())
        if (id != EVENT_MOUSEOVER) seen.push_back({id, GuiEventX(), GuiEventY()});
    // One action for each of the three frames with the button held, then the select for the
    // release. The release frame adds no further action.
    EXPECT_EQ(seen, (std::vector<std::vector<int>>{{EVENT_GADGETACTION, 30, 20},
                                                   {EVENT_GADGETACTION, 40, 30},
                                                   {EVENT_GADGETACTION, 480, 320},
                                                   {EVENT_GADGETSELECT, 480, 320}}));
    EXPECT_EQ(CreateCanvas("", 0, 0, 1, 1, panel), nullptr);
}

TEST_F(ImageCanvasTest, TheLayoutMakesEachKindFromItsElement)
{
    RegisterGadgetTypes();
    WriteTextFile(skin + "/Panels/options.xml", R"(<?xml version="1.0"?>
<panel name="optionpanel" x="0" y="0" w="600" h="400">
  <scrollbar name="sb_list" x="5" y="5" length="120" align="0" max="50" range="10"/>
  <checkbox name="chk_tips" x="300" y="20" text="Tips" align="1" checked="true"/>
  <progressbar name="prg_load" x="10" y="200" w="200" h="20" fillcolour="00FF00"/>
  <image name="img_badge" x="10" y="10" w="100" h="100" url="graphics/badge.png" fit="false" xalign="2"/>
  <canvas name="can_pitch" x="10" y="240" w="100" h="50" background="false" events="true"/>
  <slider name="sld_volume" x="100" y="300" length="114" align="1" start="0" end="100" inc="10"/>
</panel>)");
    // The types must be registered before this call. The panel file has to be in the skin folder
    // by now as well, since the loader reads it from there.
    LoadGuiLayouts();
    Drain();

    auto bar = std::dynamic_pointer_cast<vex_TScrollBar>(GetGadgetByPath("optionpanel/sb_list"));
    ASSERT_NE(bar, nullptr);
    // A bar with align 0 runs downwards, so the length of 120 ends up as its height.
    EXPECT_EQ((std::vector<int>{bar->gMax, bar->gRange, bar->gAlign, int(bar->gH)}),
              (std::vector<int>{50, 10, 0, 120}));
    auto box = std::dynamic_pointer_cast<vex_TCheckBox>(GetGadgetByPath("optionpanel/chk_tips"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ((std::vector<int>{box->GetState(), box->gAlign}), (std::vector<int>{1, 1}));
    auto progress = std::dynamic_pointer_cast<vex_TProgressBar>(GetGadgetByPath("optionpanel/prg_load"));
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->gColour[1], (vex_TColour{0, 255, 0}));
    auto image = std::dynamic_pointer_cast<vex_TImage>(GetGadgetByPath("optionpanel/img_badge"));
    ASSERT_NE(image, nullptr);
    // The picture keeps its own width of 40 and is put at the right edge, 10 + 100 - 40 = 70. No
    // yalign is given, so it stays at the top.
    EXPECT_EQ((std::vector<float>{image->gX, image->gY}), (std::vector<float>{70, 10}));
    auto canvas = std::dynamic_pointer_cast<vex_TCanvas>(GetGadgetByPath("optionpanel/can_pitch"));
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ((std::vector<int>{canvas->gBackground, canvas->gEvents}), (std::vector<int>{0, 1}));
    auto slider = std::dynamic_pointer_cast<vex_TSlider>(GetGadgetByPath("optionpanel/sld_volume"));
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ((std::vector<int>{slider->gStartVal, slider->gEndVal, slider->gInc, slider->gAlign}),
              (std::vector<int>{0, 100, 10, 1}));
    // 0 to 100 by 10 makes ten steps; at 10 pixels for each they take up 100 of the 114 pixels of
    // length.
    EXPECT_FLOAT_EQ(slider->gUnit, 10.0f);
}

TEST_F(ImageCanvasTest, BarsAndBoxesWithoutTheirSkinPicturesDrawNothingAndStillWork)
{
    // This skin has none of the bar, box and progress pictures; a thumb picture too small is no better.
    WriteSkinPicture(skin + "/graphics/vscrollbar.png", 15, 5, 0, 0, 0);
    WriteSkinPicture(skin + "/graphics/checkbox.png", 15, 15, 0, 0, 0);
    // The skin has to be loaded again, because SetUp loaded it before these two pictures were
    // written.
    LoadGuiSkin(skin);
    for (const TImagePtr& piece : vex_TScrollBar::Thumb()) EXPECT_EQ(piece, nullptr);
    EXPECT_EQ(vex_TCheckBox::BoxImage(), nullptr);
    vex_TScrollBarPtr bar = CreateScrollBar("sb_list", 10, 10, 130, 0, 1000, 100, panel);
    vex_TSliderPtr slider = CreateSlider("sld_volume", 10, 200, 114, 1, 0, 10, 1, panel);
    vex_TProgressBarPtr progress = CreateProgressBar("prg_load", "Half", 100, 10, 200, 20, panel);
    vex_TCheckBoxPtr box = CreateCheckBox("chk_tips", "Tips", 100, 100, 0, panel);
    progress->SetValue(50);
    Drain();
    Frame();
    for (const TDrawCommand& command : DrawCommands()) {
        if (command.m_Kind == TDrawCommand::TEXT) {
            // The captions do not depend on skin pictures, so they are the only text that may
            // appear.
            EXPECT_TRUE(command.m_Text == "Half" || command.m_Text == "Tips") << command.m_Text;
        }
    }
    // The bar starts at 110, 60 on the screen and is 130 long, so it ends at 190; this point is 10
    // above its lower end. One click there raises the value by 1.
    Press(115, 180);  // the scroll bar's down arrow
    Frame();
    Release(115, 180);
    Frame();
    EXPECT_EQ(bar->GetValue(), 1);
    // The box takes its size from its picture, so without one it has no height, and the caption
    // starts just 5 pixels after the box's place at 100.
    EXPECT_EQ(box->gH, 0.0f);
    EXPECT_EQ(box->gCapX, 105);
    EXPECT_EQ(slider->GetValue(), 0);
}

}  // namespace
