// Person queries: the next free person id, display names, the user's current club and the club-history
// side table.
#pragma once
#include <string>

// The highest person id above 0 plus 1; 1 for an empty table.
int GetNextPersonId();
// The known name when set (not "", " " or "None"); else the last name when lastNameOnly and it is set;
// else first and last name with a blank between them when both are set.
std::string GetPersonName(int id, int lastNameOnly);
// The club the user's player plays for: his loan club while on loan, else his own club.
int GetMyCurrentClub();
// Creates personstatsclubhistory; on a save that has it the statement fails without effect. Returns 0.
int CreatePersonClubHistoryTable();
