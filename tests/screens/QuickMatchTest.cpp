// The quick match and replays panels on the small world: the quick-match database built once, reused, and
// rebuilt when the master is newer or the file is damaged; the sides kept in Settings/QuickTeams.ini; the
// fresh health rows of both squads by the fixture's level; the replay list and its delete.
#include "ScreenTestSupport.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "base/SettingsFiles.h"
#include "data/FixtureData.h"
#include "data/LoadSave.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "data/TempTables.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "screens/QuickMatch.h"
#include "shell/EventDispatch.h"
#include "shell/MessageBox.h"

namespace {

// Runs the quick match and replays panels in two temporary folders, so that the tests can damage
// and replace files freely. The working directory becomes the program folder with a copy of the
// master database, and gUserFolder points at the user folder with its saves and settings. A test
// usually calls SetUpQuickMatchPanel, changes a file or a global and calls it again, closing gDB
// in between where a fresh opening is wanted. TearDown closes the database first and then puts the
// shared globals and the directory back.
class QuickMatchPanelTest : public ScreenTest {
protected:
    TTempFolder program;
    TTempFolder user;
    std::string previousDir;
    std::string previousUserFolder;

    void SetUp() override
    {
        ScreenTest::SetUp();
        previousDir = CurrentDir();
        previousUserFolder = gUserFolder;
        ASSERT_TRUE(CreateDir(program / "Database"));
        ASSERT_TRUE(CreateDir(user / "Save"));
        ASSERT_TRUE(CreateDir(user / "Settings"));
        // The tests get their own master to change. It is copied before the directory changes, so
        // the source path may also be a relative one.
        ASSERT_TRUE(CopyFile(KORVANE_SMALL_WORLD, program / "Database/KRV4.db"));
        ASSERT_TRUE(ChangeDir(program.Path()));
        // The slash is needed because paths are made by joining names straight onto gUserFolder.
        gUserFolder = user.Path() + "/";
        gQuickMatchNational1 = gQuickMatchNational2 = 0;
        BuildPanels({"quickmatchpanel", "replayspanel"}, {"startscreen"});
        // Events left from building the panels are handled here, before the test makes its own.
        DrainEvents();
    }

    void TearDown() override
    {
        gDB.Close();
        // Zero is the answer "no", so a later test does not inherit a "yes" to a question it never
        // meant to answer.
        SetMessageBoxAnswer(0);
        ChangeDir(previousDir);
        gUserFolder = previousUserFolder;
        gSaveName = "KRV4.db";
        ScreenTest::TearDown();
    }

    // The count is good only for comparing two readings of the same file. A missing file throws,
    // so the callers check or build it first.
    static long long ModifiedTime(const std::string& path)
    {
        return std::filesystem::last_write_time(path).time_since_epoch().count();
    }
};

TEST_F(QuickMatchPanelTest, TheDatabaseIsBuiltOnceReusedAndRebuiltWhenTheMasterIsNewerOrTheFileIsDamaged)
{
    const std::string quick = user / "Save/QuickMatch.db";
    // Stands beside the quick-match file as a witness: its bytes must be the same after the
    // builds, reuses and rebuilds below.
    ASSERT_TRUE(WriteFileBytes(user / "Save/Career.db", "a career's bytes"));
    SetUpQuickMatchPanel();
    ASSERT_TRUE(FileExists(quick));
    EXPECT_EQ(gSaveName, "QuickMatch");
    EXPECT_EQ(gDB.file, ":memory:") << "the file is never the live connection";
    EXPECT_EQ(GetDbInt("autoselect", "matchoptions", 1), 1);
    EXPECT_GT(gh_quickmatchpanel_cmb_nation1->CountItems(), 0);
    EXPECT_GT(gh_quickmatchpanel_cmb_club1->CountItems(), 0);
    EXPECT_GE(gh_quickmatchpanel_cmb_club2->SelectedItem(), 0);
    EXPECT_EQ(gh_quickmatchpanel_btn_intclub1->gLabel->GetText(), GetLocaleText("Club"));
    // The connection is closed so that the next call has to open the file again, as on a new visit
    // to the panel.
    gDB.Close();

    const long long built = ModifiedTime(quick);
    SetUpQuickMatchPanel();
    EXPECT_EQ(ModifiedTime(quick), built) << "reused, not rebuilt";
    EXPECT_EQ(gDB.file, ":memory:");
    gDB.Close();

    // A master made a day later than the copy.
    {
        // A separate connection is used, so the change goes to the master on disk and gDB takes no
        // part in it.
        TSQLiter master;
        master.Open(program / "Database/KRV4.db", 1);
        master.Query("UPDATE dbinfo SET creationdate = creationdate + 1 WHERE id = 1");
        master.Close();
    }
    SetUpQuickMatchPanel();
    // Equal dates show that the copy was made again, since the master has just moved one day ahead
    // of it.
    EXPECT_EQ(ReadDatabaseCreationDate(quick), ReadDatabaseCreationDate(program / "Database/KRV4.db"));
    gDB.Close();

    // The file still exists but is no database, so finding it there must not be enough to reuse
    // it.
    ASSERT_TRUE(WriteFileBytes(quick, "not a database at all"));
    SetUpQuickMatchPanel();
    EXPECT_GT(gh_quickmatchpanel_cmb_nation1->CountItems(), 0);
    EXPECT_EQ(ReadDatabaseCreationDate(quick), ReadDatabaseCreationDate(program / "Database/KRV4.db"));
    std::string career;
    ASSERT_TRUE(ReadFileBytes(user / "Save/Career.db", career));
    EXPECT_EQ(career, "a career's bytes");
}

// Every row of the query, one line a row.
std::string Rows(const std::string& sql)
{
    std::string rows;
    sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
    while (gDB.StepQuery(stmt) == CSQL_ROW) {
        // Columns are joined by a bar and the last one ends the line, so a single count of zero
        // comes out as "0\n" and an empty result as an empty string. Values are fetched by column
        // name.
        for (int c = 0; c < sqlite3_column_count(stmt); ++c)
            rows += gDB.P(stmt, sqlite3_column_name(stmt, c)) + (c + 1 < sqlite3_column_count(stmt) ? "|" : "\n");
    }
    gDB.FinalizeQuery(stmt);
    return rows;
}

TEST_F(QuickMatchPanelTest, AReusedDatabaseOpensWithTheTemporaryTablesItsOwnRowsMake)
{
    SetUpQuickMatchPanel();
    // SQLite's temporary tables go with their connection and are not saved in the file, so the
    // second call has to make them anew from the stored rows.
    gDB.Close();
    SetUpQuickMatchPanel();
    ASSERT_EQ(gSaveName, "QuickMatch");
    const std::string clubs = Rows("SELECT * FROM tempclub ORDER BY id");
    const std::string persons = Rows("SELECT * FROM tempperson ORDER BY id");
    EXPECT_EQ(Rows("SELECT count() FROM tempperson"), Rows("SELECT count() FROM person WHERE simulate = 1"));
    // Without this check two empty tables would satisfy the comparison above.
    EXPECT_NE(Rows("SELECT count() FROM tempperson"), "0\n");
    EXPECT_EQ(Rows("SELECT name FROM sqlite_temp_master WHERE type = 'index' ORDER BY name"),
              "idindex\ntempclub_nation\ntempperson_club\ntempperson_nationality\n");
    // Making the tables a second time over the existing ones must give the same rows, which shows
    // that those found on opening were complete.
    CreateTempTables();
    EXPECT_EQ(Rows("SELECT * FROM tempclub ORDER BY id"), clubs);
    EXPECT_EQ(Rows("SELECT * FROM tempperson ORDER BY id"), persons);
}

TEST_F(QuickMatchPanelTest, AFileWhosePagesNoLongerHoldTogetherIsRebuiltWithItsLogLine)
{
    const std::string quick = user / "Save/QuickMatch.db";
    SetUpQuickMatchPanel();
    gDB.Close();
    // One page inside the file overwritten: it still copies whole, and every table it needs is named.
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(quick, bytes));
    // An SQLite file keeps its page size in bytes 16 and 17, high byte first: 0x10 and 0x00 give
    // 4096.
    const size_t pageSize = size_t(static_cast<unsigned char>(bytes[16])) << 8 | static_cast<unsigned char>(bytes[17]);
    // With at least five pages the middle one is never the first, which holds the file header.
    ASSERT_GT(bytes.size() / pageSize, 4u);
    // Dividing before multiplying lands on a page boundary: 101 pages of 4096 give 50 * 4096 =
    // 204800. The length of the file does not change.
    bytes.replace(bytes.size() / pageSize / 2 * pageSize, pageSize, std::string(pageSize, 'x'));
    ASSERT_TRUE(WriteFileBytes(quick, bytes));

    std::vector<std::string> lines;
    // The sink holds a reference to the local list, so logging is turned off again before the list
    // goes out of scope.
    SetLogging(1, [&](const std::string& line) { lines.push_back(line); });
    SetUpQuickMatchPanel();
    SetLogging(0);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                                return line.find("Quick-match database damaged") != std::string::npos;
                            }),
              1);
    // One such line means the damage led to a single rebuild.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("BuildQuickMatchDatabase") != std::string::npos; }),
              1);
    std::string rebuilt;
    ASSERT_TRUE(ReadFileBytes(quick, rebuilt));
    EXPECT_NE(rebuilt, bytes);
    // The check runs on the live connection, so it covers the database the panel works with, not
    // only the file.
    EXPECT_EQ(Rows("PRAGMA quick_check"), "ok\n");
    EXPECT_GT(gh_quickmatchpanel_cmb_club1->CountItems(), 0);
}

TEST_F(QuickMatchPanelTest, TheSidesAreKeptInEightLinesOfQuickTeamsIniAndRestored)
{
    SetUpQuickMatchPanel();
    const auto& club1 = gh_quickmatchpanel_cmb_club1;
    ASSERT_GT(club1->CountItems(), 1);
    club1->SelectItem(1);
    DrainEvents();
    gQuickMatchNational2 = 1;
    // Setting the global alone does not touch the gadgets; this call brings the button's text and
    // the club chooser's dimming into line with it.
    UpdateQuickMatchTypeLabels();
    EXPECT_EQ(gh_quickmatchpanel_btn_intclub2->gLabel->GetText(), GetLocaleText("International"));
    EXPECT_FLOAT_EQ(gh_quickmatchpanel_cmb_club2->gAlpha, 0.5f);
    EXPECT_FLOAT_EQ(gh_quickmatchpanel_cmb_club1->gAlpha, 1.0f);
    const int nation1 = gh_quickmatchpanel_cmb_nation1->SelectedItem();
    const int nation2 = gh_quickmatchpanel_cmb_nation2->SelectedItem();
    WriteQuickTeams();
    std::string text;
    ASSERT_TRUE(ReadFileBytes(user / "Settings/QuickTeams.ini", text));
    // Three values are known from the steps above: int2 from the flag, club1 from the item
    // selected, and int1 from SetUp. Nations are compared with what the choosers show, and each
    // line ends in a carriage return and a line feed.
    EXPECT_EQ(text, "int1=0\r\nint2=1\r\nnat1=" + std::to_string(nation1) + "\r\nnat2=" + std::to_string(nation2) +
                        "\r\ndiv1=0\r\ndiv2=0\r\nclub1=1\r\nclub2=0\r\n");

    // Flag and club are moved away from the saved values, so the checks below can pass only if
    // reading brings them back.
    gQuickMatchNational2 = 0;
    club1->SelectItem(0);
    DrainEvents();
    ReadQuickTeams();
    EXPECT_EQ(gQuickMatchNational2, 1);
    EXPECT_EQ(club1->SelectedItem(), 1);
    EXPECT_EQ(gh_quickmatchpanel_cmb_nation2->SelectedItem(), nation2);
}

TEST_F(QuickMatchPanelTest, QuickTeamsIniFromOutsideSelectsOnlyItemsTheCombosHold)
{
    SetUpQuickMatchPanel();
    const int nations = gh_quickmatchpanel_cmb_nation1->CountItems();
    ASSERT_GT(nations, 0);
    // The values are wrong in different ways: text for a flag, a nation five past the number of
    // items, a negative division and a club number of 999. int1 is valid and must still be taken.
    ASSERT_TRUE(WriteFileBytes(user / "Settings/QuickTeams.ini",
                               "int1=1\r\nint2=x\r\nnat1=0\r\nnat2=" + std::to_string(nations + 5) +
                                   "\r\ndiv1=-1\r\ndiv2=0\r\nclub1=999\r\nclub2=0\r\n"));
    // The panel's own set-up reads the file, so ReadQuickTeams is not called here.
    SetUpQuickMatchPanel();
    EXPECT_EQ(gQuickMatchNational1, 1);
    EXPECT_EQ(gQuickMatchNational2, 0) << "a non-number reads 0";
    EXPECT_EQ(gh_quickmatchpanel_cmb_nation1->SelectedItem(), 0);
    EXPECT_GE(gh_quickmatchpanel_cmb_nation2->SelectedItem(), 0);
    EXPECT_LT(gh_quickmatchpanel_cmb_nation2->SelectedItem(), nations);
    EXPECT_LT(gh_quickmatchpanel_cmb_club1->SelectedItem(), gh_quickmatchpanel_cmb_club1->CountItems());
    EXPECT_EQ(gh_quickmatchpanel_btn_intclub1->gLabel->GetText(), GetLocaleText("International"));
}

TEST_F(QuickMatchPanelTest, TheReplayListIsSortedSkipsABrokenFileAndDeleteRemovesOnlyTheRowShown)
{
    // Builds a replay's opening: the word Replay and both team names on lines of their own, then
    // two scores of four bytes each, lowest byte first. A score of 2 becomes 02 00 00 00.
    auto header = [](const std::string& a, const std::string& b, int s1, int s2) {
        std::string bytes = "Replay\r\n" + a + "\r\n" + b + "\r\n";
        for (int value : {s1, s2})
            for (int shift = 0; shift < 32; shift += 8) bytes.push_back(char((unsigned(value) >> shift) & 0xFF));
        return bytes + "frames";
    };
    FillReplaysTable();
    EXPECT_EQ(FileType(user / "Replays"), FILETYPE_DIR) << "a missing folder is made";
    ASSERT_TRUE(WriteFileBytes(user / "Replays/b_2.rep", header("Langgate", "Hadley", 2, 1)));
    ASSERT_TRUE(WriteFileBytes(user / "Replays/a_1.rep", header("Ashby", "Corran", 0, 3)));
    // The first 18 characters end right after "Short", before its line end and both scores, so the
    // header cannot be read to its end.
    ASSERT_TRUE(WriteFileBytes(user / "Replays/c_3.rep", header("Cut", "Short", 1, 1).substr(0, 18)));
    ASSERT_TRUE(WriteFileBytes(user / "Replays/notes.txt", "not a replay"));
    FillReplaysTable();
    const auto& table = gh_replayspanel_tbl_replays;
    ASSERT_EQ(table->CountItems(), 2);
    // This file was written second but comes first, so the rows follow the names and not the order
    // of writing. The ending .rep is not shown.
    EXPECT_EQ(table->GetText(0, 0), "a_1");
    EXPECT_EQ(table->GetText(1, 0), "b_2");
    EXPECT_EQ(table->GetText(1, 1), "Langgate " + GetLocaleText("sla_versus") + " Hadley");
    EXPECT_EQ(table->GetText(1, 2), "2-1");
    EXPECT_EQ(table->SelectedItem(), 0);

    SetMessageBoxAnswer(0);
    table->SelectItem(1);
    ButtonDeleteReplay();
    EXPECT_TRUE(FileExists(user / "Replays/b_2.rep")) << "no means no";
    SetMessageBoxAnswer(1);
    // The row is selected again, so the second attempt does not depend on what the refused one
    // left selected.
    table->SelectItem(1);
    ButtonDeleteReplay();
    EXPECT_FALSE(FileExists(user / "Replays/b_2.rep"));
    EXPECT_TRUE(FileExists(user / "Replays/a_1.rep"));
    EXPECT_TRUE(FileExists(user / "Replays/c_3.rep")) << "a file the list does not show stays";
    ASSERT_EQ(table->CountItems(), 1);
}

// Checks the health rows on a bare in-memory database with just the two tables the code needs, so
// no panels are built. Each case puts the table back to one stale row, runs
// SetUpHealthTableForQuickMatch and then compares which persons have rows and what the rows hold.
class QuickMatchHealthTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(gDB.Open(":memory:", 1), 0);
        // Persons 1-2 of club 10, 3-4 of club 20; 1 and 3 of nation 5, 2 and 4 of nation 6; 5 of neither.
        gDB.Query("CREATE TABLE person (id INTEGER PRIMARY KEY, club INTEGER, nationality INTEGER);"
                  "INSERT INTO person VALUES (1, 10, 5), (2, 10, 6), (3, 20, 5), (4, 20, 6), (5, 30, 7);"
                  "CREATE TABLE personhealth (id INTEGER PRIMARY KEY, energy REAL, freetime REAL, confidence REAL,"
                  " gambling REAL, alcohol REAL, drugs REAL, injurytype INTEGER, injurylength INTEGER);"
                  "INSERT INTO personhealth VALUES (2, 10, 55, 20, 1, 1, 1, 4, 30);");
    }
    void TearDown() override { gDB.Close(); }

    static std::set<int> IdsWithRows()
    {
        // The id is the primary key, so the set loses no rows. The statement is tested first
        // because a query that could not be prepared would give none to step.
        std::set<int> ids;
        sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT id FROM personhealth");
        while (stmt && gDB.StepQuery(stmt) == CSQL_ROW) ids.insert(gDB.PInt(stmt, "id"));
        gDB.FinalizeQuery(stmt);
        return ids;
    }
};
TEST_F(QuickMatchHealthTest, BothSidesGetFreshRowsByTheFixturesLevelAndAnOldRowIsReset)
{
    // The expected ids are the union of both sides plus person 2, whose row exists beforehand. At
    // level 2, nation 6 gives 2 and 4 and club 10 gives 1 and 2, so person 2 is on both sides and
    // still has one row.
    struct Case {
        int level, home, away;
        std::set<int> expected;
        bool resetsTheOldRow;  // person 2, whose row was there before
    };
    const Case cases[] = {
        {0, 10, 20, {1, 2, 3, 4}, true},  // two clubs
        {1, 5, 6, {1, 2, 3, 4}, true},    // two national teams
        {2, 6, 10, {1, 2, 4}, true},      // a national team at home to a club
        {3, 20, 5, {1, 2, 3, 4}, false},  // a club at home to a national team
        {3, 30, 99, {2, 5}, false},       // no one of nation 99
        {4, 10, 20, {2}, false},          // no such level: nothing changes
    };
    for (const Case& c : cases) {
        // Person 2 gets the stale values again, as an earlier case may have reset them. They lie
        // outside the fresh ranges, so an untouched row cannot be taken for a new one.
        gDB.Query("DELETE FROM personhealth WHERE id <> 2;"
                  "UPDATE personhealth SET energy = 10, confidence = 20, injurytype = 4, injurylength = 30;");
        TFixture fixture;
        fixture.m_Level = c.level;
        fixture.m_HomeTeam = c.home;
        fixture.m_AwayTeam = c.away;
        SetUpHealthTableForQuickMatch(fixture);
        EXPECT_EQ(IdsWithRows(), c.expected) << "level " << c.level;
        sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT * FROM personhealth");
        while (stmt && gDB.StepQuery(stmt) == CSQL_ROW) {
            const int id = gDB.PInt(stmt, "id");
            // A person on neither side keeps the old injury of 30, and the ranges for fresh rows
            // do not apply to that row.
            if (id == 2 && !c.resetsTheOldRow) {
                EXPECT_EQ(gDB.PInt(stmt, "injurylength"), 30) << "level " << c.level;
                continue;
            }
            // Fresh energy runs from 85 up to but not including 100, while confidence may reach
            // 100 itself.
            EXPECT_GE(gDB.PFloat(stmt, "energy"), 85.0f) << id;
            EXPECT_LT(gDB.PFloat(stmt, "energy"), 100.0f) << id;
            EXPECT_GE(gDB.PInt(stmt, "confidence"), 65) << id;
            EXPECT_LE(gDB.PInt(stmt, "confidence"), 100) << id;
            EXPECT_EQ(gDB.PInt(stmt, "injurylength"), 0) << id;
            EXPECT_EQ(gDB.PInt(stmt, "injurytype"), 0) << id;
        }
        gDB.FinalizeQuery(stmt);
    }
}

}  // namespace
