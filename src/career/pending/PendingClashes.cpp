// Temporary bodies until fixture clashes and continental entries are built.
#include "career/FixtureClashes.h"
#include "career/FixtureFunctions.h"
#include "data/FixtureData.h"
#include "data/Log.h"

// Answers the clash, rearrangement and league completion calls without changing a fixture or
// competition: the integer results are always 0.
int CheckFullClubCupClashes(const TCompetitionList*) { WriteLog("CheckFullClubCupClashes"); return 0; }
// Returns a new default fixture, not null, so a caller can dereference the result.
std::shared_ptr<TFixture> ReArrangeFixture(int, TCompetition&) { return std::make_shared<TFixture>(); }
int CheckFixtureDateClashes(TFixture&, int) { return 0; }
int CheckLeagueCompleted(const std::vector<std::string>&) { WriteLog("CheckLeagueCompleted"); return 0; }
int DoContinentalPromotionsForNonSimulatedNations(int) { return 0; }
int CountPreQualifiedEntries(int) { return 0; }
int CloseOverdueFixtures() { WriteLog("CloseOverdueFixtures"); return 0; }
