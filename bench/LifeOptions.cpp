// The search and the offline leaderboard on the full world, headless with the skin loaded: a name search
// with its first page filled, and the offline leaderboard of the save's best 1000 and the user.
#include <benchmark/benchmark.h>

#include "BenchClubScreens.h"
#include "base/Localisation.h"
#include "career/Currency.h"
#include "gui/GuiManager.h"
#include "gui/LayoutLoader.h"
#include "gui/Table.h"
#include "gui/TextField.h"
#include "platform/Graphics.h"
#include "screens/Leaderboard.h"
#include "screens/Search.h"
#include "shell/GadgetHandles.h"
#include "shell/KRV_Setup.h"
#include "shell/StartUpWiring.h"

namespace {

bool gReady = false;
std::string gSurname;

bool SetUp()
{
    static bool done = false;
    if (done) return gReady;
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
    // The commonest surname of the searchable players: the widest name search.
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT lastname, COUNT(*) AS n FROM person WHERE simulate = 1 AND "
                                          "classification = 0 GROUP BY lastname ORDER BY n DESC LIMIT 1");
    if (gDB.StepQuery(stmt) == CSQL_ROW) gSurname = gDB.P(stmt, "lastname");
    gDB.FinalizeQuery(stmt);
    gReady = !gSurname.empty() && gh_searchfilterpanel_txt_filtername && gh_leaderboardpanel_tbl_leaderboard;
    return gReady;
}

void BM_SearchFirstPage(benchmark::State& state)
{
    if (!SetUp()) return state.SkipWithError("the full world game/Database/KRV4.db is missing");
    SetGuiScreen(std::string("searchscreen"), 0);
    // Empty name: every player of the world, the first page of 100 loaded and shown.
    const bool everybody = state.range(0) == 0;
    gh_searchfilterpanel_txt_filtername->SetText(everybody ? "" : gSurname);
    for (auto _ : state) {
        gSearchPage = 1;
        RunSearch();
    }
    state.counters["results"] = double(gSearchResults.size());
    state.counters["rows"] = gh_searchresultpanel_tbl_searchresults->CountItems();
}
BENCHMARK(BM_SearchFirstPage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_OfflineLeaderboard(benchmark::State& state)
{
    if (!SetUp()) return state.SkipWithError("the full world game/Database/KRV4.db is missing");
    SetGuiScreen(std::string("leaderboardscreen"), 0);
    gLeaderboardOnline = 0;
    for (auto _ : state) RetrieveLeaderboard();
    state.counters["rows"] = gh_leaderboardpanel_tbl_leaderboard->CountItems();
}
BENCHMARK(BM_OfflineLeaderboard)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
