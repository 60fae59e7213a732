// A career's first season on the full world: in the developer mode that passes the days without daily
// updates, Continue pressed until the next 1 June and the busiest single game day of that season; and in the
// player's mode (daily updates, the players' figures, every incident answered), each press timed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "BenchClock.h"
#include "BenchMemory.h"
#include "BenchSize.h"
#include "BenchWorld.h"
#include "base/ProgramValues.h"
#include "base/SettingsFiles.h"
#include "career/DayLoop.h"
#include "career/Incident.h"
#include "career/MainGameFunctions.h"
#include "data/DateTime.h"
#include "data/LoadSave.h"
#include "data/NewCareerDatabase.h"
#include "data/NewCareerWorld.h"
#include "data/PreparedStatements.h"
#include "data/SQLiter.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "screens/IncidentScreen.h"
#include "screens/NewPlayer.h"

namespace {

const std::string kProgramFolder = std::string(KORVANE_SOURCE_DIR) + "/game";
// England, Spain, France, Italy, Germany and Brazil: among the largest leagues of the world.
const std::vector<std::string> kNations = {"1", "9", "6", "8", "7", "180"};
constexpr int kMaxPresses = 2000;

bool AllNationsFromEnvironment()
{
    const char* all = std::getenv("KORVANE_BENCH_ALL_NATIONS");
    return all && std::string(all) == "1";
}

// The six nations, or every nation of the world.
std::vector<std::string> Nations(bool all)
{
    if (!all) return kNations;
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

// A fingerprint of every fixture and league table row: two runs with equal fingerprints played the same
// results on the same dates.
double ResultsFingerprint()
{
    std::vector<std::string> tables;
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT name FROM sqlite_master WHERE type = 'table' AND (name LIKE "
                                          "'fixtures%' OR name LIKE 'league%') ORDER BY name");
    while (gDB.StepQuery(stmt) == CSQL_ROW) tables.push_back(gDB.P(stmt, "name"));
    gDB.FinalizeQuery(stmt);
    std::string all;
    for (const std::string& table : tables) {
        all += table + ":";
        stmt = gDB.PrepareQuery("SELECT * FROM " + table + " ORDER BY rowid");
        while (gDB.StepQuery(stmt) == CSQL_ROW) {
            for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                const unsigned char* text = sqlite3_column_text(stmt, c);
                all += text ? reinterpret_cast<const char*>(text) : "-";
                all += ",";
            }
        }
        gDB.FinalizeQuery(stmt);
    }
    return static_cast<double>(std::hash<std::string>()(all) % 1000000000000ull);
}

// The program folder, a user folder of its own and the developer mode, for the run's length.
class TBenchCareer {
public:
    // The developer mode passes the days without daily updates; allNations simulates every nation.
    TBenchCareer(benchmark::State& state, bool developerMode = true, bool allNations = AllNationsFromEnvironment())
        : m_DeveloperMode(developerMode), m_AllNations(allNations)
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
        gOnlyCheckFixtures = m_DeveloperMode ? 1 : 0;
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
        StartNewCareer(EnglishForward(), "Bench", Nations(m_AllNations));
        return true;
    }

private:
    bool m_DeveloperMode = true, m_AllNations = false;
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
        for (presses = 0; presses < BenchPresses(kMaxPresses) && !SeasonOver(); ++presses) ContinueGame(0);
    }
    state.counters["presses"] = presses;
    state.counters["season_over"] = SeasonOver() ? 1 : 0;
    state.counters["results"] = ResultsFingerprint();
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
        for (int presses = 0; presses < BenchPresses(kMaxPresses) && !SeasonOver(); ++presses) {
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

// The first season as a player lives it: daily updates on, quick results with the players' figures, every
// incident answered with its first choice. Argument 0: the six nations; 1: every nation. The time is the
// season's presses; the counters give the new-career finish (the wizard's last step to the first day), the
// slowest press (its date in the label) and the presses over 1 and 2 seconds.
void BM_PlayerFirstSeason(benchmark::State& state)
{
    TBenchCareer career(state, false, state.range(0) == 1);
    if (!career.Ready()) return;
    // KORVANE_BENCH_STATEMENT_MIB=n lets the kept statements hold n MiB, to weigh memory against time.
    const char* budget = std::getenv("KORVANE_BENCH_STATEMENT_MIB");
    const size_t previousBudget = personsql::Statements().Budget();
    if (budget) personsql::Statements().SetBudget(static_cast<size_t>(std::strtod(budget, nullptr) * 1048576.0));
    const size_t preparedBefore = personsql::Statements().Preparations();
    using TClock = std::chrono::steady_clock;
    const auto seconds = [](TClock::time_point since) {
        return std::chrono::duration<double>(TClock::now() - since).count();
    };
    double finish = 0, season = 0, slowest = 0, finishCpu = 0, seasonCpu = 0;
    double finishPeak = 0, seasonPeak = 0, statements = 0, pages = 0, kept = 0;
    int presses = 0, over1 = 0, over2 = 0;
    std::string slowestDate;
    for (auto _ : state) {
        const auto started = TClock::now();
        const double startedCpu = BenchCpuSeconds();
        if (!career.Start(state)) break;
        finish = seconds(started);
        finishCpu = BenchCpuSeconds() - startedCpu;
        finishPeak = BenchPeakResidentMiB();
        const double seasonStartedCpu = BenchCpuSeconds();
        season = slowest = 0;
        over1 = over2 = 0;
        for (presses = 0; presses < BenchPresses(kMaxPresses) && !SeasonOver(); ++presses) {
            const std::string date = TDateTime::Get_String(gGameDate, "DD-MM-YYYY");
            const auto start = TClock::now();
            ContinueGame(0);
            if (gCurrentIncident) ClearCurrentIncident(1);
            const double press = seconds(start);
            season += press;
            over1 += press > 1.0 ? 1 : 0;
            over2 += press > 2.0 ? 1 : 0;
            if (press > slowest) {
                slowest = press;
                slowestDate = date;
            }
        }
        seasonCpu = BenchCpuSeconds() - seasonStartedCpu;
        seasonPeak = BenchPeakResidentMiB();
        statements = BenchConnectionMiB(gDB.db, SQLITE_DBSTATUS_STMT_USED);
        kept = static_cast<double>(personsql::Statements().Size());
        pages = BenchConnectionMiB(gDB.db, SQLITE_DBSTATUS_CACHE_USED);
        state.SetIterationTime(season);
    }
    state.counters["new_career_s"] = finish;
    state.counters["new_career_cpu_s"] = finishCpu;
    state.counters["season_cpu_s"] = seasonCpu;
    state.counters["slowest_press_s"] = slowest;
    state.counters["presses"] = presses;
    state.counters["presses_over_1s"] = over1;
    state.counters["presses_over_2s"] = over2;
    state.counters["season_over"] = SeasonOver() ? 1 : 0;
    state.counters["results"] = ResultsFingerprint();
    // Peak memory: the process's after the new career, at the season's end and after the fingerprint (whose
    // text of every fixture adds its own); SQLite's own peak; what the statements and pages hold at the end.
    state.counters["new_career_peak_mib"] = finishPeak;
    state.counters["peak_mib"] = seasonPeak;
    state.counters["process_peak_mib"] = BenchPeakResidentMiB();
    state.counters["sqlite_peak_mib"] = BenchSqlitePeakMiB();
    state.counters["statements_mib"] = statements;
    state.counters["pages_mib"] = pages;
    state.counters["statements_kept"] = kept;
    state.counters["statements_prepared"] =
        static_cast<double>(personsql::Statements().Preparations() - preparedBefore);
    personsql::Statements().SetBudget(previousBudget);
    state.SetLabel("slowest press from " + slowestDate);
}
// A smoke run plays a few days of the six nations only.
BENCHMARK(BM_PlayerFirstSeason)->DenseRange(0, BenchSmokeRun() ? 0 : 1)->Unit(benchmark::kSecond)->UseManualTime()
    ->Iterations(1);

} // namespace

BENCHMARK_MAIN();
