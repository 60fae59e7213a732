// The quick match's fresh health rows for both squads, by the level of the fixture.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/FixtureData.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "screens/QuickMatch.h"

namespace {

class QuickMatchHealthTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(gDB.Open(":memory:", 1), 0);
        // Persons 1-2 of club 10, 3-4 of club 20; 1 and 3 of nation 5, 2 and 4 of nation 6; 5 of neither.
        gDB.Query("CREATE TABLE person (id INTEGER PRIMARY KEY, club INTEGER, nationality INTEGER);"
                  "INSERT INTO person VALUES (1, 10, 5), (2, 10, 6), (3, 20, 5), (4, 20, 6), (5, 30, 7);"
                  "CREATE TABLE personhealth (id INTEGER PRIMARY KEY, energy REAL, freetime REAL, confidence REAL,"
                  " gambling REAL, alcohol REAL, drugs REAL, injurytype INTEGER, injurylength INTEGER);"
                  "INSERT INTO personhealth VALUES (2, 10, 55, 20, 1, 1, 1, 4, 30);");
    }
    void TearDown() override { gDB.Close(); }

    static std::set<int> IdsWithRows()
    {
        std::set<int> ids;
        sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT id FROM personhealth");
        while (stmt && gDB.StepQuery(stmt) == CSQL_ROW) ids.insert(gDB.PInt(stmt, "id"));
        gDB.FinalizeQuery(stmt);
        return ids;
    }
};

TEST_F(QuickMatchHealthTest, BothSidesGetFreshRowsByTheFixturesLevelAndAnOldRowIsReset)
{
    struct Case {
        int level, home, away;
        std::set<int> expected;
        bool resetsTheOldRow;  // person 2, whose row was there before
    };
    const Case cases[] = {
        {0, 10, 20, {1, 2, 3, 4}, true},  // two clubs
        {1, 5, 6, {1, 2, 3, 4}, true},    // two national teams
        {2, 6, 10, {1, 2, 4}, true},      // a national team at home to a club
        {3, 20, 5, {1, 2, 3, 4}, false},  // a club at home to a national team
        {3, 30, 99, {2, 5}, false},       // no one of nation 99
        {4, 10, 20, {2}, false},          // no such level: nothing changes
    };
    for (const Case& c : cases) {
        gDB.Query("DELETE FROM personhealth WHERE id <> 2;"
                  "UPDATE personhealth SET energy = 10, confidence = 20, injurytype = 4, injurylength = 30;");
        TFixture fixture;
        fixture.m_Level = c.level;
        fixture.m_HomeTeam = c.home;
        fixture.m_AwayTeam = c.away;
        SetUpHealthTableForQuickMatch(fixture);
        EXPECT_EQ(IdsWithRows(), c.expected) << "level " << c.level;
        sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT * FROM personhealth");
        while (stmt && gDB.StepQuery(stmt) == CSQL_ROW) {
            const int id = gDB.PInt(stmt, "id");
            if (id == 2 && !c.resetsTheOldRow) {
                EXPECT_EQ(gDB.PInt(stmt, "injurylength"), 30) << "level " << c.level;
                continue;
            }
            EXPECT_GE(gDB.PFloat(stmt, "energy"), 85.0f) << id;
            EXPECT_LT(gDB.PFloat(stmt, "energy"), 100.0f) << id;
            EXPECT_GE(gDB.PInt(stmt, "confidence"), 65) << id;
            EXPECT_LE(gDB.PInt(stmt, "confidence"), 100) << id;
            EXPECT_EQ(gDB.PInt(stmt, "injurylength"), 0) << id;
            EXPECT_EQ(gDB.PInt(stmt, "injurytype"), 0) << id;
        }
        gDB.FinalizeQuery(stmt);
    }
}

}  // namespace
