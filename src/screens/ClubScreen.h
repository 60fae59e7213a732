// The club screen: one club's profile, next fixture, league table around it, manager, squad personality
// and the squad list, with the shared values of the club and person screens.
#pragma once
#include <memory>

class TClub;

// The squad panel's layout: 0 collapsed (profiles beside the squad), 1 expanded (the line-up board).
extern int gSquadPanelExpanded;
// The selection number picked first for a swap on the line-up, -1 none.
extern int gPickedSelectionSlot;

// The club screen for the club (every caller passes the current club). Returns 0.
int SetUpScreen_Club(const std::shared_ptr<TClub>& club);
// The club profile panel, laid out for the screen on show. Returns 0.
int SetUpPanel_ClubProfile(const std::shared_ptr<TClub>& club);
// The league table around the current club. Returns 0.
int UpdateLeagueTable();
// The squad's personality averages and harmony. Returns 0.
int SetUpPanel_ClubPersonalities();
// The person's coaching percentage: sixteen abilities and keeper coaching over 17.
int GetCoachingAbility(int personId);
// 1 opens the current club's stadium on the globe, 0 closes it. Returns 0.
int ButtonViewStadium(int show);
// GoToClubScreen and GoToClubScreenFor are the shell's (shell/ScreenSwitching.h).
// The current club, or the dummy club of id 0 when there is none.
std::shared_ptr<TClub> CurrentClubOrDummy();
