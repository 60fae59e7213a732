// Club selection queries: one club or national team loaded whole; filling the shared club list with the
// clubs of a division, a nation, a continental competition or a qualification rule, club names, stadium positions, the counts that size a
// qualifying round and the regional split of a nation's clubs.
#pragma once
#include <memory>
#include <string>

class TClub;
class TFixture;

// One team loaded whole: manager, formation and squad (squad mode 1 also picks the computer's team and
// writes it). gClubList holds only that team afterwards. Null when there is no such row.
std::shared_ptr<TClub> SelectClub(int clubId, int squadMode, int quick);
std::shared_ptr<TClub> SelectNationalTeam(int nationId, int squadMode, int quick);
// One club of the division without a second continental entry, the stronger likelier.
int SelectRandomClubForContinentalComp(int divisionId, int clear);
// One club of the league's nation without a continental entry, the stronger likelier, entered in the league.
int SelectRandomClubForContinentalCompFromLeague(int leagueId, int clear);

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
// The club's last played fixture, null when none.
std::shared_ptr<TFixture> GetLastPlayedFixture(int clubId);
// The display names of the club's rivals, joined without separator.
std::string GetClubRivalNames(int clubId);
// 1 when the nation has a club (a simulated one when asked).
int NationHasSimulatedClub(int nationId, int simulatedOnly);
int GetNextClubId();
// Mean whole-number global rank of the club's players; 0 without players.
float GetClubAverageRank(int clubId);
float GetClubLatitude(int clubId);
float GetClubLongitude(int clubId);

int CountClubsInDivision(int divisionId);
int CountTeamsNotInContinentalComps(int divisionId);
int CountContinentalCompsOfClubs(int divisionId);
int CountClubsInDivisionRegion(int divisionId, int region);
// Splits the clubs of the competition's nation into two regions by stadium position. Returns 0.
int SetUpRegionsByStadiumLocation(int competitionId);
