// Careers saved and loaded: a new career from the master world, saves with their backup, loads that bring
// the career back, and damaged or unsafe saves that change nothing.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <chrono>
#include <random>
#include <thread>

#include "TestSupport.h"
#include "TinyWorld.h"
#include "base/CareerOptions.h"
#include "base/ProgramValues.h"
#include "base/SettingsFiles.h"
#include "base/UserIdentity.h"
#include "career/Achievement.h"
#include "career/ContractOffer.h"
#include "career/Currency.h"
#include "career/Incident.h"
#include "career/NewsItem.h"
#include "career/ShopItem.h"
#include "career/Sponsor.h"
#include "career/Transfers.h"
#include "career/MainGameFunctions.h"
#include "data/DateTime.h"
#include "data/Encrypt.h"
#include "data/Formation.h"
#include "data/LoadSave.h"
#include "data/PersonQueries.h"
#include "data/NewCareerDatabase.h"
#include "data/NewCareerWorld.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "leisure/RaceEngine.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "shell/Draw.h"

namespace {

// Drives the creation, saving and loading of careers against two temporary folders: a program
// folder with a tiny master world and a user folder with the Save directory. The tests work
// through shared globals, chiefly the working database gDB, gSaveName, gGameDate and the option
// values. A typical test starts a career, names it, saves, disturbs the state, loads, and compares
// values or raw file bytes. The career has to be started before it is named, because starting one
// sets gSaveName to NewSaveFile. Tear-down restores the process-wide folders and closes gDB.
class LoadSaveTest : public ::testing::Test {
protected:
    TTempFolder program;
    TTempFolder user;
    // Both values belong to the whole process, so a test that did not put them back would hand its
    // temporary folders on to the next one.
    std::string previousDir;
    std::string previousUserFolder;

    void SetUp() override
    {
        // Recorded before the first assertion: when set-up fails, googletest skips the test body
        // but still runs TearDown, which needs both values.
        previousDir = CurrentDir();
        previousUserFolder = gUserFolder;
        ASSERT_TRUE(CreateDir(program / "Database"));
        ASSERT_TRUE(CreateDir(user / "Save"));
        TSQLiter master;
        ASSERT_EQ(master.Open(program / "Database/KRV4.db", 1), 0);
        WriteTinyWorld(master);
        master.Close();
        // The program folder is made known only through the current directory, while the user
        // folder travels in gUserFolder.
        ASSERT_TRUE(ChangeDir(program.Path()));
        gUserFolder = user.Path() + "/";
        gSaveName = "KRV4.db";
    }

    void TearDown() override
    {
        // Cleared here as well as in the tests, since a failed assertion leaves a test early and
        // an observer still installed could act on the saves of later tests through captures that
        // no longer exist.
        SetSaveStepObserver(nullptr);
        gDB.Close();
        ChangeDir(previousDir);
        gUserFolder = previousUserFolder;
        gSaveName = "KRV4.db";
    }

    // The user's person and the career's own rows, before the world's build.
    void StartPlayer()
    {
        ASSERT_EQ(CreateNewSaveDatabase(0), 1);
        // Applied to gDB after the copy, so the change stays in the working database and the
        // master file keeps its own table.
        WidenTinyPersonTable(gDB);
        TNewPlayerForm form;
        form.m_ClubIds = {1, 2};
        // The index counts from 0, so 1 picks club 2 out of {1, 2}. Later checks rely on gMyClubId
        // being 2.
        form.m_ClubIndex = 1;
        // Success is 0 here but 1 for CreateNewSaveDatabase above. This call must come before the
        // rows below, which use gMyPersonId and gMyClubId.
        ASSERT_EQ(CreateNewPlayerInDatabase(form), 0);
        // The tiny world's own form of his row.
        gDB.Query("DELETE FROM person WHERE id = " + std::to_string(gMyPersonId));
        // Takes the id of the row just deleted, so the table holds him once and everything that
        // refers to gMyPersonId still finds him.
        gDB.Query(TinyPerson(gMyPersonId, "Player", 0, 44, gMyClubId, 1, 60.0f));
    }

    // A new career as the wizard's finish makes it, with the user's person row that generation writes and
    // the rest of the tables a career reads, as the world's build makes them.
    void StartCareer()
    {
        StartPlayer();
        // An assertion that fails inside StartPlayer returns only from StartPlayer, so the failure
        // has to be asked for here before more is built on half a career.
        if (HasFatalFailure()) return;
        // A load refuses a career that lacks certain tables, as the damaged-save cases with news
        // or personhealth dropped show, so leaving out one of these set-up calls can make good
        // saves unloadable.
        CreatePersonTables();
        TContractOffer::SetUpContractOfferDatabase();
        CreateShortListTable();
        TShopItem::SetUpShopDatabase();
        TIncident::SetUpIncidentDatabase();
        TNewsItem::SetUpNewsDatabase();
        TSponsor::SetUpSponsorDatabase();
        TAchievement::SetUpAchievementsDatabase();
    }

    std::string Save(const std::string& file) const { return user / ("Save/" + file); }

    // The first column of the first row on the connection, "<none>" without a row.
    static std::string Value(TSQLiter& db, const std::string& sql)
    {
        sqlite3_stmt* stmt = db.PrepareQuery(sql);
        std::string value = "<none>";
        // P reads a column by its name, so the name of column 0 is looked up first. That lets
        // callers pass expressions such as COUNT(*) without an alias.
        if (db.StepQuery(stmt) == CSQL_ROW) value = db.P(stmt, sqlite3_column_name(stmt, 0));
        db.FinalizeQuery(stmt);
        return value;
    }
    static std::string Value(const std::string& sql) { return Value(gDB, sql); }

    // The same read from a database file, left as it was.
    static std::string FileValue(const std::string& path, const std::string& sql)
    {
        // Open with 1 creates a database that is not there, as set-up does with the master, so the
        // file is looked for first. Otherwise a mere check could leave a new file in the folder.
        if (!FileExists(path)) return "<no file>";
        TSQLiter file;
        file.Open(path, 1);
        // SQLite refuses writes on this connection from here on, so a check cannot alter the bytes
        // a later comparison relies on.
        file.Query("PRAGMA query_only = ON;");
        return Value(file, sql);
    }

    static std::string Bytes(const std::string& path)
    {
        std::string bytes;
        ReadFileBytes(path, bytes);
        return bytes;
    }
};

TEST_F(LoadSaveTest, ANewCareerCopiesTheMasterWorldAndLeavesTheMasterAlone)
{
    // Whole bytes are kept rather than row counts, so even a changed header in the master would be
    // noticed.
    const std::string masterBefore = Bytes(program / "Database/KRV4.db");
    ASSERT_EQ(CreateNewSaveDatabase(0), 1);
    EXPECT_EQ(gSaveName, "NewSaveFile");
    EXPECT_EQ(gDB.file, ":memory:");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM club"), "3");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM person"), "10");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM tempclub"), "3");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM tempperson"), "7");  // the simulated persons
    EXPECT_EQ(Value("SELECT COUNT(*) FROM messagetips"), "35");
    EXPECT_EQ(Bytes(program / "Database/KRV4.db"), masterBefore);
    // The new career lives only in memory; its first file appears with SaveGame.
    EXPECT_TRUE(ReadDir(user / "Save").empty());

    // With 1 the same world is copied for a quick match, under another save name and without the
    // messagetips table.
    ASSERT_EQ(CreateNewSaveDatabase(1), 1);
    EXPECT_EQ(gSaveName, "QuickMatch");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM tempclub"), "3");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM sqlite_master WHERE name = 'messagetips'"), "0");
    EXPECT_EQ(Bytes(program / "Database/KRV4.db"), masterBefore);
}

TEST_F(LoadSaveTest, AMissingMasterAbandonsTheNewCareerAndTheQuickMatch)
{
    ASSERT_TRUE(DeleteFile(program / "Database/KRV4.db"));
    // A recognisable table and save name play the career in progress, so that the test can see
    // whether a refused start replaces either.
    gDB.Open(":memory:", 1);
    gDB.Query("CREATE TABLE earlier (id INTEGER); INSERT INTO earlier VALUES (7);");
    gSaveName = "Earlier";

    EXPECT_EQ(CreateNewSaveDatabase(0), 0);
    EXPECT_EQ(CreateNewSaveDatabase(1), 0);
    EXPECT_EQ(gSaveName, "Earlier");
    EXPECT_EQ(Value("SELECT id FROM earlier"), "7");
    // Opening a database that is absent can create an empty one, and a later start would then take
    // it for the master.
    EXPECT_FALSE(FileExists(program / "Database/KRV4.db"));
}

TEST_F(LoadSaveTest, SavingTwiceKeepsTheFirstSaveAsTheBackup)
{
    StartCareer();
    // Spaces, the colon and the exclamation mark are dropped, and the answer 1 means that a usable
    // name was left and taken.
    ASSERT_EQ(SetCareerSaveName("My Career: 2009!"), 1);
    ASSERT_EQ(gSaveName, "MyCareer2009");

    EXPECT_EQ(SaveGame(), 1);
    EXPECT_EQ(FileValue(Save("MyCareer2009.db"), "SELECT day FROM gamedata WHERE id = 1"), "1");
    // There was no earlier save to keep, so the first one makes no backup.
    EXPECT_FALSE(FileExists(Save("MyCareer2009.bak")));

    // The date marks which save a file came from: day 1 in the first, 1 + 10 = 11 in the second.
    gGameDate = TDateTime::Add("D", 10, gGameDate);
    // Leftovers of a save cut short go with the next save.
    for (const char* leftover : {"MyCareer2009.db.tmp", "MyCareer2009.db-journal", "MyCareer2009.bak.tmp"})
        ASSERT_TRUE(WriteFileBytes(Save(leftover), "x"));
    EXPECT_EQ(SaveGame(), 1);
    EXPECT_EQ(LastSaveFailureKey(), "");
    EXPECT_EQ(FileValue(Save("MyCareer2009.bak"), "SELECT day FROM gamedata WHERE id = 1"), "1");
    EXPECT_EQ(FileValue(Save("MyCareer2009.db"), "SELECT day FROM gamedata WHERE id = 1"), "11");
    // The full listing is compared, so a leftover or a temporary file of this save would show up
    // as an extra name.
    EXPECT_EQ(ReadDir(user / "Save"), (std::vector<std::string>{"MyCareer2009.bak", "MyCareer2009.db"}));
    // A transaction left open would make the next save fail, as the test of failed saves shows
    // with an open BEGIN.
    EXPECT_EQ(gDB.TransactionDepth(), 0);
}

TEST_F(LoadSaveTest, AGoodSavePrintsNothing)
{
    StartCareer();
    ASSERT_EQ(SetCareerSaveName("Quiet"), 1);
    ::testing::internal::CaptureStdout();
    SaveGame();
    // The second save also has a previous file to turn into the backup, a path the first one does
    // not take.
    SaveGame();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(FileExists(Save("Quiet.bak")));
}


// The save file holds the bytes a page-by-page copy of the working database into a new file gives, free
// pages and header included, and loads back to the same rows.
TEST_F(LoadSaveTest, ASaveIsThePageCopyOfTheWorkingDatabaseByteForByte)
{
    StartCareer();
    ASSERT_EQ(SetCareerSaveName("Exact"), 1);
    // Pages left free inside the working database.
    gDB.Query("CREATE TABLE scratch (a INTEGER, b TEXT)");
    // Padding to 100 characters makes 5000 rows fill about half a megabyte, and dropping the table
    // turns those pages into free ones. A save that rebuilt the database instead of copying its
    // pages would lose them and differ in size.
    gDB.Query("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
              "INSERT INTO scratch SELECT i, printf('%0100d', i) FROM n");
    gDB.Query("DROP TABLE scratch");
    ASSERT_EQ(SaveGame(), 1);

    const std::string copyPath = user / "PageCopy.db";
    sqlite3* file = nullptr;
    ASSERT_EQ(sqlite3_open(copyPath.c_str(), &file), SQLITE_OK);
    sqlite3_exec(file, "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF;", nullptr, nullptr, nullptr);
    sqlite3_backup* backup = sqlite3_backup_init(file, "main", gDB.db, "main");
    ASSERT_NE(backup, nullptr);
    // With -1 all remaining pages are copied in one step, so success is SQLITE_DONE and not
    // SQLITE_OK.
    EXPECT_EQ(sqlite3_backup_step(backup, -1), SQLITE_DONE);
    EXPECT_EQ(sqlite3_backup_finish(backup), SQLITE_OK);
    sqlite3_close(file);
    const std::string saved = Bytes(Save("Exact.db"));
    // An SQLite file starts with a header of 100 bytes. The check keeps two empty reads from
    // passing as equal below.
    ASSERT_GT(saved.size(), 100u);
    // EXPECT_TRUE on the comparison keeps a mismatch from printing two whole databases into the
    // test log.
    EXPECT_TRUE(saved == Bytes(copyPath));
    // Written over a file that holds something else, the same bytes.
    const std::string junkPath = user / "Junk.db";
    // The junk is 5000 bytes longer than the save, so equal bytes afterwards also prove that the
    // old tail was cut off.
    ASSERT_TRUE(WriteFileBytes(junkPath, std::string(saved.size() + 5000, 'j')));
    ASSERT_EQ(SaveDatabaseFile(junkPath), 1);
    EXPECT_TRUE(saved == Bytes(junkPath));

    // A short fingerprint of the table: the number of rows and the sums of ids and clubs. total()
    // gives 0.0 where sum() would give null, which would turn the whole joined text into null.
    const std::string persons = Value("SELECT count(*) || ':' || total(id) || ':' || total(club) FROM person");
    // Memory still holds 1 June 2008, so without this change the date check after the load would
    // pass even if the load left the date alone.
    gGameDate.Set_DateSerial(2012, 1, 1);
    gSaveName = "Exact";
    ASSERT_EQ(LoadGame(), 1);
    EXPECT_EQ(TDateTime::Get_String(gGameDate, "DD-MM-YYYY"), "01-06-2008");
    EXPECT_EQ(Value("PRAGMA quick_check"), "ok");
    EXPECT_EQ(Value("SELECT count(*) || ':' || total(id) || ':' || total(club) FROM person"), persons);
}
TEST_F(LoadSaveTest, ALoadedCareerComesBackWithItsDateStateAndOptions)
{
    StartCareer();
    const int person = gMyPersonId;
    ASSERT_EQ(SetCareerSaveName("Comeback"), 1);
    gGameDate.Set_DateSerial(2009, 2, 14);
    gFixtureSwitch = 0;
    bFixturesToday = 1;
    gMusicVolume = 20;
    gEffectsVolume = 80;
    Col1 = "112233";
    Col4 = "445566";
    gPanelAlpha = 0.5f;
    gCurrencyCode = "EUR";
    // These options are written to their rows and not to globals. After the load spare4 is
    // expected in gDifficulty, spare2 in gPlaySecondPosition and spare3 in gPreferredSideOption.
    SetDbString("gameoptions", "spare4", "3", 1);
    SetDbInt("gameoptions", "spare2", 1, 1);
    SetDbString("gameoptions", "spare3", "2", 1);
    SetDbInt("racedata", "raceno", 7, 1);
    // Only the day is set; together with the month and year already in the row it is expected back
    // as 09-06-2008.
    SetDbInt("racedata", "day", 9, 1);
    // Children: a relationship without any children comes back as none.
    SetDbFloat("relations", "relationship", 35.0f, 10);
    SaveGame();

    // The version tag is stored encrypted, so it must differ from gVersionTag as text and give it
    // back once decrypted with GetEncryptKey.
    const std::string stored = FileValue(Save("Comeback.db"), "SELECT version FROM gamedata WHERE id = 1");
    EXPECT_EQ(stored.size(), 12u);
    EXPECT_NE(stored, gVersionTag);
    EXPECT_EQ(TEncrypt::set(stored).decrypt(GetEncryptKey()), gVersionTag);

    // Another state entirely before the load.
    gGameDate.Set_DateSerial(2012, 1, 1);
    gFixtureSwitch = 1;
    bFixturesToday = 0;
    gMusicVolume = gEffectsVolume = 50;
    Col1 = Col4 = "000000";
    gPanelAlpha = 1.0f;
    gCurrencyCode = "GBP";
    gDifficulty = 1;
    gPlaySecondPosition = gPreferredSideOption = 0;
    gRaceNo = 1;
    gMyPersonId = gMyClubId = 0;
    // An empty database replaces the career, so every row found after the load must have come from
    // the file.
    gDB.Open(":memory:", 1);

    // Collects the lines of the load. The text looked for below is SQLite's wording for its code
    // of success, so finding it would mean a failure was reported where none had happened.
    std::string log;
    SetLogging(1, [&log](const std::string& line) { log += line + "\n"; });
    ASSERT_EQ(LoadGame(), 1);
    // The sink holds a reference to the local string, so logging stops before that string goes out
    // of scope.
    SetLogging(0);
    // A good load logs no database reason.
    EXPECT_EQ(log.find("not an error"), std::string::npos) << log;
    EXPECT_EQ(TDateTime::Get_String(gGameDate, "DD-MM-YYYY"), "14-02-2009");
    EXPECT_EQ(gMyPersonId, person);
    EXPECT_EQ(gMyClubId, 2);
    EXPECT_EQ(gFixtureSwitch, 0);
    // A career saved with the day's fixtures waiting resumes with them waiting.
    EXPECT_EQ(bFixturesToday, 1);
    // TearDown does not reset this global, so it is cleared here and not carried into later tests.
    bFixturesToday = 0;
    EXPECT_EQ(gMusicVolume, 20);
    EXPECT_EQ(gEffectsVolume, 80);
    EXPECT_EQ(Col1, "112233");
    EXPECT_EQ(Col4, "445566");
    EXPECT_FLOAT_EQ(gPanelAlpha, 0.5f);
    EXPECT_EQ(gCurrencyCode, "EUR");
    EXPECT_EQ(gDifficulty, 3);
    EXPECT_EQ(gPlaySecondPosition, 1);
    EXPECT_EQ(gPreferredSideOption, 2);
    EXPECT_EQ(gRaceNo, 7);
    EXPECT_EQ(TDateTime::Get_String(gLastRaceDate, "DD-MM-YYYY"), "09-06-2008");
    // Row 10 was saved as 35 and comes back as 0, while row 1 keeps its 50, so the load resets
    // only the relationship that has no children behind it.
    EXPECT_EQ(Value("SELECT relationship FROM relations WHERE id = 10"), "0.0");
    EXPECT_EQ(Value("SELECT relationship FROM relations WHERE id = 1"), "50.0");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM tempclub"), "3");
    // Compared with the person table rather than a fixed number, because starting a career has
    // changed that table since the master was copied.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM tempperson"), Value("SELECT COUNT(*) FROM person WHERE simulate = 1"));
    EXPECT_EQ(Value("SELECT COUNT(*) FROM messagetips"), "35");
    // The master fixes reach the loaded save.
    EXPECT_EQ(Value("SELECT place FROM promotionplaces WHERE id = 1"), "103");

    // A difficulty outside 1 to 3 is normal.
    SetDbString("gameoptions", "spare4", "0", 1);
    SaveGame();
    // The file holds 0 while gDifficulty still holds 3, so the 2 expected next can only come from
    // the load itself.
    ASSERT_EQ(LoadGame(), 1);
    EXPECT_EQ(gDifficulty, 2);
}

TEST_F(LoadSaveTest, ASaveWhosePlayerWasEditedReadsAsAnOldSaveAndGetsItsCheckValueAnew)
{
    StartCareer();
    ASSERT_EQ(SetCareerSaveName("Checked"), 1);
    // An arbitrary marker: a save recognised as this version keeps it, while one taken for an old
    // save has it replaced.
    SetDbInt("gamedata", "spare1", 987654, 1);
    SaveGame();
    ASSERT_EQ(LoadGame(), 1);
    EXPECT_EQ(GetDbInt("spare1", "gamedata", 1), 987654);  // the tag decodes to this version

    // The person row no longer matches the key the tag was made with.
    {
        // The edit goes straight into the file through a second connection whose life is limited
        // to this block, so LoadGame does not meet it still open.
        TSQLiter file;
        file.Open(Save("Checked.db"), 1);
        ASSERT_EQ(file.Query("UPDATE person SET height = 211 WHERE id = " + std::to_string(gMyPersonId)), 0);
    }
    // An edited player is not damage: the load still succeeds, and only the check value is made
    // anew.
    ASSERT_EQ(LoadGame(), 1);
    EXPECT_NE(GetDbInt("spare1", "gamedata", 1), 987654);
}

TEST_F(LoadSaveTest, AMissingSaveFailsToLoadAfterOneMoreLook)
{
    StartCareer();
    ASSERT_EQ(SetCareerSaveName("Nowhere"), 1);
    EXPECT_EQ(LoadGame(), 0);
    // The failed load leaves the running career in gDB, and looking for the file must not create
    // it.
    EXPECT_EQ(Value("SELECT playerid FROM gamedata WHERE id = 1"), std::to_string(gMyPersonId));
    EXPECT_FALSE(FileExists(Save("Nowhere.db")));
}

TEST_F(LoadSaveTest, ADamagedSaveFailsToLoadAndLosesNothing)
{
    StartCareer();
    // The user's league as the season's set-up makes it: its table and its fixtures.
    const std::string division = Value("SELECT division FROM club WHERE id = 2");
    ASSERT_EQ(Value("SELECT competitiontype FROM competition WHERE id = " + division), "0");
    // Both tables carry the division's id in their names. The good save needs them too, since one
    // case below shows that a save without the league's fixtures is refused.
    gDB.Query("CREATE TABLE league" + division + " (clubid INTEGER); CREATE TABLE fixtures" + division + " (id INTEGER)");
    ASSERT_EQ(SetCareerSaveName("Good"), 1);
    SaveGame();
    const std::string good = Bytes(Save("Good.db"));
    // The cases that cut the save in half and overwrite an inner page only mean something with a
    // file of several pages.
    ASSERT_GT(good.size(), 4096u);

    struct TCase {
        const char* what;
        std::string bytes;
    };
    std::string noCareer;
    {
        TSQLiter other;
        other.Open(user / "other.db", 1);
        // A sound SQLite file that even has a club table, so its refusal has to rest on its
        // content and not on the file format.
        other.Query("CREATE TABLE club (id INTEGER); INSERT INTO club VALUES (1);");
        other.Close();
        noCareer = Bytes(user / "other.db");
    }
    // The good save changed by one statement.
    auto changed = [&](const std::string& sql) {
        // Every variant starts again from the good bytes, so changes never add up from case to
        // case. The connection is closed before the bytes are read back.
        WriteFileBytes(user / "changed.db", good);
        TSQLiter file;
        file.Open(user / "changed.db", 1);
        EXPECT_EQ(file.Query(sql), 0) << sql;
        file.Close();
        return Bytes(user / "changed.db");
    };
    // One page inside the save overwritten: it still copies whole, and every table a career reads is named.
    std::string pageLost = good;
    // SQLite keeps its page size big-endian in bytes 16 and 17 of the header, so 0x10 and 0x00
    // give 4096.
    const size_t pageSize = size_t(static_cast<unsigned char>(good[16])) << 8 | static_cast<unsigned char>(good[17]);
    // The integer divisions land on a page boundary: with 101 pages of 4096 bytes it is page index
    // 50, offset 204800. The length stays the same, so only the content of that page is wrong.
    pageLost.replace(good.size() / pageSize / 2 * pageSize, pageSize, std::string(pageSize, 'x'));
    const std::string me = std::to_string(gMyPersonId);
    const std::vector<TCase> cases = {
        {"a table the career reads dropped", changed("DROP TABLE relations")},
        {"no personhealth", changed("DROP TABLE personhealth")},
        {"no personcontract", changed("DROP TABLE personcontract")},
        {"no personstatscareer", changed("DROP TABLE personstatscareer")},
        {"no news", changed("DROP TABLE news")},
        {"no fixtures of the user's league", changed("DROP TABLE fixtures" + division)},
        {"the user's person row gone", changed("DELETE FROM person WHERE id = " + me)},
        {"the user's club row gone", changed("DELETE FROM club WHERE id = 2")},
        {"a game date of abc", changed("UPDATE gamedata SET month = 'abc' WHERE id = 1")},
        {"a 31 February", changed("UPDATE gamedata SET month = '2', day = '31' WHERE id = 1")},
        {"not a database at all", std::string(8192, 'x')},
        {"a database without a career", noCareer},
        {"a save cut short", good.substr(0, good.size() / 2)},
        {"a page inside the save overwritten", pageLost},
        {"an empty file", ""},
    };
    for (const TCase& c : cases) {
        // Broken never gets a backup file, so nothing can stand in for it and the load has to
        // fail.
        ASSERT_TRUE(WriteFileBytes(Save("Broken.db"), c.bytes));
        gSaveName = "Good";
        // Each case first loads the good save, so there is a running career to lose and nothing is
        // carried over from the case before.
        ASSERT_EQ(LoadGame(), 1) << c.what;
        // This date exists only in memory; finding it again after the failed load shows that the
        // load took over nothing.
        gGameDate.Set_DateSerial(2010, 5, 5);
        const int person = gMyPersonId;

        ASSERT_EQ(SetCareerSaveName("Broken"), 1);
        EXPECT_EQ(LoadGame(), 0) << c.what;
        EXPECT_EQ(Value("SELECT playerid FROM gamedata WHERE id = 1"), std::to_string(person)) << c.what;
        EXPECT_EQ(Value("SELECT COUNT(*) FROM club"), "3") << c.what;
        EXPECT_EQ(TDateTime::Get_String(gGameDate, "DD-MM-YYYY"), "05-05-2010") << c.what;
        // The refused file is neither repaired nor removed, so the player keeps whatever is left
        // of it.
        EXPECT_EQ(Bytes(Save("Broken.db")), c.bytes) << c.what;
        EXPECT_EQ(Bytes(Save("Good.db")), good) << c.what;
    }
}

TEST_F(LoadSaveTest, AFailedSaveLeavesThePreviousFilesAsTheyWere)
{
    StartCareer();
    ASSERT_EQ(SetCareerSaveName("Keep"), 1);
    SaveGame();
    gGameDate = TDateTime::Add("D", 5, gGameDate);
    SaveGame();
    // At this point Keep.bak holds day 1 and Keep.db day 6.
    const std::string db = Bytes(Save("Keep.db"));
    const std::string bak = Bytes(Save("Keep.bak"));

    // The copy cannot start while a batch is open on the working database.
    gDB.Query("BEGIN;");
    // Moves the career on to day 11, so that a save which went through in spite of the open batch
    // would change the bytes.
    gGameDate = TDateTime::Add("D", 5, gGameDate);
    EXPECT_EQ(SaveGame(), 0);
    // Ends the batch, so the next failure has only the folder as its cause.
    gDB.Query("COMMIT;");
    EXPECT_EQ(Bytes(Save("Keep.db")), db);
    EXPECT_EQ(Bytes(Save("Keep.bak")), bak);

    // Nor can it be written where a folder stands in its way.
    ASSERT_TRUE(CreateDir(Save("Keep.db.tmp/inside")));
    EXPECT_EQ(SaveGame(), 0);
    EXPECT_NE(LastSaveFailureKey(), "");
    EXPECT_EQ(Bytes(Save("Keep.db")), db);
    EXPECT_EQ(Bytes(Save("Keep.bak")), bak);
    // Still 1 + 5 = 6, the day of the last good save; the day 11 of the failed attempts reached no
    // file.
    EXPECT_EQ(FileValue(Save("Keep.db"), "SELECT day FROM gamedata WHERE id = 1"), "6");
}

TEST_F(LoadSaveTest, SaveNamesAreCleanedBeforeTheyBecomePaths)
{
    // Letters, digits, hyphen and underscore stay, letters beyond ASCII included; spaces,
    // punctuation, control characters, malformed UTF-8 and marks that turn the writing direction
    // go. The length stops at 16 characters, not bytes: A to T is cut after P, and Ä counts once
    // though it takes two bytes.
    const std::vector<std::pair<std::string, std::string>> cleaned = {
        {"My Career: 2009!", "MyCareer2009"},
        {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOP"},
        {"../../etc/passwd", "etcpasswd"},
        {"C:\\Saves\\Mine", "CSavesMine"},
        {"£5 €5 $5 %^&*(){}[];@'#|,<>?\"", "555"},
        {"Grün-Weiß_07", "Grün-Weiß_07"},
        {"ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ", "ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ"},
        {std::string("Car\0eer", 7), "Career"},
        {"Tab\tLine\nEnd\x7f\xc2\x85", "TabLineEnd"},
        {"\xff\xfeMine\xc3", "Mine"},
        {"\xc0\xafup\xe0\x80\xaf\xed\xa0\x80", "up"},  // over-long slashes and a surrogate
        {"\xe2\x80\xaegpj.exe", "gpjexe"},
        {"\xe2\x81\xa6" "a\xe2\x81\xa9\xe2\x80\x8f" "b\xd8\x9c", "ab"},
    };
    for (const auto& [name, expected] : cleaned) EXPECT_EQ(CleanFileName(name), expected) << name;

    gSaveName = "Before";
    // A name is refused when cleaning leaves nothing or when the result matches one of the
    // program's own names in any case; K.R.V.4 cleans to KRV4. A refusal must leave gSaveName
    // untouched.
    for (const char* refused : {"", "!!! ...", "KRV4", "krv4", "Quick Match", "QUICKMATCH", "newsavefile",
                                "NewSaveFile", "K.R.V.4"}) {
        EXPECT_EQ(SetCareerSaveName(refused), 0) << refused;
        EXPECT_EQ(gSaveName, "Before") << refused;
    }
    EXPECT_EQ(SetCareerSaveName("Season 2"), 1);
    EXPECT_EQ(gSaveName, "Season2");
    // Tactics files follow the same rule.
    EXPECT_TRUE(IsSafeTacticsName("Press_4-4-2"));
    // CleanFileName would drop the direction mark and keep Press, but this check refuses the whole
    // name instead.
    EXPECT_FALSE(IsSafeTacticsName("Press\xe2\x80\xae"));
    // The explicit length 3 keeps the zero byte in the string; without it the name would end after
    // a and be an ordinary one.
    EXPECT_FALSE(IsSafeTacticsName(std::string("a\0b", 3)));
}

TEST_F(LoadSaveTest, ASaveStaysInsideTheSaveFolderAndSystemNamesAreRefused)
{
    StartCareer();
    // The names in this test are assigned directly, past SetCareerSaveName, so SaveGame and
    // LoadGame have to apply the name rules themselves.
    gSaveName = "KRV4.db";
    SaveGame();
    EXPECT_TRUE(ReadDir(user / "Save").empty());

    gSaveName = "../../escape";
    // Dots and slashes are cleaned away, which leaves escape inside the Save folder instead of a
    // path two folders up.
    SaveGame();
    EXPECT_TRUE(FileExists(Save("escape.db")));
    EXPECT_FALSE(FileExists(user / "escape.db"));

    for (const char* refused : {"quickmatch", "Quick Match", "KRV4", "", "..."}) {
        gSaveName = refused;
        SaveGame();
        EXPECT_EQ(LoadGame(), 0) << refused;
    }
    EXPECT_EQ(ReadDir(user / "Save"), std::vector<std::string>{"escape.db"});

    // The system's own states save under their own names.
    gSaveName = "NewSaveFile";
    // SetCareerSaveName refuses this name from a player, yet SaveGame must accept it once the
    // program itself has set it.
    SaveGame();
    EXPECT_TRUE(FileExists(Save("NewSaveFile.db")));
}

TEST_F(LoadSaveTest, AnAbandonedNewCareerIsDeletedAndOtherSavesStay)
{
    // Written by their exact names: the game's own writes would match a name of another spelling.
    auto write = [&](const char* file) { std::ofstream(Save(file)) << "x"; };
    // The first four names are the save, its journal, its backup and its temporary file, all of
    // which should go. The other three must stay.
    for (const char* file : {"NewSaveFile.db", "NewSaveFile.db-journal", "NewSaveFile.bak", "NewSaveFile.db.tmp",
                             "Mine.db", "Mine.bak", "newsavefile.bak"})
        write(file);
    DeleteAbandonedSaveFile();
    // Only the working files of that exact spelling: another spelling is no file the program left.
    EXPECT_EQ(ReadDir(user / "Save"), (std::vector<std::string>{"Mine.bak", "Mine.db", "newsavefile.bak"}));
    // With only another spelling there, nothing goes.
    write("NEWSAVEFILE.db");
    DeleteAbandonedSaveFile();
    EXPECT_TRUE(FileExists(Save("NEWSAVEFILE.db")));
}

TEST_F(LoadSaveTest, DatabaseChecksBringAnOldSaveUpToTheMasterAndAreHarmlessTwice)
{
    gDB.Open(":memory:", 1);
    WriteTinyWorld(gDB);
    // The table is made without a fee column, so that the checks have one to add.
    gDB.Query("CREATE TABLE personstatsclubhistory (clubid INTEGER NOT NULL, started INTEGER)");
    DoDatabaseChecks();
    // The second run meets its own results: SQLite refuses to add a column that already exists, so
    // the checks have to look before they add.
    DoDatabaseChecks();
    EXPECT_EQ(Value("SELECT place FROM promotionplaces WHERE id = 1"), "103");
    EXPECT_EQ(Value("SELECT place FROM promotionplaces WHERE id = 2"), "1");
    // Four columns are joined into one text, so a single comparison covers them: duration 7, break
    // 5, secondary match day 3, rounds 0.
    EXPECT_EQ(Value("SELECT duration || '/' || break || '/' || secondarymatchday || '/' || rounds FROM competition "
                    "WHERE id = 360"),
              "7/5/3/0");
    EXPECT_EQ(Value("SELECT duration || '/' || break FROM competition WHERE id = 8"), "9/3");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM pragma_table_info('personstatsclubhistory') WHERE name = 'fee'"), "1");
    EXPECT_EQ(gDB.TransactionDepth(), 0);
}

TEST_F(LoadSaveTest, TheQuickMatchDatabaseOpensInItsFolderAndTheFolderComesBack)
{
    {
        TSQLiter quick;
        quick.Open(Save("QuickMatch.db"), 1);
        quick.Query("CREATE TABLE gameoptions (id INTEGER, opvolumemusic INTEGER);"
                    "INSERT INTO gameoptions VALUES (1, 33);");
    }
    // The current directory is shared by the whole process, and a change left behind would break
    // later lookups relative to the program folder.
    const std::string before = CurrentDir();
    OpenMyDatabase(Save("QuickMatch.db"));
    EXPECT_EQ(CurrentDir(), before);
    // GetDbInt is given no connection, so reading 33 shows that the shared database now stands on
    // this file.
    EXPECT_EQ(GetDbInt("opvolumemusic", "gameoptions", 1), 33);
}


TEST_F(LoadSaveTest, NamesOfOneIdentityAreOneCareerAndNeverReplaceAnotherUnasked)
{
    StartCareer();
    for (const char* name : {"career", "O'Brien"}) {
        ASSERT_EQ(SetCareerSaveName(name), 1);
        ASSERT_EQ(SaveGame(), 1);
    }
    const std::string career = Bytes(Save("career.db"));
    // The wizard's overwrite question and Save As see the existing career under every spelling.
    for (const auto& [typed, found] : std::vector<std::pair<std::string, std::string>>{
             {"career", "career"}, {"CAREER", "career"}, {"Career", "career"}, {"O Brien", "OBrien"},
             {"O.Brien", "OBrien"}, {"obrien", "OBrien"}, {"Careers", ""}})
        EXPECT_EQ(FindCareerSave(typed), found) << typed;
    // Capitals sort before small letters byte by byte, so OBrien comes before career.
    EXPECT_EQ(ListCareerSaves(), (std::vector<std::string>{"OBrien", "career"}));

    // A career that went on under another spelling writes its own file and leaves the other alone.
    gGameDate = TDateTime::Add("D", 3, gGameDate);
    // Assigned directly, so no overwrite question comes in between. The spellings become separate
    // files, which needs a file system that tells upper and lower case apart.
    for (const char* name : {"CAREER", "Career"}) {
        gSaveName = name;
        ASSERT_EQ(SaveGame(), 1) << name;
    }
    EXPECT_EQ(Bytes(Save("career.db")), career);
    // A save under another spelling must not take career.db for its own previous file and turn it
    // into a backup.
    EXPECT_FALSE(FileExists(Save("career.bak")));
    // 1 + 3 = 4, while career.db still holds day 1; the loads below tell the files apart by that.
    EXPECT_EQ(FileValue(Save("CAREER.db"), "SELECT day FROM gamedata WHERE id = 1"), "4");

    // A load by another spelling takes the file of the exact spelling first and saves back to it.
    gSaveName = "cAREER";
    ASSERT_EQ(LoadGame(), 1);
    // No file is spelled cAREER, so the load settles on one of the same identity and takes over
    // its spelling, which makes the next save go to that file.
    EXPECT_EQ(gSaveName, "CAREER");
    gSaveName = "career";
    ASSERT_EQ(LoadGame(), 1);
    EXPECT_EQ(gSaveName, "career");
    // Day 1 shows that career.db itself was read, since the other two spellings hold day 4.
    EXPECT_EQ(TDateTime::Get_String(gGameDate, "DD"), "01");

    // Deleting a career deletes every file of its identity and no other.
    EXPECT_EQ(DeleteCareerSave("Career"), 3);
    EXPECT_EQ(ReadDir(user / "Save"), (std::vector<std::string>{"OBrien.db"}));
}

TEST_F(LoadSaveTest, ARefusedNameBuildsNoWorldAndSavesNothing)
{
    // StartPlayer and not StartCareer, which sets up the shop itself and would spoil the check for
    // shopitems below.
    StartPlayer();
    // The count and the sum of simulate together reveal persons that were added, removed or
    // switched by a world build that had begun.
    const std::string persons = Value("SELECT COUNT(*) || '/' || SUM(simulate) FROM person");
    for (const char* refused : {"KRV4", "newsavefile", "Quick Match", "!!!"}) {
        EXPECT_EQ(BuildNewGameWorld(refused, {"1"}), -1) << refused;
        EXPECT_EQ(gSaveName, "NewSaveFile") << refused;
        EXPECT_EQ(Value("SELECT COUNT(*) || '/' || SUM(simulate) FROM person"), persons) << refused;
        EXPECT_EQ(Value("SELECT COUNT(*) FROM sqlite_master WHERE name = 'shopitems'"), "0") << refused;
    }
    EXPECT_TRUE(ReadDir(user / "Save").empty());
}

TEST_F(LoadSaveTest, ASaveThatCannotBeWrittenFailsAndKeepsThePreviousSave)
{
    StartCareer();
    ASSERT_EQ(SetCareerSaveName("Tight"), 1);
    ASSERT_EQ(SaveGame(), 1);
    const long long size = FileSize(Save("Tight.db"));

    // A small file system of its own where the machine allows one, else the write fails as it would there.
    TTempFolder mounted;
    const std::string folder = mounted / "user";
    // Four saves and 64 KiB leave ample room for the first good save, so the shortage comes from
    // the filler file alone.
    const std::string tmpfsSize = "size=" + std::to_string(4 * size + 64 * 1024);
    // Mounting needs privileges that a test run may not have. When it fails, the errors are fed in
    // through the save step observer instead.
    const bool ownFileSystem = ::mount("tmpfs", mounted.Path().c_str(), "tmpfs", 0, tmpfsSize.c_str()) == 0;
    struct TCase {
        const char* what;
        int error;
        const char* key;
    };
    for (const TCase& c : {TCase{"a full disk", ENOSPC, "CMESSAGE_SAVEFAILED_NOSPACE"},
                           TCase{"a read-only folder", EROFS, "CMESSAGE_SAVEFAILED_PERMISSION"}}) {
        // The folder is deleted at the end of each round and made again here, so both cases start
        // with one good save and no backup.
        ASSERT_TRUE(CreateDir(folder + "/Save")) << c.what;
        gUserFolder = folder + "/";
        gGameDate.Set_DateSerial(2008, 6, 1);
        ASSERT_EQ(SaveGame(), 1) << c.what;
        const std::string before = Bytes(folder + "/Save/Tight.db");

        gGameDate.Set_DateSerial(2008, 9, 9);
        if (ownFileSystem && c.error == ENOSPC) {
            // Room for half a save.
            struct statvfs space;
            ASSERT_EQ(::statvfs(folder.c_str(), &space), 0);
            const long long free = static_cast<long long>(space.f_bavail) * static_cast<long long>(space.f_frsize);
            // With 1000 bytes free and a save of 400 the filler takes 800 and leaves 200. The
            // lower bound of 0 keeps a negative difference from becoming an enormous size_t.
            ASSERT_TRUE(WriteFileBytes(folder + "/filler", std::string(size_t(std::max(0LL, free - size / 2)), 'f')));
        }
        if (!ownFileSystem) {
            // A value other than 0 from the observer makes that step fail as if the system had
            // returned this error number.
            SetSaveStepObserver([&c](TSaveStep step) { return step == SAVESTEP_WRITE ? c.error : 0; });
        } else if (c.error == EROFS) {
            // Made read-only only now, because the first save of the round had to be written.
            ASSERT_EQ(::mount("tmpfs", mounted.Path().c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, tmpfsSize.c_str()), 0);
        }
        EXPECT_EQ(SaveGame(), 0) << c.what;
        EXPECT_EQ(LastSaveFailureKey(), c.key) << c.what;
        EXPECT_EQ(SaveGameForPlayer(), 0) << c.what;
        SetSaveStepObserver(nullptr);
        if (ownFileSystem && c.error == EROFS) {
            // Writable again before the round ends, otherwise the folder could not be deleted.
            ASSERT_EQ(::mount("tmpfs", mounted.Path().c_str(), "tmpfs", MS_REMOUNT, tmpfsSize.c_str()), 0);
        }

        EXPECT_EQ(Bytes(folder + "/Save/Tight.db"), before) << c.what;
        // The failed attempts must clear away their temporary file and must not have made a
        // backup.
        EXPECT_EQ(ReadDir(folder + "/Save"), std::vector<std::string>{"Tight.db"}) << c.what;
        if (ownFileSystem) std::cout << c.what << " on a file system of its own" << std::endl;
        // The career goes on in memory.
        EXPECT_EQ(TDateTime::Get_String(gGameDate, "DD-MM-YYYY"), "09-09-2008") << c.what;
        EXPECT_EQ(Value("SELECT playerid FROM gamedata WHERE id = 1"), std::to_string(gMyPersonId)) << c.what;
        DeleteDir(folder, true);
    }
    // The rename that puts the save in place can fail too.
    gUserFolder = user.Path() + "/";
    const std::string before = Bytes(Save("Tight.db"));
    // The failure key follows the step here: a failed rename reports REPLACE. This observer stays
    // installed until TearDown clears it.
    SetSaveStepObserver([](TSaveStep step) { return step == SAVESTEP_RENAME ? EXDEV : 0; });
    EXPECT_EQ(SaveGame(), 0);
    EXPECT_EQ(LastSaveFailureKey(), "CMESSAGE_SAVEFAILED_REPLACE");
    EXPECT_EQ(Bytes(Save("Tight.db")), before);
    // Unmounted while the temporary folder object still exists, since its folder is the mount
    // point.
    if (ownFileSystem) ::umount(mounted.Path().c_str());
}

TEST_F(LoadSaveTest, TheBackupStandsInForALostOrDamagedSave)
{
    StartCareer();
    ASSERT_EQ(SetCareerSaveName("Spare"), 1);
    ASSERT_EQ(SaveGame(), 1);
    gGameDate = TDateTime::Add("D", 7, gGameDate);
    ASSERT_EQ(SaveGame(), 1);
    // The backup now holds day 1 and the save day 8. These bytes are the reference for both cases.
    const std::string bak = Bytes(Save("Spare.bak"));

    struct TCase {
        const char* what;
        bool keepDb;
        std::string db;
    };
    for (const TCase& c : {TCase{"the save gone", false, ""}, TCase{"the save damaged", true, std::string(9000, 'x')}}) {
        DeleteFile(Save("Spare.db"));
        if (c.keepDb) {
            ASSERT_TRUE(WriteFileBytes(Save("Spare.db"), c.db));
        }
        // A career with only its backup left must still be offered in the list.
        EXPECT_EQ(ListCareerSaves(), std::vector<std::string>{"Spare"}) << c.what;
        gGameDate.Set_DateSerial(2012, 1, 1);
        gSaveName = "Spare";
        ASSERT_EQ(LoadGame(), 1) << c.what;
        // Day 1 can only come from the backup, because the save itself held day 8.
        EXPECT_EQ(TDateTime::Get_String(gGameDate, "DD-MM-YYYY"), "01-06-2008") << c.what;
        if (c.keepDb) {
            EXPECT_EQ(Bytes(Save("Spare.db")), c.db) << c.what;
        }

        // The next save replaces the lost one and keeps the backup that saved the career.
        gGameDate.Set_DateSerial(2008, 6, 20);
        ASSERT_EQ(SaveGame(), 1) << c.what;
        // A save normally turns the previous file into the backup. Here that file is lost or
        // damaged, and doing so would replace the one good copy.
        EXPECT_EQ(Bytes(Save("Spare.bak")), bak) << c.what;
        EXPECT_EQ(FileValue(Save("Spare.db"), "SELECT day FROM gamedata WHERE id = 1"), "20") << c.what;
    }
}

// A career saved again and again by a child process killed at random moments: the save file is whole
// after every kill.
TEST_F(LoadSaveTest, AKillAtAnyMomentOfASaveLeavesAWholeSave)
{
    StartCareer();
    ASSERT_EQ(SetCareerSaveName("Killed"), 1);
    ASSERT_EQ(SaveGame(), 1);

    // The child's step and count of saves, seen by the parent.
    struct TShared {
        // Volatile makes the parent read the memory anew on each turn of its waiting loop, though
        // nothing in its own code changes the value.
        volatile int step;
        volatile int saves;
    };
    // Ordinary memory is copied at the fork, so the child's progress would stay invisible. A
    // shared anonymous mapping is seen by both and outlives the killed child.
    auto* shared = static_cast<TShared*>(
        ::mmap(nullptr, sizeof(TShared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(shared, MAP_FAILED);
    // The mark for between saves. Being -1, it makes step + 1 an index that starts at 0.
    const int kIdle = -1;
    // Installed before the forks, so each child inherits it. It only notes the step and returns 0,
    // which lets the save go on.
    SetSaveStepObserver([shared](TSaveStep step) {
        shared->step = step;
        return 0;
    });
    // Never returns, so a child cannot run on into the parent's part of the test. The date moves a
    // day each round, so successive saves differ.
    auto saveLoop = [&]() {
        for (;;) {
            shared->step = kIdle;
            gGameDate = TDateTime::Add("D", 1, gGameDate);
            SaveGame();
            shared->saves = shared->saves + 1;
        }
    };

    // One save's length, measured in a child of its own.
    shared->saves = 0;
    const auto start = std::chrono::steady_clock::now();
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) saveLoop();
    while (shared->saves < 10) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // An average over ten saves that also includes the fork and up to a millisecond of polling,
    // which is close enough to set the range of the kills.
    const auto saveLength = (std::chrono::steady_clock::now() - start) / 10;
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);

    // The fixed seed gives the same sequence of random numbers in each run, but the step a kill
    // lands on still depends on timing.
    std::mt19937 random(24);
    // Delays run from 0 to two save lengths: at 5 ms a save that is 0 to 10000 microseconds,
    // enough to reach into a second save.
    std::uniform_int_distribution<long long> moment(0, std::chrono::duration_cast<std::chrono::microseconds>(saveLength).count() * 2);
    int byStep[5] = {0, 0, 0, 0, 0};
    for (int kill = 0; kill < 50; ++kill) {
        shared->saves = 0;
        // The step of the last killed child is still in the shared memory. Without this reset, a
        // child killed before its first step would be counted under the old one.
        shared->step = kIdle;
        child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) saveLoop();
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // Read after waitpid, when the child is gone and the value can no longer change.
        ++byStep[shared->step + 1];

        ASSERT_TRUE(FileExists(Save("Killed.db"))) << "kill " << kill;
        EXPECT_EQ(FileValue(Save("Killed.db"), "PRAGMA integrity_check"), "ok") << "kill " << kill;
        gSaveName = "Killed";
        // The load also refreshes the parent's career, and the next child goes on from that state.
        ASSERT_EQ(LoadGame(), 1) << "kill " << kill;
    }
    // And once at each step exactly: the child kills itself there.
    for (TSaveStep at : {SAVESTEP_WRITE, SAVESTEP_BACKUP, SAVESTEP_RENAME, SAVESTEP_RENAMED}) {
        child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Replaces the inherited observer in the child alone; the parent's copy is untouched.
            SetSaveStepObserver([at](TSaveStep step) {
                // SIGKILL cannot be caught, so the save stops exactly at this step with no
                // clean-up of its own.
                if (step == at) ::raise(SIGKILL);
                return 0;
            });
            saveLoop();
        }
        ::waitpid(child, nullptr, 0);
        ASSERT_TRUE(FileExists(Save("Killed.db"))) << "step " << at;
        EXPECT_EQ(FileValue(Save("Killed.db"), "PRAGMA integrity_check"), "ok") << "step " << at;
        gSaveName = "Killed";
        ASSERT_EQ(LoadGame(), 1) << "step " << at;
    }
    // The observer writes to the shared memory, so it has to go before the memory is unmapped.
    SetSaveStepObserver(nullptr);
    ::munmap(shared, sizeof(TShared));
    std::cout << "50 kills: " << byStep[0] << " between saves, " << byStep[SAVESTEP_WRITE + 1] << " writing, "
              << byStep[SAVESTEP_BACKUP + 1] << " making the backup, " << byStep[SAVESTEP_RENAME + 1]
              << " inside the rename, " << byStep[SAVESTEP_RENAMED + 1] << " after it (one save "
              << std::chrono::duration_cast<std::chrono::microseconds>(saveLength).count() << " us)" << std::endl;
    // How the kills fall on the steps depends on the machine, so the numbers are reported and not
    // checked.
    RecordProperty("KillsInsideRename", byStep[SAVESTEP_RENAME + 1]);
}

} // namespace
