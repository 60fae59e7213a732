// Lasting career figures from a match played out in full.
#pragma once

class TClub;

// Commits the match figures of every person of both squads for the statistics set (0 league, 1 cup,
// 2 continental, 3 international); motmId is the man of the match or 0. Returns 0.
int CommitPlayerMatchStats(TClub& club1, TClub& club2, int statSet, int motmId);
