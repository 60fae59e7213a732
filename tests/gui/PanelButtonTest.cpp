// Panels and buttons: nine-slice skins, which panel takes the mouse, the events of pressing, holding and
// letting go, screen links, circle buttons, image buttons and tooltips.
#include "GuiTestSupport.h"

#include "gui/Button.h"
#include "gui/Panel.h"
#include "gui/Screen.h"

namespace {

// Checks how panels and buttons are drawn and how they answer the mouse. SetUp writes a small
// skin, loads it and shows a screen with one 400 by 300 panel at 100, 50; the tests hang their
// buttons on that panel. A test posts pointer input, runs Frame so that the GUI handles it and
// draws, then compares the drained events or the recorded draw commands. Gadget positions are
// relative to the parent while pointer positions are the window's, so a button at 10, 10 starts at
// 110, 60.
class PanelButtonTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        WriteTestSkin(skinFolder / "Skin");
        LoadGuiSkin(skinFolder / "Skin");
        screen = CreateScreen("homescreen", "");
        panel = CreatePanel("homepanel", 100, 50, 400, 300, nullptr);
        screen->AddPanel(panel);
        SetGuiScreen(screen, 0);
    }
    TTempFolder skinFolder;
    vex_TScreenPtr screen;
    vex_TPanelPtr panel;
};

TEST_F(PanelButtonTest, APanelIsDrawnInNineSlicesOrAsItsStretchedCentre)
{
    Frame();
    const vex_TSkinTiles& tiles = vex_TPanel::Skin();
    // Each row is x, y, width, height. The corners are 10 by 10, so the middle column is 400 - 20
    // = 380 wide, the middle row 300 - 20 = 280 high, and the last row starts at 50 + 300 - 10 =
    // 340.
    const float expected[9][4] = {{100, 50, 10, 10},  {110, 50, 380, 10},  {490, 50, 10, 10},
                                  {100, 60, 10, 280}, {110, 60, 380, 280}, {490, 60, 10, 280},
                                  {100, 340, 10, 10}, {110, 340, 380, 10}, {490, 340, 10, 10}};
    for (int index = 0; index < 9; ++index) {
        auto draws = DrawsOf(tiles[size_t(index)]);
        ASSERT_EQ(draws.size(), 1u) << "tile " << index;
        EXPECT_EQ(draws[0].m_X, expected[index][0]) << index;
        EXPECT_EQ(draws[0].m_Y, expected[index][1]) << index;
        if (index % 2 == 1 || index == 4) {  // stretched pieces carry their size
            EXPECT_EQ(draws[0].m_W, expected[index][2]) << index;
            EXPECT_EQ(draws[0].m_H, expected[index][3]) << index;
        }
    }
    // Without the border the centre tile alone has to cover the panel, so it grows from 380 by 280
    // to the full 400 by 300 and starts at the panel's own corner.
    panel->BorderOff();
    Frame();
    EXPECT_TRUE(DrawsOf(tiles[0]).empty());
    auto centre = DrawsOf(tiles[4]);
    ASSERT_EQ(centre.size(), 1u);
    EXPECT_EQ((std::vector<float>{centre[0].m_X, centre[0].m_Y, centre[0].m_W, centre[0].m_H}),
              (std::vector<float>{100, 50, 400, 300}));
    panel->BackgroundOff();
    Frame();
    EXPECT_TRUE(DrawsOf(tiles[4]).empty());
}

TEST_F(PanelButtonTest, HoldingAButtonPostsActionEveryFrameThenSelectAndItsScreen)
{
    vex_TScreenPtr club = CreateScreen("clubscreen", "");
    vex_TButtonPtr button = CreateButton("btn_club", "Club", 10, 10, 100, 30, panel);
    button->SetNameLink("ClubScreen");
    // The button covers 110 to 210 by 60 to 90 in the window. Each of the three frames with the
    // mouse down posts one action; the select and the screen change come with the release.
    Press(120, 70);
    Frame();
    Frame();
    Frame();
    EXPECT_EQ(vex_GUI::GetActiveGadget(), button);
    Release(120, 70);
    Frame();
    EXPECT_EQ(Drain(), (std::vector<TEventSeen>{{EVENT_GADGETACTION, "btn_club"},
                                                {EVENT_GADGETACTION, "btn_club"},
                                                {EVENT_GADGETACTION, "btn_club"},
                                                {EVENT_GADGETSELECT, "btn_club"},
                                                {EVENT_SETSCREEN, "btn_club"}}));
    // The accessors describe the last event taken off the queue, here the screen change. The link
    // was given as "ClubScreen", so screen names are matched without regard to case.
    EXPECT_EQ(std::any_cast<vex_TScreenPtr>(GuiEventExtra()), club);
    EXPECT_EQ(CurrentScreenName(), "clubscreen");
    EXPECT_EQ(vex_GUI::GetActiveGadget(), nullptr);
}

TEST_F(PanelButtonTest, ReleasingAfterDraggingOffStillSelectsAndSwitches)
{
    CreateScreen("clubscreen", "");
    vex_TButtonPtr button = CreateButton("btn_club", "Club", 10, 10, 100, 30, panel);
    button->SetNameLink("clubscreen");
    button->SetNameLink("no such screen");  // leaves the link as it was
    Press(120, 70);
    Frame();
    MoveTo(700, 500);  // off the button and off the panel
    Frame();
    Release(700, 500);
    Frame();
    const auto seen = Drain();
    // Two events come before the select, one for each frame the button was held, including the one
    // with the pointer at 700, 500.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[2], TEventSeen(EVENT_GADGETSELECT, "btn_club"));
    EXPECT_EQ(CurrentScreenName(), "clubscreen");
}

TEST_F(PanelButtonTest, TheMouseOverEventOfATextButtonComesFromItsLabel)
{
    CreateButton("btn_ok", "Ok", 10, 10, 100, 30, panel);
    MoveTo(125, 75);
    Frame();
    const auto seen = Drain(true);
    ASSERT_EQ(seen.size(), 1u);
    // Children claim the pointer before their parent; the label covers the whole button.
    EXPECT_EQ(seen[0], TEventSeen(EVENT_MOUSEOVER, "btn_ok:Label"));
    // Event positions are measured from the gadget's corner: 125 - 110 and 75 - 60.
    EXPECT_EQ(GuiEventX(), 15);
    EXPECT_EQ(GuiEventY(), 15);
    EXPECT_EQ(vex_GUI::CursorKind(), CURSOR_MOUSEOVER);
}

TEST_F(PanelButtonTest, ACircleButtonReactsStrictlyInsideItsRadius)
{
    TTempFolder folder;
    WriteSkinPicture(folder / "round.png", 30, 30, 255, 0, 0);
    vex_TButtonPtr button = CreateCircleButton("btn_round", folder / "round.png", 100, 100, 20, panel);
    EXPECT_EQ(button->gW, 40);
    EXPECT_EQ(button->gImgX, 85);  // the picture is centred on the centre
    // The distance from the centre must be less than the radius of 20. The point 86, 86 is 14 off
    // on both axes, 196 + 196 = 392 against 400, and reacts; 85, 85 gives 225 + 225 = 450 and does
    // not, though it lies inside the 40 by 40 square.
    const struct {
        int x, y;
        bool reacts;
    } cases[] = {{119, 100, true}, {120, 100, false}, {100, 119, true}, {86, 86, true}, {85, 85, false}};
    for (const auto& c : cases) {
        Press(c.x + 100, c.y + 50);
        Frame();
        Release(c.x + 100, c.y + 50);
        Frame();
        EXPECT_EQ(Drain().size(), c.reacts ? 2u : 0u) << c.x << ", " << c.y;
    }
}

TEST_F(PanelButtonTest, AnImageButtonTakesItsPicturesSizeAndDrawsIt)
{
    TTempFolder folder;
    WriteSkinPicture(folder / "wide.png", 64, 32, 0, 255, 0);
    // A width and height of 0 ask for the picture's own size.
    vex_TButtonPtr button = CreateImageButton("btn_img", folder / "wide.png", 20, 30, 0, 0, panel);
    EXPECT_EQ(button->gW, 64);
    EXPECT_EQ(button->gH, 32);
    EXPECT_EQ(button->gBackground, 0);
    Frame();
    auto draws = DrawsOf(button->gButtonImage);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].m_X, 120);
    EXPECT_EQ(draws[0].m_Y, 80);
    EXPECT_TRUE(DrawsOf(vex_TButton::Skin()[0]).empty());
    auto gloss = DrawsOf(vex_TButton::Design());
    ASSERT_EQ(gloss.size(), 1u);
    EXPECT_EQ(gloss[0].m_Blend, LIGHTBLEND);
    EXPECT_EQ((std::vector<float>{gloss[0].m_X, gloss[0].m_Y, gloss[0].m_W, gloss[0].m_H}),
              (std::vector<float>{120, 80, 64, 32}));

    // A picture that cannot be loaded still gives a button, with no image and no width; an empty
    // name gives no button at all.
    vex_TButtonPtr missing = CreateImageButton("btn_missing", folder / "none.png", 0, 0, 0, 0, panel);
    EXPECT_EQ(missing->gButtonImage, nullptr);
    EXPECT_EQ(missing->gW, 0);
    EXPECT_EQ(CreateImageButton("", folder / "wide.png", 0, 0, 0, 0, panel), nullptr);
}

TEST_F(PanelButtonTest, ATooltipNearTheRightEdgeIsDrawnLeftOfThePointer)
{
    auto right = CreatePanel("rightpanel", 600, 0, 200, 100, nullptr);
    screen->AddPanel(right);
    vex_TButtonPtr near = CreateButton("btn_help", "?", 100, 10, 80, 30, right);
    near->gTip = "Help";
    MoveTo(750, 20);
    Frame();
    const int width = TextWidth("Help");
    // Without this flag the loop would also pass when no tip is drawn.
    bool drawn = false;
    for (const TDrawCommand& command : DrawCommands()) {
        if (command.m_Kind != TDrawCommand::TEXT || command.m_Text != "Help") continue;
        drawn = true;
        // The tip ends 10 pixels left of the pointer and lies 12 below it (20 + 12 = 32).
        EXPECT_EQ(command.m_X, 750 - 10 - width);
        EXPECT_EQ(command.m_Y, 32);
        EXPECT_EQ(command.m_Red, 0);
    }
    EXPECT_TRUE(drawn);
    vex_TButton::SetTooltips(0);
    Frame();
    for (const TDrawCommand& command : DrawCommands()) EXPECT_NE(command.m_Text, "Help");
}

TEST_F(PanelButtonTest, OnlyTheTopmostPanelUnderThePointerTakesTheMouse)
{
    vex_TButtonPtr below = CreateButton("btn_below", "", 10, 10, 100, 30, panel);
    auto top = CreatePanel("toppanel", 100, 50, 200, 200, nullptr);
    vex_TButtonPtr above = CreateButton("btn_above", "", 10, 10, 100, 30, top);
    // Added after the first panel, so it lies above it. Both buttons cover the same part of the
    // window, and only the order of the panels decides between them.
    screen->AddPanel(top);
    MoveTo(120, 70);
    Frame();
    EXPECT_EQ(above->gState, vex_TGadget::MOUSEOVER_STATE);
    EXPECT_EQ(below->gState, vex_TGadget::IDLE_STATE);

    top->Hide();
    Drain();
    Frame();
    EXPECT_EQ(DrawsOf(vex_TPanel::Skin()[0]).size(), 1u);  // only the panel below is drawn
    Press(120, 70);
    Frame();
    Release(120, 70);
    Frame();
    EXPECT_EQ(Drain(), (std::vector<TEventSeen>{{EVENT_GADGETACTION, "btn_below"}, {EVENT_GADGETSELECT, "btn_below"}}));
}

TEST_F(PanelButtonTest, APressInANestedPanelIsStillLetGo)
{
    auto inner = CreatePanel("innerpanel", 50, 50, 200, 100, panel);
    vex_TButtonPtr button = CreateButton("btn_inner", "", 10, 10, 100, 30, inner);
    // The offsets of both panels add up: the button's corner is at 100 + 50 + 10 = 160, 50 + 50 +
    // 10 = 110, so the press lands inside it.
    Press(170, 120);
    Frame();
    Release(170, 120);
    Frame();
    EXPECT_EQ(Drain(), (std::vector<TEventSeen>{{EVENT_GADGETACTION, "btn_inner"}, {EVENT_GADGETSELECT, "btn_inner"}}));
    EXPECT_EQ(vex_GUI::GetActiveGadget(), nullptr);
}

}  // namespace
