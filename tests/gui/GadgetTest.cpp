// The gadget tree: paths of names, child look-up, absolute positions, clipping, colours, and the mouse
// states that the pointer and the left button drive.
#include "GuiTestSupport.h"

#include "gui/Button.h"
#include "gui/Panel.h"
#include "gui/Screen.h"

namespace {

// Builds small gadget trees in code and checks them by direct calls and by whole GUI frames. The
// plain tests read a gadget's fields or the event queue straight after a call. GadgetMouseTest
// also puts a panel on the current screen, since a frame only brings the mouse to gadgets it can
// reach; its tests post window events, run a frame, and then read the gadget states, the active
// gadget and the queue. The kit is reset by the base fixture before each test, so gadget names may
// repeat between tests.
class GadgetTest : public GuiTest {};

vex_TGadgetPtr PlainGadget(const std::string& name, int x, int y, int w, int h, const vex_TGadgetPtr& parent)
{
    // Uses the base gadget type on its own, so the tests see the shared behaviour without what a
    // button or label adds. A null parent is allowed and gives a free-standing gadget.
    auto gadget = std::make_shared<vex_TGadget>();
    gadget->PopulateGadget(name, x, y, w, h, parent);
    return gadget;
}

TEST_F(GadgetTest, PathsNamePanelThenDirectChildrenIgnoringCase)
{
    vex_TPanelPtr panel = CreatePanel("settingspanel", 0, 0, 400, 300, nullptr);
    vex_TButtonPtr ok = CreateButton("btn_ok", "", 10, 10, 50, 20, panel);
    vex_TPanelPtr inner = CreatePanel("inner", 100, 100, 100, 100, panel);
    vex_TButtonPtr deep = CreateButton("btn_deep", "", 5, 5, 20, 20, inner);
    // The trailing slash in "settingspanel/" asks for a child with an empty name, so the result is
    // null and not the panel itself.
    const struct {
        std::string path;
        vex_TGadgetPtr expected;
    } cases[] = {
        {"settingspanel", panel},
        {"settingspanel/btn_ok", ok},
        {"SETTINGSPANEL/BTN_OK", ok},
        {"settingspanel/btn_deep", nullptr},  // only direct children count
        {"settingspanel/inner/btn_deep", deep},
        {"inner/btn_deep", deep},  // a nested panel is registered under its own name too
        {"", nullptr},
        {"nopanel", nullptr},
        {"settingspanel/", nullptr},
    };
    for (const auto& c : cases) EXPECT_EQ(GetGadgetByPath(c.path), c.expected) << c.path;
}

TEST_F(GadgetTest, ChildNamesDifferingOnlyInCaseFindTheFirstAdded)
{
    vex_TPanelPtr panel = CreatePanel("pan", 0, 0, 100, 100, nullptr);
    vex_TGadgetPtr first = PlainGadget("lbl_Name", 0, 0, 10, 10, panel);
    // Equal to the first name once case is ignored, and added after it, so a look-up that let
    // later children replace earlier ones would fail here.
    PlainGadget("LBL_name", 0, 0, 10, 10, panel);
    EXPECT_EQ(panel->GetChild("lbl_name"), first);
    EXPECT_EQ(panel->GetChild(""), nullptr);
    EXPECT_EQ(first->GetParent(), panel);
    EXPECT_EQ(first->GetPanel(), panel);
}

TEST_F(GadgetTest, AbsolutePositionTruncatesTheSumOfParentAndChild)
{
    vex_TPanelPtr panel = CreatePanel("pan", 100, 50, 300, 300, nullptr);
    vex_TGadgetPtr gadget = PlainGadget("g", 0, 0, 10, 10, panel);
    gadget->gX = 10.7f;
    gadget->gY = 0.9f;
    // 100 + 10.7 is 110.7 and gives 110; 50 + 0.9 is 50.9 and gives 50. Rounding would give 111
    // and 51.
    EXPECT_EQ(gadget->AbsoluteX(), 110);
    EXPECT_EQ(gadget->AbsoluteY(), 50);
}

TEST_F(GadgetTest, ClippedViewportStaysInsideTheViewportInForce)
{
    // Rectangles are x, y, width, height. In the first case the left edge moves from 10 to 20 and
    // the width stays 50, because 20 to 70 still fits in 20 to 120. In the second, only 20 pixels
    // remain between 100 and the outer edge at 120. In the last, the inner rectangle lies wholly
    // outside, so the corner is held at 100, 100 and the size falls to zero.
    const struct {
        int outer[4], inner[4], expected[4];
    } cases[] = {
        {{20, 0, 100, 100}, {10, 10, 50, 50}, {20, 10, 50, 50}},
        {{0, 0, 120, 100}, {100, 10, 50, 50}, {100, 10, 20, 50}},
        {{0, 0, 800, 600}, {10, 20, 30, 40}, {10, 20, 30, 40}},
        {{0, 0, 100, 100}, {300, 300, 50, 50}, {100, 100, 0, 0}},
    };
    for (const auto& c : cases) {
        // The outer viewport has to be set first in each round, because the clipped call measures
        // against whatever viewport is in force, which would otherwise be the previous case's
        // result.
        SetViewport(c.outer[0], c.outer[1], c.outer[2], c.outer[3]);
        SetClippedViewport(c.inner[0], c.inner[1], c.inner[2], c.inner[3]);
        int v[4];
        GetViewport(v[0], v[1], v[2], v[3]);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(v[i], c.expected[i]) << "case starting " << c.inner[0];
    }
}

TEST_F(GadgetTest, HexColoursAreSixDigitsElseBlack)
{
    vex_TGadgetPtr gadget = PlainGadget("g", 0, 0, 10, 10, nullptr);
    const struct {
        std::string hex;
        vex_TColour expected;
    } cases[] = {{"FF8000", {255, 128, 0}}, {"ff8000", {255, 128, 0}}, {"FF80", {0, 0, 0}}, {"FF80001", {0, 0, 0}}};
    for (const auto& c : cases) {
        // Starting from 9, 9, 9 shows that a bad string really sets black and does not just leave
        // the old colour. The text colour has no such start; "FF80" finds the orange left by the
        // row before it.
        gadget->SetColour(9, 9, 9);
        gadget->HexColour(c.hex);
        EXPECT_EQ(gadget->gColour, c.expected) << c.hex;
        gadget->HexTextColour(c.hex);
        EXPECT_EQ(gadget->gTextColour, c.expected) << c.hex;
    }
}

TEST_F(GadgetTest, HidingAndShowingPostTheirEvents)
{
    vex_TPanelPtr panel = CreatePanel("pan", 0, 0, 100, 100, nullptr);
    vex_TGadgetPtr gadget = PlainGadget("g", 0, 0, 10, 10, panel);
    gadget->Hide();
    gadget->ToggleDisplay();
    gadget->ToggleDisplay();
    // The gadget starts visible, so Hide, show and hide again leave it hidden with three events in
    // that order.
    EXPECT_EQ(gadget->gHidden, 1);
    EXPECT_EQ(Drain(), (std::vector<TEventSeen>{{EVENT_HIDE, "g"}, {EVENT_SHOW, "g"}, {EVENT_HIDE, "g"}}));
}

// The panel lies at 0, 0, so a gadget's position in it is also its position on the screen, and the
// mouse coordinates in the tests can be compared with it directly.
class GadgetMouseTest : public GadgetTest {
protected:
    void SetUp() override
    {
        GadgetTest::SetUp();
        screen = CreateScreen("testscreen", "");
        panel = CreatePanel("pan", 0, 0, 400, 400, nullptr);
        screen->AddPanel(panel);
        // The 0 keeps the screen change from posting EVENT_SETSCREEN, which would otherwise turn
        // up when a test drains the queue.
        SetGuiScreen(screen, 0);
    }
    vex_TScreenPtr screen;
    vex_TPanelPtr panel;
};

TEST_F(GadgetMouseTest, OverlappingSiblingsLeaveThePointerToTheLaterOne)
{
    vex_TGadgetPtr lower = PlainGadget("lower", 10, 10, 100, 100, panel);
    vex_TGadgetPtr upper = PlainGadget("upper", 50, 50, 100, 100, panel);
    // Lies in both gadgets: the lower one covers 10 to 110 and the upper one 50 to 150 on both
    // axes.
    MoveTo(70, 80);
    Frame();
    // Drain leaves out mouse-over events unless it is passed true, and they are what this test is
    // about.
    auto seen = Drain(true);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], TEventSeen(EVENT_MOUSEOVER, "upper"));
    // The last event polled stays current after the queue runs empty, so its position can still be
    // read: 70 - 50 = 20 across and 80 - 50 = 30 down.
    EXPECT_EQ(GuiEventX(), 20);  // relative to the gadget
    EXPECT_EQ(GuiEventY(), 30);
    EXPECT_EQ(upper->gState, vex_TGadget::MOUSEOVER_STATE);
    EXPECT_EQ(lower->gState, vex_TGadget::MOUSEOVER_STATE);  // the pointer is over it too, but it posts nothing

    Press(70, 80);
    Frame();
    EXPECT_EQ(vex_GUI::GetActiveGadget(), upper);
    EXPECT_EQ(upper->gState, vex_TGadget::MOUSEDOWN_STATE);
    EXPECT_NE(lower->gState, vex_TGadget::MOUSEDOWN_STATE);
}

TEST_F(GadgetMouseTest, APressDraggedOntoAGadgetPutsItDownButNotWhileAnotherIsActive)
{
    vex_TGadgetPtr first = PlainGadget("first", 10, 10, 50, 50, panel);
    vex_TGadgetPtr second = PlainGadget("second", 200, 10, 50, 50, panel);
    Press(300, 300);  // over the panel, over no gadget
    Frame();
    EXPECT_EQ(vex_GUI::GetActiveGadget(), nullptr);
    // No release was posted, so the button is still held when the pointer reaches the first
    // gadget.
    MoveTo(20, 20);
    Frame();
    EXPECT_EQ(first->gState, vex_TGadget::MOUSEDOWN_STATE);

    MoveTo(210, 20);
    Frame();
    // The first gadget stays down although the pointer has left it, and while it is active the
    // second one does not even take the mouse-over state.
    EXPECT_EQ(first->gState, vex_TGadget::MOUSEDOWN_STATE);
    EXPECT_EQ(second->gState, vex_TGadget::IDLE_STATE);
    Release(210, 20);
    Frame();
    // The release is posted over the second gadget, yet it is the active first one that is let go.
    EXPECT_EQ(first->gState, vex_TGadget::MOUSERELEASE_STATE);
    EXPECT_EQ(vex_GUI::GetActiveGadget(), nullptr);
}

TEST_F(GadgetMouseTest, AHiddenGadgetStillLetsGoOfTheMouse)
{
    vex_TGadgetPtr gadget = PlainGadget("g", 10, 10, 50, 50, panel);
    Press(20, 20);
    Frame();
    ASSERT_EQ(gadget->gState, vex_TGadget::MOUSEDOWN_STATE);
    // Hidden between press and release. If hidden gadgets missed the release, this one would stay
    // active and keep other gadgets from being pressed.
    gadget->Hide();
    Release(20, 20);
    Frame();
    EXPECT_EQ(gadget->gState, vex_TGadget::MOUSERELEASE_STATE);
    EXPECT_EQ(vex_GUI::GetActiveGadget(), nullptr);
}

TEST_F(GadgetMouseTest, ChildrenAreDrawnClippedInsideTheirParent)
{
    vex_TPanelPtr inner = CreatePanel("inner", 100, 100, 50, 40, panel);
    CreateLabel("lbl", "text", 5, 5, 100, 20, 0, 0, inner);
    Frame();
    bool found = false;
    for (const TDrawCommand& command : DrawCommands()) {
        // The panels may put other commands into the frame; only the label's text is of interest
        // here.
        if (command.m_Kind != TDrawCommand::TEXT) continue;
        found = true;
        // The outer panel clips 2 pixels in, the inner one again 2 pixels inside itself.
        EXPECT_EQ(command.m_Viewport[0], 102);
        EXPECT_EQ(command.m_Viewport[1], 102);
        // 50 less 2 on each side is 46, and 40 less 2 on each side is 36. The text itself starts
        // at 100 + 5 = 105; clipping does not move it.
        EXPECT_EQ(command.m_Viewport[2], 46);
        EXPECT_EQ(command.m_Viewport[3], 36);
        EXPECT_EQ(command.m_X, 105);
    }
    // Without this the test would pass on a frame that drew no text at all, since the loop would
    // check nothing.
    EXPECT_TRUE(found);
}

}  // namespace
