// The least forms of the actions of screens built beside the shell: one log line each, the neutral answer.
#include "shell/PendingActions.h"

#include "data/Log.h"
#include "shell/ScreenMessage.h"

namespace {

int Pending(const char* name)
{
    WriteLog(std::string(name) + ": not available yet");
    return 0;
}

int NotYet(const char* name, bool& logged)
{
    if (!logged) WriteLog(std::string(name) + ": not built yet");
    logged = true;
    return 0;
}

} // namespace

int ToggleFixturesLocalGlobal()
{
    return Pending("ToggleFixturesLocalGlobal");
}

int GoToTournamentScreen()
{
    return Pending("GoToTournamentScreen");
}

int ButtonTournamentPreviousGroup()
{
    return Pending("ButtonTournamentPreviousGroup");
}

int ButtonTournamentNextGroup()
{
    return Pending("ButtonTournamentNextGroup");
}

int ButtonTournamentFirstDate()
{
    return Pending("ButtonTournamentFirstDate");
}

int ButtonTournamentPreviousDate()
{
    return Pending("ButtonTournamentPreviousDate");
}

int ButtonTournamentToday()
{
    return Pending("ButtonTournamentToday");
}

int ButtonTournamentNextDate()
{
    return Pending("ButtonTournamentNextDate");
}

int ButtonTournamentLastDate()
{
    return Pending("ButtonTournamentLastDate");
}

int ButtonTournamentClubInternational()
{
    return Pending("ButtonTournamentClubInternational");
}

int ButtonTournamentScope()
{
    return Pending("ButtonTournamentScope");
}

int TournamentCompetitionComboChanged()
{
    return Pending("TournamentCompetitionComboChanged");
}

int TournamentCompetitionSelected()
{
    return Pending("TournamentCompetitionSelected");
}

int UpdatePromPlaceInfo()
{
    return Pending("UpdatePromPlaceInfo");
}

int UpdateTournamentStatistics(int step)
{
    (void)step;
    return Pending("UpdateTournamentStatistics");
}

int ButtonControlPlayerOrTeam()
{
    return Pending("ButtonControlPlayerOrTeam");
}

int SetFirstFreeKickTaker()
{
    return Pending("SetFirstFreeKickTaker");
}

int SetFirstCornerTaker()
{
    return Pending("SetFirstCornerTaker");
}

int SetFirstPenaltyTaker()
{
    return Pending("SetFirstPenaltyTaker");
}

int ButtonExpandSquadSelectPanel()
{
    return Pending("ButtonExpandSquadSelectPanel");
}

int ToggleTacticsPanelMode()
{
    return Pending("ToggleTacticsPanelMode");
}

int ButtonSaveTactics()
{
    return Pending("ButtonSaveTactics");
}

int ButtonDeleteTactics()
{
    return Pending("ButtonDeleteTactics");
}

int SelectPreferredFormation()
{
    return Pending("SelectPreferredFormation");
}

int SetUpScreen_Club(const std::shared_ptr<TClub>& club)
{
    (void)club;
    return Pending("SetUpScreen_Club");
}

int SetUpPanel_ClubProfile(const std::shared_ptr<TClub>& club)
{
    (void)club;
    return Pending("SetUpPanel_ClubProfile");
}

int ButtonViewStadium(int show)
{
    (void)show;
    return Pending("ButtonViewStadium");
}

int UpdateDivisionComboList()
{
    return Pending("UpdateDivisionComboList");
}

int UpdateClubComboList()
{
    return Pending("UpdateClubComboList");
}

int ClubComboSelected()
{
    return Pending("ClubComboSelected");
}

int ButtonPlayerRequest()
{
    return Pending("ButtonPlayerRequest");
}

int GoToPersonScreen()
{
    return Pending("GoToPersonScreen");
}

int ButtonChangeBootColour(int which)
{
    (void)which;
    return Pending("ButtonChangeBootColour");
}

int ButtonChangeHairColour()
{
    return Pending("ButtonChangeHairColour");
}

int TogglePersonScreen()
{
    return Pending("TogglePersonScreen");
}

int SetUpPanel_PersonProfile(const std::shared_ptr<TPerson>& person)
{
    (void)person;
    return Pending("SetUpPanel_PersonProfile");
}

int SetUpPanel_PersonHealth(const std::shared_ptr<TPerson>& person)
{
    (void)person;
    return Pending("SetUpPanel_PersonHealth");
}

int SetUpPanel_PersonAttributes(const std::shared_ptr<TPerson>& person)
{
    (void)person;
    return Pending("SetUpPanel_PersonAttributes");
}

int SquadListPersonActivated()
{
    return Pending("SquadListPersonActivated");
}

int SquadListPersonSelected()
{
    return Pending("SquadListPersonSelected");
}

int SetUpPanel_Squad(const std::shared_ptr<TClub>& club, int sortMode, int reset)
{
    (void)club;
    (void)sortMode;
    (void)reset;
    return Pending("SetUpPanel_Squad");
}

int SetRelationBarColour(const std::shared_ptr<vex_TProgressBar>& bar)
{
    (void)bar;
    return Pending("SetRelationBarColour");
}

#define KORVANE_PENDING_HOOK(name)      \
    int name()                          \
    {                                   \
        static bool logged = false;     \
        return NotYet(#name, logged);   \
    }

KORVANE_PENDING_HOOK(DrawTacticsBoard)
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

