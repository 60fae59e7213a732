// Signings of simulated players on a full-sized world: an offer from a prospective club found for the
// player, then signed, as the simulated clubs' market does every day.
#include <benchmark/benchmark.h>

#include <string>

#include "base/UserIdentity.h"
#include "career/ContractOffer.h"
#include "data/Person.h"
#include "data/PersonQueries.h"
#include "data/SQLiter.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace {

// Times making and signing contract offers in a synthetic world held in an in-memory database.
// BuildWorld creates the tables and fills them with SQL alone, and each benchmark function builds
// its own world and closes it at the end, so the two do not see each other's signings. Within one
// run the world is not restored, so later iterations work on whatever earlier signings wrote.
// Building happens before the loop and is not timed.
const int kPersons = 51000;
const int kClubs = 2000;

std::string N(int value) { return std::to_string(value); }

void BuildWorld()
{
    gDB.Open(":memory:", 1);
    CreatePersonTables();
    // One transaction holds the whole fill, which spares a commit for each statement.
    gDB.Query("BEGIN;");
    gDB.Query("CREATE TABLE club (id INTEGER PRIMARY KEY, name TEXT, nation INTEGER, strength INTEGER, "
              "financialstatus INTEGER, simulate INTEGER)");
    gDB.Query("CREATE TABLE person (id INTEGER PRIMARY KEY, classification INTEGER, club INTEGER, onloanto INTEGER, "
              "loanlength INTEGER, desiredclub INTEGER, dobyear INTEGER, potentialF FLOAT, globalrankF FLOAT, "
              "squadstatus INTEGER, position INTEGER, squadno INTEGER, selectionno INTEGER, loyalty INTEGER, "
              "joinedas INTEGER, joinedclubyear INTEGER, joinedclubmonth INTEGER, joinedclubday INTEGER, "
              "contractstartyear INTEGER, contractstartmonth INTEGER, contractstartday INTEGER, "
              "contractendyear INTEGER, contractendmonth INTEGER, contractendday INTEGER)");
    gDB.Query("CREATE INDEX personclub ON person (club)");
    gDB.Query("CREATE TABLE shortlist (clubid INTEGER, playerid INTEGER, playerclubid INTEGER, stage INTEGER, "
              "offer INTEGER, rejections INTEGER)");
    gDB.Query("CREATE INDEX shortlistindex ON shortlist (clubid,playerid)");
    // The recursive query counts from 1 to kClubs and derives the columns from the counter. Club
    // 150 gets nation 1 + 150 % 150 = 1 and strength 1 + 150 % 99 = 52; the last column is 0 for
    // ids divisible by 4 and 1 for the rest.
    gDB.Query("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + N(kClubs) +
              ") INSERT INTO club SELECT i, 'Club ' || i, 1 + i % 150, 1 + i % 99, 50, i % 4 <> 0 FROM n");
    // The remainder spreads the persons evenly, 25 or 26 to a club: person 1 goes to club 2 and
    // person 2000 to club 1. The contracts end in June 2011, so they are still running on the game
    // date of 1 July 2009.
    gDB.Query("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + N(kPersons) +
              ") INSERT INTO person SELECT i, 0, 1 + i % " + N(kClubs) +
              ", 0, 0, 0, 1980 + i % 15, 50, 1 + i % 99, 0, 1 + i % 8, 1 + i % 25, 99, 0, 0, 2007, 1, 1, 2008, 6, 1, "
              "2011, 6, 1 FROM n");
    // Contracts and statistics take their ids from person, so that table has to be filled first.
    gDB.Query("INSERT INTO personcontract SELECT id, 1000, 0, 0, 0, 0, 0, 0, 0, 0 FROM person");
    for (const char* table : {"personstatsleague", "personstatscup", "personstatscontinent"})
        gDB.Query(std::string("INSERT INTO ") + table + " (id, started, sub, averagerating) SELECT id, 5, 1, 40 FROM person");
    gDB.Query("INSERT INTO shortlist SELECT 1 + id % " + N(kClubs) + ", id, club, 0, 0, 0 FROM person WHERE id % 5 = 0");
    gDB.Query("COMMIT;");
    TContractOffer::SetUpContractOfferDatabase();
}

void BM_SimulatedSigning(benchmark::State& state)
{
    SetLogging(0);
    BuildWorld();
    // The user is person 1, whom BuildWorld puts in club 2, so both ids agree. Players are drawn
    // from 2 upwards, which keeps the user out of the signings.
    gMyPersonId = 1;
    gMyClubId = 2;
    gTopGlobalRank = 100.0f;
    gGameDate.Set_DateSerial(2009, 7, 1);
    // A fixed seed makes runs draw the same sequence of players.
    SeedRnd(1);
    for (auto _ : state) {
        auto offer = TContractOffer::CreateContractOffer(Rand(2, kPersons), 0, 0);
        // An offer can come back null; that iteration still counts, so the mean time includes
        // failed attempts.
        if (offer) offer->SignContract();
    }
    gDB.Close();
}
BENCHMARK(BM_SimulatedSigning)->Unit(benchmark::kMicrosecond);

// The same signing with the buying club given, as for a shortlisting club.
void BM_SimulatedSigningToAClub(benchmark::State& state)
{
    SetLogging(0);
    BuildWorld();
    gMyPersonId = 1;
    gMyClubId = 2;
    gTopGlobalRank = 100.0f;
    gGameDate.Set_DateSerial(2009, 7, 1);
    SeedRnd(1);
    for (auto _ : state) {
        // The club is drawn independently of the player, so it can also be the one the player
        // already belongs to.
        auto offer = TContractOffer::CreateContractOffer(Rand(2, kPersons), Rand(1, kClubs), 0);
        if (offer) offer->SignContract();
    }
    gDB.Close();
}
BENCHMARK(BM_SimulatedSigningToAClub)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
