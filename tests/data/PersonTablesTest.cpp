// The person table split in two under a view: every row, value, type and column kept, the conversion run
// again changing nothing, and writes through the view reaching both tables.
#include <sqlite3.h>

#include <algorithm>

#include "PersonTestBase.h"
#include "data/PersonQueries.h"
#include "data/PersonTables.h"

using namespace personfixture;

namespace {

// Checks that the person table can be split into personcore and personskill under a view named
// person, and joined again, without a reader noticing. SetUp adds indexes and rows to the world of
// the base fixture; Dump turns the whole content into text and Schema tells what a name stands for
// in the database. A test takes a Dump before the change and expects the same text afterwards,
// whichever form is in place. Writes are checked by running them on both forms and comparing the
// rows.
class PersonTablesTest : public TPersonWorldTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first, as the indexes and rows below need its person table.
        TPersonWorldTest::SetUp();
        gDB.Query("CREATE INDEX person_club ON person (club, onloanto)");
        gDB.Query("CREATE INDEX person_flamboyance ON person (flamboyance, simulate)");
        // Names columns that end up apart, so the split cannot carry it over whole; the two
        // indexes above each fit into one table.
        gDB.Query("CREATE INDEX person_mixed ON person (nationality, position, club)");
        // Rows go in out of id order and with values that are easily damaged in a copy: an
        // apostrophe, fractions, a negative number.
        InsertPerson(3, {{"firstname", "O'Neil"}, {"paceF", "61.25"}, {"globalrankF", "1234.5"}, {"simulate", "0"}});
        InsertPerson(1, {{"classification", "2"}, {"potentialF", "-3.5"}, {"loyalty", "99"}});
        InsertPerson(7, {{"knownname", "Seven"}, {"club", "1002"}, {"tacklingF", "12"}});
        // A NULL, a number given as text and a fraction make the storage class in the Dump worth
        // comparing.
        gDB.Query("UPDATE person SET placeofbirth = NULL, secondposition = '4', ego = 1.5 WHERE id = 7");
    }

    // Every row in id order, each value with its storage class, and the columns' names and declared types.
    static std::string Dump()
    {
        // Taking the columns with a star also puts their order into the text, so the view has to
        // list them as the whole table did.
        sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT * FROM person ORDER BY id");
        std::string text;
        for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
            // SQLite reports a declared type for a view's column only when it comes straight from
            // a table column, and null for an expression. The view must therefore pass its columns
            // through plainly.
            const char* type = sqlite3_column_decltype(stmt, c);
            text += std::string(sqlite3_column_name(stmt, c)) + " " + (type ? type : "-") + ",";
        }
        while (gDB.StepQuery(stmt) == CSQL_ROW) {
            text += "\n";
            for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                const unsigned char* value = sqlite3_column_text(stmt, c);
                text += std::to_string(sqlite3_column_type(stmt, c)) + ":" +
                        (value ? reinterpret_cast<const char*>(value) : "null") + ",";
            }
        }
        gDB.FinalizeQuery(stmt);
        return text;
    }
    // Gives the kind of object and the table it belongs to, for an index the table it is built on.
    // A name that does not exist gives an empty string.
    static std::string Schema(const std::string& name)
    {
        return Value("SELECT type || ' ' || tbl_name AS v FROM sqlite_master WHERE name = '" + name + "'");
    }
};

TEST_F(PersonTablesTest, AWholeTableSplitsKeepingEveryRowValueAndIndex)
{
    const std::string whole = Dump();
    ASSERT_TRUE(persontables::SplitPersonTable(gDB));
    EXPECT_TRUE(persontables::IsSplit());
    EXPECT_EQ(Schema("person"), "view person");
    EXPECT_EQ(Schema("personcore"), "table personcore");
    EXPECT_EQ(Schema("personskill"), "table personskill");
    EXPECT_EQ(Dump(), whole);
    // The indexes move to the core table, without the columns that left it.
    EXPECT_EQ(Schema("person_club"), "index personcore");
    EXPECT_EQ(Schema("person_flamboyance"), "index personskill");
    EXPECT_EQ(Value("SELECT group_concat(name) AS v FROM pragma_index_info('person_flamboyance')"),
              "flamboyance,simulate");
    // Just the leading column is left. Club is in the core table, as person_club shows, but
    // standing behind position it is not kept.
    EXPECT_EQ(Value("SELECT group_concat(name) AS v FROM pragma_index_info('person_mixed')"), "nationality");
    EXPECT_EQ(Value("SELECT count(*) AS v FROM pragma_table_info('personskill')"), "25");
    EXPECT_EQ(Value("SELECT count(*) AS v FROM pragma_table_info('personcore') WHERE name = 'simulate'"), "0");
    // Column numbers start at 0, so this is the second column of the core table.
    EXPECT_EQ(Value("SELECT name AS v FROM pragma_table_info('personcore') WHERE cid = 1"), "tackling");

    // Again: nothing changes.
    const std::string schema = "SELECT group_concat(type || ' ' || name || ' ' || sql, ';') AS v FROM (SELECT * FROM "
                               "sqlite_master ORDER BY name)";
    const std::string split = Value(schema);
    // A split on an already split table reports success and leaves the schema text as it was.
    ASSERT_TRUE(persontables::SplitPersonTable(gDB));
    EXPECT_EQ(Value(schema), split);
    EXPECT_EQ(Dump(), whole);
}

TEST_F(PersonTablesTest, ASplitTableJoinsIntoTheWholeOneAgain)
{
    const std::string whole = Dump();
    ASSERT_TRUE(persontables::JoinPersonTables(gDB));  // whole already: nothing changes
    EXPECT_EQ(Schema("person"), "table person");
    ASSERT_TRUE(persontables::SplitPersonTable(gDB));
    ASSERT_TRUE(persontables::JoinPersonTables(gDB));
    EXPECT_FALSE(persontables::IsSplit());
    EXPECT_EQ(Schema("person"), "table person");
    // The core table is gone after the join, so no second copy of the rows stays behind.
    EXPECT_EQ(Schema("personcore"), "");
    EXPECT_EQ(Dump(), whole);
    // The indexes come back onto the rebuilt table under their old names.
    EXPECT_EQ(Schema("person_club"), "index person");
    EXPECT_EQ(Schema("person_flamboyance"), "index person");
    // And split again as at first.
    ASSERT_TRUE(persontables::SplitPersonTable(gDB));
    EXPECT_EQ(Dump(), whole);
}

TEST_F(PersonTablesTest, WritesThroughTheViewReachBothTables)
{
    ASSERT_TRUE(persontables::SplitPersonTable(gDB));
    // The same writes on the view and on a whole copy of the rows give the same rows.
    gDB.Query("CREATE TABLE wholeperson AS SELECT * FROM person");
    // Each text has one place for the table name. The writes set columns of both tables at once,
    // filter by a column that the core table lacks, and leave columns out. Those must come out as
    // NULL through the view, because a table made by CREATE TABLE AS has no defaults.
    const std::vector<std::string> writes = {
        "INSERT INTO %s (id, firstname, club, paceF, simulate) VALUES (8, 'New', 1001, 44.5, 1)",
        "INSERT INTO %s (id, lastname, classification, loyalty) VALUES (20, 'Twenty', 1, 3)",
        "UPDATE %s SET club = 1003, paceF = paceF + 1.5, loyalty = loyalty - 1 WHERE id IN (3, 7)",
        "UPDATE %s SET knownname = 'K' WHERE simulate = 0",
        "UPDATE %s SET potentialF = 10 WHERE club = 1001",
        "DELETE FROM %s WHERE id = 1",
    };
    for (const std::string& write : writes) {
        for (const std::string table : {"person", "wholeperson"}) {
            // Works on a copy, so the placeholder is still there for the second table.
            std::string sql = write;
            sql.replace(sql.find("%s"), 2, table);
            ASSERT_EQ(gDB.Query(sql), 0) << sql;
        }
    }
    // EXCEPT finds the rows missing on one side only, so it is run both ways.
    EXPECT_EQ(Value("SELECT count(*) AS v FROM (SELECT * FROM person EXCEPT SELECT * FROM wholeperson)"), "0");
    EXPECT_EQ(Value("SELECT count(*) AS v FROM (SELECT * FROM wholeperson EXCEPT SELECT * FROM person)"), "0");
    // A row given no id takes the next one in both tables; the deleted one left both.
    ASSERT_EQ(gDB.Query("INSERT INTO person (firstname, paceF) VALUES ('Auto', 33.5)"), 0);
    for (const char* table : {"personcore", "personskill"})
        EXPECT_EQ(Value(std::string("SELECT group_concat(id) AS v FROM (SELECT id FROM ") + table + " ORDER BY id)"),
                  "3,7,8,20,21")
            << table;
    EXPECT_EQ(Value("SELECT paceF || firstname AS v FROM person WHERE id = 21"), "33.5Auto");
}

TEST_F(PersonTablesTest, TheSplitWritersGiveTheRowsOfTheWholeTable)
{
    // A person loaded, changed and written back, and the line-up figures, on both forms.
    auto writeBack = []() {
        InsertSideRows(7);
        const TPersonPtr loaded = SelectPerson(7, 0, 0);
        ASSERT_TRUE(loaded);
        TPerson& person = *loaded;
        person.m_Club = 1003;
        person.m_AbPaceF = 71.5f;
        person.m_CoachAbVision = 12;
        person.m_AbConsistency = 3;
        person.m_SelectionNo = 4;
        person.UpdateDatabase(1);
        person.UpdateConsistencyAggression(1);
        person.UpdateSelectionNo(1);
    };
    writeBack();
    const std::string whole = Dump();
    // Builds the world anew so that the second run starts from the same rows as the first. The
    // framework's own TearDown then matches this SetUp.
    TearDown();
    SetUp();
    ASSERT_TRUE(persontables::SplitPersonTable(gDB));
    writeBack();
    EXPECT_EQ(Dump(), whole);
}

TEST_F(PersonTablesTest, ASplitUnderAnOlderListOfColumnsIsSplitAnew)
{
    const std::string whole = Dump();
    // The older form: the coaching values in the narrow table too, an index on each table.
    const std::vector<std::string> skill = {
        "classification", "position", "tackling", "shooting", "passing", "heading", "crossing", "dribbling",
        "setpiece", "weakfoot", "flair", "control", "pace", "acceleration", "strength", "stamina", "positioning",
        "vision", "determination", "loyalty", "globalrankF", "tacklingF", "shootingF", "passingF", "dribblingF",
        "headingF", "crossingF", "setpieceF", "controlF", "paceF", "accelerationF", "strengthF", "staminaF",
        "positioningF", "visionF", "flairF", "weakfootF", "potentialF", "simulate", "flamboyance"};
    std::string coreDef = "id INTEGER PRIMARY KEY", skillDef = "id INTEGER PRIMARY KEY", coreList = "id",
                skillList = "id", view;
    // Reads the columns in table order, so that both definitions, both lists and the view follow
    // it and the Dump can stay equal.
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT name, type FROM pragma_table_info('person') ORDER BY cid");
    while (gDB.StepQuery(stmt) == CSQL_ROW) {
        const std::string name = gDB.P(stmt, "name"), type = gDB.P(stmt, "type");
        const bool inSkill = std::find(skill.begin(), skill.end(), name) != skill.end();
        view += std::string(view.empty() ? "" : ", ") + (inSkill ? "s." : "c.") + name + " AS " + name;
        // The id is already at the head of both definitions and lists; the view takes it from the
        // core table.
        if (name == "id") continue;
        (inSkill ? skillDef : coreDef) += ", " + name + " " + type;
        (inSkill ? skillList : coreList) += ", " + name;
    }
    gDB.FinalizeQuery(stmt);
    // The order matters: the rows are copied before the whole table is dropped, and the drop frees
    // the name person for the view and the two index names for the new indexes. CROSS JOIN makes
    // SQLite read the core table first.
    for (const std::string& sql :
         {"CREATE TABLE personcore (" + coreDef + ")", "CREATE TABLE personskill (" + skillDef + ")",
          "INSERT INTO personcore SELECT " + coreList + " FROM person ORDER BY rowid",
          "INSERT INTO personskill SELECT " + skillList + " FROM person ORDER BY rowid", std::string("DROP TABLE person"),
          "CREATE VIEW person AS SELECT " + view + " FROM personcore AS c CROSS JOIN personskill AS s ON s.id = c.id",
          std::string("CREATE INDEX person_club ON personcore (club, onloanto)"),
          std::string("CREATE INDEX person_flamboyance ON personskill (flamboyance, simulate)")})
        ASSERT_EQ(gDB.Query(sql), 0) << sql;
    // Proves the hand-built form shows the same data before the call under test gets to work.
    ASSERT_EQ(Dump(), whole);

    ASSERT_TRUE(persontables::SplitPersonTable(gDB));
    EXPECT_EQ(Value("SELECT count(*) AS v FROM pragma_table_info('personskill')"), "25");
    EXPECT_EQ(Value("SELECT name AS v FROM pragma_table_info('personcore') WHERE cid = 1"), "tackling");
    EXPECT_EQ(Dump(), whole);
    EXPECT_EQ(Schema("person_club"), "index personcore");
    EXPECT_EQ(Schema("person_flamboyance"), "index personskill");
    // No table of this name may be left over from the rebuilding.
    EXPECT_EQ(Value("SELECT count(*) AS v FROM sqlite_master WHERE name = 'personwhole'"), "0");
    // The new form writes through the view as before.
    ASSERT_EQ(gDB.Query("UPDATE person SET tackling = 77, tacklingF = 7.5 WHERE id = 7"), 0);
    EXPECT_EQ(Value("SELECT tackling || '/' || tacklingF AS v FROM person WHERE id = 7"), "77/7.5");
}

TEST_F(PersonTablesTest, AnUnknownLayoutStaysWhole)
{
    // SQLite drops a column only if no index uses it, which holds for loyalty here.
    gDB.Query("ALTER TABLE person DROP COLUMN loyalty");
    // A table with a column missing is refused and left as it was, not split halfway.
    EXPECT_FALSE(persontables::SplitPersonTable(gDB));
    EXPECT_EQ(Schema("person"), "table person");
    EXPECT_FALSE(persontables::IsSplit());
    // On a whole table the skill table's name is person itself, so a query built with it works in
    // both forms.
    EXPECT_STREQ(persontables::SkillTable(), "person");
}

} // namespace
