// The user's cash: payments refused when he cannot afford them, cash that never goes below nothing, and the
// millionaire award.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "base/UserIdentity.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "platform/Log.h"
#include "shell/Cash.h"

namespace {

class CashTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetLogFilePath(m_Folder / "test.log");
        SetLogging(1, [this](const std::string& line) { m_Log += line + "\n"; });
        ASSERT_EQ(gDB.Open(":memory:", 1), 0);
        m_PreviousPersonId = gMyPersonId;
        gMyPersonId = 7;
        // A second row shows that only his own cash changes.
        ASSERT_EQ(gDB.Query("CREATE TABLE finances (id INTEGER UNIQUE NOT NULL PRIMARY KEY, cash INTEGER, "
                            "spendfamily INTEGER, spendfriends INTEGER, spendgirlfriend INTEGER, "
                            "spendlifestyle INTEGER, spendcharity INTEGER, shirtsales INTEGER);"
                            "INSERT INTO finances VALUES (7, 500, 0, 0, 0, 0, 0, 0);"
                            "INSERT INTO finances VALUES (8, 900, 0, 0, 0, 0, 0, 0);"),
                  0);
    }
    void TearDown() override
    {
        gDB.Close();
        gMyPersonId = m_PreviousPersonId;
        SetLogging(0);
        SetLogFilePath("");
    }

    TTempFolder m_Folder;
    std::string m_Log;
    int m_PreviousPersonId = 0;
};

TEST_F(CashTest, PaymentsAndIncomeChangeOnlyHisCash)
{
    struct TCase {
        int amount;
        int refuseOverdraft;
        int result;
        int cashAfter;
    };
    // From 500, in turn.
    const TCase cases[] = {
        {-600, 1, 0, 500},   // refused: he cannot afford it
        {-500, 1, 1, 0},     // exactly what he has
        {250, 1, 1, 250},
        {-1000, 0, 1, 0},    // forced payments stop at nothing
        {2147483647, 0, 1, 2147483647},
        {1, 0, 1, 2147483647},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(ChangeCash(c.amount, c.refuseOverdraft), c.result) << c.amount;
        EXPECT_EQ(GetCash(), c.cashAfter) << c.amount;
    }
    // The refusal names the price asked, not nothing.
    EXPECT_NE(m_Log.find("ShowMessage:CMESSAGE_NOFUNDS file: item: amount:600"), std::string::npos) << m_Log;
    EXPECT_EQ(GetDbInt("cash", "finances", 8), 900);
}

TEST_F(CashTest, ReachingAMillionAwardsTheMillionaireAchievement)
{
    ChangeCash(998000, 1);
    EXPECT_EQ(m_Log.find("CheckAchievement:54"), std::string::npos);
    ChangeCash(1500, 1);
    EXPECT_EQ(GetCash(), 1000000);
    EXPECT_NE(m_Log.find("CheckAchievement:54"), std::string::npos);
}

} // namespace
