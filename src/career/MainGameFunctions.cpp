// The day loop's shared switches, the loading screen and the refresh of the user's objects.
#include "base/LoadingBar.h"
#include "career/MainGameFunctions.h"

#include <memory>

#include "base/Localisation.h"
#include "base/UserIdentity.h"
#include "data/Club.h"
#include "data/ClubQueries.h"
#include "data/Person.h"
#include "data/PersonQueries.h"
#include "data/Stadium.h"
#include "gui/Gadget.h"
#include "gui/GuiManager.h"
#include "gui/ProgressBar.h"
#include "match/TGameObject.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Log.h"
#include "screens/ScreenServices.h"
#include "shell/Draw.h"
#include "shell/GadgetHandles.h"
#include "shell/KRVGlobe.h"

int gFixtureSwitch = 1;
int bFixturesToday = 0;

namespace {

// The screen that was showing when the loading screen came up.
std::string sScreenBeforeLoading;

// A progress loop calls in far more often than a player can see; a frame is drawn at most this often.
constexpr int64_t kLoadingFrameMs = 1000 / 30;
int64_t sLastLoadingFrameMs = -1;
bool sFullBarShown = false;  // the last frame drawn showed the bar full

// The first call draws, then one every kLoadingFrameMs; a bar that becomes full is drawn at once. Some loops
// count past 100 per cent: those calls are the full bar again, paced as the others.
bool LoadingFrameDue(int percent)
{
    const bool full = percent > 99;
    const int64_t now = MilliSecs();
    const bool paced = sLastLoadingFrameMs >= 0 && now >= sLastLoadingFrameMs &&
                       now - sLastLoadingFrameMs < kLoadingFrameMs;
    if (paced && !(full && !sFullBarShown)) return false;
    sLastLoadingFrameMs = now;
    sFullBarShown = full;
    return true;
}

} // namespace

// Without a loading screen (no skin, or no window at all) only the bar and the frame are looked after.
int UpdateLoadingScreen(int percent, const std::string& caption)
{
    const bool haveLoadingScreen = vex_GUI::GetScreen("loadingscreen") != nullptr;
    if (haveLoadingScreen && CurrentScreenName() != "loadingscreen") {
        sScreenBeforeLoading = CurrentScreenName();
        SetGuiScreen(std::string("loadingscreen"));
        HideGuiPanel("globestadium");
        if (!gStadiumList.empty() && GetEngineStatus() == 0 && gGlobe && gGlobe->active)
            ShowGuiPanel("globestadium");
    }

    const std::string text = caption == "Please Wait" ? GetLocaleText("Please Wait") : caption;
    if (const auto& bar = gh_loadingpanel_prg_progress) {
        bar->SetAlpha(percent > 1 ? 1.0f : 0.0f);
        bar->SetText(text);
        bar->SetValue(percent);
    }

    // Work never waits out the frame cap: that is for the main loop's idle frames.
    if (percent == 0) sFullBarShown = false;
    if (GraphicsOpen() && percent != 0 && LoadingFrameDue(percent)) {
        RenderFrame(0);
        Flip(0);
    }

    if ((percent == 0 || percent > 99) && haveLoadingScreen && CurrentScreenName() == "loadingscreen" &&
        !sScreenBeforeLoading.empty())
        SetGuiScreen(sScreenBeforeLoading);
    return 0;
}

int RefreshCurrentPersonAndClub()
{
    if (gMyPersonId > 0) gMyPerson = SelectPerson(gMyPersonId, 0, 0);
    if (gMyClubId > 0) gMyClub = SelectClub(gMyClubId, 0, 0);
    UpdateNationComboList();
    return 0;
}
