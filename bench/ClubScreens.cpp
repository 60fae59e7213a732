// The club screens on the full world, headless with the skin loaded: the club screen's set-up for a club of
// the largest league, one leaderboard view of that league and the next fixture date across a cup's longest
// gap.
#include <benchmark/benchmark.h>

#include <optional>

#include "BenchClubScreens.h"
#include "base/Localisation.h"
#include "career/Currency.h"
#include "data/Competition.h"
#include "data/DateTime.h"
#include "data/FixtureData.h"
#include "gui/GuiManager.h"
#include "gui/LayoutLoader.h"
#include "platform/Graphics.h"
#include "screens/ClubScreen.h"
#include "screens/Fixtures.h"
#include "screens/ScreenGadgets.h"
#include "screens/Tournaments.h"
#include "shell/KRV_Setup.h"
#include "shell/PendingActions.h"
#include "shell/StartUpWiring.h"

namespace {

// Times three pieces of the club screens against one career that SetUp builds once and keeps for
// the life of the process. SetUp also picks the league, the club and the cup to work on and leaves
// them in the file-level variables below, which the benchmarks read. Each benchmark calls SetUp
// before its loop and ends with an error, untimed, when the career could not be started. Selecting
// the club, spreading the goals and choosing the cup all happen before the loops, so the figures
// cover the screen code alone.
bool gReady = false;
int gLeague = 0, gClub = 0, gCup = 0;
TDateTime gGapStart;

// The cup with the longest gap between two fixture dates, and the date before that gap.
void FindLongestCupGap()
{
    // Starting below zero lets the first pair of dates win, and a later gap has to be strictly
    // longer to replace it. Fixture days 100, 107 and 135 give gaps of 7 and 28, so the gap start
    // becomes day 107. A cup with fewer than two dates is never chosen, and gCup stays 0 if no cup
    // qualifies.
    int best = -1;
    for (const auto& competition : gCompetitionList) {
        if (competition->m_CompetitionType != CCOMPTYPE_KO || competition->m_Simulate == 0) continue;
        std::vector<int> days;
        // The differences taken below need distinct days in rising order; unsorted rows could give
        // negative gaps.
        sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT DISTINCT dateYY, dateMM, dateDD FROM fixtures" +
                                              std::to_string(competition->m_Id) +
                                              " WHERE dateYY > 0 ORDER BY dateYY, dateMM, dateDD");
        while (gDB.StepQuery(stmt) == CSQL_ROW) {
            TDateTime d;
            d.Set_DateSerial(sqlite3_column_int(stmt, 0), sqlite3_column_int(stmt, 1), sqlite3_column_int(stmt, 2));
            // Day numbers turn a gap across a month or year end into a plain subtraction.
            days.push_back(TDateTime::Conv_Date2Julian(d));
        }
        gDB.FinalizeQuery(stmt);
        for (size_t i = 1; i < days.size(); ++i)
            if (days[i] - days[i - 1] > best) {
                best = days[i] - days[i - 1];
                gCup = competition->m_Id;
                TDateTime::Conv_Julian2Date(days[i - 1], gGapStart);
            }
    }
}

bool SetUp()
{
    static bool done = false;
    if (done) return gReady;
    // Set before the work starts, so a failed attempt is not repeated: later calls return gReady,
    // which is still false.
    done = true;
    if (!StartClubBenchCareer()) return false;
    SetGraphicsDriver(GRAPHICS_NULL);
    Graphics(800, 600, false);
    ResetGuiKit();
    ResetGuiLayouts();
    InitGuiLayoutModule();
    LoadLocaleFile("Languages/KRV2010.blf");
    SetLocale("en");
    LoadGameSkin();
    SetGuiRes(800, 600, 0);
    TCurrency::SetUpCurrencies();
    SetUpStartUpWiring();
    SetGuiScreen(std::string("clubscreen"), 0);
    gLeague = LargestLeague();
    gClub = FirstClubOf(gLeague);
    FindLongestCupGap();
    // The cup is left out of this test, so the other two benchmarks can run on a world without cup
    // fixtures; the date benchmark checks gCup itself.
    gReady = gLeague != 0 && gClub != 0;
    return gReady;
}

void BM_SetUpScreen_Club(benchmark::State& state)
{
    if (!SetUp()) return state.SkipWithError("the full world game/Database/KRV4.db is missing");
    // Selected once outside the loop, so loading the club is not part of the timing.
    gMyClub = SelectClub(gClub, 0, 0);
    for (auto _ : state) SetUpScreen_Club(gMyClub);
    state.counters["squad"] = double(gMyClub->l_Squad ? gMyClub->l_Squad->size() : 0);
    state.counters["table_rows"] = gh_clubprofile_table_league ? gh_clubprofile_table_league->CountItems() : 0;
}
BENCHMARK(BM_SetUpScreen_Club)->Unit(benchmark::kMillisecond);

void BM_LeaderboardView(benchmark::State& state)
{
    if (!SetUp()) return state.SkipWithError("the full world game/Database/KRV4.db is missing");
    gTournamentCompetitionId = gLeague;
    // Goals spread over the league's players, so that the view ranks and cuts at 20 rows.
    gDB.Query("UPDATE personstatsleague SET goals = id % 13");
    gLeagueList.clear();
    SelectLeagueTable(gLeague, 1, 1);
    for (auto _ : state) {
        // Put back before each call, so that all iterations ask for the same view whatever the
        // last call left here.
        gTournamentStatView = 0;
        UpdateTournamentStatistics(1);
    }
    state.counters["clubs"] = double(gLeagueList.size());
    state.counters["rows"] = double(gLeaderBoardList.size());
}
BENCHMARK(BM_LeaderboardView)->Unit(benchmark::kMillisecond);

void BM_NextDateAcrossCupGap(benchmark::State& state)
{
    if (!SetUp()) return state.SkipWithError("the full world game/Database/KRV4.db is missing");
    if (gCup == 0) return state.SkipWithError("no cup with fixtures");
    gTournamentCompetitionId = gCup;
    int gap = 0;
    for (auto _ : state) {
        // The button moves this date, so it returns to the near side of the gap each time;
        // otherwise the second iteration would start from the date reached by the first.
        gFixtureViewDate.Set_DateSerial(gGapStart.Year, gGapStart.Month, gGapStart.Day);
        ButtonTournamentNextDate();
        gap = TDateTime::Conv_Date2Julian(gFixtureViewDate) - TDateTime::Conv_Date2Julian(gGapStart);
    }
    state.counters["gap_days"] = gap;
}
BENCHMARK(BM_NextDateAcrossCupGap)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
