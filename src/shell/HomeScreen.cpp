// The date panel, the home and fixture screens and the squad-number choice, in their least form.
#include "shell/HomeScreen.h"

#include <string>

#include "data/Log.h"
#include "data/LoadSave.h"
#include "data/SQLFunctions.h"
#include "gui/GuiManager.h"
#include "shell/MessageTip.h"

namespace {

int GoToScreen(const std::string& screen, const std::string& tip)
{
    if (vex_GUI::GetScreen(screen)) SetGuiScreen(screen);
    TMessageTip::DoTip(tip);
    return 0;
}

} // namespace

int UpdatePanel_Date()
{
    WriteLog("UpdatePanel_Date");
    return 0;
}

int GoToFixtureScreen() { return GoToScreen("fixturescreen", "CMESSAGETIP_FIXTURES"); }

int GoToHomeScreen() { return GoToScreen("homescreen", "CMESSAGETIP_HOME"); }

int ChooseSquadNumber(int clubId, int flag)
{
    WriteLog("ChooseSquadNumber: club " + std::to_string(clubId) + " flag " + std::to_string(flag));
    return GetDbInt("prefsquadno", "person", gMyPersonId);
}
