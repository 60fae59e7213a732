// Work as a player waits for it in the real window (800 by 600, the 1/60 s frame wait on): the wizard's finish
// to the first home frame (argument 0: six nations; 1: every nation) and a match day's Continue, each with the
// frames it drew.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchSize.h"
#include "BenchUser.h"
#include "BenchWorld.h"
#include "career/DayLoop.h"
#include "career/MainGameFunctions.h"
#include "data/FixtureData.h"
#include "data/LoadSave.h"
#include "data/SQLiter.h"
#include "gui/GuiManager.h"
#include "match/Match.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "screens/NewPlayer.h"
#include "shell/MessageBox.h"
#include "shell/WindowHome.h"

namespace {

// England, Spain, France, Italy, Germany and Brazil.
const std::vector<std::string> kNations = {"1", "9", "6", "8", "7", "180"};

// Reads the nation ids as text, the form kNations has, from the working database. That database
// must exist first, so callers create the save before asking for the list.
std::vector<std::string> EveryNation()
{
    std::vector<std::string> ids;
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT id FROM nation ORDER BY id");
    while (gDB.StepQuery(stmt) == CSQL_ROW) ids.push_back(gDB.P(stmt, "id"));
    gDB.FinalizeQuery(stmt);
    return ids;
}

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Sets up an untimed career. The random seed and fixture switches are set before the save is
// created, and the save before the nations are read. On false the benchmark is already marked as
// skipped, and the caller has to leave its loop.
bool NewCareer(benchmark::State& state, bool everyNation)
{
    SetMessageBoxAnswer(0);
    SeedRnd(2008);
    gFixtureSwitch = 1;
    bFixturesToday = 0;
    if (!CreateNewSaveDatabase(0)) {
        state.SkipWithError("the world could not be copied");
        return false;
    }
    const std::vector<std::string> nations = everyNation ? EveryNation() : kNations;
    StartNewCareer(EnglishForward(), "Bench", nations);
    return true;
}

void WizardFinishInWindow(benchmark::State& state)
{
    // Overwritten on each pass, so the counters show the last one; main registers a single
    // iteration.
    double seconds = 0, frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SeedRnd(2008);
        gFixtureSwitch = 1;
        bFixturesToday = 0;
        SetMessageBoxAnswer(0);
        if (!CreateNewSaveDatabase(0)) {
            state.SkipWithError("the world could not be copied");
            break;
        }
        // Read after the save is created, because EveryNation queries it, and before the timer
        // resumes, so the query is not measured.
        const std::vector<std::string> nations = state.range(0) == 1 ? EveryNation() : kNations;
        state.ResumeTiming();
        // The flip counter runs on across the process, so the frames of this wait are the
        // difference between two readings.
        const long long flipsBefore = FlipCount();
        const auto start = std::chrono::steady_clock::now();
        StartNewCareer(EnglishForward(), "Bench", nations);
        MainLoopPass();  // the first home frame
        seconds = Seconds(start);
        frames = double(FlipCount() - flipsBefore);
    }
    state.counters["s"] = seconds;
    state.counters["frames"] = frames;
}

// Continue presses from a new six-nation career until a press plays a match day; its time and frames.
void MatchDayContinueInWindow(benchmark::State& state)
{
    std::vector<double> times;
    double frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!NewCareer(state, false)) break;
        // Draws the new career's first frame before timing, so that the first press does not pay
        // for it.
        MainLoopPass();
        state.ResumeTiming();
        // Stops after five match days or 60 presses, whichever comes first, so a calendar with few
        // matches cannot keep it running.
        for (int press = 0; press < 60; ++press) {
            // Read before the press, so the press is judged by the day it starts from, whatever
            // the flag says afterwards.
            const bool matchDay = bFixturesToday != 0;
            const long long flipsBefore = FlipCount();
            const auto start = std::chrono::steady_clock::now();
            ContinueGame(0);
            MainLoopPass();
            if (matchDay) {
                times.push_back(Seconds(start));
                // Holds the latest match day's frames only, while the times of all the match days
                // are kept for the median.
                frames = double(FlipCount() - flipsBefore);
                if (times.size() >= 5) break;
            }
        }
    }
    std::sort(times.begin(), times.end());
    // With five times this is index 2, the true middle; with four it is also index 2, the upper of
    // the two middle values. No match day at all gives 0.
    state.counters["median_s"] = times.empty() ? 0 : times[times.size() / 2];
    state.counters["slowest_s"] = times.empty() ? 0 : times.back();
    state.counters["frames"] = frames;
}

} // namespace

int main(int argc, char** argv)
{
    const char* display = std::getenv("DISPLAY");
    // An empty DISPLAY counts as no display. The exit code is 0, so a machine without a screen
    // reports a skip and not a failure.
    if (!display || !*display) {
        std::printf("WindowWaits: no display to open a window on, skipped\n");
        return 0;
    }
    if (!FileExists(std::string(KORVANE_SOURCE_DIR) + "/game/Database/KRV4.db")) {
        std::printf("WindowWaits: the full world game/Database/KRV4.db is missing, skipped\n");
        return 0;
    }
    const std::string home = MakeBenchUser();
    if (home.empty()) return 1;
    SetGraphicsDriver(GRAPHICS_OPENGL);
    // StartUp waits in the settings window for OK. The Enter key is queued beforehand, so the
    // window finds its answer without a player.
    TWindowEvent enter;
    enter.m_Code = KEY_ENTER;
    PostWindowEvent(enter);
    if (!StartUp() || !GraphicsOpen()) {
        std::printf("WindowWaits: the game window could not be opened, skipped\n");
        return 0;
    }
    // Match days are simulated, as a headless season plays them.
    cMatchIn3D = 0;
    // A smoke run registers argument 0 only, the six nations; otherwise argument 1, every nation,
    // runs as well.
    benchmark::RegisterBenchmark("WizardFinishInWindow", WizardFinishInWindow)
        ->DenseRange(0, BenchSmokeRun() ? 0 : 1)
        ->Iterations(1)
        ->UseRealTime()
        ->Unit(benchmark::kSecond);
    // The one iteration spans every press, ordinary days included, so its reported time is their
    // sum; the wait for a single match day is in the counters.
    benchmark::RegisterBenchmark("MatchDayContinueInWindow", MatchDayContinueInWindow)
        ->Iterations(1)
        ->UseRealTime()
        ->Unit(benchmark::kSecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ShutDown();
    // With an error code passed in, remove_all reports a failure there instead of throwing, so a
    // leftover folder does not end the run with an exception.
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
    return 0;
}
