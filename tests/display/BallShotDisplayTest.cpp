// A shot in the real window: in a quick match a striker shoots from the edge of the box at the far corner and
// the frame is grabbed, from the end-on camera, while the ball flies and the keeper dives, to
// BallShotKeeperDive.png under the build folder.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <dlfcn.h>

#include "../e2e/CareerFixture.h"
#include "DisplayProgram.h"
#include "MatchPlay.h"
#include "TestSupport.h"
#include "base/FrameClock.h"
#include "base/MessageBox.h"
#include "base/ProgramValues.h"
#include "data/FixtureData.h"
#include "data/LoadSave.h"
#include "data/Person.h"
#include "data/SQLFunctions.h"
#include "match/Match.h"
#include "match/MatchEngine.h"
#include "match/MatchScreen.h"
#include "match/TBall.h"
#include "platform/Clock.h"
#include "platform/Draw2D.h"
#include "platform/Input.h"
#include "platform/Pixmap.h"
#include "platform/Random.h"
#include "platform/Scene3D.h"
#include "players/TPlayer.h"
#include "screens/NewPlayer.h"
#include "shell/MessageBox.h"
#include "shell/ScreenSwitching.h"
#include "shell/WindowHome.h"

namespace {

const bool gDriverPinned = [] {
    return dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE) != nullptr;
}();

constexpr int kMyClub = 1003;
constexpr int kSettleSteps = 30;   // steps the players and camera take to settle before the shot
constexpr int kGiveUpSteps = 200;  // steps after the shot without a dive
constexpr int kShots = 5;          // the kick's error may put a shot wide: it is taken again, this many times at most

struct TShot {
    int shotAt = -1, grabbedAt = -1;
    int shots = 0, settleFrom = 0;
    bool left = false;
    float ballHeight = 0, ballZ = 0;
    int keeperState = 0;
    float ballScreenX = 0, ballScreenY = 0;
};

void Leave(TShot& shot)
{
    // Escape pauses a match with a referee: the user quits it as from its screen.
    shot.left = true;
    QuitMatchButton();
}

// Side 2's keeper guards goal 1 in the first half; side 1's centre forward shoots at it.
void ShootAndGrab(TShot& shot)
{
    if (!gMatchEngine || gMatchEngine->matchstatus != 2 || shot.left) return;
    TMatchEngine& e = *gMatchEngine;
    const TBallPtr ball = TBall::SelectActiveBall();
    TPlayerPtr striker, keeper;
    ForEachPlayer([&](TPlayer& p) {
        if (!p.m_Person) return false;
        if (p.m_team == 1 && p.m_Person->m_SelectionNo == 10) striker = std::static_pointer_cast<TPlayer>(p.shared_from_this());
        if (p.m_team == 2 && p.m_Person->m_SelectionNo == 0) keeper = std::static_pointer_cast<TPlayer>(p.shared_from_this());
        return false;
    });
    if (!ball || !striker || !keeper) return Leave(shot);
    // The end-on view, far enough behind the ball and low enough that the diving keeper shows whole.
    e.camdirection = 0;
    e.TrackPlayer = 0;
    e.camdist = 1200;
    e.camrot = 10;
    if (shot.shotAt < 0) {
        e.PlayStatus = 1;
        const float bx = ScaleByPitch(4), bz = float(e.GoalLine1) - ScaleByPitch(18);
        PositionEntity(ball->mesh, bx, ball->radius, bz);
        ResetEntity(ball->mesh);
        ball->vecVelocity.SetXYZ(0, 0, 0);
        PositionEntity(striker->mesh, bx, 0, bz - ScaleByPitch(0.5f));
        // The keeper a yard off his line, facing out.
        PositionEntity(keeper->mesh, 0, 0, float(e.GoalLine1) - ScaleByPitch(1));
        if (e.replayframecount < shot.settleFrom + kSettleSteps) return;
        // Three yards inside the far post, as the kick error and the curl may carry it on: a heading is minus the
        // bearing.
        const float targetX = float(e.GoalPostL) + ScaleByPitch(3);
        striker->m_kickdirection = -GetBearing(bx, bz, targetX, float(e.GoalLine1));
        striker->m_kicktype = 1;
        striker->m_kickpower = 55;
        ball->Kick(*striker, 1, 0);
        shot.shotAt = e.replayframecount;
        ++shot.shots;
        return;
    }
    const bool flying = ball->GetY() > ball->radius + 2 && ball->GetZ() < float(e.GoalLine1);
    if (shot.grabbedAt < 0 && flying && keeper->m_state == CSTATE_DIVING) {
        shot.grabbedAt = e.replayframecount;
        shot.ballHeight = ball->GetY();
        shot.ballZ = ball->GetZ();
        shot.keeperState = keeper->m_state;
        CameraProject(gCamera, ball->GetX(), ball->GetY(), ball->GetZ());
        shot.ballScreenX = ProjectedX();
        shot.ballScreenY = ProjectedY();
        const std::string path = BinaryPath("BallShotKeeperDive.png");
        GrabPixmapAtFlip(0, 0, 800, 600, [path](const TPixmapPtr& pixmap) {
            if (pixmap) SavePixmapPNG(*pixmap, path, 5);
        });
    } else if (shot.grabbedAt >= 0 && e.replayframecount > shot.grabbedAt + 5) {
        Leave(shot);
    } else if (shot.grabbedAt < 0 && (e.PlayStatus != 1 || e.replayframecount > shot.shotAt + kGiveUpSteps)) {
        // Wide, or held without a dive: the ball goes back to the edge of the box for another shot.
        if (shot.shots >= kShots) return Leave(shot);
        shot.shotAt = -1;
        shot.settleFrom = e.replayframecount;
    }
}

} // namespace

TEST(BallShotDisplay, AShotFromTheEdgeOfTheBoxFliesAndTheKeeperDives)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display";
    TDisplayProgram program;
    ASSERT_TRUE(program.StartUpPastSettings());
    SetMessageBoxAnswer(1);
    ASSERT_EQ(CreateNewSaveDatabase(0), 1);
    ASSERT_EQ(StartNewCareer(YoungEnglishMidfielder(kMyClub), "BallShotDisplay", {"1"}), 0);
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(MainLoopPass());
    // Two clubs of the user's league that are not his: nobody on the pitch is steered by the user.
    const int league = GetDbInt("division", "club", kMyClub);
    TFixture fixture;
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT id FROM club WHERE division = " + std::to_string(league) +
                                          " AND id <> " + std::to_string(kMyClub) + " ORDER BY id LIMIT 2");
    if (gDB.StepQuery(stmt) == CSQL_ROW) fixture.m_HomeTeam = gDB.PInt(stmt, "id");
    if (gDB.StepQuery(stmt) == CSQL_ROW) fixture.m_AwayTeam = gDB.PInt(stmt, "id");
    gDB.FinalizeQuery(stmt);
    fixture.m_CompetitionId = league;
    fixture.m_MatchType = 1;
    TShot shot;
    SeedRnd(33);
    // One fixed step a pass, however slowly the software renderer draws, so no step of the flight goes undrawn.
    int64_t now = MilliSecs();
    SetMatchClock([&now] { return now; });
    SetModalPassHook([&shot, &now] {
        PressPlayOnMatchScreens();
        now += gUpdateStepMs;
        ShootAndGrab(shot);
    });
    StartMatchScreen(fixture, 0, 1, 0);
    SetModalPassHook(nullptr);
    SetMatchClock(nullptr);
    ASSERT_GE(shot.shotAt, 0) << "the shot was taken";
    ASSERT_GE(shot.grabbedAt, 0) << "the keeper dived while the ball flew";
    const TPixmapPtr frame = LoadPixmap(BinaryPath("BallShotKeeperDive.png"));
    ASSERT_TRUE(frame);
    EXPECT_EQ(shot.keeperState, CSTATE_DIVING);
    EXPECT_GT(shot.ballScreenX, 0);
    EXPECT_LT(shot.ballScreenX, 800);
    EXPECT_GT(shot.ballScreenY, 0);
    EXPECT_LT(shot.ballScreenY, 600);
    gRunning = 0;
    ShutDown();
}
