// Skill challenges and training drills played on the null back-end from a small-world career: each of the
// twelve challenges set up, timed and scored by its own rule, the score, high score and skill gain at the
// end, the set pieces of a training match for either side and the buttons that ask for them, and the hall's
// walls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "MatchCareerFixture.h"
#include "base/TextHelpers.h"
#include "data/Person.h"
#include "data/SQLFunctions.h"
#include "gui/Button.h"
#include "gui/GuiEvent.h"
#include "gui/Label.h"
#include "gui/Panel.h"
#include "match/ConesAndDomes.h"
#include "match/MatchScreen.h"
#include "match/TBall.h"
#include "MatchPlay.h"
#include "platform/Clock.h"
#include "players/TPlayer.h"
#include "shell/EventDispatch.h"
#include "shell/GadgetHandles.h"

namespace {

// The ball put down at (x, z), live, last kicked by the user from (kx, kz) long enough ago to count.
void Kicked(TBall& ball, float x, float y, float z, float kx, float kz)
{
    PositionEntity(ball.mesh, x, y, z);
    ResetEntity(ball.mesh);
    ball.vecVelocity.SetXYZ(0, 0, 0);
    // A ball that is held, controlled or waiting for a set piece is not in free play, so all three
    // marks are cleared.
    ball.m_iControlledBy = ball.m_iHeld = ball.m_iSetPieceTaker = 0;
    ball.m_iLastKickedBy = ball.m_iLastTouchedBy = gMyPersonId;
    // int() drops the fraction, so the stored origin can lie up to one unit nearer the centre than
    // the one asked for.
    ball.m_iPosWhenKickedX = int(kx);
    ball.m_iPosWhenKickedZ = int(kz);
    ball.m_iTimeWhenKicked = gMatchMillisecs;
    // The kick is stamped as now but the curl countdown a second in the past, so a wait on it is
    // already over.
    ball.m_iCurlCountDown = gMatchMillisecs - 1000;
}

// Adds the two labels the result is read from and a match clock that moves only when the test
// moves it. Run plays a match through the modal hook, so a test inspects and changes the engine
// from inside its callback and checks its own locals afterwards.
class MatchDrillsTest : public TMatchCareerTest {
protected:
    void SetUp() override
    {
        TMatchCareerTest::SetUp();
        // Made after the base SetUp, because that resets the GUI kit and the layouts.
        m_Panel = CreatePanel("trainingchallenge", 0, 0, 255, 210, nullptr);
        gh_trainingchallenge_lbl_challenge = CreateLabel("lbl_challenge", "", 8, 30, 240, 110, 0, 0, m_Panel);
        gh_trainingchallenge_lbl_tip = CreateLabel("lbl_tip", "", 8, 146, 240, 56, 0, 0, m_Panel);
        // Starts 100 seconds ahead of the real clock; from here on only Run adds to it.
        m_Now = MilliSecs() + 100000;
        SetMatchClock([this] { return m_Now; });
    }
    void TearDown() override
    {
        // These handles are globals and would keep the labels alive into the next test, so they go
        // before the base closes the window and resets the kit.
        gh_trainingchallenge_lbl_challenge.reset();
        gh_trainingchallenge_lbl_tip.reset();
        m_Panel.reset();
        TMatchCareerTest::TearDown();
    }

    // Runs the match; each pass of the running match advances the clock by step ms and calls pass, which
    // returns true to leave.
    void Run(TFixture& fixture, int challenge, int step, const std::function<bool(TMatchEngine&)>& pass)
    {
        // Counts every pass that finds an engine, including those on screens where the clock
        // stands still.
        int passes = 0;
        SetModalPassHook([&] {
            // The screen at the end is read before Play leaves it.
            const bool ended = gMatchEngine && gMatchEngine->matchstatus == 3 && gMatchEngine->half == 0;
            // Play is not pressed on the final screen, since that would leave it before the
            // callback has read the labels.
            if (!ended) PressPlayOnMatchScreens();
            if (!gMatchEngine) return;
            TMatchEngine& e = *gMatchEngine;
            // A backstop against a match that never ends: after 4000 passes it is stopped. With a
            // step of 16 ms that allows at most 64 seconds of match clock, with 100 ms at most
            // 400. Passes in other states return without moving the clock or calling the callback.
            if (++passes > 4000 || (e.matchstatus != 2 && e.matchstatus != 3)) {
                if (passes > 4000) e.matchstatus = 0;
                return;
            }
            m_Now += step;
            // The callback is the left operand, so it still runs on the final screen; that pass
            // then ends the match whatever it returns.
            if (pass(e) || ended) e.matchstatus = 0;
        });
        StartMatchScreen(fixture, 0, 1, challenge);
        // The hook refers to this call's locals and arguments, so it must not outlive the call.
        SetModalPassHook(nullptr);
    }

    static TPlayerPtr User() { return TPlayer::SelectPlayerById(gMyPersonId); }
    // Type 0 counts balls, 1 cones and 2 domes; another value gives 0. Dead cones are counted too,
    // unlike in FirstCone.
    static int Count(int type)
    {
        int n = 0;
        for (const TGameObjectPtr& object : *gGameObjects) {
            if (type == 0 && std::dynamic_pointer_cast<TBall>(object)) ++n;
            if (type == 1 && std::dynamic_pointer_cast<TCone>(object)) ++n;
            if (type == 2 && std::dynamic_pointer_cast<TDome>(object)) ++n;
        }
        return n;
    }
    // Gives the first cone that is not dead, or null. With paired set it must also have a twin and
    // redcone equal to 1, which picks a particular cone of the pair for the split check.
    static TConePtr FirstCone(bool paired)
    {
        for (const TGameObjectPtr& object : *gGameObjects)
            if (auto cone = std::dynamic_pointer_cast<TCone>(object))
                if (!cone->m_Dead && (!paired || (cone->twin && cone->redcone == 1))) return cone;
        return nullptr;
    }
    vex_TPanelPtr m_Panel;
    int64_t m_Now = 0;
};

// The ball in goal 1's net, shot or headed by the user from 20 yards.
void IntoTheNet(TMatchEngine& e, TBall& ball, bool header)
{
    Kicked(ball, 0, ball.radius, float(e.GoalLine1) + ScaleByPitch(0.7f), 0, float(e.GoalLine1) - ScaleByPitch(20));
    ball.m_iLastKickType = header ? 5 : 1;
    // The distance is also kept on the player, so it is set here to agree with the origin: 20
    // points for a shot, 40 for a header.
    if (const TPlayerPtr user = TPlayer::SelectPlayerById(gMyPersonId)) user->m_DistanceToOppGoalWhenKicked = 20;
}

// The ball one unit above target 0, falling onto it, kicked 25 yards away.
void OntoTheTarget(TMatchEngine& e, TBall& ball)
{
    // The kick origin is 25 yards from the target along z, which gives challenge 10 its 6 points:
    // two whole tens, times 3.
    const float tx = EntityX(e.challenge_target[0]), tz = EntityZ(e.challenge_target[0]);
    Kicked(ball, tx, ball.radius + 1, tz, tx, tz - ScaleByPitch(25));
    // Set after Kicked, which zeroes the velocity. The ball starts one unit above its resting
    // height, so a fall of 2 is enough to reach the target.
    ball.vecVelocity.Y = -2;
}

} // namespace

// Runs the same staged callback for each row of the table. Stage 0 records the set-up, stage 1
// lets the clock run and then stages one scoring action, stage 2 reads the points and forces the
// end, and stage 3 waits for the final screen. The expectations come after the match, on values
// copied out of it.
TEST_F(MatchDrillsTest, EachChallengeIsSetUpTimedAndScoredByItsOwnRule)
{
    enum Score { kGoal, kHeader, kTarget, kSlide, kConeHit, kSplit };
    struct Case {
        int challenge;
        // A pointer to member names the ability each challenge trains, so one body can read any of
        // them before and after.
        float TPerson::*ability;
        const char* skill;
        int cones, domes;
        bool target, fed;
        Score score;
        int points;
    };
    // Goals count the 20 yards (twice for a header), the target's inner ring 30 in challenge 2 and three
    // times the 25 yards / 10 in challenge 10, a slide 5, a cone hit from 20 yards 20, a pair split 5.
    const Case cases[] = {
        {1, &TPerson::m_AbSetPieceF, "Set Pieces", 0, 0, false, false, kGoal, 20},
        {2, &TPerson::m_AbSetPieceF, "Set Pieces", 0, 0, true, false, kTarget, 30},
        {3, &TPerson::m_AbShootingF, "Shooting", 0, 0, false, true, kGoal, 20},
        {4, &TPerson::m_AbShootingF, "Shooting", 0, 0, false, true, kGoal, 20},
        {5, &TPerson::m_AbHeadingF, "Heading", 0, 0, false, true, kHeader, 40},
        {6, &TPerson::m_AbHeadingF, "Heading", 0, 0, false, true, kHeader, 40},
        {7, &TPerson::m_AbTacklingF, "Tackling", 30, 0, false, false, kSlide, 5},
        {8, &TPerson::m_AbTacklingF, "Tackling", 30, 0, false, false, kSlide, 5},
        {9, &TPerson::m_AbPassingF, "Passing", 25, 0, true, false, kConeHit, 20},
        {10, &TPerson::m_AbPassingF, "Passing", 20, 0, true, false, kTarget, 6},
        {11, &TPerson::m_AbDribblingF, "Dribbling", 70, 20, false, false, kSplit, 5},
        {12, &TPerson::m_AbDribblingF, "Dribbling", 70, 20, false, false, kSplit, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("challenge " + std::to_string(c.challenge));
        // A high score of 0 makes any positive result a new one. Mind the argument order: SetDbInt
        // takes the table and then the column, GetDbInt the column and then the table.
        SetDbInt("challengescores", "highscore", 0, c.challenge);
        TFixture fixture = Fixture();
        fixture.m_MatchType = 8;
        // The values starting at -1 mean "not read yet", so a run that ends early fails the checks
        // below.
        int stage = 0, startTime = 0, timeAfter = -1, scored = -1, ballsAtStart = 0;
        float ability = 0, abilityAfter = 0;
        bool targetShown = false, fedToUser = false;
        int cones = -1, domes = -1, playStatus = 0;
        float ballX = 0;
        std::string shown, tip;
        int64_t started = 0;
        Run(fixture, c.challenge, 100, [&](TMatchEngine& e) {
            const TBallPtr ball = TBall::SelectActiveBall();
            const TPlayerPtr user = User();
            // Leaving here keeps the callback from using a missing object; the unset values then
            // fail the expectations.
            if (!ball || !user || !user->m_Person) return true;
            if (stage == 0) {
                stage = 1;
                started = m_Now;
                startTime = e.challenge_time;
                // Read before any points exist, so the later difference is the gain from this
                // challenge alone.
                ability = (*user->m_Person).*c.ability;
                cones = Count(1), domes = Count(2), ballsAtStart = Count(0);
                targetShown = e.challenge_target[0] && !e.challenge_target[0]->m_Hidden;
                // A fed ball counts as the user's own kick and quick pass, and starts 42 to 62
                // yards out on either wing; the inner fabs drops the side.
                fedToUser = ball->m_iLastKickedBy == gMyPersonId && ball->m_iBallQuickPassId == gMyPersonId &&
                            std::fabs(std::fabs(ball->GetX()) - ScaleByPitch(52)) < ScaleByPitch(10);
                playStatus = e.PlayStatus;
                ballX = ball->GetX();
                return false;
            }
            if (stage == 1) {
                // Two seconds of the clock first.
                if (m_Now - started < 2500) return false;
                timeAfter = e.challenge_time;
                stage = 2;
                // Some challenges begin at a set piece, so play is opened by hand, and the points
                // are cleared so that only the staged action counts.
                e.PlayStatus = 1;
                e.challenge_points = 0;
                switch (c.score) {
                case kGoal: IntoTheNet(e, *ball, false); break;
                case kHeader: IntoTheNet(e, *ball, true); break;
                case kTarget: OntoTheTarget(e, *ball); break;
                case kSlide: {
                    const TConePtr cone = FirstCone(false);
                    // The user is put on the cone itself in the sliding state, and the cone's
                    // check is called directly, so the score does not wait for a step.
                    PositionEntity(user->mesh, cone->GetX(), 0, cone->GetZ());
                    user->m_state = CSTATE_SLIDING;
                    cone->CheckKnockOver();
                    break;
                }
                case kConeHit: {
                    const TConePtr cone = FirstCone(false);
                    // The ball lies on the cone with its kick origin 20 yards away along x, which
                    // is where the 20 points come from.
                    Kicked(*ball, cone->GetX(), ball->radius, cone->GetZ(), cone->GetX() - ScaleByPitch(20),
                           cone->GetZ());
                    cone->CheckKnockOver();
                    break;
                }
                case kSplit: {
                    const TConePtr cone = FirstCone(true);
                    // Places the user and the ball on opposite sides of the gap. For cones at (0,
                    // 0) and (28, 0) the midpoint is (14, 0), dx is 0 and dz is -28, so the user
                    // stands at (14, 28) and the ball at (14, -28), as if played between them.
                    const float mx = (cone->GetX() + cone->twin->GetX()) / 2;
                    const float mz = (cone->GetZ() + cone->twin->GetZ()) / 2;
                    const float dx = cone->twin->GetZ() - cone->GetZ(), dz = cone->GetX() - cone->twin->GetX();
                    PositionEntity(user->mesh, mx + dx, 0, mz - dz);
                    Kicked(*ball, mx - dx, ball->radius, mz + dz, mx + dx, mz - dz);
                    cone->CheckTwinSplit();
                    break;
                }
                }
                return false;
            }
            if (stage == 2) {
                // The cone cases scored in their direct checks and are read at once. A ball case
                // needs the engine to take a step first, and -2 makes that wait happen only once.
                if (scored == -1 && (c.score == kGoal || c.score == kHeader || c.score == kTarget)) {
                    scored = -2;  // one more pass for the step to see the ball
                    return false;
                }
                scored = e.challenge_points;
                // Points kept for the end; the time runs out.
                e.challenge_points = c.points;
                e.challenge_time = 0;
                stage = 3;
                return false;
            }
            // The labels and the ability are read on this screen, while the engine and its players
            // still exist.
            if (e.matchstatus == 3 && e.half == 0) {
                shown = gh_trainingchallenge_lbl_challenge->GetText();
                tip = gh_trainingchallenge_lbl_tip->GetText();
                abilityAfter = (*user->m_Person).*c.ability;
                return true;
            }
            return false;
        });
        // 100 seconds, 10 fewer for each 10 points of the skill above 10, down to 30; halved for tackling.
        const int tens = std::clamp(int(std::ceil(ability / 10.0f)) - 1, 0, 7);
        EXPECT_EQ(startTime, (100 - 10 * tens) / (c.challenge == 7 || c.challenge == 8 ? 2 : 1)) << ability;
        EXPECT_LT(timeAfter, startTime) << "the clock counts down";
        EXPECT_GE(timeAfter, startTime - 3);
        EXPECT_EQ(cones, c.cones);
        EXPECT_EQ(domes, c.domes);
        EXPECT_EQ(targetShown, c.target);
        EXPECT_EQ(fedToUser, c.fed);
        if (c.fed) {
            EXPECT_EQ(ballsAtStart, 2) << "the feeder's ball replaces the first";
        }
        if (c.challenge == 1) {
            EXPECT_EQ(playStatus, 5);
        }
        if (c.challenge == 2) {
            // The set piece may be either a corner (4) or a free kick (5).
            EXPECT_TRUE(playStatus == 4 || playStatus == 5);
        }
        if (c.challenge >= 7 && c.challenge <= 10) {
            EXPECT_FLOAT_EQ(ballX, -70 * 14.0f) << "the ball aside, 70 yards out";
        }
        EXPECT_EQ(scored, c.points);
        EXPECT_EQ(shown, "Points: " + std::to_string(c.points) + "   New High Score!");
        EXPECT_EQ(GetDbInt("highscore", "challengescores", c.challenge), c.points);
        // A point is worth a hundredth of a skill point, so 20 points add 0.2; the tolerance
        // absorbs float rounding.
        EXPECT_NEAR(abilityAfter - ability, c.points / 100.0f, 1e-4);
        EXPECT_EQ(tip, c.skill + std::string(" +") + FloatToText(c.points / 100.0f, 1));
        EXPECT_FALSE(gMatchEngine);
    }
}

// The first row would gain 3.5 at a hundredth a point and is cut to 3.0. The second equals the
// stored score, which is not enough to replace it, and the third shows that no points mean no gain
// and no new high score.
TEST_F(MatchDrillsTest, TheHighScoreIsReplacedOnlyWhenBeatenAndTheGainIsCappedAtThree)
{
    struct Case {
        int points, highScore;
        const char* shown;
        const char* tip;
        int stored;
        float gain;
    };
    const Case cases[] = {
        {350, 100, "Points: 350   New High Score!", "Passing +3.0", 350, 3.0f},
        {40, 40, "Points: 40", "Passing +0.4", 40, 0.4f},
        {0, 0, "Points: 0", "Passing +0.0", 0, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        SetDbInt("challengescores", "highscore", c.highScore, 9);
        TFixture fixture = Fixture();
        fixture.m_MatchType = 8;
        float before = -1, after = -1;
        std::string shown, tip;
        Run(fixture, 9, 16, [&](TMatchEngine& e) {
            const TPlayerPtr user = User();
            if (!user || !user->m_Person) return true;
            // A negative value marks the first pass: the ability is noted, the points are planted
            // and the clock is emptied, so the challenge ends without being played.
            if (before < 0) {
                before = user->m_Person->m_AbPassingF;
                e.challenge_points = c.points;
                e.challenge_time = 0;
                return false;
            }
            // Half 0 marks the end of the match; until then the callback just lets it run on.
            if (e.half != 0) return false;
            after = user->m_Person->m_AbPassingF;
            shown = gh_trainingchallenge_lbl_challenge->GetText();
            tip = gh_trainingchallenge_lbl_tip->GetText();
            return true;
        });
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(tip, c.tip);
        EXPECT_EQ(GetDbInt("highscore", "challengescores", 9), c.stored);
        EXPECT_NEAR(after - before, c.gain, 1e-4);
    }
}

// Plays one indoor (6) and one outdoor (7) match as a script of cases, collecting values inside
// the match and checking them after it.
TEST_F(MatchDrillsTest, TrainingMatchesGiveSetPiecesForEitherSideKeepTheirOwnRestartsAndStopWithoutAResult)
{
    for (const int matchType : {6, 7}) {
        SCOPED_TRACE(matchType == 6 ? "indoors" : "outdoors");
        TFixture fixture = Fixture();
        fixture.m_MatchType = matchType;
        struct Seen {
            int status = 0, attacking = 0;
        };
        std::vector<Seen> drills;
        int stoppedCount = -1, outStatus = 0, fastGoal = 0, slowStatus = 0, slowBallZ = 0, half = -1;
        float boxFreeKickZ = 0, outX = 0;
        int stage = 0, wait = 0;
        Run(fixture, 0, 16, [&](TMatchEngine& e) {
            const TBallPtr ball = TBall::SelectActiveBall();
            if (!ball) return true;
            // Puts a still ball at a spot and opens play. It comes before each drill because a
            // drill leaves play stopped, and a stopped match refuses the next one.
            const auto live = [&](float x, float z) {
                Kicked(*ball, x, ball->radius, z, x, z);
                e.PlayStatus = 1;
            };
            // The stage moves on with each pass; a case that has to wait steps it back by one and
            // so runs again on the next pass.
            switch (stage++) {
            case 0:
                // Every drill for either side, from open play each time.
                for (int side = 1; side <= 2; ++side) {
                    live(0, 0);
                    e.TrainingFreeKick(side);
                    drills.push_back({e.PlayStatus, e.m_iAttackingTeam});
                    live(0, 0);
                    e.TrainingCorner(side);
                    drills.push_back({e.PlayStatus, e.m_iAttackingTeam});
                    live(0, 0);
                    e.TrainingPenalty(side);
                    drills.push_back({e.PlayStatus, e.m_iAttackingTeam});
                }
                // Play stopped: the buttons do nothing.
                e.TrainingFreeKick(1);
                e.TrainingCorner(1);
                e.TrainingPenalty(1);
                // Three drills for two sides make 6; a request accepted while play was stopped
                // would raise the sum.
                stoppedCount = e.trainingFreeKicks + e.trainingCorners + e.trainingPenalties;
                // A free kick asked for inside a box is taken outside it.
                live(0, float(e.GoalLine1) - ScaleByPitch(5));
                e.TrainingFreeKick(1);
                boxFreeKickZ = ball->GetZ();
                // Over the touchline.
                live(float(e.SideLineR) + ScaleByPitch(1), 0);
                wait = 0;
                return false;
            case 1:
                // Waits up to 20 passes for one of two outcomes: play stops for a throw-in, or the
                // wall brings the ball back inside the line.
                if (e.PlayStatus == 1 && ball->GetX() > float(e.SideLineR) && ++wait < 20) {
                    --stage;
                    return false;
                }
                outStatus = e.PlayStatus;
                outX = ball->GetX();
                // A shot into goal 1 a yard a step.
                live(0, float(e.GoalLine1) - ScaleByPitch(2));
                ball->vecVelocity.SetXYZ(0, 0, -ScaleByPitch(1));
                wait = 0;
                return false;
            case 2:
                if (e.PlayStatus == 1 && ++wait < 30) {
                    --stage;
                    return false;
                }
                // Status 8 is a goal. It is kept as a flag because the next case puts the ball
                // back into open play.
                fastGoal = e.PlayStatus == 8 ? 1 : 0;
                // A ball rolling slowly over the goal line.
                live(0, float(e.GoalLine1) - ScaleByPitch(1));
                ball->vecVelocity.SetXYZ(0, 0, -1);
                wait = 0;
                return false;
            case 3:
                // Waits the full 40 passes instead of stopping at a change, because the indoor
                // case expects nothing to happen.
                if (++wait < 40) {
                    --stage;
                    return false;
                }
                slowStatus = e.PlayStatus;
                slowBallZ = int(ball->GetZ());
                // To the end of the match, away from the goals.
                live(0, 0);
                // Jumps to the second half with the clock far on, so the match can finish within
                // the passes left.
                e.half = 2;
                e.matchmin = matchType == 6 ? 40 : 60;
                wait = 0;
                return false;
            default:
                // Higher stages all land here, so no step back is needed. If the match has not
                // ended after 400 passes, half keeps a value other than 0 and the check below
                // fails.
                if (e.half != 0 && ++wait < 400) return false;
                half = e.half;
                return true;
            }
        });
        // Fatal, because the loop below indexes all six entries.
        ASSERT_EQ(drills.size(), 6u);
        for (int side = 1; side <= 2; ++side) {
            SCOPED_TRACE("side " + std::to_string(side));
            // Each side has three entries in the order free kick, corner, penalty: side 1 starts
            // at 0 and side 2 at 3.
            const Seen* d = &drills[size_t(3 * (side - 1))];
            EXPECT_EQ(d[0].status, 5) << "free kick";
            EXPECT_EQ(d[1].status, 4) << "corner";
            // The hall has no penalty: the kick is a free kick from the spot.
            EXPECT_EQ(d[2].status, matchType == 6 ? 5 : 6) << "penalty";
            for (int n = 0; n < 3; ++n) EXPECT_EQ(d[n].attacking, side);
        }
        EXPECT_EQ(stoppedCount, 6);
        EXPECT_LT(boxFreeKickZ, 748) << "outside the box";
        if (matchType == 7) {
            EXPECT_EQ(outStatus, 2) << "a throw-in";
        } else {
            EXPECT_EQ(outStatus, 1) << "the hall's wall";
            EXPECT_LE(outX, 600);
        }
        EXPECT_EQ(fastGoal, 1) << "a shot scores";
        if (matchType == 6) {
            EXPECT_EQ(slowStatus, 1) << "a slow ball is held at the hall's goal line";
            EXPECT_LT(slowBallZ, 850);
        }
        EXPECT_EQ(half, 0);
        // The fixture must stay without result or score, although a goal went in during the match.
        EXPECT_EQ(fixture.m_Result, 0);
        EXPECT_EQ(fixture.m_Score1 + fixture.m_Score2, 0);
    }
}

// Presses the buttons through the GUI event queue, as a user would, and reads their alpha to tell
// whether they are dimmed.
TEST_F(MatchDrillsTest, TheDrillButtonsGiveFiveOfEachKindAndThenStayDimmed)
{
    const vex_TPanelPtr panel = CreatePanel("trainingsetup", 0, 0, 200, 130, nullptr);
    // Pairs the address of each global handle with its name, so one loop can fill the handles and
    // another can release them.
    const std::pair<vex_TButtonPtr*, const char*> buttons[] = {
        {&gh_trainingsetup_btn_freekick1, "btn_freekick1"}, {&gh_trainingsetup_btn_freekick2, "btn_freekick2"},
        {&gh_trainingsetup_btn_corner1, "btn_corner1"},     {&gh_trainingsetup_btn_corner2, "btn_corner2"},
        {&gh_trainingsetup_btn_penalty1, "btn_penalty1"},   {&gh_trainingsetup_btn_penalty2, "btn_penalty2"}};
    for (const auto& [handle, name] : buttons) *handle = CreateButton(name, name, 0, 0, 90, 24, panel);
    TFixture fixture = Fixture();
    fixture.m_MatchType = 7;
    std::vector<float> freeKickAlpha;
    int freeKicks = -1, corners = -1;
    float cornerAlpha = 0, dimmedWhileStopped = 0;
    Run(fixture, 0, 16, [&](TMatchEngine& e) {
        const TBallPtr ball = TBall::SelectActiveBall();
        if (!ball) return true;
        // Six presses of a free-kick button, each from open play, paused as the user pauses to press it.
        for (int press = 0; press < 6; ++press) {
            Kicked(*ball, 0, ball->radius, 0, 0, 0);
            e.PlayStatus = 1;
            e.PauseGame();
            // Read after the pause and before the press, so each entry shows the button as the
            // user would find it: entry 0 with none taken, entry 5 with five taken.
            freeKickAlpha.push_back(gh_trainingsetup_btn_freekick2->gAlpha);
            // The presses alternate between the two sides' buttons, which shows that both draw on
            // one limit of five.
            PostGuiEvent(EVENT_GADGETSELECT, press % 2 ? gh_trainingsetup_btn_freekick2 : gh_trainingsetup_btn_freekick1);
            ProcessGUIEvents(e.fixture);
            // The first press has just stopped play, so even the corner button, with no corner
            // taken yet, should be dimmed.
            if (press == 0) dimmedWhileStopped = gh_trainingsetup_btn_corner1->gAlpha;
        }
        freeKicks = e.trainingFreeKicks;
        Kicked(*ball, 0, ball->radius, 0, 0, 0);
        e.PlayStatus = 1;
        e.PauseGame();
        // Back in open play the corner button must be bright again, although the free kicks are
        // used up: each kind has its own count.
        cornerAlpha = gh_trainingsetup_btn_corner1->gAlpha;
        PostGuiEvent(EVENT_GADGETSELECT, gh_trainingsetup_btn_corner1);
        ProcessGUIEvents(e.fixture);
        corners = e.trainingCorners;
        return true;
    });
    // TearDown does not clear these global handles, so they are released here.
    for (const auto& [handle, name] : buttons) handle->reset();
    // Six presses but five free kicks: the last one, on a dimmed button, must not count.
    EXPECT_EQ(freeKicks, 5);
    EXPECT_EQ(freeKickAlpha, (std::vector<float>{1, 1, 1, 1, 1, 0.5f})) << "dimmed once five were taken";
    EXPECT_EQ(dimmedWhileStopped, 0.5f) << "every drill button is dimmed while a set piece waits";
    EXPECT_EQ(cornerAlpha, 1.0f);
    EXPECT_EQ(corners, 1);
}
