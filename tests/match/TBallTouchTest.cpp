// The ball's touches on a small match of two 4-4-2 sides: the seven kinds of kick with their caps, the
// throw-in's power, an offside kicker, the penalty and the user's kick errors, the restart taker's double
// touch, the restart's readiness test held by each of its conditions in turn, and the ball's ids kept over
// a substitution, and where a keeper's parry sends the ball.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../players/PlayerMatchFixture.h"
#include "data/ClubLinks.h"
#include "data/FixtureData.h"
#include "platform/Log.h"
#include "data/Person.h"
#include "platform/Random.h"

namespace {

constexpr float kYard = PlayerMatchTest::kYard;

class BallTouchTest : public PlayerMatchTest {
protected:
    void SetUp() override
    {
        PlayerMatchTest::SetUp();
        if (HasFatalFailure()) return;
        gMatchMillisecs = 50000;
        CreatePlayers();
        TBall& b = *m_Ball;
        b.cShotTrajectory = 4, b.cPassTrajectory = 1, b.cLobTrajectory = 12;
        b.cShotPace = 0.2f, b.cPassPace = 0.15f, b.cLobPace = 0.12f;
        b.cKnockPower = 6, b.cMaxAbilityError = 8, b.cCurlMax = 8;
        b.TopSpeed = 20;
        SetLogging(1, [this](const std::string& line) { m_Log.push_back(line.substr(0, line.find("\r\n"))); });
        SetLogFilePath(m_UserFolder.Path() + "/test.log");
    }
    void TearDown() override
    {
        SetLogging(0);
        SetLogFilePath("");
        PlayerMatchTest::TearDown();
    }
    int Count(const std::string& start) const
    {
        int n = 0;
        for (const std::string& line : m_Log) n += line.rfind(start, 0) == 0 ? 1 : 0;
        return n;
    }
    // The ball at rest at (x, z) yards just above the grass, as a kick finds it.
    void Rest(float xYards, float zYards)
    {
        PlaceBall(xYards, zYards);
        PositionEntity(m_Ball->mesh, xYards * kYard, m_Ball->radius, zYards * kYard);
    }
    double Horizontal() const { return std::hypot(m_Ball->vecVelocity.X, m_Ball->vecVelocity.Z); }

    std::vector<std::string> m_Log;
};

} // namespace

TEST_F(BallTouchTest, EachKindOfKickLeavesWithItsLiftAndPaceAndTheHeadersAndThrowInsKeepTheirCaps)
{
    // A skill challenge: the kicks leave without their error.
    gMatchEngine->challenge_type = 3;
    const TBall& b = *m_Ball;
    struct TCase {
        const char* what;
        int type, status;
        float power;
        double lift, pace;   // Y, and the horizontal speed
        int kindAfter;
        float powerAfter;
    };
    const std::vector<TCase> cases = {
        {"a shot", 1, 1, 60, 4 + 60.0 / 15, 60 * 0.2, 1, 60},
        {"a shot's power is cut to 100", 1, 1, 140, 4 + 100.0 / 15, 100 * 0.2, 1, 100},
        {"a corner keeps a power above 100", 1, 4, 140, 4 + 140.0 / 15, 140 * 0.2, 1, 140},
        {"a pass", 2, 1, 40, 1 + 40.0 / 25, 40 * 0.15, 2, 40},
        {"a pass of full power flies as a shot", 2, 1, 100, 1, 100 * 0.2, 1, 100},
        {"a lob", 3, 1, 30, 12 + 30.0 / 12, 30 * 0.12, 3, 30},
        {"a goal kick above 60 gains a third", 3, 3, 70, 12 + 91.0 / 12, 91 * 0.12, 3, 91},
        {"a knock", 4, 1, 55, 1, 6 * 0.15, 4, 55},
        {"a header pass of full power goes down at 20", 6, 1, 100, -4, 20 * 0.15, 6, 20},
        {"a header lob at 20", 7, 1, 50, 0.75 * 12, 20 * 0.2 * 0.6, 7, 20},
        {"a throw-in is never below 8", 2, 2, 5, 4 + 0.2 * 8, 8 * 0.15, 2, 8},
        {"a throw-in is never above 23", 2, 2, 90, 4 + 0.2 * 23, 23 * 0.15, 2, 23},
    };
    const TPlayerPtr kicker = Player(109);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        gMatchEngine->PlayStatus = c.status;
        Rest(0, 0);
        Place(kicker, 0, -0.5f);
        kicker->m_kicktype = c.type;
        kicker->m_kickpower = c.power;
        kicker->m_kickdirection = 30;
        m_Ball->Kick(*kicker, c.type, 0);
        EXPECT_NEAR(b.vecVelocity.Y, c.lift, 1e-4);
        EXPECT_NEAR(Horizontal(), c.pace, 1e-4);
        EXPECT_NEAR(std::atan2(b.vecVelocity.Z, b.vecVelocity.X) * 180 / 3.14159265358979, 30, 1e-3);
        EXPECT_EQ(b.m_iLastKickType, c.kindAfter);
        EXPECT_FLOAT_EQ(kicker->m_kickpower, c.powerAfter);
        EXPECT_EQ(b.m_iLastKickedBy, 109);
        EXPECT_EQ(b.m_iLastTouchedBy, 109);
        EXPECT_EQ(b.m_iControlledBy, 0);
        EXPECT_EQ(b.m_iMatchPlayStatusWhenKicked, c.status);
        EXPECT_EQ(b.m_iCurlCountDown, gMatchMillisecs);
        EXPECT_EQ(gMatchEngine->PlayStatus, 1) << "the kick sets play going";
        EXPECT_GE(b.GetY(), b.radius + 1) << "the ball is lifted off the grass";
    }
    // A header shot: power 25 at most, a lift within a quarter of the shot's either way.
    for (int n = 0; n < 20; ++n) {
        Rest(0, 0);
        kicker->m_kicktype = 5;
        kicker->m_kickpower = 80;
        m_Ball->Kick(*kicker, 5, 0);
        EXPECT_FLOAT_EQ(kicker->m_kickpower, 25);
        EXPECT_NEAR(Horizontal(), 25 * 0.2 * 0.75, 1e-4);
        EXPECT_GE(b.vecVelocity.Y, -1);
        EXPECT_LT(b.vecVelocity.Y, 1);
    }
}

TEST_F(BallTouchTest, AKickerWhoWasOffsideWhenTheBallWasPlayedLeavesTheRestartAsItWas)
{
    gMatchEngine->challenge_type = 3;
    struct TCase {
        const char* what;
        int matchType, statusAfter;
    };
    const TPlayerPtr kicker = Player(110);
    for (const TCase& c : {TCase{"a real match: the free kick is given", 1, 5}, TCase{"a training match: no offside", 7, 1}}) {
        SCOPED_TRACE(c.what);
        TFixture fixture;
        fixture.m_MatchType = c.matchType;
        gMatchEngine->fixture = &fixture;
        gMatchEngine->PlayStatus = 5;
        // Each case is a restart of its own: the free kick the first gives is not the second's to take twice.
        m_Ball->m_iSetPieceKickedBy = 0;
        Rest(0, 0);
        Place(kicker, 0, -0.5f);
        kicker->m_OffSideWhenKicked = 1;
        kicker->m_kicktype = 2;
        kicker->m_kickpower = 30;
        m_Ball->Kick(*kicker, 2, 0);
        EXPECT_EQ(gMatchEngine->PlayStatus, c.statusAfter);
        gMatchEngine->fixture = nullptr;
    }
}

TEST_F(BallTouchTest, APenaltyTakerBrokenByTheShootOutTakesTheWideErrorTenTimesInElevenAndAConfidentOneOnceInEleven)
{
    TMatchEngine& e = *gMatchEngine;
    const TPlayerPtr taker = Player(110);
    TPerson& person = *taker->m_Person;
    struct TCase {
        const char* what;
        float confidence;
        int penscore1, penscore2;
    };
    for (const TCase& c : {TCase{"confidence 30 after five goals each", 30, 5, 5}, TCase{"confidence 100", 100, 0, 0}}) {
        SCOPED_TRACE(c.what);
        e.PlayStatus = 10;
        e.penscore1 = c.penscore1;
        e.penscore2 = c.penscore2;
        person.m_Confidence = c.confidence;
        const float nerve = std::clamp(c.confidence - 2 * c.penscore1 - 2 * c.penscore2, 10.0f, 100.0f);
        int wide = 0;
        const int kicks = 1100;
        for (int seed = 1; seed <= kicks; ++seed) {
            // The draws the check makes, in its order.
            SeedRnd(uint64_t(seed));
            const bool missOfNerve = Rand(1, 110) > nerve;
            const int m = int(101 - nerve), f = int(0.2f * float(m));
            const int power = missOfNerve ? Rand(-50, 50) : Rand(1, m);
            const int turn = missOfNerve ? Rand(-15, 15) : Rand(-f, f);
            wide += missOfNerve ? 1 : 0;
            SeedRnd(uint64_t(seed));
            taker->m_kicktype = 1;
            taker->m_kickpower = 50;
            m_Ball->direction = 90;
            m_Ball->DoKickSkillCheck(*taker);
            ASSERT_FLOAT_EQ(taker->m_kickpower, std::clamp(50.0f + float(power), 10.0f, 100.0f)) << seed;
            ASSERT_FLOAT_EQ(m_Ball->direction, 90.0f + float(turn)) << seed;
        }
        // A draw of 1..110 above the nerve is a miss of nerve: 100 in 110 at 10, and still 10 in 110 at 100.
        EXPECT_NEAR(wide, kicks * (110 - int(nerve)) / 110, 45);
    }
}

TEST_F(BallTouchTest, TheUsersKicksAllCarryAnErrorByAbilityAndOtherPlayersOnlyTheirShots)
{
    const TPlayerPtr kicker = Player(108);
    TPerson& person = *kicker->m_Person;
    person.m_Confidence = 100;  // no extra error of nerve
    person.m_AbPassingF = 100;
    person.m_AbShootingF = 100;
    person.m_Foot = kicker->AnimKick(*m_Ball);
    struct TCase {
        const char* what;
        bool user;
        int kind;
        bool error;
    };
    for (const TCase& c : {TCase{"the user's pass", true, 2, true}, TCase{"the user's shot", true, 1, true},
                           TCase{"another player's pass", false, 2, false}, TCase{"another player's shot", false, 1, true}}) {
        SCOPED_TRACE(c.what);
        gMyPersonId = c.user ? 108 : 0;
        float widest = 0;
        for (int n = 0; n < 300; ++n) {
            kicker->m_kicktype = c.kind;
            kicker->m_kickpower = 10;  // a short kick: the kicking foot is the person's own
            m_Ball->direction = 180;
            m_Ball->DoKickSkillCheck(*kicker);
            widest = std::max(widest, std::fabs(m_Ball->direction - 180));
            EXPECT_FLOAT_EQ(kicker->m_kickpower, 10);
        }
        // Ability 100 leaves an error of 5 degrees at most of the largest 8.
        if (c.error) {
            EXPECT_GT(widest, 3.5f);
            EXPECT_LT(widest, 5.0f);
        } else {
            EXPECT_EQ(widest, 0);
        }
    }
    gMyPersonId = 0;
}

TEST_F(BallTouchTest, TheTakersSecondTouchBeforeAnybodyElsesIsAFreeKickButNotAtACentre)
{
    gMatchEngine->challenge_type = 3;
    const TPlayerPtr taker = Player(106), mate = Player(107);
    struct TCase {
        const char* what;
        int status;
        bool mateTouchesBetween;
        int fouls;
    };
    for (const TCase& c : {TCase{"a free kick touched twice", 5, false, 1}, TCase{"a free kick played on", 5, true, 0},
                           TCase{"a kick-off touched twice", 7, false, 0}}) {
        SCOPED_TRACE(c.what);
        m_Log.clear();
        gMatchEngine->PlayStatus = c.status;
        m_Ball->SetSetPieceDelay(0);
        EXPECT_EQ(m_Ball->m_iSetPieceKickedBy, c.status == 7 ? 0 : -1);
        Rest(0, 0);
        Place(taker, 0, -0.5f);
        taker->m_kicktype = 4;
        taker->m_kickpower = 10;
        m_Ball->Kick(*taker, 4, 0);
        EXPECT_EQ(m_Ball->m_iSetPieceKickedBy, c.status == 7 ? 0 : 106);
        if (c.mateTouchesBetween) m_Ball->Dribble(*mate, 0);
        m_Ball->Dribble(*taker, 0);
        EXPECT_EQ(Count("Foul by 106:"), c.fouls);
    }
}

TEST_F(BallTouchTest, ARestartWaitsForEachOfItsConditionsInTurnThenHandsTheBallToTheTaker)
{
    TMatchEngine& e = *gMatchEngine;
    TBall& b = *m_Ball;
    e.PlayStatus = 5;
    b.m_iSetPieceX = int(10 * kYard);
    b.m_iSetPieceZ = int(20 * kYard);
    b.m_iSetPieceTaker = 106;
    b.m_iSetPieceBuddy = 107;
    b.SetSetPieceDelay(1);
    const TPlayerPtr taker = Player(106), buddy = Player(107), keeper = Player(200), wall = Player(205),
                     sentOff = Player(210);
    for (const TPlayerPtr& p : AllPlayers()) {
        p->m_desX = p->GetX();
        p->m_desZ = p->GetZ();
    }
    taker->m_kickpower = 40;  // charged before the restart is ready: cleared once the countdown ends
    const auto check = [&] { return b.CheckSetPiece(); };

    // Out of the way for now: a sent-off player still on the pitch.
    sentOff->m_state = CSTATE_SENTOFF;
    Place(sentOff, 0, 0);
    EXPECT_EQ(check(), 0);
    EXPECT_EQ(Count("Waiting for sent off player"), 1);
    Place(sentOff, -60, 0);
    sentOff->m_desX = sentOff->GetX();

    // The ball rolling, then off its spot: put back.
    Rest(0, 0);
    b.vecVelocity.SetXYZ(2, 0, 0);
    EXPECT_EQ(check(), 0);
    b.vecVelocity.SetXYZ(0, 0, 0);
    EXPECT_EQ(check(), 0);
    EXPECT_FLOAT_EQ(b.GetX(), 10 * kYard);
    EXPECT_FLOAT_EQ(b.GetZ(), 20 * kYard);

    // The taker 20 yards away, then beside the ball.
    Place(taker, 10, 0);
    EXPECT_EQ(check(), 0);
    Place(taker, 10, 19);

    // The computer keeper out of his place is put on it, once for this restart.
    keeper->m_desX = keeper->GetX() + 3 * kYard;
    EXPECT_EQ(check(), 0);
    EXPECT_EQ(Count("Not Ready: KEEPER"), 1);
    EXPECT_FLOAT_EQ(keeper->GetX(), keeper->m_desX);
    EXPECT_EQ(b.m_iKeeperReady, 0);

    // A wall player on his way, then the buddy.
    wall->m_InWall = 1;
    wall->m_desZ = wall->GetZ() + 4 * kYard;
    EXPECT_EQ(check(), 0);
    EXPECT_EQ(b.m_iKeeperReady, 1);
    wall->m_desZ = wall->GetZ();
    buddy->m_desX = buddy->GetX() + 6 * kYard;
    EXPECT_EQ(check(), 0);
    buddy->m_desX = buddy->GetX();

    // The second of delay counts down in halves, the kick inputs reset once as it ends.
    const int resetsBefore = Count("ResetKicksAll");
    for (int half = 0; half < 2; ++half) {
        EXPECT_EQ(check(), 0);
        gMatchMillisecs += 501;
        EXPECT_EQ(check(), 0);
        EXPECT_FLOAT_EQ(b.m_iSetPieceDelay, 500.0f * float(1 - half));
    }
    EXPECT_EQ(Count("ResetKicksAll") - resetsBefore, 1);
    EXPECT_FLOAT_EQ(taker->m_kickpower, 0);
    EXPECT_EQ(b.m_iControlledBy, 0);
    EXPECT_EQ(check(), 1);
    EXPECT_EQ(b.m_iControlledBy, 106);
    gMatchMillisecs += 5000;
    EXPECT_EQ(check(), 1);
    EXPECT_EQ(Count("ResetKicksAll") - resetsBefore, 1);
}

TEST_F(BallTouchTest, AGoalCelebrationNeverReadiesARestartAndAHaltedMatchIsNotInProgress)
{
    TMatchEngine& e = *gMatchEngine;
    TBall& b = *m_Ball;
    e.PlayStatus = 8;
    b.m_iSetPieceTaker = 109;
    b.SetSetPieceDelay(0);
    Rest(0, 0);
    Place(Player(109), 0, 0);
    for (int n = 0; n < 30; ++n) {
        gMatchMillisecs += 600;
        EXPECT_EQ(b.CheckSetPiece(), 0);
    }
    e.matchstatus = 3;
    EXPECT_EQ(b.CheckSetPiece(), 0);
    EXPECT_GE(Count("Not in progress"), 1);
    e.matchstatus = 2;
    e.PlayStatus = 1;
    EXPECT_EQ(b.CheckSetPiece(), 1);
}

TEST_F(BallTouchTest, TheBallsIdsOfThePlayerGoingOffPassToThePlayerComingOn)
{
    CreateTempBall();
    TBall& b = *m_Ball;
    const TPersonPtr off = Player(109)->m_Person;
    const TPersonPtr on = gMatchEngine->Club1->l_Squad->at(14);
    b.m_iControlledBy = 109;
    b.m_iLastTouchedBy = 109;
    b.m_iLastKickedBy = 108;
    b.m_iBallQuickPassId = 109;
    b.m_iSetPieceTaker = 109;
    b.m_iSetPieceBuddy = 110;
    b.m_iSetPieceKickedBy = -1;
    // As the clubs' substitutions do it: the snapshot first, then each change of persons.
    StoreMatchBallState();
    SwapMatchBallState(*off, *on);
    const TPersonPtr nobody = gMatchEngine->Club2->l_Squad->at(12);
    SwapMatchBallState(*nobody, *off);
    b.m_iControlledBy = b.m_iLastTouchedBy = b.m_iSetPieceTaker = 0;
    gTempBall->UpdateMatchBallWithTempBallData(b);
    EXPECT_EQ(b.m_iControlledBy, on->m_Id);
    EXPECT_EQ(b.m_iLastTouchedBy, on->m_Id);
    EXPECT_EQ(b.m_iLastKickedBy, 108);
    EXPECT_EQ(b.m_iBallQuickPassId, on->m_Id);
    EXPECT_EQ(b.m_iSetPieceTaker, on->m_Id);
    EXPECT_EQ(b.m_iSetPieceBuddy, 110);
    EXPECT_EQ(b.m_iSetPieceKickedBy, -1);
    SetMatchBallStateCalls({});
    gTempBall.reset();
}

// Each keeper at his own line, the ball coming at him: one wide of every limb is tipped on toward his line
// and outward, one at his side within reach is turned back into play outward, one at his head goes back up
// the pitch. The turn is random (1..35 degrees, 15 at the head); the direction never is.
TEST_F(BallTouchTest, AParryTipsABallOutOfReachTowardTheKeepersLineAndOneWithinReachBackIntoPlay)
{
    struct TCase {
        int keeper;           // 100 keeps goal at GoalLine2 in the first half, 200 at GoalLine1
        float dx;             // the ball's X from the keeper's head, yards (his hands are 0.26 out)
        int alongZ, acrossX;  // signs of the ball's world motion after the parry
    };
    const TCase cases[] = {
        {100, 3.0f, -1, 1},  {100, -3.0f, -1, -1}, {100, 0.2f, 1, 1}, {100, -0.2f, 1, -1}, {100, 0, 1, 0},
        {200, 3.0f, 1, 1},   {200, -3.0f, 1, -1},  {200, 0.2f, -1, 1}, {200, -0.2f, -1, -1}, {200, 0, -1, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE("keeper " + std::to_string(c.keeper) + ", ball " + std::to_string(c.dx) + " yards across");
        const TPlayerPtr keeper = Player(c.keeper);
        ASSERT_TRUE(keeper && keeper->m_Head);
        const float line = c.keeper == 100 ? -69.0f : 69.0f;
        Place(keeper, 0, line);
        keeper->m_state = CSTATE_FORMATION;
        keeper->m_facing = c.keeper == 100 ? 270 : 90;  // facing up the pitch
        RotateEntity(keeper->mesh, 0, 90.0f - float(keeper->m_facing), 0);
        UpdateWorld(0);
        const float headX = EntityX(keeper->m_Head, 1);
        for (int n = 0; n < 40; ++n) {
            // A yard up: below his head, so not a high ball.
            PositionEntity(m_Ball->mesh, headX + c.dx * kYard, kYard, line * kYard);
            // At 15 units a step toward his line: world Z moves by -vz.
            m_Ball->vecVelocity.SetXYZ(0, 0, c.keeper == 100 ? 15 : -15);
            m_Ball->Parry(*keeper);
            const double worldZ = -m_Ball->vecVelocity.Z, worldX = m_Ball->vecVelocity.X;
            EXPECT_EQ(worldZ > 0 ? 1 : -1, c.alongZ) << "draw " << n;
            if (c.acrossX != 0) {
                EXPECT_EQ(worldX > 0 ? 1 : -1, c.acrossX) << "draw " << n;
            }
            EXPECT_NEAR(Horizontal(), 15 * 0.3, 1e-3);
            Place(keeper, 0, line);
            keeper->m_state = CSTATE_FORMATION;
            RotateEntity(keeper->mesh, 0, 90.0f - float(keeper->m_facing), 0);
        }
    }
}
