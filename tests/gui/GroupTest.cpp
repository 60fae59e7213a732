// Groups and the kit's small routines: children lined up in rows and columns, the nearest button in a
// direction, the viewport test, list elements by index and the frame counter.
#include "GuiTestSupport.h"

#include <list>

#include "gui/Button.h"
#include "gui/Group.h"
#include "gui/KitRoutines.h"
#include "gui/Label.h"
#include "gui/Panel.h"
#include "gui/Screen.h"

namespace {

// Checks the places that groups give their children and the results of the kit's free routines.
// SetUp loads a small skin and puts a panel of the window's size on the current screen, where the
// nearest-button search looks when it gets no panel. Layout tests add children to a group, call
// Refresh and only then read the positions, because neither adding children nor changing the
// alignment or gaps moves them.
class GroupTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        WriteTestSkin(skinFolder / "Skin");
        LoadGuiSkin(skinFolder / "Skin");
        screen = CreateScreen("homescreen", "");
        panel = CreatePanel("homepanel", 0, 0, 800, 600, nullptr);
        screen->AddPanel(panel);
        SetGuiScreen(screen, 0);
    }
    vex_TLabelPtr Child(const vex_TGroupPtr& group, int w, int h)
    {
        // The name comes from the number of children so far, giving lbl_0, lbl_1 and so on, so
        // names stay distinct within one group.
        return CreateLabel("lbl_" + std::to_string(group->gChildren.size()), "", 0, 0, w, h, 0, 0, group);
    }
    static std::vector<float> Corner(const vex_TGadgetPtr& gadget) { return {gadget->gX, gadget->gY}; }
    // A button whose centre is (x, y) on the screen.
    vex_TButtonPtr ButtonAt(const std::string& name, int x, int y, const vex_TPanelPtr& parent)
    {
        // Half of the 20 by 20 size is taken off to turn a centre into a corner, and the parent's
        // position is taken off because children are placed relative to it. A centre of 200, 102
        // in a panel at 0, 0 gives the corner 190, 92.
        return CreateButton(name, "", x - 10 - int(parent->gX), y - 10 - int(parent->gY), 20, 20, parent);
    }
    TTempFolder skinFolder;
    vex_TScreenPtr screen;
    vex_TPanelPtr panel;
};

TEST_F(GroupTest, ARowCentredDownwardsStepsRightByTheGap)
{
    vex_TGroupPtr group = CreateGroup("grp_row", 10, 10, 200, 40, 0, 1, panel);
    vex_TLabelPtr first = Child(group, 30, 20);
    vex_TLabelPtr second = Child(group, 50, 10);
    group->Refresh();
    // Across, the second child starts at 30 + 5 = 35, with 5 as the default gap. Down, each is
    // centred in the 40 by itself: (40 - 20) / 2 = 10 and (40 - 10) / 2 = 15.
    EXPECT_EQ(Corner(first), (std::vector<float>{0, 10}));
    EXPECT_EQ(Corner(second), (std::vector<float>{35, 15}));
    EXPECT_EQ(group->gRenderBoundaries, 0);
    EXPECT_EQ(group->gHasChildEvents, 1);
    EXPECT_EQ(CreateGroup("", 0, 0, 10, 10, 0, 0, panel), nullptr);
}

TEST_F(GroupTest, ARightAlignedRowStepsLeftAndHiddenChildrenTakeNoRoom)
{
    vex_TGroupPtr group = CreateGroup("grp_right", 0, 0, 200, 40, 2, 0, panel);
    vex_TLabelPtr first = Child(group, 30, 20);
    vex_TLabelPtr hidden = Child(group, 70, 20);
    vex_TLabelPtr second = Child(group, 50, 10);
    hidden->Hide();
    group->Refresh();
    // 200 - 30 = 170, then 170 - 5 - 50 = 115. The hidden child's 70 pixels are not counted and it
    // is not moved.
    EXPECT_EQ(first->gX, 170.0f);
    EXPECT_EQ(second->gX, 115.0f);
    EXPECT_EQ(hidden->gX, 0.0f);

    // A column centred across and stacked from the bottom.
    group->SetAlign(1, 2);
    group->SetGap(0, 4);
    EXPECT_EQ(first->gX, 170.0f);  // the setters do not lay out
    group->Refresh();
    // Across, (200 - 30) / 2 = 85 and (200 - 50) / 2 = 75. From the bottom, 40 - 20 = 20, then 20
    // - 4 - 10 = 6.
    EXPECT_EQ(Corner(first), (std::vector<float>{85, 20}));
    EXPECT_EQ(Corner(second), (std::vector<float>{75, 6}));
}

TEST_F(GroupTest, AGroupElementTakesItsGapsFromTheLayout)
{
    const std::string skin = skinFolder / "Skin";
    WriteTextFile(skin + "/Panels/bar.xml", R"(<?xml version="1.0"?>
<panel name="pan_bar" x="0" y="0" w="400" h="100">
  <group name="grp_buttons" x="5" y="5" w="300" h="40" xalign="0" yalign="0" xgap="12">
    <label name="lbl_a" x="0" y="0" w="20" h="10"/>
    <label name="lbl_b" x="0" y="0" w="20" h="10"/>
  </group>
</panel>)");
    // The panel file is written after SetUp loaded the skin, so the layouts are cleared and read
    // again, with the gadget types registered before the load.
    ResetGuiLayouts();
    RegisterGadgetTypes();
    LoadGuiLayouts();
    auto group = std::dynamic_pointer_cast<vex_TGroup>(GetGadgetByPath("pan_bar/grp_buttons"));
    // The cast gives null both for a missing gadget and for one of another type, so the test has
    // to stop here before using it.
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->gXGap, 12);
    EXPECT_EQ(group->gYGap, 5);
    group->Refresh();
    // 20 wide plus the layout's gap of 12. The element sets no ygap, so that one keeps its default
    // of 5.
    EXPECT_EQ(GetGadgetByPath("pan_bar/grp_buttons/lbl_b")->gX, 32.0f);
}

TEST_F(GroupTest, TheNearestButtonFavoursButtonsInLineWithThePoint)
{
    vex_TButtonPtr above = ButtonAt("btn_above", 104, 300, panel);  // in line, but not to the right
    vex_TButtonPtr inLine = ButtonAt("btn_inline", 200, 102, panel);
    vex_TButtonPtr diagonal = ButtonAt("btn_diagonal", 150, 160, panel);
    // The diagonal button is nearer by plain distance, about 78 pixels against 100, so only the
    // favour for buttons in line makes the other one win.
    EXPECT_EQ(FindNearestButton(100, 100, 2, panel), inLine);
    EXPECT_EQ(FindNearestButton(100, 100, 2, nullptr), inLine);  // the screen's visible panels
    EXPECT_EQ(FindNearestButton(100, 100, 3, panel), above);  // in line: 200 down counts as 40
    EXPECT_EQ(FindNearestButton(100, 100, 0, panel), inLine);
    // All three buttons lie to the right of the point and below it, so directions 1 and 4 have
    // nothing to find.
    EXPECT_EQ(FindNearestButton(100, 100, 1, panel), nullptr);
    EXPECT_EQ(FindNearestButton(100, 100, 4, panel), nullptr);
    inLine->Hide();
    EXPECT_EQ(FindNearestButton(100, 100, 2, panel), diagonal);
    // With the search left to the screen, hiding the panel takes its buttons out as well, even
    // those not hidden themselves.
    panel->Hide();
    EXPECT_EQ(FindNearestButton(100, 100, 2, nullptr), nullptr);

    // Equal distances keep the first button listed.
    vex_TPanelPtr pad = CreatePanel("padpanel", 0, 0, 800, 600, nullptr);
    // Both buttons are 50 across and 100 down from the point, so neither is nearer. The panel is
    // not on the screen and has to be passed in.
    vex_TButtonPtr left = ButtonAt("btn_left", 50, 200, pad);
    ButtonAt("btn_right", 150, 200, pad);
    EXPECT_EQ(FindNearestButton(100, 100, 3, pad), left);
}

TEST_F(GroupTest, SpansMeetTheViewportFromEitherSide)
{
    SetViewport(100, 100, 50, 50);
    struct TCase {
        int x, y, extent, expected;
    };
    // The viewport runs from 100 to 150 and both ends count. A span from 90 with extent 10 just
    // reaches 100, while one from 89 ends at 99; a start at 150 still touches and 151 does not.
    // The same extent serves for both axes.
    const std::vector<TCase> cases = {
        {120, 120, 5, 1}, {90, 120, 10, 1}, {89, 120, 10, 0}, {150, 120, 5, 1},
        {151, 120, 5, 0}, {120, 80, 20, 1}, {120, 79, 20, 0}, {120, 151, 5, 0},
    };
    for (const TCase& test : cases)
        EXPECT_EQ(SpanInViewport(test.x, test.y, test.extent), test.expected) << test.x << "," << test.y;
    ResetDrawState();
}

TEST_F(GroupTest, APointerExactlyTheRadiusAwayIsOutsideTheCircle)
{
    // 3 across and 4 down from the centre make a distance of exactly 5.
    MoveTo(103, 104);
    Frame();
    EXPECT_EQ(MouseInCircle(100, 100, 5), 0);
    EXPECT_EQ(MouseInCircle(100, 100, 6), 1);
}

TEST_F(GroupTest, ListElementsByIndexAndTheFrameCounter)
{
    const std::list<int> list = {4, 5, 6};
    EXPECT_EQ(ListItemAt(list, 0), 4);
    EXPECT_EQ(ListItemAt(list, 2), 6);
    // An index equal to the size, or below zero, gives the element type's empty value: 0 for int
    // here, null for a pointer below.
    EXPECT_EQ(ListItemAt(list, 3), 0);
    EXPECT_EQ(ListItemAt(list, -1), 0);
    const std::vector<vex_TGadgetPtr> gadgets = {panel};
    EXPECT_EQ(ListItemAt(gadgets, 0), panel);
    EXPECT_EQ(ListItemAt(gadgets, 1), nullptr);

    vex_FPS::Reset();
    vex_FPS::Update();
    EXPECT_EQ(vex_FPS::GetFPS(), 1);  // the first call after start measures at once
    vex_FPS::Update();
    vex_FPS::Update();
    EXPECT_EQ(vex_FPS::GetFPS(), 1);  // the next second is not over yet
}

}  // namespace
