// The 3D match in the real window: a career match day played in 3D, grabbed while it runs (pitch, goals,
// ground and sky by the weather, both squads, the ball on the centre spot), skipped to its
// simulated end; and a quick match started from the test entry. Frames go to PNGs under the build
// folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <memory>

#include "../e2e/CareerFixture.h"
#include "DisplayProgram.h"
#include "MatchPlay.h"
#include "TestSupport.h"
#include "base/MessageBox.h"
#include "base/ProgramValues.h"
#include "career/MainGameFunctions.h"
#include "data/FixtureData.h"
#include "data/LoadSave.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "gui/Button.h"
#include "gui/GuiManager.h"
#include "gui/Table.h"
#include "match/Match.h"
#include "match/MatchEngine.h"
#include "match/MatchScreen.h"
#include "match/TBall.h"
#include "match/TGameObject.h"
#include "match/TWeather.h"
#include "platform/Clock.h"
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

// The match clock runs ahead of the program clock by this much: each running pass adds 100 ms, so a few
// seconds of the window play a minute of the match. Between two readings the program clock counts for
// 100 ms at most, so a slow frame on a busy machine leaves no ever longer catch-up behind it.
int64_t gClockLead = 0;

void FastMatchClock()
{
    gClockLead = 0;
    struct TReading {
        int64_t program = 0, lead = 0, shown = 0;
    };
    auto last = std::make_shared<TReading>();
    last->program = last->shown = MilliSecs();
    SetMatchClock([last] {
        const int64_t now = MilliSecs();
        last->shown += std::min<int64_t>(now - last->program, 100) + (gClockLead - last->lead);
        last->program = now;
        last->lead = gClockLead;
        return last->shown;
    });
}

// Grabs the running match's frame once it has run some steps, then leaves.
void ShootAndLeave(TMatchShot& shot, int steps)
{
    if (!gMatchEngine || gMatchEngine->matchstatus != 2 || shot.left) return;
    gClockLead += 100;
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
        // Escape pauses the match: a career match is skipped to its simulated end, then left as a finished
        // match is; a quick match is left as its quit button does.
        if (e.quickmatch == 0) e.FullTime(0);
        e.matchstatus = 0;
    }
}

// The grabbed frame shows a sky above and a ground below, not the cleared background alone. The camera follows
// the ball wherever it is played, so the ground is looked for in a row of points below the frame's middle, where
// the pitch around the ball lies, and most of them must be ground.
void ExpectGroundAndSky(const std::string& file)
{
    const TPixmapPtr frame = LoadPixmap(BinaryPath(file));
    ASSERT_TRUE(frame) << file;
    const std::array<int, 3> top = Pixel(frame, 400, 20);
    int ground = 0, points = 0;
    for (int x = 250; x <= 550; x += 50) {
        const std::array<int, 3> below = Pixel(frame, x, 420);
        ++points;
        if (below != top && below[1] > below[2]) ++ground;
    }
    EXPECT_GT(ground * 2, points) << file << ": the ground is grass, mud or snow, not the sky's blue";
}

// The program started past its settings window and a new small-world career made, every box answered yes.
void StartCareer(TDisplayProgram& program, const std::string& saveName)
{
    ASSERT_TRUE(program.StartUpPastSettings());
    SetMessageBoxAnswer(1);
    ASSERT_EQ(CreateNewSaveDatabase(0), 1);
    ASSERT_EQ(StartNewCareer(YoungEnglishMidfielder(kMyClub), saveName, {"1"}), 0);
}

// A league match of the career's club against the next club of the world.
TFixture QuickFixture()
{
    TFixture fixture;
    fixture.m_HomeTeam = kMyClub;
    fixture.m_AwayTeam = kMyClub + 1;
    fixture.m_CompetitionId = GetDbInt("division", "club", kMyClub);
    fixture.m_MatchType = 1;
    return fixture;
}

} // namespace

TEST(MatchDisplay, ACareerMatchDayPlayedIn3DIsGrabbedLeftAndFinishedBySimulation)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display";
    TDisplayProgram program;
    ASSERT_NO_FATAL_FAILURE(StartCareer(program, "MatchDisplay"));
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
    // The camera behind the user's player: the squads, the ball and the sky in one view.
    gDB.Query("UPDATE matchoptions SET camposition = 4 WHERE id = 1");
    TMatchShot shot;
    shot.file = "MatchCareerDay.png";
    FastMatchClock();
    SetModalPassHook([&shot] {
        PressPlayOnMatchScreens();
        ShootAndLeave(shot, 600);
    });
    Click(gh_navpanel_btn_play);
    SetModalPassHook(nullptr);
    SetMatchClock(nullptr);
    cMatchIn3D = 0;
    EXPECT_EQ(shot.players1, 11);
    EXPECT_EQ(shot.players2, 11);
    ASSERT_TRUE(shot.grabbed) << "the match ran in 3D";
    EXPECT_TRUE(shot.left);
    // The squads play the ball from the centre spot and, with nobody yet to restart it, it may be out of play,
    // but it stays within the stadium: lines 700 and 1000 out, stands 20 yards beyond.
    EXPECT_LE(std::fabs(shot.ballX), 700 + 20 * 14);
    EXPECT_LE(std::fabs(shot.ballZ), 1000 + 20 * 14);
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
    ASSERT_NO_FATAL_FAILURE(StartCareer(program, "MatchDisplayQuick"));
    Passes(2);
    TFixture fixture = QuickFixture();
    TMatchShot shot;
    shot.file = "MatchQuick.png";
    FastMatchClock();
    // Once the frame is grabbed R is held until the rain shows, and that frame is grabbed too.
    int rainPasses = 0;
    float rainAlpha = 0;
    SetModalPassHook([&] {
        PressPlayOnMatchScreens();
        if (!shot.grabbed || !gMatchEngine || gMatchEngine->matchstatus != 2) return ShootAndLeave(shot, 600);
        ++rainPasses;
        if (rainPasses == 1) Post(TWindowEvent::KEYDOWN, 82);
        if (rainPasses == 200) {
            rainAlpha = gMatchEngine->weather ? gMatchEngine->weather->alphaRain : 0;
            GrabPixmapAtFlip(0, 0, 800, 600, [](const TPixmapPtr& pixmap) {
                if (pixmap) SavePixmapPNG(*pixmap, BinaryPath("MatchRain.png"), 5);
            });
        }
        if (rainPasses == 203) {
            Post(TWindowEvent::KEYUP, 82);
            gMatchEngine->matchstatus = 0;
        }
    });
    StartMatchScreen(fixture, 1, 1, 0);
    SetModalPassHook(nullptr);
    SetMatchClock(nullptr);
    ASSERT_TRUE(shot.grabbed);
    EXPECT_EQ(shot.players1, 11);
    EXPECT_EQ(shot.players2, 11);
    EXPECT_GT(rainAlpha, 0.1f) << "R held starts the rain";
    EXPECT_TRUE(FileExists(BinaryPath("MatchRain.png")));
    ExpectGroundAndSky(shot.file);
    EXPECT_FALSE(gMatchEngine);
    gRunning = 0;
    ShutDown();
}

TEST(MatchDisplay, TheUsersPlayerRunsUnderTheKeysThenUnderThePad)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display";
    TDisplayProgram program;
    ASSERT_NO_FATAL_FAILURE(StartCareer(program, "MatchDisplayControl"));
    Passes(2);
    gDB.Query("UPDATE matchoptions SET camposition = 3 WHERE id = 1");
    TFixture fixture = QuickFixture();

    // Phases by running pass: out of the tunnel and the kick-off taken, keys held (right arrow and sprint) until
    // he has run six yards, let go, the pad pushed left until six more, leave. Each phase has a pass limit, so a
    // player who does not move fails.
    struct TTrack {
        int pass = 0, phase = 0, phaseStart = 0, inPlay = 0;
        float x0 = 0, z0 = 0, xKeys = 0, zKeys = 0, xPad = 0, zPad = 0;
        float headingKeys = -1, headingPad = -1;
        bool hadLocal = false;
    } track;
    FastMatchClock();
    SetModalPassHook([&track] {
        PressPlayOnMatchScreens();
        if (!gMatchEngine || gMatchEngine->matchstatus != 2) return;
        TMatchEngine& e = *gMatchEngine;
        const std::shared_ptr<TPlayer> me = e.localPlayer;
        ++track.pass;
        if (!me || !me->m_Person) {
            if (track.pass > 400) e.matchstatus = 0;
            return;
        }
        track.hadLocal = true;
        const float yard = 14;
        const auto ranFrom = [&me, yard](float x, float z) { return std::hypot(me->GetX() - x, me->GetZ() - z) / yard; };
        const int inPhase = track.pass - track.phaseStart;
        const auto next = [&track] { ++track.phase, track.phaseStart = track.pass; };
        if (track.phase == 0 && (track.pass < 60 || track.inPlay < 5)) {
            // Out of the tunnel on a clock run ahead. He takes the kick-off, which waits for his key: he plays the
            // ball up field at once, and the runs are made in open play.
            gClockLead += 100;
            const TBallPtr ball = TBall::SelectActiveBall();
            if (track.pass >= 60 && e.PlayStatus == 7 && ball && ball->m_iSetPieceTaker == me->m_Person->m_Id &&
                std::hypot(me->GetX() - ball->GetX(), me->GetZ() - ball->GetZ()) < 3 * yard) {
                e.PlayStatus = 1;
                me->m_kickdirection = 0;
                me->m_kicktype = 1;
                me->m_kickpower = 60;
                ball->Kick(*me, 1, 0);
            }
            track.inPlay = e.PlayStatus == 1 ? track.inPlay + 1 : 0;
            if (track.pass > 3000) e.matchstatus = 0;
        } else if (track.phase == 0) {
            track.x0 = me->GetX(), track.z0 = me->GetZ();
            Post(TWindowEvent::KEYDOWN, KEY_RIGHT);
            Post(TWindowEvent::KEYDOWN, KEY_LSHIFT);
            next();
        } else if (track.phase == 1 && (ranFrom(track.x0, track.z0) > 6 || inPhase >= 600)) {
            Post(TWindowEvent::KEYUP, KEY_RIGHT);
            Post(TWindowEvent::KEYUP, KEY_LSHIFT);
            track.xKeys = me->GetX(), track.zKeys = me->GetZ();
            track.headingKeys = me->direction;
            next();
        } else if (track.phase == 2 && inPhase >= 20) {
            // The pad: its type chosen in the options, a pushed stick posted on port 0.
            if (const auto& device = e.GetGlobalJoyDevice()) device->DeviceType = 1;
            TWindowEvent pad;
            pad.m_Kind = TWindowEvent::JOYSTICK;
            pad.m_Port = 0;
            pad.m_Axes[0] = -1.0f;
            PostWindowEvent(pad);
            next();
        } else if (track.phase == 3 && (ranFrom(track.xKeys, track.zKeys) > 6 || inPhase >= 600)) {
            track.xPad = me->GetX(), track.zPad = me->GetZ();
            track.headingPad = me->direction;
            GrabPixmapAtFlip(0, 0, 800, 600, [](const TPixmapPtr& pixmap) {
                if (pixmap) SavePixmapPNG(*pixmap, BinaryPath("MatchPlayerRuns.png"), 5);
            });
            next();
        } else if (track.phase == 4 && inPhase >= 3) {
            TWindowEvent pad;
            pad.m_Kind = TWindowEvent::JOYSTICK;
            PostWindowEvent(pad);
            e.matchstatus = 0;
        }
    });
    StartMatchScreen(fixture, 1, 1, 0);
    SetModalPassHook(nullptr);
    SetMatchClock(nullptr);
    ASSERT_TRUE(track.hadLocal) << "the user steers a player of his side";
    const float yard = 14;
    const float keys = std::hypot(track.xKeys - track.x0, track.zKeys - track.z0) / yard;
    const float pad = std::hypot(track.xPad - track.xKeys, track.zPad - track.zKeys) / yard;
    EXPECT_GT(keys, 5.0f) << "yards run under the keys";
    EXPECT_GT(pad, 5.0f) << "yards run under the pad";
    EXPECT_NE(track.headingKeys, track.headingPad) << "the pad turned him";
    EXPECT_TRUE(FileExists(BinaryPath("MatchPlayerRuns.png")));
    gRunning = 0;
    ShutDown();
}
