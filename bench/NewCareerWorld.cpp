// The new career's world at full size: from the wizard's finish (the user's player created, the world cut
// down to a few big nations and completed) to the fixtures of the seasons that the first day sets up.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchWorld.h"
#include "base/SettingsFiles.h"
#include "data/Competition.h"
#include "data/DateTime.h"
#include "data/LoadSave.h"
#include "data/NewCareerDatabase.h"
#include "data/NewCareerWorld.h"
#include "data/SQLiter.h"
#include "platform/Files.h"
#include "platform/Random.h"

namespace {

const std::string kProgramFolder = std::string(KORVANE_SOURCE_DIR) + "/game";
// England, Spain, France, Italy, Germany and Brazil: among the largest leagues of the world.
const std::vector<std::string> kNations = {"1", "9", "6", "8", "7", "180"};

bool WorldPresent(benchmark::State& state)
{
    if (FileExists(kProgramFolder + "/Database/KRV4.db")) return true;
    state.SkipWithError("The full world game/Database/KRV4.db is missing: build the project first.");
    return false;
}

// The seasons the career's first days set up: the national teams' tournaments of the next two years and
// the club competitions that start within the first year, in the day's processing order.
int SetUpFirstSeason()
{
    gCompetitionSortMode = 3;
    SortCompetitionList(gCompetitionList);
    const TCompetitionList all = gCompetitionList;
    int setUp = 0;
    for (const auto& comp : all) {
        if (comp->m_Simulate != 1) continue;
        const bool due = comp->m_Level == 1 ? comp->m_StartYear <= gStartYear + 2
                                            : comp->m_StartYear * 12 + comp->m_StartMonth <
                                                  (gStartYear + 1) * 12 + gStartMonth;
        if (!due) continue;
        comp->CreateFixtures();
        ++setUp;
    }
    return setUp;
}

int64_t Number(const std::string& sql)
{
    sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
    int64_t n = 0;
    if (gDB.StepQuery(stmt) == CSQL_ROW) n = gDB.PInt(stmt, "n");
    gDB.FinalizeQuery(stmt);
    return n;
}

// Runs in the program folder with a user folder of its own, the world copied in afresh (untimed) before
// every run. From the wizard's finish: the player, the world and the first seasons' fixtures; otherwise
// the world build alone, the player made untimed.
void RunFromWizardFinish(benchmark::State& state, bool toFirstDay)
{
    if (!WorldPresent(state)) return;
    const std::string previous = CurrentDir();
    char pattern[] = "/tmp/korvane-bench-career-XXXXXX";
    const char* folder = mkdtemp(pattern);
    if (!folder) {
        state.SkipWithError("no temporary user folder");
        return;
    }
    const std::string previousUserFolder = gUserFolder;
    gUserFolder = std::string(folder) + "/";
    CreateDir(gUserFolder + "Save");
    ChangeDir(kProgramFolder);
    int64_t persons = 0, clubs = 0, seasons = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SeedRnd(2008);
        if (!CreateNewSaveDatabase(0)) {
            state.SkipWithError("the world could not be copied");
            break;
        }
        const TNewPlayerForm form = EnglishForward();
        if (!toFirstDay) CreateNewPlayerInDatabase(form);
        state.ResumeTiming();
        if (toFirstDay) CreateNewPlayerInDatabase(form);
        BuildNewGameWorld("Bench", kNations);
        if (toFirstDay) seasons = SetUpFirstSeason();
        state.PauseTiming();
        persons = Number("SELECT count() AS n FROM person WHERE simulate = 1");
        clubs = Number("SELECT count() AS n FROM club WHERE simulate = 1");
        state.ResumeTiming();
    }
    state.counters["simulated_persons"] = static_cast<double>(persons);
    state.counters["simulated_clubs"] = static_cast<double>(clubs);
    if (toFirstDay) state.counters["seasons_set_up"] = static_cast<double>(seasons);
    gDB.Close();
    ChangeDir(previous);
    DeleteDir(gUserFolder, true);
    gUserFolder = previousUserFolder;
}

void BM_WizardFinishToFirstDay(benchmark::State& state)
{
    RunFromWizardFinish(state, true);
}
BENCHMARK(BM_WizardFinishToFirstDay)->Unit(benchmark::kMillisecond);

void BM_BuildNewGameWorld(benchmark::State& state)
{
    RunFromWizardFinish(state, false);
}
BENCHMARK(BM_BuildNewGameWorld)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
