// Picking the teams of one match day of the full world: every club of each nation's top division loaded
// with its squad and the computer's line-up, from the person table or from the match day's quick copy.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <string>
#include <vector>

#include "BenchWorld.h"
#include "data/Club.h"
#include "data/ClubQueries.h"
#include "data/DateTime.h"
#include "data/PersonQueries.h"
#include "data/SQLiter.h"
#include "data/TempTables.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace {

const std::string kWorld = std::string(KORVANE_SOURCE_DIR) + "/game/Database/KRV4.db";

std::vector<int> gTopDivisionClubs;

// The full world copied into the working database; false when it is missing.
bool OpenFullWorld()
{
    static int state = 0;  // 0 not tried, 1 open, -1 missing
    if (state != 0) return state == 1;
    state = -1;
    if (!CopyWorldIntoMemory(kWorld)) return false;
    CreatePersonTables();
    CreateTempPersonTable2();
    SeedRnd(2008);
    gGameDate.Set_DateSerial(2008, 8, 9);
    // Each nation's first domestic league is its top division.
    sqlite3_stmt* stmt = gDB.PrepareQuery(
        "SELECT id FROM club WHERE division IN (SELECT min(id) FROM competition WHERE competitiontype = 0 AND "
        "locale = 0 AND level = 0 GROUP BY based) ORDER BY id");
    while (gDB.StepQuery(stmt) == CSQL_ROW) gTopDivisionClubs.push_back(gDB.PInt(stmt, "id"));
    gDB.FinalizeQuery(stmt);
    state = gTopDivisionClubs.empty() ? -1 : 1;
    return state == 1;
}

void PickMatchDay(benchmark::State& state, int quick)
{
    if (!OpenFullWorld()) {
        state.SkipWithError(("the full world " + kWorld + " is missing").c_str());
        return;
    }
    int64_t clubs = 0;
    for (auto _ : state) {
        for (int id : gTopDivisionClubs) {
            TClubPtr club = SelectClub(id, 1, quick);
            benchmark::DoNotOptimize(club);
            ++clubs;
        }
    }
    gClubList.clear();
    gPersonList.clear();
    state.counters["clubs"] = static_cast<double>(gTopDivisionClubs.size());
    state.counters["clubs/s"] = benchmark::Counter(static_cast<double>(clubs), benchmark::Counter::kIsRate);
}

// The computer's line-up alone, squads already loaded: what the team pick costs beside the database.
void BM_ComPickTeamOnly(benchmark::State& state)
{
    if (!OpenFullWorld()) {
        state.SkipWithError(("the full world " + kWorld + " is missing").c_str());
        return;
    }
    std::vector<TClubPtr> clubs;
    for (size_t i = 0; i < gTopDivisionClubs.size() && i < 200; ++i) clubs.push_back(SelectClub(gTopDivisionClubs[i], 0, 1));
    int64_t picks = 0;
    for (auto _ : state) {
        for (const TClubPtr& club : clubs) club->ComPickTeam(0);
        picks += static_cast<int64_t>(clubs.size());
    }
    gClubList.clear();
    gPersonList.clear();
    state.counters["teams/s"] = benchmark::Counter(static_cast<double>(picks), benchmark::Counter::kIsRate);
}

void BM_MatchDayTeamsFull(benchmark::State& state) { PickMatchDay(state, 0); }
void BM_MatchDayTeamsQuick(benchmark::State& state) { PickMatchDay(state, 1); }

} // namespace

BENCHMARK(BM_MatchDayTeamsFull)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatchDayTeamsQuick)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComPickTeamOnly)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
