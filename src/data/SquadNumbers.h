// Squad numbers: shirt numbers kept unique within each club, free numbers handed to players without one,
// the user's preferred number, a number for a new signing by his position, and the squad status bands.
#pragma once
#include <string>
#include <vector>

// A holder of a squad number while duplicates are removed.
struct TSquadNoCheck {
    int id = 0;
    int sqdno = 0;
};

// Gives the user's player his preferred number and renumbers his club around it. Returns 0.
int CheckMyPreferredSquadNo();
// Fixes the numbers of every simulated club. Returns 0.
int CheckForDuplicateSquadNumbersAll();
// Removes duplicate numbers (the lowest id keeps one, the user's player always), then numbers the players
// without one. Returns 0.
int FixDuplicateSquadNumbers(int clubId);
// The statements that give each unnumbered player of the club a free number; nothing is run.
std::vector<std::string> AssignFreeSquadNumbers(int clubId);
// The lowest free number that suits the person's position, 0 when none.
int GetFreeSquadNoForPosition(int personId, int clubId);
// Rewrites the club's squad status bands by global rank: 2 the best, 1 the next fourteen, 0 the rest.
int RefreshSquadStatus(int clubId);
