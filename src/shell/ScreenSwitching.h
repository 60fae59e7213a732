// Screen switching: the moves between the career's screens, the two screens that toggle back to where the
// user came from, leaving a career, the menu bar and its header bar, and the match screen's buttons.
#pragma once
#include <string>

class TFixture;

// Each shows its screen, sets it up and offers its one-time tip. Return 0.
int GoToHomeScreen();
int GoToClubScreen();
int GoToClubScreenFor();
int ButtonCasino();
int GoToSearchScreen();
int GoToFixtureScreen();
int GoToClubFixturesScreen();
int GoToFinanceScreen();
int GoToRelationScreen();
int GoToAwardScreen();

// The options and newspaper screens open over the current screen and return to it. Return 0.
int ToggleOptionsScreen();
void ToggleNewspaperScreen(const std::string& text);
// The screen each of them returns to.
extern std::string gOptionsReturnScreen;
extern std::string gNewspaperReturnScreen;

int ButtonHelp();
// Continue: the next days, or the press handed to the running match or race.
int ButtonContinue(TFixture* fixture);
int ButtonMatchOptions();
int QuitMatchButton();
int ButtonReplay(TFixture* fixture);
// 1 when the first game object holds more than 10 replay frames.
int HasReplayData();
int ButtonPickTeam();

// The start screen's exit button ends the main loop; its music button turns the music off, or back to 50.
int ButtonExit();
int ButtonMusic();

// Leaves the career for the start screen: saved unless it is still being created. Return 0.
int QuitToStartScreen();
int ResetToStartScreen();

// Marks the active screen's menu button, shows the header bar and lays out the right-hand buttons.
int UpdateMenuBar();
// The header bar: 0 cash, 1 free time, 2 energy; any other mode does nothing.
int UpdateHeaderPanel(int mode);
