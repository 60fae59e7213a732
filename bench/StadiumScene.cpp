// Frames per second of the full stadium scene at 800 by 600: pitch, goals and nets, stands, crowd, boards,
// corner flags, sky and 23 running figures; then the same with 2000 snowflakes. Our CPU time per frame is
// the process time spent outside the GL driver's threads.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "StadiumSetUp.h"
#include "platform/Files.h"
#include "platform/Graphics.h"

namespace {

double ThreadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void Scene(benchmark::State& state)
{
    TStadiumScene scene = BuildStadiumScene(23, int(state.range(0)));
    double cpu = 0;
    for (auto _ : state) {
        double start = ThreadSeconds();
        StepStadiumScene(scene, 1);
        RenderWorld();
        cpu += ThreadSeconds() - start;
        Flip(0);
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["cpu_ms_per_frame"] = state.iterations() ? cpu * 1000 / double(state.iterations()) : 0;
    state.counters["triangles"] = TrisRendered();
    FreeStadiumScene(scene);
}

} // namespace

int main(int argc, char** argv)
{
    const char* display = std::getenv("DISPLAY");
    SetGraphicsDriver(GRAPHICS_OPENGL);
    if (!display || !*display || !ChangeDir(std::string(KORVANE_SOURCE_DIR) + "/game") || !Graphics(800, 600, false)) {
        std::printf("StadiumScene: no display to open a window on, skipped\n");
        return 0;
    }
    benchmark::RegisterBenchmark("StadiumScene800x600", Scene)->Arg(0)->Arg(2000)->UseRealTime()->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    CloseGraphics();
    return 0;
}
