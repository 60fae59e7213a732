// One seeded match between two computer sides of the small world, played to half time in the real window and
// then again on the null back-end from the same database: the score, the statistics, the event log and the
// ball's place at the whistle are the same, so drawing never changes how the match goes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <dlfcn.h>
#include <sqlite3.h>
#include <string>

#include "../e2e/CareerFixture.h"
#include "DisplayProgram.h"
#include "MatchPlay.h"
#include "TestSupport.h"
#include "base/MessageBox.h"
#include "base/ProgramValues.h"
#include "career/MainGameFunctions.h"
#include "data/ClubLinks.h"
#include "data/FixtureData.h"
#include "data/LoadSave.h"
#include "data/SQLFunctions.h"
#include "gui/Table.h"
#include "match/MatchEngine.h"
#include "match/MatchScreen.h"
#include "match/TBall.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Random.h"
#include "screens/NewPlayer.h"
#include "shell/GadgetHandles.h"
#include "shell/MessageBox.h"
#include "shell/WindowHome.h"

namespace {

const bool gDriverPinned = [] {
    return dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE) != nullptr;
}();

constexpr int kMyClub = 1003;
constexpr unsigned kSeed = 20100;

// What the match holds at the half-time whistle, as one line.
std::string HalfTimeText(const TMatchEngine& e)
{
    std::string text = std::to_string(e.matchscore1) + "-" + std::to_string(e.matchscore2);
    const auto pair = [&text](const char* name, int a, int b) {
        text += std::string(" ") + name + " " + std::to_string(a) + "/" + std::to_string(b);
    };
    pair("possession", e.possession1, e.possession2);
    pair("shots", e.shots1, e.shots2);
    pair("saves", e.saves1, e.saves2);
    pair("passes", e.passes1, e.passes2);
    pair("free kicks", e.freekicks1, e.freekicks2);
    pair("offsides", e.offsides1, e.offsides2);
    pair("corners", e.corners1, e.corners2);
    pair("goal kicks", e.goalkicks1, e.goalkicks2);
    pair("throw-ins", e.throwins1, e.throwins2);
    pair("penalties", e.penalties1, e.penalties2);
    pair("yellows", e.yellowcards1, e.yellowcards2);
    pair("reds", e.redcards1, e.redcards2);
    pair("injuries", e.injuries1, e.injuries2);
    text += " steps " + std::to_string(e.replayframecount);
    if (const TBallPtr ball = TBall::SelectActiveBall())
        text += " ball " + std::to_string(ball->GetX()) + " " + std::to_string(ball->GetZ());
    if (const auto& log = gh_matchinfo_tbl_matchinfo)
        for (int row = 0; row < log->CountItems(); ++row) text += " | " + log->GetText(row, 0) + " " + log->GetText(row, 1);
    return text;
}

// Plays the fixture from the seed to the half-time whistle on whichever back-end is open, on a clock that moves
// only with the running match: twenty steps a pass.
std::string PlayToHalfTime(TFixture fixture)
{
    SeedRnd(kSeed);
    int64_t now = MilliSecs() + 100000;
    SetMatchClock([&now] { return now; });
    std::string seen;
    int passes = 0;
    SetModalPassHook([&] {
        PressPlayOnMatchScreens();
        if (!gMatchEngine) return;
        TMatchEngine& e = *gMatchEngine;
        // A match second every third step: some minutes of play in the half.
        e.cClockSpeed = 40;
        if (++passes > 20000 || (e.half == 1 && e.PlayStatus == 9) || e.half != 1) {
            seen = HalfTimeText(e);
            e.matchstatus = 0;
            return;
        }
        if (e.matchstatus == 2) now += 320;
    });
    StartMatchScreen(fixture, 0, 1, 0);
    SetModalPassHook(nullptr);
    SetMatchClock(nullptr);
    return seen;
}

} // namespace

TEST(MatchSeedDisplay, TheSameSeededMatchReachesHalfTimeAlikeInTheWindowAndHeadless)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display";
    TDisplayProgram program;
    ASSERT_TRUE(program.StartUpPastSettings());
    SetMessageBoxAnswer(1);
    SeedRnd(kSeed);
    ASSERT_EQ(CreateNewSaveDatabase(0), 1);
    ASSERT_EQ(StartNewCareer(YoungEnglishMidfielder(kMyClub), "MatchSeedDisplay", {"1"}), 0);
    sqlite3* snapshot = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &snapshot), SQLITE_OK);
    ASSERT_TRUE(CopyDatabase(gDB.db, snapshot));

    // Two clubs of the small world, neither the user's.
    TFixture fixture;
    fixture.m_HomeTeam = 1001;
    fixture.m_AwayTeam = 1005;
    fixture.m_CompetitionId = GetDbInt("division", "club", 1001);
    fixture.m_MatchType = 1;
    fixture.m_FixtureDate = gGameDate;
    ASSERT_TRUE(GraphicsOpen());
    const std::string window = PlayToHalfTime(fixture);

    CloseGraphics();
    SetGraphicsDriver(GRAPHICS_NULL);
    ASSERT_TRUE(Graphics(800, 600, false));
    ASSERT_TRUE(CopyDatabase(snapshot, gDB.db));
    sqlite3_close(snapshot);
    RefreshCurrentPersonAndClub();
    gClubMatchView = TClubMatchView();
    const std::string headless = PlayToHalfTime(fixture);

    std::printf("Half time in the window: %s\n", window.c_str());
    ASSERT_FALSE(window.empty()) << "the window's match reached half time";
    EXPECT_NE(window.find(" steps "), std::string::npos);
    EXPECT_EQ(headless, window);
    EXPECT_FALSE(gMatchEngine);
    gRunning = 0;
    ShutDown();
}
