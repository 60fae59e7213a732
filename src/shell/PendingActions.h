// Functions of screens still to come that the shell already calls: each answers as its screen would when
// it has nothing to show. The draw hooks write one log line the first time they are called, the actions one
// a call. Each goes when its screen's own body arrives.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/DateTime.h"

class TClub;
class TPerson;
class vex_TProgressBar;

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

// The help pages; the canvas of the help pop-up draws the current page.
class THelpPage {
public:
    static int DrawHelp();
};

// Start screen.
int ButtonNewGame();
int ButtonLoadGamePanel();
int ButtonQuickMatchPanel();
int ButtonReplaysPanel();
int ButtonLoadGame();
int ButtonDeleteGame();

// New-career wizard.
int ButtonNewPlayerBack();
int ButtonNewPlayerForward();
int UpdateNewPlayerTextures(int skin, int hairColour, int hairStyle, int eye, int clubId, int squadNumber);
int HideNewPlayerPreview();
int UpdateBodySizeLabels(int height, int weight);
int UpdateDivisionCmb();
int UpdateFavDivisionCmb();
int UpdateHateDivisionCmb();
int UpdateClubCmb();
int UpdateFavClubCmb();
int UpdateHateClubCmb();
int MoveLeague(int n);
int CleanSaveNameField();
int ApplySkillPreset();
int UpdateFitnessSliders(int n);
int UpdateTechnicalSliders(int n);
int UpdateTacticalSliders(int n);

// Help pages.
int ShowHelp();

// Fixture screen.
// 0: the fixture screen lists the user's fixtures; 1: his club's.
extern int gFixtureClubView;
int SetUpScreen_Fixtures();
int ButtonFixturesFirstDate(int global);
int ButtonFixturesPreviousDate(int global);
int ButtonFixturesToday(int global);
int ButtonFixturesNextDate(int global);
int ButtonFixturesLastDate(int global);
int ToggleFixturesLocalGlobal();
int UpdateFixtureList(const TDateTime& date, int global, int filterIndex);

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

