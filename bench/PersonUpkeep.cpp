// The people's upkeep at the world's size: one game day of the daily person upkeep over some 30,000
// generated persons, over the full master world and over what a career of five nations keeps of it, and
// the generation of one club's whole squad.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "../tests/data/PersonFixture.h"
#include "BenchSize.h"
#include "BenchWorld.h"
#include "base/UserIdentity.h"
#include "data/DateTime.h"
#include "data/LoadSave.h"
#include "data/PersonGeneration.h"
#include "data/PersonQueries.h"
#include "data/PersonTables.h"
#include "data/PersonUpkeep.h"
#include "data/SQLiter.h"
#include "data/TempTables.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "screens/Options.h"

namespace {

const int kClubs = 1700;  // 18 persons a club once generated: about 30,600 persons
const int kEmptyClub = 9999;

// Which world gDB holds: the benchmarks of one world run together, each world is built once.
enum class TWorld { None, Generated, Full, FiveNations };
TWorld gWorld = TWorld::None;

// A generated world: every club filled by the generator, the user's own player among them.
void BuildWorld()
{
    if (gWorld == TWorld::Generated) return;
    gWorld = TWorld::Generated;
    SeedRnd(2008);
    personfixture::OpenPersonWorld();
    gGameDate.Set_DateSerial(2008, 6, 1);
    SetDifficulty(3);
    gDB.Query("BEGIN;");
    for (int nation = 1; nation <= 20; ++nation) {
        gDB.Query("INSERT INTO nation VALUES(" + std::to_string(nation) + ", 'Nation" + std::to_string(nation) +
                  "', 6, 60, 1, 2)");
        for (int name = 0; name < 40; ++name) {
            gDB.Query("INSERT INTO firstname VALUES('First" + std::to_string(name) + "', " + std::to_string(nation) +
                      ")");
            gDB.Query("INSERT INTO lastname VALUES('Last" + std::to_string(name) + "', " + std::to_string(nation) +
                      ")");
        }
    }
    for (int club = 1; club <= kClubs; ++club) {
        const std::string id = std::to_string(1000 + club);
        gDB.Query("INSERT INTO club VALUES(" + id + ", 'Club " + id + "', 'C" + id + "', " +
                  std::to_string(club % 20 + 1) + ", " + std::to_string(20 + club % 70) + ", 1)");
    }
    gDB.Query("INSERT INTO club VALUES(" + std::to_string(kEmptyClub) + ", 'Empty', 'Empty', 1, 50, 0)");
    gDB.Query("COMMIT;");
    CheckPlayerGenerationAll(0);
    gMyPersonId = 1;
    gMyClubId = 1001;
}

void BM_DailyPersonUpkeep(benchmark::State& state)
{
    BuildWorld();
    int64_t days = 0;
    for (auto _ : state) {
        TDateTime::Conv_Julian2Date(TDateTime::Conv_Date2Julian(gGameDate) + 1, gGameDate);
        UpdatePersonVicesAll();
        UpdateMyPlayerCondition();
        gDB.Query("BEGIN;");
        UpdatePersonHealthAll();
        UpdateSkillDevelopmentAll();
        gDB.Query("END;");
        ++days;
    }
    state.counters["persons"] = personfixture::Number("SELECT count(*) AS v FROM person");
    state.SetItemsProcessed(days);
}
BENCHMARK(BM_DailyPersonUpkeep)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(20));

// One day of each kind: a skill's growth day and a rank day of the 20-day cycle.
void BM_DailyPersonUpkeepByCycleDay(benchmark::State& state)
{
    BuildWorld();
    const int cycleDay = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        personfixture::SetGameDayOfCycle(cycleDay, 2009, 3);
        state.ResumeTiming();
        UpdatePersonVicesAll();
        UpdateMyPlayerCondition();
        gDB.Query("BEGIN;");
        UpdatePersonHealthAll();
        UpdateSkillDevelopmentAll();
        gDB.Query("END;");
    }
}
BENCHMARK(BM_DailyPersonUpkeepByCycleDay)->Arg(1)->Arg(8)->Arg(0)->Unit(benchmark::kMillisecond)
    ->Iterations(BenchIterations(10));

void BM_GenerateWholeSquad(benchmark::State& state)
{
    BuildWorld();
    for (auto _ : state) {
        state.PauseTiming();
        gDB.Query("DELETE FROM person WHERE club = " + std::to_string(kEmptyClub));
        state.ResumeTiming();
        CheckPlayerGeneration(kEmptyClub, 0);
    }
    state.counters["players"] = personfixture::Number("SELECT count(*) AS v FROM person WHERE club = " +
                                                      std::to_string(kEmptyClub));
}
BENCHMARK(BM_GenerateWholeSquad)->Unit(benchmark::kMillisecond);


// The day's routines one by one (the skill growth on a growth day of the cycle, the rank update of days 8
// and 19), to show where a day goes.
void BM_PersonRoutine(benchmark::State& state)
{
    BuildWorld();
    const int routine = static_cast<int>(state.range(0));
    static const char* const kNames[5] = {"vices", "my condition", "health", "skill growth", "top rank"};
    state.SetLabel(kNames[routine]);
    for (auto _ : state) {
        switch (routine) {
        case 0: UpdatePersonVicesAll(); break;
        case 1: UpdateMyPlayerCondition(); break;
        case 2: UpdatePersonHealthAll(); break;
        case 3:
            state.PauseTiming();
            personfixture::SetGameDayOfCycle(1, 2009, 3);
            state.ResumeTiming();
            UpdateSkillDevelopmentAll();
            break;
        default: UpdateTopGlobalRank(); break;
        }
    }
}
BENCHMARK(BM_PersonRoutine)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(10));

// The floor under a growth day: SQLite rewriting every row of the wide person table once.
void BM_PersonTableWritePass(benchmark::State& state)
{
    BuildWorld();
    for (auto _ : state) gDB.Query("UPDATE person SET tacklingF = tacklingF + 0.001 WHERE simulate = 1");
}
BENCHMARK(BM_PersonTableWritePass)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(10));

// ---- The full master world ---------------------------------------------------------------------------

const std::string kFullWorld = std::string(KORVANE_SOURCE_DIR) + "/game/Database/KRV4.db";
const int kFullEmptyClub = 99999;

// The master world copied into memory with the persons' part of a new career over every nation: the
// user's player at the first club, values clamped, side tables, squads and managers filled, ranks made.
// False when the master is missing.
bool BuildFullWorld(TWorld world = TWorld::Full)
{
    if (gWorld == world) return true;
    if (!FileExists(kFullWorld)) return false;
    gWorld = world;
    SeedRnd(2008);
    // Split as a career's working database holds it; KORVANE_BENCH_WHOLE_PERSON=1 gives the wide table.
    CopyWorldIntoMemory(kFullWorld);
    // The pragmas of a career's working database: no journal, temporary tables in memory.
    SetFastPragmas(gDB);
    gGameDate.Set_DateSerial(gStartYear, gStartMonth, gStartDay);
    SetDifficulty(3);
    if (world == TWorld::FiveNations) {
        // What choosing England, France, Germany, Italy and Spain leaves of the people: their clubs' persons
        // simulated, the others gone but for those who play for their nation.
        const std::string chosen = "(SELECT id FROM club WHERE nation IN (1, 6, 7, 8, 9))";
        gDB.Query("BEGIN;");
        gDB.Query("UPDATE club SET simulate = CASE WHEN nation IN (1, 6, 7, 8, 9) THEN 1 ELSE 0 END");
        gDB.Query(persontables::UpdateSkill("simulate = 0", ""));
        gDB.Query(persontables::UpdateSkill("simulate = 1", "club IN " + chosen));
        for (const std::string& sql : persontables::DeleteStatements("club NOT IN " + chosen + " AND internationalstatus = 0"))
            gDB.Query(sql);
        gDB.Query("COMMIT;");
    }
    CreateTempTables();
    gMyPersonId = GetNextPersonId();
    gMyClubId = 1001;
    gDB.Query(TPerson::GeneratePlayer(gMyPersonId, gMyClubId, 80, 1, 7, 2, "Ewan", "Tarrant", "Tarrant", 0, 1991, 3,
                                      12, 0, 0, "Kelso", 0, 1));
    ValidateSkillsAll();
    CreatePersonTables();
    CheckPlayerGenerationAll(0);
    UpdateTopGlobalRank();
    // A simulated club without anyone, for the generation of a whole squad.
    gDB.Query("INSERT INTO club (id, name, shortname, nation, strength, simulate, division) SELECT " +
              std::to_string(kFullEmptyClub) + ", 'Empty', 'Empty', nation, strength, 1, division FROM club "
              "WHERE id = 1001");
    return true;
}

// A fingerprint of every person's skills and health, each value as its text: equal fingerprints after the
// same days are the same upkeep.
double PersonsFingerprint()
{
    std::string all;
    for (const char* sql : {"SELECT * FROM person ORDER BY id", "SELECT * FROM personhealth ORDER BY id"}) {
        sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
        while (gDB.StepQuery(stmt) == CSQL_ROW) {
            for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                const unsigned char* text = sqlite3_column_text(stmt, c);
                all += text ? reinterpret_cast<const char*>(text) : "-";
                all += ",";
            }
        }
        gDB.FinalizeQuery(stmt);
    }
    return static_cast<double>(std::hash<std::string>()(all) % 1000000000000ull);
}

void RunPersonDay()
{
    UpdatePersonVicesAll();
    UpdateMyPlayerCondition();
    gDB.Query("BEGIN;");
    UpdatePersonHealthAll();
    UpdateSkillDevelopmentAll();
    gDB.Query("END;");
}

// Twenty consecutive days: the mean is one day of the 20-day cycle on average.
void BM_FullWorldDailyPersonUpkeep(benchmark::State& state)
{
    if (!BuildFullWorld()) {
        state.SkipWithError(("full world missing: " + kFullWorld).c_str());
        return;
    }
    for (auto _ : state) {
        gGameDate = TDateTime::Add("D", 1, gGameDate);
        RunPersonDay();
    }
    state.counters["persons"] = personfixture::Number("SELECT count(*) AS v FROM person");
    state.counters["fingerprint"] = PersonsFingerprint();
}
BENCHMARK(BM_FullWorldDailyPersonUpkeep)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(20));

// The same over the people a career of five big nations keeps.
void BM_FiveNationCareerDailyPersonUpkeep(benchmark::State& state)
{
    if (!BuildFullWorld(TWorld::FiveNations)) {
        state.SkipWithError(("full world missing: " + kFullWorld).c_str());
        return;
    }
    for (auto _ : state) {
        gGameDate = TDateTime::Add("D", 1, gGameDate);
        RunPersonDay();
    }
    state.counters["persons"] = personfixture::Number("SELECT count(*) AS v FROM person");
    state.counters["simulated"] = personfixture::Number("SELECT count(*) AS v FROM person WHERE simulate = 1");
    state.counters["fingerprint"] = PersonsFingerprint();
}

// Each kind of day alone: potential (0), a skill's growth (1), a rank day (8), loyalty (18).
void BM_FullWorldDailyPersonUpkeepByCycleDay(benchmark::State& state)
{
    if (!BuildFullWorld()) {
        state.SkipWithError(("full world missing: " + kFullWorld).c_str());
        return;
    }
    const int cycleDay = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        personfixture::SetGameDayOfCycle(cycleDay, 2009, 3);
        state.ResumeTiming();
        RunPersonDay();
    }
}
BENCHMARK(BM_FullWorldDailyPersonUpkeepByCycleDay)->Arg(0)->Arg(1)->Arg(8)->Arg(18)->Unit(benchmark::kMillisecond)
    ->Iterations(BenchIterations(10));

// The yardstick of the daily upkeep: one UPDATE of every row of the world's person table, held whole.
void BM_FullWorldWidePersonTableUpdate(benchmark::State& state)
{
    if (!FileExists(kFullWorld)) {
        state.SkipWithError(("full world missing: " + kFullWorld).c_str());
        return;
    }
    gWorld = TWorld::None;
    CopyWorldIntoMemory(kFullWorld, false);
    SetFastPragmas(gDB);
    for (auto _ : state) gDB.Query("UPDATE person SET tacklingF = tacklingF + 0.001");
    gDB.Close();
}
BENCHMARK(BM_FullWorldWidePersonTableUpdate)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(5));

// The day's routines one by one on the full world.
void BM_FullWorldPersonRoutine(benchmark::State& state)
{
    if (!BuildFullWorld()) {
        state.SkipWithError(("full world missing: " + kFullWorld).c_str());
        return;
    }
    const int routine = static_cast<int>(state.range(0));
    static const char* const kNames[5] = {"vices", "my condition", "health", "skill growth", "top rank"};
    state.SetLabel(kNames[routine]);
    for (auto _ : state) {
        switch (routine) {
        case 0: UpdatePersonVicesAll(); break;
        case 1: UpdateMyPlayerCondition(); break;
        case 2: UpdatePersonHealthAll(); break;
        case 3:
            state.PauseTiming();
            personfixture::SetGameDayOfCycle(1, 2009, 3);
            state.ResumeTiming();
            UpdateSkillDevelopmentAll();
            break;
        default: UpdateTopGlobalRank(); break;
        }
    }
}
BENCHMARK(BM_FullWorldPersonRoutine)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(10));

void BM_FullWorldGenerateWholeSquad(benchmark::State& state)
{
    if (!BuildFullWorld()) {
        state.SkipWithError(("full world missing: " + kFullWorld).c_str());
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        gDB.Query("DELETE FROM person WHERE club = " + std::to_string(kFullEmptyClub));
        state.ResumeTiming();
        CheckPlayerGeneration(kFullEmptyClub, 0);
    }
    state.counters["players"] = personfixture::Number("SELECT count(*) AS v FROM person WHERE club = " +
                                                      std::to_string(kFullEmptyClub));
}
BENCHMARK(BM_FullWorldGenerateWholeSquad)->Unit(benchmark::kMillisecond);

// The split of a whole person table, as the load of an older save or the world generator makes it.
void BM_FullWorldPersonTableSplit(benchmark::State& state)
{
    if (!FileExists(kFullWorld)) {
        state.SkipWithError(("full world missing: " + kFullWorld).c_str());
        return;
    }
    gWorld = TWorld::None;
    for (auto _ : state) {
        state.PauseTiming();
        CopyWorldIntoMemory(kFullWorld, false);
        SetFastPragmas(gDB);
        state.ResumeTiming();
        if (!persontables::SplitPersonTable(gDB)) state.SkipWithError("the person table did not split");
    }
    gDB.Close();
}
BENCHMARK(BM_FullWorldPersonTableSplit)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(3));
BENCHMARK(BM_FiveNationCareerDailyPersonUpkeep)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(20));

} // namespace

BENCHMARK_MAIN();
