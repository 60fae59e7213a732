// The 3D match in the real window: a career match day played in 3D, grabbed while it runs (pitch, goals,
// ground and sky by the weather, both squads, the ball on the centre spot), left with Escape and finished
// by the simulated match; and a quick match started from the test entry. Frames go to PNGs under the build
// folder.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>

#include "../e2e/CareerFixture.h"
#include "DisplayProgram.h"
#include "TestSupport.h"
#include "career/MainGameFunctions.h"
#include "data/FixtureData.h"
#include "data/LoadSave.h"
#include "data/SQLFunctions.h"
#include "gui/Button.h"
#include "gui/GuiManager.h"
#include "gui/Table.h"
#include "match/Match.h"
#include "match/MatchEngine.h"
#include "match/MatchScreen.h"
#include "match/TBall.h"
#include "match/TGameObject.h"
#include "platform/Draw2D.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Pixmap.h"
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

void Post(TWindowEvent::TKind kind, int code, int x = 0, int y = 0)
{
    TWindowEvent event;
    event.m_Kind = kind;
    event.m_Code = code;
    event.m_X = x;
    event.m_Y = y;
    PostWindowEvent(event);
}

void Passes(int count)
{
    for (int i = 0; i < count; ++i) ASSERT_TRUE(MainLoopPass());
}

void Click(const vex_TGadgetPtr& gadget)
{
    ASSERT_TRUE(gadget);
    const int x = gadget->AbsoluteX() + static_cast<int>(gadget->gW) / 2;
    const int y = gadget->AbsoluteY() + static_cast<int>(gadget->gH) / 2;
    Post(TWindowEvent::MOUSEMOVE, 0, x, y);
    Passes(1);
    Post(TWindowEvent::MOUSEDOWN, MOUSE_LEFT, x, y);
    Passes(1);
    Post(TWindowEvent::MOUSEUP, MOUSE_LEFT, x, y);
    Passes(2);
}

std::array<int, 3> Pixel(const TPixmapPtr& pixmap, int x, int y)
{
    const uint8_t* p = pixmap ? pixmap->PixelPtr(x, y) : nullptr;
    return p ? std::array<int, 3>{p[0], p[1], p[2]} : std::array<int, 3>{-1, -1, -1};
}

// What the running match held when its frame was grabbed.
struct TMatchShot {
    std::string file;
    int grabbedAtStep = 0;
    bool grabbed = false, left = false;
    int players1 = 0, players2 = 0;
    float ballX = 1, ballZ = 1;
    int weathertype = -1;
};

// Grabs the running match's frame once it has run some steps, then leaves with Escape.
void ShootAndLeave(TMatchShot& shot, int steps)
{
    if (!gMatchEngine || gMatchEngine->matchstatus != 2 || shot.left) return;
    TMatchEngine& e = *gMatchEngine;
    if (!shot.grabbed && e.replayframecount >= steps) {
        shot.grabbed = true;
        shot.grabbedAtStep = e.replayframecount;
        shot.weathertype = e.weathertype;
        for (const TGameObjectPtr& object : *gGameObjects) {
            if (auto player = std::dynamic_pointer_cast<TPlayer>(object))
                ++(player->m_team == 1 ? shot.players1 : shot.players2);
            if (auto ball = std::dynamic_pointer_cast<TBall>(object)) shot.ballX = ball->GetX(), shot.ballZ = ball->GetZ();
        }
        const std::string path = BinaryPath(shot.file);
        GrabPixmapAtFlip(0, 0, 800, 600, [path](const TPixmapPtr& pixmap) {
            if (pixmap) SavePixmapPNG(*pixmap, path, 5);
        });
    } else if (shot.grabbed && e.replayframecount > shot.grabbedAtStep + 4) {
        shot.left = true;
        Post(TWindowEvent::KEYDOWN, KEY_ESCAPE);
        Post(TWindowEvent::KEYUP, KEY_ESCAPE);
    }
}

// The grabbed frame shows a sky above and a ground below, not the cleared background alone.
void ExpectGroundAndSky(const std::string& file)
{
    const TPixmapPtr frame = LoadPixmap(BinaryPath(file));
    ASSERT_TRUE(frame) << file;
    const std::array<int, 3> top = Pixel(frame, 400, 20), bottom = Pixel(frame, 400, 580);
    EXPECT_NE(top, bottom) << file << ": sky and ground differ";
    EXPECT_GT(bottom[1], bottom[2]) << file << ": the ground is grass, mud or snow, not the sky's blue";
}

} // namespace

TEST(MatchDisplay, ACareerMatchDayPlayedIn3DIsGrabbedLeftAndFinishedBySimulation)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display";
    TDisplayProgram program;
    ASSERT_TRUE(program.StartUpPastSettings());
    SetMessageBoxAnswer(1);
    ASSERT_EQ(CreateNewSaveDatabase(0), 1);
    ASSERT_EQ(StartNewCareer(YoungEnglishMidfielder(kMyClub), "MatchDisplay", {"1"}), 0);
    GoToHomeScreen();
    Passes(3);
    for (int press = 0; press < 80 && !(CurrentScreenName() == "fixturescreen" && bFixturesToday); ++press)
        Click(gh_navpanel_btn_play);
    ASSERT_EQ(CurrentScreenName(), "fixturescreen");
    const auto& table = gh_fixturespanel_tbl_fixtures;
    const int mine = table->SelectedItem();
    ASSERT_GE(mine, 0);
    const std::string before = table->GetText(mine, 4);

    cMatchIn3D = 1;
    TMatchShot shot;
    shot.file = "MatchCareerDay.png";
    SetModalPassHook([&shot] { ShootAndLeave(shot, 90); });
    Click(gh_navpanel_btn_play);
    SetModalPassHook(nullptr);
    cMatchIn3D = 0;
    ASSERT_TRUE(shot.grabbed) << "the match ran in 3D";
    EXPECT_TRUE(shot.left);
    EXPECT_FLOAT_EQ(shot.ballX, 0);
    EXPECT_FLOAT_EQ(shot.ballZ, 0);
    ExpectGroundAndSky(shot.file);
    EXPECT_FALSE(gMatchEngine);
    ASSERT_EQ(CurrentScreenName(), "fixturescreen");
    EXPECT_NE(table->GetText(table->SelectedItem(), 4), before) << "the simulated match gave the fixture its score";
    gRunning = 0;
    ShutDown();
}

TEST(MatchDisplay, AQuickMatchFromTheTestEntryShowsItsPitch)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display";
    TDisplayProgram program;
    ASSERT_TRUE(program.StartUpPastSettings());
    SetMessageBoxAnswer(1);
    ASSERT_EQ(CreateNewSaveDatabase(0), 1);
    ASSERT_EQ(StartNewCareer(YoungEnglishMidfielder(kMyClub), "MatchDisplayQuick", {"1"}), 0);
    Passes(2);
    TFixture fixture;
    fixture.m_HomeTeam = kMyClub;
    fixture.m_AwayTeam = GetDbInt("rivalclub1", "club", kMyClub);
    if (fixture.m_AwayTeam == 0) fixture.m_AwayTeam = kMyClub + 1;
    fixture.m_CompetitionId = GetDbInt("division", "club", kMyClub);
    fixture.m_MatchType = 1;
    TMatchShot shot;
    shot.file = "MatchQuick.png";
    SetModalPassHook([&shot] { ShootAndLeave(shot, 60); });
    StartMatchScreen(fixture, 1, 1, 0);
    SetModalPassHook(nullptr);
    ASSERT_TRUE(shot.grabbed);
    ExpectGroundAndSky(shot.file);
    EXPECT_FALSE(gMatchEngine);
    gRunning = 0;
    ShutDown();
}
