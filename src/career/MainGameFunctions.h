// The day loop: the shared switches that decide where a run of days stops and the refresh of the user's
// loaded person and club; the loading screen shown while days and other long jobs run (base/LoadingBar.h)
// is implemented here.
#pragma once

// 1: any fixture of the world stops the days; 0: only fixtures of the user's own competitions.
extern int gFixtureSwitch;
// 1 when the day loop stopped on a fixture day that is still to be played.
extern int bFixturesToday;

// Reloads gMyPerson and gMyClub after changes. Returns 0.
int RefreshCurrentPersonAndClub();
