// A career's first season on the full world in the developer mode that passes the days without daily
// updates: Continue pressed until the next 1 June, and the busiest single game day of that season.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchWorld.h"
#include "career/DayLoop.h"
#include "career/MainGameFunctions.h"
#include "data/DateTime.h"
#include "data/LoadSave.h"
#include "data/NewCareerDatabase.h"
#include "data/NewCareerWorld.h"
#include "data/SQLiter.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "shell/SettingsFiles.h"
#include "shell/WindowHome.h"
#include "screens/NewPlayer.h"

namespace {

const std::string kProgramFolder = std::string(KORVANE_SOURCE_DIR) + "/game";
// England, Spain, France, Italy, Germany and Brazil: among the largest leagues of the world.
const std::vector<std::string> kNations = {"1", "9", "6", "8", "7", "180"};
constexpr int kMaxPresses = 2000;

// KORVANE_BENCH_ALL_NATIONS=1 simulates every nation of the world instead of the six.
std::vector<std::string> Nations()
{
    const char* all = std::getenv("KORVANE_BENCH_ALL_NATIONS");
    if (!all || std::string(all) != "1") return kNations;
    std::vector<std::string> ids;
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT id FROM nation ORDER BY id");
    while (gDB.StepQuery(stmt) == CSQL_ROW) ids.push_back(gDB.P(stmt, "id"));
    gDB.FinalizeQuery(stmt);
    return ids;
}

// Fixtures of every competition dated today.
int FixturesToday()
{
    std::vector<std::string> tables;
    sqlite3_stmt* stmt =
        gDB.PrepareQuery("SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE 'fixtures%'");
    while (gDB.StepQuery(stmt) == CSQL_ROW) tables.push_back(gDB.P(stmt, "name"));
    gDB.FinalizeQuery(stmt);
    int n = 0;
    for (const std::string& table : tables) {
        stmt = gDB.PrepareQuery("SELECT count() AS n FROM " + table + " WHERE dateYY = " +
                                std::to_string(gGameDate.Year) + " AND dateMM = " + std::to_string(gGameDate.Month) +
                                " AND dateDD = " + std::to_string(gGameDate.Day));
        if (gDB.StepQuery(stmt) == CSQL_ROW) n += gDB.PInt(stmt, "n");
        gDB.FinalizeQuery(stmt);
    }
    return n;
}

// The program folder, a user folder of its own and the developer mode, for the run's length.
class TBenchCareer {
public:
    explicit TBenchCareer(benchmark::State& state)
    {
        if (!FileExists(kProgramFolder + "/Database/KRV4.db")) {
            state.SkipWithError("The full world game/Database/KRV4.db is missing: build the project first.");
            return;
        }
        char pattern[] = "/tmp/korvane-bench-season-XXXXXX";
        const char* folder = mkdtemp(pattern);
        if (!folder) {
            state.SkipWithError("no temporary user folder");
            return;
        }
        m_Previous = CurrentDir();
        m_PreviousUserFolder = gUserFolder;
        m_PreviousOnlyCheck = gOnlyCheckFixtures;
        gUserFolder = std::string(folder) + "/";
        CreateDir(gUserFolder + "Save");
        ChangeDir(kProgramFolder);
        gOnlyCheckFixtures = 1;
        m_Ready = true;
    }
    ~TBenchCareer()
    {
        if (!m_Ready) return;
        gDB.Close();
        gOnlyCheckFixtures = m_PreviousOnlyCheck;
        ChangeDir(m_Previous);
        DeleteDir(gUserFolder, true);
        gUserFolder = m_PreviousUserFolder;
    }
    bool Ready() const { return m_Ready; }

    // The wizard's last step on a fresh copy of the world.
    bool Start(benchmark::State& state)
    {
        SeedRnd(2008);
        bFixturesToday = 0;
        gFixtureSwitch = 1;
        if (!CreateNewSaveDatabase(0)) {
            state.SkipWithError("the world could not be copied");
            return false;
        }
        StartNewCareer(EnglishForward(), "Bench", Nations());
        return true;
    }

private:
    bool m_Ready = false;
    int m_PreviousOnlyCheck = 0;
    std::string m_Previous, m_PreviousUserFolder;
};

bool SeasonOver()
{
    TDateTime end;
    end.Set_DateSerial(2009, 6, 1);
    return TDateTime::Conv_Date2Julian(gGameDate) >= TDateTime::Conv_Date2Julian(end);
}

void BM_FirstSeason(benchmark::State& state)
{
    TBenchCareer career(state);
    if (!career.Ready()) return;
    int presses = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!career.Start(state)) break;
        state.ResumeTiming();
        for (presses = 0; presses < kMaxPresses && !SeasonOver(); ++presses) ContinueGame(0);
    }
    state.counters["presses"] = presses;
    state.counters["season_over"] = SeasonOver() ? 1 : 0;
}
BENCHMARK(BM_FirstSeason)->Unit(benchmark::kSecond)->Iterations(1);

// The press that plays the season's day with the most fixtures, timed alone.
void BM_BusiestDay(benchmark::State& state)
{
    TBenchCareer career(state);
    if (!career.Ready()) return;
    int busiest = 0;
    std::string busiestDate;
    for (auto _ : state) {
        if (!career.Start(state)) break;
        double busiestSeconds = 0;
        for (int presses = 0; presses < kMaxPresses && !SeasonOver(); ++presses) {
            const int fixtures = bFixturesToday ? FixturesToday() : 0;
            const auto start = std::chrono::steady_clock::now();
            const std::string date = TDateTime::Get_String(gGameDate, "DD-MM-YYYY");
            ContinueGame(0);
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (fixtures > busiest) {
                busiest = fixtures;
                busiestSeconds = seconds;
                busiestDate = date;
            }
        }
        state.SetIterationTime(busiestSeconds);
    }
    state.counters["fixtures"] = busiest;
    state.SetLabel(busiestDate);
}
BENCHMARK(BM_BusiestDay)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace

BENCHMARK_MAIN();
