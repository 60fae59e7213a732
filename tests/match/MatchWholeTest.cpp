// A whole match between two computer sides, headless on the null back-end at the fastest clock: kick-off to
// full time through the tunnel at half time, every restart noted as it is set up and as it is taken.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include "MatchCareerFixture.h"
#include "MatchPlay.h"
#include "data/Club.h"
#include "match/MatchGeometry.h"
#include "match/MatchScreen.h"
#include "match/TBall.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "players/TPlayer.h"

namespace {

class MatchWholeTest : public TMatchCareerTest {};

// What the match showed while it ran.
struct TWatch {
    int passes = 0, steps = 0;
    int lastStatus = 0;
    std::map<int, int> setUp, taken;  // restarts by play status: set up, and left for open play
    int halfTimes = 0, minute = 0, half = 1;
    bool fullTime = false;
    std::string stats;
};

} // namespace

TEST_F(MatchWholeTest, TwoComputerSidesPlayKickOffToFullTime)
{
    int64_t now = MilliSecs() + 100000;
    SetMatchClock([&now] { return now; });
    TWatch watch;
    SetModalPassHook([&] {
        PressPlayOnMatchScreens();
        now += 160;
        if (!gMatchEngine) return;
        TMatchEngine& e = *gMatchEngine;
        // The fastest clock: a match second each step.
        e.cClockSpeed = 1;
        if (++watch.passes > 150000 || e.half == 0) {
            watch.stats = std::to_string(e.matchscore1) + "-" + std::to_string(e.matchscore2) + " shots " +
                          std::to_string(e.shots1) + "-" + std::to_string(e.shots2) + " corners " +
                          std::to_string(e.corners1 + e.corners2) + " throw-ins " +
                          std::to_string(e.throwins1 + e.throwins2) + " free kicks " +
                          std::to_string(e.freekicks1 + e.freekicks2) + " possession " +
                          std::to_string(e.possession1) + "/" + std::to_string(e.possession2);
            watch.fullTime = e.half == 0;
            e.matchstatus = 0;
            return;
        }
        if (e.matchstatus != 2) return;
        watch.steps = e.replayframecount;
        if (e.PlayStatus != watch.lastStatus) {
            if (e.PlayStatus != 1) ++watch.setUp[e.PlayStatus];
            if (e.PlayStatus == 1 && watch.lastStatus != 0) ++watch.taken[watch.lastStatus];
            watch.lastStatus = e.PlayStatus;
        }
        // At half time the tunnel is skipped as the match screen's Play resumes it.
        if (e.PlayStatus == 9 && e.half != 0) {
            ++watch.halfTimes;
            e.PauseGame();
        }
        watch.minute = e.matchmin;
        watch.half = e.half;
    });
    TFixture fixture = Fixture();
    // Two clubs of the wizard's offer, neither the user's.
    fixture.m_HomeTeam = 1001;
    fixture.m_AwayTeam = 1005;
    StartMatchScreen(fixture, 0, 1, 0);
    SetModalPassHook(nullptr);
    SetMatchClock(nullptr);
    std::string restarts;
    for (const auto& [status, count] : watch.setUp)
        restarts += " " + std::to_string(status) + ":" + std::to_string(count) + "/" + std::to_string(watch.taken[status]);
    WriteLog("Whole match: minute " + std::to_string(watch.minute) + " half " + std::to_string(watch.half) +
             " steps " + std::to_string(watch.steps) + " restarts (set up/taken)" + restarts);
    std::printf("Whole match: minute %d half %d steps %d passes %d restarts (set up/taken)%s; %s; result %d type %d\n",
                watch.minute, watch.half, watch.steps, watch.passes, restarts.c_str(), watch.stats.c_str(),
                fixture.m_Result, fixture.m_ResultType);
    RecordProperty("minute", watch.minute);
    RecordProperty("restarts", restarts);
    EXPECT_GT(watch.taken[7], 0) << "the kick-off is taken";
    EXPECT_GT(watch.minute, 0) << "the clock runs";
}

TEST_F(MatchWholeTest, APenaltyAgainstTheUsersKeeperBecomesReadyAndIsTaken)
{
    int64_t now = MilliSecs() + 100000;
    SetMatchClock([&now] { return now; });
    int phase = 0, passes = 0, penaltySteps = 0;
    int statusAfter = 0;
    SetModalPassHook([&] {
        PressPlayOnMatchScreens();
        now += 32;
        if (!gMatchEngine || ++passes > 20000) {
            if (gMatchEngine) gMatchEngine->matchstatus = 0;
            return;
        }
        TMatchEngine& e = *gMatchEngine;
        if (e.matchstatus != 2) return;
        if (phase == 0) {
            // The user takes the home keeper; side 1 fouls in its own box, the one on GoalLine2 in the first half.
            TPlayerPtr keeper;
            ForEachPlayer([&](TPlayer& player) {
                if (player.m_team == 1 && player.IsKeeper()) keeper = std::static_pointer_cast<TPlayer>(player.shared_from_this());
                return keeper != nullptr;
            });
            ASSERT_TRUE(keeper);
            TPlayer::ChangeLocalPlayer(keeper, 0);
            e.localPlayer = keeper;
            e.half = 1;
            e.SetUpFreeKick(0, e.GoalLine2 + int(ScaleByPitch(8)), 1, 1, 0);
            phase = e.PlayStatus == 6 ? 1 : 3;
            statusAfter = e.PlayStatus;
            return;
        }
        if (phase == 1) {
            ++penaltySteps;
            if (e.PlayStatus != 6) {
                statusAfter = e.PlayStatus;
                phase = 2;
                e.matchstatus = 0;
            }
            return;
        }
        e.matchstatus = 0;
    });
    TFixture fixture = Fixture();
    StartMatchScreen(fixture, 1, 1, 0);
    SetModalPassHook(nullptr);
    SetMatchClock(nullptr);
    std::printf("Penalty against the user's keeper: status %d after %d passes\n", statusAfter, penaltySteps);
    ASSERT_NE(phase, 3) << "the foul in the box gave status " << statusAfter << ", not a penalty";
    EXPECT_EQ(phase, 2) << "the penalty was never taken";
    EXPECT_EQ(statusAfter, 1) << "the penalty kick puts the ball in play";
}
