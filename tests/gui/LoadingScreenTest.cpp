// The loading screen of long jobs: it comes up over the current screen, shows the job's progress and
// caption on its bar with one frame drawn per step, and gives the screen back at 0 or above 99 per cent.
#include "GuiTestSupport.h"

#include "base/LoadingBar.h"
#include "base/Localisation.h"
#include "gui/Panel.h"
#include "gui/ProgressBar.h"
#include "gui/Screen.h"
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
        int percent;
        std::string caption, text;
        float alpha;
        std::string screen;
    };
    const std::string wait = GetLocaleText("Please Wait");
    const TStep steps[] = {
        {1, "Please Wait", wait, 0.0f, "loadingscreen"},
        {50, "Creating fixtures: Cup", "Creating fixtures: Cup", 1.0f, "loadingscreen"},
        {99, "Please Wait", wait, 1.0f, "loadingscreen"},
        {100, "Save 'Career'", "Save 'Career'", 1.0f, "homescreen"},
        // A step of 0 per cent comes and goes within the call.
        {0, "Please Wait", wait, 0.0f, "homescreen"},
    };
    for (const TStep& step : steps) {
        const long long frames = FlipCount();
        UpdateLoadingScreen(step.percent, step.caption);
        EXPECT_EQ(bar->GetValue(), step.percent) << step.percent;
        EXPECT_EQ(bar->gText, step.text) << step.percent;
        EXPECT_FLOAT_EQ(bar->gAlpha, step.alpha) << step.percent;
        EXPECT_EQ(CurrentScreenName(), step.screen) << step.percent;
        EXPECT_EQ(FlipCount(), frames + 1) << step.percent;
    }
}

} // namespace
