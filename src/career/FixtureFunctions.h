// Season links of the career: the promotion places selected by parent or by target, the number of teams
// a competition receives from its feeders, the competitions that run in a career's first season only, and
// the first leg of a two-legged tie.
#pragma once
#include <string>
#include <vector>

// Appends the places whose parent is the competition to gPromotionPlaceList (emptied first when clear is
// not 0). Returns 0.
int SelectPromotionPlacesByParentId(int parentId, int clear);
// Refills gPromotionPlaceList with the places leading into the competition. Returns 0.
int SelectPromotionPlacesByPromotionToId(int promotionToId);

// The number of teams the competition receives; fill not 0 also leaves its feeding places in
// gPromotionPlaceList, fill 0 gives the teams left after its own rounds.
int GetNoofTeamsInRound(int competitionId, int fill);

class TFixture;

// The scores of the first leg of the second leg's tie, in the first leg's own orientation (score1 the goals
// of the first leg's home team); a first leg not yet written back is read from gFixtureList. The outputs stay
// as they were when no first leg is found. Returns 0.
int GetFirstLegResult(const TFixture& secondLeg, int& score1, int& score2);

// One competition id per line of Settings/RunOnceComps.ini.
extern std::vector<std::string> listRunOnceComps;
// Reads Settings/RunOnceComps.ini (or the file given) into listRunOnceComps. Returns 0.
int SetUpRunOnceComps(const std::string& fileName = "Settings/RunOnceComps.ini");
// 1 when the id is on the run-once list.
int IsRunOnceComp(int competitionId);

// Continental entries of each nation (ids as text) whose domestic competitions have all finished. Returns 0.
int CheckLeagueCompleted(const std::vector<std::string>& nationIds);
// Continental entries of the continent's unsimulated nations; also drops the run-once competitions after the
// first season. Returns 0.
int DoContinentalPromotionsForNonSimulatedNations(int continentId);
// The number of clubs already entered into the competition.
int CountPreQualifiedEntries(int competitionId);
// Marks past unplayed fixtures of simulated competitions as played. Returns 0.
int CloseOverdueFixtures();
// The same for the listed competitions only. Returns 0.
int CloseOverdueFixtures(const std::vector<int>& competitionIds);
