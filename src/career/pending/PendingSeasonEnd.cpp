// Temporary bodies until cup progress and promotion are built.
#include "career/CupProgress.h"
#include "career/Promotion.h"
#include "data/Log.h"

// Accepts the cup progress and promotion calls without moving a club or fixture.
int DoCupTeamProgress(int, TFixture&) { WriteLog("DoCupTeamProgress"); return 0; }
int ReplayDateClashes(const TDateTime&, int, int) { return 0; }
int DoPromotionPlaces(int, int, int) { WriteLog("DoPromotionPlaces"); return 0; }
int PromoteClub(int, int, int, const TLeague*, int, int, int, int) { return 0; }
int DoLeagueContinuation(int, int, int) { return 0; }
// True for any arguments, so a caller that tests for completion goes straight on.
bool CompetitionComplete(int, int) { return true; }
