// The fixture screen: one date's fixtures across the user's competitions (or every one) with a competition
// filter and date navigation, or every fixture of the current club; and the competition lists that decide
// which competitions count as the user's.
#pragma once
#include <vector>

#include "data/Competition.h"
#include "data/DateTime.h"

// 0 the date view, 1 the club view.
extern int gFixtureClubView;
// The date the date view shows; the tournament screen lists its fixtures too.
extern TDateTime gFixtureViewDate;
// The fixtures expected on the game date plus 1: the match day's progress bar counts against it.
extern int gFixturesTodayCount;
// The competition ids (texts) behind the filter's items; item 0 is "All" with id "0".
extern std::vector<std::string> gFixtureCompIds;

// Sorts the global competition list in mode 3, then returns it (global not 0) or a new list of the user's own
// competitions in that order.
TCompetitionList BuildCompetitionLists(int global);

// Fills the screen in the view gFixtureClubView names (the date view without a current club).
void SetUpScreen_Fixtures();
// The date view of date over the competitions of the list; filterIndex -1 lists every competition.
void UpdateFixtureList(const TDateTime& date, int global, int filterIndex);
// Every fixture of the current club, the last one played selected.
void UpdateClubFixtureList();
// One row per competition and match day of the season.
void ShowSeasonSchedule();
void ButtonFixturesFirstDate(int global);
void ButtonFixturesPreviousDate(int global);
void ButtonFixturesToday(int global);
void ButtonFixturesNextDate(int global);
void ButtonFixturesLastDate(int global);
// The earliest first fixture of the list's competitions (1 January 9999 when none has fixtures) and the latest
// last fixture (the zero date when none).
TDateTime GetEarliestFixtureDate(int global);
TDateTime GetLatestFixtureDate(int global);
void ToggleClubFixtureView();
