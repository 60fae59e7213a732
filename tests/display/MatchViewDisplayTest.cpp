// A career match in 3D from the view it opens with (the options of a new career): the players stand tall
// enough on the screen to tell one from another. The frame goes to MatchDefaultView.png under the build folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <dlfcn.h>
#include <memory>
#include <vector>

#include "../e2e/CareerFixture.h"
#include "DisplayProgram.h"
#include "MatchPlay.h"
#include "TestSupport.h"
#include "base/MessageBox.h"
#include "base/ProgramValues.h"
#include "career/MainGameFunctions.h"
#include "gui/Button.h"
#include "gui/GuiManager.h"
#include "gui/Table.h"
#include "match/Match.h"
#include "match/MatchEngine.h"
#include "match/TGameObject.h"
#include "platform/Clock.h"
#include "platform/Draw2D.h"
#include "platform/Input.h"
#include "platform/Pixmap.h"
#include "platform/Scene3D.h"
#include "players/TPlayer.h"
#include "screens/NewPlayer.h"
#include "shell/GadgetHandles.h"
#include "shell/MessageBox.h"
#include "shell/ScreenSwitching.h"
#include "shell/WindowHome.h"

namespace {

const bool gDriverPinned = [] {
    return dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE) != nullptr;
}();

constexpr int kMyClub = 1003;
// A player a screen tells apart from his team-mates: at least this many pixels from boots to head.
constexpr int kReadablePlayerPixels = 30;

void Post(TWindowEvent::TKind kind, int code, int x = 0, int y = 0)
{
    TWindowEvent event;
    event.m_Kind = kind;
    event.m_Code = code;
    event.m_X = x;
    event.m_Y = y;
    PostWindowEvent(event);
}

void Click(const vex_TGadgetPtr& gadget)
{
    ASSERT_TRUE(gadget);
    const int x = gadget->AbsoluteX() + int(gadget->gW) / 2, y = gadget->AbsoluteY() + int(gadget->gH) / 2;
    Post(TWindowEvent::MOUSEMOVE, 0, x, y);
    ASSERT_TRUE(MainLoopPass());
    Post(TWindowEvent::MOUSEDOWN, MOUSE_LEFT, x, y);
    ASSERT_TRUE(MainLoopPass());
    Post(TWindowEvent::MOUSEUP, MOUSE_LEFT, x, y);
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(MainLoopPass());
}

// The drawn height of each player on the pitch, boots to the top of his head, in pixels.
std::vector<float> PlayerHeights()
{
    std::vector<float> heights;
    if (!gGameObjects || !gCamera) return heights;
    for (const TGameObjectPtr& object : *gGameObjects) {
        auto player = std::dynamic_pointer_cast<TPlayer>(object);
        if (!player || !player->m_Head) continue;
        CameraProject(gCamera, player->GetX(), 0, player->GetZ());
        const float feet = ProjectedY();
        CameraProject(gCamera, EntityX(player->m_Head, 1), EntityY(player->m_Head, 1), EntityZ(player->m_Head, 1));
        heights.push_back(feet - ProjectedY());
    }
    return heights;
}

TEST(MatchViewDisplay, TheOpeningViewOfACareerMatchShowsPlayersTallEnoughToTellApart)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display";
    TDisplayProgram program;
    ASSERT_TRUE(program.StartUpPastSettings());
    SetMessageBoxAnswer(1);
    ASSERT_EQ(CreateNewSaveDatabase(0), 1);
    ASSERT_EQ(StartNewCareer(YoungEnglishMidfielder(kMyClub), "View", {"1"}), 0);
    for (int press = 0; press < 80 && !(CurrentScreenName() == "fixturescreen" && bFixturesToday); ++press)
        Click(gh_navpanel_btn_play);
    ASSERT_EQ(CurrentScreenName(), "fixturescreen");

    // The match clock runs ahead of the program's, so a few passes play some seconds of the match.
    auto shown = std::make_shared<int64_t>(MilliSecs());
    SetMatchClock([shown] { return *shown += 100; });
    cMatchIn3D = 1;
    std::vector<float> heights;
    bool grabbed = false;
    int skips = 0;
    SetModalPassHook([&] {
        PressPlayOnMatchScreens();
        if (!gMatchEngine || gMatchEngine->matchstatus != 2 || skips >= 3) return;
        if (!grabbed && gMatchEngine->replayframecount >= 120 && gMatchEngine->PlayStatus == 1) {
            grabbed = true;
            heights = PlayerHeights();
            GrabPixmapAtFlip(0, 0, 800, 600, [](const TPixmapPtr& pixmap) {
                if (pixmap) SavePixmapPNG(*pixmap, BinaryPath("MatchDefaultView.png"), 5);
            });
        } else if (grabbed) {
            // The user pauses the match and skips the rest from its screen. A user on the bench who is brought
            // on in the skipped part plays on from his minute, and skips again.
            ++skips;
            gMatchEngine->PauseGame();
            QuitMatchButton();
        }
    });
    Click(gh_navpanel_btn_play);
    SetModalPassHook(nullptr);
    SetMatchClock(nullptr);
    cMatchIn3D = 0;

    ASSERT_TRUE(grabbed) << "the match ran in 3D";
    ASSERT_EQ(heights.size(), 22u);
    std::sort(heights.begin(), heights.end());
    const float median = heights[heights.size() / 2];
    std::printf("Players drawn %.0f to %.0f pixels tall, %.0f in the middle\n", heights.front(), heights.back(),
                median);
    EXPECT_GE(median, kReadablePlayerPixels);
    gRunning = 0;
    ShutDown();
}

}  // namespace
