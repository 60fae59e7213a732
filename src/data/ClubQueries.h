// Club selection queries: filling the shared club list with the clubs of a division, a nation, a
// continental competition or a qualification rule, club names, stadium positions, the counts that size a
// qualifying round and the regional split of a nation's clubs.
#pragma once
#include <memory>
#include <string>

class TFixture;

// Each filler appends quick club records to gClubList, emptied first when clear is not 0. Returns 0.
int SelectClubsByDivision(int divisionId, int clear, int unused = 0);
int SelectClubsByNation(int nationId, int clear);
int SelectClubsByContinentalComp(int competitionId, int clear);
int SelectClubsByContinentalComp2(int competitionId, int clear);
// Rule 101: clubs free for a continental qualifier; 107: clubs entered in a continental competition.
int SelectClubsByCondition(int divisionId, int rule, int clear);
// The club at the place (from 1) of the competition's standings.
int SelectClubsByLeaguePlace(int competitionId, int place, int clear);

// Below 0 "Team n"; short 0 the full name, else the short name (the full one when that is empty).
std::string GetClubName(int clubId, int shortName);
// The club's next unplayed fixture, null when none.
std::shared_ptr<TFixture> GetNextFixture(int clubId);
int GetNextClubId();
float GetClubLatitude(int clubId);
float GetClubLongitude(int clubId);

int CountClubsInDivision(int divisionId);
int CountTeamsNotInContinentalComps(int divisionId);
int CountContinentalCompsOfClubs(int divisionId);
int CountClubsInDivisionRegion(int divisionId, int region);
// Splits the clubs of the competition's nation into two regions by stadium position. Returns 0.
int SetUpRegionsByStadiumLocation(int competitionId);
