// The database connection: opening, result rows, reading by column name, prepared statements reused,
// batches nested inside batches.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <filesystem>

#include "TestSupport.h"
#include "data/SQLiter.h"
#include "platform/Random.h"

namespace {

// These tests drive a connection of their own, db, over an in-memory table of three clubs that
// SetUp builds anew for each fixture test. Two ways of reading are covered: Query collects rows
// that F and NextRecord walk through, while PrepareQuery gives a statement that is stepped, read
// by column name with P, PInt or PFloat, then reset or finalised. Transactions are checked through
// TransactionDepth beside SQLite's own autocommit flag. Where a test must not depend on the
// connection's reading code, Scalar or a direct SQLite call gives the second opinion.
class SQLiterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(db.Open(":memory:", 1), 0);
        ASSERT_EQ(db.Query("CREATE TABLE club (id INTEGER UNIQUE NOT NULL PRIMARY KEY, name TEXT, funds INTEGER, "
                           "rating FLOAT);"),
                  0);
        // Club 2 has a NULL rating, which the reading tests use to tell a missing value from a
        // column that holds one.
        ASSERT_EQ(db.Query("INSERT INTO club VALUES (1, 'Harbour Town', 1000, 2.75);"
                           "INSERT INTO club VALUES (2, 'Ridge United', 500, NULL);"
                           "INSERT INTO club VALUES (3, 'Old Mill', 250, 0.5);"),
                  0);
    }

    // The first column of the first row, read past the connection.
    std::string Scalar(const std::string& sql)
    {
        // A statement of its own leaves the rows collected by the last Query untouched, and the
        // bytes come back just as stored. No row or a NULL gives an empty string.
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db.db, sql.c_str(), -1, &stmt, nullptr);
        std::string value;
        if (sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_text(stmt, 0))
            value.assign(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                         static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
        sqlite3_finalize(stmt);
        return value;
    }

    // The count query gives one row while club exists. Without the table Scalar would return ""
    // and stoi would throw.
    int ClubCount() { return std::stoi(Scalar("SELECT count() FROM club")); }

    TSQLiter db;
};

TEST_F(SQLiterTest, AQueryCollectsItsRowsForWalkingByColumnName)
{
    ASSERT_EQ(db.Query("SELECT id, name, rating FROM club ORDER BY id"), 0);
    // Before any NextRecord the first row is read.
    EXPECT_EQ(db.F("name"), "Harbour Town");
    // NextRecord moves before it reports, so the first call lands on the second row. A loop has to
    // read first and advance afterwards, or it skips the first row.
    EXPECT_EQ(db.NextRecord(), 1);
    EXPECT_EQ(db.F("name"), "Ridge United");
    EXPECT_EQ(db.F("rating"), "");  // NULL
    EXPECT_EQ(db.F("Name"), "");
    EXPECT_EQ(db.F("nosuchcolumn"), "");
    EXPECT_EQ(db.NextRecord(), 1);
    EXPECT_EQ(db.F("id"), "3");
    // Stepping past the last row gives 0 and leaves no current row, so F reads empty instead of
    // repeating club 3.
    EXPECT_EQ(db.NextRecord(), 0);
    EXPECT_EQ(db.F("id"), "");
}

TEST_F(SQLiterTest, AQueryFailingPartWayKeepsTheStatementsBeforeIt)
{
    // Without a BEGIN each statement commits by itself. Deep Dell therefore stays, the repeated id
    // 1 stops the text, and the last insert is not run: 3 + 1 = 4 clubs.
    const int code = db.Query("INSERT INTO club (id, name) VALUES (4, 'Deep Dell');"
                              "INSERT INTO club (id, name) VALUES (1, 'Taken Id');"
                              "INSERT INTO club (id, name) VALUES (5, 'Never Added');");
    EXPECT_EQ(code, SQLITE_CONSTRAINT);
    EXPECT_NE(db.LastError().find("UNIQUE"), std::string::npos);
    EXPECT_EQ(ClubCount(), 4);
}

TEST_F(SQLiterTest, AQueryAfterAFailedOneStillRecordsItsColumnNames)
{
    // The first statement yields rows and the second fails to prepare, so the query breaks off
    // after column names were seen. The next query must start its names afresh, or funds would not
    // be found.
    EXPECT_NE(db.Query("SELECT name FROM club; SELECT nosuchcolumn FROM club;"), 0);
    ASSERT_EQ(db.Query("SELECT funds FROM club WHERE id=2"), 0);
    EXPECT_EQ(db.F("funds"), "500");
}

TEST_F(SQLiterTest, APreparedReadFindsColumnsByExactName)
{
    sqlite3_stmt* stmt = db.PrepareQuery("SELECT id, name, funds, rating, funds * 2 FROM club ORDER BY id");
    ASSERT_NE(stmt, nullptr);
    ASSERT_EQ(db.StepQuery(stmt), CSQL_ROW);
    EXPECT_EQ(db.P(stmt, "name"), "Harbour Town");
    EXPECT_EQ(db.P(stmt, "NAME"), "");
    // An expression without an alias is found under its own text, spaces included: 1000 * 2 reads
    // as "2000".
    EXPECT_EQ(db.P(stmt, "funds * 2"), "2000");
    EXPECT_EQ(db.P(stmt, "rating"), "2.75");
    // The integer reading cuts the fraction off and does not round: 2.75 gives 2.
    EXPECT_EQ(db.PInt(stmt, "rating"), 2);
    EXPECT_FLOAT_EQ(db.PFloat(stmt, "rating"), 2.75f);
    EXPECT_EQ(db.PInt(stmt, "nosuchcolumn"), 0);
    ASSERT_EQ(db.StepQuery(stmt), CSQL_ROW);
    // Out of their order, and a NULL.
    EXPECT_EQ(db.P(stmt, "rating"), "");
    EXPECT_EQ(db.PFloat(stmt, "rating"), 0.0f);
    EXPECT_EQ(db.P(stmt, "id"), "2");
    EXPECT_EQ(db.P(stmt, "funds"), "500");
    ASSERT_EQ(db.StepQuery(stmt), CSQL_ROW);
    // Once the statement is done there is no current row, so P gives an empty string and not the
    // last club's name.
    ASSERT_EQ(db.StepQuery(stmt), CSQL_DONE);
    EXPECT_EQ(db.P(stmt, "name"), "");
    EXPECT_EQ(db.FinalizeQuery(stmt), SQLITE_OK);
}

TEST_F(SQLiterTest, RowsReadInChangingOrdersFindEveryColumn)
{
    // Each row is read in another order than the one before. The second row also asks for an
    // unknown name and for id twice, so neither a failed nor a repeated lookup may shift the ones
    // that follow.
    const std::vector<std::vector<std::pair<const char*, const char*>>> rows = {
        {{"id", "1"}, {"name", "Harbour Town"}, {"funds", "1000"}},
        {{"funds", "500"}, {"nosuch", ""}, {"id", "2"}, {"id", "2"}, {"name", "Ridge United"}},
        {{"name", "Old Mill"}, {"id", "3"}, {"funds", "250"}, {"name", "Old Mill"}, {"funds", "250"}},
    };
    sqlite3_stmt* stmt = db.PrepareQuery("SELECT id, name, funds FROM club ORDER BY id");
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& reads : rows) {
            ASSERT_EQ(db.StepQuery(stmt), CSQL_ROW);
            for (const auto& [name, value] : reads) EXPECT_EQ(db.P(stmt, name), value) << name;
        }
        // The reset rewinds the same statement, so the second pass begins with whatever column
        // positions the first pass left behind.
        db.ResetQuery(stmt);
    }
    db.FinalizeQuery(stmt);
}

TEST_F(SQLiterTest, AColumnNameGivenTwiceReadsTheFirst)
{
    sqlite3_stmt* stmt = db.PrepareQuery("SELECT a.name, a.id, b.name FROM club a, club b WHERE a.id=1 AND b.id=3");
    ASSERT_EQ(db.StepQuery(stmt), CSQL_ROW);
    EXPECT_EQ(db.P(stmt, "id"), "1");
    // The third column is "name" too, but the first "name" is the answer.
    EXPECT_EQ(db.P(stmt, "name"), "Harbour Town");
    // The second read matters: a search going on from the last column found would reach b.name and
    // answer "Old Mill".
    EXPECT_EQ(db.P(stmt, "name"), "Harbour Town");
    db.FinalizeQuery(stmt);
}

TEST_F(SQLiterTest, AStatementThatFailsToPrepareReadsNothing)
{
    sqlite3_stmt* stmt = db.PrepareQuery("SELECT name FROM nosuchtable");
    EXPECT_EQ(stmt, nullptr);
    // A null statement is accepted by the step, read and finalise calls, which give no row, empty
    // values and SQLITE_OK. The prepare's error text is still there afterwards.
    EXPECT_NE(db.StepQuery(stmt), CSQL_ROW);
    EXPECT_EQ(db.P(stmt, "name"), "");
    EXPECT_EQ(db.PInt(stmt, "name"), 0);
    EXPECT_EQ(db.FinalizeQuery(stmt), SQLITE_OK);
    EXPECT_NE(db.LastError().find("no such table"), std::string::npos);
}

TEST_F(SQLiterTest, APreparedStatementIsReusedAfterAReset)
{
    sqlite3_stmt* stmt = db.PrepareQuery("SELECT name, funds FROM club WHERE id=?1");
    const std::pair<const char*, const char*> cases[] = {{"3", "Old Mill"}, {"1", "Harbour Town"}, {"9", ""}};
    for (const auto& [id, name] : cases) {
        // The id is bound as text, and SQLite converts it for the comparison because the id column
        // is INTEGER, so "3" finds club 3.
        ASSERT_EQ(db.Bind(stmt, 1, id), SQLITE_OK);
        // The result is not asserted because id 9 has no row; the name then has to read as empty
        // rather than keep the previous club's.
        db.StepQuery(stmt);
        EXPECT_EQ(db.P(stmt, "name"), name) << "club " << id;
        // SQLite refuses a new binding while a statement stands on a row, so the reset has to come
        // before the next Bind.
        db.ResetQuery(stmt);
    }
    // The statement has one parameter, so position 2 is out of range and the binding fails.
    EXPECT_NE(db.Bind(stmt, 2, "1"), SQLITE_OK);
    db.FinalizeQuery(stmt);
}

TEST_F(SQLiterTest, ColumnPositionsAreNotTakenFromAnEarlierStatement)
{
    // SQLite often hands a finalised statement's memory to the next one (in the optimised build; the
    // sanitizers hold freed memory back).
    for (int round = 0; round < 3; ++round) {
        sqlite3_stmt* first = db.PrepareQuery("SELECT id, name FROM club WHERE id=1");
        db.StepQuery(first);
        EXPECT_EQ(db.P(first, "name"), "Harbour Town");
        db.FinalizeQuery(first);
        // The name column moves from position 1 to 0 and id from 0 to 2. If the new statement gets
        // the old one's address, positions remembered by address alone would read the wrong
        // columns.
        sqlite3_stmt* second = db.PrepareQuery("SELECT name, funds, id FROM club WHERE id=2");
        db.StepQuery(second);
        EXPECT_EQ(db.P(second, "id"), "2");
        EXPECT_EQ(db.P(second, "name"), "Ridge United");
        db.FinalizeQuery(second);
    }
}

TEST_F(SQLiterTest, AStatementFinalisedPastTheConnectionLeavesNoColumnPositionsBehind)
{
    // As above, with the first statement finalised by SQLite itself.
    for (int round = 0; round < 3; ++round) {
        sqlite3_stmt* first = db.PrepareQuery("SELECT id, name FROM club WHERE id=1");
        db.StepQuery(first);
        EXPECT_EQ(db.P(first, "name"), "Harbour Town");
        // Finalising here skips FinalizeQuery, so the connection gets no call at which to forget
        // this statement. Its next PrepareQuery still has to start without the old positions.
        sqlite3_finalize(first);
        sqlite3_stmt* second = db.PrepareQuery("SELECT name, id FROM club WHERE id=2");
        db.StepQuery(second);
        EXPECT_EQ(db.P(second, "id"), "2");
        db.FinalizeQuery(second);
    }
}

TEST_F(SQLiterTest, AStatementPreparedBeforeATableChangesReadsItsNewColumns)
{
    // The star is expanded when the statement is compiled, and SQLite compiles it again after the
    // schema change. Dropping name moves funds from position 2 to 1, so a position kept from
    // before would read rating.
    sqlite3_stmt* stmt = db.PrepareQuery("SELECT * FROM club WHERE id=1");
    db.StepQuery(stmt);
    EXPECT_EQ(db.P(stmt, "funds"), "1000");
    db.ResetQuery(stmt);
    ASSERT_EQ(db.Query("ALTER TABLE club DROP COLUMN name"), 0) << db.LastError();
    ASSERT_EQ(db.StepQuery(stmt), CSQL_ROW);
    EXPECT_EQ(db.P(stmt, "funds"), "1000");
    EXPECT_EQ(db.P(stmt, "name"), "");
    db.FinalizeQuery(stmt);
}

TEST_F(SQLiterTest, TextsTravelAsUTF8AndReadBackAsTheGameShowsThem)
{
    ASSERT_EQ(db.Query("CREATE TABLE news (id INTEGER, body TEXT);"), 0);
    // Well-formed UTF-8 as it stands, a stray Latin-1 byte as its character, a paragraph separator as
    // a line break, NUL bytes dropped.
    db.Query("INSERT INTO news VALUES (1, 'Jürgen Ødegård');");
    // A lone E9 byte is not valid UTF-8. It is taken as the Latin-1 é and becomes the two bytes C3
    // A9.
    db.Query("INSERT INTO news VALUES (2, 'Caf\xE9');");
    db.Query("INSERT INTO news VALUES (3, 'Line one\xE2\x80\xA9Line two');");
    // The blob is A, NUL, B, NUL. Reading drops both NULs, so the text is "AB" and does not end at
    // the first one.
    db.Query("INSERT INTO news VALUES (4, CAST(X'41004200' AS TEXT));");
    db.Query("INSERT INTO news VALUES (5, '\xF0\x9F\x8F\x86 cup');");
    // Scalar does no conversion, so finding C3 A9 here proves that the byte was changed on its way
    // into the database and not only when read.
    EXPECT_EQ(Scalar("SELECT body FROM news WHERE id=2"), "Caf\xC3\xA9");
    const std::pair<int, std::string> cases[] = {
        {1, "Jürgen Ødegård"}, {2, "Café"}, {3, "Line one\nLine two"}, {4, "AB"}, {5, "\xF0\x9F\x8F\x86 cup"}};
    sqlite3_stmt* stmt = db.PrepareQuery("SELECT id, body FROM news ORDER BY id");
    for (const auto& [id, body] : cases) {
        ASSERT_EQ(db.StepQuery(stmt), CSQL_ROW);
        EXPECT_EQ(db.P(stmt, "id"), std::to_string(id));
        EXPECT_EQ(db.P(stmt, "body"), body) << "news " << id;
    }
    db.FinalizeQuery(stmt);
    // Bound texts go the same way.
    stmt = db.PrepareQuery("SELECT count() FROM news WHERE body=?1");
    // The bound Latin-1 byte matches the stored UTF-8 text only because Bind converts it in the
    // same way as Query does. Unconverted, the count would be 0.
    db.Bind(stmt, 1, "Caf\xE9");
    db.StepQuery(stmt);
    EXPECT_EQ(db.P(stmt, "count()"), "1");
    db.FinalizeQuery(stmt);
}

TEST_F(SQLiterTest, ALatin1ByteOrANulIsFoundAtEveryPlaceOfTextsOfEveryLength)
{
    sqlite3_stmt* insert = nullptr;
    sqlite3_stmt* select = nullptr;
    ASSERT_EQ(db.Query("CREATE TABLE texts (body TEXT);"), 0);
    // This insert is prepared with SQLite directly, so the stray byte reaches the table unchanged
    // and the conversion has to happen in P.
    sqlite3_prepare_v2(db.db, "INSERT INTO texts VALUES (?1)", -1, &insert, nullptr);
    const std::pair<char, std::string> specials[] = {{'\xE9', "\xC3\xA9"}, {'\0', ""}};
    // Lengths 1 to 20 with the special byte at each place make 210 positions, tried with both
    // bytes. A scan that works in blocks would be caught at a block's edge as well as in its tail.
    for (size_t length = 1; length <= 20; ++length) {
        for (size_t place = 0; place < length; ++place) {
            for (const auto& [special, shown] : specials) {
                SCOPED_TRACE(::testing::Message() << length << " bytes, " << int(special) << " at " << place);
                std::string text(length, 'a');
                text[place] = special;
                // The length is passed explicitly, since a NUL would otherwise end the text early.
                // SQLITE_TRANSIENT makes SQLite copy the bytes, so the local string need not
                // outlive the call.
                sqlite3_bind_text(insert, 1, text.data(), int(text.size()), SQLITE_TRANSIENT);
                ASSERT_EQ(sqlite3_step(insert), SQLITE_DONE);
                sqlite3_reset(insert);
                // last_insert_rowid() belongs to the connection, so this picks the row just
                // inserted through the same handle among all the earlier ones.
                select = db.PrepareQuery("SELECT body FROM texts WHERE rowid = last_insert_rowid()");
                ASSERT_EQ(db.StepQuery(select), CSQL_ROW);
                // For length 3 and place 1 the expected text is "a", then é or nothing, then "a".
                // The Latin-1 byte grows to two bytes and the NUL vanishes.
                EXPECT_EQ(db.P(select, "body"), std::string(place, 'a') + shown + std::string(length - place - 1, 'a'));
                db.FinalizeQuery(select);
            }
        }
    }
    sqlite3_finalize(insert);
}

TEST_F(SQLiterTest, ColumnNamesAlikeButForOneByteAreToldApartInEveryReadingOrder)
{
    // Names of one to seventeen letters, each pair differing only in its last or its first byte.
    std::vector<std::string> names;
    std::string select = "SELECT ";
    for (size_t length = 1; length <= 17; ++length) {
        for (const char* ends : {"xy", "yx"}) {
            std::string name(length, 'n');
            (length % 2 ? name.back() : name.front()) = ends[0];
            if (length > 1) (length % 2 ? name.front() : name.back()) = ends[1];
            // Each column holds its own index, as in "0 AS x, 1 AS y", so a read from the wrong
            // column shows up as a wrong number. The index is the list's size before the name is
            // added, so the push has to follow.
            select += (names.empty() ? "" : ", ") + std::to_string(names.size()) + " AS " + name;
            names.push_back(name);
        }
    }
    sqlite3_stmt* stmt = db.PrepareQuery(select + " FROM club");
    // Each row read in one order and the next in the reverse, so every remembered place meets another name.
    for (int row = 0; row < 3; ++row) {
        ASSERT_EQ(db.StepQuery(stmt), CSQL_ROW);
        for (size_t i = 0; i < names.size(); ++i) {
            // Rows 0 and 2 run from column 0 up to 33, row 1 from 33 down to 0.
            const size_t column = row % 2 ? names.size() - 1 - i : i;
            EXPECT_EQ(db.P(stmt, names[column]), std::to_string(column)) << names[column];
        }
    }
    db.FinalizeQuery(stmt);
}

TEST_F(SQLiterTest, NumbersReadFromTextTakeTheLeadingDigits)
{
    // The column has no type, so the quoted values stay text and the two unquoted ones are stored
    // as integers.
    ASSERT_EQ(db.Query("CREATE TABLE t (v);"
                       "INSERT INTO t VALUES ('12abc'), ('-7'), ('+3'), (''), ('x9'), ('2.75e1'), (3000000000),"
                       "(-3000000000), ('1e50');"),
              0);
    // The integer reading stops at the first character that is no digit, so '2.75e1' gives 2 while
    // the float reading takes the exponent and gives 27.5. Values beyond int are held at its
    // limits: 3000000000 becomes INT_MAX. For a float, 1e50 overflows to infinity.
    const std::pair<int, float> cases[] = {{12, 12.0f}, {-7, -7.0f}, {3, 3.0f}, {0, 0.0f}, {0, 0.0f},
                                           {2, 27.5f}, {INT_MAX, 3e9f}, {INT_MIN, -3e9f}, {1, HUGE_VALF}};
    sqlite3_stmt* stmt = db.PrepareQuery("SELECT v FROM t ORDER BY rowid");
    for (const auto& [asInt, asFloat] : cases) {
        ASSERT_EQ(db.StepQuery(stmt), CSQL_ROW);
        EXPECT_EQ(db.PInt(stmt, "v"), asInt) << db.P(stmt, "v");
        EXPECT_FLOAT_EQ(db.PFloat(stmt, "v"), asFloat) << db.P(stmt, "v");
    }
    db.FinalizeQuery(stmt);
}

TEST_F(SQLiterTest, ABatchInsideABatchJoinsIt)
{
    ASSERT_EQ(db.Query("BEGIN;"), 0);
    db.Query("INSERT INTO club (id, name) VALUES (10, 'Outer');");
    EXPECT_EQ(db.Query("BEGIN;"), 0);
    db.Query("INSERT INTO club (id, name) VALUES (11, 'Inner');");
    EXPECT_EQ(db.Query("COMMIT;"), 0);
    // The inner COMMIT only takes the depth from 2 back to 1. The real commit is left to the
    // outermost one, so the outer batch can still be rolled back.
    EXPECT_EQ(db.TransactionDepth(), 1);
    EXPECT_EQ(sqlite3_get_autocommit(db.db), 0) << "the inner COMMIT ended the outer batch";
    // A whole batch in one text joins too, and END closes like COMMIT.
    EXPECT_EQ(db.Query("BEGIN; INSERT INTO club (id, name) VALUES (12, 'Text'); END;"), 0);
    EXPECT_EQ(sqlite3_get_autocommit(db.db), 0);
    EXPECT_EQ(db.Query("ROLLBACK;"), 0);
    EXPECT_EQ(db.TransactionDepth(), 0);
    EXPECT_EQ(ClubCount(), 3) << "the rollback of the outer batch takes the inner writes with it";

    ASSERT_EQ(db.Query("BEGIN;"), 0);
    // A nested BEGIN is recognised in lower case, with the word transaction and behind a comment.
    // Passed on to SQLite it would fail, as SQLite does not nest BEGIN.
    EXPECT_EQ(db.Query("-- nested\n begin transaction;"), 0);
    db.Query("INSERT INTO club (id, name) VALUES (10, 'Kept');");
    EXPECT_EQ(db.Query("/* inner */ end transaction;"), 0);
    EXPECT_EQ(sqlite3_get_autocommit(db.db), 0);
    EXPECT_EQ(db.Query("END;"), 0);
    EXPECT_EQ(sqlite3_get_autocommit(db.db), 1);
    EXPECT_EQ(ClubCount(), 4);
    // With no batch open a COMMIT is SQLite's error.
    EXPECT_NE(db.Query("COMMIT;"), 0);
    // The failed COMMIT must not push the depth below zero, or the next BEGIN would be counted
    // wrongly.
    EXPECT_EQ(db.TransactionDepth(), 0);
}

TEST_F(SQLiterTest, AFailingStatementInsideABatchDoesNotStopIt)
{
    ASSERT_EQ(db.Query("BEGIN;"), 0);
    EXPECT_EQ(db.Query("INSERT INTO club (id, name) VALUES (4, 'First');"), 0);
    // A broken constraint undoes its own statement and leaves the transaction open, so First and
    // After are both committed: 3 + 2 = 5 clubs.
    EXPECT_NE(db.Query("INSERT INTO club (id, name) VALUES (1, 'Duplicate');"), 0);
    EXPECT_NE(db.Query("UPDATE nosuchtable SET x=1;"), 0);
    EXPECT_EQ(db.Query("INSERT INTO club (id, name) VALUES (5, 'After');"), 0);
    EXPECT_EQ(db.Query("COMMIT;"), 0);
    EXPECT_EQ(ClubCount(), 5);
    EXPECT_EQ(Scalar("SELECT name FROM club WHERE id=1"), "Harbour Town");
}

TEST_F(SQLiterTest, ABatchOpenedPastTheConnectionIsNotJoined)
{
    // This BEGIN does not pass through Query, so the connection has not counted it. Query
    // therefore hands its own BEGIN to SQLite, which refuses a second one.
    ASSERT_EQ(sqlite3_exec(db.db, "BEGIN;", nullptr, nullptr, nullptr), SQLITE_OK);
    // SQLite's own answer: an error, and the transaction already open stays open.
    EXPECT_NE(db.Query("BEGIN;"), 0);
    EXPECT_EQ(sqlite3_get_autocommit(db.db), 0);
    // The COMMIT still reaches SQLite and ends the transaction, although the connection did not
    // open it.
    EXPECT_EQ(db.Query("COMMIT;"), 0);
    EXPECT_EQ(sqlite3_get_autocommit(db.db), 1);
}

TEST(SQLiterOpen, AMissingFileIsAnnouncedUnlessQuietAndThenCreated)
{
    TTempFolder folder;
    TSQLiter db;
    ::testing::internal::CaptureStderr();
    // A memory database has no file to miss, so nothing is announced even with the quiet argument
    // at 0.
    EXPECT_EQ(db.Open(":memory:", 0), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

    ::testing::internal::CaptureStderr();
    EXPECT_EQ(db.Open(folder / "Quiet.db", 1), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

    const std::string path = folder.Path() + "\\Save.db";  // a path written the Windows way
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(db.Open(path, 0), 0);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("no database file found:\n" + path), std::string::npos);
    // The path is kept as the caller wrote it, backslash included, while the file itself is
    // created as Save.db inside the folder.
    EXPECT_EQ(db.file, path);
    // SQLite puts off writing a new database until something is stored, so a table is needed
    // before the file's existence can be relied on.
    EXPECT_EQ(db.Query("CREATE TABLE dbinfo (id INTEGER);"), 0);
    db.Close();
    EXPECT_TRUE(std::filesystem::exists(folder / "Save.db"));

    // Opened again it is found.
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(db.Open(path, 0), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    // The table was saved, as the next query shows, but it has no rows and so counts no columns.
    EXPECT_EQ(db.ColumnCount("dbinfo"), 0);
    EXPECT_EQ(db.Query("SELECT name FROM sqlite_master"), 0);
    EXPECT_EQ(db.F("name"), "dbinfo");
    EXPECT_EQ(db.Close(), 0);
    EXPECT_EQ(db.db, nullptr);

    // A folder that does not exist cannot hold the file.
    EXPECT_EQ(db.Open(folder / "NoFolder/Save.db", 1), SQLITE_CANTOPEN);
    EXPECT_FALSE(db.LastError().empty());
    EXPECT_NE(db.Query("CREATE TABLE t (id INTEGER);"), 0);
}

TEST_F(SQLiterTest, DeveloperAidsDescribeTablesAndColumns)
{
    EXPECT_EQ(db.ColumnCount("club"), 4);
    // Columns are counted from 0, so 1 is name. A number past the last column gives an empty name
    // or type.
    EXPECT_EQ(db.ColumnName("club", 1), "name");
    EXPECT_EQ(db.ColumnName("club", 9), "");
    const std::pair<int, const char*> types[] = {{0, "INTEGER"}, {1, "TEXT"}, {3, "FLOAT"}, {7, ""}};
    for (const auto& [column, name] : types) EXPECT_EQ(db.ColumnTypeName("club", column), name) << column;
    EXPECT_EQ(db.ColumnType("club", 1), SQLITE_TEXT);
    db.Query("CREATE TABLE empty (id INTEGER);");
    // The table has a column, yet the count is 0: without a row these helpers find nothing to
    // describe.
    EXPECT_EQ(db.ColumnCount("empty"), 0);
    EXPECT_EQ(db.ColumnType("empty", 0), 0);
    EXPECT_EQ(db.ColumnName("empty", 0), "");

    // The index of the unique key has a root page of its own.
    EXPECT_EQ(db.TableCount(), 3);
    EXPECT_EQ(db.TableName(0), "club");
    EXPECT_EQ(db.TableType(0), "table");
    EXPECT_EQ(db.TableRealName(0), "club");
    // rfind with start 0 can match only at the beginning, so this tests a prefix without searching
    // the whole text.
    EXPECT_EQ(db.TableSQL(0).rfind("CREATE TABLE club", 0), 0u);
    EXPECT_EQ(db.TableFile(0), "");
    EXPECT_EQ(db.LastInsertRowId("club"), 3);
}

TEST_F(SQLiterTest, PrintQueryShowsTheLastResultAsATable)
{
    db.Query("SELECT id, name FROM club WHERE id < 3 ORDER BY id");
    ::testing::internal::CaptureStdout();
    // The argument limits each value to its last six characters: "Harbour Town" shows as "r Town"
    // and "Ridge United" as "United". Shorter values are not padded.
    EXPECT_EQ(db.PrintQuery(6), 0);
    const std::string expected = "\n** SQLite " + std::string(55, '*') +
                                 "\nSQL Query:SELECT id, name FROM club WHERE id < 3 ORDER BY id\n"
                                 "Number of columns:2\nNumber of rows:2\n\n"
                                 "id|name|\n" +
                                 std::string(16, '-') + "\n1|r Town|\n2|United|\n";
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), expected);
}

// A seeded run repeats its random row orders, and they leave the game's own sequence as it was.
TEST_F(SQLiterTest, RandomRowOrdersRepeatWithTheSeedAndLeaveTheGameSequenceAlone)
{
    db.Query("CREATE TABLE n (id INTEGER)");
    for (int i = 1; i <= 40; ++i) db.Query("INSERT INTO n VALUES(" + std::to_string(i) + ")");
    // The inner query shuffles the rows and group_concat joins them into one text, so a whole
    // order can be compared at once.
    const auto order = [this]() { return Scalar("SELECT group_concat(id) FROM (SELECT id FROM n ORDER BY RANDOM())"); };
    SeedRnd(7);
    const std::string first = order();
    const int next = Rand(1, 1000000);
    // The same seed has to bring back both the row order and the Rand value drawn after it, so the
    // second run makes its draws in the same sequence as the first.
    SeedRnd(7);
    EXPECT_EQ(order(), first);
    EXPECT_EQ(Rand(1, 1000000), next);
    SeedRnd(8);
    EXPECT_NE(order(), first);
}

} // namespace
