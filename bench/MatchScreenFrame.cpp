// Frames per second of the match screen in the real window at 800 by 600, as a paused match shows it: both
// squads, the statistics, a full event log and the tactics board over the stopped 3D view, on the full world.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "BenchClubScreens.h"
#include "BenchUser.h"
#include "base/ProgramValues.h"
#include "base/UserIdentity.h"
#include "data/FixtureData.h"
#include "gui/GuiManager.h"
#include "gui/Table.h"
#include "match/Match.h"
#include "match/MatchEngine.h"
#include "match/MatchGadgets.h"
#include "match/MatchScreen.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "shell/GadgetHandles.h"
#include "shell/MessageBox.h"
#include "shell/WindowHome.h"

namespace {

// Brings up a career and a match once in main, then times repeated match loop passes over the
// screen that setup left open. The fixture sits at namespace scope because main fills it and the
// benchmark function, which receives only its State, passes it to each pass.
TFixture gFixture;

void MatchScreenFrame(benchmark::State& state)
{
    for (auto _ : state) MatchLoopPass(gFixture);
    // The rate divides the passes by wall time, as the registration asks for real time: 500 passes
    // in 2 seconds give 250.
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["squadrows"] = gh_matchsquad1_tbl_squad ? gh_matchsquad1_tbl_squad->CountItems() : 0;
    state.counters["events"] = CountMatchInfoRows();
}

} // namespace

int main(int argc, char** argv)
{
    const char* display = std::getenv("DISPLAY");
    // An unset and an empty DISPLAY both count as no display, and the exit code stays 0, so a skip
    // is not reported as a failure.
    if (!display || !*display) {
        std::printf("MatchScreenFrame: no display to open a window on, skipped\n");
        return 0;
    }
    if (MakeBenchUser().empty()) return 0;
    SetGraphicsDriver(GRAPHICS_OPENGL);
    // Queued before StartUp, so the key press is already waiting when start-up runs.
    TWindowEvent enter;
    enter.m_Code = KEY_ENTER;
    PostWindowEvent(enter);
    if (!StartUp()) return 0;
    SetMessageBoxAnswer(1);
    if (!StartClubBenchCareer()) {
        std::printf("MatchScreenFrame: the full world game/Database/KRV4.db is missing, skipped\n");
        return 0;
    }
    SetFrameWait(false);
    const int league = QueryFirstInt("SELECT division FROM club WHERE id = " + std::to_string(gMyClubId));
    gFixture.m_HomeTeam = gMyClubId;
    // The lowest other id in the same division, so the same database gives the same opponent on
    // every run.
    gFixture.m_AwayTeam = QueryFirstInt("SELECT id FROM club WHERE division = " + std::to_string(league) +
                                        " AND id <> " + std::to_string(gMyClubId) + " ORDER BY id LIMIT 1");
    gFixture.m_CompetitionId = league;
    gFixture.m_MatchType = 1;
    gMatchEngine = std::make_shared<TMatchEngine>();
    gMatchEngine->matchstatus = 9;
    gMatchEngine->SetUpEngine(&gFixture, 0, 0, nullptr, 0);
    // The kit screen and the team selection passed with Play, the match screen up at the kick-off.
    for (int press = 0; press < 2 && gMatchEngine->matchstatus != 3; ++press) ButtonPlayDuringMatch(&gFixture);
    // The loop above also ends when its two presses run out, so the status is tested again here.
    if (gMatchEngine->matchstatus != 3) {
        std::printf("MatchScreenFrame: the match screen did not open, skipped\n");
        return 0;
    }
    // Thirty rows, stamped 1:00 to 30:00.
    for (int minute = 1; minute <= 30; ++minute)
        AddMatchInfoRow(std::to_string(minute) + ":00", "Free kick to " + gMatchEngine->Club1->m_Name + ".");
    // 600 against 400 is a 60 to 40 split.
    gMatchEngine->possession1 = 600;
    gMatchEngine->possession2 = 400;
    UpdateScreen_Match(&gFixture);
    benchmark::RegisterBenchmark("MatchScreen800x600", MatchScreenFrame)->UseRealTime()->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // FreeEngine is called through the pointer, so it has to come before the pointer is cleared.
    gMatchEngine->FreeEngine();
    gMatchEngine = nullptr;
    gRunning = 0;
    ShutDown();
    return 0;
}
