// A skill challenge in the real window, opened from the training screen of a small-world career and played by
// posted keys to its end: the frame of the cones and the target on the pitch while the clock runs, and the
// points and high score shown when the time is up. Frames go to PNGs under the build folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <string>

#include "../e2e/CareerFixture.h"
#include "DisplayInput.h"
#include "DisplayProgram.h"
#include "MatchPlay.h"
#include "TestSupport.h"
#include "base/MessageBox.h"
#include "base/ProgramValues.h"
#include "data/LoadSave.h"
#include "data/SQLFunctions.h"
#include "gui/Button.h"
#include "gui/CheckBox.h"
#include "gui/GuiManager.h"
#include "gui/Label.h"
#include "match/ConesAndDomes.h"
#include "match/Match.h"
#include "match/MatchEngine.h"
#include "match/TBall.h"
#include "match/TGameObject.h"
#include "players/TPlayer.h"
#include "platform/Scene3D.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "screens/NewPlayer.h"
#include "shell/GadgetHandles.h"
#include "shell/MessageBox.h"
#include "shell/ScreenSwitching.h"
#include "shell/WindowHome.h"

namespace {

const bool gDriverPinned = [] {
    return dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE) != nullptr;
}();

constexpr int kMyClub = 1003;

void GrabTo(const std::string& name)
{
    const std::string path = BinaryPath("screens/" + name);
    GrabPixmapAtFlip(0, 0, 800, 600, [path](const TPixmapPtr& pixmap) {
        if (pixmap) SavePixmapPNG(*pixmap, path, 5);
    });
}

TEST(DrillsDisplay, APassingChallengeFromTheTrainingScreenIsPlayedByKeysToItsEndAndShowsItsScore)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display";
    TDisplayProgram program;
    ASSERT_TRUE(program.StartUpPastSettings());
    SetMessageBoxAnswer(1);
    std::filesystem::create_directories(BinaryPath("screens"));
    ASSERT_EQ(CreateNewSaveDatabase(0), 1);
    ASSERT_EQ(StartNewCareer(YoungEnglishMidfielder(kMyClub), "DrillsDisplay", {"1"}), 0);
    const std::string me = std::to_string(gMyPersonId);
    gDB.Query("UPDATE personhealth SET energy = 90, freetime = 90, injurylength = 0 WHERE id = " + me);
    gDB.Query("UPDATE challengescores SET highscore = 3 WHERE id IN (9, 10)");
    GoToHomeScreen();
    Passes(3);
    Click(gh_navpanel_btn_training);
    ASSERT_EQ(CurrentScreenName(), "trainingscreen");
    ASSERT_NE(gh_optionpanelgeneral_chk_trainingaction, nullptr);
    gh_optionpanelgeneral_chk_trainingaction->SetState(1);
    Passes(2);

    // The match clock runs 100 ms ahead each pass, so the challenge's seconds pass in a few frames.
    int64_t lead = 0;
    const int64_t start = MilliSecs();
    SetMatchClock([&] { return start + lead; });
    int challenge = 0, cones = 0, passes = 0, pointsAtEnd = -1, timeSeen = 0;
    bool targetShown = false, runningGrabbed = false, endGrabbed = false;
    std::string endText, endTip;
    SetModalPassHook([&] {
        // The screen at the end is grabbed before Play leaves it.
        if (!gMatchEngine || gMatchEngine->matchstatus != 3 || gMatchEngine->half != 0) PressPlayOnMatchScreens();
        if (!gMatchEngine) return;
        TMatchEngine& e = *gMatchEngine;
        if (++passes > 3000) e.matchstatus = 0;
        if (e.matchstatus == 2) {
            lead += 100;
            challenge = e.challenge_type;
            // The camera follows the user, among the cones, not the ball put aside.
            e.TrackPlayer = 1;
            // Up and shoot held in turns, as a player runs and kicks.
            const int phase = passes % 20;
            if (phase == 0) Key(TWindowEvent::KEYDOWN, 38);
            if (phase == 8) Key(TWindowEvent::KEYUP, 38);
            if (phase == 10) Key(TWindowEvent::KEYDOWN, 90);
            if (phase == 14) Key(TWindowEvent::KEYUP, 90);
            // He has fetched the ball put aside: it lies before him among the cones.
            if (passes == 40 && e.localPlayer)
                if (const TBallPtr ball = TBall::SelectActiveBall())
                    PositionEntity(ball->mesh, e.localPlayer->GetX() + ScaleByPitch(1), ball->radius,
                                   e.localPlayer->GetZ());
            if (!runningGrabbed && passes > 110) {
                runningGrabbed = true;
                timeSeen = e.challenge_time;
                targetShown = e.challenge_target[0] && !e.challenge_target[0]->m_Hidden;
                for (const TGameObjectPtr& object : *gGameObjects)
                    if (std::dynamic_pointer_cast<TCone>(object)) ++cones;
                GrabTo("DrillsChallengeRunning.png");
                // The rest of the challenge in three seconds.
                e.challenge_time = std::min(e.challenge_time, 3);
            }
        } else if (e.matchstatus == 3 && e.half == 0 && runningGrabbed) {
            if (!endGrabbed) {
                endGrabbed = true;
                pointsAtEnd = e.challenge_points;
                endText = gh_trainingchallenge_lbl_challenge ? gh_trainingchallenge_lbl_challenge->GetText() : "";
                endTip = gh_trainingchallenge_lbl_tip ? gh_trainingchallenge_lbl_tip->GetText() : "";
                GrabTo("DrillsChallengeEnd.png");
            } else {
                e.matchstatus = 0;
            }
        }
    });
    Click(gh_trainingpanel2_btn_training_passing);
    SetModalPassHook(nullptr);
    SetMatchClock(nullptr);

    ASSERT_TRUE(challenge == 9 || challenge == 10) << challenge;
    EXPECT_EQ(cones, challenge == 9 ? 25 : 20);
    EXPECT_TRUE(targetShown);
    EXPECT_GT(timeSeen, 0);
    ASSERT_TRUE(endGrabbed);
    const std::string points = "Points: " + std::to_string(pointsAtEnd);
    EXPECT_EQ(endText.rfind(points, 0), 0u) << endText;
    const int stored = GetDbInt("highscore", "challengescores", challenge);
    EXPECT_EQ(stored, std::max(pointsAtEnd, 3));
    EXPECT_EQ(endText.find("New High Score!") != std::string::npos, pointsAtEnd > 3) << endText;
    EXPECT_EQ(endTip.rfind("Passing +", 0), 0u) << endTip;
    EXPECT_EQ(CurrentScreenName(), "trainingscreen");
    Passes(2);
    Grab("DrillsTrainingAfter.png");

    ResetCareerState();
    gRunning = 0;
    EXPECT_FALSE(MainLoopPass());
    ShutDown();
}

} // namespace
