// The save after the user's match: SaveGameForPlayer on the full world, a six-nation career just started
// (a smoke run saves the fresh world copy without a career). Each iteration is one whole save: the working
// database written beside the old save, synced, the backup and the rename. And the career loaded back.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchClock.h"
#include "BenchFolders.h"
#include "BenchSize.h"
#include "BenchWorld.h"
#include "base/ProgramValues.h"
#include "career/MainGameFunctions.h"
#include "data/LoadSave.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "screens/NewPlayer.h"

namespace {

// The full world copied and a career started in it (a smoke run keeps the fresh copy without a career).
bool StartBenchCareer(benchmark::State& state)
{
    if (!FileExists(kBenchProgramFolder + "/Database/KRV4.db")) {
        state.SkipWithError("The full world game/Database/KRV4.db is missing: build the project first.");
        return false;
    }
    SetLogging(0);
    SeedRnd(2008);
    bFixturesToday = 0;
    gFixtureSwitch = 1;
    const int previousOnlyCheck = gOnlyCheckFixtures;
    gOnlyCheckFixtures = 0;
    if (!CreateNewSaveDatabase(0)) {
        state.SkipWithError("the world could not be copied");
        return false;
    }
    if (BenchSmokeRun()) gSaveName = "Bench";
    else StartNewCareer(EnglishForward(), "Bench", {"1", "9", "6", "8", "7", "180"});
    gOnlyCheckFixtures = previousOnlyCheck;
    return true;
}

void BM_SaveGameForPlayer(benchmark::State& state)
{
    TBenchFolders folders("/tmp/korvane-bench-save-XXXXXX");
    if (!StartBenchCareer(state)) return;

    const double started = BenchCpuSeconds();
    int saves = 0;
    for (auto _ : state) {
        if (!SaveGameForPlayer()) {
            state.SkipWithError("the save failed");
            break;
        }
        ++saves;
    }
    if (saves > 0) state.counters["cpu_ms"] = (BenchCpuSeconds() - started) * 1000.0 / saves;
    state.counters["bytes"] = static_cast<double>(FileSize(gUserFolder + "Save/Bench.db"));
}
BENCHMARK(BM_SaveGameForPlayer)->Unit(benchmark::kMillisecond);

// The same career loaded back from its save: the file copied into memory and checked, the working database
// made ready with its temporary tables, the career's state read. A smoke run's save holds no career and is
// refused after the same copy and check.
void BM_LoadGameForPlayer(benchmark::State& state)
{
    TBenchFolders folders("/tmp/korvane-bench-load-XXXXXX");
    if (!StartBenchCareer(state)) return;
    if (!SaveGameForPlayer()) {
        state.SkipWithError("the save failed");
        return;
    }
    for (auto _ : state) {
        gSaveName = "Bench";
        if (!LoadGame() && !BenchSmokeRun()) {
            state.SkipWithError("the load failed");
            break;
        }
    }
    state.counters["bytes"] = static_cast<double>(FileSize(gUserFolder + "Save/Bench.db"));
}
BENCHMARK(BM_LoadGameForPlayer)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
