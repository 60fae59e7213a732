// Season links of the career: the promotion places selected by parent or by target, the number of teams
// a competition receives from its feeders, and the competitions that run in a career's first season only.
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

// One competition id per line of Settings/RunOnceComps.ini.
extern std::vector<std::string> listRunOnceComps;
// Reads Settings/RunOnceComps.ini (or the file given) into listRunOnceComps. Returns 0.
int SetUpRunOnceComps(const std::string& fileName = "Settings/RunOnceComps.ini");
// 1 when the id is on the run-once list.
int IsRunOnceComp(int competitionId);
