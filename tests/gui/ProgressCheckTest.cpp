// Progress bars and check boxes: values and their events, the fill and gloss, the scheme's colours, where
// the box and caption lie, and the toggle of a click.
#include "GuiTestSupport.h"

#include "gui/CheckBox.h"
#include "gui/Panel.h"
#include "gui/ProgressBar.h"
#include "gui/Screen.h"

namespace {

// Checks the values, events, drawing and layout of progress bars and check boxes. SetUp adds the
// pictures these gadgets draw to the test skin before loading it, and shows an 800 by 600 panel at
// 0, 0, so that gadget and window positions are the same. It then drains the queue, so a test sees
// only its own events. The tests change a gadget by a call or by mouse input and read back its
// fields, the events or the draw commands.
class ProgressCheckTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        const std::string skin = folder / "Skin";
        WriteTestSkin(skin);
        WriteSkinPicture(skin + "/graphics/progress.png", 30, 30, 220, 220, 220);
        WriteSkinPicture(skin + "/graphics/progress_design.png", 4, 4, 250, 250, 250);
        WriteSkinPicture(skin + "/graphics/checkbox.png", 30, 15, 240, 240, 240);
        LoadGuiSkin(skin);
        screen = CreateScreen("loadingscreen", "");
        panel = CreatePanel("loadingpanel", 0, 0, 800, 600, nullptr);
        screen->AddPanel(panel);
        SetGuiScreen(screen, 0);
        Drain();
    }
    TTempFolder folder;
    vex_TScreenPtr screen;
    vex_TPanelPtr panel;
};

TEST_F(ProgressCheckTest, AProgressBarReportsItsPercentKeptInRange)
{
    vex_TProgressBarPtr bar = CreateProgressBar("prg_progress", "Loading", 10, 10, 300, 20, panel);
    std::vector<int> reported;
    for (int value : {150, -5, 42}) {
        bar->SetValue(value);
        // Each SetValue posts its event at once, without a frame, and the event carries the value
        // after limiting: 150 becomes 100 and -5 becomes 0.
        ASSERT_EQ(PollGuiEvent(), EVENT_GADGETACTION);
        EXPECT_EQ(GuiEventSourceName(), "prg_progress");
        reported.push_back(GuiEventData());
    }
    EXPECT_EQ(reported, (std::vector<int>{100, 0, 42}));
    EXPECT_EQ(bar->GetValue(), 42);
    EXPECT_EQ(CreateProgressBar("", "", 0, 0, 10, 10, panel), nullptr);
}

TEST_F(ProgressCheckTest, TheFillGrowsWithTheValueAndWideBarsHaveNoGloss)
{
    vex_TProgressBarPtr bar = CreateProgressBar("prg_progress", "", 10, 10, 300, 20, panel);
    const TImagePtr& centre = vex_TProgressBar::Skin()[4];
    ASSERT_NE(centre, nullptr);
    bar->SetValue(50);
    Frame();
    // The frame's own centre, then the empty part, then the fill.
    auto draws = DrawsOf(centre);
    ASSERT_EQ(draws.size(), 3u);
    // The room inside the bar starts at 10 + 5 = 15 and is 300 - 10 = 290 wide. At 50 percent the
    // fill takes the first 145 and the empty part the 145 from 160 on. The fill is taller, 16
    // against 10, as it leaves 2 pixels above and below instead of 5.
    EXPECT_EQ((std::vector<float>{draws[1].m_X, draws[1].m_Y, draws[1].m_W, draws[1].m_H}),
              (std::vector<float>{160, 15, 145, 10}));
    EXPECT_EQ((std::vector<float>{draws[2].m_X, draws[2].m_Y, draws[2].m_W, draws[2].m_H}),
              (std::vector<float>{15, 12, 145, 16}));
    EXPECT_EQ((std::vector<int>{draws[2].m_Red, draws[2].m_Green, draws[2].m_Blue}), (std::vector<int>{255, 0, 0}));
    auto gloss = DrawsOf(vex_TProgressBar::Design());
    ASSERT_EQ(gloss.size(), 1u);
    EXPECT_FLOAT_EQ(gloss[0].m_Alpha, 0.35f);

    // Gloss is drawn at a width of 300 and not at 406; the test does not pin the limit between
    // them.
    bar->SetDimensions(406, 20);
    Frame();
    EXPECT_TRUE(DrawsOf(vex_TProgressBar::Design()).empty());
}

TEST_F(ProgressCheckTest, AProgressBarTakesOnlyTheTextColourOfTheScheme)
{
    vex_TProgressBarPtr bar = CreateProgressBar("prg_progress", "", 10, 10, 300, 20, panel);
    SetGuiColourScheme("919EF5", "123456", "ABCDEF", 0.75f, "");
    EXPECT_EQ(bar->gColour[0], (vex_TColour{255, 255, 255}));
    EXPECT_EQ(bar->gColour[1], (vex_TColour{255, 0, 0}));
    EXPECT_EQ(bar->gTextColour, (vex_TColour{0xAB, 0xCD, 0xEF}));
    bar->HexColour("00FF00", 1, 0);
    bar->HexColour("FFFF", 0, 0);  // not six digits: black
    // Index 2 touches neither of the two bar colours checked below.
    bar->HexColour("0000FF", 2, 0);
    EXPECT_EQ(bar->gColour[1], (vex_TColour{0, 255, 0}));
    EXPECT_EQ(bar->gColour[0], (vex_TColour{0, 0, 0}));
}

TEST_F(ProgressCheckTest, ACheckBoxLiesBesideItsAnchor)
{
    vex_TCheckBoxPtr left = CreateCheckBox("chk_left", "Music", 300, 40, vex_TCheckBox::LEFT_ALIGN, panel);
    vex_TCheckBoxPtr right = CreateCheckBox("chk_right", "Music", 300, 80, vex_TCheckBox::RIGHT_ALIGN, panel);
    const int tw = TextWidth("Music");
    // The box is 15 wide with a gap of 5 to the caption. Aligned left, the box starts at the
    // anchor and the caption at 300 + 15 + 5 = 320. Aligned right, the box ends at the anchor, so
    // it starts at 285 and the caption ends at 280.
    EXPECT_EQ((std::vector<int>{left->gImgX, left->gCapX, int(left->gX)}), (std::vector<int>{300, 320, 300}));
    EXPECT_EQ((std::vector<int>{right->gImgX, right->gCapX, int(right->gX)}),
              (std::vector<int>{285, 280 - tw, 280 - tw}));
    EXPECT_EQ(right->gW, float(15 + tw + 5));
    EXPECT_EQ(right->gH, 15.0f);
    right->SetAlign(7);  // ignored
    EXPECT_EQ(right->gAlign, vex_TCheckBox::RIGHT_ALIGN);
    // MoveGadget adds to the position while PositionGadget below sets it; both must carry the box
    // along with the gadget.
    right->MoveGadget(10, 5);
    EXPECT_EQ((std::vector<int>{right->gImgX, int(right->gY)}), (std::vector<int>{295, 85}));
    left->PositionGadget(100, 20);
    EXPECT_EQ((std::vector<int>{left->gImgX, left->gCapX, int(left->gY)}), (std::vector<int>{100, 120, 20}));
    EXPECT_EQ(CreateCheckBox("", "", 0, 0, 0, panel), nullptr);
}

TEST_F(ProgressCheckTest, AClickTogglesTheTickAndReportsItWhereverItIsLetGo)
{
    vex_TCheckBoxPtr box = CreateCheckBox("chk_tips", "Tips", 100, 100, vex_TCheckBox::LEFT_ALIGN, panel);
    std::vector<int> states;
    // The release at 500 is far off the box and still toggles it. Two frames pass with the mouse
    // down, yet a click gives a single action, where a button posts one for each frame it is held.
    for (int releaseX : {105, 500}) {
        Press(105, 105);
        Frame();
        Frame();
        Release(releaseX, 105);
        Frame();
        ASSERT_EQ(Drain(), (std::vector<TEventSeen>{{EVENT_GADGETACTION, "chk_tips"}}));
        states.push_back(GuiEventData());
    }
    EXPECT_EQ(states, (std::vector<int>{1, 0}));
    box->SetState(1);
    // A state set by code posts no event.
    EXPECT_EQ(CountGuiEvents(), 0);
    Frame();
    auto draws = DrawsOf(vex_TCheckBox::BoxImage());
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ((std::vector<float>{draws[0].m_X, draws[0].m_Y}), (std::vector<float>{100, 100}));
    EXPECT_EQ(draws[0].m_Frame, 1);
}

}  // namespace
