// The date panel, and the home and fixture screens and the squad-number choice in their least form.
#include "shell/HomeScreen.h"

#include <string>

#include "data/DateTime.h"
#include "data/Log.h"
#include "data/LoadSave.h"
#include "data/SQLFunctions.h"
#include "gui/Gadget.h"
#include "gui/GuiManager.h"
#include "gui/Label.h"
#include "shell/MessageTip.h"

namespace {

void SetLabelText(const std::string& path, const std::string& text)
{
    if (const auto label = std::dynamic_pointer_cast<vex_TLabel>(GetGadgetByPath(path))) label->SetText(text);
}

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
    SetLabelText("datepanel/day", TDateTime::Get_String(gGameDate, "DDDD"));
    SetLabelText("datepanel/date", TDateTime::Get_String(gGameDate, "DD MMM YY"));
    return 0;
}

int GoToFixtureScreen() { return GoToScreen("fixturescreen", "CMESSAGETIP_FIXTURES"); }

int GoToHomeScreen() { return GoToScreen("homescreen", "CMESSAGETIP_HOME"); }

