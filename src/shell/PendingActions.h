// Actions of screens that are being built beside the shell, each in its least form: it writes one log line
// and gives the neutral answer, so the dispatcher's rows and the screen switches can call them now. Each goes
// when its screen's own body arrives.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/DateTime.h"
// The club, person, squad, tactics and tournament screens' own actions.
#include "screens/ClubChoosers.h"
#include "screens/ClubScreen.h"
#include "screens/PersonScreen.h"
#include "screens/PersonStats.h"
#include "screens/Relations.h"
#include "screens/SquadList.h"
#include "screens/SquadSelect.h"
#include "screens/TacticsBoard.h"
#include "screens/Tournaments.h"

class TClub;
class TPerson;
class vex_TProgressBar;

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
// The ids behind the title bar's nation, division, club and player choosers (the club ids also behind the
// wizard's club combos).
extern std::vector<std::string> gNationIdList;
extern std::vector<std::string> gDivisionIdList;
extern std::vector<std::string> gClubIdList;
extern std::vector<std::string> gSquadPersonIdList;

// Help pages.
int ShowHelp();

// Fixture screen.
extern TDateTime gFixtureViewDate;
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

// Version check, web links and the shirt-swap picker are the shell's (shell/WebLinks.h, shell/MessageBox.h).
#include "shell/MessageBox.h"
#include "shell/WebLinks.h"

// Canvas draw hooks: portraits and pictures of the career screens.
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
