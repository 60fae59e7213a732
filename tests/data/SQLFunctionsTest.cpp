// Row accessors: single values of the working database read and written by table, column and id.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "data/SQLFunctions.h"
#include "data/SQLiter.h"

namespace {

// Each database test runs against a fresh in-memory database held in the shared gDB, which SetUp
// fills with two small tables and TearDown closes, so no write reaches the next test. The
// accessors under test work on that same gDB, and the tests check them by reading back through the
// getters or through Stored, which shows the type SQLite really kept. The formatting test at the
// end touches no database and so does without the fixture.
class SQLFunctionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(gDB.Open(":memory:", 1), 0);
        // The note column has no declared type, so SQLite keeps whatever it is given: '2.75' stays
        // text there. The ids jump from 2 to 7, which leaves 3 as a missing row between existing
        // ones.
        ASSERT_EQ(gDB.Query("CREATE TABLE person (id INTEGER UNIQUE NOT NULL PRIMARY KEY, firstname TEXT, "
                            "cash INTEGER, confidence FLOAT, note);"
                            "INSERT INTO person VALUES (1, 'Sam', 120, 2.75, NULL);"
                            "INSERT INTO person VALUES (2, '', 0, 0.5, '');"
                            "INSERT INTO person VALUES (7, 'Kit', -40, -1.25, '2.75');"
                            "CREATE TABLE gameoptions (id INTEGER, speed INTEGER);"),
                  0);
    }
    void TearDown() override { gDB.Close(); }

    // How SQLite holds the value, and its text.
    std::string Stored(const std::string& sql)
    {
        // The query must name its result v, since the value is read by that name from the first
        // row the connection collected.
        gDB.Query(sql);
        return gDB.F("v");
    }
};

TEST_F(SQLFunctionsTest, TheNextIdFollowsTheHighestId)
{
    // The id comes from the highest one, 7, and not from the number of rows, 3. An empty table and
    // a missing one both start at 1.
    EXPECT_EQ(GetNextId("person"), 8);
    EXPECT_EQ(GetNextId("gameoptions"), 1);
    EXPECT_EQ(GetNextId("nosuchtable"), 1);
}

TEST_F(SQLFunctionsTest, GettersReadOneColumnOfOneRow)
{
    EXPECT_EQ(GetDbString("firstname", "person", 7), "Kit");
    EXPECT_EQ(GetDbInt("cash", "person", 7), -40);
    EXPECT_EQ(GetDbInt("confidence", "person", 1), 2);  // a float column read as an integer
    EXPECT_FLOAT_EQ(GetDbFloat("confidence", "person", 1), 2.75f);
    EXPECT_FLOAT_EQ(GetDbFloat("note", "person", 7), 2.75f);
    EXPECT_EQ(GetDbInt("note", "person", 7), 2);
    EXPECT_FLOAT_EQ(GetDbFloat("cash", "person", 1), 120.0f);
}

TEST_F(SQLFunctionsTest, GettersGiveNothingForMissingRowsAndValues)
{
    struct TCase {
        const char* column;
        const char* table;
        int id;
    };
    const TCase cases[] = {
        {"cash", "person", 0},          {"cash", "person", -1},      {"cash", "person", 3},
        {"note", "person", 1},          {"note", "person", 2},       {"nosuchcolumn", "person", 1},
        {"cash", "nosuchtable", 1},     {"firstname", "person", 2},
    };
    // A missing row, a NULL, an empty text, an unknown column and an unknown table all read alike,
    // so a caller cannot tell them from a stored 0 or "".
    for (const TCase& c : cases) {
        EXPECT_EQ(GetDbInt(c.column, c.table, c.id), 0) << c.column << " " << c.id;
        EXPECT_EQ(GetDbFloat(c.column, c.table, c.id), 0.0f) << c.column << " " << c.id;
        EXPECT_EQ(GetDbString(c.column, c.table, c.id), "") << c.column << " " << c.id;
    }
}

TEST_F(SQLFunctionsTest, SettersWriteTheValueAsTheGameQuotesIt)
{
    SetDbString("person", "firstname", "O'Neill", 1);
    EXPECT_EQ(GetDbString("firstname", "person", 1), "O'Neill");
    SetDbString("person", "firstname", "'; DROP TABLE person; --", 2);
    EXPECT_EQ(GetDbString("firstname", "person", 2), "'; DROP TABLE person; --");

    SetDbFloat("person", "note", 0.75f, 1);
    // The setter sends the float as quoted text, and the untyped note column keeps it as text. A
    // FLOAT column would turn it into a number.
    EXPECT_EQ(Stored("SELECT typeof(note) || ' ' || note AS v FROM person WHERE id=1"), "text 0.750000000");
    EXPECT_FLOAT_EQ(GetDbFloat("note", "person", 1), 0.75f);
    SetDbFloat("person", "confidence", 1234567.875f, 7);
    EXPECT_FLOAT_EQ(GetDbFloat("confidence", "person", 7), 1234567.875f);

    // Quoted numbers still land as numbers in number columns.
    SetDbInt("person", "cash", -250, 7);
    EXPECT_EQ(Stored("SELECT typeof(cash) || ' ' || cash AS v FROM person WHERE id=7"), "integer -250");
    EXPECT_EQ(GetDbInt("cash", "person", 1), 120);
}

TEST_F(SQLFunctionsTest, ASetterForIdZeroWritesEveryRow)
{
    gDB.Query("INSERT INTO gameoptions VALUES (1, 3);");
    // The only row has id 1, yet id 0 changes it: zero stands for the whole table, not for a row
    // with that id.
    SetDbInt("gameoptions", "speed", 5, 0);
    EXPECT_EQ(GetDbInt("speed", "gameoptions", 1), 5);
    SetDbInt("person", "cash", 10, 0);
    EXPECT_EQ(Stored("SELECT sum(cash) AS v FROM person"), "30");
}

TEST_F(SQLFunctionsTest, ASetterInsideACallersBatchJoinsIt)
{
    ASSERT_EQ(gDB.Query("BEGIN;"), 0);
    gDB.Query("UPDATE person SET cash=1 WHERE id=1;");
    SetDbInt("person", "cash", 2, 2);
    gDB.Query("UPDATE person SET cash=3 WHERE id=7;");
    EXPECT_EQ(sqlite3_get_autocommit(gDB.db), 0) << "the setter's COMMIT ended the caller's batch";
    gDB.Query("ROLLBACK;");
    // All three rows are back at their first values, so the setter's write was undone with the two
    // around it.
    EXPECT_EQ(Stored("SELECT group_concat(cash) AS v FROM person ORDER BY id"), "120,0,-40");

    // Outside any batch each setter is its own transaction.
    SetDbInt("person", "cash", 2, 2);
    EXPECT_EQ(sqlite3_get_autocommit(gDB.db), 1);
    EXPECT_EQ(GetDbInt("cash", "person", 2), 2);
}

TEST(SQLFunctionsFormat, FloatsAndTextsAreWrittenTheGamesWay)
{
    // Nine significant digits are written, trailing zeros included, which is enough to read the
    // same float back. 123456789 has no exact float, so its nearest neighbour 123456792 appears,
    // with the point kept.
    const std::pair<float, const char*> floats[] = {
        {0.75f, "0.750000000"}, {2.0f, "2.00000000"}, {-1.5f, "-1.50000000"}, {0.0f, "0.00000000"},
        {123456789.0f, "123456792."}, {1e-5f, "9.99999975e-06"}};
    for (const auto& [value, text] : floats) EXPECT_EQ(FloatToSQL(value), text);
    EXPECT_EQ(QuoteSQL("It's Bob's"), "'It''s Bob''s'");
    EXPECT_EQ(QuoteSQL(""), "''");
}

} // namespace
