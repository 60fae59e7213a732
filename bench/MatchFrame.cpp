// Frames per second of the running match at 800 by 600 under the window's OpenGL: each frame one pass of
// the match loop (the steps its time holds, the objects placed, the 3D view, the weather and the overlay).
// The full overlay (large radar, scoreboard, the names of the players nearest the ball) beside the least one
// (no radar, no names: the scoreboard and clock, which are always drawn).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "BenchMatch.h"
#include "match/MatchEngine.h"
#include "platform/Graphics.h"
#include "platform/Scene3D.h"

namespace {

TBenchMatch* gBench = nullptr;

// range(0): 1 the full overlay, 0 the least.
void Frame(benchmark::State& state)
{
    gBench->StartMatch();
    const bool overlay = state.range(0) == 1;
    gMatchEngine->radarsize = overlay ? 2 : 0;
    gMatchEngine->playernames = overlay ? 3 : 0;
    for (auto _ : state) MatchLoopPass(gBench->m_Fixture);
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["players"] = gBench->Players();
    state.counters["triangles"] = TrisRendered();
    gBench->EndMatch();
}

} // namespace

int main(int argc, char** argv)
{
    const char* display = std::getenv("DISPLAY");
    SetGraphicsDriver(GRAPHICS_OPENGL);
    if (!display || !*display || !Graphics(800, 600, false)) {
        std::printf("MatchFrame: no display to open a window on, skipped\n");
        return 0;
    }
    SetFrameWait(false);
    gScreenWidth = 800;
    gScreenHeight = 600;
    SetGuiRes(800, 600, 0);
    gCamera = CreateCamera();
    TBenchMatch bench;
    std::string why;
    if (!bench.SetUp(why)) {
        std::printf("MatchFrame: %s, skipped\n", why.c_str());
        CloseGraphics();
        return 0;
    }
    gBench = &bench;
    benchmark::RegisterBenchmark("MatchFrame800x600", Frame)
        ->ArgName("overlay")
        ->Arg(0)
        ->Arg(1)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gBench = nullptr;
    bench.EndMatch();
    CloseGraphics();
    return 0;
}
