// The match overlay and the instant replay in the real window: the score card fading in at the kick-off, the
// radar's dots at the players' places on the small and the large radar, the power bar, and an instant replay
// played in slow motion and left with Escape; each frame grabbed under the build folder's screens folder.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../e2e/CareerFixture.h"
#include "DisplayInput.h"
#include "DisplayProgram.h"
#include "MatchPlay.h"
#include "TestSupport.h"
#include "base/FrameClock.h"
#include "base/KitColours.h"
#include "base/MessageBox.h"
#include "base/ProgramValues.h"
#include "base/SettingsFiles.h"
#include "data/FixtureData.h"
#include "data/LoadSave.h"
#include "data/Person.h"
#include "data/SQLFunctions.h"
#include "gui/Button.h"
#include "gui/GuiManager.h"
#include "match/Match.h"
#include "match/MatchEngine.h"
#include "match/MatchGeometry.h"
#include "match/MatchScreen.h"
#include "match/ReplayFile.h"
#include "match/TBall.h"
#include "match/TGameObject.h"
#include "platform/Clock.h"
#include "platform/Draw2D.h"
#include "platform/Input.h"
#include "players/TPlayer.h"
#include "screens/NewPlayer.h"
#include "shell/GadgetHandles.h"
#include "shell/MessageBox.h"

namespace {

const bool gDriverPinned = [] {
    return dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE) != nullptr;
}();

constexpr int kMyClub = 1003;

// A dot the radar should show: the pixel at its player's place, inside the dot's inner square however the
// square's edges fall on the pixel grid, and its team's colour.
struct TDot {
    int x = 0, y = 0;
    std::array<int, 3> colour{}, other{};
};

std::vector<TDot> ExpectedDots(const TMatchEngine& e);

// A frame grabbed at the next flip: kept in memory and written to screens/<name>; with it, the radar's size
// and the dots it should show, from the places the players had when the frame was drawn.
struct TShot {
    TPixmapPtr pixmap;
    int radarsize = 0;
    std::vector<TDot> dots;
};
void GrabNext(const std::string& name, const std::shared_ptr<TShot>& shot)
{
    const std::string path = BinaryPath("screens/" + name);
    GrabPixmapAtFlip(0, 0, 800, 600, [path, shot](const TPixmapPtr& pixmap) {
        shot->pixmap = pixmap;
        if (gMatchEngine) {
            shot->radarsize = gMatchEngine->radarsize;
            shot->dots = ExpectedDots(*gMatchEngine);
        }
        if (pixmap) SavePixmapPNG(*pixmap, path, 5);
    });
}

// The portrait radar's dots of the players on it that stand clear of every other marker (the user's star,
// another player's dot, the ball's) and of the radar's lines, as the overlay maps them.
std::vector<TDot> ExpectedDots(const TMatchEngine& e)
{
    const bool large = e.radarsize == 2;
    const int w = int(e.PitchWidth / (large ? 10 : 20)), h = int(e.PitchLength / (large ? 10 : 20));
    const int top = 600 - h - 10, centreX = 10 + w / 2, centreY = top + h / 2;
    const float sx = e.PitchWidth / float(w), sz = e.PitchLength / float(h);
    std::array<int, 3> colours[3];
    GetKitColourRGB(0, colours[0][0], colours[0][1], colours[0][2]);
    GetKitColourRGB(e.m_Colour1, colours[1][0], colours[1][1], colours[1][2]);
    GetKitColourRGB(e.m_Colour2, colours[2][0], colours[2][1], colours[2][2]);
    struct TMarker {
        int x = 0, y = 0, team = 0;
        bool star = false;
    };
    std::vector<TMarker> markers;
    for (const TGameObjectPtr& object : *gGameObjects) {
        const auto player = std::dynamic_pointer_cast<TPlayer>(object);
        if (player && player->GetX() < float(e.SideLineL) - ScaleByPitch(10)) continue;
        if (!player && !std::dynamic_pointer_cast<TBall>(object)) continue;
        TMarker marker;
        marker.x = centreX + int(object->GetX() / sx);
        marker.y = centreY + int(-object->GetZ() / sz);
        marker.team = player ? player->m_team : 0;
        marker.star = player && player->m_controller == 0;
        markers.push_back(marker);
    }
    std::vector<TDot> dots;
    for (const TMarker& marker : markers) {
        if (marker.star || marker.team < 1 || marker.team > 2) continue;
        bool clear = std::abs(marker.y - centreY) > 3 && marker.x > 14 && marker.x < 10 + w - 4 &&
                     marker.y > top + 4 && marker.y < top + h - 4;
        for (const TMarker& other : markers) {
            if (&other == &marker) continue;
            const int reach = other.star ? 12 : 6;
            if (std::abs(other.x - marker.x) < reach && std::abs(other.y - marker.y) < reach) clear = false;
        }
        if (!clear) continue;
        TDot dot;
        dot.x = marker.x;
        dot.y = marker.y;
        dot.colour = colours[marker.team];
        dot.other = colours[3 - marker.team];
        dots.push_back(dot);
    }
    return dots;
}

int Distance(const std::array<int, 3>& a, const std::array<int, 3>& b)
{
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

// Dots whose pixel is nearer their own team's colour than the other team's.
int DotsInTeamColour(const TPixmapPtr& frame, const std::vector<TDot>& dots)
{
    int matched = 0;
    for (const TDot& dot : dots) {
        const std::array<int, 3> seen = Pixel(frame, dot.x, dot.y);
        if (Distance(seen, dot.colour) < Distance(seen, dot.other)) ++matched;
    }
    return matched;
}

// What the match showed on its way through the phases.
struct TWatch {
    int pass = 0, replayPass = 0;
    int64_t now = 0;
    std::shared_ptr<TShot> kickOff = std::make_shared<TShot>(), card = std::make_shared<TShot>(),
                           small = std::make_shared<TShot>(),
                           large = std::make_shared<TShot>(), power = std::make_shared<TShot>(),
                           replay = std::make_shared<TShot>();
    int colour1 = 0, colour2 = 0;
    int replayFrom = -1, replayTo = -1;
    int64_t replayFromMs = 0, replayToMs = 0;
    bool sawReplay = false, backToMatchScreen = false;
    int firstSave = -1, secondSave = -1;
    int waits = 0;  // passes spent waiting for a radar's frame
    float saveAlphaAfter = 0;
    int cardTop = 0;  // the top of the score card's boxes
    float savedPower = 0;
    int savedControl = 0;
};

int ReplayFrameTime()
{
    const TBallPtr ball = TBall::SelectActiveBall();
    return ball && ball->m_HasReplayLink ? ball->currReplayLink->ftime : -1;
}

void RunningPass(TWatch& w, TMatchEngine& e)
{
    ++w.pass;
    // The kick-off held still: no steps, the card fades in over the same scene.
    if (w.pass == 1) {
        e.radarsize = 1;
        GrabNext("OverlayKickOff.png", w.kickOff);
    } else if (w.pass == 30) {
        w.cardTop = 600 / 3 - (e.imgShield1 ? ImageHeight(e.imgShield1) / 2 : 40) / 2 + 5;
        GrabNext("OverlayScoreCard.png", w.card);
    } else if (w.pass > 30 && w.pass < 230) {
        // Out of the tunnel into play, then held still again for both radars, long enough for the steps still
        // due to have run.
        w.now += 10 * gUpdateStepMs;
    } else if (w.pass == 250) {
        GrabNext("OverlaySmallRadar.png", w.small);
    } else if (((w.pass == 252 && !w.small->pixmap) || (w.pass == 257 && !w.large->pixmap)) && ++w.waits < 100) {
        // Each radar stays until its frame has been grabbed.
        --w.pass;
    } else if (w.pass == 252) {
        e.radarsize = 2;
        e.playernames = 3;
    } else if (w.pass == 254) {
        w.colour1 = e.m_Colour1, w.colour2 = e.m_Colour2;
        GrabNext("OverlayLargeRadar.png", w.large);
    } else if (w.pass > 256 && w.pass < 300) {
        w.now += 10 * gUpdateStepMs;
    } else if (w.pass == 300 && e.PlayStatus != 1) {
        // The power bar is grabbed in open play: a goal's celebration or a restart is waited out.
        --w.pass;
        w.now += 10 * gUpdateStepMs;
    } else if (w.pass == 300 && e.localPlayer && e.localPlayer->m_Person) {
        // Shoot held at full power with the ball at his feet, for the one frame drawn with the clock held.
        const TBallPtr ball = TBall::SelectActiveBall();
        w.savedPower = e.localPlayer->m_kickpower;
        w.savedControl = ball ? ball->m_iControlledBy : 0;
        e.localPlayer->m_kickpower = 100;
        if (ball) ball->m_iControlledBy = e.localPlayer->m_Person->m_Id;
        GrabNext("OverlayPowerBar.png", w.power);
    } else if (w.pass == 302) {
        const TBallPtr ball = TBall::SelectActiveBall();
        if (e.localPlayer) e.localPlayer->m_kickpower = w.savedPower;
        if (ball) ball->m_iControlledBy = w.savedControl;
        Key(TWindowEvent::KEYDOWN, KEY_F1);
        w.now += gUpdateStepMs;
    } else if (w.pass > 302) {
        w.now += gUpdateStepMs;
        if (w.pass > 400) e.matchstatus = 0;
    }
}

void ReplayPass(TWatch& w)
{
    w.sawReplay = true;
    ++w.replayPass;
    // The replay steps by the match clock: 5 ms a pass.
    w.now += 5;
    if (w.replayPass == 1) {
        Key(TWindowEvent::KEYUP, KEY_F1);
        // Pass held and the stick pushed right: slow motion forward.
        Key(TWindowEvent::KEYDOWN, 88);
        Key(TWindowEvent::KEYDOWN, KEY_RIGHT);
    } else if (w.replayPass == 10) {
        w.replayFrom = ReplayFrameTime();
        w.replayFromMs = w.now;
    } else if (w.replayPass == 60) {
        GrabNext("OverlayReplaySlowMotion.png", w.replay);
    } else if (w.replayPass == 70) {
        // The save button writes the replay once until the viewer is left.
        w.firstSave = ButtonMatchSaveReplay();
        w.secondSave = ButtonMatchSaveReplay();
    } else if (w.replayPass == 90) {
        w.replayTo = ReplayFrameTime();
        w.replayToMs = w.now;
        Key(TWindowEvent::KEYUP, 88);
        Key(TWindowEvent::KEYUP, KEY_RIGHT);
        Key(TWindowEvent::KEYDOWN, KEY_ESCAPE);
    } else if (w.replayPass == 300) {
        gMatchEngine->matchstatus = 0;
    }
}

} // namespace

TEST(MatchOverlayDisplay, TheOverlayShowsTheCardRadarAndPowerBarAndTheReplayPlaysInSlowMotion)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display";
    TDisplayProgram program;
    ASSERT_TRUE(program.StartUpPastSettings());
    SetMessageBoxAnswer(1);
    ASSERT_EQ(CreateNewSaveDatabase(0), 1);
    ASSERT_EQ(StartNewCareer(YoungEnglishMidfielder(kMyClub), "MatchOverlay", {"1"}), 0);
    Passes(2);
    gDB.Query("UPDATE matchoptions SET camposition = 0 WHERE id = 1");
    TFixture fixture;
    fixture.m_HomeTeam = kMyClub;
    fixture.m_AwayTeam = kMyClub + 1;
    fixture.m_CompetitionId = GetDbInt("division", "club", kMyClub);
    fixture.m_MatchType = 1;

    TWatch w;
    w.now = MilliSecs() + 100000;
    SetMatchClock([&w] { return w.now; });
    SetModalPassHook([&w] {
        if (!gMatchEngine) return;
        TMatchEngine& e = *gMatchEngine;
        // Play on the kit screen, the team selection and every halt before the replay.
        if (e.matchstatus == 9 || e.matchstatus == 1 || (e.matchstatus == 3 && !w.sawReplay)) PressPlayOnMatchScreens();
        if (e.matchstatus == 2) return RunningPass(w, e);
        if (e.matchstatus == 7) return ReplayPass(w);
        if (e.matchstatus == 3 && w.sawReplay && !w.backToMatchScreen) {
            Key(TWindowEvent::KEYUP, KEY_ESCAPE);
            w.backToMatchScreen = CurrentScreenName() == "matchscreen";
            if (gh_matchreplaycampanel_btn_savereplay) w.saveAlphaAfter = gh_matchreplaycampanel_btn_savereplay->gAlpha;
            e.matchstatus = 0;
        }
    });
    StartMatchScreen(fixture, 0, 1, 0);
    SetModalPassHook(nullptr);
    SetMatchClock(nullptr);

    // The score card over the same still scene: its left box, grey 200 at half the fade, on the kick-off's frame.
    ASSERT_TRUE(w.kickOff->pixmap && w.card->pixmap);
    for (const int x : {20, 60, 120}) {
        const int y = w.cardTop + 3;
        const std::array<int, 3> before = Pixel(w.kickOff->pixmap, x, y), after = Pixel(w.card->pixmap, x, y);
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(after[size_t(c)], (before[size_t(c)] - 10) / 0.95 * 0.5 + 100, 12) << x << "," << y;
    }
    // The radars: every dot clear of the others in its team's colour, small and large.
    ASSERT_NE(w.colour1, w.colour2);
    ASSERT_TRUE(w.small->pixmap && w.large->pixmap);
    EXPECT_EQ(w.small->radarsize, 1);
    EXPECT_EQ(w.large->radarsize, 2);
    ASSERT_GE(w.small->dots.size(), 4u);
    ASSERT_GE(w.large->dots.size(), 8u);
    // Each dot clear of the others and of the radar's lines reads as its own side's colour.
    EXPECT_EQ(DotsInTeamColour(w.small->pixmap, w.small->dots), int(w.small->dots.size()));
    EXPECT_EQ(DotsInTeamColour(w.large->pixmap, w.large->dots), int(w.large->dots.size()));
    // The large radar's green tint: inside it the green rises over the same scene without it, taken over a
    // block so that a marker on it does not decide.
    const auto meanGreen = [](const TPixmapPtr& frame) {
        int sum = 0, n = 0;
        for (int y = 420; y < 460; ++y)
            for (int x = 80; x < 120; ++x, ++n) sum += Pixel(frame, x, y)[1];
        return sum / n;
    };
    EXPECT_GT(meanGreen(w.large->pixmap), meanGreen(w.small->pixmap));

    // The power bar at full power: 200 pixels of red above the middle of the right edge, none above that.
    ASSERT_TRUE(w.power->pixmap) << "the user's player was on the pitch";
    for (const int y : {298, 200, 102}) {
        const std::array<int, 3> bar = Pixel(w.power->pixmap, 770, y);
        EXPECT_GT(bar[0], bar[1] + 60) << "red at " << y;
    }

    // Slow motion forward at full stick moves the replay on by one frame each two update steps (normal speed:
    // each step), on the first pass of 5 ms that reaches them.
    ASSERT_TRUE(w.sawReplay) << "F1 started the instant replay";
    ASSERT_TRUE(w.replay->pixmap);
    ASSERT_GE(w.replayFrom, 0);
    const int frames = w.replayTo - w.replayFrom;
    const int64_t elapsed = w.replayToMs - w.replayFromMs;
    const int period = (2 * gUpdateStepMs + 4) / 5 * 5;
    EXPECT_GE(frames, elapsed / period - 1) << elapsed << " ms";
    EXPECT_LE(frames, elapsed / period + 1) << elapsed << " ms";
    EXPECT_TRUE(w.backToMatchScreen) << "Escape returned to the paused match's screen";
    EXPECT_EQ(w.firstSave, 1);
    EXPECT_EQ(w.secondSave, 0);
    EXPECT_FLOAT_EQ(w.saveAlphaAfter, 1.0f) << "leaving the viewer enables the save again";
    std::vector<std::string> saved;
    for (const auto& entry : std::filesystem::directory_iterator(gUserFolder + "Replays/"))
        saved.push_back(entry.path().filename().string());
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_TRUE(TReplay::LoadReplayFile(saved.front())) << "the reader accepts the saved replay";
    EXPECT_FALSE(gMatchEngine);
    gRunning = 0;
    ShutDown();
}
