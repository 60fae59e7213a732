// The horse race at 800 by 600: frames per second of a running race with 15 runners (one fixed step and
// one drawn frame of the track, the field and the names each), and the race start that makes the 15
// runners and paints their 15 textures. Without a display the start runs on the null back-end and the
// frame benchmark is skipped.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "base/FrameClock.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "leisure/RaceEngine.h"
#include "leisure/THorse.h"
#include "match/Match.h"
#include "match/MatchEngine.h"
#include "match/TGameObject.h"
#include "platform/Draw2D.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Random.h"
#include "shell/Draw.h"
#include "shell/MessageBox.h"

namespace {

// A working database holding only what the race reads: the horses, the race day and the stable size.
void MakeRaceDatabase()
{
    gDB.Open(":memory:", 1);
    gDB.Query("CREATE TABLE gamedata (id INTEGER PRIMARY KEY, stablesize INTEGER)");
    gDB.Query("INSERT INTO gamedata VALUES (1, 0)");
    gDB.Query("CREATE TABLE racedata (id INTEGER PRIMARY KEY, raceno INTEGER, year INTEGER, month INTEGER, day INTEGER)");
    gDB.Query("INSERT INTO racedata VALUES (1, 1, 2008, 6, 1)");
    gDB.Query("CREATE TABLE finances (id INTEGER PRIMARY KEY, cash INTEGER)");
    gDB.Query("INSERT INTO finances VALUES (1, 0)");
    gGameDate.Set_DateSerial(2008, 6, 1);
    THorse::SetUpHorseDatabase();
}

// A field of 15 before the start.
void FifteenRunners()
{
    THorse::SelectRunners(1, kMaxRunners);
    THorse::SetStakes();
    gRaceEngine->RecountRunners();
    gRaceEngine->racestatus = 4;
    gRaceEngine->place = 1;
}

void StartRace()
{
    FifteenRunners();
    gRaceEngine->racestatus = 2;
    gRaceEngine->CreateGameObjects();
}

void RaceFrame(benchmark::State& state)
{
    StartRace();
    for (auto _ : state) {
        if (gRaceEngine->racestatus != 2) {
            state.PauseTiming();
            TGameObject::FreeObjectsAll();
            StartRace();
            state.ResumeTiming();
        }
        // One step a frame, as at 60 frames a second: the step, then the frame's 3D view and names.
        gFrameElapsedMs = gUpdateStepMs;
        gRaceEngine->UpdateRace();
        DrawMatchState();
        TGameObject::DoTextAll();
        Flip(0);
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["triangles"] = TrisRendered();
    TGameObject::FreeObjectsAll();
}

void RaceStart(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        TGameObject::FreeObjectsAll();
        FifteenRunners();
        gRaceEngine->racestatus = 2;
        state.ResumeTiming();
        gRaceEngine->CreateGameObjects();
    }
    state.counters["runners"] = gGameObjects ? double(gGameObjects->size()) : 0;
    TGameObject::FreeObjectsAll();
}

} // namespace

int main(int argc, char** argv)
{
    const char* display = std::getenv("DISPLAY");
    const bool window = display && *display;
    SetGraphicsDriver(window ? GRAPHICS_OPENGL : GRAPHICS_NULL);
    if (!ChangeDir(std::string(KORVANE_SOURCE_DIR) + "/game") || !Graphics(800, 600, false)) {
        std::printf("RaceFrame: no window, skipped\n");
        return 0;
    }
    SetFrameWait(false);
    SetMessageBoxAnswer(0);
    SeedRnd(2008);
    MakeRaceDatabase();
    gCamera = CreateCamera();
    gRaceEngine = std::make_shared<THorseEngine>();
    gRaceEngine->SetUpEngine();
    if (window)
        benchmark::RegisterBenchmark("RaceFrame15Runners800x600", RaceFrame)->UseRealTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("RaceStart15Textures", RaceStart)->UseRealTime()->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gRaceEngine->FreeEngine();
    gRaceEngine.reset();
    gDB.Close();
    CloseGraphics();
    return 0;
}
