// The match camera in the real window: a quick match from the test entry filmed from each of the five views
// in turn, each frame grabbed to MatchCameraView<n>.png under the build folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <dlfcn.h>
#include <set>

#include "../e2e/CareerFixture.h"
#include "DisplayProgram.h"
#include "MatchPlay.h"
#include "TestSupport.h"
#include "base/FrameClock.h"
#include "base/MessageBox.h"
#include "base/ProgramValues.h"
#include "data/FixtureData.h"
#include "data/LoadSave.h"
#include "data/SQLFunctions.h"
#include "match/Match.h"
#include "match/MatchEngine.h"
#include "match/MatchScreen.h"
#include "match/TBall.h"
#include "platform/Clock.h"
#include "platform/Draw2D.h"
#include "platform/Input.h"
#include "platform/Pixmap.h"
#include "platform/Scene3D.h"
#include "players/TPlayer.h"
#include "screens/NewPlayer.h"
#include "shell/MessageBox.h"
#include "shell/WindowHome.h"

namespace {

const bool gDriverPinned = [] {
    return dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE) != nullptr;
}();

constexpr int kMyClub = 1003;
// Steps each view settles for before its frame is grabbed, and after it before the next view.
constexpr int kSettleSteps = 20, kAfterGrabSteps = 5;

struct TViewShots {
    int view = 0;
    int viewStart = -1, grabbedAt = -1;
    bool left = false;
    float ballScreenX[5] = {}, ballScreenY[5] = {};
    float cameraY[5] = {};
};

std::string ViewFile(int view) { return "MatchCameraView" + std::to_string(view) + ".png"; }

void FilmEachView(TViewShots& shots)
{
    if (!gMatchEngine || gMatchEngine->matchstatus != 2 || shots.left) return;
    TMatchEngine& e = *gMatchEngine;
    // The ball waits on the centre spot for a kick-off nobody takes: no taker, so nobody touches it.
    e.PlayStatus = 7;
    if (const TBallPtr ball = TBall::SelectActiveBall()) ball->m_iSetPieceTaker = ball->m_iSetPieceBuddy = 0;
    if (shots.view > 4) {
        shots.left = true;
        // Escape pauses the match: the test leaves it as the quit button of a quick match does.
        e.matchstatus = 0;
        return;
    }
    if (shots.viewStart < 0) {
        // The player view films from behind the user's player; until the squads take the pitch a stand-in
        // takes his place, 20 yards from the centre spot.
        if (shots.view == 4 && !e.localPlayer) {
            auto standIn = std::make_shared<TPlayer>();
            standIn->m_controller = 0;
            standIn->mesh = CreateCube();
            ScaleEntity(standIn->mesh, 3, 12, 3);
            PositionEntity(standIn->mesh, -ScaleByPitch(12), 12, -ScaleByPitch(16));
            EntityColour(standIn->mesh, 255, 40, 40);
            TGameObject::Register(standIn);
            e.localPlayer = standIn;
        }
        e.camdirection = shots.view;
        e.UpdateCamera(1);
        shots.viewStart = e.replayframecount;
    } else if (shots.grabbedAt < 0 && e.replayframecount >= shots.viewStart + kSettleSteps) {
        shots.grabbedAt = e.replayframecount;
        if (TBallPtr ball = TBall::SelectActiveBall()) {
            CameraProject(gCamera, ball->GetX(), ball->GetY(), ball->GetZ());
            shots.ballScreenX[shots.view] = ProjectedX();
            shots.ballScreenY[shots.view] = ProjectedY();
        }
        shots.cameraY[shots.view] = EntityY(gCamera, 1);
        const std::string path = BinaryPath(ViewFile(shots.view));
        GrabPixmapAtFlip(0, 0, 800, 600, [path](const TPixmapPtr& pixmap) {
            if (pixmap) SavePixmapPNG(*pixmap, path, 5);
        });
    } else if (shots.grabbedAt >= 0 && e.replayframecount >= shots.grabbedAt + kAfterGrabSteps) {
        ++shots.view;
        shots.viewStart = shots.grabbedAt = -1;
    }
}

// A cheap fingerprint of a frame: its pixels summed in a coarse grid.
std::vector<long> Fingerprint(const TPixmapPtr& frame)
{
    std::vector<long> cells;
    for (int y = 0; y < 600; y += 50)
        for (int x = 0; x < 800; x += 50) {
            const uint8_t* p = frame->PixelPtr(x, y);
            cells.push_back(p ? p[0] * 65536L + p[1] * 256L + p[2] : -1);
        }
    return cells;
}

} // namespace

TEST(MatchCameraDisplay, AQuickMatchIsFilmedFromEachOfTheFiveViews)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display";
    TDisplayProgram program;
    ASSERT_TRUE(program.StartUpPastSettings());
    SetMessageBoxAnswer(1);
    ASSERT_EQ(CreateNewSaveDatabase(0), 1);
    ASSERT_EQ(StartNewCareer(YoungEnglishMidfielder(kMyClub), "MatchCameraDisplay", {"1"}), 0);
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(MainLoopPass());
    TFixture fixture;
    fixture.m_HomeTeam = kMyClub;
    fixture.m_AwayTeam = GetDbInt("rivalclub1", "club", kMyClub);
    if (fixture.m_AwayTeam == 0) fixture.m_AwayTeam = kMyClub + 1;
    fixture.m_CompetitionId = GetDbInt("division", "club", kMyClub);
    fixture.m_MatchType = 1;
    TViewShots shots;
    // One fixed step a pass: on a loaded machine the steps never fall behind the slow frames.
    int64_t now = MilliSecs();
    SetMatchClock([&now] { return now; });
    SetModalPassHook([&shots, &now] {
        PressPlayOnMatchScreens();
        now += gUpdateStepMs;
        FilmEachView(shots);
    });
    StartMatchScreen(fixture, 1, 1, 0);
    SetModalPassHook(nullptr);
    SetMatchClock(nullptr);
    ASSERT_TRUE(shots.left) << "every view was filmed";

    std::set<std::vector<long>> fingerprints;
    for (int view = 0; view <= 4; ++view) {
        const TPixmapPtr frame = LoadPixmap(BinaryPath(ViewFile(view)));
        ASSERT_TRUE(frame) << view;
        fingerprints.insert(Fingerprint(frame));
        // The four fixed views look straight at the spot under the ball: from their distance the ball's
        // centre stands a few pixels above the frame's.
        if (view < 4) {
            EXPECT_NEAR(shots.ballScreenX[view], 400, 2) << view;
            EXPECT_NEAR(shots.ballScreenY[view], 300, 14) << view;
        }
    }
    EXPECT_EQ(fingerprints.size(), 5u) << "each view shows the match from its own place";
    // The player view stands at head height, the others well above the pitch; it too looks at the ball.
    EXPECT_NEAR(shots.cameraY[4], 100, 1);
    EXPECT_GT(shots.cameraY[0], 200);
    EXPECT_NEAR(shots.ballScreenX[4], 400, 2);
    gRunning = 0;
    ShutDown();
}
