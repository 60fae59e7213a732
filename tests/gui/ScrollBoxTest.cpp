// Scroll boxes: the bars they make beside them, children moved by the bars' values and clipped to the box.
#include "GuiTestSupport.h"

#include "gui/Button.h"
#include "gui/Panel.h"
#include "gui/Screen.h"
#include "gui/ScrollBox.h"

namespace {

// Checks that a scroll box makes its own scroll bars and that their values move what is inside it.
// SetUp shows a 600 by 500 panel at 100, 50 that holds the boxes. A bar's value becomes the box's
// negative offset during a frame, and that offset then shifts both where the children are drawn
// and where they take clicks.
class ScrollBoxTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        WriteTestSkin(skinFolder / "Skin");
        LoadGuiSkin(skinFolder / "Skin");
        screen = CreateScreen("newsscreen", "");
        panel = CreatePanel("newspanel", 100, 50, 600, 500, nullptr);
        screen->AddPanel(panel);
        SetGuiScreen(screen, 0);
    }
    TTempFolder skinFolder;
    vex_TScreenPtr screen;
    vex_TPanelPtr panel;
};

TEST_F(ScrollBoxTest, BothBarsStandBesideTheBoxAndNarrowIt)
{
    EXPECT_EQ(CreateScrollBox("", 0, 0, 10, 10, vex_TScrollBox::B_SCROLL, 0, 0, panel), nullptr);
    vex_TScrollBoxPtr box = CreateScrollBox("box_news", 20, 30, 200, 150, vex_TScrollBox::B_SCROLL, 400, 600, panel);
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->gVScroll, nullptr);
    ASSERT_NE(box->gHScroll, nullptr);
    EXPECT_EQ(GetGadgetByPath("newspanel/box_news:VScroll"), box->gVScroll);
    EXPECT_EQ(GetGadgetByPath("newspanel/box_news:HScroll"), box->gHScroll);
    // Each bar takes 15 pixels and a gap of 3, so 200 by 150 leaves 182 by 132. The bars use the
    // panel's coordinates: the vertical one starts at 20 + 200 - 15 = 205 and is 150 - 15 = 135
    // high, which leaves the corner free. A bar's maximum is the size of the contents and its
    // range the part in view.
    EXPECT_EQ((std::vector<float>{box->gW, box->gH}), (std::vector<float>{182, 132}));
    const vex_TScrollBar& v = *box->gVScroll;
    EXPECT_EQ((std::vector<float>{v.gX, v.gY, v.gW, v.gH}), (std::vector<float>{205, 30, 15, 135}));
    EXPECT_EQ(v.gMax, 600);
    EXPECT_EQ(v.gRange, 132);
    const vex_TScrollBar& h = *box->gHScroll;
    EXPECT_EQ((std::vector<float>{h.gX, h.gY, h.gW, h.gH}), (std::vector<float>{20, 165, 185, 15}));
    EXPECT_EQ(h.gMax, 400);
    EXPECT_EQ(h.gRange, 182);

    vex_TScrollBoxPtr tall = CreateScrollBox("box_tall", 20, 30, 200, 150, vex_TScrollBox::V_SCROLL, 0, 600, panel);
    EXPECT_EQ(tall->gHScroll, nullptr);
    EXPECT_EQ(tall->gVScroll->gH, 150);
    EXPECT_EQ((std::vector<float>{tall->gW, tall->gH}), (std::vector<float>{182, 150}));
}

TEST_F(ScrollBoxTest, TheBarsMoveTheChildrenAndClicksFollowThem)
{
    vex_TScrollBoxPtr box = CreateScrollBox("box_news", 20, 30, 200, 150, vex_TScrollBox::V_SCROLL, 0, 600, panel);
    vex_TButtonPtr button = CreateButton("btn_story", "Story", 10, 100, 80, 25, box);
    box->gVScroll->SetValue(60);
    MoveTo(500, 400);  // a panel updates its gadgets while the pointer is over it
    Frame();
    EXPECT_EQ(box->gOY, -60);
    Drain();
    // The button now stands 60 pixels higher: panel 100/50, box 20/30, button 10/100.
    const int x = 100 + 20 + 10 + 5, y = 50 + 30 + 100 - 60 + 5;
    // The point is y 125 in the window. Unscrolled, the button would start at 180, so the click
    // can only hit it if the offset counts for the mouse too.
    MoveTo(x, y);
    Frame();
    Press(x, y);
    Frame();
    Release(x, y);
    Frame();
    bool acted = false;
    for (const TEventSeen& seen : Drain()) acted |= seen == TEventSeen{EVENT_GADGETACTION, "btn_story"};
    EXPECT_TRUE(acted);

    // Drawn at the offset and clipped to the box: its outline, then its children.
    box->SetBackground(2);
    Frame();
    bool filled = false, buttonHigher = false;
    for (const TDrawCommand& command : DrawCommands()) {
        // The outline starts one pixel left of and above the box, at 119, 79.
        filled |= command.m_Kind == TDrawCommand::RECT && command.m_X == 100 + 20 - 1 && command.m_Y == 50 + 30 - 1;
        buttonHigher |= command.m_Y == float(50 + 30 + 100 - 60);
    }
    EXPECT_TRUE(filled);
    EXPECT_TRUE(buttonHigher);
}

}  // namespace
