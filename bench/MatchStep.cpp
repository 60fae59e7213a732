// One fixed step of the running match with both squads on the pitch, headless: the referee, every player
// and the ball, the camera, the clock and the crowd, then the world's collision pass.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "BenchMatch.h"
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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
