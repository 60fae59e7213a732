// Whole matches on the null back-end from a small-world career: the set-up of pitch, goals, nets, weather and
// both squads, the fixed-step loop under a settable clock and the real one, leaving, freeing and a second
// match.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>

#include "MatchCareerFixture.h"
#include "MatchPlay.h"
#include "TestSupport.h"
#include "base/FrameClock.h"
#include "base/KitColours.h"
#include "base/Localisation.h"
#include "base/MessageBox.h"
#include "base/ProgramValues.h"
#include "base/SettingsFiles.h"
#include "career/Currency.h"
#include "data/ClubLinks.h"
#include "data/ClubQueries.h"
#include "data/FixtureData.h"
#include "data/SQLFunctions.h"
#include "gui/GuiManager.h"
#include "gui/LayoutLoader.h"
#include "match/Match.h"
#include "match/MatchEngine.h"
#include "match/MatchScreen.h"
#include "match/TBall.h"
#include "match/TGameObject.h"
#include "match/TWeather.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "players/TPlayer.h"
#include "screens/NewPlayer.h"
#include "shell/AssetLoaders.h"
#include "shell/MessageBox.h"
#include "shell/StartUpWiring3D.h"

namespace {


// What a pass of the running match showed.
struct TSeen {
    // Goes up on every call of Observe, the screens before kick-off included, while runningPasses
    // counts just those with matchstatus 2.
    int passes = 0;
    int runningPasses = 0;
    bool sawRunning = false;
    float pitchWidth = 0, pitchLength = 0, pitchscale = 0;
    int lines[12] = {};
    bool goals = false, nets = false, sky = false, weather = false, ground = false;
    int weathertype = -1;
    int ballCount = 0;
    // The starting values are ones the quick-match test rejects: it wants x, z and speed at 0 and
    // y above 0. If no ball is ever read, those checks fail instead of passing on defaults.
    float ballX = 1, ballY = 0, ballZ = 1, ballSpeed = 1;
    int home = 0, away = 0;
    int players = 0, starters1 = 0, starters2 = 0, wholeStarters = 0;
    int steps = 0;
    int walls = 0, boards = 0;
    bool stadium = false, cornerFlags = false, crowd = false;
    float netRed = -1, netGreen = -1, netBlue = -1;
    int homeColour = -1;
};

// The tests drive a match through the modal pass hook, because StartMatchScreen does not return
// until the match is over. What they want to check must be copied into a TSeen while the engine
// still exists, since the engine is gone by the time the call returns.
class MatchRunTest : public TMatchCareerTest {
protected:
    // Notes what the running match holds once it has run some steps, then leaves with Escape.
    static void Observe(TSeen& seen, int stepsBeforeLeaving)
    {
        ++seen.passes;
        // Setting status 0 also makes the next line return, so a match that never reached status 2
        // ends with sawRunning false and the test's ASSERT_TRUE reports it.
        if (seen.passes > 5000 && gMatchEngine) gMatchEngine->matchstatus = 0;  // never hang
        if (!gMatchEngine || gMatchEngine->matchstatus != 2) return;
        const TMatchEngine& e = *gMatchEngine;
        ++seen.runningPasses;
        // The set-up is copied on the first running pass only. The wall and board counts are added
        // up with +=, so a second visit would double them.
        if (!seen.sawRunning) {
            seen.sawRunning = true;
            seen.pitchWidth = e.PitchWidth, seen.pitchLength = e.PitchLength, seen.pitchscale = e.pitchscale;
            // The order must match the expected arrays in the tests, which compare the first ten
            // by index. The two goal posts come last because they are checked just for being
            // mirror images.
            const int lines[12] = {e.GoalLine1, e.GoalLine2, e.SideLineL, e.SideLineR, e.PenBoxL, e.PenBoxR,
                                   e.PenBoxD1, e.PenBoxD2, e.PenSpot1, e.PenSpot2, e.GoalPostL, e.GoalPostR};
            std::copy(lines, lines + 12, seen.lines);
            seen.goals = e.goal1 && e.goal2 && e.goal1pivot && e.goal2pivot;
            seen.nets = e.net1 && e.net2 && e.netstand1 && e.netstand2;
            seen.sky = e.sky != nullptr;
            seen.ground = e.ground && e.grass;
            seen.weather = e.weather != nullptr;
            seen.weathertype = e.weathertype;
            seen.home = e.Club1 ? e.Club1->m_Id : 0;
            // Empty slots are skipped, so the totals are of entities really made and not of the
            // size of the containers.
            for (const TEntityPtr& wall : e.wall) seen.walls += wall ? 1 : 0;
            for (const TEntityPtr& board : e.hoardings) seen.boards += board ? 1 : 0;
            seen.stadium = e.stadium != nullptr;
            seen.cornerFlags = e.flag1 && e.flag4;
            seen.crowd = e.m_FansMesh != nullptr;
            if (e.net1) seen.netRed = e.net1->m_Red, seen.netGreen = e.net1->m_Green, seen.netBlue = e.net1->m_Blue;
            // The colour number of the first kit is kept so that the test can turn it into red,
            // green and blue after the match and compare that with the net.
            if (e.Club1) seen.homeColour = e.Club1->m_Kit[0].m_ShirtCol1;
            seen.away = e.Club2 ? e.Club2->m_Id : 0;
        }
        // One pass may run several steps, so the count can jump past the wanted number and the
        // test has to be >=. Storing the count makes steps non-zero, which keeps the objects from
        // being counted again if another pass comes before the match closes. That needs
        // stepsBeforeLeaving to be at least 1.
        if (e.replayframecount >= stepsBeforeLeaving && seen.steps == 0) {
            seen.steps = e.replayframecount;
            for (const TGameObjectPtr& object : *gGameObjects) {
                if (auto ball = std::dynamic_pointer_cast<TBall>(object)) {
                    ++seen.ballCount;
                    seen.ballX = ball->GetX(), seen.ballY = ball->GetY(), seen.ballZ = ball->GetZ();
                    seen.ballSpeed = ball->GetSpeed();
                } else if (auto player = std::dynamic_pointer_cast<TPlayer>(object)) {
                    ++seen.players;
                    // Starters hold selection numbers below 11, counted from 0, so a full side
                    // gives eleven. Players with a higher number still count in seen.players, but
                    // not as starters.
                    if (!player->m_Person || player->m_Person->m_SelectionNo >= 11) continue;
                    // Anybody whose team is not 1 is counted for the second side.
                    ++(player->m_team == 1 ? seen.starters1 : seen.starters2);
                    // A body with its joints, the 35 sequences and a composed kit.
                    const bool whole = player->mesh && player->m_Head && player->mesh->m_Seqs.size() >= 35 &&
                                       player->m_KitTex && player->m_Person->m_Player == player;
                    seen.wholeStarters += whole ? 1 : 0;
                }
            }
            // Escape pauses the match: the test leaves it as the quit button of a quick match does.
            gMatchEngine->matchstatus = 0;
        }
    }
};

} // namespace

TEST_F(MatchRunTest, AQuickMatchIsSetUpRunsFromTheCentreSpotIsLeftAndFreedAndASecondStartsClean)
{
    // Taken once, before the first match, and compared after both. Entities left behind by the
    // first match would therefore show up after it and again after the second.
    const int entitiesBefore = CountEntities();
    for (int match = 1; match <= 2; ++match) {
        TSeen seen;
        // The hook holds a reference to the TSeen of this turn of the loop, so each match needs
        // its own hook. The screens are played through first, then the running match is observed.
        SetModalPassHook([&seen] {
            PressPlayOnMatchScreens();
            Observe(seen, 30);
        });
        TFixture fixture = Fixture();
        ASSERT_EQ(StartMatchScreen(fixture, 1, 1, 0), 0);
        SCOPED_TRACE("match " + std::to_string(match));
        ASSERT_TRUE(seen.sawRunning);
        EXPECT_FLOAT_EQ(seen.pitchWidth, 1400);
        EXPECT_FLOAT_EQ(seen.pitchLength, 2000);
        // A yard is 14 units, and the line figures below follow from it: 22 * 14 = 308 for the
        // half width of the box, 1000 - 18 * 14 = 748 for its front edge and 1000 - 12 * 14 = 832
        // for the spot.
        EXPECT_FLOAT_EQ(seen.pitchscale, 14);
        // Goal lines, touchlines, the boxes 22 yards either side and 18 deep, the spots 12 yards out.
        const int lines[10] = {1000, -1000, -700, 700, -308, 308, 748, -748, 832, -832};
        for (int n = 0; n < 10; ++n) EXPECT_EQ(seen.lines[n], lines[n]) << "line " << n;
        // The posts have no fixed figure here: the right one must lie on the positive side and the
        // left one must mirror it.
        EXPECT_GT(seen.lines[11], 0);
        EXPECT_EQ(seen.lines[10], -seen.lines[11]);
        EXPECT_TRUE(seen.goals);
        EXPECT_TRUE(seen.nets);
        EXPECT_TRUE(seen.ground);
        EXPECT_TRUE(seen.weather);
        // A sky must exist exactly when the weather type is 0 or more. A negative type has to come
        // with no sky, so the check holds whichever weather the match gets.
        EXPECT_EQ(seen.sky, seen.weathertype >= 0);
        EXPECT_EQ(seen.home, kMyClub);
        EXPECT_EQ(seen.away, opponent);
        EXPECT_GE(seen.steps, 30);
        EXPECT_EQ(seen.starters1, 11);
        EXPECT_EQ(seen.starters2, 11);
        EXPECT_EQ(seen.wholeStarters, 22);
        EXPECT_EQ(seen.ballCount, 1);
        // At least 30 steps have run by now, so these lines also show that the ball stays at rest
        // on the centre spot, above y = 0, until somebody plays it.
        EXPECT_FLOAT_EQ(seen.ballX, 0);
        EXPECT_FLOAT_EQ(seen.ballZ, 0);
        EXPECT_GT(seen.ballY, 0);
        EXPECT_FLOAT_EQ(seen.ballSpeed, 0);
        // Left: the engine, its objects and every entity it made are gone.
        EXPECT_FALSE(gMatchEngine);
        // Either outcome is accepted: the list itself released, or kept but empty.
        EXPECT_TRUE(!gGameObjects || gGameObjects->empty());
        EXPECT_EQ(CountEntities(), entitiesBefore);
        EXPECT_EQ(gClubMatchView.running, 0);
    }
}

TEST_F(MatchRunTest, TheIndoorHallKeepsTheYardAndLowDetailLeavesTheStadiumOut)
{
    struct Case {
        const char* what;
        int matchType, detail;
        float width, length;
        int lines[10];
        int walls;
        bool stadium;
    };
    // The hall is shorter, but its yard is still 14 units. Half of 1700 puts the goal line at 850,
    // the box edge at 850 - 252 = 598 and the spot at 850 - 168 = 682, while the box keeps its
    // half width of 308.
    const Case cases[] = {
        {"the indoor hall", 6, 1, 1200, 1700, {850, -850, -600, 600, -308, 308, 598, -598, 682, -682}, 10, false},
        {"an outdoor match at low detail", 1, 0, 1400, 2000, {1000, -1000, -700, 700, -308, 308, 748, -748, 832, -832}, 0, false},
        {"an outdoor match at full detail", 1, 1, 1400, 2000, {1000, -1000, -700, 700, -308, 308, 748, -748, 832, -832}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Has to be set before StartMatchScreen, because the scene is already built when the hook
        // first sees the match running.
        gDetail = c.detail;
        TSeen seen;
        SetModalPassHook([&seen] {
            PressPlayOnMatchScreens();
            Observe(seen, 5);
        });
        TFixture fixture = Fixture();
        fixture.m_MatchType = c.matchType;
        StartMatchScreen(fixture, 1, 1, 0);
        ASSERT_TRUE(seen.sawRunning);
        EXPECT_FLOAT_EQ(seen.pitchWidth, c.width);
        EXPECT_FLOAT_EQ(seen.pitchLength, c.length);
        EXPECT_FLOAT_EQ(seen.pitchscale, 14) << "the yard follows Engine.ini, indoors too";
        for (int n = 0; n < 10; ++n) EXPECT_EQ(seen.lines[n], c.lines[n]) << "line " << n;
        EXPECT_EQ(seen.walls, c.walls);
        EXPECT_EQ(seen.stadium, c.stadium);
        // In these three cases the corner flags and the 29 boards come and go with the stadium, so
        // one flag in the table covers all of them. The walls have their own column, as only the
        // hall has them.
        EXPECT_EQ(seen.cornerFlags, c.stadium);
        EXPECT_EQ(seen.boards, c.stadium ? 29 : 0);
        // The nets wear the home colour at any detail.
        int r = 0, g = 0, b = 0;
        GetKitColourRGB(seen.homeColour, r, g, b);
        EXPECT_FLOAT_EQ(seen.netRed, float(r));
        EXPECT_FLOAT_EQ(seen.netGreen, float(g));
        EXPECT_FLOAT_EQ(seen.netBlue, float(b));
        EXPECT_FALSE(gMatchEngine);
    }
}

TEST_F(MatchRunTest, StepsFollowTheSettableClockAndHaltedTimeIsNotSimulated)
{
    // Match time moves only when the hook adds to this variable, so the step counts depend on the
    // listed passes and not on the speed of the machine.
    int64_t now = MilliSecs() + 100000;
    SetMatchClock([&now] { return now; });
    // Pass lengths once running, and the steps each must run: 16 ms steps carry the rest.
    struct Pass {
        int ms, steps;
    };
    // Traced with the remainder carried over: 40 gives 2 steps and leaves 8, 10 makes 18 for 1
    // step and leaves 2, 14 makes 16 for 1 step and leaves 0, 15 gives none, 1 completes the 16,
    // 160 gives 10 and 0 gives none.
    const std::vector<Pass> passes = {{40, 2}, {10, 1}, {14, 1}, {15, 0}, {1, 1}, {160, 10}, {0, 0}};
    std::vector<int> stepsRun;
    size_t next = 0;
    int lastCount = -1;
    int halted = 0;
    SetModalPassHook([&] {
        PressPlayOnMatchScreens();
        if (!gMatchEngine) return;
        TMatchEngine& e = *gMatchEngine;
        if (e.matchstatus != 2) return;
        // Time added in one pass is simulated before the next call of the hook, so each difference
        // belongs to the entry added one call earlier. A lastCount of -1 means there is no
        // baseline yet and nothing is recorded.
        if (lastCount >= 0) stepsRun.push_back(e.replayframecount - lastCount);
        lastCount = e.replayframecount;
        if (next < passes.size()) {
            now += passes[next++].ms;
        } else if (halted == 0) {
            // Halt for five seconds: Play resumes at the next pass and the time is thrown away.
            halted = 1;
            e.matchstatus = 3;
            now += 5000;
            // Dropping the baseline leaves the pass that resumes play out of the list; it only
            // sets a new starting count. If the five seconds were still owed after it, the next
            // entry would be 313 steps (5016 / 16) instead of 1.
            lastCount = -1;
        } else if (halted == 1) {
            halted = 2;
            now += 16;
        } else {
            e.matchstatus = 0;
        }
    });
    TFixture fixture = Fixture();
    StartMatchScreen(fixture, 1, 1, 0);
    std::vector<int> expected;
    for (const Pass& pass : passes) expected.push_back(pass.steps);
    expected.push_back(1);  // after the halt: one step for 16 ms, none for the five seconds halted
    EXPECT_EQ(stepsRun, expected);
}

TEST_F(MatchRunTest, InTheRealLoopTheStepsRunMatchTheTimeElapsed)
{
    int64_t start = 0;
    int startSteps = 0;
    int64_t elapsed = 0;
    int steps = 0;
    SetModalPassHook([&] {
        PressPlayOnMatchScreens();
        if (!gMatchEngine || gMatchEngine->matchstatus != 2) return;
        // Zero marks that no baseline has been taken. Time and step count are read in the same
        // pass here and again below, so both differences cover the same stretch of play.
        if (start == 0) {
            start = int64_t(gLastFrameMs);
            startSteps = gMatchEngine->replayframecount;
            return;
        }
        elapsed = int64_t(gLastFrameMs) - start;
        steps = gMatchEngine->replayframecount - startSteps;
        if (elapsed >= 600) gMatchEngine->matchstatus = 0;
    });
    TFixture fixture = Fixture();
    StartMatchScreen(fixture, 1, 1, 0);
    ASSERT_GE(elapsed, 600);
    // The division drops the remainder, so 600 ms gives 37. The two steps of tolerance allow for
    // part steps carried in at the start and left over at the end.
    EXPECT_NEAR(steps, elapsed / 16, 2);
}

TEST_F(MatchRunTest, TheMatchOptionsAndVolumesComeFromTheSave)
{
    // The rows are changed before the engine loads them, with values that make each conversion
    // visible: height 3 becomes a distance of 2300 and angle 4 a rotation of 40, while the
    // position is taken over as it is. The volumes end up in globals, not in the engine.
    gDB.Query("UPDATE matchoptions SET camposition = 2, camheight = 3, camangle = 4, autopass = 0 WHERE id = 1");
    gDB.Query("UPDATE gameoptions SET opvolumefx = 80, opvolumemusic = 30 WHERE id = 1");
    TMatchEngine engine;
    engine.LoadMatchOptions();
    EXPECT_EQ(engine.camdirection, 2);
    EXPECT_FLOAT_EQ(engine.camdist, 3 * 400 + 1100);
    EXPECT_FLOAT_EQ(engine.camrot, 40);
    EXPECT_EQ(engine.autopass, 0);
    EXPECT_EQ(gEffectsVolume, 80);
    EXPECT_EQ(gMusicVolume, 30);
    engine.SetUpSounds();
    EXPECT_EQ(engine.UpdateVolumes(), 0);
}

TEST_F(MatchRunTest, SubstitutesGetTheLowestFreeNumbersFromSixteenWhenTheEngineIsFreed)
{
    TMatchEngine engine;
    engine.Club1 = SelectClub(kMyClub, 1, 0);
    ASSERT_TRUE(engine.Club1);
    TPersonList& squad = *engine.Club1->l_Squad;
    ASSERT_GE(squad.size(), 18u);
    std::set<int> others;
    // Numbers above 100 mark players who were taken off. These two are set by hand, so the
    // renumbering can be tested without playing a match.
    squad[3]->m_SelectionNo = 101;
    squad[5]->m_SelectionNo = 102;
    for (const TPersonPtr& person : squad)
        if (person->m_SelectionNo <= 100) others.insert(person->m_SelectionNo);
    // Held before the call, so that the checks follow these two persons and not positions in the
    // squad list.
    const TPersonPtr first = squad[3], second = squad[5];
    engine.ResetSubSelectionNumbers();
    EXPECT_NE(first->m_SelectionNo, second->m_SelectionNo);
    for (const TPersonPtr& sub : {first, second}) {
        EXPECT_GE(sub->m_SelectionNo, 16);
        EXPECT_FALSE(others.count(sub->m_SelectionNo)) << "a substitute took a number somebody holds";
    }
    // Works out the answer independently: if 16 and 17 were taken, lowest would stop at 18. Only
    // the smaller of the two new numbers must equal it; the other just has to be free, different
    // and at least 16.
    int lowest = 16;
    while (others.count(lowest)) ++lowest;
    EXPECT_EQ(std::min(first->m_SelectionNo, second->m_SelectionNo), lowest);
}

TEST_F(MatchRunTest, ClosingTheWindowMidMatchFreesTheEngineAndEndsTheProgram)
{
    SetModalPassHook([] {
        PressPlayOnMatchScreens();
        // The hook leaves matchstatus alone here, so the close request by itself must end the
        // match, release the engine and its objects and bring gRunning to 0.
        if (gMatchEngine && gMatchEngine->matchstatus == 2 && gMatchEngine->replayframecount > 5) PostCloseRequest();
    });
    TFixture fixture = Fixture();
    StartMatchScreen(fixture, 1, 1, 0);
    EXPECT_FALSE(gMatchEngine);
    EXPECT_EQ(gRunning, 0);
    EXPECT_TRUE(!gGameObjects || gGameObjects->empty());
}
