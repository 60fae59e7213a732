// The career-statistics check value kept in gamedata: a mismatch leaves the career unchecked for good.
#include <gtest/gtest.h>

#include <string>

#include "WorldFixture.h"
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

}  // namespace
