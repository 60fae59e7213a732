// The settings window's OK to the first frame of the start screen: the rest of the start-up with the whole
// skin loaded (fonts, images, sounds, the wiring of every screen), then one pass of the main loop. In a real
// window when there is a display, else on the null back-end; and, in a real window, the cores the settings
// window keeps busy while it waits.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "BenchClock.h"
#include "BenchUser.h"
#include "base/MessageBox.h"
#include "gui/GuiManager.h"
#include "gui/LayoutLoader.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "shell/GadgetHandles.h"
#include "shell/WindowHome.h"

namespace {

using TClock = std::chrono::steady_clock;

void OkToStartScreen(benchmark::State& state)
{
    for (auto _ : state) {
        ResetInput();
        ResetGuiKit();
        ResetGuiLayouts();
        ClearGadgetHandles();
        TClock::time_point ok;
        int pass = 0;
        // OK in the window's second frame; the clock starts when it is pressed.
        SetModalPassHook([&] {
            if (++pass != 2) return;
            TWindowEvent enter;
            enter.m_Code = KEY_ENTER;
            PostWindowEvent(enter);
            ok = TClock::now();
        });
        if (!StartUp()) {
            state.SkipWithError("the start-up ended early");
            break;
        }
        MainLoopPass();
        const double seconds = std::chrono::duration<double>(TClock::now() - ok).count();
        SetModalPassHook(nullptr);
        state.SetIterationTime(seconds);
        ShutDown();
    }
}

// The cores the settings window keeps busy while the player looks at it (every thread of the process), over
// KORVANE_IDLE_SECONDS seconds (0.5 unless set), then OK.
void SettingsWindowCpu(benchmark::State& state)
{
    const char* seconds = std::getenv("KORVANE_IDLE_SECONDS");
    const double length = seconds && *seconds ? std::atof(seconds) : 0.5;
    for (auto _ : state) {
        ResetInput();
        ResetGuiKit();
        ResetGuiLayouts();
        ClearGadgetHandles();
        // The clock starts at the window's second frame, once its skin is loaded.
        int pass = 0;
        long long frames = 0;
        double cpuStart = 0, cores = 0, fps = 0;
        TClock::time_point start;
        SetModalPassHook([&] {
            if (++pass < 2) return;
            if (pass == 2) {
                cpuStart = BenchCpuSeconds();
                start = TClock::now();
                return;
            }
            ++frames;
            const double wall = std::chrono::duration<double>(TClock::now() - start).count();
            if (wall < length || cores > 0) return;
            cores = (BenchCpuSeconds() - cpuStart) / wall;
            fps = double(frames) / wall;
            TWindowEvent enter;
            enter.m_Code = KEY_ENTER;
            PostWindowEvent(enter);
        });
        const bool started = StartUp();
        SetModalPassHook(nullptr);
        if (!started) {
            state.SkipWithError("the start-up ended early");
            break;
        }
        ShutDown();
        state.counters["cores"] = cores;
        state.counters["fps"] = fps;
    }
}

} // namespace

int main(int argc, char** argv)
{
    const std::string home = MakeBenchUser();
    if (home.empty()) return 1;
    const char* display = std::getenv("DISPLAY");
    SetGraphicsDriver(display && *display ? GRAPHICS_OPENGL : GRAPHICS_NULL);
    benchmark::RegisterBenchmark(display && *display ? "SettingsOkToStartScreen/OpenGL" : "SettingsOkToStartScreen/Null",
                                 OkToStartScreen)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    if (display && *display)
        benchmark::RegisterBenchmark("SettingsWindowCpu/OpenGL", SettingsWindowCpu)
            ->Iterations(1)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(home);
    return 0;
}
