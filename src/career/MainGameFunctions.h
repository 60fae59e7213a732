// The day loop: the shared switches that decide where a run of days stops, the loading screen shown
// while days and other long jobs run, the refresh of the user's loaded person and club, and the list of
// competitions set up only once in a career.
#pragma once
#include <string>
#include <vector>

// 1: any fixture of the world stops the days; 0: only fixtures of the user's own competitions.
extern int gFixtureSwitch;
// 1 when the day loop stopped on a fixture day that is still to be played.
extern int bFixturesToday;
// Competitions whose set-up runs only once in a career, from Settings/RunOnceComps.ini.
extern std::vector<std::string> gRunOnceComps;

// Shows the loading screen with its progress bar at percent and the caption; 0 or above 99 returns to
// the screen that was showing. Returns 0.
int UpdateLoadingScreen(int percent, const std::string& caption);
// Reloads gMyPerson and gMyClub after changes. Returns 0.
int RefreshCurrentPersonAndClub();
// Reads Settings/RunOnceComps.ini into gRunOnceComps.
void SetUpRunOnceComps();
