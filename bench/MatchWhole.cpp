// One whole 90-minute match between two computer sides, headless at the fixed step with the shipped Engine.ini:
// its CPU time, its steps, the median and the slowest step, and the match time it covers per second of CPU.
// A smoke run (KORVANE_BENCH_SMOKE=1) plays its first 3,000 steps.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "BenchMatch.h"
#include "BenchWholeMatch.h"
#include "base/FrameClock.h"
#include "base/UserIdentity.h"
#include "platform/Graphics.h"
#include "platform/Scene3D.h"

namespace {

TBenchMatch* gBench = nullptr;

void WholeMatch(benchmark::State& state)
{
    const char* smoke = std::getenv("KORVANE_BENCH_SMOKE");
    const int maxSteps = smoke && std::string(smoke) == "1" ? 3000 : 1 << 30;
    TWholeMatchFigures figures;
    uint64_t seed = 2010;
    // Two clubs of the career's league, neither the career's own.
    TFixture fixture = gBench->m_Fixture;
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT id FROM club WHERE division = " + std::to_string(fixture.m_CompetitionId) +
                                          " AND id <> " + std::to_string(fixture.m_HomeTeam) + " ORDER BY id LIMIT 2");
    if (gDB.StepQuery(stmt) == CSQL_ROW) fixture.m_HomeTeam = sqlite3_column_int(stmt, 0);
    if (gDB.StepQuery(stmt) == CSQL_ROW) fixture.m_AwayTeam = sqlite3_column_int(stmt, 0);
    gDB.FinalizeQuery(stmt);
    double cpuSeconds = 0;
    for (auto _ : state) {
        const std::clock_t start = std::clock();
        figures = PlayWholeMatch(fixture, seed++, true, false, maxSteps);
        cpuSeconds = double(std::clock() - start) / CLOCKS_PER_SEC;
    }
    std::vector<float> steps = figures.stepMicros;
    std::sort(steps.begin(), steps.end());
    state.counters["steps"] = double(steps.size());
    state.counters["median_step_us"] = steps.empty() ? 0 : steps[steps.size() / 2];
    state.counters["slowest_step_us"] = steps.empty() ? 0 : steps.back();
    // Match time: the game time the steps cover.
    state.counters["match_s_per_cpu_s"] = cpuSeconds > 0 ? double(steps.size()) * gUpdateStepMs / 1000 / cpuSeconds : 0;
    state.counters["full_time"] = figures.finished ? 1 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    SetGraphicsDriver(GRAPHICS_NULL);
    Graphics(800, 600, false);
    gCamera = CreateCamera();
    TBenchMatch bench;
    std::string why;
    if (!bench.SetUp(why)) {
        std::printf("MatchWhole: %s, skipped\n", why.c_str());
        return 0;
    }
    gMyClubId = 0;
    gUpdateStepMs = 1000 / int(LoadVariable("Settings/Engine.ini", "cUpdatesPerSec", 1, 1000));
    cGameSpeed = LoadVariable("Settings/Engine.ini", "cGameSpeed", 1, 1000);
    gBench = &bench;
    benchmark::RegisterBenchmark("MatchWhole90Minutes", WholeMatch)->Unit(benchmark::kSecond)->Iterations(1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
