// Temporary bodies until the match day is built.
#include "career/MatchDay.h"
#include "career/QuickResult.h"
#include "data/FixtureData.h"
#include "data/Log.h"

// Holds the shared match statistics lists and answers the match day calls with fixed results,
// leaving the clubs passed in unchanged.
std::vector<std::shared_ptr<TPersonMatchStats>> TPersonMatchStats::l_Team1Stats;
std::vector<std::shared_ptr<TPersonMatchStats>> TPersonMatchStats::l_Team2Stats;
std::vector<std::string> TPersonMatchStats::l_StatQueries;
int TPersonMatchStats::SetUpStatLists() { l_Team1Stats.clear(); l_Team2Stats.clear(); l_StatQueries.clear(); return 0; }
int TPersonMatchStats::CreateQueriesAll() { return 0; }
int TPersonMatchStats::CreateQueries() { return 0; }
int TPersonMatchStats::CommitQueries() { return 0; }
int PlayMatches(const TDateTime&) { WriteLog("PlayMatches"); return 0; }
// The player himself comes back as his own team mate, so the id stays a real one.
int GetRandomTeamMateId(int personId, TClub&) { return personId; }
int GetRandomOpponentId(TClub&) { return 0; }
// Each fixture ends 1-0, whichever clubs meet; CalculateResult relies on this too.
int GetQuickResult(TFixture& f) { f.m_Score1 = 1; f.m_Score2 = 0; f.m_ResultType = 1; f.m_Result = 1; return 0; }
int ResolveWalkover(TFixture&) { return 0; }
int DoPlayerStats(TFixture&) { return 0; }
