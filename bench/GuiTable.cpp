// Frame time of a busy career screen on the null back-end: a 200-row table, ten panels and thirty buttons
// drawn and updated by the GUI kit.
#include <benchmark/benchmark.h>

#include <string>

#include "gui/Button.h"
#include "gui/GuiManager.h"
#include "gui/LayoutLoader.h"
#include "gui/Panel.h"
#include "gui/Screen.h"
#include "gui/Table.h"
#include "platform/Draw2D.h"
#include "platform/Graphics.h"
#include "platform/Input.h"

namespace {

// Builds one crowded screen on the null driver and times whole GUI frames: refresh, event polling
// and flip. The kit, input and draw state are global, so they are reset before the screen is
// built, and the kit again at the end, because the library may call this function several times
// while it settles the iteration count. Building the screen is not timed.
void SquadScreenFrame(benchmark::State& state)
{
    SetGraphicsDriver(GRAPHICS_NULL);
    Graphics(800, 600, false);
    ResetInput();
    ResetDrawState();
    ResetGuiKit();
    InitGuiLayoutModule();
    SetGuiRes(800, 600, 0);
    LoadGuiSkin(std::string(KORVANE_SOURCE_DIR) + "/game/Skin");
    vex_TScreenPtr screen = CreateScreen("squadscreen", "");
    vex_TTablePtr table;
    // The panels tile the window in two rows of five: panel 7 lands at x = 2 * 160 = 320 and y = 1
    // * 300 = 300.
    for (int p = 0; p < 10; ++p) {
        vex_TPanelPtr panel = CreatePanel("pan_" + std::to_string(p), (p % 5) * 160, (p / 5) * 300, 160, 300, nullptr);
        screen->AddPanel(panel);
        for (int b = 0; b < 3; ++b)
            CreateButton("btn_" + std::to_string(p) + "_" + std::to_string(b), "Button", 10, 200 + b * 30, 140, 25,
                         panel);
    }
    vex_TPanelPtr listPanel = CreatePanel("pan_squad", 100, 40, 600, 500, nullptr);
    screen->AddPanel(listPanel);
    table = CreateTable("tbl_squad", 10, 10, 480, "Name", 200, nullptr, 0, 20, 1, listPanel);
    table->AddColumn(60, "Age", nullptr, 0, 1);
    table->AddColumn(120, "Club", nullptr, 0, 0);
    table->AddColumn(80, "Value", nullptr, 0, 1);
    for (int i = 0; i < 200; ++i)
        table->AddItem({"Player " + std::to_string(i), std::to_string(18 + i % 20), "Club " + std::to_string(i % 40),
                        std::to_string(1000 * i)},
                       i);
    table->SelectItem(7);
    SetGuiScreen(screen, 0);
    // Switched off before the loop, so the frames are timed without recording.
    SetDrawRecording(false);
    for (auto _ : state) {
        RefreshGui();
        // Events are drained in each frame as a running program would do, so they do not pile up
        // over the iterations.
        while (PollGuiEvent()) {
        }
        Flip(0);
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    ResetGuiKit();
}

}  // namespace

BENCHMARK(SquadScreenFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
