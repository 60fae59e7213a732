// The settings window's OK to the first frame of the start screen: the rest of the start-up with the whole
// skin loaded (fonts, images, sounds, the wiring of every screen), then one pass of the main loop. In a real
// window when there is a display, else on the null back-end.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(home);
    return 0;
}
