// The career-statistics check value kept in gamedata: a mismatch leaves the career unchecked for good.
#include <gtest/gtest.h>

#include <string>

#include "WorldFixture.h"
#include "base/UserIdentity.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "shell/StatCheckSum.h"

namespace {

TEST(StatCheckSumTest, AMismatchLeavesTheCareerUnchecked)
{
    ASSERT_TRUE(OpenWorldDatabase());
    gDB.Query("CREATE TABLE gamedata (id INTEGER, resting INTEGER, spare1 INTEGER)");
    gDB.Query("INSERT INTO gamedata VALUES(1, 0, 0)");
    EXPECT_EQ(CheckStatCheckSum(), 0);
    UpdateStatCheckSum();
    EXPECT_EQ(GetDbInt("spare1", "gamedata", 1), 0);  // unchecked stays unchecked
    SetDbInt("gamedata", "spare1", GetStatCheckSum(1) + 17, 1);
    EXPECT_EQ(CheckStatCheckSum(), 0);
    EXPECT_EQ(GetDbInt("spare1", "gamedata", 1), 0);
    UpdateStatCheckSum();
    EXPECT_EQ(GetDbInt("spare1", "gamedata", 1), 0);
    CloseWorldDatabase();
}


TEST(StatCheckSumTest, TheValueCoversTheElevenColumnsOfTheUsersRowAndNothingElse)
{
    ASSERT_EQ(gDB.Open(":memory:", 1), 0);
    gMyPersonId = 5;
    gDB.Query("CREATE TABLE gamedata (id INTEGER, spare1 INTEGER)");
    gDB.Query("CREATE TABLE personstatscareer (id INTEGER, started INTEGER, sub INTEGER, goals INTEGER, "
              "hattricks INTEGER, tackles INTEGER, passes INTEGER, assists INTEGER, motm INTEGER, reds INTEGER, "
              "yellows INTEGER, averagerating TEXT, shots INTEGER)");
    // A new career: the value of empty statistics, the same as a missing row's.
    const int empty = GetStatCheckSum(1);
    EXPECT_NE(empty, 0);
    gDB.Query("INSERT INTO gamedata VALUES(1, " + std::to_string(empty) + ")");
    gDB.Query("INSERT INTO personstatscareer VALUES(5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '0', 0)");
    EXPECT_EQ(CheckStatCheckSum(), 1);

    // The game's own changes keep the career checked; shots, another person and a fraction of the rating
    // do not count.
    gDB.Query("UPDATE personstatscareer SET started = 30, goals = 12, averagerating = '6.75' WHERE id = 5");
    UpdateStatCheckSum();
    const int played = GetDbInt("spare1", "gamedata", 1);
    EXPECT_NE(played, empty);
    gDB.Query("UPDATE personstatscareer SET shots = 99, averagerating = '6.2' WHERE id = 5");
    gDB.Query("INSERT INTO personstatscareer VALUES(6, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, '9', 9)");
    EXPECT_EQ(GetStatCheckSum(1), played);
    EXPECT_EQ(CheckStatCheckSum(), 1);

    // Every covered column moves the value.
    for (const char* column : {"started", "sub", "goals", "hattricks", "tackles", "passes", "assists", "motm",
                               "reds", "yellows", "averagerating"}) {
        gDB.Query(std::string("UPDATE personstatscareer SET ") + column + " = " + column + " + 1 WHERE id = 5");
        EXPECT_NE(GetStatCheckSum(1), played) << column;
        gDB.Query(std::string("UPDATE personstatscareer SET ") + column + " = " + column + " - 1 WHERE id = 5");
    }
    // A goal edited outside the game marks the career for good.
    gDB.Query("UPDATE personstatscareer SET goals = 13 WHERE id = 5");
    EXPECT_EQ(CheckStatCheckSum(), 0);
    EXPECT_EQ(GetDbInt("spare1", "gamedata", 1), 0);
    gMyPersonId = 0;
    gDB.Close();
}

}  // namespace
