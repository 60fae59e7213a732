// Scroll bars and sliders: values kept in range, the thumb's size and place, arrow, track and wheel steps,
// dragging, and the events each posts.
#include "GuiTestSupport.h"

#include "gui/Panel.h"
#include "gui/Screen.h"
#include "gui/ScrollBar.h"
#include "gui/Slider.h"

namespace {

// The scroll bar and slider pictures, each of the size the kit cuts.
void WriteBarsSkin(const std::string& skin)
{
    WriteTestSkin(skin);
    WriteSkinPicture(skin + "/graphics/scrollback.png", 15, 15, 90, 90, 90);
    for (const char* arrow : {"scrollup", "scrolldown", "scrollleft", "scrollright"})
        WriteSkinPicture(skin + "/graphics/" + arrow + ".png", 15, 15, 60, 60, 60);
    WriteSkinPicture(skin + "/graphics/vscrollbar.png", 15, 7, 30, 30, 30);
    WriteSkinPicture(skin + "/graphics/hscrollbar.png", 7, 15, 30, 30, 30);
}

class BarsTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        WriteBarsSkin(folder / "Skin");
        LoadGuiSkin(folder / "Skin");
        screen = CreateScreen("optionscreen", "");
        panel = CreatePanel("optionpanel", 100, 50, 400, 300, nullptr);
        screen->AddPanel(panel);
        SetGuiScreen(screen, 0);
        Drain();
    }
    // Every queued GadgetAction's value, oldest first; the queue is left empty.
    static std::vector<int> ActionValues()
    {
        std::vector<int> values;
        while (int id = PollGuiEvent())
            if (id == EVENT_GADGETACTION) values.push_back(GuiEventData());
        return values;
    }
    static void Wheel(float steps)
    {
        TWindowEvent event;
        event.m_Kind = TWindowEvent::MOUSEWHEEL;
        event.m_Wheel = steps;
        PostWindowEvent(event);
    }
    static void Click(int x, int y)
    {
        Press(x, y);
        Frame();
        Release(x, y);
        Frame();
    }
    TTempFolder folder;
    vex_TScreenPtr screen;
    vex_TPanelPtr panel;
};

TEST_F(BarsTest, AScrollBarKeepsItsValueInsideTheAmountNotShown)
{
    // Track of 100 pixels: the 130-pixel bar less its two arrows.
    struct TCase {
        int max, range, set, value;
        float length;
    };
    const TCase cases[] = {
        {100, 100, 50, 0, 100},   // all visible: the thumb fills the track
        {1000, 100, 5000, 900, 10},
        {1000, 100, -3, 0, 10},
        {1000, 10, 500, 500, 6},  // one pixel long by the sums, drawn six
        {0, 0, 7, 0, 100},        // max and range count as at least 1
    };
    for (const TCase& c : cases) {
        vex_TScrollBarPtr bar = CreateScrollBar("sb", 10, 10, 130, 0, c.max, c.range, panel);
        bar->SetValue(c.set);
        EXPECT_EQ(bar->GetValue(), c.value) << c.max << "/" << c.range << " set " << c.set;
        EXPECT_FLOAT_EQ(bar->gLength, c.length) << c.max << "/" << c.range;
        EXPECT_FLOAT_EQ(bar->gStart, 25 + bar->gUnit * float(c.value));
    }
    EXPECT_EQ(ActionValues(), (std::vector<int>{0, 900, 0, 500, 0}));
    EXPECT_EQ(CreateScrollBar("", 0, 0, 100, 0, 10, 1, panel), nullptr);
}

TEST_F(BarsTest, AHeldArrowStepsOnceOnReleaseAndTrackClicksStepBig)
{
    // Absolute: x 110..125, up arrow y 60..75, track 75..175, down arrow 175..190.
    vex_TScrollBarPtr bar = CreateScrollBar("sb_list", 10, 10, 130, 0, 1000, 100, panel);
    Drain();
    Press(115, 180);
    Frame();
    Frame();
    Frame();
    EXPECT_TRUE(ActionValues().empty());
    Release(115, 180);
    Frame();
    EXPECT_EQ(Drain(), (std::vector<TEventSeen>{{EVENT_GADGETACTION, "sb_list"}}));
    EXPECT_EQ(bar->GetValue(), 1);

    Click(115, 150);  // below the thumb
    Click(115, 150);
    Click(115, 65);   // up arrow
    EXPECT_EQ(ActionValues(), (std::vector<int>{11, 21, 20}));
    Click(115, 76);   // above the thumb, which now starts at 75 + 2
    EXPECT_EQ(ActionValues(), (std::vector<int>{10}));
}

TEST_F(BarsTest, DraggingTheThumbFollowsThePointerAndStopsAtTheTrackEnds)
{
    vex_TScrollBarPtr bar = CreateScrollBar("sb_list", 10, 10, 130, 0, 1000, 100, panel);
    Drain();
    Press(115, 78);  // 3 pixels into the thumb at 75..85
    Frame();
    EXPECT_EQ(bar->gPart, vex_TScrollBar::BAR_PART);
    MoveTo(115, 128);  // thumb top 125 in the screen, 75 in the panel: 50 pixels down the track
    Frame();
    EXPECT_FLOAT_EQ(bar->gStart, 75);
    EXPECT_EQ(bar->GetValue(), 500);
    MoveTo(115, 400);
    Frame();
    EXPECT_FLOAT_EQ(bar->gStart, 10 + 130 - 25);
    EXPECT_EQ(bar->GetValue(), 900);
    MoveTo(115, 0);
    Frame();
    EXPECT_FLOAT_EQ(bar->gStart, 25);
    EXPECT_EQ(bar->GetValue(), 0);
    Release(115, 0);
    Frame();
    EXPECT_EQ(ActionValues(), (std::vector<int>{0, 500, 900, 0}));
    EXPECT_EQ(bar->gPart, vex_TScrollBar::NO_PART);
}

TEST_F(BarsTest, TheWheelStepsOnceAChangeWhileThePointerRestsOnTheBar)
{
    vex_TScrollBarPtr bar = CreateScrollBar("sb_list", 10, 10, 200, 1, 50, 10, panel);  // horizontal
    bar->SetInc(3);
    bar->SetValue(10);
    Drain();
    MoveTo(150, 65);
    Frame();
    Wheel(-4);  // towards the user
    Frame();
    EXPECT_EQ(bar->GetValue(), 13);
    Wheel(1);
    Frame();
    EXPECT_EQ(bar->GetValue(), 10);
    MoveTo(150, 200);
    Wheel(1);
    Frame();
    EXPECT_EQ(bar->GetValue(), 10);  // off the bar the wheel is not seen
    EXPECT_EQ(ActionValues(), (std::vector<int>{13, 10}));
}

TEST_F(BarsTest, AScrollBarDrawsItsTrackArrowsAndThumb)
{
    vex_TScrollBarPtr bar = CreateScrollBar("sb_list", 10, 10, 130, 0, 1000, 100, panel);
    bar->SetValue(500);
    Frame();
    const vex_TThumbPieces& thumb = vex_TScrollBar::Thumb();
    for (const TImagePtr& piece : thumb) ASSERT_NE(piece, nullptr);
    auto top = DrawsOf(thumb[0]), middle = DrawsOf(thumb[2]), bottom = DrawsOf(thumb[1]);
    ASSERT_EQ(top.size(), 1u);
    ASSERT_EQ(middle.size(), 1u);
    ASSERT_EQ(bottom.size(), 1u);
    EXPECT_EQ((std::vector<float>{top[0].m_X, top[0].m_Y}), (std::vector<float>{110, 125}));
    EXPECT_EQ((std::vector<float>{middle[0].m_Y, middle[0].m_W, middle[0].m_H}), (std::vector<float>{128, 15, 4}));
    EXPECT_EQ(bottom[0].m_Y, 132);
}

TEST_F(BarsTest, DraggingASliderPicksTheNearestStep)
{
    // Horizontal, 0..10 over a usable 100 pixels starting at 100 + 10 + 7 on the screen.
    struct TCase {
        int pixels, value;
    };
    const TCase cases[] = {{54, 5}, {55, 5}, {56, 6}, {-30, 0}, {100, 10}, {250, 10}};
    for (const TCase& c : cases) {
        vex_TSliderPtr slider = CreateSlider("sld_volume", 10, 100, 114, 1, 0, 10, 1, panel);
        EXPECT_EQ(ActionValues(), (std::vector<int>{0}));  // made at its start
        EXPECT_EQ(slider->gStart, 10);
        Press(120, 155);  // on the thumb, 10..25 in the panel
        Frame();
        MoveTo(117 + c.pixels, 155);
        Frame();
        Release(117 + c.pixels, 155);
        Frame();
        EXPECT_EQ(slider->GetValue(), c.value) << c.pixels;
        // The press frame and the move frame each post twice.
        const std::vector<int> values = ActionValues();
        ASSERT_EQ(values.size(), 4u) << c.pixels;
        EXPECT_EQ(values[3], c.value);
        panel->gChildren.clear();
    }
}

TEST_F(BarsTest, AVerticalSliderGrowsUpward)
{
    struct TCase {
        int start, end, pointerY, value;
    };
    // Usable track from 50 + 10 + 7 = 67 to 167 on the screen.
    const TCase cases[] = {{0, 10, 0, 10}, {0, 10, 300, 0}, {5, 15, 300, 5}, {5, 15, 117, 10}};
    for (const TCase& c : cases) {
        vex_TSliderPtr slider = CreateSlider("sld_power", 10, 10, 114, 0, c.start, c.end, 1, panel);
        EXPECT_EQ(slider->gStart, 10 + 7 + 100 - 7);  // the start value sits at the bottom
        Press(115, 165);
        Frame();
        MoveTo(115, c.pointerY);
        Frame();
        Release(115, c.pointerY);
        Frame();
        EXPECT_EQ(slider->GetValue(), c.value) << c.start << ".." << c.end << " at " << c.pointerY;
        panel->gChildren.clear();
        Drain();
    }
    vex_TSliderPtr slider = CreateSlider("sld_power", 10, 10, 114, 1, 5, 15, 1, panel);
    Press(111, 65);
    Frame();
    MoveTo(0, 65);
    Frame();
    Release(0, 65);
    Frame();
    EXPECT_EQ(slider->GetValue(), 5);
}

TEST_F(BarsTest, ClickingASliderTrackStepsTowardsThePointerOnRelease)
{
    vex_TSliderPtr across = CreateSlider("sld_across", 10, 100, 114, 1, 0, 10, 2, panel);
    across->SetValue(4);  // thumb at 17 + 40 - 7 = 50 in the panel
    Drain();
    Click(100 + 80, 155);
    EXPECT_EQ(across->GetValue(), 6);
    Click(100 + 20, 155);
    EXPECT_EQ(across->GetValue(), 4);
    EXPECT_EQ(ActionValues(), (std::vector<int>{6, 4}));

    vex_TSliderPtr up = CreateSlider("sld_up", 300, 10, 114, 0, 0, 10, 1, panel);
    up->SetValue(5);  // thumb at 17 + 100 - 50 - 7 = 60 in the panel
    Drain();
    Click(405, 50 + 20);  // above the thumb: towards the end
    EXPECT_EQ(up->GetValue(), 6);
    Click(405, 50 + 120);  // below the thumb, now at 50..65 in the panel
    EXPECT_EQ(up->GetValue(), 5);
}

TEST_F(BarsTest, ASliderWithoutRangeOrStepStaysAtItsStart)
{
    vex_TSliderPtr flat = CreateSlider("sld_flat", 10, 100, 114, 1, 5, 5, 1, panel);
    vex_TSliderPtr still = CreateSlider("sld_still", 10, 200, 114, 1, 0, 10, 0, panel);
    vex_TSliderPtr backwards = CreateSlider("sld_back", 10, 250, 114, 1, 8, 3, 1, panel);
    EXPECT_EQ(backwards->gEndVal, 8);
    for (const vex_TSliderPtr& slider : {flat, still, backwards}) {
        EXPECT_EQ(slider->gUnit, 0.0f);
        const int top = 50 + int(slider->gY) + 5;
        Press(117, top);
        Frame();
        MoveTo(190, top);
        Frame();
        Release(190, top);
        Frame();
        Click(200, top);
        slider->SetValue(7);
        EXPECT_EQ(slider->GetValue(), slider->gStartVal) << slider->gName;
    }
    EXPECT_EQ(CreateSlider("", 0, 0, 100, 0, 0, 10, 1, panel), nullptr);
}

TEST_F(BarsTest, ASliderOverAHugeRangeReachesItsEndWhenDraggedPastIt)
{
    vex_TSliderPtr slider = CreateSlider("sld_money", 10, 100, 114, 1, 0, 2000000000, 1, panel);
    Press(120, 155);
    Frame();
    MoveTo(700, 155);
    Frame();
    Release(700, 155);
    Frame();
    EXPECT_EQ(slider->GetValue(), 2000000000);
}

}  // namespace
