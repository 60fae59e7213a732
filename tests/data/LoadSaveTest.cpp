// Careers saved and loaded: a new career from the master world, saves with their backup, loads that bring
// the career back, and damaged or unsafe saves that change nothing.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "TestSupport.h"
#include "TinyWorld.h"
#include "career/Currency.h"
#include "career/MainGameFunctions.h"
#include "data/DateTime.h"
#include "data/Encrypt.h"
#include "data/LoadSave.h"
#include "data/NewCareerDatabase.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "leisure/RaceEngine.h"
#include "platform/Files.h"
#include "screens/Options.h"
#include "screens/Options.h"
#include "shell/Draw.h"
#include "shell/SettingsFiles.h"
#include "shell/WindowHome.h"

namespace {

class LoadSaveTest : public ::testing::Test {
protected:
    TTempFolder program;
    TTempFolder user;
    std::string previousDir;
    std::string previousUserFolder;

    void SetUp() override
    {
        previousDir = CurrentDir();
        previousUserFolder = gUserFolder;
        ASSERT_TRUE(CreateDir(program / "Database"));
        ASSERT_TRUE(CreateDir(user / "Save"));
        TSQLiter master;
        ASSERT_EQ(master.Open(program / "Database/KRV4.db", 1), 0);
        WriteTinyWorld(master);
        master.Close();
        ASSERT_TRUE(ChangeDir(program.Path()));
        gUserFolder = user.Path() + "/";
        gSaveName = "KRV4.db";
    }

    void TearDown() override
    {
        gDB.Close();
        ChangeDir(previousDir);
        gUserFolder = previousUserFolder;
        gSaveName = "KRV4.db";
    }

    // A new career as the wizard's finish makes it, with the user's person row that generation writes.
    void StartCareer()
    {
        ASSERT_EQ(CreateNewSaveDatabase(0), 1);
        TNewPlayerForm form;
        form.m_ClubIds = {1, 2};
        form.m_ClubIndex = 1;
        CreateNewPlayerInDatabase(form);
        gDB.Query(TinyPerson(gMyPersonId, "Player", 0, 44, gMyClubId, 1, 60.0f));
    }

    std::string Save(const std::string& file) const { return user / ("Save/" + file); }

    // The first column of the first row on the connection, "<none>" without a row.
    static std::string Value(TSQLiter& db, const std::string& sql)
    {
        sqlite3_stmt* stmt = db.PrepareQuery(sql);
        std::string value = "<none>";
        if (db.StepQuery(stmt) == CSQL_ROW) value = db.P(stmt, sqlite3_column_name(stmt, 0));
        db.FinalizeQuery(stmt);
        return value;
    }
    static std::string Value(const std::string& sql) { return Value(gDB, sql); }

    // The same read from a database file, left as it was.
    static std::string FileValue(const std::string& path, const std::string& sql)
    {
        if (!FileExists(path)) return "<no file>";
        TSQLiter file;
        file.Open(path, 1);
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
    EXPECT_TRUE(ReadDir(user / "Save").empty());

    ASSERT_EQ(CreateNewSaveDatabase(1), 1);
    EXPECT_EQ(gSaveName, "QuickMatch");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM tempclub"), "3");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM sqlite_master WHERE name = 'messagetips'"), "0");
    EXPECT_EQ(Bytes(program / "Database/KRV4.db"), masterBefore);
}

TEST_F(LoadSaveTest, AMissingMasterAbandonsTheNewCareerAndTheQuickMatch)
{
    ASSERT_TRUE(DeleteFile(program / "Database/KRV4.db"));
    gDB.Open(":memory:", 1);
    gDB.Query("CREATE TABLE earlier (id INTEGER); INSERT INTO earlier VALUES (7);");
    gSaveName = "Earlier";

    EXPECT_EQ(CreateNewSaveDatabase(0), 0);
    EXPECT_EQ(CreateNewSaveDatabase(1), 0);
    EXPECT_EQ(gSaveName, "Earlier");
    EXPECT_EQ(Value("SELECT id FROM earlier"), "7");
    EXPECT_FALSE(FileExists(program / "Database/KRV4.db"));
}

TEST_F(LoadSaveTest, SavingTwiceKeepsTheFirstSaveAsTheBackup)
{
    StartCareer();
    ASSERT_EQ(SetCareerSaveName("My Career: 2009!"), 1);
    ASSERT_EQ(gSaveName, "MyCareer2009");

    SaveGame();
    EXPECT_EQ(FileValue(Save("MyCareer2009.db"), "SELECT day FROM gamedata WHERE id = 1"), "1");
    EXPECT_FALSE(FileExists(Save("MyCareer2009.bak")));

    gGameDate = TDateTime::Add("D", 10, gGameDate);
    SaveGame();
    EXPECT_EQ(FileValue(Save("MyCareer2009.bak"), "SELECT day FROM gamedata WHERE id = 1"), "1");
    EXPECT_EQ(FileValue(Save("MyCareer2009.db"), "SELECT day FROM gamedata WHERE id = 1"), "11");
    EXPECT_EQ(ReadDir(user / "Save"), (std::vector<std::string>{"MyCareer2009.bak", "MyCareer2009.db"}));
    EXPECT_EQ(gDB.TransactionDepth(), 0);
}

TEST_F(LoadSaveTest, AGoodSavePrintsNothing)
{
    StartCareer();
    ASSERT_EQ(SetCareerSaveName("Quiet"), 1);
    ::testing::internal::CaptureStdout();
    SaveGame();
    SaveGame();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(FileExists(Save("Quiet.bak")));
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
    SetDbString("gameoptions", "spare4", "3", 1);
    SetDbInt("gameoptions", "spare2", 1, 1);
    SetDbString("gameoptions", "spare3", "2", 1);
    SetDbInt("racedata", "raceno", 7, 1);
    SetDbInt("racedata", "day", 9, 1);
    // Children: a relationship without any children comes back as none.
    SetDbFloat("relations", "relationship", 35.0f, 10);
    SaveGame();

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
    gDB.Open(":memory:", 1);

    ASSERT_EQ(LoadGame(), 1);
    EXPECT_EQ(TDateTime::Get_String(gGameDate, "DD-MM-YYYY"), "14-02-2009");
    EXPECT_EQ(gMyPersonId, person);
    EXPECT_EQ(gMyClubId, 2);
    EXPECT_EQ(gFixtureSwitch, 0);
    // A career saved with the day's fixtures waiting resumes with them waiting.
    EXPECT_EQ(bFixturesToday, 1);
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
    EXPECT_EQ(Value("SELECT relationship FROM relations WHERE id = 10"), "0.0");
    EXPECT_EQ(Value("SELECT relationship FROM relations WHERE id = 1"), "50.0");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM tempclub"), "3");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM messagetips"), "35");
    // The master fixes reach the loaded save.
    EXPECT_EQ(Value("SELECT place FROM promotionplaces WHERE id = 1"), "103");

    // A difficulty outside 1 to 3 is normal.
    SetDbString("gameoptions", "spare4", "0", 1);
    SaveGame();
    ASSERT_EQ(LoadGame(), 1);
    EXPECT_EQ(gDifficulty, 2);
}

TEST_F(LoadSaveTest, ASaveWhosePlayerWasEditedReadsAsAnOldSaveAndGetsItsCheckValueAnew)
{
    StartCareer();
    ASSERT_EQ(SetCareerSaveName("Checked"), 1);
    SetDbInt("gamedata", "spare1", 987654, 1);
    SaveGame();
    ASSERT_EQ(LoadGame(), 1);
    EXPECT_EQ(GetDbInt("spare1", "gamedata", 1), 987654);  // the tag decodes to this version

    // The person row no longer matches the key the tag was made with.
    {
        TSQLiter file;
        file.Open(Save("Checked.db"), 1);
        ASSERT_EQ(file.Query("UPDATE person SET height = 211 WHERE id = " + std::to_string(gMyPersonId)), 0);
    }
    ASSERT_EQ(LoadGame(), 1);
    EXPECT_NE(GetDbInt("spare1", "gamedata", 1), 987654);
}

TEST_F(LoadSaveTest, AMissingSaveFailsToLoadAfterOneMoreLook)
{
    StartCareer();
    ASSERT_EQ(SetCareerSaveName("Nowhere"), 1);
    EXPECT_EQ(LoadGame(), 0);
    EXPECT_EQ(Value("SELECT playerid FROM gamedata WHERE id = 1"), std::to_string(gMyPersonId));
    EXPECT_FALSE(FileExists(Save("Nowhere.db")));
}

TEST_F(LoadSaveTest, ADamagedSaveFailsToLoadAndLosesNothing)
{
    StartCareer();
    ASSERT_EQ(SetCareerSaveName("Good"), 1);
    SaveGame();
    const std::string good = Bytes(Save("Good.db"));
    ASSERT_GT(good.size(), 4096u);

    struct TCase {
        const char* what;
        std::string bytes;
    };
    std::string noCareer;
    {
        TSQLiter other;
        other.Open(user / "other.db", 1);
        other.Query("CREATE TABLE club (id INTEGER); INSERT INTO club VALUES (1);");
        other.Close();
        noCareer = Bytes(user / "other.db");
    }
    const std::vector<TCase> cases = {
        {"not a database at all", std::string(8192, 'x')},
        {"a database without a career", noCareer},
        {"a save cut short", good.substr(0, good.size() / 2)},
        {"an empty file", ""},
    };
    for (const TCase& c : cases) {
        ASSERT_TRUE(WriteFileBytes(Save("Broken.db"), c.bytes));
        gSaveName = "Good";
        ASSERT_EQ(LoadGame(), 1) << c.what;
        gGameDate.Set_DateSerial(2010, 5, 5);
        const int person = gMyPersonId;

        ASSERT_EQ(SetCareerSaveName("Broken"), 1);
        EXPECT_EQ(LoadGame(), 0) << c.what;
        EXPECT_EQ(Value("SELECT playerid FROM gamedata WHERE id = 1"), std::to_string(person)) << c.what;
        EXPECT_EQ(Value("SELECT COUNT(*) FROM club"), "3") << c.what;
        EXPECT_EQ(TDateTime::Get_String(gGameDate, "DD-MM-YYYY"), "05-05-2010") << c.what;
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
    const std::string db = Bytes(Save("Keep.db"));
    const std::string bak = Bytes(Save("Keep.bak"));

    // The copy cannot start while a batch is open on the working database.
    gDB.Query("BEGIN;");
    gGameDate = TDateTime::Add("D", 5, gGameDate);
    SaveGame();
    gDB.Query("COMMIT;");
    EXPECT_EQ(Bytes(Save("Keep.db")), db);
    EXPECT_EQ(Bytes(Save("Keep.bak")), bak);

    // Nor can it be written where a folder stands in its way.
    ASSERT_TRUE(CreateDir(Save("Keep.db.tmp/inside")));
    SaveGame();
    EXPECT_EQ(Bytes(Save("Keep.db")), db);
    EXPECT_EQ(Bytes(Save("Keep.bak")), bak);
    EXPECT_EQ(FileValue(Save("Keep.db"), "SELECT day FROM gamedata WHERE id = 1"), "6");
}

TEST_F(LoadSaveTest, SaveNamesAreCleanedBeforeTheyBecomePaths)
{
    const std::vector<std::pair<std::string, std::string>> cleaned = {
        {"My Career: 2009!", "MyCareer2009"},
        {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOP"},
        {"../../etc/passwd", "etcpasswd"},
        {"C:\\Saves\\Mine", "CSavesMine"},
        {"£5 €5 $5 %^&*(){}[];@'#|,<>?\"", "555"},
        {"Grün-Weiß_07", "Grün-Weiß_07"},
        {"ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ", "ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ"},
    };
    for (const auto& [name, expected] : cleaned) EXPECT_EQ(CleanFileName(name), expected) << name;

    gSaveName = "Before";
    for (const char* refused : {"", "!!! ...", "KRV4", "krv4", "Quick Match", "QUICKMATCH", "newsavefile",
                                "NewSaveFile", "K.R.V.4"}) {
        EXPECT_EQ(SetCareerSaveName(refused), 0) << refused;
        EXPECT_EQ(gSaveName, "Before") << refused;
    }
    EXPECT_EQ(SetCareerSaveName("Season 2"), 1);
    EXPECT_EQ(gSaveName, "Season2");
}

TEST_F(LoadSaveTest, ASaveStaysInsideTheSaveFolderAndSystemNamesAreRefused)
{
    StartCareer();
    gSaveName = "KRV4.db";
    SaveGame();
    EXPECT_TRUE(ReadDir(user / "Save").empty());

    gSaveName = "../../escape";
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
    SaveGame();
    EXPECT_TRUE(FileExists(Save("NewSaveFile.db")));
}

TEST_F(LoadSaveTest, AnAbandonedNewCareerIsDeletedAndOtherSavesStay)
{
    for (const char* file : {"NewSaveFile.db", "NewSaveFile.db-journal", "NewSaveFile.bak", "Mine.db", "Mine.bak"})
        ASSERT_TRUE(WriteFileBytes(Save(file), "x"));
    DeleteAbandonedSaveFile();
    EXPECT_EQ(ReadDir(user / "Save"), (std::vector<std::string>{"Mine.bak", "Mine.db"}));
}

TEST_F(LoadSaveTest, DatabaseChecksBringAnOldSaveUpToTheMasterAndAreHarmlessTwice)
{
    gDB.Open(":memory:", 1);
    WriteTinyWorld(gDB);
    gDB.Query("CREATE TABLE personstatsclubhistory (clubid INTEGER NOT NULL, started INTEGER)");
    DoDatabaseChecks();
    DoDatabaseChecks();
    EXPECT_EQ(Value("SELECT place FROM promotionplaces WHERE id = 1"), "103");
    EXPECT_EQ(Value("SELECT place FROM promotionplaces WHERE id = 2"), "1");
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
    const std::string before = CurrentDir();
    OpenMyDatabase(Save("QuickMatch.db"));
    EXPECT_EQ(CurrentDir(), before);
    EXPECT_EQ(GetDbInt("opvolumemusic", "gameoptions", 1), 33);
}

} // namespace
