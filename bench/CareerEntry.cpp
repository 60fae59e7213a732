// The road into a career on the full world with six big nations: the wizard's finish from its last Forward
// to the home screen, and the fixture screen's Next and Previous across the close season in the global view.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BenchFolders.h"
#include "BenchWorld.h"
#include "base/SettingsFiles.h"
#include "career/MainGameFunctions.h"
#include "data/DateTime.h"
#include "data/LoadSave.h"
#include "data/SQLiter.h"
#include "gui/ComboBox.h"
#include "gui/GuiManager.h"
#include "gui/Table.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Random.h"
#include "screens/Fixtures.h"
#include "screens/NewPlayer.h"
#include "shell/GadgetHandles.h"
#include "shell/MessageBox.h"

namespace {

// England, Spain, France, Italy, Germany and Brazil.
const std::vector<std::string> kNations = {"1", "9", "6", "8", "7", "180"};

bool WorldPresent(benchmark::State& state)
{
    if (FileExists(kBenchProgramFolder + "/Database/KRV4.db")) return true;
    state.SkipWithError("The full world game/Database/KRV4.db is missing: build the project first.");
    return false;
}

bool NewCareer()
{
    // The finish's boxes answer at once on the benchmark's window.
    SetMessageBoxAnswer(0);
    SetLogging(0);
    SeedRnd(2008);
    gFixtureSwitch = 1;
    bFixturesToday = 0;
    if (!CreateNewSaveDatabase(0)) return false;
    StartNewCareer(EnglishForward(), "Bench", kNations);
    return true;
}

void BM_WizardFinish(benchmark::State& state)
{
    if (!WorldPresent(state)) return;
    TBenchFolders folders("/tmp/korvane-bench-entry-XXXXXX");
    for (auto _ : state) {
        state.PauseTiming();
        SeedRnd(2008);
        gFixtureSwitch = 1;
        bFixturesToday = 0;
        SetLogging(0);
        const bool copied = CreateNewSaveDatabase(0);
        state.ResumeTiming();
        if (!copied) {
            state.SkipWithError("the world could not be copied");
            break;
        }
        StartNewCareer(EnglishForward(), "Bench", kNations);
    }
}
BENCHMARK(BM_WizardFinish)->Unit(benchmark::kMillisecond)->Iterations(1);

// One career for both presses, the date view's table and filter made in code.
bool FixtureScreenReady(benchmark::State& state)
{
    static bool ready = false;
    // The career's folders stay for the whole run.
    static std::unique_ptr<TBenchFolders> folders;
    if (ready) return true;
    if (!WorldPresent(state)) return false;
    folders = std::make_unique<TBenchFolders>("/tmp/korvane-bench-entry-XXXXXX");
    SetGraphicsDriver(GRAPHICS_NULL);
    Graphics(800, 600, false);
    InitGuiKitModule();
    gh_fixturespanel_tbl_fixtures = CreateTable("tbl_fixtures", 0, 0, 400, "", 180, nullptr, 0, 0, 1, nullptr);
    for (int j = 1; j < 6; ++j) gh_fixturespanel_tbl_fixtures->AddColumn(80, "", nullptr, 0, 0);
    gh_fixturespanel_cmb_comp = CreateComboBox("cmb_comp", "", 0, 0, 150, 20, 0, 0, 0, nullptr);
    if (!NewCareer()) {
        state.SkipWithError("the world could not be copied");
        return false;
    }
    ready = true;
    return true;
}

// From the day before the first fixture of the new season in the global view.
TDateTime CloseSeasonDay()
{
    TDateTime day;
    day.Set_DateSerial(gStartYear, gStartMonth, gStartDay);
    return day;
}

void BM_FixtureScreenNextAcrossCloseSeason(benchmark::State& state)
{
    if (!FixtureScreenReady(state)) return;
    int days = 0;
    for (auto _ : state) {
        gFixtureViewDate = CloseSeasonDay();
        ButtonFixturesNextDate(1);
        days = TDateTime::Conv_Date2Julian(gFixtureViewDate) - TDateTime::Conv_Date2Julian(CloseSeasonDay());
    }
    state.counters["days_searched"] = days;
    state.counters["rows"] = gh_fixturespanel_tbl_fixtures->CountItems();
}
BENCHMARK(BM_FixtureScreenNextAcrossCloseSeason)->Unit(benchmark::kMillisecond);

void BM_FixtureScreenPreviousAcrossCloseSeason(benchmark::State& state)
{
    if (!FixtureScreenReady(state)) return;
    gFixtureViewDate = CloseSeasonDay();
    ButtonFixturesNextDate(1);
    const TDateTime firstMatchDay = gFixtureViewDate;
    int days = 0;
    for (auto _ : state) {
        gFixtureViewDate = firstMatchDay;
        ButtonFixturesPreviousDate(1);
        days = TDateTime::Conv_Date2Julian(firstMatchDay) - TDateTime::Conv_Date2Julian(gFixtureViewDate);
    }
    state.counters["days_searched"] = days;
    state.counters["rows"] = gh_fixturespanel_tbl_fixtures->CountItems();
}
BENCHMARK(BM_FixtureScreenPreviousAcrossCloseSeason)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
