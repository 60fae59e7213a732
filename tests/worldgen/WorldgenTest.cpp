// The generated worlds: the tables and columns the game reads, squads and managers, competitions that chain
// into each other, and a generator that gives the same world for the same seed.
#include <gtest/gtest.h>

#include "TestSupport.h"

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A read-only connection with one-call queries.
class TWorldDb {
public:
    // Read-only mode makes a missing world an error; SQLite would otherwise create an empty
    // database file at that path.
    explicit TWorldDb(const std::string& path)
    {
        m_Ok = sqlite3_open_v2(path.c_str(), &m_Db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
    }
    // Runs for a failed open too, because SQLite normally hands out a handle even then and it has
    // to be closed. Closing a null handle does nothing.
    ~TWorldDb() { sqlite3_close(m_Db); }
    // The object owns its handle, so a copy would close the same connection a second time.
    TWorldDb(const TWorldDb&) = delete;
    TWorldDb& operator=(const TWorldDb&) = delete;
    bool Ok() const { return m_Ok; }

    // Every row as texts.
    std::vector<std::vector<std::string>> Rows(const std::string& sql) const
    {
        // Gives the rows in the order the query delivers them. A bad query also ends in an empty
        // list, so it is told from a query without rows by the test failure it records.
        std::vector<std::vector<std::string>> rows;
        sqlite3_stmt* statement = nullptr;
        // The length -1 makes SQLite read the text up to its terminating zero.
        if (sqlite3_prepare_v2(m_Db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            // ADD_FAILURE marks the running test as failed and goes on; the ASSERT macros cannot
            // be used here because they need a function that returns void.
            ADD_FAILURE() << "bad query: " << sql << ": " << sqlite3_errmsg(m_Db);
            return rows;
        }
        while (sqlite3_step(statement) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                const auto* text = sqlite3_column_text(statement, i);
                // An SQL NULL arrives as a null pointer and is stored as an empty text, so callers
                // cannot tell the two apart.
                row.push_back(text ? reinterpret_cast<const char*>(text) : "");
            }
            rows.push_back(row);
        }
        // Has to happen before the destructor runs: sqlite3_close refuses to close a connection
        // that still has unfinalized statements.
        sqlite3_finalize(statement);
        return rows;
    }
    // Reads the first column of the first row as a number. An SQL NULL, such as max(id) over an
    // empty table, becomes the empty text and so 0.
    long long Number(const std::string& sql) const
    {
        const auto rows = Rows(sql);
        // The -1 stands for no row at all, which also covers a query that did not compile. A check
        // that expects a count of 0, or one above 0, therefore fails on it instead of passing by
        // accident.
        return rows.empty() || rows[0].empty() ? -1 : std::atoll(rows[0][0].c_str());
    }

private:
    sqlite3* m_Db = nullptr;
    bool m_Ok = false;
};

// The order matters as well as the names: one test compares this list position by position with
// the person table, which must have exactly these 96 columns. The other layouts are looked up by
// name alone.
const char* const kPersonColumns[] = {
    "id", "firstname", "lastname", "knownname", "classification", "nationality", "secondnationality", "club",
    "favouriteclub", "dislikedclub", "dobyear", "dobmonth", "dobday", "joinedclubyear", "joinedclubmonth",
    "joinedclubday", "contractstartyear", "contractstartmonth", "contractstartday", "contractendyear",
    "contractendmonth", "contractendday", "foot", "position", "secondposition", "side", "tackling", "shooting",
    "passing", "heading", "crossing", "dribbling", "setpiece", "weakfoot", "flair", "control", "pace",
    "acceleration", "strength", "stamina", "positioning", "vision", "potential", "consistency", "aggression",
    "determination", "height", "weight", "haircol", "hairstyle", "skincol", "eyecol", "bootcol", "ego",
    "flamboyance", "intelligence", "loyalty", "tacticalability", "motivation", "preferredformation",
    "keepercoaching", "intcaps", "intgoals", "squadno", "prefsquadno", "placeofbirth", "joinedas", "squadstatus",
    "internationalstatus", "onloanto", "loanlength", "globalrankF", "tacklingF", "shootingF", "passingF",
    "dribblingF", "headingF", "crossingF", "setpieceF", "controlF", "paceF", "accelerationF", "strengthF",
    "staminaF", "positioningF", "visionF", "flairF", "weakfootF", "potentialF", "selectionno", "modified",
    "desiredclub", "freekickorder", "cornerorder", "penaltyorder", "simulate"};

// The columns each table must have, by name; the text columns of each table (every other column is numeric).
struct TTableLayout {
    // One table the game reads. Columns that are not listed are tolerated by the layout test,
    // which looks up the listed names and ignores the rest.
    const char* m_Table;
    std::vector<std::string> m_Columns;
    // A subset of m_Columns. A listed column missing from this set must be declared INTEGER or
    // FLOAT.
    std::set<std::string> m_Texts;
};

// Builds the twenty kit columns that nations and clubs share, five parts for each of four kits,
// from homekittype to keeperkitsockscol.
std::vector<std::string> Kits()
{
    std::vector<std::string> columns;
    for (const char* kind : {"home", "away", "third", "keeper"})
        for (const char* part : {"kittype", "kitshirtcol1", "kitshirtcol2", "kitshortscol", "kitsockscol"})
            columns.push_back(std::string(kind) + part);
    return columns;
}

// Takes the first list by value, so the caller's list stays as it is and temporaries can be
// nested, as in Join(Join(head, Kits()), tail).
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Built once, on the first call, and then shared by reference. The nation layout, for example,
// comes to 11 + 20 + 4 = 35 columns once the kits are joined in.
const std::vector<TTableLayout>& TableLayouts()
{
    static const std::vector<TTableLayout> layouts = {
        {"continent", {"id", "name", "tla", "continentality", "federationname", "federationshortname", "strength"},
         {"name", "tla", "continentality", "federationname", "federationshortname"}},
        {"competition",
         {"id", "name", "tla", "locale", "level", "based", "competitiontype", "startyear", "startmonth", "startweek",
          "duration", "break", "primarymatchday", "secondarymatchday", "groups", "rounds", "nooflegs", "region",
          "midbreakmonth", "midbreakweek", "midbreakduration", "status", "simulate"},
         {"name", "tla"}},
        {"promotionplaces", {"id", "parentid", "place", "promotiontoid"}, {}},
        {"nation",
         Join(Join({"id", "name", "shortname", "tla", "nationality", "continent", "rivalnation1", "rivalnation2",
                    "rivalnation3", "strength", "stadium"},
                   Kits()),
              {"climate", "skincolour1", "skincolour2", "simulate"}),
         {"name", "shortname", "tla", "nationality"}},
        {"stadium", {"id", "name", "filename", "nation", "capacity", "longitude", "latitude"}, {"name", "filename"}},
        {"club",
         Join(Join({"id", "name", "shortname", "sixlettername", "nickname", "nation", "strength", "stadium",
                    "rivalclub1", "rivalclub2", "rivalclub3", "rival1", "rival2", "rival3", "financialstatus",
                    "fanloyalty", "division", "continentalcompetition1", "continentalcompetition2"},
                   Kits()),
              {"bteamof", "region", "simulate"}),
         {"name", "shortname", "sixlettername", "nickname"}},
        {"person", std::vector<std::string>(std::begin(kPersonColumns), std::end(kPersonColumns)),
         {"firstname", "lastname", "knownname", "placeofbirth"}},
        {"firstname", {"firstname", "nationality"}, {"firstname"}},
        {"lastname", {"lastname", "nationality"}, {"lastname"}},
        {"dbinfo", {"id", "creationdate"}, {}},
    };
    return layouts;
}

std::string SmallWorld() { return KORVANE_SMALL_WORLD; }
std::string FullWorld() { return SourcePath("game/Database/KRV4.db"); }

// Opened in binary mode so that no byte is translated. A file that cannot be opened gives an empty
// string, so a caller comparing two files must first check that one of them has content.
std::string ReadBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Returns the status of the shell command, 0 when the generator succeeded. Paths are quoted so
// that they may hold spaces; standard output is dropped, while error messages still reach the test
// log.
int RunGenerator(const std::string& world, const std::string& out, const std::string& settings, int seed)
{
    const std::string command = std::string("\"") + KORVANE_WORLDGEN + "\" --data \"" + KORVANE_WORLDGEN_DATA +
                                "\" --world " + world + " --out \"" + out + "\" --settings \"" + settings +
                                "\" --seed " + std::to_string(seed) + " > /dev/null";
    return std::system(command.c_str());
}

// Each test below runs once per world, and googletest builds a new fixture for every run, so no
// connection is shared between tests.
class WorldTest : public ::testing::TestWithParam<std::string> {
protected:
    // A fatal failure in SetUp keeps the test body from running, so an unreadable world gives one
    // clear message with its path instead of a failure for each query.
    void SetUp() override { ASSERT_TRUE(m_Db.Ok()) << GetParam(); }
    // GetParam can be used here already, because googletest sets the parameter before it
    // constructs the fixture.
    TWorldDb m_Db{GetParam()};
};

TEST_P(WorldTest, EveryTableHasTheColumnsTheGameReadsWithNumbersNeverTypedAsText)
{
    for (const auto& layout : TableLayouts()) {
        const auto info = m_Db.Rows(std::string("PRAGMA table_info(") + layout.m_Table + ")");
        std::map<std::string, std::string> types;
        for (const auto& row : info) types[row[1]] = row[2];
        for (const auto& column : layout.m_Columns) {
            // Must stand before the lookup with [], which would otherwise add an empty type for a
            // missing column.
            ASSERT_TRUE(types.count(column)) << layout.m_Table << "." << column;
            const std::string& type = types[column];
            if (layout.m_Texts.count(column)) EXPECT_EQ(type, "TEXT") << layout.m_Table << "." << column;
            else EXPECT_TRUE(type == "INTEGER" || type == "FLOAT") << layout.m_Table << "." << column << " " << type;
        }
        // A table that exists but has no rows fails here too.
        EXPECT_GT(m_Db.Number(std::string("SELECT count() FROM ") + layout.m_Table), 0) << layout.m_Table;
    }
    // A user's new formation is inserted positionally as id, name, file name and six numbers.
    EXPECT_EQ(m_Db.Rows("PRAGMA table_info(formation)").size(), 9u);
    // The ids 1 to 11 must all be taken; eleven rows from this range prove that there is no gap.
    EXPECT_EQ(m_Db.Rows("SELECT name FROM formation WHERE id BETWEEN 1 AND 11").size(), 11u);
    // The file name must be the formation's name with .tac appended, so a formation called 4-4-2
    // needs 4-4-2.tac.
    EXPECT_EQ(m_Db.Number("SELECT count() FROM formation WHERE filename <> name || '.tac'"), 0);
}

TEST_P(WorldTest, PersonColumnsStandInTheOrderOfTheGamesPositionalInsert)
{
    const auto info = m_Db.Rows("PRAGMA table_info(person)");
    // Fatal on purpose: the loop below indexes kPersonColumns with the table's own size, and a
    // longer table would read past the end of the array.
    ASSERT_EQ(info.size(), 96u);
    // A positional insert names no columns, so two swapped columns would quietly exchange their
    // values. The message counts columns from 1.
    for (size_t i = 0; i < info.size(); ++i) EXPECT_EQ(info[i][1], kPersonColumns[i]) << "column " << i + 1;
}

TEST_P(WorldTest, NationAndClubIdsNeverMeetAndClubIdsAreDense)
{
    EXPECT_EQ(m_Db.Number("SELECT count() FROM nation WHERE id < 1 OR id > 200"), 0);
    // The club column of a person holds a nation id or a club id, so the two ranges must not
    // overlap; otherwise one number could mean both.
    EXPECT_LT(m_Db.Number("SELECT max(id) FROM nation"), m_Db.Number("SELECT min(id) FROM club"));
    // With unique ids, the span equals the row count exactly when there is no gap: ids 1000 to
    // 1049 give 1049 - 1000 + 1 = 50 for 50 clubs, and one hole would make the left side larger.
    EXPECT_EQ(m_Db.Number("SELECT max(id) - min(id) + 1 FROM club"), m_Db.Number("SELECT count() FROM club"));
    // One national-team manager per nation, his club being the nation.
    EXPECT_EQ(m_Db.Number("SELECT count() FROM nation WHERE (SELECT count() FROM person WHERE classification = 3 "
                          "AND club = nation.id) <> 1"),
              0);
    // The two checks here split persons by classification: class 3 must point to a nation, and all
    // the others to a club.
    EXPECT_EQ(m_Db.Number("SELECT count() FROM person WHERE classification = 3 AND club NOT IN (SELECT id FROM nation)"), 0);
    EXPECT_EQ(m_Db.Number("SELECT count() FROM person WHERE classification <> 3 AND club NOT IN (SELECT id FROM club)"), 0);
}

TEST_P(WorldTest, EveryClubHasAFullSquadUniqueShirtNumbersAndOneManager)
{
    // Inside the subquery the bare name club is the person's column, while club.id is the row of
    // the outer query. BETWEEN includes both ends, so 24, 25 and 26 players pass.
    EXPECT_EQ(m_Db.Number("SELECT count() FROM club WHERE (SELECT count() FROM person WHERE club = club.id AND "
                          "classification = 0) NOT BETWEEN 24 AND 26"),
              0);
    // Classes 1 and 2 are counted together, so a club may have one person of either class but not
    // one of each.
    EXPECT_EQ(m_Db.Number("SELECT count() FROM club WHERE (SELECT count() FROM person WHERE club = club.id AND "
                          "classification IN (1, 2)) <> 1"),
              0);
    // The inner query lists the pairs of club and shirt number that occur more than once. Number 0
    // may repeat, and class 3 is left out because its club column holds a nation.
    EXPECT_EQ(m_Db.Number("SELECT count() FROM (SELECT club, squadno FROM person WHERE squadno > 0 AND classification "
                          "< 3 GROUP BY club, squadno HAVING count() > 1)"),
              0);
    // A squad covers every place the squad generator would otherwise have to fill.
    EXPECT_EQ(m_Db.Number("SELECT count() FROM club WHERE (SELECT count() FROM person WHERE club = club.id AND "
                          "position = 1) < 2"),
              0);
    // Checked for class 2 alone; a class 1 person may hold any value here.
    EXPECT_EQ(m_Db.Number("SELECT count() FROM person WHERE classification = 2 AND preferredformation NOT IN "
                          "(SELECT id FROM formation)"),
              0);
}

TEST_P(WorldTest, PersonsHoldValuesTheGameAccepts)
{
    // Each query counts the rows that break a rule. The ages are taken against 2008: players of 16
    // to 37 mean birth years 1971 to 1992, and classes 2 and 3 at 35 to 62 mean 1946 to 1973.
    // February 29 is refused, so a birthday exists in every year.
    const char* const checks[] = {
        "SELECT count() FROM person WHERE modified <> 0 OR selectionno <> 99 OR desiredclub <> 0",
        "SELECT count() FROM person WHERE freekickorder <> 99 OR cornerorder <> 99 OR penaltyorder <> 99",
        "SELECT count() FROM person WHERE eyecol NOT IN (2, 3, 7, 9, 10, 11, 12, 14, 15, 16)",
        "SELECT count() FROM person WHERE skincol NOT BETWEEN 0 AND 4 OR bootcol NOT BETWEEN 0 AND 30",
        "SELECT count() FROM person WHERE tacklingF NOT BETWEEN 1 AND 100 OR visionF NOT BETWEEN 1 AND 100 OR "
        "weakfootF NOT BETWEEN 1 AND 100 OR potentialF NOT BETWEEN 0 AND 100",
        "SELECT count() FROM person WHERE tackling NOT BETWEEN 1 AND 100 OR vision NOT BETWEEN 1 AND 100",
        "SELECT count() FROM person WHERE classification = 0 AND 2008 - dobyear NOT BETWEEN 16 AND 37",
        "SELECT count() FROM person WHERE classification IN (2, 3) AND 2008 - dobyear NOT BETWEEN 35 AND 62",
        "SELECT count() FROM person WHERE dobmonth = 2 AND dobday > 28",
        "SELECT count() FROM person WHERE firstname = '' OR lastname = ''",
    };
    // A query that no longer compiles yields -1 and fails as well; the query text in the message
    // shows which rule was broken.
    for (const char* sql : checks) EXPECT_EQ(m_Db.Number(sql), 0) << sql;
}

TEST_P(WorldTest, EveryNationCanFieldANationalSquadFromItsInternationals)
{
    // Group limits of the national squad: keepers, left, centre and right defenders, left, centre and right
    // midfielders, forwards.
    const char* const groups[] = {
        "position = 1", "position IN (2, 3) AND side IN (0, 3, 4, 6)", "position IN (2, 3) AND side IN (2, 4, 5, 6)",
        "position IN (2, 3) AND side IN (1, 3, 5, 6)", "position IN (5, 6, 7) AND side IN (0, 3, 4, 6)",
        "position IN (4, 5, 6) AND side IN (2, 4, 5, 6)", "position IN (5, 6, 7) AND side IN (1, 3, 5, 6)",
        "position IN (7, 8)"};
    // Runs parallel to the groups above, so both arrays must be changed together, along with the 8
    // in the loop. A player may count for several groups: a defender with side 6 matches left,
    // centre and right.
    const int limits[] = {2, 2, 4, 2, 2, 4, 2, 6};
    for (int g = 0; g < 8; ++g) {
        // Finds the nations that fall short in one group. The bare nationality is the person's
        // numeric column, since the inner table wins over the text column of the same name in
        // nation.
        const std::string sql = "SELECT count() FROM nation WHERE (SELECT count() FROM person WHERE nationality = "
                                "nation.id AND classification = 0 AND internationalstatus > 0 AND " +
                                std::string(groups[g]) + ") < " + std::to_string(limits[g]);
        EXPECT_EQ(m_Db.Number(sql), 0) << groups[g];
    }
    // Both name tables need at least one entry for every nation.
    EXPECT_EQ(m_Db.Number("SELECT count() FROM nation WHERE id NOT IN (SELECT nationality FROM firstname) OR id "
                          "NOT IN (SELECT nationality FROM lastname)"),
              0);
    // The nationality word has to be unique, so that it identifies a single nation.
    EXPECT_EQ(m_Db.Number("SELECT count() FROM (SELECT nationality FROM nation GROUP BY nationality HAVING count() > 1)"), 0);
    EXPECT_EQ(m_Db.Number("SELECT count() FROM nation WHERE stadium NOT IN (SELECT id FROM stadium) OR strength NOT "
                          "BETWEEN 5 AND 95 OR continent NOT BETWEEN 1 AND 6"),
              0);
}

TEST_P(WorldTest, GroundsHaveAPositionAndEveryClubPlaysInAnExistingLeague)
{
    // Both coordinates at zero count as no position; a ground with just one of them at zero is
    // accepted.
    EXPECT_EQ(m_Db.Number("SELECT count() FROM stadium WHERE longitude = 0 AND latitude = 0"), 0);
    EXPECT_EQ(m_Db.Number("SELECT count() FROM club WHERE stadium NOT IN (SELECT id FROM stadium)"), 0);
    // Having an id in the competition table is not enough: the division must be of type 0, locale
    // 0 and level 0, and must have a duration and rounds.
    EXPECT_EQ(m_Db.Number("SELECT count() FROM club WHERE division NOT IN (SELECT id FROM competition WHERE "
                          "competitiontype = 0 AND locale = 0 AND level = 0 AND duration > 0 AND rounds > 0)"),
              0);
    EXPECT_EQ(m_Db.Number("SELECT count() FROM club WHERE strength NOT BETWEEN 5 AND 95 OR financialstatus NOT "
                          "BETWEEN 5 AND 95"),
              0);
    // Leagues hold 2 to 24 clubs, and every nation with clubs has exactly one top division.
    EXPECT_EQ(m_Db.Number("SELECT count() FROM competition WHERE competitiontype = 0 AND locale = 0 AND (SELECT "
                          "count() FROM club WHERE division = competition.id) NOT BETWEEN 2 AND 24"),
              0);
    // The inner query's nation comes from the outer list of club nations, because competition has
    // no column of that name. Nations without clubs are not in that list and need no league.
    EXPECT_EQ(m_Db.Number("SELECT count() FROM (SELECT DISTINCT nation FROM club) WHERE (SELECT count() FROM "
                          "competition WHERE competitiontype = 0 AND locale = 0 AND level = 0 AND status = 1 AND based "
                          "= nation) <> 1"),
              0);
}

TEST_P(WorldTest, CompetitionsChainThroughPlacesThatNameExistingCompetitions)
{
    // A place is a link from one competition to another, so both ends must exist.
    EXPECT_EQ(m_Db.Number("SELECT count() FROM promotionplaces WHERE parentid NOT IN (SELECT id FROM competition) OR "
                          "promotiontoid NOT IN (SELECT id FROM competition)"),
              0);
    EXPECT_EQ(m_Db.Number("SELECT count() FROM promotionplaces WHERE place NOT BETWEEN 1 AND 108"), 0);
    // A secondary match day may also be 99, which lies outside the week's range 0 to 6; the
    // primary one may not.
    EXPECT_EQ(m_Db.Number("SELECT count() FROM competition WHERE duration + break NOT IN (12, 24, 36, 48) OR "
                          "primarymatchday NOT BETWEEN 0 AND 6 OR (secondarymatchday NOT BETWEEN 0 AND 6 AND "
                          "secondarymatchday <> 99) OR startmonth NOT BETWEEN 1 AND 12"),
              0);
    // Ids that the repairs of a loaded save rewrite are left alone.
    EXPECT_EQ(m_Db.Number("SELECT count() FROM competition WHERE id IN (169, 360, 361, 362, 1015) OR id BETWEEN "
                          "36100 AND 36104"),
              0);
    EXPECT_EQ(m_Db.Number("SELECT count() FROM promotionplaces WHERE parentid = 8 AND promotiontoid = 26"), 0);
    // Promotion and relegation balance, so divisions keep their size.
    const auto leagues = m_Db.Rows("SELECT id FROM competition WHERE competitiontype = 0 AND locale = 0");
    for (const auto& league : leagues) {
        const std::string id = league[0];
        // Counts the places that lead from this league into a locale 0 competition, including
        // those into a play-off. Places from 100 up are left out.
        const long long leaving = m_Db.Number(
            "SELECT count() FROM promotionplaces p JOIN competition t ON t.id = p.promotiontoid WHERE p.parentid = " +
            id + " AND p.place < 100 AND t.locale = 0");
        // Counts links into this league: those coming from a type 0 competition, and from other
        // types just the one with place 103.
        const long long arriving = m_Db.Number(
            "SELECT count() FROM promotionplaces p JOIN competition t ON t.id = p.parentid WHERE p.promotiontoid = " +
            id + " AND (t.competitiontype = 0 OR p.place = 103)");
        // These places are already part of leaving; they are counted again so that they can be
        // taken out below.
        const long long playOffs = m_Db.Number(
            "SELECT count() FROM promotionplaces p JOIN competition t ON t.id = p.promotiontoid WHERE p.parentid = " +
            id + " AND t.competitiontype = 1 AND t.locale = 0 AND p.place < 100");
        // However many clubs enter the play-offs, they count as one departure. A league with 9
        // leaving places, 4 of them into a play-off, has 9 - 4 + 1 = 6 net departures and needs 6
        // arrivals.
        EXPECT_EQ(leaving - playOffs + (playOffs > 0 ? 1 : 0), arriving) << "league " << id;
    }
    // Every national-team tournament and continental club competition receives its first season's teams.
    EXPECT_GT(m_Db.Number("SELECT count() FROM competition WHERE level = 1 AND locale = 2"), 0);
    // Continental club competitions start before any league of a career has finished: their first entries
    // are the clubs the domestic places would send.
    EXPECT_EQ(m_Db.Number("SELECT count() FROM competition c WHERE locale = 1 AND level = 0 AND (SELECT count() "
                          "FROM club WHERE continentalcompetition1 = c.id) <> (SELECT count() FROM promotionplaces p "
                          "JOIN competition f ON f.id = p.parentid WHERE p.promotiontoid = c.id AND f.locale = 0)"),
              0);
    // Guards the comparison above, which would also hold as 0 = 0 if no club had been given a
    // continental place.
    EXPECT_GT(m_Db.Number("SELECT count() FROM club WHERE continentalcompetition1 > 0"), 0);
    // A missing row with id 1 gives -1 and fails here too.
    EXPECT_GT(m_Db.Number("SELECT creationdate FROM dbinfo WHERE id = 1"), 2454632);
}

INSTANTIATE_TEST_SUITE_P(Worlds, WorldTest, ::testing::Values(SmallWorld(), FullWorld()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             // The names are written out because googletest allows just letters,
                             // digits and underscores in them, which rules out the file path. The
                             // index follows the order in Values.
                             return info.index == 0 ? std::string("SmallWorld") : std::string("FullWorld");
                         });

TEST(WorldGenerator, TheSameSeedWritesTheSameFileAndAnotherSeedAnotherWorld)
{
    TTempFolder folder;
    ASSERT_EQ(RunGenerator("small", folder / "a.db", folder.Path(), 77), 0);
    ASSERT_EQ(RunGenerator("small", folder / "b.db", folder.Path(), 77), 0);
    ASSERT_EQ(RunGenerator("small", folder / "c.db", folder.Path(), 78), 0);
    const std::string a = ReadBytes(folder / "a.db");
    // Without this check, two runs that wrote nothing would compare as equal.
    ASSERT_FALSE(a.empty());
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both whole database files when
    // they differ.
    EXPECT_TRUE(a == ReadBytes(folder / "b.db"));
    EXPECT_FALSE(a == ReadBytes(folder / "c.db"));
}

TEST(WorldGenerator, ListFilesNameTheFirstAndLastStageOfEachTournament)
{
    TTempFolder folder;
    ASSERT_EQ(RunGenerator("small", folder / "w.db", folder.Path(), 5), 0);
    // Opened after the generator has finished, since the ids in the list are checked against the
    // world from the same run.
    TWorldDb db(folder / "w.db");
    std::ifstream file(folder / "IntComps.ini");
    std::string line;
    int lines = 0;
    while (std::getline(file, line)) {
        ++lines;
        const auto comma = line.find(',');
        // Fatal, because the split below needs the position of the comma.
        ASSERT_NE(comma, std::string::npos) << line;
        // A line such as 12,15 splits into 12 and 15, which go into the queries as ids.
        const std::string first = line.substr(0, comma), last = line.substr(comma + 1);
        EXPECT_EQ(db.Number("SELECT level FROM competition WHERE id = " + first), 1) << line;
        EXPECT_EQ(db.Number("SELECT competitiontype FROM competition WHERE id = " + last), 1) << line;
        // Exactly two places must lead straight from the first stage to the last.
        EXPECT_EQ(db.Number("SELECT count() FROM promotionplaces WHERE parentid = " + first + " AND promotiontoid = " + last), 2) << line;
    }
    // Also catches a missing or empty list file, for which the loop above would run zero times and
    // check nothing.
    EXPECT_GE(lines, 2);  // the world tournament and at least one continental championship
    EXPECT_TRUE(std::ifstream(folder / "RunOnceComps.ini").good());
}

TEST(WorldGenerator, AMalformedSourceLineIsReportedWithItsFileAndLine)
{
    TTempFolder folder;
    const std::string data = folder / "data";
    // The test works on a copy so that the real data stays untouched. Without the recursive
    // option, copy takes the files directly in the folder and not the contents of subfolders.
    std::filesystem::copy(KORVANE_WORLDGEN_DATA, data);
    // The temporary stream is closed at the end of this statement, so the added line is on disk
    // before the generator starts.
    std::ofstream(data + "/nations.txt", std::ios::app) << "300|Nowhere|Nowhere|NOW|Nowherian|9|50\n";
    const std::string command = std::string("\"") + KORVANE_WORLDGEN + "\" --data \"" + data +
                                "\" --world small --out \"" + (folder / "x.db") + "\" 2> \"" + (folder / "err.txt") + "\"";
    EXPECT_NE(std::system(command.c_str()), 0);
    // A failed run must leave no output file that could be taken for a finished world.
    EXPECT_FALSE(std::ifstream(folder / "x.db").good());
    std::stringstream message;
    message << std::ifstream(folder / "err.txt").rdbuf();
    // The colon after the file name is part of the expected text, so merely mentioning the file is
    // not enough.
    EXPECT_NE(message.str().find("nations.txt:"), std::string::npos) << message.str();
}

TEST(WorldGenerator, AMissingDataFolderFailsWithoutWritingAWorld)
{
    TTempFolder folder;
    // The data path names a subfolder that the test does not create, and the expected error
    // message is dropped.
    const std::string command = std::string("\"") + KORVANE_WORLDGEN + "\" --data \"" + folder.Path() +
                                "/none\" --world small --out \"" + (folder / "x.db") + "\" 2> /dev/null";
    EXPECT_NE(std::system(command.c_str()), 0);
    EXPECT_FALSE(std::ifstream(folder / "x.db").good());
}

} // namespace
