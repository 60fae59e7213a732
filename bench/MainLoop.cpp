// Frames per second of the idle main loop: the real start-up, then passes of the loop on the start screen and
// on the home screen (the menu bar and four panels of the skin) in an 800 by 600 window.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "BenchUser.h"
#include "gui/GuiManager.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "shell/SettingsFiles.h"
#include "shell/WindowHome.h"

namespace {

void IdleMainLoop(benchmark::State& state)
{
    for (auto _ : state) MainLoopPass();
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void IdleHomeScreen(benchmark::State& state)
{
    SetGuiScreen("homescreen", 0);
    for (auto _ : state) MainLoopPass();
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    SetGuiScreen("startscreen", 0);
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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ShutDown();
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
    return 0;
}
