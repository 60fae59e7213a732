// The loading screen of long jobs: it comes up over the current screen, shows the job's progress and
// caption on its bar, draws a frame at most every 1/30 s and always at the full bar, and gives the screen
// back at 0 or above 99 per cent.
#include "GuiTestSupport.h"

#include <algorithm>

#include "base/LoadingBar.h"
#include "base/Localisation.h"
#include "gui/Panel.h"
#include "gui/ProgressBar.h"
#include "gui/Screen.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "shell/GadgetHandles.h"

namespace {

class LoadingScreenTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        home = CreateScreen("homescreen", "");
        home->AddPanel(CreatePanel("homenews", 0, 0, 800, 600, nullptr));
        vex_TScreenPtr loading = CreateScreen("loadingscreen", "");
        vex_TPanelPtr panel = CreatePanel("loadingpanel", 0, 0, 800, 600, nullptr);
        loading->AddPanel(panel);
        bar = CreateProgressBar("prg_progress", "", 10, 10, 300, 20, panel);
        gh_loadingpanel_prg_progress = bar;
        SetGuiScreen(home, 0);
    }
    void TearDown() override
    {
        ClearGadgetHandles();
        GuiTest::TearDown();
    }
    vex_TScreenPtr home;
    vex_TProgressBarPtr bar;
};

TEST_F(LoadingScreenTest, ItShowsEachStepAndGivesTheScreenBack)
{
    struct TStep {
        int elapsedMs;  // since the step before
        int percent;
        std::string caption, text;
        float alpha;
        std::string screen;
        int frames;  // drawn by the step
    };
    const std::string wait = GetLocaleText("Please Wait");
    const TStep steps[] = {
        {1000, 1, "Please Wait", wait, 0.0f, "loadingscreen", 1},
        // Sooner than a thirtieth of a second after the last frame: the bar moves, the frame waits.
        {10, 50, "Creating fixtures: Cup", "Creating fixtures: Cup", 1.0f, "loadingscreen", 0},
        {40, 60, "Creating fixtures: Cup", "Creating fixtures: Cup", 1.0f, "loadingscreen", 1},
        {0, 99, "Please Wait", wait, 1.0f, "loadingscreen", 0},
        // The full bar is always drawn.
        {0, 100, "Save 'Career'", "Save 'Career'", 1.0f, "homescreen", 1},
        // A loop that counts on past the full bar is paced like any other.
        {10, 9900, "Save 'Career'", "Save 'Career'", 1.0f, "homescreen", 0},
        {40, 10000, "Save 'Career'", "Save 'Career'", 1.0f, "homescreen", 1},
        // A step of 0 per cent comes and goes within the call, and draws nothing.
        {100, 0, "Please Wait", wait, 0.0f, "homescreen", 0},
    };
    SetSteppedClock(true);
    for (const TStep& step : steps) {
        StepClock(step.elapsedMs);
        const long long frames = FlipCount();
        UpdateLoadingScreen(step.percent, step.caption);
        EXPECT_EQ(bar->GetValue(), std::min(step.percent, 100)) << step.percent;
        EXPECT_EQ(bar->gText, step.text) << step.percent;
        EXPECT_FLOAT_EQ(bar->gAlpha, step.alpha) << step.percent;
        EXPECT_EQ(CurrentScreenName(), step.screen) << step.percent;
        EXPECT_EQ(FlipCount(), frames + step.frames) << step.percent;
    }
    SetSteppedClock(false);
}

} // namespace
