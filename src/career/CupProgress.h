// Knockout ties: winners move on to the next round, level ties get a replay.
#pragma once

class TDateTime;
class TFixture;

// Moves the tie of the fixture on. Returns 0.
int DoCupTeamProgress(int competitionId, TFixture& fixture);
// 1 when either club (or their nation) has an unplayed fixture within a day of the date.
int ReplayDateClashes(const TDateTime& date, int teamA, int teamB);
