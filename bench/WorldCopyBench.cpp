// The full generated world copied into memory for a new career, and the working database saved to a file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include <sqlite3.h>

#include "data/LoadSave.h"
#include "data/SQLiter.h"
#include "platform/Files.h"

namespace {

const std::string kProgramFolder = std::string(KORVANE_SOURCE_DIR) + "/game";

bool WorldPresent(benchmark::State& state)
{
    if (FileExists(kProgramFolder + "/Database/KRV4.db")) return true;
    state.SkipWithError("The full world is not generated: build the project first.");
    return false;
}

// The master world's pages copied into an in-memory database: the whole-database copy itself.
void CopyMaster(TSQLiter& memory)
{
    TSQLiter master;
    master.Open(kProgramFolder + "/Database/KRV4.db", 1);
    memory.Open(":memory:", 1);
    sqlite3_backup* backup = sqlite3_backup_init(memory.db, "main", master.db, "main");
    sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    master.Close();
}

void BM_CopyMasterPagesIntoMemory(benchmark::State& state)
{
    if (!WorldPresent(state)) return;
    for (auto _ : state) {
        TSQLiter memory;
        CopyMaster(memory);
    }
}
BENCHMARK(BM_CopyMasterPagesIntoMemory)->Unit(benchmark::kMillisecond);

// A quick match's working database as the game makes it: the master copied in, then the lookup tables.
void BM_CreateNewSaveDatabase(benchmark::State& state)
{
    if (!WorldPresent(state)) return;
    const std::string previous = CurrentDir();
    ChangeDir(kProgramFolder);
    for (auto _ : state) {
        if (!CreateNewSaveDatabase(1)) state.SkipWithError("copy failed");
    }
    ChangeDir(previous);
    gDB.Close();
}
BENCHMARK(BM_CreateNewSaveDatabase)->Unit(benchmark::kMillisecond);

// The working database written to a save file.
void BM_SaveWorkingDatabase(benchmark::State& state)
{
    if (!WorldPresent(state)) return;
    CopyMaster(gDB);
    const std::string path = "/tmp/korvane-bench-save.db";
    for (auto _ : state) {
        std::remove(path.c_str());
        if (!SaveDatabaseFile(path)) state.SkipWithError("save failed");
    }
    std::remove(path.c_str());
    gDB.Close();
}
BENCHMARK(BM_SaveWorkingDatabase)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
