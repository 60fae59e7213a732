// The people's upkeep at the world's size: one game day of the daily person upkeep over some 30,000
// generated persons, and the generation of one club's whole squad.
#include <benchmark/benchmark.h>

#include <string>

#include "../tests/data/PersonFixture.h"
#include "data/DateTime.h"
#include "data/LoadSave.h"
#include "data/PersonGeneration.h"
#include "data/PersonUpkeep.h"
#include "data/SQLiter.h"
#include "platform/Random.h"
#include "screens/Options.h"

namespace {

const int kClubs = 1700;  // 18 persons a club once generated: about 30,600 persons
const int kEmptyClub = 9999;

// A generated world: every club filled by the generator, the user's own player among them.
void BuildWorld()
{
    static bool built = false;
    if (built) return;
    built = true;
    SeedRnd(2008);
    personfixture::OpenPersonWorld();
    gGameDate.Set_DateSerial(2008, 6, 1);
    SetDifficulty(3);
    gDB.Query("BEGIN;");
    for (int nation = 1; nation <= 20; ++nation) {
        gDB.Query("INSERT INTO nation VALUES(" + std::to_string(nation) + ", 'Nation" + std::to_string(nation) +
                  "', 6, 60, 1, 2)");
        for (int name = 0; name < 40; ++name) {
            gDB.Query("INSERT INTO firstname VALUES('First" + std::to_string(name) + "', " + std::to_string(nation) +
                      ")");
            gDB.Query("INSERT INTO lastname VALUES('Last" + std::to_string(name) + "', " + std::to_string(nation) +
                      ")");
        }
    }
    for (int club = 1; club <= kClubs; ++club) {
        const std::string id = std::to_string(1000 + club);
        gDB.Query("INSERT INTO club VALUES(" + id + ", 'Club " + id + "', 'C" + id + "', " +
                  std::to_string(club % 20 + 1) + ", " + std::to_string(20 + club % 70) + ", 1)");
    }
    gDB.Query("INSERT INTO club VALUES(" + std::to_string(kEmptyClub) + ", 'Empty', 'Empty', 1, 50, 0)");
    gDB.Query("COMMIT;");
    CheckPlayerGenerationAll(0);
    gMyPersonId = 1;
    gMyClubId = 1001;
}

void BM_DailyPersonUpkeep(benchmark::State& state)
{
    BuildWorld();
    int64_t days = 0;
    for (auto _ : state) {
        TDateTime::Conv_Julian2Date(TDateTime::Conv_Date2Julian(gGameDate) + 1, gGameDate);
        UpdatePersonVicesAll();
        UpdateMyPlayerCondition();
        gDB.Query("BEGIN;");
        UpdatePersonHealthAll();
        UpdateSkillDevelopmentAll();
        gDB.Query("END;");
        ++days;
    }
    state.counters["persons"] = personfixture::Number("SELECT count(*) AS v FROM person");
    state.SetItemsProcessed(days);
}
BENCHMARK(BM_DailyPersonUpkeep)->Unit(benchmark::kMillisecond)->Iterations(20);

// One day of each kind: a skill's growth day and a rank day of the 20-day cycle.
void BM_DailyPersonUpkeepByCycleDay(benchmark::State& state)
{
    BuildWorld();
    const int cycleDay = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        personfixture::SetGameDayOfCycle(cycleDay, 2009, 3);
        state.ResumeTiming();
        UpdatePersonVicesAll();
        UpdateMyPlayerCondition();
        gDB.Query("BEGIN;");
        UpdatePersonHealthAll();
        UpdateSkillDevelopmentAll();
        gDB.Query("END;");
    }
}
BENCHMARK(BM_DailyPersonUpkeepByCycleDay)->Arg(1)->Arg(8)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_GenerateWholeSquad(benchmark::State& state)
{
    BuildWorld();
    for (auto _ : state) {
        state.PauseTiming();
        gDB.Query("DELETE FROM person WHERE club = " + std::to_string(kEmptyClub));
        state.ResumeTiming();
        CheckPlayerGeneration(kEmptyClub, 0);
    }
    state.counters["players"] = personfixture::Number("SELECT count(*) AS v FROM person WHERE club = " +
                                                      std::to_string(kEmptyClub));
}
BENCHMARK(BM_GenerateWholeSquad)->Unit(benchmark::kMillisecond);


// The day's routines one by one (the skill growth on a growth day of the cycle, the rank update of days 8
// and 19), to show where a day goes.
void BM_PersonRoutine(benchmark::State& state)
{
    BuildWorld();
    const int routine = static_cast<int>(state.range(0));
    static const char* const kNames[5] = {"vices", "my condition", "health", "skill growth", "top rank"};
    state.SetLabel(kNames[routine]);
    for (auto _ : state) {
        switch (routine) {
        case 0: UpdatePersonVicesAll(); break;
        case 1: UpdateMyPlayerCondition(); break;
        case 2: UpdatePersonHealthAll(); break;
        case 3:
            state.PauseTiming();
            personfixture::SetGameDayOfCycle(1, 2009, 3);
            state.ResumeTiming();
            UpdateSkillDevelopmentAll();
            break;
        default: UpdateTopGlobalRank(); break;
        }
    }
}
BENCHMARK(BM_PersonRoutine)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Iterations(10);

// The floor under a growth day: SQLite rewriting every row of the wide person table once.
void BM_PersonTableWritePass(benchmark::State& state)
{
    BuildWorld();
    for (auto _ : state) gDB.Query("UPDATE person SET tacklingF = tacklingF + 0.001 WHERE simulate = 1");
}
BENCHMARK(BM_PersonTableWritePass)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

BENCHMARK_MAIN();
