// Daily career checks: the newspaper button after the user's match, the transfer window's news, national
// squads around their tournaments, the yearly player awards, and the interface sounds that news and boxes play.
#pragma once
#include <string>
#include <utility>
#include <vector>

// Shows or hides the newspaper button for the days after the user's match. Returns 1 when it showed it.
int CheckNewspaperButton();
// Plays interface sound number: 0 click, 1 open, 2 newspaper, 3 personal news, 4 injury recovery, 5 cash,
// 6 achievement. Returns 0.
int PlayGuiSound(int sound);
// Transfer-window news and the day's negotiations. Returns 1 when window news was posted.
int DoTransferWindowNews();
// Calls up and releases national squads around their tournaments. Returns 0.
int SetUpIntCompSquads();
// Calls up the national squads of the start competition's teams two weeks before its first fixture, until
// the end competition's last fixture; on any other day clears the selections whose end has passed.
// Returns 0.
int DoSquadSelectionForComp(int startCompetitionId, int endCompetitionId);
// Hands out the player awards on their dates. Returns 1 when an award ceremony took place.
int CheckPlayerAwards();

// The tournament list of the program folder, one "start,end" pair of competition ids a line.
inline constexpr const char* kIntCompsFile = "Settings/IntComps.ini";
// The pairs of the file; a line without a comma is skipped (logged when logSkipped is not 0). False when the
// file cannot be opened.
bool ReadIntComps(const std::string& path, std::vector<std::pair<int, int>>& tournaments, int logSkipped);
// The start-up's check of the tournament list: ends the program when it cannot be opened. Returns 0.
int CheckIntCompsFile();
