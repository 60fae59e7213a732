// The new career's finish in the player's mode: the wizard's last step on a fresh copy of the full world,
// to the career's first day and its save. Argument 0: the six nations; 1: every nation. The `world`
// counter fingerprints every table of the working database afterwards: two builds with equal fingerprints
// started the same career.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

#include "BenchClock.h"
#include "BenchFolders.h"
#include "BenchSize.h"
#include "BenchWorld.h"
#include "base/ProgramValues.h"
#include "career/MainGameFunctions.h"
#include "data/LoadSave.h"
#include "data/NewCareerDatabase.h"
#include "data/SQLiter.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "screens/NewPlayer.h"

namespace {

// England, Spain, France, Italy, Germany and Brazil.
const std::vector<std::string> kNations = {"1", "9", "6", "8", "7", "180"};

std::vector<std::string> EveryNation()
{
    std::vector<std::string> ids;
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT id FROM nation ORDER BY id");
    while (gDB.StepQuery(stmt) == CSQL_ROW) ids.push_back(gDB.P(stmt, "id"));
    gDB.FinalizeQuery(stmt);
    return ids;
}

double WorldFingerprint()
{
    std::vector<std::string> tables;
    // The person view stands for its two tables, so a split and a whole person table hash alike.
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT name FROM sqlite_master WHERE (type = 'table' AND name NOT IN "
                                          "('personcore', 'personskill')) OR (type = 'view' AND name = 'person') "
                                          "ORDER BY name");
    while (gDB.StepQuery(stmt) == CSQL_ROW) tables.push_back(gDB.P(stmt, "name"));
    gDB.FinalizeQuery(stmt);
    std::string all;
    for (const std::string& table : tables) {
        all += table + ":";
        // A view has no rowid; the person rows are ordered by their id, the rowid of the whole table.
        stmt = gDB.PrepareQuery("SELECT * FROM " + table + (table == "person" ? " ORDER BY id" : " ORDER BY rowid"));
        while (gDB.StepQuery(stmt) == CSQL_ROW) {
            for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                const unsigned char* text = sqlite3_column_text(stmt, c);
                all += text ? reinterpret_cast<const char*>(text) : "-";
                all += ",";
            }
            all += ";";
        }
        gDB.FinalizeQuery(stmt);
    }
    return static_cast<double>(std::hash<std::string>()(all) % 1000000000000ull);
}

void BM_NewCareerFinish(benchmark::State& state)
{
    if (!FileExists(kBenchProgramFolder + "/Database/KRV4.db")) {
        state.SkipWithError("The full world game/Database/KRV4.db is missing: build the project first.");
        return;
    }
    TBenchFolders folders("/tmp/korvane-bench-finish-XXXXXX");
    const int previousOnlyCheck = gOnlyCheckFixtures;
    gOnlyCheckFixtures = 0;
    double cpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SeedRnd(2008);
        bFixturesToday = 0;
        gFixtureSwitch = 1;
        if (!CreateNewSaveDatabase(0)) {
            state.SkipWithError("the world could not be copied");
            break;
        }
        const std::vector<std::string> nations = state.range(0) == 1 ? EveryNation() : kNations;
        state.ResumeTiming();
        const double started = BenchCpuSeconds();
        StartNewCareer(EnglishForward(), "Bench", nations);
        cpu = BenchCpuSeconds() - started;
    }
    state.counters["cpu_s"] = cpu;
    state.counters["world"] = WorldFingerprint();
    gOnlyCheckFixtures = previousOnlyCheck;
}
// A smoke run starts the six nations' career only.
BENCHMARK(BM_NewCareerFinish)->DenseRange(0, BenchSmokeRun() ? 0 : 1)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
