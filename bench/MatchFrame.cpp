// Frames per second of the running match at 800 by 600 under the window's OpenGL: each frame one pass of
// the match loop (the steps its time holds, the objects placed, the 3D view, the weather and the overlay).
// With the game's 1/60 s frame wait on: Play to the first running frame of the session's first match and of
// its second, and the running match's cost a frame (the game thread's time and the cores kept busy).
// The full overlay (large radar, scoreboard, the names of the players nearest the ball) beside the least one
// (no radar, no names: the scoreboard and clock, which are always drawn).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "BenchMatch.h"
#include "BenchSize.h"
#include "match/Match.h"
#include "match/MatchEngine.h"
#include "platform/Graphics.h"
#include "platform/Scene3D.h"

namespace {

TBenchMatch* gBench = nullptr;

double ClockSeconds(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

double WallSeconds() { return ClockSeconds(CLOCK_MONOTONIC); }

// The first two matches of the process: the set-up and the Play presses, then the first running frame.
void PlayToFirstFrame(benchmark::State& state)
{
    SetFrameWait(true);
    double seconds[2] = {0, 0}, frames[2] = {0, 0};
    for (auto _ : state) {
        for (int match = 0; match < 2; ++match) {
            const long long flips = FlipCount();
            const double start = WallSeconds();
            gBench->StartMatch();
            MatchLoopPass(gBench->m_Fixture);
            seconds[match] = WallSeconds() - start;
            frames[match] = double(FlipCount() - flips);
            gBench->EndMatch();
        }
    }
    SetFrameWait(false);
    state.counters["first_s"] = seconds[0];
    state.counters["first_frames"] = frames[0];
    state.counters["second_s"] = seconds[1];
    state.counters["second_frames"] = frames[1];
}

// Three seconds of the running match at the frame cap: the game thread's time a frame and the cores busy
// (the process's time over the wall time, the renderer's threads with it).
void RunningFrameCapped(benchmark::State& state)
{
    SetFrameWait(true);
    gBench->StartMatch();
    for (int frame = 0; frame < 30; ++frame) MatchLoopPass(gBench->m_Fixture);
    const int frames = BenchSmokeRun() ? 10 : 180;
    double threadMs = 0, cores = 0, fps = 0;
    for (auto _ : state) {
        const double thread = ClockSeconds(CLOCK_THREAD_CPUTIME_ID), process = ClockSeconds(CLOCK_PROCESS_CPUTIME_ID);
        const double wall = WallSeconds();
        for (int frame = 0; frame < frames; ++frame) MatchLoopPass(gBench->m_Fixture);
        const double elapsed = WallSeconds() - wall;
        threadMs = (ClockSeconds(CLOCK_THREAD_CPUTIME_ID) - thread) / frames * 1000;
        cores = (ClockSeconds(CLOCK_PROCESS_CPUTIME_ID) - process) / elapsed;
        fps = frames / elapsed;
    }
    state.counters["thread_ms"] = threadMs;
    state.counters["cores"] = cores;
    state.counters["fps"] = fps;
    gBench->EndMatch();
    SetFrameWait(false);
}

// Frames with the match clock moving exactly 1/60 s a frame, so that every run steps and draws the same.
__attribute__((noinline)) void FramesOnFixedClock(int frames, int64_t& now)
{
    for (int frame = 0; frame < frames; ++frame) {
        now += frame % 3 == 0 ? 16 : 17;
        MatchLoopPass(gBench->m_Fixture);
    }
}

// Thirty frames to settle, then KORVANE_FIXED_FRAMES frames (120 unless set) on the fixed clock: for
// instruction counts of FramesOnFixedClock under callgrind.
void FixedClockFrames(benchmark::State& state)
{
    SetFrameWait(false);
    const char* count = std::getenv("KORVANE_FIXED_FRAMES");
    const int frames = BenchSmokeRun() ? 10 : (count && *count ? std::atoi(count) : 120);
    int64_t now = MatchClockMs();
    SetMatchClock([&now] { return now; });
    gBench->StartMatch();
    for (int frame = 0; frame < 30; ++frame) {
        now += frame % 3 == 0 ? 16 : 17;
        MatchLoopPass(gBench->m_Fixture);
    }
    for (auto _ : state) FramesOnFixedClock(frames, now);
    state.counters["triangles"] = TrisRendered();
    gBench->EndMatch();
    SetMatchClock(nullptr);
}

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
    // First, so that its first match is the session's first.
    benchmark::RegisterBenchmark("MatchPlayToFirstFrame", PlayToFirstFrame)
        ->Iterations(1)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("MatchRunningFrameCapped60", RunningFrameCapped)
        ->Iterations(1)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("MatchFramesOnFixedClock", FixedClockFrames)
        ->Iterations(1)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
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
