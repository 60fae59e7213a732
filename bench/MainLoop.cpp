// Frames per second of the idle main loop: the real start-up, then passes of the loop on the start screen and
// on the home screen (the menu bar and four panels of the skin) in an 800 by 600 window, and the cores each
// keeps busy with the frame wait on.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "BenchClock.h"
#include "BenchUser.h"
#include "base/SettingsFiles.h"
#include "gui/GuiManager.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "shell/WindowHome.h"

namespace {

// Drawing speed: the 1/60 s frame wait is off.
void IdleMainLoop(benchmark::State& state)
{
    SetFrameWait(false);
    for (auto _ : state) MainLoopPass();
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    SetFrameWait(true);
}

// The cores an idle screen keeps busy as a player sees it (every thread of the process, the frame wait on),
// over KORVANE_IDLE_SECONDS seconds (0.5 unless set).
void IdleScreenCpu(benchmark::State& state, const char* screen)
{
    const char* seconds = std::getenv("KORVANE_IDLE_SECONDS");
    const double length = seconds && *seconds ? std::atof(seconds) : 0.5;
    SetGuiScreen(screen, 0);
    double cores = 0, fps = 0;
    for (auto _ : state) {
        const double cpuBefore = BenchCpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        long long passes = 0;
        double wall = 0;
        while ((wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()) < length) {
            MainLoopPass();
            ++passes;
        }
        cores = (BenchCpuSeconds() - cpuBefore) / wall;
        fps = double(passes) / wall;
    }
    SetGuiScreen("startscreen", 0);
    state.counters["cores"] = cores;
    state.counters["fps"] = fps;
}

void IdleStartScreenCpu(benchmark::State& state) { IdleScreenCpu(state, "startscreen"); }
void IdleHomeScreenCpu(benchmark::State& state) { IdleScreenCpu(state, "homescreen"); }

void IdleHomeScreen(benchmark::State& state)
{
    SetFrameWait(false);
    SetGuiScreen("homescreen", 0);
    for (auto _ : state) MainLoopPass();
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    SetGuiScreen("startscreen", 0);
    SetFrameWait(true);
}

} // namespace

int main(int argc, char** argv)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        std::printf("MainLoop: no display to open a window on, skipped\n");
        return 0;
    }
    // A user of its own, in a window of 800 by 600.
    const std::string home = MakeBenchUser();
    if (home.empty()) return 1;
    SetGraphicsDriver(GRAPHICS_OPENGL);
    // Enter held: the settings window goes on with the choices shown.
    TWindowEvent enter;
    enter.m_Code = KEY_ENTER;
    PostWindowEvent(enter);
    if (!StartUp() || !GraphicsOpen()) {
        std::printf("MainLoop: the game window could not be opened, skipped\n");
        return 0;
    }
    benchmark::RegisterBenchmark("IdleMainLoop800x600", IdleMainLoop)->UseRealTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("IdleHomeScreen800x600", IdleHomeScreen)->UseRealTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("IdleStartScreenCpu800x600", IdleStartScreenCpu)
        ->Iterations(1)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("IdleHomeScreenCpu800x600", IdleHomeScreenCpu)
        ->Iterations(1)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ShutDown();
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
    return 0;
}
