// The match camera headless: where each of the five views puts the camera and what it looks at, which view
// the state of play calls for, the easing, the stadium fading when it hides the ball, the replay orbit and
// the newspaper picture's timing and rectangle.
#include <gtest/gtest.h>

#include <cmath>

#include "MatchSceneFixture.h"
#include "TestSupport.h"
#include "base/FrameClock.h"
#include "base/ProgramValues.h"
#include "base/SettingsFiles.h"
#include "base/UserIdentity.h"
#include "data/FixtureData.h"
#include "data/Person.h"
#include "match/Match.h"
#include "match/MatchCamera.h"
#include "match/MatchEngine.h"
#include "match/TBall.h"
#include "platform/Draw2D.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Scene3D.h"
#include "players/TJoyDevice.h"
#include "players/TPlayer.h"

namespace {

const double kPi = 3.14159265358979323846;

class MatchCameraTest : public TMatchSceneTest {
protected:
    void SetUp() override
    {
        TMatchSceneTest::SetUp();
        if (HasFatalFailure()) return;
        gCamera = CreateCamera();
        m_Engine->cCamFOV = 30;
        m_Engine->cCameraLooseness = 0.5f;
        m_Engine->camdist = 2700;
        m_Engine->camrot = 30;
        m_Engine->matchstatus = 3;
        PositionEntity(m_Ball->mesh, 100, m_Ball->radius, 200);
    }
    std::shared_ptr<TPlayer> AddPlayer(int personId, int team, float x, float z, int selectionNo = 5)
    {
        auto player = std::make_shared<TPlayer>();
        player->m_Person = std::make_shared<TPerson>();
        player->m_Person->m_Id = personId;
        player->m_Person->m_SelectionNo = selectionNo;
        player->m_team = team;
        player->mesh = CreatePivot();
        player->joydevice = std::make_shared<TJoyDevice>();
        PositionEntity(player->mesh, x, 0, z);
        TGameObject::Register(player);
        return player;
    }
    // Where a world point shows in the 800 by 600 frame.
    void ExpectCentred(float x, float y, float z, const std::string& what)
    {
        CameraProject(gCamera, x, y, z);
        EXPECT_NEAR(ProjectedX(), 400, 1) << what;
        EXPECT_NEAR(ProjectedY(), 300, 1) << what;
    }
};

} // namespace

TEST_F(MatchCameraTest, EachFixedViewStandsOffTheBallAndLooksStraightAtIt)
{
    // The options' 2700 count 100 to the yard; the camera stands that many of this pitch's yards away.
    const float reach = 2700 * m_Engine->pitchscale / 100;
    const float d = float(reach * std::cos(30 * kPi / 180)), h = float(reach * std::sin(30 * kPi / 180));
    const float diagonal = float(d * std::cos(45 * kPi / 180));
    struct TCase {
        int view;
        float x, z, yaw;
    };
    for (const TCase& test : {TCase{0, 100, 200 - d, 0}, TCase{1, 100 + d, 200, 90},
                              TCase{2, 100 + diagonal, 200 - diagonal, 45},
                              TCase{3, 100 + diagonal, 200 + diagonal, 135}}) {
        m_Engine->camdirection = test.view;
        m_Engine->UpdateCamera(1);
        EXPECT_NEAR(EntityX(gCamera), test.x, 0.1) << test.view;
        EXPECT_NEAR(EntityY(gCamera), h, 0.1) << test.view;
        EXPECT_NEAR(EntityZ(gCamera), test.z, 0.1) << test.view;
        EXPECT_NEAR(EntityYaw(gCamera), test.yaw, 0.01) << test.view;
        EXPECT_NEAR(EntityPitch(gCamera), 30, 0.01) << test.view;
        ExpectCentred(100, 0, 200, "view " + std::to_string(test.view));
    }
    // With no ball and nobody to follow the view is of the centre spot.
    m_Ball->Kill();
    m_Engine->camdirection = 0;
    m_Engine->UpdateCamera(1);
    EXPECT_NEAR(EntityX(gCamera), 0, 0.1);
    EXPECT_NEAR(EntityZ(gCamera), -d, 0.1);
}

TEST_F(MatchCameraTest, ThePlayerViewStandsFifteenYardsBehindHimLookingAtTheBall)
{
    std::shared_ptr<TPlayer> local = AddPlayer(7, 1, 100, 50);
    m_Engine->localPlayer = local;
    m_Engine->camdirection = 4;
    m_Engine->UpdateCamera(1);
    // On the line from the ball through him, 15 yards (210 units) beyond him.
    EXPECT_NEAR(EntityX(gCamera), 100, 0.1);
    EXPECT_NEAR(EntityZ(gCamera), 50 - 210, 0.1);
    EXPECT_NEAR(EntityY(gCamera), 100, 0.1);
    ExpectCentred(100, m_Ball->radius, 200, "the ball");
    // A goalkeeper's camera stands higher.
    local->m_Person->m_SelectionNo = 0;
    m_Engine->UpdateCamera(1);
    EXPECT_NEAR(EntityY(gCamera), 130, 0.1);
    // Without a local player the player view falls back to the end-on view while the match runs.
    m_Engine->localPlayer.reset();
    m_Engine->matchstatus = 2;
    EXPECT_EQ(m_Engine->GetCamDirection(), 0);
}

TEST_F(MatchCameraTest, TrackingTheUsersPlayerWidensTheViewWithHisDistanceFromTheBall)
{
    std::shared_ptr<TPlayer> local = AddPlayer(7, 1, 300, 200);
    m_Engine->localPlayer = local;
    m_Engine->matchstatus = 2;
    m_Engine->TrackPlayer = 1;
    m_Engine->camdirection = 0;
    auto fov = [] { return float(2 * std::atan(1 / gCamera->m_Zoom) * 180 / kPi); };
    struct TCase {
        float distance, fov;
    };
    // The focus is half-way between him and the ball; cCamFOV 30 widened by a quarter of his distance, at most 80.
    for (const TCase& test : {TCase{0, 30}, TCase{100, 55}, TCase{200, 80}, TCase{400, 80}}) {
        local->m_DistanceToBall = test.distance;
        m_Engine->UpdateCamera(1);
        EXPECT_NEAR(EntityX(gCamera), 200, 0.1) << test.distance;
        EXPECT_NEAR(fov(), test.fov, 0.01) << test.distance;
    }
    // In the player view the field of view narrows as the ball comes nearer, to 50 at most.
    m_Engine->camdirection = 4;
    for (const TCase& test : {TCase{0, 80}, TCase{20, 70}, TCase{100, 50}, TCase{400, 50}}) {
        local->m_DistanceToBall = test.distance;
        m_Engine->UpdateCamera(1);
        EXPECT_NEAR(fov(), test.fov, 0.01) << test.distance;
    }
    // Not tracking while the user steers the whole team.
    m_Engine->camdirection = 0;
    m_Engine->teammode = 1;
    m_Engine->UpdateCamera(1);
    EXPECT_NEAR(EntityX(gCamera), 100, 0.1);
}

TEST_F(MatchCameraTest, TheRightStickSwingsThePlayerViewRoundHim)
{
    std::shared_ptr<TPlayer> local = AddPlayer(7, 1, 100, 50);
    m_Engine->localPlayer = local;
    m_Engine->camdirection = 4;
    m_Engine->cUseRightStickView = 1;
    local->joydevice->DeviceType = 1;
    TWindowEvent pad;
    pad.m_Kind = TWindowEvent::JOYSTICK;
    pad.m_Axes[3] = 1;
    PostWindowEvent(pad);
    m_Engine->UpdateCamera(1);
    // Low beside him, 15 yards off, looking at him.
    EXPECT_NEAR(EntityY(gCamera), 60, 0.1);
    EXPECT_NEAR(GetDistance2D(EntityX(gCamera), EntityZ(gCamera), 100, 50), 210, 0.5);
    ExpectCentred(100, 0, 50, "the player");
    // A stick at rest, or no right-stick view, leaves the camera behind him.
    pad.m_Axes[3] = 0.1f;
    PostWindowEvent(pad);
    m_Engine->UpdateCamera(1);
    EXPECT_NEAR(EntityY(gCamera), 100, 0.1);
    ResetInput();
}

TEST_F(MatchCameraTest, TheStateOfPlayChoosesTheView)
{
    std::shared_ptr<TPlayer> local = AddPlayer(7, 1, 0, 0);
    std::shared_ptr<TPlayer> mate = AddPlayer(8, 1, 10, 0);
    std::shared_ptr<TPlayer> opponent = AddPlayer(9, 2, 20, 0);
    m_Engine->localPlayer = local;
    local->m_controller = 0;
    gMyPersonId = 7;
    struct TCase {
        int matchstatus, camdirection, playStatus, taker;
        int expected;
    };
    for (const TCase& test : {
             TCase{3, 2, 4, 7, 2},   // halted: the chosen view
             TCase{2, 4, 2, 7, 0},   // his own throw-in is taken end-on
             TCase{2, 4, 2, 8, 4},
             TCase{2, 4, 9, 0, 1},   // the tunnel side-on
             TCase{2, 1, 1, 0, 1},   // open play keeps the view
             TCase{2, 1, 4, 7, 4},   // his own corner from behind him
             TCase{2, 1, 5, 8, 1},   // a team-mate's free kick: only in whole-team mode
             TCase{2, 1, 5, 9, 1},   // the other side's
         }) {
        m_Engine->matchstatus = test.matchstatus;
        m_Engine->camdirection = test.camdirection;
        m_Engine->PlayStatus = test.playStatus;
        m_Ball->m_iSetPieceTaker = test.taker;
        EXPECT_EQ(m_Engine->GetCamDirection(), test.expected)
            << test.matchstatus << " " << test.camdirection << " " << test.playStatus << " " << test.taker;
    }
    m_Engine->matchstatus = 2;
    m_Engine->camdirection = 1;
    m_Engine->PlayStatus = 5;
    m_Ball->m_iSetPieceTaker = 8;
    m_Engine->teammode = 1;
    EXPECT_EQ(m_Engine->GetCamDirection(), 4);
    // Not with the mouse, nor once he is sent off.
    local->joydevice->DeviceType = 2;
    EXPECT_EQ(m_Engine->GetCamDirection(), 1);
    local->joydevice->DeviceType = 0;
    local->m_state = 15;
    EXPECT_EQ(m_Engine->GetCamDirection(), 1);
    // A goal is seen from behind the scorer when the user scored it.
    local->m_state = 0;
    m_Engine->PlayStatus = 8;
    m_Ball->m_iControlledBy = 7;
    EXPECT_EQ(m_Engine->GetCamDirection(), 4);
    m_Ball->m_iControlledBy = 9;
    EXPECT_EQ(m_Engine->GetCamDirection(), 1);
}

TEST_F(MatchCameraTest, WhileRunningTheCameraEasesAShareOfTheWayEachStep)
{
    m_Engine->camdirection = 0;
    m_Engine->UpdateCamera(1);
    const float startZ = EntityZ(gCamera), startFov = m_Engine->camfov;
    PositionEntity(m_Ball->mesh, 100, m_Ball->radius, 600);
    m_Engine->matchstatus = 2;
    m_Engine->UpdateCamera(0);
    // Looseness 0.5 at a time factor of 1: half the gap in place and in field of view.
    EXPECT_NEAR(EntityZ(gCamera), startZ + 200, 0.1);
    EXPECT_NEAR(m_Engine->camfov, startFov + (30 - startFov) / 2, 1e-3);
    // Paused, every move is at once.
    m_Engine->matchstatus = 3;
    m_Engine->UpdateCamera(0);
    EXPECT_NEAR(EntityZ(gCamera), startZ + 400, 0.1);
}

TEST_F(MatchCameraTest, TheEndOnViewOfACornerLooksHalfWayToThePitchsLongAxis)
{
    m_Engine->camdirection = 0;
    m_Engine->PlayStatus = 4;
    PositionEntity(m_Ball->mesh, 600, m_Ball->radius, 950);
    m_Engine->UpdateCamera(1);
    EXPECT_NEAR(EntityX(gCamera), 300, 0.1);
    // A field of view of 64 degrees.
    EXPECT_NEAR(gCamera->m_Zoom, 1 / std::tan(32 * kPi / 180), 1e-4);
}

TEST_F(MatchCameraTest, AStadiumInTheWayFadesOutAndBackButNeverIndoors)
{
    m_Engine->camdirection = 0;
    m_Engine->UpdateCamera(1);
    // A wall of stand between the camera and the ball.
    m_Engine->stadium = CreateCube();
    ScaleEntity(m_Engine->stadium, 500, 500, 10);
    PositionEntity(m_Engine->stadium, 100, 0, 0);
    EntityPickMode(m_Engine->stadium, 2, 0);
    gStadiumFade = 1;
    m_Engine->CheckStadiumObscure();
    EXPECT_FLOAT_EQ(gStadiumFade, 0.75f);
    for (int i = 0; i < 10; ++i) m_Engine->CheckStadiumObscure();
    EXPECT_FLOAT_EQ(gStadiumFade, 0.05f);
    EXPECT_FLOAT_EQ(m_Engine->stadium->m_Alpha, 0.05f);
    HideEntity(m_Engine->stadium);
    m_Engine->CheckStadiumObscure();
    EXPECT_FLOAT_EQ(gStadiumFade, 0.30f);
    ShowEntity(m_Engine->stadium);
    TFixture indoor;
    indoor.m_MatchType = 6;
    m_Engine->fixture = &indoor;
    m_Engine->CheckStadiumObscure();
    EXPECT_FLOAT_EQ(gStadiumFade, 0.30f);
    m_Engine->fixture = nullptr;
    gStadiumFade = 1;
}

TEST_F(MatchCameraTest, TheReplayOrbitCirclesTheBallAndTheShootButtonFreezesIt)
{
    m_Engine->replaycamdist = 2000;
    m_Engine->replaycamrot = 30;
    m_Engine->replaycamdirection = 90;
    m_Engine->UpdateReplayCamera();
    const float d = float(2000 * std::cos(30 * kPi / 180));
    EXPECT_NEAR(EntityX(gCamera), 100, 0.1);
    EXPECT_NEAR(EntityZ(gCamera), 200 + d, 0.1);
    EXPECT_NEAR(EntityY(gCamera), 1000, 0.1);
    EXPECT_NEAR(EntityYaw(gCamera), 180, 0.01);
    ExpectCentred(100, 0, 200, "the ball in the replay");
    gGlobalJoyDevice = std::make_shared<TJoyDevice>();
    gGlobalJoyDevice->b_shooting = 1;
    PositionEntity(m_Ball->mesh, 300, m_Ball->radius, 200);
    m_Engine->UpdateReplayCamera();
    EXPECT_NEAR(EntityX(gCamera), 100, 0.1);
    gGlobalJoyDevice.reset();
}

TEST_F(MatchCameraTest, ThePictureIsTheScreensCentreAndAtMostOneEveryTwentySeconds)
{
    TTempFolder folder;
    const std::string oldUser = gUserFolder;
    gUserFolder = folder.Path() + "/";
    ASSERT_TRUE(CreateDir(folder / "Images"));
    ASSERT_TRUE(CreateDir(folder / "Images/Temp"));
    gMyPersonId = 42;
    m_Engine->matchstatus = 2;
    m_Engine->PlayStatus = 8;
    gLastMatchGrabTime = 0;
    gMillisecs = 100000;
    m_Engine->GrabScreen(0, 0, 370, 236);
    Flip(1);
    const std::string picture = folder / "Images/Temp/MatchPix42.png";
    ASSERT_TRUE(FileExists(picture));
    bool grabbed = false;
    for (const TDrawCommand& command : FlippedDrawCommands()) {
        if (command.m_Kind != TDrawCommand::GRAB) continue;
        grabbed = true;
        EXPECT_EQ(command.m_X, 400 - 185);
        EXPECT_EQ(command.m_Y, 300 - 118);
        EXPECT_EQ(command.m_W, 370);
        EXPECT_EQ(command.m_H, 236);
    }
    EXPECT_TRUE(grabbed);
    ASSERT_TRUE(DeleteFile(picture));
    // A second goal within 20 s takes none; after them one more.
    gMillisecs += 15000;
    m_Engine->GrabScreen(0, 0, 370, 236);
    Flip(1);
    EXPECT_FALSE(FileExists(picture));
    gMillisecs += 6000;
    m_Engine->GrabScreen(0, 0, 370, 236);
    Flip(1);
    EXPECT_TRUE(FileExists(picture));
    // Never while halted.
    ASSERT_TRUE(DeleteFile(picture));
    gMillisecs += 30000;
    m_Engine->matchstatus = 3;
    m_Engine->GrabScreen(0, 0, 370, 236);
    Flip(1);
    EXPECT_FALSE(FileExists(picture));

    // A goal's restart shot takes it in a career match, never in a quick match or a training match.
    std::shared_ptr<TPlayer> scorer = AddPlayer(9, 2, 0, 900);
    m_Ball->m_iControlledBy = 9;
    m_Engine->matchstatus = 2;
    TFixture fixture;
    m_Engine->fixture = &fixture;
    struct TCase {
        int quickmatch, matchType;
        bool taken;
    };
    for (const TCase& test : {TCase{1, 1, false}, TCase{0, 6, false}, TCase{0, 7, false}, TCase{0, 1, true}}) {
        gMillisecs += 30000;
        m_Engine->quickmatch = test.quickmatch;
        fixture.m_MatchType = test.matchType;
        m_Engine->UpdateCamera(0);
        Flip(1);
        EXPECT_EQ(FileExists(picture), test.taken) << test.quickmatch << " " << test.matchType;
    }
    m_Engine->fixture = nullptr;
    gUserFolder = oldUser;
}
