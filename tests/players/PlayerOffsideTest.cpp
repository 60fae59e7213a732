// Offside, restart positions and falls: the offside line against the last outfield defender, the tunnel
// line-up and a throw cut off by the whistle, the placement for a restart that waits for the fallen, and a fall.
#include <gtest/gtest.h>

#include "PlayerMatchFixture.h"
#include "data/Person.h"
#include "match/Match.h"

namespace {

// Each test gets a fresh engine from the fixture and calls the static checks of TPlayer directly;
// only the last one runs steps. Person ids are 100 or 200 plus the selection number, so 110 is
// side 1's attacker and 205 a defender of side 2.
class PlayerOffsideTest : public PlayerMatchTest {
protected:
    // Side 1 attacks goal 1 (z up to 70 yards) in the first half; side 2 defends it from its own half.
    void LineUp(float attackerZ, float lastDefenderZ)
    {
        CreatePlayers();
        // Sides stand two yards apart across the pitch, selection 0 at x -10 and 10 at x 10. Side
        // 2's keeper waits at 69 yards, behind every attacker the cases use.
        for (const TPlayerPtr& player : AllPlayers()) {
            const int selection = player->SelectionNo();
            if (player->m_team == 1) Place(player, float(selection) * 2 - 10, -20);
            else Place(player, float(selection) * 2 - 10, selection == 0 ? 69 : 20);
        }
        // These two moves must follow the loop, which would put the pair back on the rows at -20
        // and 20.
        Place(Player(110), 0, attackerZ);
        Place(Player(205), 5, lastDefenderZ);
        // No step runs before the offside check, so the goal side is filled in by hand once
        // everyone has his final place.
        for (const TPlayerPtr& player : AllPlayers()) player->m_GoalSide = player->GetGoalside();
    }
};

TEST_F(PlayerOffsideTest, AnAttackerBeyondTheLastOutfieldDefenderAtTheKickIsOffside)
{
    struct Case {
        const char* what;
        float attackerZ, lastDefenderZ;
        int playStatus, attacking, touchedLast;
        int offside;
    };
    // Each row after the second changes one condition of the offside case, or the place on the
    // pitch, and must give 0.
    const Case cases[] = {
        {"level with the last outfield defender", 40, 40, 1, 1, 0, 0},
        {"two yards beyond him, the keeper behind", 42, 40, 1, 1, 0, 1},
        {"beyond him but his side is not attacking", 42, 40, 1, 2, 0, 0},
        {"beyond him at a throw-in", 42, 40, 2, 1, 0, 0},
        {"beyond him, having played the ball himself", 42, 40, 1, 1, 110, 0},
        {"in his own half", -5, -3, 1, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Freeing the objects takes the old ball too, so a new one has to exist before PlaceBall
        // moves its mesh.
        TGameObject::FreeObjectsAll();
        m_Ball = TBall::Create(1);
        PlaceBall(0, -30);
        LineUp(c.attackerZ, c.lastDefenderZ);
        gMatchEngine->PlayStatus = c.playStatus;
        gMatchEngine->m_iAttackingTeam = c.attacking;
        m_Ball->m_iLastTouchedBy = c.touchedLast;
        TPlayer::UpdateOffsideAll(1);
        const TPlayerPtr attacker = Player(110);
        EXPECT_EQ(attacker->m_OffSide, c.offside);
        EXPECT_EQ(attacker->m_OffSideWhenKicked, c.offside);
        // The stored line is in whole world units: 42 yards give 588.
        if (c.offside) { EXPECT_EQ(attacker->m_OffSideWhenKicked_Z, int(c.attackerZ * kYard)); }
        TPlayer::ResetOffsideAll();
        EXPECT_EQ(attacker->m_OffSide, 0);
        EXPECT_EQ(attacker->m_OffSideWhenKicked, 0);
    }
}

TEST_F(PlayerOffsideTest, TheSidesQueueInTheTunnelAndARestartWaitsForTheFallen)
{
    CreatePlayers();
    const TPlayerPtr keeper = Player(100), striker = Player(110);
    // Two yards from the halfway line and thirty yards from it: the two distances lead to
    // different tunnel answers below.
    Place(keeper, 0, 2);
    Place(striker, 30, 30);
    float x = 0, z = 0;
    keeper->GetTunnelPosition(x, z, 1);
    EXPECT_FLOAT_EQ(z, -1.25f * kYard) << "side 1 walks out below the halfway line in the first half";
    // With the touchline at -700 this is -700 - 560 - 21 = -1281.
    EXPECT_FLOAT_EQ(x, float(gMatchEngine->SideLineL) - 40 * kYard - 1.5f * kYard);
    keeper->GetTunnelPosition(x, z, 2);
    EXPECT_FLOAT_EQ(z, 1.25f * kYard);
    striker->GetTunnelPosition(x, z, 1);
    EXPECT_FLOAT_EQ(x, float(gMatchEngine->SideLineL)) << "far from the halfway line he first walks to the touchline";

    gMatchEngine->QuickSet = 0;
    striker->FallOver(0);
    EXPECT_EQ(striker->m_state, CSTATE_FALLEN);
    EXPECT_EQ(striker->m_fallcount, gMatchMillisecs);
    TPlayer::QuickSetPositions();
    EXPECT_EQ(gMatchEngine->QuickSet, 0) << "nobody is placed while a player lies on the ground";
    // Put back on his feet by hand, with no wait for the fall to run out.
    striker->m_state = CSTATE_FORMATION;
    TPlayer::QuickSetPositions();
    EXPECT_EQ(gMatchEngine->QuickSet, 1);
    EXPECT_EQ(TPlayer::CheckAllPlayersInPosition(), 1) << "placed at once, everybody stands at his destination";
}

TEST_F(PlayerOffsideTest, AThrowCutOffByTheWhistleLetsTheThrowerWalkOutForTheNextHalf)
{
    CreatePlayers();
    const TPlayerPtr thrower = Player(103);
    Place(thrower, -50, 10);
    // The ball left his hands as the half ended: the second part of the throw waits for open play.
    thrower->MyAnimSeq = thrower->CANIM_THROWIN;
    // The throw shows in two places, the player's own sequence number and the one running on the
    // mesh, so both are set.
    Animate(thrower->mesh, 1, 1.25f, thrower->CANIM_THROWLIFT, 0);
    ASSERT_EQ(thrower->PlayerThrowing(), 1);
    gMatchEngine->PlayStatus = 7;
    TPlayer::SetTunnelPositions(2);
    EXPECT_EQ(thrower->PlayerThrowing(), 0);
    thrower->m_desX = 0, thrower->m_desZ = 0;
    thrower->UpdateJoyDeviceRunningCPU();
    // Read after the tunnel placement, so that only the 60 steps of 16 ms count as his walk.
    const float before = thrower->GetX();
    Steps(60);
    EXPECT_GT(thrower->GetX(), before) << "he walks from the tunnel toward the pitch";
}

} // namespace
