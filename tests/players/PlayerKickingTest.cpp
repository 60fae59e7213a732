// Kicks of the user's player driven by keys posted through the input layer (charge, release at the touch,
// the assisted tap and the held pass, curl and dip after the kick, the tapped shot, slides), the computer's
// choice of kick in set positions, the keeper's catch-or-parry bands and the slides and headers of
// computer players. A ball that records its touches stands in for the real one.
#include <cmath>
#include <vector>

#include "PlayerMatchFixture.h"
#include "data/FixtureData.h"
#include "platform/Random.h"
#include "players/PlayerKicking.h"
#include "players/PlayerMatch.h"

namespace {

const int kKeyShoot = 90, kKeyPass = 88, kKeyLob = 67;

void Key(int code, bool down)
{
    TWindowEvent event;
    event.m_Kind = down ? TWindowEvent::KEYDOWN : TWindowEvent::KEYUP;
    event.m_Code = code;
    PostWindowEvent(event);
}

// What the players asked of the ball.
struct TTouch {
    enum TKind { KICK, DRIBBLE, DEFLECT, CATCH, PARRY } kind;
    int person = 0, type = 0;
    float power = 0, direction = 0;
};

class TRecordingBall : public TBall {
public:
    std::vector<TTouch> touches;

    int Kick(TPlayer& player, int type, int) override
    {
        touches.push_back({TTouch::KICK, Id(player), type, player.m_kickpower, player.m_kickdirection});
        return 0;
    }
    int Dribble(TPlayer& player, int) override { return Record(TTouch::DRIBBLE, player); }
    int Deflect(TPlayer& player) override { return Record(TTouch::DEFLECT, player); }
    int CatchIt(TPlayer& player) override { return Record(TTouch::CATCH, player); }
    int Parry(TPlayer& player) override { return Record(TTouch::PARRY, player); }

    std::vector<TTouch> Kicks() const
    {
        std::vector<TTouch> kicks;
        for (const TTouch& touch : touches)
            if (touch.kind == TTouch::KICK) kicks.push_back(touch);
        return kicks;
    }

private:
    static int Id(const TPlayer& player) { return player.m_Person ? player.m_Person->m_Id : 0; }
    int Record(TTouch::TKind kind, TPlayer& player)
    {
        touches.push_back({kind, Id(player), player.m_kicktype, player.m_kickpower, player.m_kickdirection});
        return 0;
    }
};

float HeadingTo(float fromX, float fromZ, float toX, float toZ) { return -GetBearing(fromX, fromZ, toX, toZ); }

float AngleApart(float a, float b) { return GetAngleBetween(a, b, 1); }

class PlayerKickingTest : public PlayerMatchTest {
protected:
    std::shared_ptr<TRecordingBall> m_Recorder;
    int m_Toucher = 0;  // the person whose right foot touches the ball; 0 nobody

    void SetUp() override
    {
        PlayerMatchTest::SetUp();
        if (HasFatalFailure()) return;
        SeedRnd(33);
        m_Ball->m_bActiveBall = 0;
        m_Recorder = std::make_shared<TRecordingBall>();
        TRecordingBall& ball = *m_Recorder;
        ball.LoadTuning();
        ball.obType = 1;
        ball.radius = 15 * gMatchEngine->cShrinkage;
        ball.mesh = CreateSphere(16);
        ball.meta_entity = CreatePivot();
        ball.m_bActiveBall = 1;
        TGameObject::Register(m_Recorder);
        m_Ball = m_Recorder;
        gScriptedTouch = [this](TPlayer& player) -> TEntityPtr {
            return player.m_Person && player.m_Person->m_Id == m_Toucher ? player.m_RightFoot : nullptr;
        };
    }

    void TearDown() override
    {
        gScriptedTouch = nullptr;
        m_Recorder.reset();
        PlayerMatchTest::TearDown();
    }

    // The players of one side only, or of both.
    static void CreateSide(int team)
    {
        const auto& club = team == 1 ? gMatchEngine->Club1 : gMatchEngine->Club2;
        for (const auto& person : *club->l_Squad) CheckPersonGameObject(person, team);
    }

    // Places the player and his recorded position, which the nearest-player search reads.
    static void Put(const TPlayerPtr& player, float xYards, float zYards)
    {
        Place(player, xYards, zYards);
        player->x = xYards * kYard;
        player->z = zYards * kYard;
        // Standing still, his predicted place is where he stands: a team-mate is seen there.
        if (player->meta_entity) PositionEntity(player->meta_entity, xYards * kYard, 0, zYards * kYard);
    }

    // Everybody well apart: side 1 in a line across its own half, side 2 across the other.
    static void Spread()
    {
        for (const TPlayerPtr& player : AllPlayers()) {
            const int n = player->SelectionNo();
            if (n == 0) Put(player, 0, player->m_team == 1 ? -69.0f : 69.0f);
            else Put(player, float(n * 9 - 50), player->m_team == 1 ? -35.0f : 35.0f);
        }
    }

    // The user steers this player, his control taken over a second ago.
    TPlayerPtr User(int personId)
    {
        const TPlayerPtr player = Player(personId);
        player->m_controller = 0;
        TPlayer::ChangeLocalPlayer(player, 0);
        gMatchMillisecs += 1000;
        gMillisecs += 1000;
        return player;
    }

    // The ball still at the player's feet and his.
    void BallAt(const TPlayerPtr& player)
    {
        PositionEntity(m_Ball->mesh, player->GetX(), m_Ball->radius, player->GetZ());
        PositionEntity(m_Ball->meta_entity, player->GetX(), 0, player->GetZ());
        m_Ball->vecVelocity.SetXYZ(0, 0, 0);
        m_Ball->m_iControlledBy = player->m_Person->m_Id;
    }

    // Steps with the ball kept at the player's feet.
    void Dribble(const TPlayerPtr& player, int steps)
    {
        for (int n = 0; n < steps; ++n) {
            BallAt(player);
            Step();
        }
    }
};

// ---- the user's kicks ----

TEST_F(PlayerKickingTest, HoldingShootChargesThePowerAndTheKickLeavesAtTheNextTouch)
{
    CreateSide(1);
    Spread();
    const TPlayerPtr user = User(105);
    Put(user, 0, -10);
    const float s = gMatchEngine->powerbarspeed, t = StepFactor();

    Key(kKeyShoot, true);
    float expected = 0;
    for (int n = 0; n < 4; ++n) {
        Dribble(user, 1);
        expected += (expected * s + 3.0f) * t;
        ASSERT_EQ(user->m_kicktype, 1);
        ASSERT_NEAR(user->m_kickpower, expected, 1e-3);
        EXPECT_EQ(user->m_kicktime, gMatchMillisecs);
    }
    EXPECT_TRUE(m_Recorder->touches.empty());

    // A touch while the control is held is a dribble; the kick leaves at the touch after the release.
    m_Toucher = 105;
    Dribble(user, 1);
    expected += (expected * s + 3.0f) * t;
    ASSERT_EQ(m_Recorder->touches.size(), 1u);
    EXPECT_EQ(m_Recorder->touches[0].kind, TTouch::DRIBBLE);
    Key(kKeyShoot, false);
    Dribble(user, 1);
    const std::vector<TTouch> kicks = m_Recorder->Kicks();
    ASSERT_EQ(kicks.size(), 1u);
    EXPECT_EQ(kicks[0].person, 105);
    EXPECT_EQ(kicks[0].type, 1);
    EXPECT_NEAR(kicks[0].power, expected, 1e-3);
    EXPECT_EQ(user->m_kicktype, 0);
    EXPECT_EQ(user->m_kickpower, 0);

    // Held on, the power stops at 100 and the next touch kicks without a release.
    m_Toucher = 0;
    Key(kKeyShoot, true);
    Dribble(user, 20);
    EXPECT_EQ(user->m_kickpower, 100);
    EXPECT_EQ(m_Recorder->Kicks().size(), 1u);
    m_Toucher = 105;
    Dribble(user, 1);
    ASSERT_EQ(m_Recorder->Kicks().size(), 2u);
    EXPECT_EQ(m_Recorder->Kicks()[1].power, 100);
    Key(kKeyShoot, false);
}

TEST_F(PlayerKickingTest, ATappedPassGoesToTheAssistedTargetAndAHeldOneAlongTheStick)
{
    CreateSide(1);
    Spread();
    const TPlayerPtr user = User(105);
    Put(user, 0, 0);
    // The stick points down the screen, a heading of 90: 107 lies 8 degrees off it, 106 far off; both stand.
    Put(Player(107), 2, -15);
    Put(Player(106), 15, 3);
    Put(Player(100), -40, -60);
    Player(107)->m_controller = Player(106)->m_controller = 1;
    user->joydevice->direction = 90;
    Key(KEY_DOWN, true);
    Dribble(user, 8);
    EXPECT_EQ(user->m_iQuickPassId, 107);

    Key(kKeyPass, true);
    Dribble(user, 1);
    Key(kKeyPass, false);
    EXPECT_LT(user->m_kickpower, 8);
    m_Toucher = 105;
    Dribble(user, 1);
    std::vector<TTouch> kicks = m_Recorder->Kicks();
    ASSERT_EQ(kicks.size(), 1u);
    EXPECT_EQ(kicks[0].type, 2);
    EXPECT_EQ(m_Ball->m_iBallQuickPassId, 107);
    EXPECT_EQ(user->m_iQuickPassing, 1);
    const TPlayerPtr mate = Player(107);
    EXPECT_LT(AngleApart(kicks[0].direction, HeadingTo(m_Ball->GetX(), m_Ball->GetZ(), mate->GetX(), mate->GetZ())), 3);
    // The pass is powered for its length: 15 yards at least 20.
    EXPECT_GE(kicks[0].power, 20);

    // Held past the tap limit: the stick's heading and the charged power.
    m_Toucher = 0;
    Key(kKeyPass, true);
    Dribble(user, 4);
    Key(kKeyPass, false);
    const float charged = user->m_kickpower;
    const float stick = user->joydevice->direction2;
    EXPECT_GT(charged, 8);
    m_Toucher = 105;
    Dribble(user, 1);
    kicks = m_Recorder->Kicks();
    ASSERT_EQ(kicks.size(), 2u);
    EXPECT_EQ(kicks[1].type, 2);
    EXPECT_NEAR(kicks[1].power, charged, 1e-3);
    EXPECT_NEAR(kicks[1].direction, stick, 1e-3);
    EXPECT_GT(AngleApart(kicks[1].direction, kicks[0].direction), 5);
    EXPECT_EQ(user->m_iQuickPassing, 0);
    Key(KEY_DOWN, false);
}

TEST_F(PlayerKickingTest, TheStickCurlsAndDipsTheKickOnlyWithinTheCurlTimeAndNeverAfterAKnockOrAHeader)
{
    CreateSide(1);
    Spread();
    const TPlayerPtr user = User(105);
    Put(user, 0, 0);
    // The stick turns from the kick's heading toward the key's, and bends the ball from its third step on.
    struct TCase {
        int key;
        int kickType;
        int ageMs;          // since the kick, when the stick has been held three steps
        int curlSign;       // of m_fCurlAmount afterwards
        bool dip;           // the vertical speed lowered
    };
    const int curlTime = m_Ball->cCurlTime;
    const TCase cases[] = {
        {KEY_DOWN, 1, 0, +1, false},
        {KEY_UP, 1, 0, -1, false},
        {KEY_RIGHT, 3, 0, 0, true},
        {KEY_DOWN, 2, curlTime + 100, 0, false},
        {KEY_DOWN, 4, 0, 0, false},
        {KEY_DOWN, 5, 0, 0, false},
        {KEY_DOWN, 7, 0, 0, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "key " << c.key << " kick " << c.kickType << " age " << c.ageMs);
        ResetInput();
        user->joydevice->axis_x = user->joydevice->axis_y = 0;
        user->joydevice->direction = 0;
        // A kick along heading 0 (toward +X) that the user made just now.
        PositionEntity(m_Ball->mesh, user->GetX() + 10 * kYard, m_Ball->radius + 20, user->GetZ());
        m_Ball->m_iControlledBy = 0;
        m_Ball->m_iLastTouchedBy = m_Ball->m_iLastKickedBy = 105;
        m_Ball->m_iLastKickType = c.kickType;
        m_Ball->m_iMatchPlayStatusWhenKicked = 1;
        m_Ball->m_iBallQuickPassId = 0;
        m_Ball->m_fCurlAmount = 0;
        m_Ball->direction = 0;
        m_Ball->vecVelocity.SetXYZ(8, 2, 0);
        m_Ball->m_iCurlCountDown = gMatchMillisecs - c.ageMs + 3 * gUpdateStepMs;
        Key(c.key, true);
        for (int n = 0; n < 3; ++n) Step();
        Key(c.key, false);
        const float curl = m_Ball->m_fCurlAmount;
        EXPECT_EQ(curl > 0 ? 1 : (curl < 0 ? -1 : 0), c.curlSign) << curl;
        EXPECT_EQ(m_Ball->vecVelocity.Y < 2, c.dip) << m_Ball->vecVelocity.Y;
    }
    // Another player's kick is not the user's to bend.
    m_Ball->m_iLastTouchedBy = 106;
    m_Ball->m_iLastKickType = 1;
    m_Ball->m_iCurlCountDown = gMatchMillisecs;
    m_Ball->m_fCurlAmount = 0;
    user->joydevice->axis_x = user->joydevice->axis_y = 0;
    user->joydevice->direction = 0;
    Key(KEY_DOWN, true);
    for (int n = 0; n < 3; ++n) Step();
    Key(KEY_DOWN, false);
    EXPECT_EQ(m_Ball->m_fCurlAmount, 0);
}

TEST_F(PlayerKickingTest, ATappedShotIsAimedAtTheGoalByTheStick)
{
    CreateSide(1);
    Spread();
    struct TCase {
        int key1, key2;  // held before and during the tap; 0 none
        int type;
    };
    const TCase cases[] = {
        {0, 0, 3},                 // a centred stick chips it at the goal's centre
        {KEY_RIGHT, 0, 1},         // the stick's X share of the post's X
        {KEY_LEFT, 0, 1},
        {KEY_RIGHT, KEY_DOWN, 2},  // pulled back toward his own goal: a low drive
    };
    const TPlayerPtr user = User(105);
    for (const TCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "keys " << c.key1 << " " << c.key2);
        ResetInput();
        user->joydevice->axis_x = user->joydevice->axis_y = 0;
        Put(user, 0, 40);
        m_Recorder->touches.clear();
        m_Toucher = 0;
        if (c.key1) Key(c.key1, true);
        if (c.key2) Key(c.key2, true);
        Dribble(user, 6);
        Key(kKeyShoot, true);
        Dribble(user, 1);
        Key(kKeyShoot, false);
        m_Toucher = 105;
        const float stickX = user->joydevice->axis_x;
        Dribble(user, 1);
        if (c.key1) Key(c.key1, false);
        if (c.key2) Key(c.key2, false);
        const std::vector<TTouch> kicks = m_Recorder->Kicks();
        ASSERT_EQ(kicks.size(), 1u);
        EXPECT_EQ(kicks[0].type, c.type);
        EXPECT_EQ(m_Ball->m_iBallQuickPassId, -2);
        const float reach = float(gMatchEngine->GoalPostR) - 0.5f * kYard;
        const float aimX = c.type == 3 ? 0.0f : reach * stickX;
        const float expected = HeadingTo(m_Ball->GetX(), m_Ball->GetZ(), aimX, float(gMatchEngine->GoalLine1));
        EXPECT_LT(AngleApart(kicks[0].direction, expected), 1.5f);
        if (c.type == 2) {
            EXPECT_EQ(kicks[0].power, 100);
        } else {
            EXPECT_GE(kicks[0].power, 20);
        }
    }
}

TEST_F(PlayerKickingTest, TheUserSlidesWhenHeLetsGoOfLobNearALowBall)
{
    CreateSide(1);
    CreateSide(2);
    Spread();
    const TPlayerPtr user = User(105);
    struct TCase {
        float ballZ;  // yards from him along the pitch
        float ballY;  // above the ground, world units
        bool slides;
    };
    const TCase cases[] = {{8, 0, true}, {25, 0, false}, {8, 200, false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "ball " << c.ballZ << " up " << c.ballY);
        user->m_state = CSTATE_FORMATION;
        user->ResetQuickKick();
        Put(user, 0, 0);
        Put(Player(205), 0, c.ballZ);
        PositionEntity(m_Ball->mesh, 0, m_Ball->radius + c.ballY, c.ballZ * kYard);
        PositionEntity(m_Ball->meta_entity, 0, 0, c.ballZ * kYard);
        m_Ball->m_iControlledBy = 205;
        Key(kKeyLob, true);
        Step();
        EXPECT_EQ(user->m_kicktype, 3);
        EXPECT_EQ(user->m_state == CSTATE_SLIDING, false);
        Key(kKeyLob, false);
        Step();
        EXPECT_EQ(user->m_state == CSTATE_SLIDING, c.slides);
        if (c.slides) {
            EXPECT_EQ(user->m_fallcount, gMatchMillisecs);
        }
    }
}

TEST_F(PlayerKickingTest, KicksLeaveWithTheirLeastPowersAndResetKicksAllClearsEveryKick)
{
    CreateSide(1);
    Spread();
    gMatchEngine->autopass = 0;
    struct TCase {
        int person;
        int controller;
        int type;
        float power;
        bool hasBall;
        float leaves;
    };
    const TCase cases[] = {
        {105, 0, 1, 5, true, 16},     // a shot at least 16
        {105, 0, 2, 3, true, 8},      // any kick at least 8
        {105, 0, 1, 40, false, 16},   // the user without the ball kicks with nothing
        {100, 0, 2, 12, true, 30},    // a keeper's at least 30
        {105, 0, 3, 55, true, 55},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.person << " type " << c.type << " power " << c.power);
        m_Recorder->touches.clear();
        const TPlayerPtr player = Player(c.person);
        player->m_controller = c.controller;
        player->m_kicktype = c.type;
        player->m_kickpower = c.power;
        m_Ball->m_iControlledBy = c.hasBall ? c.person : 0;
        player->KickBall();
        const std::vector<TTouch> kicks = m_Recorder->Kicks();
        ASSERT_EQ(kicks.size(), 1u);
        EXPECT_EQ(kicks[0].type, c.type);
        EXPECT_EQ(kicks[0].power, c.leaves);
        EXPECT_EQ(player->m_kicktype, 0);
        EXPECT_EQ(player->m_kickpower, 0);
    }
    // A sliding player never kicks.
    const TPlayerPtr slider = Player(106);
    slider->m_state = CSTATE_SLIDING;
    slider->m_kicktype = 1;
    slider->m_kickpower = 50;
    m_Recorder->touches.clear();
    slider->KickBall();
    EXPECT_TRUE(m_Recorder->touches.empty());
    EXPECT_EQ(slider->m_kicktype, 0);

    for (const TPlayerPtr& player : AllPlayers()) {
        player->m_kicktype = 2;
        player->m_kickpower = 20;
        player->m_kicktime = gMatchMillisecs;
        player->m_iQuickPassId = 101;
        player->joydevice->b_shooting = player->joydevice->b_passing = 1;
    }
    TPlayer::ResetKicksAll();
    for (const TPlayerPtr& player : AllPlayers()) {
        EXPECT_EQ(player->m_kicktype + player->m_kicktime + player->m_iQuickPassId, 0);
        EXPECT_EQ(player->m_kickpower, 0);
        EXPECT_EQ(player->joydevice->Kicking(), 0);
    }
}

TEST_F(PlayerKickingTest, TheAssistedTargetIsTheMateNearestTheAimAndGoesWhenTheStickIsCentred)
{
    CreateSide(1);
    Spread();
    const TPlayerPtr user = User(105);
    Put(user, 0, 0);
    Put(Player(100), -40, -60);
    // Along the aim (heading 0, toward +X): 108 eight degrees off and far, 107 two degrees off and near,
    // 106 within ten degrees of the best but farther.
    Put(Player(108), 30, -4.2f);
    Put(Player(107), 12, 0.4f);
    Put(Player(106), 20, 0.5f);
    TJoyDevice& jd = *user->joydevice;
    jd.axis_x = 1;
    jd.axis_y = 0;
    jd.inputvectorlength = 1;
    jd.direction2 = 0;
    user->m_iQuickPassId = 0;
    user->UpdateQuickPassId();
    EXPECT_EQ(user->m_iQuickPassId, 107);
    // The stick let go: the target is dropped in open play.
    jd.axis_x = 0;
    jd.inputvectorlength = 0;
    user->m_facing = 0;
    user->UpdateQuickPassId();
    EXPECT_EQ(user->m_iQuickPassId, 0);
    // A tapped pass with no target knocks the ball on along the stick, or crosses from the cross zone.
    jd.direction2 = 30;
    user->m_kicktype = 2;
    user->m_kickpower = 3;
    user->m_iQuickPassId = 0;
    EXPECT_EQ(user->QuickPass(), 30);
    EXPECT_EQ(user->m_kickpower, 8);
    Put(user, 30, 60);
    user->m_kickpower = 3;
    user->QuickPass();
    EXPECT_EQ(m_Ball->m_iBallQuickPassId, -1);
    EXPECT_GE(user->m_kickpower, 10);
}

TEST_F(PlayerKickingTest, AStandingTackleWinsTheBallFairlyFromTheFrontAndIsAFoulFromBehind)
{
    CreateSide(1);
    CreateSide(2);
    Spread();
    gMatchEngine->m_iAttackingTeam = 1;
    const TPlayerPtr tackler = Player(203);
    const TPlayerPtr carrier = Player(109);
    struct TCase {
        int carrierFacing;   // the tackler faces heading 90
        float carrierStrength, carrierAggression;
        float carrierZ;      // yards; the tackler stands at 10, the ball at 9
        bool wins;
        bool foul;
    };
    const TCase cases[] = {
        {270, 50, 61, 8.5f, true, false},   // face to face
        {90, 60, 50, 8.5f, true, true},     // from behind a stronger but calmer carrier
        {90, 60, 70, 8.5f, false, false},   // from behind a stronger, fiercer one: no tackle
        {90, 60, 50, 60, false, false},     // from behind in a penalty box: no foul by this rule
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "facing " << c.carrierFacing << " strength " << c.carrierStrength);
        m_Recorder->touches.clear();
        Put(tackler, 0, c.carrierZ + 1.5f);
        Put(carrier, 0, c.carrierZ);
        BallAt(carrier);
        PositionEntity(m_Ball->mesh, 0, m_Ball->radius, (c.carrierZ + 0.7f) * kYard);
        TPlayer::UpdatePlayerFundamentals();
        tackler->m_facing = 90;
        carrier->m_facing = c.carrierFacing;
        carrier->m_state = CSTATE_DRIBBLING;
        carrier->m_Person->m_AbStrengthF = c.carrierStrength;
        carrier->m_Person->m_AbAggression = int(c.carrierAggression);
        tackler->m_Person->m_AbStrengthF = 55;
        tackler->m_Person->m_AbTacklingF = 55;
        tackler->m_Person->m_AbAggression = 61;
        tackler->m_kicktype = 1;
        const int tackles = tackler->m_Person->m_MatchTackles;
        tackler->CheckBlockTackle();
        const std::vector<TTouch> kicks = m_Recorder->Kicks();
        EXPECT_EQ(!kicks.empty(), c.wins);
        if (c.wins) {
            EXPECT_EQ(kicks[0].person, 203);
            EXPECT_EQ(kicks[0].type, 4);
            EXPECT_EQ(tackler->m_ChangeTime, gMatchMillisecs);
        }
        // Only a fair tackle counts as one.
        EXPECT_EQ(tackler->m_Person->m_MatchTackles - tackles, c.wins && !c.foul ? 1 : 0);
    }
}

TEST_F(PlayerKickingTest, TheUserJumpsToHeadAFallingBallOnlyWhileHeHoldsAKick)
{
    CreateSide(1);
    Spread();
    const TPlayerPtr user = User(105);
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "shoot held" : "nothing held");
        user->m_state = CSTATE_FORMATION;
        user->ResetQuickKick();
        Put(user, 0, 0);
        // Falling four yards up, a yard and a half ahead, coming down beside him.
        PositionEntity(m_Ball->mesh, 0, 4 * kYard, -1.5f * kYard);
        m_Ball->vecVelocity.SetXYZ(2, -1, 0);
        m_Ball->m_iControlledBy = 0;
        m_Ball->m_iLastKickedBy = 205;
        m_Ball->m_iJumpSpotX = int(0.3f * kYard);
        m_Ball->m_iJumpSpotZ = 1;
        if (held) Key(kKeyShoot, true);
        Step();
        Key(kKeyShoot, false);
        EXPECT_EQ(user->m_state == CSTATE_JUMPINGHEADER, held);
        if (held) {
            EXPECT_EQ(user->MyAnimSeq, user->CANIM_JUMPINGHEADER);
            EXPECT_GT(user->vecVelocity.Y, 0);
        }
    }
}

TEST_F(PlayerKickingTest, TheDefendingKeeperTurnsTheFreeKickWallWithTheStickAndStandsStill)
{
    CreateSide(1);
    CreateSide(2);
    gMatchEngine->PlayStatus = 5;
    gMatchEngine->m_iAttackingTeam = 1;
    gMatchEngine->WallOffset = 0;
    for (const int id : {200, 100, 205}) {
        TJoyDevice& jd = *Player(id)->joydevice;
        jd.b_chasing = 1;
        jd.axis_x = -0.5f;
        jd.inputvectorlength = 0.5f;
        Player(id)->CheckWall();
    }
    // Only the keeper of the side without the ball: his stick turns the wall and he does not run.
    EXPECT_FLOAT_EQ(gMatchEngine->WallOffset, -0.5f);
    EXPECT_EQ(Player(200)->joydevice->inputvectorlength, 0);
    EXPECT_EQ(Player(100)->joydevice->inputvectorlength, 0.5f);
}

// ---- the computer's kicks ----

TEST_F(PlayerKickingTest, TheComputerChoosesAClearanceShotCrossOrPassByWhereHeStands)
{
    CreateSide(1);
    CreateSide(2);
    struct TCase {
        const char* name;
        int status;
        int kicker;
        float x, z;           // yards
        int helper;           // a team-mate placed at hx, hz; 0 none
        float hx, hz;
        int opponent;         // an opponent placed at ox, oz; 0 none
        float ox, oz;
        int type;             // of the kick; 0 no kick but a dribble
        int quickId;          // the ball's marker afterwards
        float power;          // 0 unchecked
        bool helperBest = true;  // the helper's pass potential beats the kicker's
    };
    const TCase cases[] = {
        {"clearance under pressure", 1, 103, 10, -55, 0, 0, 0, 205, 10, -52, 3, -2, 80},
        {"shot from 20 yards", 1, 110, 5, 50, 0, 0, 0, 0, 0, 0, -1, -2, 0},
        {"cross from the byline", 1, 108, 35, 60, 110, 0, 62, 0, 0, 0, 3, -1, 0},
        {"cross to a team-mate 11 yards out", 1, 108, 35, 59, 110, 0, 60, 0, 0, 0, 3, -1, 0, false},
        {"no cross with nobody in front of goal", 1, 108, 35, 59, 110, 0, 35, 0, 0, 0, 0, 0, 0, false},
        {"pass to the better placed", 1, 106, 0, -10, 107, 10, 5, 0, 0, 0, 2, 107, 0},
        {"keeps the ball when he is best placed", 1, 106, 0, -10, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"corner crossed", 4, 108, 49, 69, 0, 0, 0, 0, 0, 0, 3, -1, 0},
        {"goal kick hoofed", 3, 100, 0, -64, 0, 0, 0, 0, 0, 0, 3, -2, 100},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        Spread();
        m_Recorder->touches.clear();
        gMatchEngine->PlayStatus = c.status;
        const TPlayerPtr kicker = Player(c.kicker);
        kicker->ResetQuickKick();
        Put(kicker, c.x, c.z);
        if (c.helper) Put(Player(c.helper), c.hx, c.hz);
        if (c.opponent) Put(Player(c.opponent), c.ox, c.oz);
        BallAt(kicker);
        m_Ball->m_iSetPieceTaker = c.status == 1 ? 0 : c.kicker;
        m_Ball->m_bSetPieceReady = c.status == 1 ? 0 : 1;
        if (c.status != 1) m_Ball->m_iControlledBy = 0;
        TPlayer::UpdatePlayerFundamentals();
        // Pass potentials: the helper best, the kicker next, everybody else behind.
        for (const TPlayerPtr& player : AllPlayers()) player->m_PassPotential = 50;
        kicker->m_PassPotential = 30;
        if (c.helper) Player(c.helper)->m_PassPotential = c.helperBest ? 10 : 50;
        kicker->m_Person->m_AbShootingF = 0;  // no long shots by chance
        m_Toucher = c.kicker;
        kicker->UpdateJoyDeviceKickingCPU();
        kicker->CheckKick();
        const std::vector<TTouch> kicks = m_Recorder->Kicks();
        if (c.type == 0) {
            EXPECT_TRUE(kicks.empty());
            ASSERT_FALSE(m_Recorder->touches.empty());
            EXPECT_EQ(m_Recorder->touches[0].kind, TTouch::DRIBBLE);
            continue;
        }
        ASSERT_EQ(kicks.size(), 1u);
        if (c.type > 0) {
            EXPECT_EQ(kicks[0].type, c.type);
        } else {
            EXPECT_TRUE(kicks[0].type == 1 || kicks[0].type == 2) << kicks[0].type;
        }
        EXPECT_EQ(m_Ball->m_iBallQuickPassId, c.quickId);
        if (c.power > 0) {
            EXPECT_EQ(kicks[0].power, c.power);
        }
    }
}

TEST_F(PlayerKickingTest, TheComputerKeeperHoldsTheBallForThreeSecondsButKicksAtOnceInAChallenge)
{
    CreateSide(1);
    Spread();
    TFixture fixture;
    gMatchEngine->fixture = &fixture;
    const TPlayerPtr keeper = Player(100);
    BallAt(keeper);
    m_Ball->m_iHeld = gMatchMillisecs - 1000;
    keeper->m_state = CSTATE_DRIBBLING;
    keeper->UpdateJoyDeviceKickingCPU();
    EXPECT_EQ(keeper->m_kicktype, 0);
    fixture.m_MatchType = 8;
    keeper->UpdateJoyDeviceKickingCPU();
    EXPECT_EQ(keeper->m_kicktype, 1);
    EXPECT_EQ(keeper->m_kickpower, 1.0f);
    gMatchEngine->fixture = nullptr;
}

TEST_F(PlayerKickingTest, APassIsLobbedOverALongWayOrAnOpponentInItsMiddle)
{
    CreateSide(1);
    CreateSide(2);
    struct TCase {
        float mateZ;       // yards ahead of the passer
        bool opponentMid;  // an opponent at the middle of the pass
        float flairAndPassing;
        int type;
    };
    const TCase cases[] = {{45, false, 100, 3}, {30, true, 100, 3}, {20, true, 100, 2}, {20, true, 200, 3}, {20, false, 200, 2}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.mateZ << " " << c.opponentMid << " " << c.flairAndPassing);
        Spread();
        const TPlayerPtr passer = Player(106);
        Put(passer, -40, -20);
        Put(Player(107), -40, -20 + c.mateZ);
        if (c.opponentMid) Put(Player(205), -40, -20 + c.mateZ / 2);
        BallAt(passer);
        TPlayer::UpdatePlayerFundamentals();
        for (const TPlayerPtr& player : AllPlayers()) player->m_PassPotential = 50;
        Player(107)->m_PassPotential = 10;
        passer->m_Person->m_AbFlairF = c.flairAndPassing / 2;
        passer->m_Person->m_AbPassingF = c.flairAndPassing / 2 + 1;
        // An opponent on the line of the pass also blocks the passer's sight of his man: the pass is forced.
        ASSERT_EQ(passer->CheckQuickPassCPU(c.opponentMid ? 1 : 0), 1);
        EXPECT_EQ(passer->m_iQuickPassId, 107);
        EXPECT_EQ(passer->m_kicktype, c.type);
    }
}

TEST_F(PlayerKickingTest, ThePassGoesToTheBestPotentialHeCanSeeUnlessForced)
{
    CreateSide(1);
    CreateSide(2);
    // Team-mates 107 (the best potential), 108 and 109 in front of the passer; an opponent may stand
    // between him and 107. The passer himself may hold the best potential.
    struct TCase {
        const char* what;
        bool hidden;
        float passerPotential;
        int forced;
        int passes, to;
    };
    const TCase cases[] = {
        {"all seen: the best", false, 50, 0, 1, 107},
        {"the best hidden: the next best seen", true, 50, 0, 1, 108},
        {"himself best: he keeps it", false, 5, 0, 0, 0},
        {"forced, the best hidden: the best all the same", true, 50, 1, 1, 107},
        {"forced, himself best: the next best", true, 5, 1, 1, 107},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        Spread();
        const TPlayerPtr passer = Player(106);
        Put(passer, -40, -20);
        Put(Player(107), -40, 0);
        Put(Player(108), -30, -10);
        Put(Player(109), -50, -10);
        if (c.hidden) Put(Player(205), -40, -10);
        BallAt(passer);
        TPlayer::UpdatePlayerFundamentals();
        for (const TPlayerPtr& player : AllPlayers()) player->m_PassPotential = 50;
        Player(107)->m_PassPotential = 10;
        Player(108)->m_PassPotential = 20;
        Player(109)->m_PassPotential = 30;
        passer->m_PassPotential = c.passerPotential;
        passer->m_iQuickPassId = 0;
        EXPECT_EQ(passer->CheckQuickPassCPU(c.forced), c.passes);
        EXPECT_EQ(passer->m_iQuickPassId, c.to);
    }
}

TEST_F(PlayerKickingTest, FreeKicksAreShotNineteenTimesInTwentyFromThirtyYards)
{
    CreateSide(1);
    CreateSide(2);
    Spread();
    gMatchEngine->PlayStatus = 5;
    const TPlayerPtr taker = Player(108);
    Put(taker, 0, 40);
    taker->m_Person->m_AbShootingF = 0;  // the shot from range left to the free-kick rule
    int shots = 0;
    const int tries = 400;
    for (int n = 0; n < tries; ++n) {
        taker->ResetQuickKick();
        taker->m_iQuickPassId = 0;
        m_Ball->m_iSetPieceTaker = 108;
        m_Ball->m_bSetPieceReady = 1;
        TPlayer::UpdatePlayerFundamentals();
        ASSERT_EQ(taker->m_state, CSTATE_SETPIECE);
        taker->UpdateJoyDeviceKickingCPU();
        if (taker->m_kicktype == 1 && taker->m_iQuickPassId == 0) ++shots;
    }
    EXPECT_NEAR(double(shots) / tries, 0.95, 0.04);
}

// ---- the keeper's hands, slides and headers of the computer ----

TEST_F(PlayerKickingTest, AKeeperCatchesOrParriesByTheBallsSpeedAndWhereItWasKickedFrom)
{
    CreateSide(1);
    Spread();
    const TPlayerPtr keeper = Player(100);
    keeper->MyAnimSeq = keeper->CANIM_GK_STAND;
    ASSERT_NE(keeper->CANIM_GK_STAND, keeper->CANIM_GK_CATCH_LOW);
    const float top = m_Ball->TopSpeed;
    struct TCase {
        float kickedFrom;  // yards in front of him
        float handling;
        float speedShare;  // of TopSpeed
        TTouch::TKind result;
    };
    const TCase cases[] = {
        {1.5f, 0, 0.99f, TTouch::CATCH},    // from under 2 yards always held
        {5, 0, 0.37f, TTouch::CATCH},       // band halved: 0.375 .. 0.45
        {5, 0, 0.38f, TTouch::PARRY},
        {5, 100, 0.44f, TTouch::CATCH},
        {5, 100, 0.46f, TTouch::PARRY},
        {7, 0, 0.40f, TTouch::PARRY},
        {12, 50, 0.61f, TTouch::CATCH},     // three quarters: 0.5625 .. 0.675, half way 0.61875
        {12, 50, 0.63f, TTouch::PARRY},
        {30, 0, 0.74f, TTouch::CATCH},      // the whole band 0.75 .. 0.9
        {30, 0, 0.76f, TTouch::PARRY},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.kickedFrom << " yards, handling " << c.handling << ", " << c.speedShare);
        m_Recorder->touches.clear();
        keeper->m_state = CSTATE_FORMATION;
        keeper->m_Person->m_AbShootingF = c.handling;
        m_Ball->m_iPosWhenKickedX = int(keeper->GetX());
        m_Ball->m_iPosWhenKickedZ = int(keeper->GetZ() + c.kickedFrom * kYard);
        m_Ball->vecVelocity.SetXYZ(0, 0, -c.speedShare * top);
        m_Ball->m_iLastTouchedBy = 209;
        keeper->CheckCatchOrParry(*m_Ball);
        ASSERT_EQ(m_Recorder->touches.size(), 1u);
        EXPECT_EQ(m_Recorder->touches[0].kind, c.result);
    }
}

TEST_F(PlayerKickingTest, AComputerDefenderSlidesAtACarrierFacingHimButNotAtOneRunningAway)
{
    CreateSide(1);
    CreateSide(2);
    Spread();
    const TPlayerPtr defender = Player(203);
    const TPlayerPtr carrier = Player(109);
    for (const bool facing : {true, false}) {
        SCOPED_TRACE(facing ? "facing" : "running away");
        defender->m_state = CSTATE_FORMATION;
        Put(defender, 0, 10);
        Put(carrier, 0, 7);
        BallAt(carrier);
        PositionEntity(m_Ball->mesh, 0, m_Ball->radius, 7.5f * kYard);
        PositionEntity(m_Ball->meta_entity, 0, 0, 8.5f * kYard);
        TPlayer::UpdatePlayerFundamentals();
        // He runs at the ball (toward -Z, heading 90) at speed 4.
        defender->vecVelocity.SetXYZ(0, 0, 4);
        defender->m_facing = 90;
        carrier->m_facing = facing ? 270 : 90;
        defender->CheckJumpOrSlide();
        EXPECT_EQ(defender->m_state == CSTATE_SLIDING, facing);
    }
}

TEST_F(PlayerKickingTest, AComputerPlayerJumpsForAFallingBallAboveHisHead)
{
    CreateSide(1);
    Spread();
    const TPlayerPtr player = Player(110);
    Put(player, 0, 0);
    m_Ball->m_iControlledBy = 0;
    PositionEntity(m_Ball->mesh, 0, 4 * kYard, -1.5f * kYard);
    m_Ball->vecVelocity.SetXYZ(2, -1, 0);
    m_Ball->m_iJumpSpotX = int(0.3f * kYard);
    m_Ball->m_iJumpSpotZ = 0;
    m_Ball->m_iLastKickedBy = 205;
    TPlayer::UpdatePlayerFundamentals();
    player->m_state = CSTATE_FORMATION;
    player->CheckJumpOrSlide();
    EXPECT_EQ(player->m_state, CSTATE_JUMPINGHEADER);
    const float jump = gMatchEngine->cJumpHeight;
    EXPECT_NEAR(player->vecVelocity.Y, 0.5f * jump + 0.5f * jump / 100 * player->m_Person->m_AbHeadingF, 1e-4);
    // A header kick was chosen for him: a header pass, 70 yards from either goal.
    EXPECT_EQ(player->m_kicktype, 6);
}

TEST_F(PlayerKickingTest, AComputerPlayerDivesToHeadAFastBallCrossingInFrontOfHim)
{
    CreateSide(1);
    Spread();
    const TPlayerPtr player = Player(110);
    for (const float share : {0.95f, 0.6f}) {
        SCOPED_TRACE(::testing::Message() << "ball at " << share << " of top speed");
        player->m_state = CSTATE_FORMATION;
        Put(player, 0, 0);
        TPlayer::UpdatePlayerFundamentals();
        player->m_state = CSTATE_FORMATION;
        player->m_facing = 90;  // toward -Z
        const float hx = EntityX(player->m_Head, 1), hy = EntityY(player->m_Head, 1), hz = EntityZ(player->m_Head, 1);
        // At head height a yard and a bit in front of him, crossing along +X and coming down there.
        PositionEntity(m_Ball->mesh, hx, hy, hz - 1.2f * kYard);
        m_Ball->vecVelocity.SetXYZ(share * m_Ball->TopSpeed, -1, 0);
        m_Ball->m_iControlledBy = 0;
        m_Ball->m_iLastKickedBy = 205;
        m_Ball->m_iJumpSpotX = m_Ball->m_iJumpSpotZ = 0;
        m_Ball->m_iDiveSpotX = int(hx);
        m_Ball->m_iDiveSpotZ = int(hz - 2 * kYard);
        player->CheckJumpOrSlide();
        const bool dives = share > 0.8f;
        EXPECT_EQ(player->m_state == CSTATE_DIVINGHEADER, dives);
        if (dives) {
            const float dive = gMatchEngine->cDiveSpeed;
            const float s = 0.5f * dive + 0.5f * dive / 100 * player->m_Person->m_AbHeadingF;
            EXPECT_NEAR(player->GetSpeed(), s, 1e-3);
            EXPECT_GT(player->vecVelocity.Z, 0);  // heading 90 runs toward -Z
            EXPECT_EQ(player->m_fallcount, gMatchMillisecs);
            EXPECT_EQ(player->MyAnimSeq, player->CANIM_DIVINGHEADER);
        }
    }
}

} // namespace
