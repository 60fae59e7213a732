// The referee's rules on a bare pitch: the clock, the whistles of each period by the kind of match, extra
// time and the shoot-out to a winner, the restarts with their sides, spots and takers, and the statistics.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MatchSceneFixture.h"
#include "data/Club.h"
#include "data/FixtureData.h"
#include "data/Person.h"
#include "match/Match.h"
#include "players/TPlayer.h"

namespace {

// Calls the engine's rule methods directly, with no match loop running: a test sets the clock, the
// ball and the last toucher, makes one call and reads the engine, the ball and the fixture. The
// teams are built only where a rule needs them.
class MatchRulesTest : public TMatchSceneTest {
protected:
    void SetUp() override
    {
        TMatchSceneTest::SetUp();
        // The engine writes the result into this fixture at full time, where the tests read it.
        m_Engine->fixture = &m_Fixture;
        m_Engine->quickmatch = 1;
        m_Engine->cClockSpeed = 1;
        m_Fixture.m_MatchType = 1;
        // These times are globals and outlive a test; without the reset, the first tick would
        // depend on the tests that ran before.
        gMatchMillisecs = 0;
        gLastClockTickMs = 0;
        Place(0, 0);
    }

    // Puts the ball on the ground, its centre one radius up, and at rest.
    void Place(float x, float z)
    {
        PositionEntity(m_Ball->mesh, x, m_Ball->radius, z);
        m_Ball->vecVelocity.SetXYZ(0, 0, 0);
    }

    // A side of eleven starters and five substitutes, numbered from first: person ids first .. first + 15,
    // selection numbers 0 .. 15, corner and penalty orders counting down from the last starter.
    static std::shared_ptr<TClub> Side(int first)
    {
        auto club = std::make_shared<TClub>();
        club->m_Id = first;
        club->l_Squad = std::make_shared<TPersonList>();
        for (int n = 0; n < 16; ++n) {
            auto person = std::make_shared<TPerson>();
            person->m_Id = first + n;
            person->m_SelectionNo = n;
            person->m_LastName = person->m_KnownName = "P" + std::to_string(first + n);
            // The last starter, at index 10, gets order 1 and the goalkeeper, at index 0, order
            // 11. The bench runs on from 0 down to -4, outside the orders of the starters.
            person->m_CornerOrder = 11 - n;
            person->m_PenaltyOrder = 11 - n;
            person->m_FreeKickOrder = 11 - n;
            club->l_Squad->push_back(person);
        }
        return club;
    }

    // A match player of the person on side team, standing at the centre spot.
    static TPlayerPtr Body(const std::shared_ptr<TClub>& club, int index, int team)
    {
        auto player = std::make_shared<TPlayer>();
        // The body shares its person with the squad, so an energy or injury set through one is
        // seen through the other.
        player->m_Person = (*club->l_Squad)[size_t(index)];
        player->m_team = team;
        // Registering puts the body among the game objects, where the engine finds the players on
        // the pitch.
        TGameObject::Register(player);
        return player;
    }

    TFixture m_Fixture;
};

TEST_F(MatchRulesTest, TheClockTicksOnlyInPlayAndNeverTwiceInOneStep)
{
    m_Engine->cClockSpeed = 25;  // more than two steps of 10 ms between two ticks
    struct Step {
        // Each step adds 10 ms. The first tick comes at 30 ms; the restart at 50 and 60 ms and the
        // held ball at 70 ms give none. At 80 ms, 50 ms have passed since the last tick, yet only
        // one second is added, and the next tick follows at 110 ms.
        int playStatus, held, seconds;
    };
    // Three steps make one tick 30 ms after the last; a restart or a held ball stops the clock.
    const std::vector<Step> steps = {{1, 0, 0}, {1, 0, 0}, {1, 0, 1}, {1, 0, 1}, {5, 0, 1}, {5, 0, 1},
                                     {1, 100, 1}, {1, 0, 2}, {1, 0, 2}, {1, 0, 2}, {1, 0, 3}};
    for (size_t n = 0; n < steps.size(); ++n) {
        gMatchMillisecs += gUpdateStepMs;
        m_Engine->PlayStatus = steps[n].playStatus;
        m_Ball->m_iHeld = steps[n].held;
        m_Engine->UpdateMatchTime();
        EXPECT_EQ(m_Engine->matchsec, steps[n].seconds) << "step " << n;
    }
    m_Engine->matchsec = 59;
    m_Engine->PlayStatus = 1;
    m_Ball->m_iHeld = 0;
    // Even a whole second adds one tick only, so 0:59 becomes 1:00.
    gMatchMillisecs += 1000;
    m_Engine->UpdateMatchTime();
    EXPECT_EQ(m_Engine->matchsec, 0);
    EXPECT_EQ(m_Engine->matchmin, 1);
}

TEST_F(MatchRulesTest, EachKindOfMatchEndsItsPeriodsByItsOwnRules)
{
    // A half of 0 afterwards means the match is over and 3 the shoot-out; extra time goes through
    // halves 1 and 2 again. The result types are 1 for ninety minutes, 2 for extra time, 4 for
    // away goals and 5 for the aggregate; type 3, penalties, is reached in the shoot-out test.
    struct Case {
        const char* what;
        int matchType, half, minute, injurytime, score1, score2, leg1home, leg1away;
        float ballZ;
        int halfAfter, minuteAfter, playStatusAfter, result, resultType;
    };
    // Injury time counts tenths of a minute: 25 holds the whistle at 46 but not at 47, and the
    // minute then goes back to 45. In the second legs side 1 lost the first leg 0-1 away: 1-0 is
    // level in all respects, 2-1 makes 2-2 with side 2's away goal deciding, and 3-1 makes 3-2 for
    // side 1. Training matches leave the result at 0.
    const Case cases[] = {
        {"half time of a league match", 1, 1, 45, 0, 0, 0, 0, 0, 0, 2, 45, 9, 0, 0},
        {"added time holds the whistle back", 1, 1, 46, 25, 0, 0, 0, 0, 0, 1, 46, 1, 0, 0},
        {"added time over", 1, 1, 47, 25, 0, 0, 0, 0, 0, 2, 45, 9, 0, 0},
        {"no whistle near a goal", 1, 1, 50, 0, 0, 0, 0, 0, 900, 1, 50, 1, 0, 0},
        {"a league match ends at 90 whatever the score", 0, 2, 90, 0, 1, 1, 0, 0, 0, 0, 90, 9, 1, 1},
        {"a cup tie level at 90 goes to extra time", 3, 2, 90, 0, 1, 1, 0, 0, 0, 1, 90, 9, 0, 0},
        {"a cup tie won in 90 minutes", 3, 2, 90, 0, 2, 1, 0, 0, 0, 0, 90, 9, 1, 1},
        {"half time of extra time", 3, 1, 105, 0, 1, 1, 0, 0, 0, 2, 105, 9, 0, 0},
        {"a cup tie won in extra time", 3, 2, 120, 0, 2, 1, 0, 0, 0, 0, 120, 9, 1, 2},
        {"a cup tie level after extra time goes to penalties", 3, 2, 120, 0, 1, 1, 0, 0, 0, 3, 120, 10, 0, 0},
        {"a second leg level on aggregate and away goals", 5, 2, 90, 0, 1, 0, 1, 0, 0, 1, 90, 9, 0, 0},
        {"a second leg won on away goals", 5, 2, 90, 0, 2, 1, 1, 0, 0, 0, 90, 9, 1, 4},
        {"a second leg won on aggregate", 5, 2, 90, 0, 3, 1, 1, 0, 0, 0, 90, 9, 1, 5},
        {"the indoor training match stops at 40", 6, 2, 40, 0, 1, 1, 0, 0, 0, 0, 40, 9, 0, 0},
        {"the outdoor training match's half time at 30", 7, 1, 30, 0, 0, 0, 0, 0, 0, 2, 30, 9, 0, 0},
        {"the outdoor training match stops at 60", 7, 2, 60, 0, 3, 0, 0, 0, 0, 0, 60, 9, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new fixture for each case, or the result of a finished match would still stand when a
        // case expects none.
        m_Fixture = TFixture();
        m_Fixture.m_MatchType = c.matchType;
        TMatchEngine& e = *m_Engine;
        e.half = c.half, e.matchmin = c.minute, e.matchsec = 0, e.injurytime = c.injurytime;
        e.matchscore1 = c.score1, e.matchscore2 = c.score2, e.penscore1 = e.penscore2 = 0;
        e.leg1scr1 = c.leg1home, e.leg1scr2 = c.leg1away;
        // Marks the shoot-out as not begun, which matters after the case that goes to penalties,
        // since the engine is shared by all the cases.
        e.m_iShootOutPenNumber = -1;
        e.PlayStatus = 1;
        Place(0, c.ballZ);
        e.CheckMatchTime();
        EXPECT_EQ(e.half, c.halfAfter);
        EXPECT_EQ(e.matchmin, c.minuteAfter);
        EXPECT_EQ(e.PlayStatus, c.playStatusAfter);
        EXPECT_EQ(m_Fixture.m_Result, c.result);
        EXPECT_EQ(m_Fixture.m_ResultType, c.resultType);
        // The fixture gets its score only together with a result, so the other cases have nothing
        // to compare.
        if (c.result == 1) {
            EXPECT_EQ(m_Fixture.m_Score1, c.score1);
            EXPECT_EQ(m_Fixture.m_Score2, c.score2);
        }
    }
}

TEST_F(MatchRulesTest, TheHalfTimeOrangesRefreshTheStartersUpToFullEnergyAndLeaveTheBench)
{
    const auto club = Side(100);
    struct Case {
        int index;
        float energy, sprintTank, energyAfter, sprintTankAfter;
    };
    // Energy rises by 5 and stops at 100, so 50 becomes 55 and 97 becomes 100, while the sprint
    // tank is filled to 100. Starters are the selection numbers 0 to 10, which leaves 12 on the
    // bench.
    const Case cases[] = {
        {0, 50, 20, 55, 100},   // the goalkeeper is a starter
        {3, 97, 40, 100, 100},  // five more would pass full
        {7, 100, 100, 100, 100},
        {12, 50, 20, 50, 20},   // a substitute gets nothing
    };
    std::vector<TPlayerPtr> bodies;
    for (const Case& c : cases) {
        bodies.push_back(Body(club, c.index, 1));
        // Energy belongs to the person and the sprint tank to the body, so the two are set and
        // checked in different places.
        bodies.back()->m_Person->m_EnergyF = c.energy;
        bodies.back()->m_SprintTank = c.sprintTank;
    }
    m_Engine->HalfTimeOranges();
    for (size_t n = 0; n < bodies.size(); ++n) {
        SCOPED_TRACE("selection number " + std::to_string(cases[n].index));
        EXPECT_FLOAT_EQ(bodies[n]->m_Person->m_EnergyF, cases[n].energyAfter);
        EXPECT_FLOAT_EQ(bodies[n]->m_SprintTank, cases[n].sprintTankAfter);
    }
}

TEST_F(MatchRulesTest, AShootOutIsKickedToAWinner)
{
    struct Case {
        const char* what;
        std::vector<int> kicks;  // side 1, side 2, side 1 ... : 1 scored, 0 missed
        bool over;
        int pens1, pens2, winner;
    };
    // It ends as soon as one side cannot be caught. At 3-0 after three rounds side 2 has two kicks
    // left, too few; at 4-2 after side 1's fourth, side 2 has taken three and its two left could
    // still make 4-4. After five rounds each, only a full round with one score and one miss
    // decides. The 24 scored kicks are twelve a side, one more than there are starters.
    const Case cases[] = {
        {"3-0 after three rounds", {1, 0, 1, 0, 1, 0}, true, 3, 0, 1},
        {"4-2 after side 1's fourth kick goes on", {1, 1, 1, 1, 1, 0, 1}, false, 4, 2, 0},
        {"side 2 wins 5-4", {1, 1, 1, 1, 1, 1, 1, 1, 0, 1}, true, 4, 5, 2},
        {"in sudden death a round both score goes on", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, false, 6, 6, 0},
        {"sudden death decided", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}, true, 7, 6, 1},
        {"sudden death past the eleventh kicker", std::vector<int>(24, 1), false, 12, 12, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TMatchEngine& e = *m_Engine;
        m_Fixture = TFixture();
        m_Fixture.m_MatchType = 3;
        e.penscore1 = e.penscore2 = 0;
        e.l_PenScores1.clear();
        e.l_PenScores2.clear();
        // With the number at -1 the next call opens the shoot-out instead of counting a kick, so
        // its argument scores nothing and the kicks begin with the loop below.
        e.m_iShootOutPenNumber = -1;
        e.DoShootOut(0);
        EXPECT_EQ(e.half, 3);
        EXPECT_EQ(e.PlayStatus, 10);
        EXPECT_EQ(e.m_iAttackingTeam, 1) << "side 1 kicks first";
        for (size_t k = 0; k < c.kicks.size(); ++k) {
            // A case that is over ends with the deciding kick, so the status must still be 10
            // before each kick listed.
            ASSERT_EQ(e.PlayStatus, 10) << "kick " << k << " after the shoot-out was over";
            EXPECT_EQ(e.m_iAttackingTeam, k % 2 == 0 ? 1 : 2) << "kick " << k;
            e.DoShootOut(c.kicks[k]);
        }
        // Status 8 is the celebration, entered by the winning kick with the winner as the
        // attacking side.
        EXPECT_EQ(e.PlayStatus == 8, c.over);
        EXPECT_EQ(e.penscore1, c.pens1);
        EXPECT_EQ(e.penscore2, c.pens2);
        if (c.over) {
            EXPECT_EQ(e.m_iAttackingTeam, c.winner);
            // The referee step blows for full time ten seconds on: a match on penalties.
            gMatchMillisecs = e.iCelebrationTime + 10001;
            e.UpdatePlayStatus();
            EXPECT_EQ(m_Fixture.m_Result, 1);
            EXPECT_EQ(m_Fixture.m_ResultType, 3);
            EXPECT_EQ(m_Fixture.m_Pens1, c.pens1);
            EXPECT_EQ(m_Fixture.m_Pens2, c.pens2);
            EXPECT_EQ(e.half, 0);
        }
        // One entry for each kick taken, which also shows that the opening call left none.
        EXPECT_EQ(e.l_PenScores1.size() + e.l_PenScores2.size(), c.kicks.size());
    }
}

TEST_F(MatchRulesTest, EachRestartGoesToItsSideWithItsSpotAndTaker)
{
    TMatchEngine& e = *m_Engine;
    e.Club1 = Side(100);
    e.Club2 = Side(200);
    for (int index : {1, 2}) Body(e.Club1, index, 1);
    for (int index : {2, 5}) Body(e.Club2, index, 2);
    // Units to a yard: the goal kick's ten yards are 140 units, and its 84 from the goal line are
    // six yards.
    e.pitchscale = 14;
    e.half = 1;
    struct Case {
        const char* what;
        // A plain function pointer, which the lambdas below convert to because they capture
        // nothing; each case can so pass its own arguments.
        int (*restart)(TMatchEngine&);
        int lastTouch;
        float ballX, ballZ;
        int playStatus, side, spotX, spotZ, taker, buddy;
        int TMatchEngine::*stat1;
    };
    // The ball lies ten units over the line, but a throw-in is taken on the line itself with z
    // kept: -710 becomes -700. Takers follow the squad's orders, so 110 or 210 comes first, and
    // the kick-off adds the second in order, 209, as buddy. A taker of 0 means the case does not
    // check him.
    const Case cases[] = {
        {"a throw-in with no last toucher goes to side 2", [](TMatchEngine& m) { return m.SetUpThrowIn(m.SideLineL); },
         0, -710, 300, 2, 2, -700, 300, 0, 0, &TMatchEngine::throwins2},
        {"a throw-in after side 2's touch", [](TMatchEngine& m) { return m.SetUpThrowIn(m.SideLineR); }, 205, 710,
         -120, 2, 1, 700, -120, 0, 0, &TMatchEngine::throwins1},
        {"a goal kick from the middle is taken ten yards right", [](TMatchEngine& m) { return m.SetUpGoalKick(m.GoalLine1); },
         101, 0, 1010, 3, 2, 140, 1000 - 84, 210, 0, &TMatchEngine::goalkicks2},
        {"a corner to side 1 at the right flag", [](TMatchEngine& m) { return m.SetUpCorner(m.GoalLine1); }, 202,
         300, 1010, 4, 1, 0, 0, 110, 0, &TMatchEngine::corners1},
        {"a free kick for a foul by side 2", [](TMatchEngine& m) { return m.SetUpFreeKick(100, -200, 1, 2, 0); }, 0,
         0, 0, 5, 1, 100, -200, 110, 0, &TMatchEngine::freekicks1},
        {"the kick-off after side 1 kicked off", [](TMatchEngine& m) { m.m_iAttackingTeam = 1; return m.SetUpCentre(); },
         0, 0, 0, 7, 2, 0, 0, 210, 209, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_Ball->m_iLastTouchedBy = c.lastTouch;
        Place(c.ballX, c.ballZ);
        // Counters start from 0 in each case, so a 1 afterwards comes from this restart alone.
        e.throwins1 = e.throwins2 = e.goalkicks1 = e.goalkicks2 = e.corners1 = e.corners2 = 0;
        e.freekicks1 = e.freekicks2 = 0;
        e.matchsec = 1;
        c.restart(e);
        EXPECT_EQ(e.PlayStatus, c.playStatus);
        EXPECT_EQ(e.m_iAttackingTeam, c.side);
        // The corner's spot depends on the ball's radius, so it is worked out here and the table's
        // zeros are not used.
        const bool corner = c.playStatus == 4;
        // A corner is taken half a ball's radius inside the flag.
        EXPECT_EQ(m_Ball->m_iSetPieceX, corner ? int(float(e.SideLineR) - m_Ball->radius / 2) : c.spotX);
        EXPECT_EQ(m_Ball->m_iSetPieceZ, corner ? int(float(e.GoalLine1) - m_Ball->radius / 2) : c.spotZ);
        if (c.taker) { EXPECT_EQ(m_Ball->m_iSetPieceTaker, c.taker); }
        EXPECT_EQ(m_Ball->m_iSetPieceBuddy, c.buddy);
        if (c.stat1) { EXPECT_EQ(e.*c.stat1, 1); }
    }
}

TEST_F(MatchRulesTest, TheRefereeBlowsForABallOverALineByTheHalfAndTheLastTouch)
{
    TMatchEngine& e = *m_Engine;
    e.Club1 = Side(100);
    e.Club2 = Side(200);
    Body(e.Club1, 3, 1);
    Body(e.Club2, 3, 2);
    // The ball is out only when its centre is more than this far beyond a line; at exactly this
    // distance it is still in play.
    const float h = m_Ball->radius / 2;
    struct Case {
        const char* what;
        int half, lastTouch;
        float x, z;
        int playStatus, side;
    };
    const Case cases[] = {
        {"resting on the side line stays in play", 1, 103, -700 - h, 0, 1, 0},
        {"over the left side line", 1, 103, -700 - h - 1, 0, 2, 2},
        {"over goal line 1 off side 2 in the first half: a corner", 1, 203, 300, 1000 + h + 1, 4, 1},
        {"the same in the second half: side 1's goal kick", 2, 203, 300, 1000 + h + 1, 3, 1},
        {"over goal line 2 off side 1 in the first half: a corner", 1, 103, -300, -1000 - h - 1, 4, 2},
        {"no last toucher counts as side 1", 1, 0, 300, 1000 + h + 1, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        e.half = c.half;
        e.PlayStatus = 1;
        // Cleared so that the side left by the case before cannot pass for this one's.
        e.m_iAttackingTeam = 0;
        m_Ball->m_iLastTouchedBy = c.lastTouch;
        Place(c.x, c.z);
        e.UpdatePlayStatus();
        EXPECT_EQ(e.PlayStatus, c.playStatus);
        if (c.side) { EXPECT_EQ(e.m_iAttackingTeam, c.side); }
    }
    EXPECT_GT(e.possession1 + e.possession2, 0) << "each step in play counts for the last toucher's side";
}

// Each rule that reads an end: at either goal line, in either half and for either side, a goal counts for the
// side attacking that goal, a foul in the box is a penalty only against the side defending it, and a ball put
// over the line by its attackers is a goal kick, by its defenders a corner; each restart goes to the other side.
TEST_F(MatchRulesTest, EitherSideIsJudgedAlikeAtEitherEndInEitherHalf)
{
    TMatchEngine& e = *m_Engine;
    e.Club1 = Side(100);
    e.Club2 = Side(200);
    // Indexed by side number, with nothing at 0, so that side and 3 - side pick the two opponents.
    const TPlayerPtr bodies[3] = {nullptr, Body(e.Club1, 3, 1), Body(e.Club2, 3, 2)};
    // The boxes reach 252 units in from the goal lines at 1000 and -1000, so the foul below, 100
    // units in and 50 off the middle, lies inside.
    e.PenBoxL = -308, e.PenBoxR = 308, e.PenBoxD1 = 748, e.PenBoxD2 = -748;
    const float h = m_Ball->radius / 2;
    for (int half : {1, 2})
        for (int line : {e.GoalLine1, e.GoalLine2})
            for (int side : {1, 2}) {
                SCOPED_TRACE("half " + std::to_string(half) + ", goal line " + std::to_string(line) + ", side " +
                             std::to_string(side));
                e.half = half;
                const TPlayer& player = *bodies[side];
                const int other = 3 - side;
                // Argument 1 gives the goal a player attacks and 0 the one he defends. Asking the
                // player keeps the expectation right in both halves, as the assertion below
                // confirms from the opponent.
                const bool attacks = player.GetGoalZ(1) == line;
                ASSERT_EQ(attacks, bodies[other]->GetGoalZ(0) == line) << "one side attacks the goal the other defends";
                // Points from the goal line into the pitch, so subtracting it moves the ball out:
                // at 1000 the goal is tried at 1000 + h + 2 and at -1000 at -1000 - h - 2.
                const float inward = line > 0 ? -1.0f : 1.0f;
                const int id = player.m_Person->m_Id;

                e.PlayStatus = 1;
                e.matchscore1 = e.matchscore2 = 0;
                m_Ball->m_iLastKickedBy = m_Ball->m_iLastTouchedBy = id;
                Place(0, float(line) - inward * (h + 2));
                e.GoalScored(line == e.GoalLine1 ? 1 : 2);
                // A ball put into one's own goal counts for the other side, so the scorer is
                // always the side attacking that goal.
                const int scorer = attacks ? side : other;
                EXPECT_EQ(e.PlayStatus, 8);
                EXPECT_EQ(e.matchscore1, scorer == 1 ? 1 : 0);
                EXPECT_EQ(e.matchscore2, scorer == 2 ? 1 : 0);
                EXPECT_EQ(e.m_iAttackingTeam, scorer);

                e.PlayStatus = 1;
                Place(0, 0);
                // The last argument is the side that fouled, so the kick goes to the other one.
                // The spot is at z 900 or -900.
                e.SetUpFreeKick(50, int(float(line) + inward * 100), 1, side);
                EXPECT_EQ(e.PlayStatus, attacks ? 5 : 6) << "a penalty only for a foul in the fouler's own box";
                EXPECT_EQ(e.m_iAttackingTeam, other);

                e.PlayStatus = 1;
                m_Ball->m_iLastTouchedBy = id;
                Place(300, float(line) - inward * (h + 1));
                e.UpdatePlayStatus();
                EXPECT_EQ(e.PlayStatus, attacks ? 3 : 4) << "a goal kick off an attacker, a corner off a defender";
                EXPECT_EQ(e.m_iAttackingTeam, other);
            }
}

TEST_F(MatchRulesTest, TheTakerIsTheEligiblePlayerAtHisPlaceInTheOrder)
{
    TMatchEngine& e = *m_Engine;
    e.Club1 = Side(100);
    e.m_iAttackingTeam = 1;
    TPersonList& squad = *e.Club1->l_Squad;
    // The first two penalty takers are out: one injured, one sent off.
    squad[10]->m_MatchInjured = 1;
    squad[9]->m_MatchReds = 1;
    e.GetSetPieceTaker(39, 0);
    EXPECT_EQ(m_Ball->m_iSetPieceTaker, 108);
    e.GetSetPieceTaker(39, 2);
    EXPECT_EQ(m_Ball->m_iSetPieceTaker, 106);
    e.GetSetPieceTaker(39, 40);
    EXPECT_EQ(m_Ball->m_iSetPieceTaker, 100) << "beyond the eligible players the last of them takes it";
    // The taker is still 100 from the call above, so the 0 expected next shows that he is cleared
    // and not just left alone.
    for (const TPersonPtr& person : squad) person->m_MatchInjured = 1;
    e.GetSetPieceTaker(40, 0);
    EXPECT_EQ(m_Ball->m_iSetPieceTaker, 0) << "with every starter out the kick-off has no taker";
    EXPECT_EQ(m_Ball->m_iSetPieceBuddy, 0);
}

TEST_F(MatchRulesTest, TheStatisticsCountAndAddTheirTime)
{
    TMatchEngine& e = *m_Engine;
    e.Club1 = Side(100);
    e.Club2 = Side(200);
    e.matchmin = 12, e.matchsec = 30;
    // The arguments are the kind of event, the side, the player's name and the minute, where -1
    // keeps the clock as it is.
    e.AddStat(1, 1, "", -1);
    EXPECT_EQ(e.possession1, 1);
    e.AddStat(4, 0, "", -1);
    e.AddStat(13, 2, "P201", -1);
    // Injury time is in tenths of a minute: 1 for the free kick and 5 for the injury, although one
    // was given for no side and the other for side 2.
    EXPECT_EQ(e.injurytime, 6) << "a free kick adds a tenth of a minute and an injury half a minute, any side";
    EXPECT_EQ(e.injuries2, 1);
    EXPECT_EQ(e.matchmin, 12);
    EXPECT_EQ(e.matchsec, 30) << "minute -1 leaves the clock";
    // A given minute sets the clock to it with no seconds, so 12:30 becomes 37:00, and the scorer
    // listed further down gets 37.
    e.AddStat(15, 1, "", 37);
    EXPECT_EQ(e.matchscore1, 1);
    EXPECT_EQ(e.shots1, 1) << "a side never has fewer shots than goals";
    EXPECT_EQ(e.matchmin, 37);
    EXPECT_EQ(e.matchsec, 0);
    e.AddStat(18, 1, "P105", -1);
    ASSERT_EQ(e.lScorer2.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests the beginning
    // of the entry and leaves the rest open.
    EXPECT_EQ(e.lScorer2.front().rfind("P105 (", 0), 0u) << "an own goal is listed with the other side's scorers";
    e.AddStat(16, 2, "P209", -1);
    ASSERT_EQ(e.lScorer2.size(), 2u);
    EXPECT_EQ(e.lScorer2.back(), "P209 37");
    e.AddStat(21, 1, "P103", -1);
    EXPECT_EQ(e.yellowcards1, 1);
    EXPECT_EQ(e.redcards1, 0) << "a second yellow counts as a yellow card";
    e.AddStat(17, 1, "P104", -1);  // no event log: nothing to join
}

} // namespace
