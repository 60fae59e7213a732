// Temporary bodies until the simulated match is built.
#include "career/MatchStats.h"
#include "career/QuickResult.h"
#include "career/SimulatedMatch.h"
#include "data/Log.h"

// Gives a simulated match the fixed score of GetQuickResult, written into the caller's fixture,
// and reports each person as neither on the pitch nor available.
int CalculateResult(TFixture& fixture, const TDateTime&, int, std::shared_ptr<TClub>, std::shared_ptr<TClub>)
{
    GetQuickResult(fixture);
    return 0;
}
int IsOnPitch(const TPerson&) { return 0; }
int IsAvailableSub(const TPerson&) { return 0; }
int CommitPlayerMatchStats(TClub&, TClub&, int, int) { WriteLog("CommitPlayerMatchStats"); return 0; }
