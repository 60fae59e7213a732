// The match screen: the Play button's steps through the match's statuses and resuming play.
#include "match/MatchScreen.h"

#include <string>
#include <vector>

#include "base/ProgramValues.h"
#include "base/UserIdentity.h"
#include "career/MatchDay.h"
#include "career/MatchReport.h"
#include "career/MatchStats.h"
#include "career/SimulatedMatch.h"
#include "data/Club.h"
#include "data/DateTime.h"
#include "data/FixtureData.h"
#include "data/Person.h"
#include "gui/GuiManager.h"
#include "match/KitSelect.h"
#include "match/Match.h"
#include "match/MatchEngine.h"
#include "match/MatchOptions.h"
#include "match/TGameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"

std::shared_ptr<TMatchReport> gMatchReport;

namespace {

// The screen is not built yet: one log line, nothing done.
int LeastBody(const char* name) { return MatchLeastBody(name); }

} // namespace

int UnPauseMatch()
{
    WriteLog("UnPauseMatch");
    if (!gMatchEngine) return 0;
    gMatchEngine->matchstatus = 2;
    UpdateGameTime();
    gStepAccumulatorMs = 0;
    gMatchEngine->UpdateCamera(1);
    return 0;
}

int ButtonPlayDuringMatch(TFixture* fixture)
{
    if (!gMatchEngine) return 0;
    TMatchEngine& engine = *gMatchEngine;
    WriteLog("ButtonPlayDuringMatch:" + std::to_string(engine.matchstatus));
    FlushKeys();
    // The kit, team selection and options screens are not built yet: each status moves straight on.
    switch (engine.matchstatus) {
    case 9:
        FreeKitScreenStart();
        engine.matchstatus = 1;
        break;
    case 1:
        engine.LoadSquads();
        TGameObject::UpdateAll();
        engine.matchstatus = 3;
        ShowKickOffScreen(fixture);
        break;
    case 3:
        if (CurrentScreenName() == "matchoptionsscreen")
            CloseMatchOptions();
        else if (engine.half != 0)
            UnPauseMatch();
        else
            engine.matchstatus = 0;
        break;
    case 7:
        StartReplayViewer();
        break;
    default:
        break;
    }
    return 0;
}

int UpdateMatchStateLabel() { return LeastBody("UpdateMatchStateLabel"); }

int UpdateScreen_Match(TFixture* fixture)
{
    (void)fixture;
    return LeastBody("UpdateScreen_Match");
}

int UpdateSubMeOffButton() { return LeastBody("UpdateSubMeOffButton"); }

int ShowMatchMenuBar(int hide)
{
    (void)hide;
    return LeastBody("ShowMatchMenuBar");
}

int RememberInjury(int flag)
{
    (void)flag;
    return LeastBody("RememberInjury");
}

int ButtonCancelMatchChanges(TFixture* fixture)
{
    (void)fixture; return LeastBody("ButtonCancelMatchChanges");
}

int ButtonChangeTeam1(TFixture* fixture)
{
    (void)fixture; return LeastBody("ButtonChangeTeam1");
}

int ButtonChangeTeam2(TFixture* fixture)
{
    (void)fixture; return LeastBody("ButtonChangeTeam2");
}

int ToggleStatsInfoPanel()
{
    return LeastBody("ToggleStatsInfoPanel");
}

int DisplayPlayerStats()
{
    return LeastBody("DisplayPlayerStats");
}

int ButtonReplayMatch()
{
    return LeastBody("ButtonReplayMatch");
}

int ButtonExitReplay()
{
    return gMatchEngine ? gMatchEngine->ExitReplay() : 0;
}

int ButtonMatchSaveReplay()
{
    return SaveInstantReplay();
}

int ButtonSubMeOff()
{
    return LeastBody("ButtonSubMeOff");
}
