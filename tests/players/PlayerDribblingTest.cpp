// Destinations after the formation step on a headless pitch: the dribbler's way round opponents on the grid
// and his direct dribble when the way is shut, the push off a point, the restart drift, the flank defenders
// stepping up to the deepest centre-back, and a defender taking the nearest opponent as his man.
#include "PlayerMatchFixture.h"

#include <cmath>

#include "data/Formation.h"
#include "players/AStar.h"

namespace {

constexpr float kYard = PlayerMatchTest::kYard;

float Yards(float units) { return units / kYard; }

// The centre of grid cell (column, row) in yards.
void CellCentre(int column, int row, float& x, float& z)
{
    const TMatchEngine& e = *gMatchEngine;
    x = Yards(float(e.astar_tsx / 2 + column * e.astar_tsx) - e.PitchWidth / 2);
    z = Yards(float(e.astar_tsy / 2 + row * e.astar_tsy) - e.PitchLength / 2);
}

// The selection numbers of a side's back line in the default formation: flank players and centre players.
void BackLine(const TFormation& formation, std::vector<int>& flanks, std::vector<int>& centres)
{
    for (int n = 1; n <= 10; ++n) {
        if (formation.GetPosFromSelectionNo(n) != CFORMPOS_DEFENCE) continue;
        const int side = formation.GetSideFromSelectionNo(n);
        if (side == CFORMSIDE_CENTRE) centres.push_back(n);
        else flanks.push_back(n);
    }
}

} // namespace

TEST_F(PlayerMatchTest, TheDribblerStepsRoundADefenderOnTheGridAndDribblesStraightWhenTheWayIsShut)
{
    CreatePlayers();
    gMatchEngine->SetUpAStar();
    const TPlayerPtr dribbler = Player(109);  // the home side attacks GoalLine1 in the first half
    for (const TPlayerPtr& player : AllPlayers()) Place(player, player->m_team == 1 ? -45.0f : 45.0f, -65);
    Place(dribbler, 0, -40);
    PlaceBall(0, -39.5f);
    m_Ball->m_iControlledBy = 109;
    // One defender ten yards ahead in his column.
    Place(Player(205), 0, -30);
    TPlayer::UpdatePlayerFundamentals();
    ASSERT_FALSE(dribbler->CleanThrough());
    ASSERT_GE(dribbler->m_DistToNearestOpponentAhead, 7);
    dribbler->FindPath();
    int column = 0, row = 0;
    dribbler->GetAStarXY(column, row, 0);
    ASSERT_EQ(TPathfinder::PathCells[0], column);
    ASSERT_EQ(TPathfinder::PathCells[1], row);
    float x = 0, z = 0;
    CellCentre(TPathfinder::PathCells[2], TPathfinder::PathCells[3], x, z);
    EXPECT_FLOAT_EQ(Yards(dribbler->m_desX), x);
    EXPECT_FLOAT_EQ(Yards(dribbler->m_desZ), z);
    EXPECT_LE(std::abs(TPathfinder::PathCells[2] - column), 1);
    EXPECT_LE(std::abs(TPathfinder::PathCells[3] - row), 1);
    // The defender's cell is a wall, the path never enters it, and it leads up the pitch.
    int wallColumn = 0, wallRow = 0;
    Player(205)->GetAStarXY(wallColumn, wallRow, 0);
    EXPECT_EQ(gMatchEngine->Grid[size_t(wallColumn)][size_t(wallRow)], 1.0f);
    for (size_t n = 0; n < TPathfinder::PathCells.size(); n += 2)
        EXPECT_FALSE(TPathfinder::PathCells[n] == wallColumn && TPathfinder::PathCells[n + 1] == wallRow);
    EXPECT_GE(TPathfinder::PathLength, 5);

    // Eight defenders round the cell twenty yards ahead shut it in: he dribbles straight for goal.
    int targetColumn = 0, targetRow = 0;
    dribbler->GetAStarXY(targetColumn, targetRow, 1);
    int id = 202;
    for (int dc = -1; dc <= 1; ++dc)
        for (int dr = -1; dr <= 1; ++dr) {
            if (dc == 0 && dr == 0) continue;
            CellCentre(targetColumn + dc, targetRow + dr, x, z);
            Place(Player(id++), x, z);
        }
    TPlayer::UpdatePlayerFundamentals();
    ASSERT_FALSE(dribbler->CleanThrough());
    dribbler->FindPath();
    EXPECT_EQ(TPathfinder::PathLength, 0);
    const float toGoal = GetBearing(dribbler->GetX(), dribbler->GetZ(), 0, float(gMatchEngine->GoalLine1));
    EXPECT_NEAR(Yards(dribbler->m_desX), 5 * std::cos(toGoal * 3.14159265f / 180), 0.5f);
    EXPECT_NEAR(Yards(dribbler->m_desZ), -40 + 5 * std::sin(toGoal * 3.14159265f / 180), 0.5f);
}

TEST_F(PlayerMatchTest, TheDribblersPathFollowsEveryMoveOfAnOpponentAndOfTheFinder)
{
    // A defender stepping into his column and out again, and the finder's mode changed: each path is the
    // one found for that pitch alone, whatever the search before it.
    CreatePlayers();
    gMatchEngine->SetUpAStar();
    const TPlayerPtr dribbler = Player(109);
    for (const TPlayerPtr& player : AllPlayers()) Place(player, player->m_team == 1 ? -45.0f : 45.0f, -65);
    Place(dribbler, 0, -40);
    PlaceBall(0, -39.5f);
    m_Ball->m_iControlledBy = 109;
    struct TPitch {
        float defenderX;
        int mode;
    };
    const auto path = [&](const TPitch& pitch) {
        Place(Player(205), pitch.defenderX, -30);
        TPathfinder::DiagonalMode = pitch.mode;
        TPlayer::UpdatePlayerFundamentals();
        dribbler->FindPath();
        return std::make_pair(TPathfinder::PathCells, std::make_pair(dribbler->m_desX, dribbler->m_desZ));
    };
    const TPitch inColumn{0, 1}, aside{20, 1}, fourWays{0, 0};
    const auto asideFirst = path(aside);
    const auto inColumnFirst = path(inColumn);
    const auto fourWaysFirst = path(fourWays);
    EXPECT_NE(asideFirst.first, inColumnFirst.first);
    EXPECT_NE(inColumnFirst.first, fourWaysFirst.first);
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(path(aside), asideFirst);
        EXPECT_EQ(path(aside), asideFirst);
        EXPECT_EQ(path(inColumn), inColumnFirst);
        EXPECT_EQ(path(fourWays), fourWaysFirst);
    }
    TPathfinder::DiagonalMode = 1;
}

TEST_F(PlayerMatchTest, RepulsionIsFullWithinOneBodyRadiusAndFallsWithTheCubeOfTheRadii)
{
    CreatePlayers();
    const TPlayerPtr player = Player(106);
    Place(player, 0, 0);
    const float r = player->radius;  // yards of distance per step of the fall-off
    struct TCase {
        float distance;
        float push;
    };
    for (const TCase& c : {TCase{0.5f * r, 27}, TCase{1.5f * r, 27}, TCase{2.5f * r, 27 / 8.0f}, TCase{3.2f * r, 1}}) {
        float x = 0, z = 0;
        player->DoRepulsion(c.distance * kYard, 0, x, z, 27.0);
        EXPECT_NEAR(x, -c.push, 1e-3) << c.distance;
        EXPECT_NEAR(z, 0, 1e-3) << c.distance;
    }
    EXPECT_EQ(TPlayer::pow(2, 2), 8);
}

TEST_F(PlayerMatchTest, AtRestartsOutfieldPlayersDriftTowardTheBallForHalfOfEverySixSeconds)
{
    CreatePlayers();
    const TPlayerPtr player = Player(106);
    Place(player, 0, 0);
    PlaceBall(0, 20);
    TPlayer::UpdatePlayerFundamentals();
    for (const int clock : {120000, 122999, 123000, 125999}) {
        gMatchMillisecs = clock;
        player->m_desX = player->m_desZ = 0;
        player->Motion();
        EXPECT_NEAR(Yards(player->m_desZ), clock % 6000 < 3000 ? 5.0f : 0.0f, 0.05f) << clock;
        EXPECT_NEAR(player->m_desX, 0, 0.5f) << clock;
    }
    const TPlayerPtr keeper = Player(100);
    gMatchMillisecs = 120000;
    keeper->m_desZ = 0;
    keeper->Motion();
    EXPECT_EQ(keeper->m_desZ, 0);
}

TEST_F(PlayerMatchTest, FlankDefendersStepUpToTheDeepestCentreBackInTheirOwnHalf)
{
    CreatePlayers();
    // The away side defends GoalLine1 (shooting -1): deeper is a greater Z.
    std::vector<int> flanks, centres;
    BackLine(*gMatchEngine->Club2->m_Formation, flanks, centres);
    ASSERT_EQ(flanks.size(), 2u);
    ASSERT_EQ(centres.size(), 2u);
    const TPlayerPtr flank = Player(200 + flanks[0]);
    const TPlayerPtr centreA = Player(200 + centres[0]), centreB = Player(200 + centres[1]);
    struct TCase {
        const char* name;
        float centreAZ, centreBZ, flankZ;
        float expected;  // the flank's destination Z, yards; 99 unchanged
    };
    const TCase cases[] = {
        {"a flank defender behind the line steps up to the deeper centre-back", 40, 45, 50, 45},
        {"one level with or ahead of it keeps his place", 40, 45, 30, 99},
        {"a centre-back in the other half is no line", -10, -5, 50, 99},
        {"with one centre-back over halfway the other sets it", -10, 30, 50, 30},
    };
    for (const TCase& c : cases) {
        Place(centreA, -5, c.centreAZ);
        Place(centreB, 5, c.centreBZ);
        Place(flank, -30, c.flankZ);
        flank->m_desZ = 99 * kYard;
        flank->CheckOffsideTrap(0);
        EXPECT_NEAR(Yards(flank->m_desZ), c.expected, 0.1f) << c.name;
        // A centre-back himself never moves for the line.
        centreA->m_desZ = 99 * kYard;
        centreA->CheckOffsideTrap(0);
        EXPECT_EQ(Yards(centreA->m_desZ), 99) << c.name;
    }
}

TEST_F(PlayerMatchTest, AnOffsideAttackerDropsBackFiveYardsBehindHisNearestOpponent)
{
    CreatePlayers();
    const TPlayerPtr attacker = Player(109), defender = Player(203);
    attacker->m_OffSide = 1;
    attacker->m_NearestOpponentId = 203;
    defender->m_desZ = 40 * kYard;
    m_Ball->m_iControlledBy = 0;
    attacker->m_desZ = 50 * kYard;
    attacker->CheckOffsideTrap(1);
    EXPECT_EQ(Yards(attacker->m_desZ), 50);  // a loose ball: he stays
    m_Ball->m_iControlledBy = 105;
    attacker->CheckOffsideTrap(1);
    EXPECT_NEAR(Yards(attacker->m_desZ), 35, 0.01f);
}

TEST_F(PlayerMatchTest, ADefenderNearHisGoalMarksTheNearestOpponentButNeverTheSetPieceTaker)
{
    CreatePlayers();
    for (const TPlayerPtr& player : AllPlayers()) Place(player, player->m_team == 1 ? -45.0f : 45.0f, -65);
    // The away side defends GoalLine1; its defender 20 yards out, the home forward five yards from him.
    const TPlayerPtr defender = Player(203), man = Player(110);
    Place(defender, 0, 50);
    Place(man, 3, 46);
    PositionEntity(man->meta_entity, 3 * kYard, 0, 47 * kYard);
    man->m_desX = 3 * kYard;
    man->m_desZ = 46 * kYard;
    PlaceBall(10, 30);
    TPlayer::UpdatePlayerFundamentals();
    ASSERT_EQ(defender->m_NearestOpponentId, 110);
    defender->m_desX = 0;
    defender->m_desZ = 50 * kYard;
    m_Ball->m_iSetPieceTaker = 110;
    defender->CheckMarking(0);
    EXPECT_NE(defender->m_state, CSTATE_MARKING);
    m_Ball->m_iSetPieceTaker = 0;
    defender->CheckMarking(1);
    EXPECT_NE(defender->m_state, CSTATE_MARKING);  // only when his side defends
    defender->CheckMarking(0);
    EXPECT_EQ(defender->m_state, CSTATE_MARKING);
    EXPECT_NEAR(Yards(defender->m_desX), 3, 0.01f);
    EXPECT_NEAR(Yards(defender->m_desZ), 47 + 4, 0.1f);  // four yards toward his own goal
    // Far from his own goal he keeps his place.
    defender->m_state = CSTATE_FORMATION;
    Place(defender, 0, 20);
    Place(man, 3, 16);
    man->m_desZ = 16 * kYard;
    defender->m_desX = 0;
    defender->m_desZ = 20 * kYard;
    defender->CheckMarking(0);
    EXPECT_EQ(defender->m_state, CSTATE_FORMATION);
    EXPECT_EQ(Yards(defender->m_desZ), 20);
}
