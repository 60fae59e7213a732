// The GUI manager: which part of a frame gets the mouse (pop-ups and open drop-downs over the screen),
// centring on larger windows, the colour scheme, the draw-state stack, cursors and the skin's pictures.
#include "GuiTestSupport.h"

#include "gui/Button.h"
#include "gui/Panel.h"
#include "gui/Screen.h"
#include "platform/Log.h"

namespace {

// Runs whole GUI frames over a screen with one panel and one button and checks which part gets the
// mouse, what is drawn and what state is left behind. Pop-ups and drop-downs sit beside the screen
// in vex_GUI and can keep the pointer from the button, which is why the tests use the button as
// their probe. Tests that need pictures write a skin to a temporary folder and load it, while the
// others run without one.
class GuiManagerTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        screen = CreateScreen("homescreen", "");
        panel = CreatePanel("homepanel", 0, 0, 400, 400, nullptr);
        button = CreateButton("btn_go", "Go", 10, 10, 100, 30, panel);
        screen->AddPanel(panel);
        SetGuiScreen(screen, 0);
    }
    void Click(int x, int y)
    {
        // Press and release each get a frame of their own, so the button is seen going down before
        // it is let go.
        Press(x, y);
        Frame();
        Release(x, y);
        Frame();
    }
    vex_TScreenPtr screen;
    vex_TPanelPtr panel;
    vex_TButtonPtr button;
};

TEST_F(GuiManagerTest, AnOpenPopUpLeavesTheScreenBelowDeaf)
{
    // The pop-up lies at 500, 500, far from the clicks, so a silent button means the screen was
    // shut out and not that the pop-up covered it.
    vex_TPanelPtr help = CreatePanel("pan_Helpfore", 500, 500, 100, 50, nullptr);
    OpenGuiPopUp("pan_Helpfore");
    Click(20, 20);
    EXPECT_TRUE(Drain().empty());
    CloseGuiPopUp("pan_helpfore");
    EXPECT_TRUE(vex_GUI::PopUps().empty());
    // The same click again, now as the counter-check: the button answers once the pop-up is
    // closed. It was closed by a name in other case, so case does not matter there.
    Click(20, 20);
    EXPECT_EQ(Drain(), (std::vector<TEventSeen>{{EVENT_GADGETACTION, "btn_go"}, {EVENT_GADGETSELECT, "btn_go"}}));
    OpenGuiPopUp("no_such_panel");
    EXPECT_TRUE(vex_GUI::PopUps().empty());
}

TEST_F(GuiManagerTest, AVisibleDropDownTakesTheFrameFromTheScreen)
{
    auto dropDown = std::make_shared<vex_TGadget>();
    // Has no parent and belongs to no panel; AddExtra is what brings it into the frame. It covers
    // 600 to 700 across, so the pointer at 20, 20 is over the button and outside the drop-down.
    dropDown->PopulateGadget("menu", 600, 0, 100, 100, nullptr);
    vex_GUI::AddExtra(dropDown);
    MoveTo(20, 20);
    Frame();
    EXPECT_EQ(button->gState, vex_TGadget::IDLE_STATE);
    MoveTo(650, 50);
    Frame();
    EXPECT_EQ(dropDown->gState, vex_TGadget::MOUSEOVER_STATE);

    // Hiding is enough to give the mouse back to the screen; the drop-down need not be removed.
    dropDown->Hide();
    MoveTo(20, 20);
    Frame();
    EXPECT_EQ(button->gState, vex_TGadget::MOUSEOVER_STATE);
}

TEST_F(GuiManagerTest, LargerWindowsCentreEveryPanelOnce)
{
    const struct {
        // Half of the room beyond 800 by 600: (1024 - 800) / 2 = 112 and (768 - 600) / 2 = 84.
        // Smaller windows do not shift panels to negative places, and one spare pixel halves to 0
        // in whole numbers.
        int width, height, dx, dy;
    } cases[] = {{1024, 768, 112, 84}, {800, 600, 0, 0}, {640, 480, 0, 0}, {801, 601, 0, 0}};
    for (const auto& c : cases) {
        // The place is set anew in each round because the resolution call shifts panels from where
        // they are, so earlier shifts would add up.
        panel->gX = 10;
        panel->gY = 20;
        SetGuiResolution(c.width, c.height);
        EXPECT_EQ(panel->gX, 10 + c.dx) << c.width;
        EXPECT_EQ(panel->gY, 20 + c.dy) << c.height;
        EXPECT_EQ(vex_GUI::ScreenWidth(), c.width);
    }
    EXPECT_EQ(button->gX, 10);  // gadgets move with their panel
}

TEST_F(GuiManagerTest, TheColourSchemeColoursPanelsGadgetsAndExtras)
{
    auto dropDown = std::make_shared<vex_TGadget>();
    dropDown->PopulateGadget("menu", 0, 0, 10, 10, nullptr);
    vex_GUI::AddExtra(dropDown);
    // The first colour and the 0.5 go to panels, the second colour to gadgets and extras, the
    // third to text. Hex 10, 20 and 30 are 16, 32 and 48, and the button's alpha stays 1.
    SetGuiColourScheme("102030", "FF8000", "0000FF", 0.5f, "ignored");
    EXPECT_EQ(panel->gColour, (vex_TColour{16, 32, 48}));
    EXPECT_EQ(panel->gAlpha, 0.5f);
    EXPECT_EQ(panel->gTextColour, (vex_TColour{0, 0, 255}));
    EXPECT_EQ(button->gColour, (vex_TColour{255, 128, 0}));
    EXPECT_EQ(button->gAlpha, 1.0f);
    EXPECT_EQ(button->gLabel->gTextColour, (vex_TColour{0, 0, 255}));
    EXPECT_EQ(dropDown->gColour, (vex_TColour{255, 128, 0}));
}

TEST_F(GuiManagerTest, AFrameLeavesTheDrawStateAsItFoundIt)
{
    // These values differ from a full 800 by 600 viewport, so a frame that reset the state instead
    // of restoring it would be noticed. The depth of 0 at the end shows that each saved state was
    // taken back.
    SetViewport(5, 6, 700, 500);
    ::SetColour(1, 2, 3);
    SetBlend(SOLIDBLEND);
    MoveTo(20, 20);
    Frame();
    int v[4], r, g, b;
    GetViewport(v[0], v[1], v[2], v[3]);
    GetColour(r, g, b);
    EXPECT_EQ((std::vector<int>{v[0], v[1], v[2], v[3], r, g, b}), (std::vector<int>{5, 6, 700, 500, 1, 2, 3}));
    EXPECT_EQ(GetBlend(), SOLIDBLEND);
    EXPECT_EQ(vex_State::Depth(), 0);
}

TEST_F(GuiManagerTest, TheCursorFollowsThePointerWithTheHotSpotOfItsKind)
{
    TTempFolder folder;
    WriteTestSkin(folder / "Skin");
    LoadGuiSkin(folder / "Skin");
    MoveTo(300, 300);
    Frame();
    auto draws = DrawsOf(vex_GUI::CursorImage(CURSOR_NORMAL));
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].m_X, 300);
    EXPECT_EQ(draws[0].m_Y, 300);
    MoveTo(20, 20);
    Frame();  // the button claims the pointer during this frame's update and picks its cursor
    draws = DrawsOf(vex_GUI::CursorImage(CURSOR_MOUSEOVER));
    ASSERT_EQ(draws.size(), 1u);
    // The mouse-over picture is drawn 5 to the left of the pointer, while the normal one starts
    // right at it.
    EXPECT_EQ(draws[0].m_X, 15);
    EXPECT_EQ(draws[0].m_Y, 20);
    vex_GUI::SetCursor(CURSOR_CARET);
    vex_GUI::DrawCursor();
    draws = DrawsOf(vex_GUI::CursorImage(CURSOR_CARET));
    ASSERT_EQ(draws.size(), 1u);
    // The caret picture is 9 by 18 and is drawn centred on the pointer in whole numbers: 20 - 4 =
    // 16 and 20 - 9 = 11.
    EXPECT_EQ(draws[0].m_X, 16);
    EXPECT_EQ(draws[0].m_Y, 11);
}

TEST_F(GuiManagerTest, MissingOrTooSmallSkinPicturesDrawNothingAndAreLogged)
{
    TTempFolder folder;
    TTempFolder logs;
    SetLogFilePath(logs / "test.log");
    std::vector<std::string> lines;
    SetLogging(1, [&](const std::string& line) { lines.push_back(line); });
    WriteSkinPicture(folder / "Skin/graphics/panel.png", 20, 20, 255, 0, 0);  // too small for 30 by 30
    LoadGuiSkin(folder / "Skin");
    // Logging is switched off before the checks, since the callback holds a reference to the local
    // list of lines.
    SetLogging(0);
    SetLogFilePath("");

    int panelLines = 0, buttonLines = 0, cursorLines = 0;
    for (const std::string& line : lines) {
        // Each comparison adds 1 or 0. A picture that is too small and one that is absent are both
        // expected to give one line each, with one for each of the four cursors.
        panelLines += line.find("panel.png") != std::string::npos;
        buttonLines += line.find("button.png") != std::string::npos;
        cursorLines += line.find("cursors/") != std::string::npos;
    }
    EXPECT_EQ(panelLines, 1);
    EXPECT_EQ(buttonLines, 1);
    EXPECT_EQ(cursorLines, 4);
    for (const TImagePtr& tile : vex_TPanel::Skin()) EXPECT_EQ(tile, nullptr);

    MoveTo(20, 20);
    Frame();
    for (const TDrawCommand& command : DrawCommands()) EXPECT_NE(command.m_Kind, TDrawCommand::IMAGE);
    Click(20, 20);
    EXPECT_EQ(Drain().size(), 2u);  // the GUI still works without its pictures
}

}  // namespace
