// The simulated clubs' market at the full world's size: the yearly shortlist set-up over every simulated
// club, one transfer-window day of negotiations, contract expiries and loan ends, and the market's busiest
// days of the year.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <functional>
#include <string>

#include "BenchSize.h"
#include "BenchWorld.h"
#include "base/UserIdentity.h"
#include "career/ContractOffer.h"
#include "career/DailyChecks.h"
#include "career/NewsItem.h"
#include "career/Transfers.h"
#include "data/DateTime.h"
#include "data/LoadSave.h"
#include "data/PersonQueries.h"
#include "data/PersonUpkeep.h"
#include "data/SQLiter.h"
#include "data/TempTables.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace {

const std::string kWorld = std::string(KORVANE_SOURCE_DIR) + "/game/Database/KRV4.db";
// The world as it stood when it was opened, before any benchmark moved it on.
sqlite3* gPristineWorld = nullptr;

void CopyDatabase(sqlite3* from, sqlite3* to)
{
    sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
    if (!backup) return;
    sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
}

int Count(const std::string& sql)
{
    sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
    int value = 0;
    if (gDB.StepQuery(stmt) == CSQL_ROW) value = sqlite3_column_int(stmt, 0);
    gDB.FinalizeQuery(stmt);
    return value;
}

std::string Text(const std::string& sql)
{
    sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
    std::string value;
    if (gDB.StepQuery(stmt) == CSQL_ROW && sqlite3_column_text(stmt, 0))
        value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    gDB.FinalizeQuery(stmt);
    return value;
}

// The full master world in memory with the side tables of a new career, on its first day. False when the
// world is missing.
bool OpenFullWorld()
{
    static int state = 0;  // 0 not tried, 1 open, -1 missing
    if (state != 0) return state == 1;
    state = -1;
    if (!CopyWorldIntoMemory(kWorld)) return false;
    SeedRnd(2008);
    gGameDate.Set_DateSerial(gStartYear, gStartMonth, gStartDay);
    gDB.Query("UPDATE club SET simulate = 1");
    gDB.Query("UPDATE person SET simulate = 1");
    CreateTempTables();
    CreatePersonTables();
    gDB.Query("INSERT INTO personcontract (id, transferlisted) SELECT id, 0 FROM person");
    gDB.Query("INSERT INTO personhealth (id, confidence) SELECT id, 50 FROM person");
    gDB.Query("INSERT INTO personstatscareer (id, started) SELECT id, 0 FROM person");
    UpdateTopGlobalRank();
    ConvertLoanLengthsToDates();
    gMyPersonId = Count("SELECT max(id) FROM person");
    gMyClubId = Count("SELECT club FROM person WHERE id = " + std::to_string(gMyPersonId));
    if (sqlite3_open(":memory:", &gPristineWorld) == SQLITE_OK) CopyDatabase(gDB.db, gPristineWorld);
    state = 1;
    return true;
}

void BM_SetUpShortLists(benchmark::State& state)
{
    if (!OpenFullWorld()) {
        state.SkipWithError("The full world game/Database/KRV4.db is missing: build the project first.");
        return;
    }
    for (auto _ : state) SetUpShortLists();
    state.counters["clubs"] = Count("SELECT count() FROM club WHERE simulate = 1");
    state.counters["persons"] = Count("SELECT count() FROM person");
    state.counters["rows"] = Count("SELECT count() FROM shortlist");
    // Which rows, in which order: a faster set-up must draw the same lists.
    state.counters["fingerprint"] = static_cast<double>(
        std::hash<std::string>()(Text("SELECT group_concat(clubid || ':' || playerid || ':' || playerclubid, ',') "
                                      "FROM (SELECT * FROM shortlist ORDER BY rowid)")) % 1000000000000ull);
}
BENCHMARK(BM_SetUpShortLists)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(3));

// One day of the window, the shortlist moving on from day to day.
void BM_TransferDay(benchmark::State& state)
{
    if (!OpenFullWorld()) {
        state.SkipWithError("The full world game/Database/KRV4.db is missing: build the project first.");
        return;
    }
    if (Count("SELECT count() FROM sqlite_master WHERE name = 'shortlist'") == 0) SetUpShortLists();
    gGameDate.Set_DateSerial(2009, 7, 1);
    for (auto _ : state) {
        UpdateTransferNegotiations();
        UpdateContracts();
        CheckLoanEnds();
        TDateTime::Conv_Julian2Date(TDateTime::Conv_Date2Julian(gGameDate) + 1, gGameDate);
    }
    state.counters["rows"] = Count("SELECT count() FROM shortlist");
}
BENCHMARK(BM_TransferDay)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(20));

// The parts of the day alone.
void BM_TransferDayPart(benchmark::State& state)
{
    if (!OpenFullWorld()) {
        state.SkipWithError("The full world game/Database/KRV4.db is missing: build the project first.");
        return;
    }
    if (Count("SELECT count() FROM sqlite_master WHERE name = 'shortlist'") == 0) SetUpShortLists();
    static const char* const kNames[3] = {"negotiations", "contracts", "loan ends"};
    const int part = static_cast<int>(state.range(0));
    state.SetLabel(kNames[part]);
    for (auto _ : state) {
        if (part == 0) UpdateTransferNegotiations();
        else if (part == 1) UpdateContracts();
        else CheckLoanEnds();
    }
}
BENCHMARK(BM_TransferDayPart)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(20));

// The market's busiest days, each on the world as it stood before the first benchmark: 1 June 2009, when the
// window opens and every simulated club's shortlist is made afresh before the day's negotiations, and 30 June
// 2009, when the year's contracts run out (every contract of the master world ends on a 30 June) with the
// window open. A day runs the market's part of the day loop: loan ends, the window news with its shortlists
// and negotiations, the contract expiries with a free agent, and the check for offers to the user.
void BM_BusiestTransferDay(benchmark::State& state)
{
    if (!OpenFullWorld() || !gPristineWorld) {
        state.SkipWithError("The full world game/Database/KRV4.db is missing: build the project first.");
        return;
    }
    const int day = static_cast<int>(state.range(0));
    int expiring = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CopyDatabase(gPristineWorld, gDB.db);
        TNewsItem::SetUpNewsDatabase();
        TContractOffer::SetUpContractOfferDatabase();
        if (day != 1) SetUpShortLists();  // the lists of 1 June, with no negotiation day run on them yet
        gGameDate.Set_DateSerial(2009, 6, day);
        expiring = Count("SELECT count() FROM person WHERE club > 0 AND simulate = 1 AND contractendyear = 2009 AND "
                         "contractendmonth = 6 AND contractendday <= " + std::to_string(day));
        SeedRnd(2009);
        state.ResumeTiming();
        CheckLoanEnds();
        DoTransferWindowNews();
        UpdateContracts();
        TContractOffer::CheckForOffers();
    }
    state.SetLabel(day == 1 ? "1 June: window opens" : "30 June: contracts end");
    state.counters["expiring"] = expiring;
    state.counters["released"] = Count("SELECT count() FROM person WHERE club = 0 AND classification = 0");
    state.counters["shortlist"] = Count("SELECT count() FROM shortlist");
    state.counters["news"] = Count("SELECT count() FROM news");
}
BENCHMARK(BM_BusiestTransferDay)->Arg(1)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(3));

} // namespace

BENCHMARK_MAIN();
