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
        // Twenty steps a pass: every restart still waits longer than a pass.
        PressPlayOnMatchScreens();
        now += 320;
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
            watch.minute = e.matchmin;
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
    EXPECT_TRUE(watch.fullTime) << "stopped at minute " << watch.minute << " of half " << watch.half;
    EXPECT_GT(watch.taken[7], 0) << "the kick-off is taken";
    EXPECT_GE(watch.minute, 90) << "the clock runs to full time";
    // Throw-ins, goal kicks, corners, free kicks, penalties and kick-offs: each one set up is taken, but for one
    // the final whistle may leave.
    for (int status = 2; status <= 7; ++status)
        EXPECT_GE(watch.taken[status] + 1, watch.setUp[status]) << "restarts of status " << status << " not taken";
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

TEST_F(MatchWholeTest, ACupTieLevelAtNinetyMinutesIsPlayedThroughExtraTimeAndAShootOutToAWinner)
{
    // The career's own match in 3D from the 88th minute and on from the 118th of extra time, the fastest clock,
    // levelled at 90 and at 120.
    cMatchIn3D = 1;
    int64_t now = MilliSecs() + 100000;
    SetMatchClock([&now] { return now; });
    bool started = false, extraTime = false, shootOut = false;
    int passes = 0;
    SetModalPassHook([&] {
        now += 160;
        PressPlayOnMatchScreens();
        if (!gMatchEngine) return;
        TMatchEngine& e = *gMatchEngine;
        e.cClockSpeed = 1;
        if (++passes > 8000 || e.half == 0) {
            if (e.half != 0)
                std::printf("Cup tie stopped at minute %d of half %d, play status %d, match status %d, penalties %d-%d\n",
                            e.matchmin, e.half, e.PlayStatus, e.matchstatus, e.penscore1, e.penscore2);
            if (const TBallPtr ball = TBall::SelectActiveBall()) {
                const TPlayerPtr taker = TPlayer::SelectPlayerById(ball->m_iSetPieceTaker);
                std::printf("ball %.0f %.0f spot %d %d speed %.2f delay %.0f taker %d controller %d state %d kick %d/%.0f\n",
                            ball->GetX(), ball->GetZ(), ball->m_iSetPieceX, ball->m_iSetPieceZ, ball->GetSpeed(),
                            float(ball->m_iSetPieceDelay), ball->m_iSetPieceTaker, taker ? taker->m_controller : -1,
                            taker ? taker->m_state : -1, taker ? taker->m_kicktype : -1, taker ? taker->m_kickpower : -1.0f);
                ForEachPlayer([](TPlayer& p) {
                    if (p.IsKeeper() || p.m_controller != 2)
                        std::printf("player %d team %d keeper %d controller %d state %d at %.0f %.0f to %.0f %.0f\n",
                                    p.m_Person ? p.m_Person->m_Id : 0, p.m_team, int(p.IsKeeper()), p.m_controller,
                                    p.m_state, p.GetX(), p.GetZ(), p.m_desX, p.m_desZ);
                    return false;
                });
            }
            e.matchstatus = 0;
            return;
        }
        if (e.matchstatus != 2) return;
        if (!started && e.PlayStatus == 1) {
            started = true;
            // The computer kicks for the user too, his penalty in the shoot-out among them.
            e.manualkicks = 0;
            e.manualmovement = 0;
            e.half = 2;
            e.matchmin = 88;
        }
        if (e.PlayStatus == 9 && e.half != 0 && e.half != 3) e.PauseGame();
        if (e.half == 3) shootOut = true;
        // Into extra time, the clock goes on to its last minutes.
        if (e.matchmin >= 90 && e.half == 1 && !extraTime) {
            extraTime = true;
            e.half = 2;
            e.matchmin = 118;
        }
        if (started && e.half != 3 && ((!extraTime && e.matchmin >= 89) || e.matchmin >= 119))
            e.matchscore2 = e.matchscore1;
    });
    TFixture fixture = Fixture();
    fixture.m_MatchType = 3;
    StartMatchScreen(fixture, 0, 0, 0);
    SetModalPassHook(nullptr);
    SetMatchClock(nullptr);
    std::printf("Cup tie: %d-%d, penalties %d-%d, result %d type %d after %d passes\n", fixture.m_Score1,
                fixture.m_Score2, fixture.m_Pens1, fixture.m_Pens2, fixture.m_Result, fixture.m_ResultType, passes);
    EXPECT_TRUE(extraTime);
    EXPECT_TRUE(shootOut);
    EXPECT_EQ(fixture.m_Result, 1);
    EXPECT_EQ(fixture.m_ResultType, 3) << "won on penalties";
    EXPECT_EQ(fixture.m_Score1, fixture.m_Score2);
    EXPECT_NE(fixture.m_Pens1, fixture.m_Pens2);
    EXPECT_FALSE(gMatchEngine);
}
