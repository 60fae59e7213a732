// One busy match day of the full master world: every domestic league plays a round on the same day, about
// a thousand fixtures, with the invented player figures of quick results (argument 0) and without them
// (argument 1, the developer switch that only checks fixtures).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "BenchSize.h"
#include "base/ProgramValues.h"
#include "base/UserIdentity.h"
#include "career/MatchDay.h"
#include "career/QuickResult.h"
#include "data/Competition.h"
#include "data/DateTime.h"
#include "data/FixtureData.h"
#include "data/LoadSave.h"
#include "data/Person.h"
#include "data/PersonGeneration.h"
#include "data/PersonQueries.h"
#include "data/PersonUpkeep.h"
#include "data/SQLiter.h"
#include "data/TempTables.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "screens/Options.h"

namespace {

// Plays one round of all domestic top-level leagues in an in-memory copy of the master world,
// first as a whole day and then split into parts. BuildWorld runs once, and both benchmarks share
// its database, league list and fixture count. The whole-day benchmark resets results and tables
// off the clock before each pass. The parts benchmark collects the day's fixtures once and uses
// its argument to choose the step to time.
const std::string kFullWorld = std::string(KORVANE_SOURCE_DIR) + "/game/Database/KRV4.db";
// Also the sign that the world is built: BuildWorld returns at once when this is not empty.
std::vector<int> gLeagues;
int gFixtures = 0;

// The query has to return a column named id; the ids keep the order of its rows, and no rows give
// an empty list.
std::vector<int> Ids(const std::string& sql)
{
    std::vector<int> ids;
    sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
    while (gDB.StepQuery(stmt) == CSQL_ROW) ids.push_back(gDB.PInt(stmt, "id"));
    gDB.FinalizeQuery(stmt);
    return ids;
}

// The master world with the persons' part of a new career, and a round of every domestic league on the game
// date. False when the master is missing.
bool BuildWorld()
{
    if (!gLeagues.empty()) return true;
    if (!FileExists(kFullWorld)) return false;
    // Seeded before players are generated, so runs start from the same random sequence.
    SeedRnd(2008);
    gDB.Open(":memory:", 1);
    sqlite3* source = nullptr;
    sqlite3_open_v2(kFullWorld.c_str(), &source, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_backup* backup = sqlite3_backup_init(gDB.db, "main", source, "main");
    // A page count of -1 copies the whole database in one step. The master is opened read-only and
    // later writes go to the copy in memory.
    sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    sqlite3_close(source);
    // Has to match the date written into the fixtures below, since this is the day that
    // PlayMatches is given.
    gGameDate.Set_DateSerial(2008, 9, 6);
    gSaveName = "KRV4.db";
    SetDifficulty(3);
    CreateTempTables();
    // Taken before the user's row is inserted, because the new row is generated with this id.
    gMyPersonId = GetNextPersonId();
    gMyClubId = 1001;
    gDB.Query(TPerson::GeneratePlayer(gMyPersonId, gMyClubId, 80, 1, 7, 2, "Ewan", "Tarrant", "Tarrant", 0, 1991, 3,
                                      12, 0, 0, "Kelso", 0, 1));
    ValidateSkillsAll();
    CreatePersonTables();
    CheckPlayerGenerationAll(0);
    UpdateTopGlobalRank();
    gDB.Query("CREATE TABLE IF NOT EXISTS gamedata (id INTEGER, resting INTEGER, spare1 INTEGER)");
    gDB.Query("INSERT INTO gamedata (id, resting, spare1) VALUES(1, 1, 0)");

    gLeagues = Ids("SELECT id FROM competition WHERE competitiontype = 0 AND level = 0 AND locale = 0");
    gDB.Query("BEGIN;");
    for (int league : gLeagues) {
        const std::string n = std::to_string(league);
        CreateFixturesTable(league);
        CreateLeagueTable(league);
        const std::vector<int> clubs = Ids("SELECT id FROM club WHERE division = " + n + " ORDER BY id");
        for (size_t i = 0; i < clubs.size(); ++i) {
            gDB.Query("INSERT INTO league" + n + " VALUES(" + std::to_string(clubs[i]) + ", 1, 0, 0, 0, 0, 0, 0, 0)");
        }
        // Neighbours in the list meet, and with an odd number the last club has no match. Five
        // clubs give two fixtures, with ids 1 and 3, because the id is i + 1 and i moves by two.
        for (size_t i = 0; i + 1 < clubs.size(); i += 2) {
            gDB.Query("INSERT INTO fixtures" + n + " VALUES(" + std::to_string(i + 1) + ", 2008, 9, 6, 1, 0, 1, 0, " +
                      std::to_string(clubs[i]) + ", " + std::to_string(clubs[i + 1]) +
                      ", 0, 0, 0, 0, 0, 0, 0, 0, 0)");
            ++gFixtures;
        }
        // A later round keeps the league unfinished.
        if (clubs.size() >= 2) {
            // The id 9999 keeps clear of the small ids above, and the first pair meets again with
            // the sides swapped a week later. This fixture is not counted in gFixtures.
            gDB.Query("INSERT INTO fixtures" + n + " VALUES(9999, 2008, 9, 13, 2, 0, 1, 0, " + std::to_string(clubs[1]) +
                      ", " + std::to_string(clubs[0]) + ", 0, 0, 0, 0, 0, 0, 0, 0, 0)");
        }
    }
    gDB.Query("COMMIT;");
    TCompetition::SelectCompetitionsAll();
    return true;
}

// Puts fixtures and league tables back to unplayed, so that each iteration has the same round to
// play. Statistics of persons are not put back.
void ResetDay()
{
    gDB.Query("BEGIN;");
    for (int league : gLeagues) {
        const std::string n = std::to_string(league);
        gDB.Query("UPDATE fixtures" + n + " SET result = 0, resulttype = 0, score1 = 0, score2 = 0, pens1 = 0, pens2 = 0");
        gDB.Query("UPDATE league" + n + " SET played = 0, won = 0, drawn = 0, lost = 0, for = 0, against = 0, points = 0");
    }
    gDB.Query("COMMIT;");
}

void BM_FullWorldBusyMatchDay(benchmark::State& state)
{
    if (!BuildWorld()) {
        state.SkipWithError(("full world missing: " + kFullWorld).c_str());
        return;
    }
    // A global switch, so it is set back to 0 after the loop; otherwise the parts benchmark would
    // run under the last argument used here.
    gOnlyCheckFixtures = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        ResetDay();
        state.ResumeTiming();
        benchmark::DoNotOptimize(PlayMatches(gGameDate));
    }
    gOnlyCheckFixtures = 0;
    state.counters["fixtures"] = gFixtures;
    state.counters["competitions"] = static_cast<double>(gCompetitionList.size());
}
// The number of iterations is fixed here and not left to the library, which would otherwise repeat
// the whole benchmark to find one.
BENCHMARK(BM_FullWorldBusyMatchDay)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(5));

// The parts of the day: 0 the temporary tables rebuilt, 1 the invented figures of every fixture queued,
// 2 the queued statements committed.
void BM_FullWorldMatchDayParts(benchmark::State& state)
{
    if (!BuildWorld()) {
        state.SkipWithError(("full world missing: " + kFullWorld).c_str());
        return;
    }
    std::vector<std::shared_ptr<TFixture>> fixtures;
    for (int league : gLeagues) {
        SelectFixtures(league, 0, 2008, 9, 6, 1, -1);
        // Copying the shared pointers keeps the fixtures alive whatever the next selection does to
        // gFixtureList.
        for (const auto& fixture : gFixtureList) fixtures.push_back(fixture);
    }
    // Built once ahead of the loop for arguments 1 and 2, which do not build the tables
    // themselves; argument 0 builds them again on the clock.
    CreateTempPersonTable2();
    SetUpTempPersonTableForQuickResult();
    size_t statements = 0;
    for (auto _ : state) {
        switch (state.range(0)) {
        case 0:
            CreateTempPersonTable2();
            SetUpTempPersonTableForQuickResult();
            break;
        case 1:
            TPersonMatchStats::SetUpStatLists();
            for (const auto& fixture : fixtures) {
                // The same 2-1 score for all fixtures keeps the work alike from one iteration to
                // the next.
                fixture->m_Score1 = 2;
                fixture->m_Score2 = 1;
                DoPlayerStats(*fixture);
            }
            break;
        default:
            // Queueing the statements is preparation here, so the clock runs for the commit alone.
            state.PauseTiming();
            TPersonMatchStats::SetUpStatLists();
            for (const auto& fixture : fixtures) DoPlayerStats(*fixture);
            state.ResumeTiming();
            TPersonMatchStats::CommitQueries();
            break;
        }
        // Read after the step has finished, so for argument 2 it is the size that CommitQueries
        // leaves, not the number it was given.
        statements = TPersonMatchStats::l_StatQueries.size();
    }
    // Argument 1 queues statements without committing them, so the lists are set up afresh before
    // the function ends.
    TPersonMatchStats::SetUpStatLists();
    state.counters["statements"] = static_cast<double>(statements);
}
BENCHMARK(BM_FullWorldMatchDayParts)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(3));

}  // namespace

BENCHMARK_MAIN();
