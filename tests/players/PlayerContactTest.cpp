// Which part of a match player touches the ball: only the player strictly nearest it, none just after a
// kick or out of play unless he takes the set piece, the head alone for a heading player, and a keeper's
// hands only where he may use them.
#include "PlayerMatchFixture.h"

#include "match/Match.h"

namespace {

constexpr float kYard = PlayerMatchTest::kYard;

void BallAt(TBall& ball, const TEntityPtr& joint)
{
    PositionEntity(ball.mesh, EntityX(joint, 1), EntityY(joint, 1), EntityZ(joint, 1));
}

} // namespace

TEST_F(PlayerMatchTest, OnlyThePlayerStrictlyNearestTheBallTouchesItAndNotStraightAfterAKick)
{
    CreatePlayers();
    for (const TPlayerPtr& player : AllPlayers()) {
        Place(player, player->m_team == 1 ? -45.0f : 45.0f, -65);
        player->m_DistanceToBall = 60;
    }
    const TPlayerPtr player = Player(106), other = Player(205);
    Place(player, 0, 0);
    BallAt(*m_Ball, player->m_RightFoot);
    player->m_DistanceToBall = 0.3f;
    m_Ball->m_iCurlCountDown = gMatchMillisecs - 1000;
    EXPECT_EQ(player->CheckTouchingBall(), player->m_RightFoot);

    // Equally near, neither touches; strictly nearer, only the other one may.
    other->m_DistanceToBall = 0.3f;
    EXPECT_EQ(player->CheckTouchingBall(), nullptr);
    other->m_DistanceToBall = 0.2f;
    EXPECT_EQ(player->CheckTouchingBall(), nullptr);
    other->m_DistanceToBall = 60;

    // Just after a kick: nobody for 150 ms unless sliding, and not the last toucher for 250 ms.
    struct TCase {
        int sinceKick;
        int lastTouchedBy;
        int state;
        bool touches;
    };
    const TCase cases[] = {
        {100, 0, CSTATE_FORMATION, false}, {100, 0, CSTATE_SLIDING, true}, {200, 0, CSTATE_FORMATION, true},
        {200, 106, CSTATE_FORMATION, false}, {300, 106, CSTATE_FORMATION, true}, {1000, 0, CSTATE_FALLEN, false},
    };
    for (const TCase& c : cases) {
        m_Ball->m_iCurlCountDown = gMatchMillisecs - c.sinceKick;
        m_Ball->m_iLastTouchedBy = c.lastTouchedBy;
        player->m_state = c.state;
        EXPECT_EQ(player->CheckTouchingBall() != nullptr, c.touches) << c.sinceKick << " " << c.state;
    }
    player->m_state = CSTATE_FORMATION;
    m_Ball->m_iLastTouchedBy = 0;
    m_Ball->m_iCurlCountDown = gMatchMillisecs - 1000;

    // Out of play only the set-piece taker with power charged touches it.
    gMatchEngine->PlayStatus = 5;
    EXPECT_EQ(player->CheckTouchingBall(), nullptr);
    m_Ball->m_iSetPieceTaker = 106;
    player->m_state = CSTATE_SETPIECE;
    EXPECT_EQ(player->CheckTouchingBall(), nullptr);
    player->m_kickpower = 40;
    EXPECT_EQ(player->CheckTouchingBall(), player->m_RightFoot);
    gMatchEngine->PlayStatus = 8;
    EXPECT_EQ(player->CheckTouchingBall(), nullptr);
}

TEST_F(PlayerMatchTest, AHeadingPlayerTouchesWithHisHeadAndAKeeperWithHisHandsInsideHisArea)
{
    CreatePlayers();
    for (const TPlayerPtr& player : AllPlayers()) {
        Place(player, player->m_team == 1 ? -45.0f : 45.0f, -65);
        player->m_DistanceToBall = 60;
    }
    m_Ball->m_iCurlCountDown = gMatchMillisecs - 1000;
    const TPlayerPtr header = Player(109);
    Place(header, 0, 0);
    PositionEntity(header->mesh, 0, 0.8f * kYard, 0);
    header->m_DistanceToBall = 0.3f;
    BallAt(*m_Ball, header->m_RightFoot);
    EXPECT_EQ(header->CheckTouchingBall(), nullptr);
    BallAt(*m_Ball, header->m_Head);
    EXPECT_EQ(header->CheckTouchingBall(), header->m_Head);
    header->m_DistanceToBall = 60;

    // The away keeper defends GoalLine1 (70 yards): his hands count inside his area, not a yard inside its
    // side line, where the two-yard margin leaves him his feet only.
    const TPlayerPtr keeper = Player(200);
    keeper->m_DistanceToBall = 0.3f;
    Place(keeper, 0, 66);
    BallAt(*m_Ball, keeper->m_RightHand);
    EXPECT_EQ(keeper->CheckTouchingBall(), keeper->m_RightHand);
    Place(keeper, 21, 60);
    BallAt(*m_Ball, keeper->m_RightHand);
    EXPECT_NE(keeper->CheckTouchingBall(), keeper->m_RightHand);
    BallAt(*m_Ball, keeper->m_LeftFoot);
    EXPECT_NE(keeper->CheckTouchingBall(), nullptr);
}

TEST_F(PlayerMatchTest, APlayerSeesAsFarAsHisVisionAllowsUnlessAnOpponentStandsInTheLine)
{
    CreatePlayers();
    for (const TPlayerPtr& player : AllPlayers()) {
        Place(player, player->m_team == 1 ? -45.0f : 45.0f, -65);
        PositionEntity(player->meta_entity, player->GetX(), 0, player->GetZ());
    }
    gMatchEngine->cMinvisionDistance = 30;
    const TPlayerPtr passer = Player(106), mate = Player(107), opponent = Player(206);
    passer->m_Person->m_AbVisionF = 40;  // sees 30 + 20 yards
    Place(passer, 0, 0);
    struct TCase {
        const char* name;
        float mateZ;
        float opponentX, opponentZ;  // the opponent and his predicted point
        int sees;
    };
    const TCase cases[] = {
        {"a mate 40 yards away", 40, 45, -65, 1},
        {"a mate 60 yards away is beyond his vision", 60, 45, -65, 0},
        {"an opponent halfway along the line blocks it", 40, 0.5f, 20, 0},
        {"an opponent right beside him never does", 40, 0.3f, 1, 1},
        {"an opponent well wide of the line does not", 40, 15, 20, 1},
    };
    for (const TCase& c : cases) {
        Place(mate, 0, c.mateZ);
        Place(opponent, c.opponentX, c.opponentZ);
        PositionEntity(opponent->meta_entity, c.opponentX * kYard, 0, c.opponentZ * kYard);
        opponent->m_DistanceToGoalOwn = 50;
        EXPECT_EQ(passer->CanSeeEntity(mate->mesh), c.sees) << c.name;
    }
}
