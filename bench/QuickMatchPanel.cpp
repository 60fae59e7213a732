// Opening the start screen's quick-match panel on the full world: when Save/QuickMatch.db must be built from
// the master (copy, option and person tables, ranks, the file written), and when the saved one is reused.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchFolders.h"
#include "data/LoadSave.h"
#include "data/SQLiter.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "screens/QuickMatch.h"

namespace {

bool WorldPresent(benchmark::State& state)
{
    if (FileExists(kBenchProgramFolder + "/Database/KRV4.db")) return true;
    state.SkipWithError("The full world is not generated: build the project first.");
    return false;
}

void BM_QuickMatchPanelBuildsTheDatabase(benchmark::State& state)
{
    if (!WorldPresent(state)) return;
    TBenchFolders folders("/tmp/korvane-bench-quick-XXXXXX");
    SetLogging(0);
    for (auto _ : state) {
        state.PauseTiming();
        gDB.Close();
        DeleteFile(gUserFolder + "Save/QuickMatch.db");
        state.ResumeTiming();
        SetUpQuickMatchPanel();
    }
    if (!FileExists(gUserFolder + "Save/QuickMatch.db")) state.SkipWithError("no QuickMatch.db written");
}
BENCHMARK(BM_QuickMatchPanelBuildsTheDatabase)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_QuickMatchPanelReusesTheDatabase(benchmark::State& state)
{
    if (!WorldPresent(state)) return;
    TBenchFolders folders("/tmp/korvane-bench-quick-XXXXXX");
    SetLogging(0);
    SetUpQuickMatchPanel();
    for (auto _ : state) {
        state.PauseTiming();
        gDB.Close();
        state.ResumeTiming();
        SetUpQuickMatchPanel();
    }
}
BENCHMARK(BM_QuickMatchPanelReusesTheDatabase)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
