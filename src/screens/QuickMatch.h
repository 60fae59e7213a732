// The start screen's quick match and replays panels: the sides' choosers, the match and the replay files.
#pragma once

// Each returns 0.
int UpdateQuickDivisionCmb1(int n);
int UpdateQuickDivisionCmb2(int n);
int UpdateQuickClubCmb1();
int UpdateQuickClubCmb2();
int UpdateQuickMatchTypeLabels();
int ButtonQuickMatchPlay();
int ButtonLoadReplay();
int ButtonDeleteReplay();
// Fill the quick-match panel's team choosers and the replay list.
int SetUpQuickMatchPanel();
int FillReplaysTable();
// The two sides' flags and combo items in Settings/QuickTeams.ini, and back.
void WriteQuickTeams();
void ReadQuickTeams();

class TFixture;
// Fresh health rows for both sides of a quick match. Returns 0.
int SetUpHealthTableForQuickMatch(const TFixture& fixture);
