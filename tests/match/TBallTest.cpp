// The match ball with a scripted flight and the generated goals: gravity and bounces, rolling friction, the
// speed caps of each kick, curl held then fading, posts and nets, a held ball, the landing prediction with its
// jump and dive spots, and the tuning read from the settings file.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "MatchSceneFixture.h"
#include "TestSupport.h"

#include "base/FrameClock.h"
#include "base/ProgramValues.h"
#include "career/MatchReport.h"
#include "data/Person.h"
#include "match/MatchEngine.h"
#include "match/TBall.h"
#include "match/TWeather.h"
#include "platform/Audio.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Scene3D.h"
#include "players/TPlayer.h"
#include "shell/AssetLoaders.h"

namespace {

class BallTest : public TMatchSceneTest {
protected:
    void SetUp() override
    {
        TMatchSceneTest::SetUp();
        if (HasFatalFailure()) return;
        gEffectsVolume = 50;
        m_Engine->matchstatus = 2;
        m_Engine->channelBall = AllocChannel();
        m_Engine->channelCrowd3 = AllocChannel();
        m_Engine->soundBounce = LoadMySound("Media/Sounds/Match/Bounce.ogg");
        m_Engine->soundOoh = LoadMySound("Media/Sounds/Match/Ooh.ogg");
        m_Engine->soundPost = LoadMySound("Media/Sounds/Match/Post.ogg");
        m_Ball->TopSpeed = 60;
        m_Ball->Gravity = 0.5f;
        m_Ball->AirFriction = 0.01f;
        m_Ball->GroundFriction = 0.2f;
        m_Ball->BounceCoRest = 0.6f;
        m_Ball->cCurlMax = 50;
        m_Ball->cCurlInc = 2;
        m_Ball->cCurlTime = 500;
    }
    // Goal 1 on its line as the match sets it up: posts and net at a 0.07 scale, the ball colliding with both.
    void SetUpGoal()
    {
        m_Engine->goal1 = LoadMesh("Media/Pitch/GoalSquarePosts.b3d");
        m_Engine->net1 = LoadMesh("Media/Pitch/GoalNet.b3d");
        ASSERT_TRUE(m_Engine->goal1 && m_Engine->net1);
        for (const TEntityPtr& mesh : {m_Engine->goal1, m_Engine->net1}) {
            ScaleEntity(mesh, 0.07f, 0.07f, 0.07f);
            PositionEntity(mesh, 0, 0, float(kGoalLine));
        }
        EntityType(m_Engine->net1, 3);
        EntityType(m_Engine->goal1, 4);
        Collisions(1, 3, 2, 2);
        Collisions(1, 4, 2, 2);
    }
    // Puts the ball at a place with a world velocity (vz along world z).
    void Place(float x, float y, float z, double vx, double vy, double vz)
    {
        PositionEntity(m_Ball->mesh, x, y, z);
        ResetEntity(m_Ball->mesh);
        m_Ball->vecVelocity.SetXYZ(vx, vy, -vz);
        UpdateWorld(0);
    }
    // One engine step of the ball, then the world update that finds the contacts of its move.
    void Step()
    {
        m_Ball->Update();
        m_Ball->MoveAndGroove();
        UpdateWorld(0);
    }
    float Height() const { return m_Ball->GetY() - m_Ball->radius; }
};

} // namespace

TEST_F(BallTest, ABallIsMadeActiveOnTheGroundAndFoundAsTheActiveBall)
{
    EXPECT_EQ(m_Ball->obType, 1);
    EXPECT_FLOAT_EQ(m_Ball->radius, 15 * kShrinkage);
    EXPECT_FLOAT_EQ(Height(), 0);
    EXPECT_EQ(EntityName(m_Ball->mesh), "Ball");
    EXPECT_EQ(TBall::SelectActiveBall(), m_Ball);
    TBallPtr spare = TBall::Create(0);
    EXPECT_EQ(spare->m_Id, m_Ball->m_Id + 1);
    EXPECT_EQ(TBall::SelectActiveBall(), m_Ball);
    m_Ball->Kill();
    EXPECT_EQ(TBall::SelectActiveBall(), nullptr);
}

TEST_F(BallTest, AKickedBallRisesAndFallsUnderGravityAndBouncesByTheRestitution)
{
    Place(0, m_Ball->radius, 0, 0, 5, 0);
    float peak = 0;
    int steps = 0;
    // Up by 5, 4.5, ... 0.5 and down again to touch the ground exactly, where nothing changes.
    while (steps < 21) {
        Step();
        peak = std::max(peak, Height());
        ++steps;
    }
    EXPECT_FLOAT_EQ(peak, 27.5f);
    EXPECT_NEAR(Height(), 0, 1e-4);
    EXPECT_NEAR(m_Ball->vecVelocity.Y, -5, 1e-4);
    // The next step goes through the ground: back on it, rising at 0.6 of the speed it came down with.
    Step();
    EXPECT_FLOAT_EQ(Height(), 0);
    EXPECT_NEAR(m_Ball->vecVelocity.Y, 5 * 0.6, 1e-4);
}

TEST_F(BallTest, BouncesPlayAtHalfTheirRiseAtMostFullVolumeAndSilentWhenEffectsAreLow)
{
    struct TCase {
        double fall;
        int effects;
        float volume;
    };
    for (const TCase& test : {TCase{-1, 50, 0.3f}, TCase{-2, 50, 0.6f}, TCase{-5, 50, 1.0f}, TCase{-20, 50, 1.0f},
                              TCase{-2, 4, 0.0f}}) {
        gEffectsVolume = test.effects;
        Place(0, m_Ball->radius + 0.1f, 0, 0, test.fall, 0);
        Step();
        EXPECT_FLOAT_EQ(ChannelVolume(m_Engine->channelBall), test.volume) << test.fall << " " << test.effects;
    }
}

TEST_F(BallTest, RollingFrictionIsScaledBelowSpeedTenAndTinyComponentsStop)
{
    struct TCase {
        double speed, after;
    };
    // GroundFriction 0.2: a tenth of it per unit of speed below 10, all of it above.
    for (const TCase& test : {TCase{5, 4.9}, TCase{2, 1.96}, TCase{10, 9.8}, TCase{20, 19.8}}) {
        Place(0, m_Ball->radius, 0, test.speed, 0, 0);
        Step();
        EXPECT_NEAR(m_Ball->vecVelocity.X, test.after, 1e-4) << test.speed;
    }
    // Along both axes: each component loses its share; a component under 0.1 becomes 0.
    Place(0, m_Ball->radius, 0, 3, 0, 4);
    Step();
    EXPECT_NEAR(m_Ball->vecVelocity.X, 3 - 0.6 * 0.1, 1e-4);
    EXPECT_NEAR(m_Ball->vecVelocity.Z, -(4 - 0.8 * 0.1), 1e-4);
    Place(0, m_Ball->radius, 0, 0.09, 0, 6);
    Step();
    EXPECT_EQ(m_Ball->vecVelocity.X, 0);
    // In the air the air's friction slows it instead.
    Place(0, 100, 0, 20, 0, 0);
    Step();
    EXPECT_NEAR(m_Ball->vecVelocity.X, 20 - 0.01, 1e-4);
    // While it rains the ground holds the ball more, snow most.
    m_Engine->weather = std::make_shared<TWeather>();
    m_Engine->weather->doingweather = 1;
    for (const auto& [kind, after] : {std::pair{2, 20 - 0.22}, std::pair{3, 20 - 0.26}}) {
        m_Engine->weathertype = kind;
        Place(0, m_Ball->radius, 0, 20, 0, 0);
        Step();
        EXPECT_NEAR(m_Ball->vecVelocity.X, after, 1e-4) << kind;
    }
}

TEST_F(BallTest, TheSpeedLimitDependsOnTheLastKick)
{
    struct TCase {
        int kickType;
        double cap;
    };
    // TopSpeed 60: passes, lobs and headers fly at most 0.85 of it, a knock 0.75.
    for (const TCase& test : {TCase{0, 60}, TCase{1, 60}, TCase{2, 51}, TCase{3, 51}, TCase{4, 45}, TCase{5, 51},
                              TCase{6, 51}, TCase{7, 51}}) {
        m_Ball->m_iLastKickType = test.kickType;
        Place(0, m_Ball->radius, 0, 100, 0, 0);
        Step();
        EXPECT_NEAR(m_Ball->GetSpeed(), test.cap, 0.25) << test.kickType;
        EXPECT_LE(m_Ball->GetSpeed(), test.cap) << test.kickType;
    }
    m_Ball->m_iLastKickType = 1;
    Place(0, 200, 0, 0, 90, 0);
    Step();
    EXPECT_NEAR(m_Ball->vecVelocity.Y, 60 - 0.5, 1e-4);
}

TEST_F(BallTest, CurlTurnsTheFlightInFullForItsTimeThenFadesToTheFadeStep)
{
    Place(0, 200, 0, 10, 0, 0);
    m_Ball->m_fCurlAmount = 20;
    m_Ball->m_iCurlCountDown = gMatchMillisecs;
    m_Ball->m_iBallQuickPassId = 77;
    for (int step = 1; step <= 3; ++step) {
        Step();
        EXPECT_FLOAT_EQ(m_Ball->m_fCurlAmount, 20);
        EXPECT_NEAR(m_Ball->GetMyDirection(), 20.0f * step, 0.01f) << step;
    }
    EXPECT_EQ(m_Ball->m_iBallQuickPassId, 77);
    // Past the curl time it falls by a tenth of cCurlInc a step while it is above cCurlInc.
    gMatchMillisecs += 501;
    Step();
    EXPECT_NEAR(m_Ball->m_fCurlAmount, 19.8f, 1e-4);
    EXPECT_EQ(m_Ball->m_iBallQuickPassId, 0);
    for (int i = 0; i < 150; ++i) Step();
    const float settled = m_Ball->m_fCurlAmount;
    EXPECT_LE(settled, 2.0f);
    EXPECT_GT(settled, 1.8f);
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_FLOAT_EQ(m_Ball->m_fCurlAmount, settled);
    // Curl is held within cCurlMax either way.
    m_Ball->m_fCurlAmount = -80;
    Step();
    EXPECT_FLOAT_EQ(m_Ball->m_fCurlAmount, -50);
}

TEST_F(BallTest, APostSendsTheBallBackAtEightTenthsAndTheCrowdGoesOoh)
{
    SetUpGoal();
    // Rolling in the air at the left post's outer face, just in front of the goal line.
    Place(-70, 20, kGoalLine - 1, 3, 0, 0);
    int steps = 0;
    for (; m_Ball->vecVelocity.X > 0 && steps < 10; ++steps) Step();
    ASSERT_LT(steps, 10) << "the ball never met the post";
    EXPECT_NEAR(m_Ball->GetSpeed(), 3 * 0.8, 0.01);
    EXPECT_LT(m_Ball->GetX(), -57.96f);
    EXPECT_EQ(ChannelPlaying(m_Engine->channelCrowd3), 1);
    // Nobody has the ball: it rings off the post too.
    EXPECT_EQ(ChannelPlaying(m_Engine->channelBall), 1);
}

TEST_F(BallTest, APostIsReportedForAKickerShootingAtThatEndButNotInAShootOut)
{
    SetUpGoal();
    auto kicker = std::make_shared<TPlayer>();
    kicker->m_Person = std::make_shared<TPerson>();
    kicker->m_Person->m_Id = 21;
    kicker->mesh = CreatePivot();
    kicker->m_DistanceToOppGoalWhenKicked = 23.7f;
    TGameObject::Register(kicker);
    m_Engine->matchreport = std::make_shared<TMatchReport>();
    m_Engine->matchmin = 34;
    m_Ball->m_iLastKickedBy = 21;
    m_Ball->m_iAssistedBy = 22;
    m_Ball->m_iPassCount = 4;
    m_Ball->m_iLastKickType = 1;
    m_Ball->m_iLastKickPower = 80;
    struct TCase {
        int team, half;
        size_t events;
    };
    // The right post (x > 0) is on the side a first-half home shooter's direction names.
    for (const TCase& test : {TCase{1, 1, 1}, TCase{2, 1, 1}, TCase{2, 2, 2}, TCase{1, 3, 2}}) {
        kicker->m_team = test.team;
        m_Engine->half = test.half;
        gMillisecs += 1000;
        Place(70, 20, kGoalLine - 1, -3, 0, 0);
        for (int steps = 0; m_Ball->vecVelocity.X < 0 && steps < 10; ++steps) Step();
        ASSERT_GT(m_Ball->vecVelocity.X, 0);
        const auto& events = m_Engine->matchreport->l_MatchReport;
        EXPECT_EQ(events ? events->size() : 0u, test.events) << test.team << " " << test.half;
    }
    const TMatchEvent& post = m_Engine->matchreport->l_MatchReport->front();
    EXPECT_EQ(post.m_EventType, 11);
    EXPECT_EQ(post.m_MatchTime, 34);
    EXPECT_EQ(post.m_PlayerId1, 21);
    EXPECT_EQ(post.m_PlayerId2, 22);
    EXPECT_EQ(post.m_PassCount, 4);
    EXPECT_EQ(post.m_KickType, 1);
    EXPECT_EQ(post.m_KickPower, 80);
    EXPECT_EQ(post.m_GoalDist, 23);
}

TEST_F(BallTest, APostAndTheNetInOneStepCountAsThePost)
{
    SetUpGoal();
    // In front of the left post, touching the post and the front edge of the net's side together.
    Place(-53, 20, kGoalLine - 2, -3, 0, 3);
    ASSERT_GE(CountCollisions(m_Ball->mesh), 2);
    const double before = m_Ball->GetSpeed();
    Step();
    EXPECT_NEAR(m_Ball->GetSpeed(), 0.8 * before, 0.02);
    EXPECT_EQ(ChannelPlaying(m_Engine->channelCrowd3), 1);
}

TEST_F(BallTest, TheNetTakesTheBallsPace)
{
    SetUpGoal();
    // Into the back of the net at 10: back out at 0.3 of it.
    Place(0, 10, kGoalLine + 15, 0, 0, 10);
    int steps = 0;
    for (; m_Ball->vecVelocity.Z < 0 && steps < 10; ++steps) Step();
    ASSERT_LT(steps, 10);
    EXPECT_NEAR(m_Ball->GetSpeed(), 10 * 0.3, 0.05);
    EXPECT_EQ(ChannelPlaying(m_Engine->channelCrowd3), 0);
    // After a goal the net holds the ball harder the slower it comes.
    m_Engine->PlayStatus = 8;
    Place(0, 10, kGoalLine + 15, 0, 0, 10);
    for (steps = 0; m_Ball->vecVelocity.Z < 0 && steps < 10; ++steps) Step();
    EXPECT_NEAR(m_Ball->GetSpeed(), 10 * 0.1, 0.05);
}

TEST_F(BallTest, TwoWallsMetInOneStepNeverSpeedTheBallUp)
{
    // An indoor corner: a wall across x = -99 and one across z = 99.
    TEntityPtr side = CreateCube(), end = CreateCube();
    ScaleEntity(side, 1, 100, 100);
    PositionEntity(side, -100, 100, 0);
    ScaleEntity(end, 100, 100, 1);
    PositionEntity(end, 0, 100, 100);
    EntityType(side, 8);
    EntityType(end, 8);
    Collisions(1, 8, 2, 2);
    Place(-96, 10, 96, -5, 2, 5);
    ASSERT_EQ(CountCollisions(m_Ball->mesh), 2);
    const double before = m_Ball->GetSpeed();
    Step();
    // Back out of the corner at 0.6 of its speed.
    EXPECT_GT(m_Ball->vecVelocity.X, 0);
    EXPECT_GT(m_Ball->vecVelocity.Z, 0);
    EXPECT_NEAR(m_Ball->GetSpeed(), 0.6 * before, 0.05);
}

TEST_F(BallTest, AHeldBallStaysPutUntilItIsLetGo)
{
    Place(10, 60, 20, 5, 5, 5);
    m_Ball->m_iHeld = gMatchMillisecs;
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_FLOAT_EQ(m_Ball->GetX(), 10);
    EXPECT_FLOAT_EQ(m_Ball->GetY(), 60);
    EXPECT_FLOAT_EQ(m_Ball->GetZ(), 20);
    EXPECT_EQ(m_Ball->vecVelocity.X, 0);
    EXPECT_EQ(m_Ball->vecVelocity.Z, 0);
    m_Ball->Kill();
    EXPECT_EQ(m_Ball->m_iHeld, 0);
    EXPECT_EQ(m_Ball->vecVelocity.Y, 0);
}

TEST_F(BallTest, AKeepersHandsHoldTheBallButNeverBehindHisGoalLine)
{
    auto keeper = std::make_shared<TPlayer>();
    keeper->m_Person = std::make_shared<TPerson>();
    keeper->m_Person->m_Id = 31;
    keeper->mesh = CreatePivot();
    keeper->m_LeftHand = CreatePivot();
    keeper->m_RightHand = CreatePivot();
    keeper->CANIM_GK_CATCH_LOW = 35;
    keeper->MyAnimSeq = 35;
    TGameObject::Register(keeper);
    // Hands reaching back over the goal line.
    PositionEntity(keeper->m_LeftHand, 10, 30, kGoalLine + 12);
    PositionEntity(keeper->m_RightHand, 14, 30, kGoalLine + 12);
    Place(0, 40, kGoalLine - 30, 6, 0, 6);
    m_Ball->m_iControlledBy = 31;
    for (int i = 0; i < 30; ++i) {
        Step();
        ASSERT_LE(m_Ball->GetZ(), float(kGoalLine)) << i;
    }
    EXPECT_NEAR(m_Ball->GetX(), 12, 0.01);
    EXPECT_NEAR(m_Ball->GetY(), 30, 0.01);
    EXPECT_FLOAT_EQ(m_Ball->GetZ(), float(kGoalLine));
    EXPECT_NE(m_Ball->m_iHeld, 0);
    EXPECT_EQ(m_Ball->vecVelocity.X, 0);
    EXPECT_EQ(m_Ball->vecVelocity.Z, 0);
}

TEST_F(BallTest, TheLandingPointAndTheJumpAndDiveSpotsLieAlongTheRealFlight)
{
    Place(0, m_Ball->radius, 0, 8, 8, 0);
    Step();
    const float landingX = m_Ball->GetMetaX();
    const int jumpX = m_Ball->m_iJumpSpotX, diveX = m_Ball->m_iDiveSpotX;
    EXPECT_LT(jumpX, diveX);
    EXPECT_LT(diveX, landingX);
    // Fly the real ball: the last steps above jumping and diving height (1.4 and 0.7 ball diameters) on the
    // way down, and where it first comes back up from the ground.
    const float diameter = 2 * m_Ball->radius;
    float lastAboveJump = 0, lastAboveDive = 0, bounceX = 0;
    for (int i = 0; i < 100 && bounceX == 0; ++i) {
        const bool falling = m_Ball->vecVelocity.Y < 0;
        Step();
        if (Height() > 1.4f * diameter) lastAboveJump = m_Ball->GetX();
        if (Height() > 0.7f * diameter) lastAboveDive = m_Ball->GetX();
        if (falling && m_Ball->vecVelocity.Y > 0) bounceX = m_Ball->GetX();
    }
    ASSERT_NE(bounceX, 0);
    // The prediction takes the fall of its first pass before it moves, so it runs a step or two short.
    EXPECT_NEAR(jumpX, lastAboveJump, 20);
    EXPECT_NEAR(diveX, lastAboveDive, 20);
    EXPECT_NEAR(landingX, bounceX, 20);
    EXPECT_EQ(m_Ball->m_iJumpSpotZ, 0);

    // A ball that never climbs to diving height has neither spot.
    Place(0, m_Ball->radius, 0, 8, 1.5, 0);
    Step();
    EXPECT_EQ(m_Ball->m_iJumpSpotX, 0);
    EXPECT_EQ(m_Ball->m_iDiveSpotX, 0);
    // A rolling ball's point lies ahead by its velocity times its speed and 0.65.
    Place(0, m_Ball->radius, 0, 4, 0, 0);
    m_Ball->UpdateMetaEntity();
    EXPECT_NEAR(m_Ball->GetMetaX(), 4 * 4 * 0.65, 1e-3);
}

TEST_F(BallTest, TheAttackedGoalFollowsTheSideAndTheHalf)
{
    Place(0, m_Ball->radius, 14 * 10, 0, 0, 0);
    struct TCase {
        int side, half, yards;
    };
    // The ball 10 yards up the pitch; goal lines 1000 units (71 yards) from the centre.
    for (const TCase& test : {TCase{1, 1, 61}, TCase{1, 2, 81}, TCase{1, 3, 61}, TCase{2, 1, 81}, TCase{2, 2, 61},
                              TCase{2, 3, 61}}) {
        m_Engine->m_iAttackingTeam = test.side;
        m_Engine->half = test.half;
        m_Ball->Update();
        EXPECT_EQ(m_Ball->m_iDistToAttackersGoal, test.yards) << test.side << " " << test.half;
    }
    // Once the match is over the distance stays where it was.
    m_Engine->half = 0;
    m_Ball->m_iDistToAttackersGoal = 5;
    m_Ball->Update();
    EXPECT_EQ(m_Ball->m_iDistToAttackersGoal, 5);
}

TEST_F(BallTest, TheMarkersShowWhereTheBallComesDownItsCursorOnThePitchAndTheFreeKicksTenYards)
{
    Place(100, 200, 50, 5, 5, 0);
    m_Ball->MoveAndGroove();
    m_Ball->Draw();
    EXPECT_EQ(EntityVisible(m_Ball->bounceMarker), 1);
    EXPECT_FLOAT_EQ(EntityX(m_Ball->bounceMarker), m_Ball->GetMetaX());
    EXPECT_EQ(EntityVisible(m_Ball->cursor), 1);
    EXPECT_FLOAT_EQ(EntityX(m_Ball->shadow), m_Ball->GetX());
    // Low, the landing marker goes; more than 2 yards over a touchline, the cursor too.
    Place(700 + 14 * 2 + 1, m_Ball->radius, 50, 0, 0, 0);
    m_Ball->Draw();
    EXPECT_EQ(EntityVisible(m_Ball->bounceMarker), 0);
    EXPECT_EQ(EntityVisible(m_Ball->cursor), 0);
    // A free kick's circle fades in at its spot up to 0.15 and out again after it.
    m_Engine->PlayStatus = 5;
    m_Ball->m_iSetPieceX = 30;
    m_Ball->m_iSetPieceZ = -40;
    for (int i = 0; i < 20; ++i) m_Ball->Draw();
    EXPECT_FLOAT_EQ(m_Ball->tenyardzone_alpha, 0.15f);
    EXPECT_FLOAT_EQ(EntityX(m_Ball->tenyardzone), 30);
    EXPECT_FLOAT_EQ(EntityZ(m_Ball->tenyardzone), -40);
    m_Engine->PlayStatus = 1;
    for (int i = 0; i < 5; ++i) m_Ball->Draw();
    EXPECT_NEAR(m_Ball->tenyardzone_alpha, 0.10f, 1e-5);
}

TEST(BallTuningTest, MissingKeysReadTheirMinimumsAndValuesAreClamped)
{
    TTempFolder folder;
    const std::string old = CurrentDir();
    ASSERT_TRUE(CreateDir(folder / "Settings"));
    std::ofstream(folder / "Settings/Engine.ini") << "Bounce=2\nCurlTime=250.7\nAirFriction=0.05\n";
    ASSERT_TRUE(ChangeDir(folder.Path()));
    TBall ball;
    ball.LoadTuning();
    ChangeDir(old);
    EXPECT_FLOAT_EQ(ball.Gravity, 0.5f);
    EXPECT_FLOAT_EQ(ball.TopSpeed, 10);
    EXPECT_FLOAT_EQ(ball.BounceCoRest, 0.9f);
    EXPECT_EQ(ball.cCurlTime, 250);
    EXPECT_FLOAT_EQ(ball.AirFriction, 0.05f);
    EXPECT_FLOAT_EQ(ball.cKnockPower, 1);
}
