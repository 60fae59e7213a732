// Frames per second of the idle main loop: the real start-up, then passes of the loop on the start screen and
// on the home screen (the menu bar and four panels of the skin) in an 800 by 600 window.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "gui/GuiManager.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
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
    std::string home = (std::filesystem::temp_directory_path() / "korvane-bench-XXXXXX").string();
    if (!::mkdtemp(home.data())) return 1;
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_DOCUMENTS_DIR", (home + "/Documents").c_str(), 1);
    std::string settings = home + "/Documents/Korvane 2010/Settings";
    CreateDir(settings);
    WriteFileBytes(settings + "/Settings.ini",
                   "screenw=800\r\nscreenh=600\r\nfullscreen=0\r\nlanguage=en\r\ndetail=1\r\ndebug=0\r\n");
    ChangeDir(std::string(KORVANE_SOURCE_DIR) + "/game");
    SetGraphicsDriver(GRAPHICS_OPENGL);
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
