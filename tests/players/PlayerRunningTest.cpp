// Match players on the move with the ball placed by hand: the computer's players head for their formation
// places at their positioning's pace and stop there, each side sends one chaser to a loose ball, and the
// user's player runs under keys and a joypad.
#include "PlayerMatchFixture.h"

#include <algorithm>
#include <cmath>

#include "data/Formation.h"
#include "match/Match.h"

namespace {

float YardsBetween(float x1, float z1, float x2, float z2) { return GetDistance2D(x1, z1, x2, z2) / PlayerMatchTest::kYard; }

// Where selection number n of the side stands for the ball at (x, z) in open play, first half.
void FormationPlace(const TPlayer& player, float ballX, float ballZ, float& x, float& z)
{
    const TMatchEngine& e = *gMatchEngine;
    const int flip = player.m_team == 2 ? 1 : 0;
    const int attacking = player.m_team == e.m_iAttackingTeam ? 1 : 0;
    player.GetClub()->m_Formation->GetPlayerXY(player.m_Person->m_SelectionNo, float(int(ballX)), float(int(-ballZ)),
                                               e.PitchWidth, e.PitchLength, flip, attacking, x, z, e.formation);
}

} // namespace

TEST_F(PlayerMatchTest, ComputerPlayersHeadForTheirFormationPlacesAndStopThere)
{
    CreatePlayers();
    for (const TPlayerPtr& player : AllPlayers()) {
        player->m_Person->m_AbPositioningF = 100;
        Place(player, player->m_team == 1 ? -15.0f : 15.0f, player->m_team == 1 ? -5.0f : 5.0f);
    }
    PlaceBall(20, 30);
    // Held out of reach above its spot: nobody takes it and runs off with it.
    PositionEntity(m_Ball->mesh, 20 * kYard, 8 * kYard, 30 * kYard);
    // Twenty seconds of play: the loose ball's chasers run to it, everyone else to his place.
    Steps(1200);
    for (const TPlayerPtr& player : AllPlayers()) {
        if (player->IsKeeper() || player->m_state != CSTATE_FORMATION) continue;
        float x = 0, z = 0;
        FormationPlace(*player, 20 * kYard, 30 * kYard, x, z);
        // The side in possession runs into space and keeps out of the ball's way around its places.
        if (player->m_team == gMatchEngine->m_iAttackingTeam) {
            EXPECT_LT(YardsBetween(player->m_desX, player->m_desZ, x, z), 15.0f) << player->m_Person->m_Id;
            EXPECT_LT(YardsBetween(player->GetX(), player->GetZ(), player->m_desX, player->m_desZ), 8.0f)
                << player->m_Person->m_Id;
            continue;
        }
        EXPECT_NEAR(player->m_desX, x, 1e-3) << player->m_Person->m_Id;
        EXPECT_NEAR(player->m_desZ, z, 1e-3) << player->m_Person->m_Id;
        EXPECT_LT(YardsBetween(player->GetX(), player->GetZ(), x, z), 1.0f) << player->m_Person->m_Id;
        EXPECT_FLOAT_EQ(player->joydevice->inputvectorlength, 0) << player->m_Person->m_Id;
        EXPECT_LT(player->GetSpeed(), 0.1f) << player->m_Person->m_Id;
    }
    // The home side's back line stays in its own half, the away side's in the other.
    EXPECT_LT(Player(102)->GetZ(), 0);
    EXPECT_GT(Player(202)->GetZ(), 0);
}

TEST_F(PlayerMatchTest, FormationPlacesRefreshNoFasterThanPositioningAllows)
{
    CreatePlayers();
    for (const TPlayerPtr& player : AllPlayers()) Place(player, float(player->m_Person->m_SelectionNo * 4 - 20), player->m_team == 1 ? -10.0f : 10.0f);
    const TPlayerPtr sharp = Player(101), slow = Player(102);
    sharp->m_Person->m_AbPositioningF = 100;
    slow->m_Person->m_AbPositioningF = 50;
    Step();
    const int start = gMatchMillisecs;
    std::vector<int> sharpRefresh, slowRefresh;
    int lastSharp = sharp->m_positioningtime, lastSlow = slow->m_positioningtime;
    for (int n = 0; n < 200; ++n) {
        PlaceBall(float(n % 40), float(n % 30));  // the ball keeps moving
        Step();
        if (sharp->m_state == CSTATE_FORMATION && sharp->m_positioningtime != lastSharp) sharpRefresh.push_back(sharp->m_positioningtime);
        if (slow->m_state == CSTATE_FORMATION && slow->m_positioningtime != lastSlow) slowRefresh.push_back(slow->m_positioningtime);
        lastSharp = sharp->m_positioningtime;
        lastSlow = slow->m_positioningtime;
    }
    ASSERT_GE(sharpRefresh.size(), 4u);
    ASSERT_GE(slowRefresh.size(), 2u);
    for (size_t n = 1; n < sharpRefresh.size(); ++n) {
        EXPECT_GE(sharpRefresh[n] - sharpRefresh[n - 1], 500);
        EXPECT_LT(sharpRefresh[n] - sharpRefresh[n - 1], 500 + 2 * gUpdateStepMs);
    }
    for (size_t n = 1; n < slowRefresh.size(); ++n) EXPECT_GE(slowRefresh[n] - slowRefresh[n - 1], 1000);
    EXPECT_GT(gMatchMillisecs - start, 3000);

    // Out of play the place is worked out on every update.
    gMatchEngine->PlayStatus = 2;
    m_Ball->m_iSetPieceZ = 0;
    Step();
    const int first = sharp->m_positioningtime;
    Step();
    EXPECT_EQ(sharp->m_positioningtime, first + gUpdateStepMs);
}

TEST_F(PlayerMatchTest, TheStickFollowsTheDistanceToTheDestination)
{
    CreatePlayers();
    const TPlayerPtr player = Player(107);
    Place(player, 0, 0);
    const struct {
        float yards, length;
    } cases[] = {{0.2f, 0}, {0.5f, 0.25f}, {3, 0.8f}, {3.75f, 1}, {20, 1}};
    for (const auto& c : cases) {
        player->m_desX = c.yards * kYard;
        player->m_desZ = 0;
        player->UpdateJoyDeviceRunningCPU();
        EXPECT_NEAR(player->joydevice->inputvectorlength, c.length, 1e-4) << c.yards;
    }
    // A point straight up the pitch (+z) is the heading 270.
    player->m_desX = 0;
    player->m_desZ = 10 * kYard;
    player->UpdateJoyDeviceRunningCPU();
    EXPECT_NEAR(player->joydevice->direction, 270, 1e-3);
}

TEST_F(PlayerMatchTest, TheStickHeadingIsTheBearingToTheDestinationAfterEveryMove)
{
    // The player and his destination moved in turn, together (the same offset from another place), along
    // one axis only, and back: each time the heading is the bearing worked out afresh.
    CreatePlayers();
    const TPlayerPtr player = Player(107);
    const struct {
        float x, z, desX, desZ;
    } steps[] = {
        {0, 0, 10, 5}, {0, 0, 10, 5},  {3, 2, 13, 7},     {3, 2, 13, 12},    {3, 2, 13, 7},  {3, 2, -4, 7},
        {-1, 6, -4, 7}, {-1, 6, -4, 7}, {0, 0, 0, 0},     {0, 0, -0.0f, 0}, {2, -3, 2, -3}, {2, -3, 2, -2},
    };
    for (const auto& step : steps) {
        Place(player, step.x * kYard, step.z * kYard);
        player->m_desX = step.desX * kYard;
        player->m_desZ = step.desZ * kYard;
        player->UpdateJoyDeviceRunningCPU();
        float heading = -GetBearing(player->GetX(), player->GetZ(), player->m_desX, player->m_desZ);
        if (!(std::fabs(heading) < 360.0f)) heading = std::fmod(heading, 360.0f);
        if (heading < 0) heading += 360.0f;
        EXPECT_EQ(player->joydevice->direction, heading) << step.x << "," << step.z << " to " << step.desX << "," << step.desZ;
    }
}

TEST_F(PlayerMatchTest, AComputerPlayersAimFollowsHisRunSoHisKnockOnGoesTheWayHeRuns)
{
    CreatePlayers();
    const TPlayerPtr player = Player(107);
    Place(player, 0, 0);
    PlaceBall(0, 0);
    const struct {
        float x, z, heading;
    } cases[] = {{0, 10, 270}, {-10, 0, 180}, {0, -10, 90}};
    for (const auto& c : cases) {
        player->m_desX = c.x * kYard;
        player->m_desZ = c.z * kYard;
        player->UpdateJoyDeviceRunningCPU();
        EXPECT_NEAR(player->joydevice->direction2, c.heading, 1e-3) << c.heading;
        // A pass with no receiver is knocked on along the aim.
        player->m_iQuickPassId = 0;
        player->m_kicktype = 2;
        EXPECT_EQ(player->QuickPass(), int(c.heading));
        EXPECT_EQ(player->m_kickpower, 8);
    }
    // The user's player keeps his own aim while the computer runs for him.
    player->m_controller = 0;
    player->joydevice->direction2 = 45;
    player->UpdateJoyDeviceRunningCPU();
    EXPECT_EQ(player->joydevice->direction2, 45);
}

TEST_F(PlayerMatchTest, ALooseBallHasOneChaserASideAndTheSideWithTheBallNone)
{
    CreatePlayers();
    for (const TPlayerPtr& player : AllPlayers()) Place(player, float(player->m_Person->m_SelectionNo * 4 - 20), player->m_team == 1 ? -10.0f : 10.0f);
    const struct {
        float x, z;
    } spots[] = {{0, 0}, {-30, 40}, {25, -50}, {10, 60}};
    for (const auto& spot : spots) {
        PlaceBall(spot.x, spot.z);
        m_Ball->m_iControlledBy = 0;
        for (int n = 0; n < 30; ++n) {
            Step();
            for (int side = 1; side <= 2; ++side) {
                int chasers = 0;
                TPlayerPtr nearest;
                for (const TPlayerPtr& player : AllPlayers()) {
                    if (player->m_team != side) continue;
                    if (player->m_state == CSTATE_CHASING) ++chasers;
                    if (!player->IsKeeper() && (!nearest || player->m_DistanceToMetaBall < nearest->m_DistanceToMetaBall)) nearest = player;
                }
                ASSERT_EQ(chasers, 1) << spot.x << "," << spot.z << " side " << side;
                EXPECT_EQ(nearest->m_state, CSTATE_CHASING);
                EXPECT_FALSE(Player(side == 1 ? 100 : 200)->m_state == CSTATE_CHASING);
            }
        }
    }
    // The side with the ball sends nobody; its carrier dribbles.
    m_Ball->m_iControlledBy = 108;
    Place(Player(108), 10, 60);
    Step();
    int homeChasers = 0, awayChasers = 0;
    for (const TPlayerPtr& player : AllPlayers()) {
        if (player->m_state != CSTATE_CHASING) continue;
        (player->m_team == 1 ? homeChasers : awayChasers) += 1;
    }
    EXPECT_EQ(homeChasers, 0);
    EXPECT_EQ(awayChasers, 1);
    EXPECT_EQ(Player(108)->m_state, CSTATE_DRIBBLING);
}

TEST_F(PlayerMatchTest, ControlPassesAtOnceWithoutALocalPlayerAndOnlyAfterTheDelayWithOne)
{
    gMyClubId = 10;
    CreatePlayers();
    const TPlayerPtr first = Player(203);  // an opponent is first in no list that matters
    const TPlayerPtr mine = Player(107);
    EXPECT_EQ(TPlayer::ChangeLocalPlayer(mine, 2000), 1);
    EXPECT_EQ(gMatchEngine->localPlayer, mine);
    EXPECT_EQ(mine->m_controller, 0);
    EXPECT_EQ(first->m_controller, 2);

    const TPlayerPtr other = Player(108);
    gMatchMillisecs += 1000;
    EXPECT_EQ(TPlayer::ChangeLocalPlayer(other, 2000), 0);
    m_Ball->m_iControlledBy = 108;  // unless the new player has the ball
    EXPECT_EQ(TPlayer::ChangeLocalPlayer(other, 2000), 1);
    EXPECT_EQ(mine->m_controller, 2);
    // Never away from the player with the ball.
    gMatchMillisecs += 5000;
    EXPECT_EQ(TPlayer::ChangeLocalPlayer(mine, 2000), 0);
    m_Ball->m_iControlledBy = 0;
    EXPECT_EQ(TPlayer::ChangeLocalPlayer(mine, 2000), 1);
    EXPECT_EQ(TPlayer::ChangeLocalPlayer(nullptr, 0), 0);
    EXPECT_FALSE(gMatchEngine->localPlayer);
    EXPECT_EQ(mine->m_controller, 2);
}

TEST_F(PlayerMatchTest, TheUsersPlayerRunsUnderTheArrowsAndSprintAndUnderAJoypad)
{
    gMyPersonId = 107;
    gMyClubId = 10;
    gGlobalJoyDevice = std::make_shared<TJoyDevice>();
    CreatePlayers();
    const TPlayerPtr me = Player(107);
    ASSERT_EQ(me->m_controller, 0);
    gMatchEngine->localPlayer = me;
    gMatchEngine->manualmovement = 1;
    gMatchEngine->manualkicks = 1;
    Place(me, 0, -20);
    PlaceBall(30, 40);
    Step();

    auto key = [](int code, bool down) {
        TWindowEvent event;
        event.m_Kind = down ? TWindowEvent::KEYDOWN : TWindowEvent::KEYUP;
        event.m_Code = code;
        PostWindowEvent(event);
    };
    // Right arrow: along +x, heading 0.
    key(KEY_RIGHT, true);
    Steps(90);
    EXPECT_GT(me->GetX(), 5 * kYard);
    EXPECT_NEAR(me->GetZ(), -20 * kYard, 1 * kYard);
    EXPECT_EQ(me->m_facing, 0);
    const float jog = me->GetSpeed();
    // With sprint held he runs faster, until the reserve runs low.
    key(KEY_LSHIFT, true);
    float fastest = 0;
    for (int n = 0; n < 30; ++n) {
        Step();
        fastest = std::max(fastest, me->GetSpeed());
    }
    EXPECT_GT(fastest, jog * 1.3f);
    EXPECT_LT(me->m_SprintTank, 100);
    key(KEY_LSHIFT, false);
    key(KEY_RIGHT, false);
    Steps(60);
    EXPECT_LT(me->GetSpeed(), 0.1f);
    // Up arrow: up the screen, which the default camera shows as +z, heading 270.
    key(KEY_UP, true);
    const float zBefore = me->GetZ();
    Steps(90);
    EXPECT_GT(me->GetZ(), zBefore + 5 * kYard);
    EXPECT_NEAR(me->m_facing, 270, 2);
    key(KEY_UP, false);
    Steps(60);
    EXPECT_LT(me->GetSpeed(), 0.1f);

    // The pad pushed left moves him along -x.
    me->joydevice->DeviceType = 1;
    TWindowEvent pad;
    pad.m_Kind = TWindowEvent::JOYSTICK;
    pad.m_Axes[0] = -1;
    PostWindowEvent(pad);
    const float xBefore = me->GetX();
    Steps(90);
    EXPECT_LT(me->GetX(), xBefore - 5 * kYard);
    EXPECT_NEAR(me->m_facing, 180, 2);
    gGlobalJoyDevice.reset();
}

TEST_F(PlayerMatchTest, TheSwitchButtonAlternatesBetweenTheTwoNearestSideMates)
{
    gMyClubId = 10;
    CreatePlayers();
    for (const TPlayerPtr& player : AllPlayers()) Place(player, float(player->m_Person->m_SelectionNo * 6 - 30), player->m_team == 1 ? -30.0f : 30.0f);
    PlaceBall(30, -28);  // nearest 110, then 109, then 108
    TPlayer::ChangeLocalPlayer(Player(102), 0);
    Step();
    const TPlayerPtr local = gMatchEngine->localPlayer;
    ASSERT_EQ(local, Player(102));
    TPlayer::SelectNewLocalPlayer();
    EXPECT_EQ(gMatchEngine->localPlayer, Player(110));
    // Within 2 s the second in the list of the others.
    gMatchMillisecs += 500;
    TPlayer::SelectNewLocalPlayer();
    EXPECT_EQ(gMatchEngine->localPlayer, Player(108));
    gMatchMillisecs += 2500;
    TPlayer::SelectNewLocalPlayer();
    EXPECT_EQ(gMatchEngine->localPlayer, Player(110));
}

TEST_F(PlayerMatchTest, NobodyMovesForTheFirstSecondsAfterAKickOff)
{
    CreatePlayers();
    PlaceBall(0, 0);
    for (const TPlayerPtr& player : AllPlayers()) Place(player, float(player->m_Person->m_SelectionNo * 4 - 20), player->m_team == 1 ? -10.0f : 10.0f);
    m_Ball->m_iMatchPlayStatusWhenKicked = 7;
    m_Ball->m_iTimeWhenKicked = gMatchMillisecs;
    const float x = Player(105)->GetX(), z = Player(105)->GetZ();
    Steps(2400 / gUpdateStepMs);
    EXPECT_FLOAT_EQ(Player(105)->GetX(), x);
    EXPECT_FLOAT_EQ(Player(105)->GetZ(), z);
    Steps(60);
    EXPECT_EQ(m_Ball->m_iMatchPlayStatusWhenKicked, 1);
    EXPECT_GT(YardsBetween(Player(105)->GetX(), Player(105)->GetZ(), x, z), 1.0f);
}

TEST_F(PlayerMatchTest, EachSideIsOrderedByDistanceToTheBallWithTiesInListOrderAndTheHolderDecidesTheChase)
{
    CreatePlayers();
    // Each side on a line across the pitch, six yards apart: 104 and 106 stand as far from the ball at 105's
    // feet, as do 103 and 107.
    for (const TPlayerPtr& player : AllPlayers())
        Place(player, float(player->m_Person->m_SelectionNo * 6 - 30), player->m_team == 1 ? -30.0f : 30.0f);
    struct TCase {
        const char* name;
        float ballX, ballZ;
        int holder;
        std::vector<int> chasing, dribbling;
    };
    const TCase cases[] = {
        {"loose ball", 0, -30, 0, {105, 205}, {}},
        {"held by 105", 0, -30, 105, {205}, {105}},
        {"held by the keeper 200", -30, 30, 200, {}, {200}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlaceBall(c.ballX, c.ballZ);
        m_Ball->m_iControlledBy = c.holder;
        TPlayer::UpdatePlayerFundamentals();
        for (const TPlayerPtr& player : AllPlayers()) {
            if (player->SelectionNo() >= 11) continue;
            const int id = player->m_Person->m_Id;
            SCOPED_TRACE(id);
            const bool chasing = std::find(c.chasing.begin(), c.chasing.end(), id) != c.chasing.end();
            const bool dribbling = std::find(c.dribbling.begin(), c.dribbling.end(), id) != c.dribbling.end();
            EXPECT_EQ(player->m_state == CSTATE_CHASING, chasing);
            EXPECT_EQ(player->m_state == CSTATE_DRIBBLING, dribbling);
        }
    }
    // With the ball at 105's feet: 105, then 104 before 106, then 103 before 107, then 102 before 108.
    PlaceBall(0, -30);
    m_Ball->m_iControlledBy = 0;
    TPlayer::UpdatePlayerFundamentals();
    const std::pair<int, int> orders[] = {{105, 1}, {104, 2}, {106, 3}, {103, 4}, {107, 5}, {102, 6}, {108, 7}};
    for (const auto& [id, order] : orders) EXPECT_EQ(Player(id)->m_DistanceOrder, order) << id;
}

TEST_F(PlayerMatchTest, APlayerOnTheGroundIsNoPassTarget)
{
    CreatePlayers();
    for (const TPlayerPtr& player : AllPlayers()) Place(player, float(player->m_Person->m_SelectionNo * 4 - 20), player->m_team == 1 ? -10.0f : 10.0f);
    m_Ball->m_iControlledBy = 105;
    PlaceBall(0, -10);
    Player(106)->m_state = CSTATE_FALLEN;
    Player(106)->m_fallcount = gMatchMillisecs;
    TPlayer::UpdatePlayerFundamentals();
    EXPECT_EQ(Player(106)->m_PassPotential, 1000);
    EXPECT_EQ(Player(106)->m_DistanceOrder, 99);
    EXPECT_LT(Player(107)->m_PassPotential, 1000);
    EXPECT_EQ(Player(105)->m_state, CSTATE_DRIBBLING);
}

TEST_F(PlayerMatchTest, SprintReserveTurningAndFrictionShapeTheRun)
{
    CreatePlayers();
    const TPlayerPtr player = Player(106);
    player->m_controller = 1;  // nobody drives the stick but the test
    TJoyDevice& stick = *player->joydevice;
    TMatchEngine& e = *gMatchEngine;
    PlaceBall(40, 60);
    // Full stick along +x: the cap is the jog pace, or the top speed with a full reserve.
    const struct {
        float tank, cap;
    } runs[] = {{0, player->m_topspeed * e.cJogSpeed}, {100, player->m_topspeed}};
    for (const auto& run : runs) {
        Place(player, -30, 0);
        player->direction = 0;
        for (int n = 0; n < 300; ++n) {
            stick.inputvectorlength = 1;
            stick.direction = 0;
            stick.b_sprinting = 1;
            player->m_SprintTank = run.tank;
            player->MoveAndGroove();
        }
        EXPECT_NEAR(player->GetSpeed(), run.cap, run.cap * 0.02f) << run.tank;
    }
    // The body closes the turning share of the gap to the stick's heading each step.
    for (float turning : {1.0f, 0.1f}) {
        e.cTurningCircle = turning;
        Place(player, 0, 0);
        player->vecVelocity.SetXYZ(1.0, 0, 0);  // on the move, so a standing player's turn to the ball stays out
        player->direction = 0;
        stick.inputvectorlength = 0;
        stick.direction = 80;
        player->MoveAndGroove();
        EXPECT_NEAR(player->direction, 80 * turning, 0.1f) << turning;
    }
    // Let go, he slows to a stop along his line without running back.
    Place(player, 0, 0);
    player->vecVelocity.SetXYZ(1.0, 0, 0.2);
    stick.inputvectorlength = 0;
    for (int n = 0; n < 400; ++n) {
        player->MoveAndGroove();
        EXPECT_GE(player->vecVelocity.X, 0);
        EXPECT_GE(player->vecVelocity.Z, 0);
    }
    EXPECT_EQ(player->GetSpeed(), 0);
}

TEST_F(PlayerMatchTest, StoppagesSendOffTheInjuredAndPlaceTakersAndWalls)
{
    CreatePlayers();
    TMatchEngine& e = *gMatchEngine;
    for (const TPlayerPtr& player : AllPlayers()) Place(player, float(player->m_Person->m_SelectionNo * 4 - 20), player->m_team == 1 ? -10.0f : 10.0f);
    const TPlayerPtr injured = Player(104), fallen = Player(105);
    injured->m_Person->m_MatchInjured = 1;
    fallen->m_Person->m_MatchInjured = 1;
    fallen->m_state = CSTATE_FALLEN;
    fallen->m_fallcount = gMatchMillisecs;
    // In open play both play on.
    injured->UpdateDestination();
    EXPECT_NE(injured->m_state, CSTATE_SENTOFF);
    // At the stoppage the one on his feet walks off; the one on the ground first gets up.
    e.PlayStatus = 2;
    m_Ball->m_iSetPieceX = e.SideLineR;
    m_Ball->m_iSetPieceZ = int(10 * kYard);
    injured->UpdateDestination();
    fallen->UpdateDestination();
    EXPECT_EQ(injured->m_state, CSTATE_SENTOFF);
    EXPECT_EQ(fallen->m_state, CSTATE_FALLEN);
    injured->UpdateDestination();
    EXPECT_FLOAT_EQ(injured->m_desX, e.SideLineL - 15 * kYard);
    EXPECT_FLOAT_EQ(injured->m_desZ, 0);
    gMatchMillisecs += int(e.cFallWait) + 1;
    fallen->UpdateDestination();
    fallen->UpdateDestination();
    EXPECT_EQ(fallen->m_state, CSTATE_SENTOFF);

    // The throw-in taker stands 0.4 yards beyond his touchline.
    const TPlayerPtr taker = Player(108);
    m_Ball->m_iSetPieceTaker = 108;
    taker->m_state = CSTATE_SETPIECE;
    taker->GetSetPieceLocation();
    EXPECT_NEAR(taker->m_desX, e.SideLineR + 0.4f * kYard, 1e-3);
    m_Ball->m_iSetPieceX = e.SideLineL;
    taker->GetSetPieceLocation();
    EXPECT_NEAR(taker->m_desX, e.SideLineL - 0.4f * kYard, 1e-3);

    // A free kick against the home side builds a wall of more numbers the nearer it is to goal.
    e.PlayStatus = 5;
    e.m_iAttackingTeam = 2;
    const struct {
        float yards;
        std::vector<int> wall;
    } kicks[] = {{45, {109, 110}}, {25, {106, 107, 108, 109, 110}}};
    for (const auto& kick : kicks) {
        m_Ball->m_iSetPieceX = 0;
        m_Ball->m_iSetPieceZ = int(e.GoalLine2 + kick.yards * kYard);
        std::vector<int> wall;
        for (int id = 101; id <= 110; ++id) {
            const TPlayerPtr player = Player(id);
            player->m_state = CSTATE_FORMATION;
            player->m_InWall = 0;
            player->GetFormationLocation();
            if (player->m_InWall) {
                wall.push_back(id);
                EXPECT_NEAR(YardsBetween(player->m_desX, player->m_desZ, 0, float(m_Ball->m_iSetPieceZ)), 10.5f, 0.01f);
            }
        }
        EXPECT_EQ(wall, kick.wall) << kick.yards;
    }
}

TEST_F(PlayerMatchTest, AGoalIsCelebratedByTheWholeSideOnlyWhileTheGameIsAlive)
{
    CreatePlayers();
    TMatchEngine& e = *gMatchEngine;
    for (const TPlayerPtr& player : AllPlayers()) Place(player, float(player->m_Person->m_SelectionNo * 4 - 20), player->m_team == 1 ? -10.0f : 10.0f);
    const TPlayerPtr scorer = Player(110), human = Player(105), mate = Player(107);
    human->m_controller = 0;
    Place(scorer, 20, 60);
    e.PlayStatus = 8;
    e.m_iAttackingTeam = 1;
    m_Ball->m_iControlledBy = 110;
    const struct {
        int score1, score2, minute;
        bool wholeSide;
    } goals[] = {{1, 3, 30, false}, {1, 2, 70, false}, {1, 2, 60, true}, {2, 2, 89, true}};
    for (const auto& goal : goals) {
        e.matchscore1 = goal.score1;
        e.matchscore2 = goal.score2;
        e.matchmin = goal.minute;
        for (const TPlayerPtr& player : {scorer, human, mate}) {
            player->m_state = CSTATE_CELEBRATE;
            player->m_Celebrate = 0;
            player->UpdateDestination();
        }
        const std::string what = std::to_string(goal.score1) + "-" + std::to_string(goal.score2) + " in " + std::to_string(goal.minute);
        // The human runs to the scorer whatever the score.
        EXPECT_FLOAT_EQ(human->m_desX, scorer->GetX()) << what;
        EXPECT_FLOAT_EQ(human->m_desZ, scorer->GetZ()) << what;
        const bool mateCelebrates = mate->m_desX == scorer->GetX() && mate->m_desZ == scorer->GetZ();
        EXPECT_EQ(mateCelebrates, goal.wholeSide) << what;
        // The scorer heads for the touchline on his side, 50 yards up.
        const bool scorerCelebrates = scorer->m_desX == e.SideLineR;
        EXPECT_EQ(scorerCelebrates, goal.wholeSide) << what;
        if (goal.wholeSide) {
            EXPECT_NE(scorer->m_Celebrate, 0) << what;
        }
    }
}

// The marker ahead of a running player stands at his world place plus his run over the ball's travel time,
// bit for bit, whether his body hangs from the world or from a parent set off from it.
TEST_F(PlayerMatchTest, ThePredictedPositionMarkerLeadsTheWorldPlaceOfTheBody)
{
    CreatePlayers();
    const TPlayerPtr player = Player(106);
    player->m_controller = 1;
    TJoyDevice& stick = *player->joydevice;
    PlaceBall(40, 60);
    m_Ball->TopSpeed = 30;
    const TEntityPtr parent = CreatePivot();
    PositionEntity(parent, 3 * kYard, 0, -2 * kYard);
    const struct {
        float x, z;
        double vx, vz;
        bool parented;
    } cases[] = {{-0.0f, 0, 0, 0, false}, {-12.3f, 7.7f, 4.5, -2.25, false}, {5, -20, -3, 6, true}};
    for (const auto& c : cases) {
        EntityParent(player->mesh, c.parented ? parent : nullptr, 0);
        Place(player, c.x, c.z);
        player->vecVelocity.SetXYZ(c.vx, 0, c.vz);
        player->m_DistanceToBall = 25;
        stick.inputvectorlength = 0;
        player->MoveAndGroove();
        const float t = (player->m_DistanceToBall * kYard) / (m_Ball->TopSpeed * 0.5f);
        EXPECT_EQ(EntityX(player->meta_entity, 1), player->GetX() + float(player->vecVelocity.X * t)) << c.x;
        EXPECT_EQ(EntityY(player->meta_entity, 1), player->GetY() + player->m_height) << c.x;
        EXPECT_EQ(EntityZ(player->meta_entity, 1), player->GetZ() - float(player->vecVelocity.Z * t)) << c.x;
    }
    EntityParent(player->mesh, nullptr, 0);
    FreeEntity(parent);
}
