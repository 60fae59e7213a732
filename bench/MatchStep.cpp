// One fixed step of the running match with both squads on the pitch, headless: the referee, every player
// and the ball, the camera, the clock and the crowd, then the world's collision pass; and a step of open play,
// 22 computer players kicking the ball about, each kick-off placed as the centre restart does.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "BenchMatch.h"
#include "../tests/match/OpenPlayProbe.h"
#include "platform/Graphics.h"
#include "platform/Scene3D.h"

namespace {

TBenchMatch* gBench = nullptr;

void Step(benchmark::State& state)
{
    gBench->StartMatch();
    for (auto _ : state) gMatchEngine->UpdateMatch();
    state.counters["players"] = gBench->Players();
    gBench->EndMatch();
}

// Open play: both sides the computer's, a few seconds played before the timing starts so the ball is in play.
void OpenPlayStep(benchmark::State& state)
{
    SeedRnd(2026);
    gBench->StartMatch();
    ForEachPlayer([](TPlayer& player) {
        player.m_controller = 2;
        return false;
    });
    gMatchEngine->localPlayer = nullptr;
    const std::shared_ptr<TOpenPlayProbe> probe = TOpenPlayProbe::Join();
    probe->keepDigests = false;
    for (int step = 0; step < 600; ++step) gMatchEngine->UpdateMatch();
    for (auto _ : state) gMatchEngine->UpdateMatch();
    state.counters["players"] = gBench->Players();
    state.counters["kicks"] = double(probe->kicks.size());
    gBench->EndMatch();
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
        std::printf("MatchStep: %s, skipped\n", why.c_str());
        return 0;
    }
    gBench = &bench;
    benchmark::RegisterBenchmark("MatchStep22Players", Step)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("MatchStepOpenPlay", OpenPlayStep)->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
