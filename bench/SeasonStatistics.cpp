// A season of the minute-by-minute simulation on the full master world: the top divisions of six big
// nations each play a double round robin, a round a week, every match played alone by CalculateResult with
// the tuning of game/Settings/Engine.ini, the players' energy recovering between rounds as the daily health
// upkeep has it. Counters: goals a match, the shares of home wins, draws and away wins, goals per shot.
// KORVANE_BENCH_ENGINE_INI names another settings file to measure its tuning instead.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "BenchSize.h"
#include "BenchWorld.h"
#include "base/UserIdentity.h"
#include "career/SimulatedMatch.h"
#include "data/Competition.h"
#include "data/DateTime.h"
#include "data/FixtureData.h"
#include "data/LoadSave.h"
#include "data/Person.h"
#include "data/PersonGeneration.h"
#include "data/PersonQueries.h"
#include "data/PersonUpkeep.h"
#include "data/SQLiter.h"
#include "data/TempTables.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "screens/Options.h"

namespace {

const std::string kFullWorld = std::string(KORVANE_SOURCE_DIR) + "/game/Database/KRV4.db";
const std::string kEngineIni = std::string(KORVANE_SOURCE_DIR) + "/game/Settings/Engine.ini";
// England, Spain, France, Italy, Germany and Brazil.
const char* const kNations = "1, 9, 6, 8, 7, 180";

std::vector<int> Ids(const std::string& sql)
{
    std::vector<int> ids;
    sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
    while (gDB.StepQuery(stmt) == CSQL_ROW) ids.push_back(gDB.PInt(stmt, "id"));
    gDB.FinalizeQuery(stmt);
    return ids;
}

double Number(const std::string& sql)
{
    sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
    double n = 0;
    if (gDB.StepQuery(stmt) == CSQL_ROW) n = sqlite3_column_double(stmt, 0);
    gDB.FinalizeQuery(stmt);
    return n;
}

// The master world with the persons' part of a new career. False when the master is missing.
bool BuildWorld()
{
    SeedRnd(2008);
    if (!CopyWorldIntoMemory(kFullWorld)) return false;
    gGameDate.Set_DateSerial(2008, 8, 9);
    gSaveName = "KRV4.db";
    SetDifficulty(3);
    CreateTempTables();
    gMyPersonId = GetNextPersonId();
    gMyClubId = 0;
    gDB.Query(TPerson::GeneratePlayer(gMyPersonId, 0, 80, 1, 7, 2, "Ewan", "Tarrant", "Tarrant", 0, 1991, 3, 12, 0, 0,
                                      "Kelso", 0, 1));
    ValidateSkillsAll();
    CreatePersonTables();
    CheckPlayerGenerationAll(0);
    UpdateTopGlobalRank();
    gDB.Query("CREATE TABLE IF NOT EXISTS gamedata (id INTEGER, resting INTEGER, spare1 INTEGER)");
    gDB.Query("INSERT INTO gamedata (id, resting, spare1) VALUES(1, 1, 0)");
    TCompetition::SelectCompetitionsAll();
    // The settings reader takes a path from the working folder: read from the file's own folder.
    const char* chosen = std::getenv("KORVANE_BENCH_ENGINE_INI");
    const std::string engineIni = chosen && *chosen ? chosen : kEngineIni;
    const std::string previous = CurrentDir();
    ChangeDir(engineIni.substr(0, engineIni.rfind('/') + 1));
    LoadSimulatedMatchTuning(engineIni.substr(engineIni.rfind('/') + 1));
    ChangeDir(previous);
    return true;
}

struct TLeague {
    int id = 0;
    std::vector<int> clubs;
};

// Round r (0-based) of a double round robin of n clubs by the circle method: the pairs, home side first.
std::vector<std::pair<int, int>> Round(const std::vector<int>& clubs, int r)
{
    const int n = static_cast<int>(clubs.size());
    const int half = n - 1;
    const int leg = r / half, turn = r % half;
    // Club 0 stays put, the others turn one place a round.
    const auto at = [&](int place) { return place == 0 ? 0 : 1 + (place - 1 + turn) % half; };
    std::vector<std::pair<int, int>> pairs;
    for (int i = 0; i < n / 2; ++i) {
        int home = clubs[at(i)], away = clubs[at(n - 1 - i)];
        if ((turn + i) % 2 == 1) std::swap(home, away);
        if (leg == 1) std::swap(home, away);
        pairs.emplace_back(home, away);
    }
    return pairs;
}

void BM_SimulatedSeasonStatistics(benchmark::State& state)
{
    if (!BuildWorld()) {
        state.SkipWithError(("full world missing: " + kFullWorld).c_str());
        return;
    }
    std::vector<TLeague> leagues;
    int rounds = 0;
    for (int id : Ids(std::string("SELECT id FROM competition WHERE competitiontype = 0 AND level = 0 AND locale = 0 "
                                  "AND status = 1 AND based IN (") + kNations + ") ORDER BY id")) {
        TLeague league{id, Ids("SELECT id FROM club WHERE division = " + std::to_string(id) + " ORDER BY id")};
        if (league.clubs.size() < 2 || league.clubs.size() % 2 != 0) continue;
        rounds = std::max(rounds, 2 * (static_cast<int>(league.clubs.size()) - 1));
        leagues.push_back(std::move(league));
    }
    if (BenchSmokeRun()) rounds = 1;
    const std::string outfieldShots =
        "SELECT total(s.shots) FROM personstatsleague s JOIN person p ON p.id = s.id WHERE p.position <> 1";
    double matches = 0, goals = 0, homeWins = 0, draws = 0, awayWins = 0, shots = 0;
    for (auto _ : state) {
        const double shotsBefore = Number(outfieldShots);
        int fixtureId = 0;
        for (int r = 0; r < rounds; ++r) {
            CreateTempPersonTable2();
            for (const TLeague& league : leagues) {
                if (r >= 2 * (static_cast<int>(league.clubs.size()) - 1)) continue;
                for (const auto& [home, away] : Round(league.clubs, r)) {
                    TFixture fixture;
                    fixture.m_Id = ++fixtureId;
                    fixture.m_CompetitionId = league.id;
                    fixture.m_HomeTeam = home;
                    fixture.m_AwayTeam = away;
                    fixture.m_MatchType = 1;
                    fixture.m_Level = 0;
                    fixture.m_FixtureDate = gGameDate;
                    CalculateResult(fixture, gGameDate, -1, nullptr, nullptr);
                    if (fixture.m_Result != 1) continue;
                    ++matches;
                    goals += fixture.m_Score1 + fixture.m_Score2;
                    homeWins += fixture.m_Score1 > fixture.m_Score2 ? 1 : 0;
                    draws += fixture.m_Score1 == fixture.m_Score2 ? 1 : 0;
                    awayWins += fixture.m_Score1 < fixture.m_Score2 ? 1 : 0;
                }
            }
            // A week of the daily health upkeep.
            for (int day = 0; day < 7; ++day) {
                gGameDate = TDateTime::Add("D", 1, gGameDate);
                gDB.Query("BEGIN;");
                UpdatePersonHealthAll();
                gDB.Query("COMMIT;");
            }
        }
        shots += Number(outfieldShots) - shotsBefore;
    }
    state.counters["matches"] = matches;
    state.counters["goals_a_match"] = matches > 0 ? goals / matches : 0;
    state.counters["home_wins"] = matches > 0 ? homeWins / matches : 0;
    state.counters["draws"] = matches > 0 ? draws / matches : 0;
    state.counters["away_wins"] = matches > 0 ? awayWins / matches : 0;
    state.counters["goals_per_shot"] = shots > 0 ? goals / shots : 0;
    state.SetLabel("cChancelow=" + std::to_string(cChancelow) + " cChancemed=" + std::to_string(cChancemed) +
                   " cChancehigh=" + std::to_string(cChancehigh));
}
BENCHMARK(BM_SimulatedSeasonStatistics)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
