// One simulated match of the small world: the whole match played alone (both squads loaded, ninety-one
// minutes, the figures committed) and the minutes alone on two squads already loaded.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>
#include <utility>
#include <vector>

#include "BenchWorld.h"
#include "career/SimulatedMatch.h"
#include "data/Club.h"
#include "data/ClubQueries.h"
#include "data/DateTime.h"
#include "data/FixtureData.h"
#include "data/PersonQueries.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "data/TempTables.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace {

// Times a league match between clubs 1001 and 1002 in two ways over one shared in-memory world.
// Both benchmarks call OpenSmallWorld first, which builds the world once per process, and both
// take their fixture from LeagueFixture. The first runs CalculateResult from the fixture alone;
// the second loads the two squads once and times PlaySimulatedMinutes, putting the players back to
// their starting state before each pass.
const std::string kWorld = std::string(KORVANE_BINARY_DIR) + "/worlds/KRV4-small.db";
constexpr int kHome = 1001;
constexpr int kAway = 1002;

// The small world in the working database with every person's health and statistics rows.
bool OpenSmallWorld()
{
    static int state = 0;  // 0 not tried, 1 open, -1 missing
    if (state != 0) return state == 1;
    // Set before the copy, so a failed copy is remembered: later calls return false at once
    // instead of trying again.
    state = -1;
    if (!CopyWorldIntoMemory(kWorld)) return false;
    CreatePersonTables();
    // One transaction around the inserts, so SQLite does not commit after each statement.
    gDB.Query("BEGIN;");
    gDB.Query("INSERT INTO personhealth (id, energy, confidence, injurytype, injurylength) "
              "SELECT id, 100, 60, 0, 0 FROM person");
    for (const char* table : {"personstatsleague", "personstatscup", "personstatscontinent",
                              "personstatsinternational", "personstatscareer"})
        gDB.Query(std::string("INSERT INTO ") + table + " (id) SELECT id FROM person");
    gDB.Query("COMMIT;");
    CreateTempPersonTable2();
    // Seeded once per process, not per pass, so successive passes draw different numbers from one
    // repeatable sequence.
    SeedRnd(2008);
    gGameDate.Set_DateSerial(2008, 8, 9);
    state = 1;
    return true;
}

TFixture LeagueFixture()
{
    TFixture fixture;
    fixture.m_HomeTeam = kHome;
    fixture.m_AwayTeam = kAway;
    fixture.m_MatchType = 1;
    // The competition is the home club's division, read from the database, so the world must be
    // open before this is called.
    fixture.m_CompetitionId = GetDbInt("division", "club", kHome);
    return fixture;
}

void BM_CalculateResultAlone(benchmark::State& state)
{
    if (!OpenSmallWorld()) {
        state.SkipWithError("small world missing");
        return;
    }
    for (auto _ : state) {
        TFixture fixture = LeagueFixture();
        benchmark::DoNotOptimize(CalculateResult(fixture, gGameDate, -1, nullptr, nullptr));
    }
}
BENCHMARK(BM_CalculateResultAlone)->Unit(benchmark::kMillisecond);

void BM_SimulatedMinutes(benchmark::State& state)
{
    if (!OpenSmallWorld()) {
        state.SkipWithError("small world missing");
        return;
    }
    const TClubPtr home = SelectClub(kHome, 1, 1);
    const TClubPtr away = SelectClub(kAway, 1, 1);
    // The selection numbers as loaded, kept so that each pass can start from the same line-up.
    std::vector<std::pair<TPersonPtr, int>> lineUps;
    for (const TClubPtr& club : {home, away})
        for (const TPersonPtr& p : *club->l_Squad) lineUps.emplace_back(p, p->m_SelectionNo);
    for (auto _ : state) {
        // The reset and the new fixture stay outside the measured time.
        state.PauseTiming();
        home->m_SubsUsed = away->m_SubsUsed = 0;
        for (const auto& [p, selectionNo] : lineUps) {
            p->ResetMatchStats();
            p->m_SelectionNo = selectionNo;
            p->m_EnergyF = 100;
        }
        TFixture fixture = LeagueFixture();
        state.ResumeTiming();
        benchmark::DoNotOptimize(PlaySimulatedMinutes(fixture, *home, *away, -1, 0));
    }
}
BENCHMARK(BM_SimulatedMinutes)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
