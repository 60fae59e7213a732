// One-time tips: the messagetips table of a new career; a tip shows once and "Tips Off" silences them all.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "data/SQLiter.h"
#include "shell/MessageBox.h"
#include "shell/MessageTip.h"

namespace {

std::string Value(const std::string& sql)
{
    sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
    std::string value = "<none>";
    if (gDB.StepQuery(stmt) == CSQL_ROW) value = gDB.P(stmt, "v");
    // SQLite can't fully close a database that still has open statements, so this must happen
    // before the test closes it.
    gDB.FinalizeQuery(stmt);
    return value;
}

TEST(MessageTipTest, ANewCareerStartsWithEveryTipUnseenInTheFixedOrder)
{
    ASSERT_EQ(gDB.Open(":memory:", 1), 0);
    EXPECT_EQ(TMessageTip::SetUpMessageTipDatabase(), 0);
    // Every tip is marked seen first. Only a table that was really rebuilt can then show a sum of
    // 0.
    gDB.Query("UPDATE messagetips SET seentip = 1");
    // Set up again for the next career: the table starts afresh.
    TMessageTip::SetUpMessageTipDatabase();

    // One text checks four things: 35 rows, lowest id 1, highest id 35, none seen. As ids are
    // unique, this also means there are no gaps.
    EXPECT_EQ(Value("SELECT COUNT(*) || '/' || MIN(id) || '/' || MAX(id) || '/' || SUM(seentip) AS v FROM messagetips"),
              "35/1/35/0");
    // The tags are sampled at places where one group of tips ends and the next begins, so an added
    // or missing tip shifts at least one of them.
    EXPECT_EQ(Value("SELECT tag AS v FROM messagetips WHERE id = 1"), "CMESSAGETIP_INITIALCONTRACT");
    EXPECT_EQ(Value("SELECT tag AS v FROM messagetips WHERE id = 8"), "CMESSAGETIP_NEWPLAYER7");
    EXPECT_EQ(Value("SELECT tag AS v FROM messagetips WHERE id = 9"), "CMESSAGETIP_RELATIONLOW_BOSS");
    EXPECT_EQ(Value("SELECT tag AS v FROM messagetips WHERE id = 16"), "CMESSAGETIP_RELATIONLOW_GIRLFRIEND");
    EXPECT_EQ(Value("SELECT tag AS v FROM messagetips WHERE id = 17"), "CMESSAGETIP_CONTRACT");
    EXPECT_EQ(Value("SELECT tag AS v FROM messagetips WHERE id = 35"), "CMESSAGETIP_ACHIEVEMENTS");
    // SQLite keeps the CREATE statement as written, so even a change in spacing fails this
    // comparison.
    EXPECT_EQ(Value("SELECT sql AS v FROM sqlite_master WHERE name = 'messagetips'"),
              "CREATE TABLE messagetips (id INTEGER UNIQUE NOT NULL PRIMARY KEY, tag STRING, seentip INTEGER)");
    // A transaction left open by the set-up would swallow the commits of whatever runs next.
    EXPECT_EQ(gDB.TransactionDepth(), 0);
    gDB.Close();
}

// Tips against the messagetips table of a save, answered by a preset answer.
class TipTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(gDB.Open(":memory:", 0), 0);
        TMessageTip::SetUpMessageTipDatabase();
    }
    void TearDown() override
    {
        SetMessageBoxAnswer(0);
        gDB.Close();
    }
    // The tag must be in the table, since std::stoi throws on text without a number.
    static int Seen(const std::string& tag)
    {
        gDB.Query("SELECT seentip FROM messagetips WHERE tag = '" + tag + "'");
        return std::stoi(gDB.F("seentip"));
    }
    static int Unseen()
    {
        gDB.Query("SELECT count() AS n FROM messagetips WHERE seentip = 0");
        return std::stoi(gDB.F("n"));
    }
};

TEST_F(TipTest, OkMarksTheTipSeenAndItShowsNoMoreTipsOffSilencesEveryTip)
{
    ASSERT_EQ(Unseen(), 35);
    SetMessageBoxAnswer(1);
    TMessageTip::DoTip("CMESSAGETIP_HOME");
    EXPECT_EQ(Seen("CMESSAGETIP_HOME"), 1);
    EXPECT_EQ(Unseen(), 34);
    EXPECT_EQ(LastMessageKey(), "CMESSAGETIP_HOME");

    // The last key is cleared first; otherwise it would still name this tip, and a box wrongly
    // shown again would go unnoticed.
    ForgetLastMessageKey();
    TMessageTip::DoTip("CMESSAGETIP_HOME");
    EXPECT_EQ(LastMessageKey(), "");

    SetMessageBoxAnswer(0);  // "Tips Off" or Escape
    TMessageTip::DoTip("CMESSAGETIP_CLUB");
    // A single "no" marks all the remaining tips as seen, not only the one on show.
    EXPECT_EQ(Unseen(), 0);
    TMessageTip::TipsOn();
    // Switching tips on again also brings back the tip that had been confirmed with OK, hence 35
    // and not 34.
    EXPECT_EQ(Unseen(), 35);
}

} // namespace
