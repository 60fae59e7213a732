// The user's club history: one row of table personstatsclubhistory for each club he has left.
#pragma once

// Records the club he leaves with the transfer fee. Returns 0.
int UpdateCareerHistory(int clubId, int fee);
