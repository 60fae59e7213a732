// The career database's bulk work on a full-sized world: rebuilding the temporary lookup tables, and a
// save copied out to a file and loaded back (with its checks) into memory.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/LoadSave.h"
#include "data/SQLiter.h"
#include "data/TempTables.h"

namespace {

// Builds a synthetic career database in SQL and times bulk work of the career code on it.
// BuildWorld fills the global gDB, which the career functions work on without being handed a
// database. Each benchmark builds its own world before the timed loop and closes gDB after it, so
// neither step counts in the figures and no benchmark starts from tables another one left.
const int kPersons = 30000;
const int kClubs = 800;

// No column has a default, so those the person insert leaves out, such as contractstartyear or
// shootingF, are NULL in every row.
const char* const kPersonColumns =
    "id INTEGER PRIMARY KEY, firstname TEXT, lastname TEXT, knownname TEXT, classification INTEGER, "
    "nationality INTEGER, club INTEGER, favouriteclub INTEGER, contractstartyear INTEGER, foot INTEGER, "
    "position INTEGER, secondposition INTEGER, side INTEGER, consistency INTEGER, aggression INTEGER, "
    "determination INTEGER, ego INTEGER, flamboyance INTEGER, intelligence INTEGER, preferredformation INTEGER, "
    "squadstatus INTEGER, onloanto INTEGER, tacklingF FLOAT, shootingF FLOAT, passingF FLOAT, dribblingF FLOAT, "
    "headingF FLOAT, crossingF FLOAT, setpieceF FLOAT, controlF FLOAT, paceF FLOAT, accelerationF FLOAT, "
    "strengthF FLOAT, staminaF FLOAT, positioningF FLOAT, visionF FLOAT, flairF FLOAT, weakfootF FLOAT, "
    "globalrankF FLOAT, selectionno INTEGER, freekickorder INTEGER, cornerorder INTEGER, penaltyorder INTEGER, "
    "simulate INTEGER";

// The working database with clubs, persons and a career row, built in SQL.
void BuildWorld()
{
    gDB.Open(":memory:", 1);
    gDB.Query("BEGIN;");
    gDB.Query("CREATE TABLE club (id INTEGER PRIMARY KEY, name TEXT, strength INTEGER, nation INTEGER, "
              "simulate INTEGER)");
    gDB.Query(std::string("CREATE TABLE person (") + kPersonColumns + ")");
    // The recursive query counts i from 1 to kClubs and derives each value from i, so every run
    // gets the same rows. Club 800 gets strength 30 + 30 = 60, nation 1 + 50 = 51 and simulate 0.
    gDB.Query("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(kClubs) +
              ") INSERT INTO club SELECT i, 'Club ' || i, 30 + i % 70, 1 + i % 150, i % 4 <> 0 FROM n");
    // Clubs get 37 or 38 persons each, and every 30th person has classification 1. A person's
    // simulate flag comes from his own id, not his club's flag: person 3 has 1 but plays for club
    // 4, which has 0.
    gDB.Query("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(kPersons) +
              ") INSERT INTO person (id, firstname, lastname, knownname, classification, nationality, club, "
              "position, side, globalrankF, tacklingF, paceF, staminaF, simulate) "
              "SELECT i, 'First' || i, 'Last' || i, '', i % 30 = 0, 1 + i % 150, 1 + i % " +
              std::to_string(kClubs) + ", 1 + i % 8, i % 7, 20 + i % 80, 50, 50, 50, i % 4 <> 0 FROM n");
    // The career's playerid 1 is a real row, since person ids start at 1.
    gDB.Query("CREATE TABLE gamedata (id INTEGER PRIMARY KEY, playerid INTEGER); INSERT INTO gamedata VALUES (1, 1);");
    gDB.Query("COMMIT;");
}

void BM_CreateTempTables(benchmark::State& state)
{
    BuildWorld();
    for (auto _ : state) CreateTempTables();
    gDB.Close();
}
BENCHMARK(BM_CreateTempTables)->Unit(benchmark::kMillisecond);

void BM_MatchDayTempTables(benchmark::State& state)
{
    BuildWorld();
    for (auto _ : state) {
        CreateTempPersonTable2();
        SetUpTempPersonTableForQuickResult();
    }
    gDB.Close();
}
BENCHMARK(BM_MatchDayTempTables)->Unit(benchmark::kMillisecond);

void BM_SaveAndLoadBack(benchmark::State& state)
{
    BuildWorld();
    const std::string folder = (std::filesystem::temp_directory_path() / "korvane-bench-save").string();
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/Bench.db";
    for (auto _ : state) {
        // The first pass may find no file, which remove accepts. Deleting the last pass's file is
        // part of the timed work.
        std::filesystem::remove(path);
        SaveDatabaseFile(path);
        LoadDatabaseFile(path);
    }
    // Read before the folder is deleted, as file_size throws on a missing file.
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    std::filesystem::remove_all(folder);
    gDB.Close();
}
BENCHMARK(BM_SaveAndLoadBack)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
