// The day loop: the shared switches that decide where a run of days stops, the loading screen shown
// while days and other long jobs run and the refresh of the user's loaded person and club.
#pragma once
#include <string>

// 1: any fixture of the world stops the days; 0: only fixtures of the user's own competitions.
extern int gFixtureSwitch;
// 1 when the day loop stopped on a fixture day that is still to be played.
extern int bFixturesToday;

// Shows the loading screen with its progress bar at percent and the caption; 0 or above 99 returns to
// the screen that was showing. Returns 0.
int UpdateLoadingScreen(int percent, const std::string& caption);
// Reloads gMyPerson and gMyClub after changes. Returns 0.
int RefreshCurrentPersonAndClub();
