// One Friday's weekly finances on a career of the full world with six big nations: the shirts sold, the
// week's net spent by the sliders and paid into cash, the lifestyle meter and the finance news.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BenchFolders.h"
#include "BenchWorld.h"
#include "base/SettingsFiles.h"
#include "base/UserIdentity.h"
#include "career/MainGameFunctions.h"
#include "data/DateTime.h"
#include "data/LoadSave.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "screens/NewPlayer.h"
#include "screens/ScreenServices.h"
#include "shell/MessageBox.h"

namespace {

// England, Spain, France, Italy, Germany and Brazil.
const std::vector<std::string> kNations = {"1", "9", "6", "8", "7", "180"};

void BM_WeeklyFinances(benchmark::State& state)
{
    if (!FileExists(kBenchProgramFolder + "/Database/KRV4.db")) {
        state.SkipWithError("The full world game/Database/KRV4.db is missing: build the project first.");
        return;
    }
    TBenchFolders folders("/tmp/korvane-bench-weekly-XXXXXX");
    SetMessageBoxAnswer(0);
    SetLogging(0);
    SeedRnd(2008);
    gFixtureSwitch = 1;
    bFixturesToday = 0;
    if (!folders.Ready() || !CreateNewSaveDatabase(0)) {
        state.SkipWithError("the world could not be copied");
        return;
    }
    StartNewCareer(EnglishForward(), "BenchWeekly", kNations);
    // A player with a week to share out: a wage, deals, a partner, a house, a car and the stable.
    const std::string me = std::to_string(gMyPersonId);
    gDB.Query("UPDATE personcontract SET wage = 25000 WHERE id = " + me);
    gDB.Query("UPDATE sponsor SET amount = 150000 WHERE id IN (1, 3, 6)");
    gDB.Query("UPDATE relations SET relationship = 60 WHERE id IN (3, 7, 11)");
    gDB.Query("UPDATE finances SET spendfamily = 15, spendfriends = 10, spendgirlfriend = 20, spendlifestyle = 25, "
              "spendcharity = 5 WHERE id = " + me);
    gDB.Query("UPDATE shopitems SET owned = 1 WHERE id IN (SELECT id FROM shopitems WHERE itemtype IN (1, 2) "
              "ORDER BY value LIMIT 3)");
    gDB.Query("UPDATE gamedata SET stablesize = 2");
    // Rated 7 for his club and 6.5 for his country, so that his shirts sell.
    gDB.Query("UPDATE personstatsleague SET started = 10, averagerating = 70 WHERE id = " + me);
    gDB.Query("UPDATE personstatsinternational SET started = 2, averagerating = 13 WHERE id = " + me);
    while (TDateTime::WeekDay(gGameDate) != 5) gGameDate = TDateTime::Add("D", 1, gGameDate);
    for (auto _ : state) DoWeeklyFinances();
    state.counters["shirts"] = GetDbInt("shirtsales", "finances", gMyPersonId);
}
BENCHMARK(BM_WeeklyFinances)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
