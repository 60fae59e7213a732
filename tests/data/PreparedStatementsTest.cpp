// The kept statements of the working database: held within their memory budget, the one used longest ago
// let go first, and never one that a caller is still stepping.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "data/PreparedStatements.h"
#include "data/SQLiter.h"

namespace {

class PreparedStatementsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(gDB.Open(":memory:", 1), 0);
        ASSERT_EQ(gDB.Query("CREATE TABLE club (id INTEGER PRIMARY KEY, funds INTEGER)"), 0);
        for (int id = 1; id <= 3; ++id)
            ASSERT_EQ(gDB.Query("INSERT INTO club VALUES (" + std::to_string(id) + ", " + std::to_string(id * 100) + ")"),
                      0);
        previousBudget = cache().Budget();
    }
    void TearDown() override
    {
        cache().SetBudget(previousBudget);
        gDB.Close();
    }

    static personsql::TStatementCache& cache() { return personsql::Statements(); }

    // A statement of its own text for each number, all alike in size.
    static std::string Text(int n) { return "SELECT funds + " + std::to_string(n) + " FROM club WHERE id = ?1"; }

    // The bytes one statement of Text's kind holds.
    size_t OneStatement()
    {
        cache().SetBudget(size_t(1) << 30);
        // The first statement on this database lets the last test's go.
        cache().Prepared("SELECT 1");
        const size_t before = cache().Bytes();
        cache().Prepared(Text(-1));
        return cache().Bytes() - before;
    }

    static int Funds(int n, int id)
    {
        sqlite3_stmt* stmt = cache().Prepared(Text(n));
        if (!stmt) return -1;
        sqlite3_bind_int(stmt, 1, id);
        const int funds = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : -1;
        sqlite3_reset(stmt);
        return funds;
    }

    size_t previousBudget = 0;
};

TEST_F(PreparedStatementsTest, TheStatementsHeldStayWithinTheBudgetAndTheLeastRecentlyUsedGoFirst)
{
    const size_t one = OneStatement();
    ASSERT_GT(one, 0u);
    // Room for about four.
    cache().SetBudget(one * 4 + one / 2);
    EXPECT_EQ(Funds(1, 1), 101);
    EXPECT_EQ(Funds(2, 2), 202);
    EXPECT_EQ(Funds(3, 3), 303);
    EXPECT_EQ(Funds(4, 1), 104);
    EXPECT_LE(cache().Bytes(), cache().Budget());
    // The first, used again, is kept; the second is now the oldest and goes when a fifth comes.
    const size_t prepared = cache().Preparations();
    EXPECT_EQ(Funds(1, 2), 201);
    EXPECT_EQ(cache().Preparations(), prepared);
    EXPECT_EQ(Funds(5, 3), 305);
    EXPECT_EQ(cache().Preparations(), prepared + 1);
    EXPECT_LE(cache().Bytes(), cache().Budget());
    EXPECT_EQ(Funds(1, 3), 301);
    EXPECT_EQ(cache().Preparations(), prepared + 1);
    // The second is prepared again, and still reads what it should.
    EXPECT_EQ(Funds(2, 1), 102);
    EXPECT_EQ(cache().Preparations(), prepared + 2);
    EXPECT_LE(cache().Bytes(), cache().Budget());

    // A smaller budget lets the oldest go at once, but never the newest.
    cache().SetBudget(0);
    EXPECT_EQ(cache().Size(), 1u);
    EXPECT_EQ(Funds(2, 3), 302);
    EXPECT_EQ(cache().Preparations(), prepared + 2);
}

TEST_F(PreparedStatementsTest, AStatementBeingSteppedIsKeptWhileOthersPassTheBudget)
{
    const size_t one = OneStatement();
    cache().SetBudget(one * 2);
    sqlite3_stmt* walk = cache().Prepared("SELECT id FROM club ORDER BY id");
    ASSERT_NE(walk, nullptr);
    ASSERT_EQ(sqlite3_step(walk), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(walk, 0), 1);
    // Each row's work asks for statements enough to fill the budget many times over.
    int rows = 1;
    for (int n = 0; n < 20; ++n) EXPECT_EQ(Funds(n, 1), 100 + n);
    while (sqlite3_step(walk) == SQLITE_ROW) {
        ++rows;
        EXPECT_EQ(sqlite3_column_int(walk, 0), rows);
        for (int n = 20; n < 40; ++n) EXPECT_EQ(Funds(n, rows), rows * 100 + n);
    }
    sqlite3_reset(walk);
    EXPECT_EQ(rows, 3);
    // Once reset it may go like any other.
    for (int n = 40; n < 60; ++n) Funds(n, 1);
    EXPECT_LE(cache().Bytes(), cache().Budget());
}

} // namespace
