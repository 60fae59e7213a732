// The world of the match-day tests: the season world with the user's save kept off disk, the developer
// switch restored, and the quick-result pool and fixtures made in the test.
#pragma once
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "../data/SeasonWorld.h"
#include "base/ProgramValues.h"
#include "base/UserIdentity.h"
#include "career/MatchDay.h"
#include "data/DateTime.h"
#include "data/FixtureData.h"
#include "data/LoadSave.h"
#include "data/SQLiter.h"

// Runs a test on the season world with three program globals swapped for known values and put back
// afterwards. SetUp builds the season first, then remembers the globals before changing them;
// TearDown restores them before the season itself is taken down. The static helpers work on the
// shared gDB: CreatePool starts an empty pool that AddPoolPerson fills, and Value and Number read
// results back through the same connection.
class MatchDayWorld : public SeasonWorld {
protected:
    void SetUp() override
    {
        SeasonWorld::SetUp();
        m_PreviousOnlyCheck = gOnlyCheckFixtures;
        m_PreviousPersonId = gMyPersonId;
        m_PreviousSaveName = gSaveName;
        gSaveName = "KRV4.db";  // never written to disk
        gMyPersonId = 0;
        gGameDate.Set_DateSerial(2008, 9, 6);
    }
    void TearDown() override
    {
        gOnlyCheckFixtures = m_PreviousOnlyCheck;
        gMyPersonId = m_PreviousPersonId;
        gSaveName = m_PreviousSaveName;
        TPersonMatchStats::SetUpStatLists();
        SeasonWorld::TearDown();
    }

    static std::shared_ptr<TFixture> Fixture(int home, int away, int matchType, int day = 6, int competition = 1,
                                             int leg = 1)
    {
        auto fixture = TFixture::CreateQuickFixture(50, 2008, 9, day, 1, matchType, leg, home, away, competition);
        fixture->m_Level = 0;
        return fixture;
    }

    static std::string Value(const std::string& sql)
    {
        // The query must name its result column v, as in SELECT COUNT(*) AS v. With no row the
        // text stays empty and Number turns it into 0, so a missing row and a stored zero look
        // alike there.
        sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
        std::string value;
        if (gDB.StepQuery(stmt) == CSQL_ROW) value = gDB.P(stmt, "v");
        gDB.FinalizeQuery(stmt);
        return value;
    }
    static int Number(const std::string& sql) { return std::atoi(Value(sql).c_str()); }

    // Persons of a quick-result pool: id, club, position, rank, nation.
    static void AddPoolPerson(int id, int club, int position, int rank, int nation = 44)
    {
        // Values go in by position, so their order must follow the columns in CreatePool; a
        // repeated id is refused by the primary key.
        gDB.Query("INSERT INTO tempperson3 VALUES(" + std::to_string(id) + ", " + std::to_string(club) + ", " +
                  std::to_string(position) + ", " + std::to_string(rank) + ", " + std::to_string(nation) + ")");
    }
    static void CreatePool()
    {
        gDB.Query("DROP TABLE tempperson3");
        gDB.Query("CREATE TEMPORARY TABLE tempperson3 (id INTEGER PRIMARY KEY, club INTEGER, position INTEGER, "
                  "globalrankF FLOAT, nation INTEGER)");
    }

    int m_PreviousOnlyCheck = 0;
    int m_PreviousPersonId = 0;
    std::string m_PreviousSaveName;
};
