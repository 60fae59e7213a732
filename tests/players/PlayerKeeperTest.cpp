// The goalkeeper on a headless pitch: where he stands for the ball, which save he makes for a ball coming
// at him, and his penalty dive under the stick or the computer, at both ends.
#include "PlayerMatchFixture.h"

#include <cmath>

#include "platform/Random.h"

namespace {

constexpr float kYard = PlayerMatchTest::kYard;

// The ball at (x, y, z) yards with its resting point, moving at the speed (world units a step) along the
// heading.
void SetBall(TBall& ball, float x, float y, float z, float metaX, float metaZ, float speed, float heading)
{
    PositionEntity(ball.mesh, x * kYard, y * kYard, z * kYard);
    PositionEntity(ball.meta_entity, metaX * kYard, 0, metaZ * kYard);
    const double h = heading * 3.14159265358979323846 / 180.0;
    ball.vecVelocity.SetXYZ(speed * std::cos(h), 0, speed * std::sin(h));
    ball.direction = heading;
}

} // namespace

TEST_F(PlayerMatchTest, TheKeeperStandsOffHisLineByTheBallsDistanceAndHisSkill)
{
    CreatePlayers();
    // The away keeper guards the goal on GoalLine1 (70 yards) in the first half; nobody else is near.
    const TPlayerPtr keeper = Player(200);
    for (const TPlayerPtr& player : AllPlayers()) Place(player, -40, -60);
    Place(keeper, 0, 69);
    keeper->m_DistanceOrder = 2;
    struct TCase {
        const char* name;
        float tackling, ballZ;
        float yardsOut;
    };
    const TCase cases[] = {
        {"a far ball: a fifth and a half of the way", 50, 20, 50 / 5.5f},
        {"30 yards out with the best skill: a quarter of the way", 100, 40, 30 / 3.75f},
        {"30 yards out with no skill", 0, 40, 30 / 5.5f},
        {"a resting point beyond his goal line keeps him on it", 100, 71, 0},
    };
    for (const TCase& c : cases) {
        keeper->m_Person->m_AbTacklingF = c.tackling;
        SetBall(*m_Ball, 0, 0, c.ballZ, 0, c.ballZ, 0, 0);
        keeper->GetKeeperLocation();
        EXPECT_NEAR(keeper->m_desX, 0, 0.5f) << c.name;
        EXPECT_NEAR(keeper->m_desZ / kYard, 70 - c.yardsOut, 0.1f) << c.name;
    }
}

TEST_F(PlayerMatchTest, AShotIntoTheGoalMouthOrJustPastAPostBringsTheKeeperToWhereItCrosses)
{
    CreatePlayers();
    const TPlayerPtr keeper = Player(200);
    for (const TPlayerPtr& player : AllPlayers()) Place(player, -40, -60);
    Place(keeper, 0, 69);
    // Heading 270 runs toward GoalLine1; two yards a step reach the line from a yard out.
    SetBall(*m_Ball, 4.2f, 0, 69, 4.2f, 75, 2, 270);
    keeper->GetKeeperLocation();
    EXPECT_NEAR(keeper->m_desX / kYard, 4.2f, 0.05f);
    EXPECT_NEAR(keeper->m_desZ / kYard, 70, 0.05f);
    // Half a yard past the post he does not follow it: its resting point beyond the line keeps him central.
    SetBall(*m_Ball, 4.5f, 0, 69, 4.5f, 75, 2, 270);
    keeper->GetKeeperLocation();
    EXPECT_LT(std::fabs(keeper->m_desX / kYard), 0.5f);
}

TEST_F(PlayerMatchTest, TheComputerKeeperDivesCatchesOrJumpsByWhereTheBallMeetsHisReach)
{
    CreatePlayers();
    const TPlayerPtr keeper = Player(200);
    for (const TPlayerPtr& player : AllPlayers()) Place(player, -40, -60);
    struct TCase {
        const char* name;
        float ballX, ballY, ballZ, metaX, metaZ, speed;
        int diveX, diveZ, jumpX, jumpZ;  // yards, 0 none
        float distanceToBall;
        int state;
        int (*anim)(const TPlayer&);
    };
    const auto none = [](const TPlayer&) { return 0; };
    const auto diveL = [](const TPlayer& p) { return p.CANIM_GK_DIVE_L; };
    const auto diveR = [](const TPlayer& p) { return p.CANIM_GK_DIVE_R; };
    const auto catchLow = [](const TPlayer& p) { return p.CANIM_GK_CATCH_LOW; };
    const auto jump = [](const TPlayer& p) { return p.CANIM_GK_JUMP; };
    const TCase cases[] = {
        {"a fast shot wide of him to his right: a dive", -2, 0, 64, -6, 72, 12, 0, 0, 0, 0, 4.5f, CSTATE_DIVING, diveR},
        {"a fast shot wide of him to his left: a dive", 2, 0, 64, 6, 72, 12, 0, 0, 0, 0, 4.5f, CSTATE_DIVING, diveL},
        {"a slow ball at his feet: a low catch", 0, 0, 67.9f, 0, 68.5f, 1, 0, 0, 0, 0, 1.0f, CSTATE_CATCHING, catchLow},
        {"a ball at chest height on his line: a high catch", 0.3f, 1.5f, 64, 0, 72, 4, 0, 67, 0, 0, 4.0f, CSTATE_CATCHING, jump},
        {"a high ball over him: a jump", 0.3f, 2.5f, 64, 0, 72, 4, 0, 0, 0, 67, 4.0f, CSTATE_JUMPING, jump},
        {"a slow ball wide of him: nothing yet", -2, 0, 64, -6, 72, 3, 0, 0, 0, 0, 4.5f, CSTATE_FORMATION, none},
        {"a ball too far to reach: nothing", 0, 0, 60, 0, 72, 12, 0, 0, 0, 0, 9.0f, CSTATE_FORMATION, none},
    };
    for (const TCase& c : cases) {
        Place(keeper, 0, 68);
        keeper->m_state = CSTATE_FORMATION;
        keeper->MyAnimSeq = 0;
        keeper->m_facing = 90;
        keeper->vecVelocity.SetXYZ(0, 0, 0);
        SetBall(*m_Ball, c.ballX, c.ballY, c.ballZ, c.metaX, c.metaZ, c.speed, 270);
        m_Ball->m_iDiveSpotX = int(c.diveX * kYard);
        m_Ball->m_iDiveSpotZ = int(c.diveZ * kYard);
        m_Ball->m_iJumpSpotX = int(c.jumpX * kYard);
        m_Ball->m_iJumpSpotZ = int(c.jumpZ * kYard);
        keeper->m_DistanceToBall = c.distanceToBall;
        keeper->CheckKeeperDiveCPU();
        EXPECT_EQ(keeper->m_state, c.state) << c.name;
        EXPECT_EQ(keeper->MyAnimSeq, c.anim(*keeper)) << c.name;
    }
}

TEST_F(PlayerMatchTest, AKeeperNeverSavesHisOwnKickInItsFirstQuarterSecondNorABackPass)
{
    CreatePlayers();
    const TPlayerPtr keeper = Player(200);
    for (const TPlayerPtr& player : AllPlayers()) Place(player, -40, -60);
    Place(keeper, 0, 68);
    SetBall(*m_Ball, -2, 0, 64, -6, 72, 12, 270);
    keeper->m_DistanceToBall = 4.5f;
    m_Ball->m_iLastKickedBy = 200;
    m_Ball->m_iCurlCountDown = gMatchMillisecs - 200;
    keeper->CheckKeeperDiveCPU();
    EXPECT_EQ(keeper->m_state, CSTATE_FORMATION);
    // Kicked back to him by a team-mate.
    m_Ball->m_iLastKickedBy = 205;
    m_Ball->m_iLastKickType = 2;
    keeper->CheckKeeperDiveCPU();
    EXPECT_EQ(keeper->m_state, CSTATE_FORMATION);
    // Headed back, he may save it.
    m_Ball->m_iLastKickType = 6;
    keeper->CheckKeeperDiveCPU();
    EXPECT_EQ(keeper->m_state, CSTATE_DIVING);
}

TEST_F(PlayerMatchTest, AHumanKeeperDivesAtAPenaltyTheWayTheStickPointsAtBothEnds)
{
    CreatePlayers();
    gMatchEngine->camdirection = 0;
    struct TCase {
        int keeperId;  // 100 defends GoalLine2 (shooting +1), 200 GoalLine1 (shooting -1)
        float stickX;
        int facing;
        bool right;
    };
    const TCase cases[] = {
        {100, 1, 270, true}, {100, -1, 270, false}, {200, 1, 90, false}, {200, -1, 90, true},
        // Facing along the pitch, one dive's heading is exactly 0: he still dives.
        {200, -1, 270, true}, {100, -1, 90, false},
    };
    for (const TCase& c : cases) {
        const TPlayerPtr keeper = Player(c.keeperId);
        Place(keeper, 0, c.keeperId == 100 ? -69.0f : 69.0f);
        keeper->m_controller = 0;
        keeper->m_state = CSTATE_FORMATION;
        keeper->MyAnimSeq = 0;
        keeper->m_facing = c.facing;
        keeper->joydevice->axis_x = c.stickX;
        keeper->joydevice->axis_y = 0;
        keeper->joydevice->inputvectorlength = 1;
        keeper->PenaltyDive();
        const std::string name = std::to_string(c.keeperId) + " stick " + std::to_string(c.stickX);
        EXPECT_EQ(keeper->m_state, CSTATE_DIVING) << name;
        EXPECT_EQ(keeper->MyAnimSeq, c.right ? keeper->CANIM_GK_DIVE_R : keeper->CANIM_GK_DIVE_L) << name;
        EXPECT_FLOAT_EQ(float(keeper->vecVelocity.Y), 1.0f) << name;
        EXPECT_GT(keeper->GetY(), 1.5f) << name;
    }
    // The stick centred: no dive. A kick button held: a high one.
    const TPlayerPtr keeper = Player(100);
    Place(keeper, 0, -69);
    keeper->m_state = CSTATE_FORMATION;
    keeper->joydevice->axis_x = 0;
    keeper->PenaltyDive();
    EXPECT_EQ(keeper->m_state, CSTATE_FORMATION);
    keeper->joydevice->axis_x = 1;
    keeper->joydevice->b_shooting = 1;
    keeper->PenaltyDive();
    EXPECT_EQ(keeper->m_state, CSTATE_DIVING);
    EXPECT_FLOAT_EQ(float(keeper->vecVelocity.Y), 8.0f);
}

TEST_F(PlayerMatchTest, AComputerKeeperDivesLeftOrRightAtAPenaltyWithEqualChance)
{
    CreatePlayers();
    const TPlayerPtr keeper = Player(200);
    SeedRnd(33);
    int right = 0;
    const int dives = 400;
    for (int n = 0; n < dives; ++n) {
        Place(keeper, 0, 69);
        keeper->m_state = CSTATE_FORMATION;
        keeper->m_facing = 90;
        keeper->PenaltyDive();
        ASSERT_EQ(keeper->m_state, CSTATE_DIVING);
        if (keeper->MyAnimSeq == keeper->CANIM_GK_DIVE_R) ++right;
        else ASSERT_EQ(keeper->MyAnimSeq, keeper->CANIM_GK_DIVE_L);
        EXPECT_GE(keeper->vecVelocity.Y, 1.0);
        EXPECT_LT(keeper->vecVelocity.Y, 8.5);
    }
    EXPECT_NEAR(right, dives / 2, dives / 10);
    // Already diving, a second call changes nothing.
    keeper->MyAnimSeq = keeper->CANIM_GK_DIVE_R;
    const double vy = keeper->vecVelocity.Y;
    keeper->PenaltyDive();
    EXPECT_EQ(keeper->vecVelocity.Y, vy);
}

TEST_F(PlayerMatchTest, AKeeperWalkingTheBallOutInHisHandsStaysWhereHeMayHoldIt)
{
    CreatePlayers();
    gMatchEngine->SetUpAStar();
    const TPlayerPtr keeper = Player(200);
    for (const TPlayerPtr& player : AllPlayers()) Place(player, player->m_team == 1 ? -45.0f : 45.0f, -65);
    Place(keeper, 18, 55);
    PlaceBall(18, 55);
    m_Ball->m_iControlledBy = 200;
    m_Ball->m_iHeld = gMatchMillisecs - 1500;
    TPlayer::UpdatePlayerFundamentals();
    keeper->FindPath();
    // Two yards inside the box lines are the edge of his hands, half a yard more for his stride.
    EXPECT_GE(keeper->m_desZ / kYard, 52 + 2.5f - 1e-3f);
    EXPECT_LE(keeper->m_desX / kYard, 22 - 2.5f + 1e-3f);
    // Once he lets the ball go, the dribbler's way applies to him as to anyone.
    m_Ball->m_iHeld = 0;
    keeper->FindPath();
    EXPECT_LT(keeper->m_desZ / kYard, 54.5f);
}
