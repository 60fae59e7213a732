// The real program on a small-world career: the home screen with its menu bar and news, and mouse clicks on
// the menu bar that go to the options screen and back, each frame written to build/shell/<name>.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>

#include "../e2e/CareerFixture.h"
#include "DisplayProgram.h"
#include "TestSupport.h"
#include "base/ProgramValues.h"
#include "career/NewsItem.h"
#include "gui/Button.h"
#include "gui/GuiManager.h"
#include "gui/Table.h"
#include "platform/Draw2D.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Pixmap.h"
#include "shell/Draw.h"
#include "shell/GadgetHandles.h"
#include "shell/MessageBox.h"
#include "shell/ScreenSwitching.h"
#include "shell/WindowHome.h"

namespace {

// Drives the program's screens by posting made-up mouse events and running main loop passes by
// hand, then checks the current screen's name and the state of its gadgets. The steps share one
// running program and global gadget handles, so order matters: the save database, player and news
// are made before the home screen opens, and each click starts from the screen the last one
// reached. Without a display the test is skipped.
const bool gDriverPinned = [] {
    // RTLD_NODELETE keeps the driver mapped even after a later dlclose. A failed load only leaves
    // the flag false.
    return dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE) != nullptr;
}();

constexpr int kMyClub = 1003;

void Mouse(TWindowEvent::TKind kind, int x, int y)
{
    TWindowEvent event;
    event.m_Kind = kind;
    // The code is the left button for whatever kind is passed, so Click fills in its pointer move
    // itself.
    event.m_Code = MOUSE_LEFT;
    event.m_X = x;
    event.m_Y = y;
    PostWindowEvent(event);
}

// Moves to the middle of the button, presses and releases it over a few passes of the main loop.
void Click(const vex_TButtonPtr& button)
{
    // A failed ASSERT here leaves only Click; the calling test runs on.
    ASSERT_TRUE(button);
    // Half the width is cut to a whole pixel: a button at 700 and 41 wide is clicked at 720.
    const int x = button->AbsoluteX() + static_cast<int>(button->gW) / 2;
    const int y = button->AbsoluteY() + static_cast<int>(button->gH) / 2;
    TWindowEvent move;
    move.m_Kind = TWindowEvent::MOUSEMOVE;
    move.m_X = x;
    move.m_Y = y;
    PostWindowEvent(move);
    MainLoopPass();
    Mouse(TWindowEvent::MOUSEDOWN, x, y);
    MainLoopPass();
    Mouse(TWindowEvent::MOUSEUP, x, y);
    for (int i = 0; i < 3; ++i) MainLoopPass();
}

void Grab(const std::string& name)
{
    const std::string folder = BinaryPath("shell");
    std::filesystem::create_directories(folder);
    bool saved = false;
    // The callback writes to locals by reference, so the frame that runs it has to be drawn before
    // Grab returns. A null pixmap leaves saved false.
    GrabPixmapAtFlip(0, 0, 800, 600, [&](const TPixmapPtr& pixmap) {
        saved = pixmap && SavePixmapPNG(*pixmap, folder + "/" + name + ".png", 5);
    });
    RenderFrame(1);
    EXPECT_TRUE(saved) << name;
}

TEST(MenuBarDisplay, TheMenuBarTakesTheUserToOptionsAndBackHome)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display";
    TDisplayProgram program;
    ASSERT_TRUE(program.StartUpPastSettings());
    // The screens' tips are answered at once.
    SetMessageBoxAnswer(0);

    // Success is 1 for the database but 0 for the player.
    ASSERT_EQ(CreateNewSaveDatabase(0), 1);
    ASSERT_EQ(CreateNewPlayerInDatabase(YoungEnglishMidfielder(kMyClub)), 0);
    TNewsItem::SetUpNewsDatabase();
    TNewsItem::Create(1, "", 0, 0, 0, 0, std::nullopt, 0, 0, 0, 0, 0.0f, "Langgate Athletic sign a new striker.");
    TNewsItem::Create(1, "", 0, 0, 0, 0, std::nullopt, 0, 0, 0, 0, 0.0f, "You trained well this week.");

    GoToHomeScreen();
    RenderFrame(1);
    EXPECT_EQ(CurrentScreenName(), "homescreen");
    ASSERT_TRUE(gh_navpanel_btn_home);
    EXPECT_EQ(gh_navpanel_btn_home->gAlpha, 0.5f);
    ASSERT_TRUE(gh_homenews_tbl_news);
    EXPECT_EQ(gh_homenews_tbl_news->CountItems(), 2);
    Grab("homescreen");

    Click(gh_titlepanel_btn_options);
    EXPECT_EQ(CurrentScreenName(), "optionscreen");
    ASSERT_TRUE(gh_titlepanel_btn_help);
    EXPECT_EQ(gh_titlepanel_btn_help->gX, static_cast<int>(gh_titlepanel->gW) - 42.0f);
    EXPECT_EQ(gh_titlepanel_btn_quit->gHidden, 1);
    Grab("optionscreen");

    Click(gh_optionnavpanel_btn_play);
    EXPECT_EQ(CurrentScreenName(), "homescreen");
    // Leaving for another screen first gives the home button something to change; clicked at home,
    // the name check would pass even if the click did nothing.
    Click(gh_navpanel_btn_relations);
    EXPECT_EQ(CurrentScreenName(), "relationscreen");
    Click(gh_navpanel_btn_home);
    EXPECT_EQ(CurrentScreenName(), "homescreen");
    Grab("homescreen_again");

    ResetCareerState();
    gRunning = 0;
    // With gRunning at 0 the pass reports that the loop should end.
    EXPECT_FALSE(MainLoopPass());
    SetMessageBoxAnswer(-1);
    ShutDown();
}

} // namespace
