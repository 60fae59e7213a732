// One-time tips: the messagetips table of a new career.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "data/SQLiter.h"
#include "shell/MessageTip.h"

namespace {

std::string Value(const std::string& sql)
{
    sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
    std::string value = "<none>";
    if (gDB.StepQuery(stmt) == CSQL_ROW) value = gDB.P(stmt, "v");
    gDB.FinalizeQuery(stmt);
    return value;
}

TEST(MessageTipTest, ANewCareerStartsWithEveryTipUnseenInTheFixedOrder)
{
    ASSERT_EQ(gDB.Open(":memory:", 1), 0);
    EXPECT_EQ(TMessageTip::SetUpMessageTipDatabase(), 0);
    gDB.Query("UPDATE messagetips SET seentip = 1");
    // Set up again for the next career: the table starts afresh.
    TMessageTip::SetUpMessageTipDatabase();

    EXPECT_EQ(Value("SELECT COUNT(*) || '/' || MIN(id) || '/' || MAX(id) || '/' || SUM(seentip) AS v FROM messagetips"),
              "35/1/35/0");
    EXPECT_EQ(Value("SELECT tag AS v FROM messagetips WHERE id = 1"), "CMESSAGETIP_INITIALCONTRACT");
    EXPECT_EQ(Value("SELECT tag AS v FROM messagetips WHERE id = 8"), "CMESSAGETIP_NEWPLAYER7");
    EXPECT_EQ(Value("SELECT tag AS v FROM messagetips WHERE id = 9"), "CMESSAGETIP_RELATIONLOW_BOSS");
    EXPECT_EQ(Value("SELECT tag AS v FROM messagetips WHERE id = 16"), "CMESSAGETIP_RELATIONLOW_GIRLFRIEND");
    EXPECT_EQ(Value("SELECT tag AS v FROM messagetips WHERE id = 17"), "CMESSAGETIP_CONTRACT");
    EXPECT_EQ(Value("SELECT tag AS v FROM messagetips WHERE id = 35"), "CMESSAGETIP_ACHIEVEMENTS");
    EXPECT_EQ(Value("SELECT sql AS v FROM sqlite_master WHERE name = 'messagetips'"),
              "CREATE TABLE messagetips (id INTEGER UNIQUE NOT NULL PRIMARY KEY, tag STRING, seentip INTEGER)");
    EXPECT_EQ(gDB.TransactionDepth(), 0);
    gDB.Close();
}

} // namespace
