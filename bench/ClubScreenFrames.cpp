// Frames per second of the club screen in the real window at 800 by 600: the line-up layout with the
// formation board and the full squad table of a club of the largest league, on the full world.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "BenchClubScreens.h"
#include "BenchUser.h"
#include "base/ProgramValues.h"
#include "base/UserIdentity.h"
#include "gui/GuiManager.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "screens/ClubScreen.h"
#include "screens/ScreenGadgets.h"
#include "screens/SquadSelect.h"
#include "shell/Draw.h"
#include "shell/MessageBox.h"
#include "shell/ScreenSwitching.h"
#include "shell/WindowHome.h"

namespace {

void ClubScreenFrame(benchmark::State& state)
{
    for (auto _ : state) RenderFrame(1);
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["rows"] = gh_clubsquad_tbl_squad ? gh_clubsquad_tbl_squad->CountItems() : 0;
}

} // namespace

int main(int argc, char** argv)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        std::printf("ClubScreenFrames: no display to open a window on, skipped\n");
        return 0;
    }
    if (MakeBenchUser().empty()) return 0;
    SetGraphicsDriver(GRAPHICS_OPENGL);
    TWindowEvent enter;
    enter.m_Code = KEY_ENTER;
    PostWindowEvent(enter);
    if (!StartUp()) return 0;
    SetMessageBoxAnswer(1);
    if (!StartClubBenchCareer()) {
        std::printf("ClubScreenFrames: the full world game/Database/KRV4.db is missing, skipped\n");
        return 0;
    }
    gMyClassification = 1;
    gMyClub = SelectClub(FirstClubOf(LargestLeague()), 0, 0);
    GoToClubScreenFor();
    if (gSquadPanelExpanded == 0) ButtonExpandSquadSelectPanel();
    benchmark::RegisterBenchmark("ClubScreenLineUp800x600", ClubScreenFrame)->UseRealTime()->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gRunning = 0;
    ShutDown();
    return 0;
}
