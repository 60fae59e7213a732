// Actions of screens that are being built beside the shell, each in its least form: it writes one log line
// and gives the neutral answer, so the dispatcher's rows and the screen switches can call them now. Each goes
// when its screen's own body arrives.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/DateTime.h"
#include "shell/MessageBox.h"
#include "shell/StartUpWiring.h"
#include "shell/WebLinks.h"

class TClub;
class TPerson;
class vex_TProgressBar;


// Fixture screen.
int ToggleFixturesLocalGlobal();

// Tournament screen.
int GoToTournamentScreen();
int ButtonTournamentPreviousGroup();
int ButtonTournamentNextGroup();
int ButtonTournamentFirstDate();
int ButtonTournamentPreviousDate();
int ButtonTournamentToday();
int ButtonTournamentNextDate();
int ButtonTournamentLastDate();
int ButtonTournamentClubInternational();
int ButtonTournamentScope();
int TournamentCompetitionComboChanged();
int TournamentCompetitionSelected();
int UpdatePromPlaceInfo();
int UpdateTournamentStatistics(int step);

// Squad selection, set-piece takers and tactics.
int ButtonControlPlayerOrTeam();
int SetFirstFreeKickTaker();
int SetFirstCornerTaker();
int SetFirstPenaltyTaker();
int ButtonExpandSquadSelectPanel();
int ToggleTacticsPanelMode();
int ButtonSaveTactics();
int ButtonDeleteTactics();
int SelectPreferredFormation();

// Club and person screens, choosers and squad list.
int SetUpScreen_Club(const std::shared_ptr<TClub>& club);
int SetUpPanel_ClubProfile(const std::shared_ptr<TClub>& club);
int ButtonViewStadium(int show);
int UpdateDivisionComboList();
int UpdateClubComboList();
int ClubComboSelected();
int ButtonPlayerRequest();
int GoToPersonScreen();
int ButtonChangeBootColour(int which);
int ButtonChangeHairColour();
int TogglePersonScreen();
int SetUpPanel_PersonProfile(const std::shared_ptr<TPerson>& person);
int SetUpPanel_PersonHealth(const std::shared_ptr<TPerson>& person);
int SetUpPanel_PersonAttributes(const std::shared_ptr<TPerson>& person);
int SquadListPersonActivated();
int SquadListPersonSelected();
int SetUpPanel_Squad(const std::shared_ptr<TClub>& club, int sortMode, int reset);
int SetRelationBarColour(const std::shared_ptr<vex_TProgressBar>& bar);


// Canvas draw hooks: pictures of the career screens.
int DrawTacticsBoard();
int DrawTacticsDisplay();
int DrawTrainingImage1();
int DrawTrainingImage2();
int DrawTrainingImage3();
int DrawRelationImage1();
int DrawRelationImage2();
int DrawRelationImage3();
int DrawRelationImage4();
int DrawRelationImage5();
int DrawRelationImage6();
int DrawRelationImage7();
int DrawRelationImage8();

