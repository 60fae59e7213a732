// Temporary lookup tables: snapshots of club and person that follow the base tables only when rebuilt.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "TinyWorld.h"
#include "data/LoadSave.h"
#include "data/Person.h"
#include "data/PersonQueries.h"
#include "data/SQLiter.h"
#include "data/TempTables.h"
#include "platform/Random.h"

namespace {

// Temporary copies of club and person are built in an in-memory database and checked by plain
// queries or against a simpler path: a copy for some teams against the whole copy, rows put in on
// demand against a table filled at once, picks made in C++ against picks made by SQL. Where SQL
// random() is involved, both runs start from the same seed and the generator's next number is
// compared too, which shows that equally many draws were made. A copy does not follow later
// changes, so base rows are altered before the copy that should show them is built.
class TempTablesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(gDB.Open(":memory:", 1), 0);
        WriteTinyWorld(gDB);
    }
    void TearDown() override { gDB.Close(); }

    // Gives the first column of the first row as text, or a marker when no row came. The column is
    // read by the name SQLite reports for it, so an expression works without an alias.
    std::string Value(const std::string& sql)
    {
        sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
        std::string value = "<none>";
        if (gDB.StepQuery(stmt) == CSQL_ROW) value = gDB.P(stmt, sqlite3_column_name(stmt, 0));
        gDB.FinalizeQuery(stmt);
        return value;
    }
};

TEST_F(TempTablesTest, ARebuiltClubTableHoldsEachClubOnceWithTheFlagsOfTheRebuild)
{
    CreateTempClubTable();
    gDB.Query("UPDATE club SET simulate = 0 WHERE id = 1");
    EXPECT_EQ(Value("SELECT simulate FROM tempclub WHERE id = 1"), "1");  // a snapshot until rebuilt

    // The second build must replace the rows of the first: if it added to them, the count would be
    // 6 while the distinct count stayed at 3.
    CreateTempClubTable();
    EXPECT_EQ(Value("SELECT COUNT(*) FROM tempclub"), "3");
    EXPECT_EQ(Value("SELECT COUNT(DISTINCT id) FROM tempclub"), "3");
    EXPECT_EQ(Value("SELECT simulate FROM tempclub WHERE id = 1"), "0");
    EXPECT_EQ(Value("SELECT name || '/' || strength || '/' || nation FROM tempclub WHERE id = 2"), "Ridge United/60/44");
    // Depth 0 shows that the rebuild left no transaction open.
    EXPECT_EQ(gDB.TransactionDepth(), 0);
}

TEST_F(TempTablesTest, ThePersonTableTakesTheSimulatedPersonsOrEveryone)
{
    CreateTempTables();
    EXPECT_EQ(Value("SELECT COUNT(*) FROM tempclub"), "3");
    // Seven of the ten persons are simulated, and CreateTempTables takes just these.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM tempperson"), "7");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM tempperson WHERE simulate <> 1"), "0");

    gDB.Query("UPDATE person SET simulate = 0");
    // With nobody simulated, argument 1 selects no one, while argument 0 below still takes all
    // ten.
    CreateTempPersonTable(1);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM tempperson"), "0");
    CreateTempPersonTable(0);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM tempperson"), "10");
    EXPECT_EQ(Value("SELECT classification || '/' || club || '/' || nationality || '/' || preferredformation || '/' || "
                    "globalrankF FROM tempperson WHERE id = 10"),
              "2/2/45/4/50.0");
    EXPECT_EQ(gDB.TransactionDepth(), 0);
}

TEST_F(TempTablesTest, TheSquadTableCarriesNationalityAndPreferredFormation)
{
    CreateTempPersonTable2();
    // The repeated call checks that a rebuild leaves ten rows and not twenty.
    CreateTempPersonTable2();
    EXPECT_EQ(Value("SELECT COUNT(*) FROM tempperson2"), "10");
    EXPECT_EQ(Value("SELECT nationality || '/' || preferredformation || '/' || club || '/' || tacklingF || '/' || "
                    "paceF FROM tempperson2 WHERE id = 3"),
              "44/4/1/50.0/50.0");
}

TEST_F(TempTablesTest, QuickResultRanksAreRandomWithinNinetyNineAndDifferEachMatchDay)
{
    gDB.Query("BEGIN;");
    for (int id = 11; id <= 60; ++id) gDB.Query(TinyPerson(id, "Extra", 0, 44, 1, 1, 500.0f));
    gDB.Query("COMMIT;");

    SetUpTempPersonTableForQuickResult();
    EXPECT_EQ(Value("SELECT COUNT(*) FROM tempperson3"), "57");  // simulated persons only
    // Counts the rows that break a rule, so 0 is the good result. The rank may move by at most 99,
    // and the other columns are copied unchanged, nationality under the name nation.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM tempperson3 t JOIN person p ON p.id = t.id "
                    "WHERE ABS(t.globalrankF - p.globalrankF) > 99 OR t.club <> p.club OR t.nation <> p.nationality "
                    "OR t.position <> p.position"),
              "0");
    // The ranks of the whole table are joined into one text, because a single one could come out
    // the same twice by chance.
    const std::string first = Value("SELECT group_concat(globalrankF) FROM tempperson3");

    SetUpTempPersonTableForQuickResult();
    EXPECT_EQ(Value("SELECT COUNT(*) FROM tempperson3"), "57");
    EXPECT_NE(Value("SELECT group_concat(globalrankF) FROM tempperson3"), first);
}

// A side read on demand sees the rows and draws of the whole table: the same picks, SQL random() left at
// the same place, and a team's rows put in once however often it is read.
TEST_F(TempTablesTest, SidesReadOnDemandPickAsTheWholeTableDoes)
{
    gDB.Query("BEGIN;");
    for (int id = 11; id <= 60; ++id)
        gDB.Query(TinyPerson(id, "Extra", 0, 44 + id % 2, 1 + id % 2, 1, 400.0f + static_cast<float>(id % 5)));
    gDB.Query("COMMIT;");
    const auto picks = [&](bool onDemand) {
        SeedRnd(11);
        if (onDemand) SetUpTempPersonTableForQuickResultOnDemand();
        else SetUpTempPersonTableForQuickResult();
        std::string all;
        // Club 1 comes twice: on the second read its rows must not be put in again, and no draws
        // may be spent on doing so.
        for (const auto& [byNation, team] : {std::pair{false, 1}, {true, 45}, {false, 2}, {false, 1}, {true, 44}}) {
            if (onDemand) ReadyTempPersonTable3(byNation, team);
            // The sort draws random() for the rows that pass the filter, so a missing row, or one
            // out of order, would shift the later draws and change the picks.
            all += Value(std::string("SELECT group_concat(id) FROM (SELECT id FROM tempperson3 WHERE ") +
                         (byNation ? "nation = " : "club = ") + std::to_string(team) +
                         " AND (position = 3 OR position = 2) ORDER BY globalrankF+(random() % 50) DESC LIMIT 5)") +
                   ";";
        }
        // The row count and the generator's next number go into the text too, so that a run with
        // the right picks but more or fewer draws still fails.
        return all + Value("SELECT count() FROM tempperson3") + ";" + std::to_string(SqlRandom().Next());
    };
    const std::string whole = picks(false);
    EXPECT_EQ(picks(true), whole);
    // Guards against two runs that are equal but empty: the table must really hold 57 rows.
    EXPECT_NE(whole.find(";57;"), std::string::npos) << whole;
}

// Picks made from the drawn rows give the ids, in order, and the draws of the SQL query over the whole table,
// ties of rank and of drawn key included.
TEST_F(TempTablesTest, PicksFromTheDrawnRowsMatchTheQueryOfTheWholeTable)
{
    gDB.Query("BEGIN;");
    for (int id = 11; id <= 80; ++id)
        gDB.Query(TinyPerson(id, "Extra", 1 + id % 2, 44 + id % 2, 1 + id % 8, 1, 400.0f + static_cast<float>(id % 3)));
    // Ranks left empty tie with each other whatever is drawn.
    gDB.Query("UPDATE person SET globalrankF = NULL WHERE id IN (12, 13, 16, 17, 24, 32)");
    gDB.Query("COMMIT;");
    struct TCase {
        bool byNation;
        int team;
        int excluded;
        std::vector<int> positions;
        int limit;
    };
    // The limit of 40 in the last case compares the order far down a group, not just at its head.
    const TCase cases[] = {
        {false, 1, 0, {1}, 1},          {false, 2, 13, {3, 2}, 5},     {true, 45, 0, {4, 5, 6}, 5},
        {true, 44, 21, {7, 8}, 3},      {false, 1, 0, {2, 3, 4, 5, 6, 7, 8}, 40},
    };
    const auto picks = [&](bool kept) {
        SeedRnd(23);
        if (kept) SetUpTempPersonTableForMatchDay(true);
        else SetUpTempPersonTableForQuickResult();
        // Makes sure that each run takes its own path; if both read the table, the comparison
        // would prove nothing.
        EXPECT_EQ(QuickPicksFromKeptRows(), kept);
        std::string all;
        for (const TCase& c : cases) {
            if (kept) {
                for (int id : PickKeptQuickGroup(c.byNation, c.team, c.excluded, c.positions, c.limit))
                    all += std::to_string(id) + ",";
            } else {
                std::string in;
                for (int p : c.positions) in += (in.empty() ? "" : ", ") + std::to_string(p);
                sqlite3_stmt* stmt = gDB.PrepareQuery(
                    std::string("SELECT id FROM tempperson3 WHERE ") + (c.byNation ? "nation" : "club") + " = " +
                    std::to_string(c.team) + " AND id <> " + std::to_string(c.excluded) + " AND position IN (" + in +
                    ") ORDER BY globalrankF+(random() % 50) DESC LIMIT " + std::to_string(c.limit));
                while (gDB.StepQuery(stmt) == CSQL_ROW) all += std::to_string(sqlite3_column_int(stmt, 0)) + ",";
                gDB.FinalizeQuery(stmt);
            }
            all += ";";
        }
        return all + std::to_string(SqlRandom().Next());
    };
    const std::string whole = picks(false);
    EXPECT_EQ(picks(true), whole);
    // Groups end with a semicolon, so an empty one after the first would show as two in a row.
    EXPECT_EQ(whole.find(";;"), std::string::npos) << whole;
}

// The nationality index leaves a nation's pool, tied ranks included, in the order of the whole table's scan.
TEST_F(TempTablesTest, ANationsPoolReadsTheSameRowsThroughTheNationalityIndex)
{
    gDB.Query("BEGIN;");
    for (int id = 11; id <= 40; ++id)
        gDB.Query(TinyPerson(id, "Extra", 0, 44 + id % 2, 1, 1, 400.0f + static_cast<float>(id % 3)));
    gDB.Query("COMMIT;");
    CreateTempPersonTable2();
    // Of the added rows with nationality 44, ids 14, 20, 26, 32 and 38 have rank 402 and five more
    // have 401. LIMIT 7 thus cuts through a tie among them, and the order of equal ranks decides
    // who is in.
    const std::string pool = "SELECT group_concat(id) FROM (SELECT id FROM tempperson2 WHERE nationality = 44 AND "
                             "classification = 0 ORDER BY globalrankF DESC LIMIT 7)";
    const std::string scanned = Value(pool);
    ReadyTempPersonTable2ByNationality();
    // Without this check a missing index would go unnoticed, as a second scan gives the same rows.
    EXPECT_EQ(Value("SELECT count() FROM sqlite_temp_master WHERE name = 'tempperson2_nation'"), "1");
    EXPECT_EQ(Value(pool), scanned);
}

// A copy made for some teams reads their squads and pools as the whole copy does, a player on loan included;
// a team read beyond the copy has its rows put in first.
TEST_F(TempTablesTest, ACopyForTeamsReadsTheirSquadsAsTheWholeCopyDoes)
{
    gDB.Query("BEGIN;");
    for (int id = 11; id <= 40; ++id)
        gDB.Query(TinyPerson(id, "Extra", id % 2, 44 + id % 2, 1 + id % 3, 1, 400.0f + static_cast<float>(id % 4)));
    // Person 14 belongs to club 0 and reaches club 2 through the loan alone.
    gDB.Query("UPDATE person SET onloanto = 2 WHERE id = 14");
    gDB.Query("UPDATE person SET consistency = id % 9 + 1");
    gDB.Query("COMMIT;");
    // Reads each team through SelectPerson, mode 1 for a club and 2 for a nation, and writes down
    // what lands in gPersonList, in its order. Consistency is included so that a column is
    // compared as well as the ids.
    const auto reads = [](const std::vector<std::pair<int, int>>& modeTeams) {
        std::string all;
        for (const auto& [mode, team] : modeTeams) {
            SelectPerson(team, mode, 1);
            for (const TPersonPtr& p : gPersonList)
                all += std::to_string(p->m_Id) + "/" + std::to_string(p->m_AbConsistency) + ",";
            all += ";";
        }
        return all;
    };
    const std::vector<std::pair<int, int>> clubs = {{1, 1}, {1, 2}}, nations = {{2, 44}, {2, 45}};
    CreateTempPersonTable2();
    // The expected texts must be taken here, while the whole copy still exists; the calls below
    // replace it.
    const std::string wholeClubs = reads(clubs), wholeNations = reads(nations), wholeBeyond = reads({{1, 3}});
    EXPECT_NE(wholeClubs.find("14/"), std::string::npos) << wholeClubs;

    CreateTempPersonTable2ForTeams(false, {1, 2});
    // Shows that the copy really is partial. It has to come before the read of club 3, which puts
    // that club's rows in.
    EXPECT_EQ(Value("SELECT count() FROM tempperson2 WHERE club = 3 AND onloanto = 0"), "0");
    EXPECT_EQ(reads(clubs), wholeClubs);
    EXPECT_EQ(reads({{1, 3}}), wholeBeyond);
    CreateTempPersonTable2ForTeams(true, {44, 45});
    EXPECT_EQ(reads(nations), wholeNations);
}

// The working database's temporary copies give their pages back once emptied, and keep no journal that
// would copy a whole copy as it is emptied.
TEST_F(TempTablesTest, AnEmptiedSquadCopyGivesItsPagesBack)
{
    gDB.Close();
    ASSERT_EQ(gDB.Open(":memory:", 1), 0);
    SetFastPragmas(gDB);
    WriteTinyWorld(gDB);
    gDB.Query("BEGIN;");
    for (int id = 11; id <= 3000; ++id)
        gDB.Query(TinyPerson(id, "Extra", id % 2, 44 + id % 2, 1 + id % 3, 1, 400.0f + static_cast<float>(id % 4)));
    gDB.Query("COMMIT;");
    const auto pages = [this] { return std::stoi(Value("SELECT page_count AS v FROM pragma_page_count('temp')")); };
    const int before = pages();
    CreateTempPersonTable2();
    const int copied = pages();
    // The copy must first have grown by more than 20 pages, or the small size after emptying would
    // say nothing.
    ASSERT_GT(copied, before + 20);
    EXPECT_EQ(Value("SELECT journal_mode AS v FROM pragma_journal_mode('temp')"), "off");
    // The first round empties the copy on its own, the second inside an open transaction. The
    // second has to build the copy again, since the first left it empty, and the pages are counted
    // after its COMMIT.
    for (const bool batch : {false, true}) {
        if (batch) {
            CreateTempPersonTable2();
            gDB.Query("BEGIN;");
        }
        EmptyTempPersonTable2();
        if (batch) gDB.Query("COMMIT;");
        EXPECT_EQ(Value("SELECT count() AS v FROM tempperson2"), "0");
        // An empty free list means that no pages are merely kept for later use; the page count
        // must then be back near where it began.
        EXPECT_EQ(Value("PRAGMA temp.freelist_count"), "0") << batch;
        EXPECT_LT(pages(), before + 10) << batch;
    }
}

// Over the split person tables the drawn rows are read from the two tables: the rows, values and draws of
// the query over the view, odd values included (ranks of every type, a rank that overflows, a team as text,
// rows in one table only).
TEST_F(TempTablesTest, RowsDrawnFromTheSplitTablesAreThoseOfTheView)
{
    struct TCase {
        const char* name;
        // The ids of the two tables differ on purpose: 4 in the first case and 9 in the second
        // have no row in personcore and must not be drawn.
        std::vector<const char*> core, skill;  // (id, club, nationality), (id, position, globalrankF, simulate)
    };
    // The rank 9223372036854775800 is 7 below the largest 64-bit integer, so adding a larger draw
    // overflows and SQLite gives a floating-point result instead; the negative rank does the same
    // at the other end.
    const TCase cases[] = {
        {"plain",
         {"(2, 1, 44)", "(3, 1, 45)", "(5, 2, 44)", "(8, 2, 44)", "(9, 1, NULL)", "(12, 2, 45)"},
         {"(2, 3, 500.5, 1)", "(3, 2, 7, 1)", "(4, 2, 9, 1)", "(5, 3, NULL, 1)", "(8, 1, 60.0, 0)",
          "(9, 2, -3, 1)", "(12, 2, 400, '1')"}},
        {"odd",
         {"(2, 1, 44)", "(3, 'x', 45)", "(5, 2, 44)", "(6, 1, 44)", "(7, 2, 44)", "(8, 1, 45)", "(10, 1, 44)"},
         {"(2, 3, 'abc', 1)", "(3, 2, 7, 1)", "(5, 3, 9223372036854775800, 1)", "(6, 2, '12.5', 1)",
          "(7, 'y', x'41', 1)", "(8, 2, 1.5, 1)", "(9, 2, 5, 1)", "(10, 1, -9223372036854775800, 1.0)"}},
    };
    for (const TCase& c : cases) {
        // In the first round person is a table and in the second a view, so both kinds of drop are
        // issued.
        gDB.Query("DROP VIEW IF EXISTS person");
        gDB.Query("DROP TABLE IF EXISTS person");
        gDB.Query("DROP TABLE IF EXISTS personcore");
        gDB.Query("DROP TABLE IF EXISTS personskill");
        gDB.Query("CREATE TABLE personcore (id INTEGER PRIMARY KEY, club INTEGER, nationality INTEGER)");
        // Since globalrankF has no type, SQLite keeps each value as given, text and blob included.
        // The INTEGER column simulate turns '1' and 1.0 into 1, so those persons count as
        // simulated.
        gDB.Query("CREATE TABLE personskill (id INTEGER PRIMARY KEY, position INTEGER, globalrankF, simulate INTEGER)");
        // CROSS JOIN makes SQLite read personcore first and look up personskill by id. The rows,
        // and with them the draws, therefore come in the order of personcore.
        gDB.Query("CREATE VIEW person AS SELECT c.id AS id, c.club AS club, c.nationality AS nationality, s.position "
                  "AS position, s.globalrankF AS globalrankF, s.simulate AS simulate FROM personcore AS c CROSS JOIN "
                  "personskill AS s ON s.id = c.id");
        for (const char* row : c.core) gDB.Query(std::string("INSERT INTO personcore VALUES") + row);
        for (const char* row : c.skill) gDB.Query(std::string("INSERT INTO personskill VALUES") + row);
        const auto drawn = [&](bool fromTables) {
            SeedRnd(31);
            if (!fromTables) {
                SetUpTempPersonTableForQuickResult();
            } else {
                SetUpTempPersonTableForMatchDay(true);
                // Plain rows stay drawn until a side is read; a quarter of them puts every row in.
                if (QuickPicksFromKeptRows()) ReadyTempPersonTable3(false, 1);
            }
            const std::string next = std::to_string(SqlRandom().Next());
            // With typeof, a number and a text that look alike stay distinct. The ifnull calls are
            // needed because one NULL would make the row's whole text NULL, and group_concat would
            // leave that row out.
            return Value("SELECT group_concat(id || ':' || typeof(club) || club || ':' || position || ':' || "
                         "typeof(globalrankF) || ifnull(globalrankF, '') || ':' || ifnull(nation, ''), ' ') FROM "
                         "(SELECT * FROM tempperson3 ORDER BY id)") +
                   "; " + next;
        };
        const std::string view = drawn(false);
        EXPECT_EQ(drawn(true), view) << c.name;
        // In the plain case six ids are in both tables and id 8 is not simulated, which leaves 5;
        // in the odd case seven ids are in both, and they are all simulated.
        EXPECT_EQ(Value("SELECT count() FROM tempperson3"), std::string(c.name) == "plain" ? "5" : "7")
            << c.name << ": " << view;
    }
}

// A quick squad read gives every column the field a full read of the person gives it.
TEST_F(TempTablesTest, AQuickSquadReadFillsTheFieldsOfAFullRead)
{
    // Nearly every column set here gets a number of its own, so that a value put into the wrong
    // field shows; squadstatus alone repeats one, the 3 of position.
    gDB.Query("UPDATE person SET foot = 2, position = 3, secondposition = 4, side = 5, consistency = 6, "
              "aggression = 7, determination = 8, ego = 9, flamboyance = 10, intelligence = 11, squadstatus = 3, "
              "tacklingF = 41, shootingF = 42, passingF = 43, headingF = 44, crossingF = 45, dribblingF = 46, "
              "setpieceF = 47, weakfootF = 48, flairF = 49, controlF = 50, paceF = 51, accelerationF = 52, "
              "strengthF = 53, staminaF = 54, positioningF = 55, visionF = 56, selectionno = 12, globalrankF = 77.5, "
              "freekickorder = 13, cornerorder = 14, penaltyorder = 15, preferredformation = 16 WHERE id = 3");
    // Built after the update, because the quick read takes its values from this copy and would
    // otherwise show the old ones.
    CreateTempPersonTable2();
    const auto fields = [](const TPerson& p) {
        std::string text = std::to_string(p.m_Id);
        for (int value : {p.m_Classification, p.m_Club, p.m_Foot, p.m_Position, p.m_SecondPosition, p.m_Side,
                          p.m_AbConsistency, p.m_AbAggression, p.m_AbDetermination, p.m_Ego, p.m_Flamboyance,
                          p.m_Intelligence, p.m_SquadStatus, p.m_SelectionNo, p.m_FreeKickOrder, p.m_CornerOrder,
                          p.m_PenaltyOrder, p.m_PreferredFormation})
            text += "," + std::to_string(value);
        for (int n = 1; n <= kAbilityCount; ++n) text += "," + std::to_string(p.Ability(n));
        return text + "," + std::to_string(p.m_GlobalRankF);
    };
    const TPersonPtr full = SelectPerson(3, 0, 0);
    ASSERT_TRUE(full);
    const std::string expected = fields(*full);
    // The last whole-number field is 16 and the first ability 41, so this confirms that the update
    // reached the full read.
    EXPECT_NE(expected.find(",16,41."), std::string::npos) << expected;
    const TPersonPtr quick = SelectPerson(3, 0, 1);
    ASSERT_TRUE(quick);
    EXPECT_EQ(fields(*quick), expected);
    SelectPerson(full->m_Club, 1, 1);  // a squad: the columns found once serve every row
    int found = 0;
    for (const TPersonPtr& p : gPersonList) {
        if (p->m_Id != 3) continue;
        ++found;
        EXPECT_EQ(fields(*p), expected);
    }
    // The person has to turn up exactly once, or the loop might have compared nothing.
    EXPECT_EQ(found, 1);
}

// Team columns without integer affinity keep a team as text, which tempperson2's affinity turns into the
// number: a copy for teams still holds those rows.
TEST_F(TempTablesTest, ACopyForTeamsHoldsTeamsStoredAsTextInUntypedColumns)
{
    std::string columns;
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT name, type FROM pragma_table_info('person') ORDER BY cid");
    while (gDB.StepQuery(stmt) == CSQL_ROW) {
        const std::string name = gDB.P(stmt, "name");
        const bool team = name == "club" || name == "onloanto" || name == "nationality";
        // A column without a type has no affinity, so SQLite keeps '2' there as text. Sorting by
        // cid keeps the columns in place for the INSERT below, which matches them by position.
        columns += (columns.empty() ? "" : ", ") + name + (team ? "" : " " + gDB.P(stmt, "type"));
    }
    gDB.FinalizeQuery(stmt);
    gDB.Query("ALTER TABLE person RENAME TO typedperson");
    gDB.Query("CREATE TABLE person (" + columns + ")");
    gDB.Query("INSERT INTO person SELECT * FROM typedperson");
    gDB.Query("UPDATE person SET club = '2' WHERE id = 3");
    gDB.Query("UPDATE person SET onloanto = '1' WHERE id = 5");
    gDB.Query("UPDATE person SET nationality = '45' WHERE id = 4");
    // Confirms that each of the three persons has one team stored as text before the copies are
    // compared.
    ASSERT_EQ(Value("SELECT group_concat(typeof(club) || typeof(onloanto) || typeof(nationality)) FROM person "
                    "WHERE id IN (3, 4, 5)"),
              "textintegerinteger,integerintegertext,integertextinteger");
    const auto reads = [](const std::vector<std::pair<int, int>>& modeTeams) {
        std::string all;
        for (const auto& [mode, team] : modeTeams) {
            SelectPerson(team, mode, 1);
            for (const TPersonPtr& p : gPersonList) all += std::to_string(p->m_Id) + ",";
            all += ";";
        }
        return all;
    };
    const std::vector<std::pair<int, int>> clubs = {{1, 1}, {1, 2}}, nations = {{2, 45}};
    CreateTempPersonTable2();
    const std::string wholeClubs = reads(clubs), wholeNations = reads(nations);
    EXPECT_NE(wholeClubs.find("5,"), std::string::npos) << wholeClubs;  // on loan to club 1 as text
    // In SQLite the text '2' and the number 2 are unequal when neither side has an affinity, so a
    // plain comparison with the team number would miss person 3.
    CreateTempPersonTable2ForTeams(false, {1, 2});
    EXPECT_EQ(reads(clubs), wholeClubs);
    CreateTempPersonTable2ForTeams(true, {45});
    EXPECT_EQ(reads(nations), wholeNations);
}

TEST_F(TempTablesTest, AMatchDayWithoutTheQuickTablesDropsThemAndDrawsAsBuildingThemWould)
{
    // A match day without the quick tables moves SQL random() on as far as building them does.
    SeedRnd(7);
    SetUpTempPersonTableForQuickResult();
    const uint64_t afterBuild = SqlRandom().Next();
    // Gives the skip a tempperson2 to drop; tempperson3 is left from the build above. The seed is
    // set again afterwards, so draws made here would not count.
    CreateTempPersonTable2();
    SeedRnd(7);
    SkipTempPersonTablesForQuickResult();
    EXPECT_EQ(SqlRandom().Next(), afterBuild);
    EXPECT_EQ(Value("SELECT count() FROM sqlite_temp_master WHERE name IN ('tempperson2', 'tempperson3')"), "0");
}

TEST_F(TempTablesTest, TheFrequentLookupsFindTheirRowsThroughAnIndex)
{
    CreateTempTables();
    CreateTempPersonTable2();
    // The lookup of tempperson2 by nationality counts on the index this call makes.
    ReadyTempPersonTable2ByNationality();
    SetUpTempPersonTableForQuickResult();
    const char* lookups[] = {
        "SELECT id FROM tempclub WHERE nation=44 AND simulate = 1",
        "SELECT position, secondposition, side FROM tempperson WHERE club = 1 AND classification = 0",
        "SELECT position, secondposition, side FROM tempperson WHERE nationality = 44 AND classification = 0",
        "SELECT * FROM tempperson2 WHERE club = 1",
        "SELECT * FROM tempperson2 WHERE onloanto = 1",
        "SELECT * FROM tempperson2 WHERE nationality = 44 AND classification = 0",
        "SELECT id FROM tempperson3 WHERE club = 1 AND id <> 5 ORDER BY globalrankF DESC",
        "SELECT id FROM tempperson3 WHERE nation = 44 AND id <> 5 ORDER BY globalrankF DESC",
    };
    for (const char* lookup : lookups) {
        std::string plan;
        sqlite3_stmt* stmt = gDB.PrepareQuery(std::string("EXPLAIN QUERY PLAN ") + lookup);
        while (gDB.StepQuery(stmt) == CSQL_ROW) plan += gDB.P(stmt, "detail") + "; ";
        gDB.FinalizeQuery(stmt);
        // SQLite's plan names an index after USING. TEMP B-TREE would mean a separate sort, so for
        // the two lookups ordered by rank the index must give a team's rows already in that order.
        EXPECT_NE(plan.find("USING"), std::string::npos) << lookup << ": " << plan;
        EXPECT_EQ(plan.find("TEMP B-TREE"), std::string::npos) << lookup << ": " << plan;
    }
}

} // namespace
