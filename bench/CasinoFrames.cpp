// Frames of the three casino games in the real window at 800 by 600 (Mesa software GL under xvfb-run): the
// frame rate with the games' own 16 ms pacing (the flip's wait off), and the time a frame works before its
// wait. Each game is kept playing: hands dealt and held, the wheel spun again, the reels pulled again.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "BenchUser.h"
#include "base/ProgramValues.h"
#include "base/UserIdentity.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "gui/GuiManager.h"
#include "leisure/Casino.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "shell/Draw.h"
#include "shell/MessageBox.h"
#include "shell/WindowHome.h"

namespace {

// Opens the program's real window, gives the casino games a small in-memory database and measures
// how fast their frames run. Each benchmark hands GameFrames one function that enters its game and
// one that plays it; the first runs once, the second before every rendered frame. The play
// functions first put the user's free time back to 100 through gMyPersonId, so main must have set
// that id and made its personhealth row before the benchmarks run.
void KeepFree() { SetDbFloat("personhealth", "freetime", 100, gMyPersonId); }

// Entering the game happens before either clock is read, so loading the screen is not counted.
// Work is wall time less the pacing sleep, and includes the play step: 100 frames in 1,600,000
// microseconds with 1,100,000 slept give 5 ms a frame and 62.5 fps.
void GameFrames(benchmark::State& state, const std::function<void()>& enter, const std::function<void()>& play)
{
    enter();
    const int64_t sleptBefore = CasinoPaceSleptMicros();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        play();
        RenderFrame(1);
    }
    const double wall =
        double(std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count());
    const double slept = double(CasinoPaceSleptMicros() - sleptBefore);
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["work_ms"] = (wall - slept) / 1000.0 / double(std::max<int64_t>(1, state.iterations()));
}

void Blackjack(benchmark::State& state)
{
    GameFrames(state, [] { GoToBlackjackScreen(); }, [] {
        KeepFree();
        // Stage is read afresh for the second test, so a hit that moves it to "hit" at once is
        // held in the same frame. At other stages the frame is only drawn.
        if (gBlackjack->Stage == "ready") gBlackjack->HitButton();
        if (gBlackjack->Stage == "hit") gBlackjack->HoldButton();
    });
}

void Roulette(benchmark::State& state)
{
    GameFrames(state, [] {
        GoToRouletteScreen();
        // The bets are placed once, on entry; the play step calls only Spin.
        for (int box : {0, 17, 40, 45}) gRoulette->SetBet(box);
    }, [] {
        KeepFree();
        if (gRoulette->result == 1) gRoulette->Spin();
    });
}

void Slots(benchmark::State& state)
{
    GameFrames(state, [] { GoToSlotMachineScreen(0); }, [] {
        KeepFree();
        // Pulls only when the reels are at rest, so the frames between pulls show them turning.
        if (gSlotMachine->spinning == 0) gSlotMachine->Spin(0);
    });
}

} // namespace

int main(int argc, char** argv)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        std::printf("CasinoFrames: no display to open a window on, skipped\n");
        // Exit code 0 makes a run without a display count as skipped, not failed.
        return 0;
    }
    if (MakeBenchUser().empty()) return 0;
    SetGraphicsDriver(GRAPHICS_OPENGL);
    TWindowEvent enter;
    enter.m_Code = KEY_ENTER;
    // Posted ahead of StartUp, so the key press is already queued while it runs.
    PostWindowEvent(enter);
    if (!StartUp()) return 0;
    SetMessageBoxAnswer(0);
    // A user with his cash and free time is all the games read.
    gDB.Open(":memory:", 1);
    gDB.Query("CREATE TABLE finances (id INTEGER PRIMARY KEY, cash INTEGER, spendfamily INTEGER, spendfriends INTEGER, "
              "spendgirlfriend INTEGER, spendlifestyle INTEGER, spendcharity INTEGER, shirtsales INTEGER);"
              "INSERT INTO finances VALUES (1, 1000000000, 0, 0, 0, 0, 0, 0);"
              "CREATE TABLE personhealth (id INTEGER PRIMARY KEY, energy FLOAT, freetime FLOAT, confidence FLOAT, "
              "gambling FLOAT, alcohol FLOAT, drugs FLOAT, injurytype FLOAT, injurylength FLOAT);"
              "INSERT INTO personhealth VALUES (1, 100, 100, 50, 0, 0, 0, 0, 0);");
    // Matches the id of the rows inserted above, which KeepFree updates.
    gMyPersonId = 1;
    SetFrameWait(false);
    // Real time matters because a paced frame mostly sleeps: by processor time, 5 ms of work in a
    // 16 ms frame would read as 200 fps instead of 62.5.
    for (auto [name, run] : {std::pair{"CasinoBlackjack800x600", &Blackjack}, std::pair{"CasinoRoulette800x600", &Roulette},
                             std::pair{"CasinoSlots800x600", &Slots}})
        benchmark::RegisterBenchmark(name, run)->UseRealTime()->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gRunning = 0;
    ShutDown();
    return 0;
}
