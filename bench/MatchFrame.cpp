// Frames per second of the running match at 800 by 600 under the window's OpenGL: each frame one pass of
// the match loop (the steps its time holds, the objects placed, the 3D view, the weather and the overlay).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "BenchMatch.h"
#include "platform/Graphics.h"
#include "platform/Scene3D.h"

namespace {

TBenchMatch* gBench = nullptr;

void Frame(benchmark::State& state)
{
    gBench->StartMatch();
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
    benchmark::RegisterBenchmark("MatchFrame800x600", Frame)->UseRealTime()->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gBench = nullptr;
    bench.EndMatch();
    CloseGraphics();
    return 0;
}
