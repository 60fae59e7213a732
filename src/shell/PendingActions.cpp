// The least forms of the actions of screens built beside the shell: one log line each, the neutral answer.
#include "shell/PendingActions.h"

#include "data/Log.h"

namespace {

int Pending(const char* name)
{
    WriteLog(std::string(name) + ": not available yet");
    return 0;
}

} // namespace

std::vector<std::string> gNationIdList;
std::vector<std::string> gDivisionIdList;
std::vector<std::string> gClubIdList;
std::vector<std::string> gSquadPersonIdList;
TDateTime gFixtureViewDate{TDateTime::TLateNames{}};
int gFixtureClubView = 0;

int ButtonNewGame()
{
    return Pending("ButtonNewGame");
}

int ButtonLoadGamePanel()
{
    return Pending("ButtonLoadGamePanel");
}

int ButtonQuickMatchPanel()
{
    return Pending("ButtonQuickMatchPanel");
}

int ButtonReplaysPanel()
{
    return Pending("ButtonReplaysPanel");
}

int ButtonLoadGame()
{
    return Pending("ButtonLoadGame");
}

int ButtonDeleteGame()
{
    return Pending("ButtonDeleteGame");
}

int ButtonNewPlayerBack()
{
    return Pending("ButtonNewPlayerBack");
}

int ButtonNewPlayerForward()
{
    return Pending("ButtonNewPlayerForward");
}

int UpdateNewPlayerTextures(int skin, int hairColour, int hairStyle, int eye, int clubId, int squadNumber)
{
    (void)skin;
    (void)hairColour;
    (void)hairStyle;
    (void)eye;
    (void)clubId;
    (void)squadNumber;
    return Pending("UpdateNewPlayerTextures");
}

int HideNewPlayerPreview()
{
    return Pending("HideNewPlayerPreview");
}

int UpdateBodySizeLabels(int height, int weight)
{
    (void)height;
    (void)weight;
    return Pending("UpdateBodySizeLabels");
}

int UpdateDivisionCmb()
{
    return Pending("UpdateDivisionCmb");
}

int UpdateFavDivisionCmb()
{
    return Pending("UpdateFavDivisionCmb");
}

int UpdateHateDivisionCmb()
{
    return Pending("UpdateHateDivisionCmb");
}

int UpdateClubCmb()
{
    return Pending("UpdateClubCmb");
}

int UpdateFavClubCmb()
{
    return Pending("UpdateFavClubCmb");
}

int UpdateHateClubCmb()
{
    return Pending("UpdateHateClubCmb");
}

int MoveLeague(int n)
{
    (void)n;
    return Pending("MoveLeague");
}

int CleanSaveNameField()
{
    return Pending("CleanSaveNameField");
}

int ApplySkillPreset()
{
    return Pending("ApplySkillPreset");
}

int UpdateFitnessSliders(int n)
{
    (void)n;
    return Pending("UpdateFitnessSliders");
}

int UpdateTechnicalSliders(int n)
{
    (void)n;
    return Pending("UpdateTechnicalSliders");
}

int UpdateTacticalSliders(int n)
{
    (void)n;
    return Pending("UpdateTacticalSliders");
}

int ShowHelp()
{
    return Pending("ShowHelp");
}

int SetUpScreen_Fixtures()
{
    return Pending("SetUpScreen_Fixtures");
}

int ButtonFixturesFirstDate(int global)
{
    (void)global;
    return Pending("ButtonFixturesFirstDate");
}

int ButtonFixturesPreviousDate(int global)
{
    (void)global;
    return Pending("ButtonFixturesPreviousDate");
}

int ButtonFixturesToday(int global)
{
    (void)global;
    return Pending("ButtonFixturesToday");
}

int ButtonFixturesNextDate(int global)
{
    (void)global;
    return Pending("ButtonFixturesNextDate");
}

int ButtonFixturesLastDate(int global)
{
    (void)global;
    return Pending("ButtonFixturesLastDate");
}

int ToggleFixturesLocalGlobal()
{
    return Pending("ToggleFixturesLocalGlobal");
}

int UpdateFixtureList(const TDateTime& date, int global, int filterIndex)
{
    (void)date;
    (void)global;
    (void)filterIndex;
    return Pending("UpdateFixtureList");
}





// The skin's canvas hooks of screens still to come.
namespace {

int NotYet(const char* name, bool& logged)
{
    if (!logged) WriteLog(std::string(name) + ": not built yet");
    logged = true;
    return 0;
}

} // namespace

#define KORVANE_PENDING_HOOK(name)      \
    int name()                          \
    {                                   \
        static bool logged = false;     \
        return NotYet(#name, logged);   \
    }

KORVANE_PENDING_HOOK(DrawTacticsDisplay)
KORVANE_PENDING_HOOK(DrawTrainingImage1)
KORVANE_PENDING_HOOK(DrawTrainingImage2)
KORVANE_PENDING_HOOK(DrawTrainingImage3)
KORVANE_PENDING_HOOK(DrawRelationImage1)
KORVANE_PENDING_HOOK(DrawRelationImage2)
KORVANE_PENDING_HOOK(DrawRelationImage3)
KORVANE_PENDING_HOOK(DrawRelationImage4)
KORVANE_PENDING_HOOK(DrawRelationImage5)
KORVANE_PENDING_HOOK(DrawRelationImage6)
KORVANE_PENDING_HOOK(DrawRelationImage7)
KORVANE_PENDING_HOOK(DrawRelationImage8)

int THelpPage::DrawHelp()
{
    static bool logged = false;
    return NotYet("THelpPage::DrawHelp", logged);
}



