// A small-world career with the whole skin and the start-up wiring on the null back-end, so that the
// options, search and leaderboard screens fill the gadgets the program itself looks up. The career is made
// once and put back before every test.
#pragma once
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../e2e/CareerFixture.h"
#include "TestSupport.h"
#include "base/Localisation.h"
#include "base/MessageBox.h"
#include "base/ProgramValues.h"
#include "base/SettingsFiles.h"
#include "career/Currency.h"
#include "data/NewCareerWorld.h"
#include "data/SQLFunctions.h"
#include "gui/GuiEvent.h"
#include "gui/GuiManager.h"
#include "gui/LayoutLoader.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "screens/NewPlayer.h"
#include "shell/GadgetHandles.h"
#include "shell/KRV_Setup.h"
#include "shell/MessageBox.h"
#include "shell/StartUpWiring.h"

// Builds one career in temporary folders, keeps an in-memory copy of its database, and loads the
// skin for the tests of a suite to share. SetUp copies that snapshot over the working database and
// sets again the globals the tests depend on, since they lie outside the database. While a test
// runs, the log handler gathers lines and shown messages for it to check. Folders, snapshot and
// previous paths are static, so they outlive each test object; TearDownTestSuite releases the
// folders and snapshot and puts the paths back.
class SkinCareerTest : public ::testing::Test {
protected:
    static inline std::unique_ptr<TTempFolder> program, user;
    static inline std::string previousDir, previousUserFolder;
    static inline sqlite3* snapshot = nullptr;
    static constexpr int kMyClub = 1003;
    // Message names taken from the "ShowMessage:" log lines, in the order shown; log below keeps
    // every line whole.
    std::vector<std::string> messages;
    std::vector<std::string> log;

    static void SetUpTestSuite()
    {
        program = std::make_unique<TTempFolder>();
        user = std::make_unique<TTempFolder>();
        // Saved before anything changes them, as the suite moves the current directory twice and
        // points gUserFolder at a temporary folder.
        previousDir = CurrentDir();
        previousUserFolder = gUserFolder;
        const TTempFolder& p = *program;
        ASSERT_TRUE(CreateDir(p / "Database"));
        ASSERT_TRUE(CreateDir(p / "Settings"));
        ASSERT_TRUE(CreateDir(*user / "Save"));
        ASSERT_TRUE(CreateDir(*user / "Tactics"));
        ASSERT_TRUE(CopyFile(KORVANE_SMALL_WORLD, p / "Database/KRV4.db"));
        ASSERT_TRUE(CopyFile(SourcePath("game/Settings/Engine.ini"), p / "Settings/Engine.ini"));
        ASSERT_TRUE(CopyFile(SourcePath("game/Settings/IntComps.ini"), p / "Settings/IntComps.ini"));
        std::filesystem::create_directories(p / "Media");
        std::filesystem::copy(SourcePath("game/Media/Spend"), p / "Media/Spend",
                              std::filesystem::copy_options::recursive);
        ASSERT_TRUE(ChangeDir(p.Path()));
        gUserFolder = user->Path() + "/";
        LoadLocaleFile(SourcePath("game/Languages/KRV2010.blf"));
        SetLocaleDefault("en");
        SetLocale("en");
        TCurrency::SetUpCurrencies();
        gCurrencyCode = "GBP";
        ResetCareerState();
        CloseGraphics();
        SetMessageBoxAnswer(0);
        // A fixed seed gives the career's random draws the same start on each run.
        SeedRnd(2018);
        ASSERT_EQ(CreateNewSaveDatabase(0), 1);
        ASSERT_EQ(StartNewCareer(YoungEnglishMidfielder(kMyClub), "LifeOptions", {"1"}), 0);
        // The snapshot lives only as long as this connection, so it stays open until the suite
        // ends.
        ASSERT_EQ(sqlite3_open(":memory:", &snapshot), SQLITE_OK);
        Copy(gDB.db, snapshot);

        // The skin and the wiring come from the game folder.
        ASSERT_TRUE(ChangeDir(SourcePath("game")));
        SetGraphicsDriver(GRAPHICS_NULL);
        ASSERT_TRUE(Graphics(800, 600, false));
        ResetGuiKit();
        ResetGuiLayouts();
        InitGuiLayoutModule();
        LoadGameSkin();
        SetGuiRes(800, 600, 0);
        gScreenWidth = 800;
        gScreenHeight = 600;
        SetUpStartUpWiring();
    }

    static void TearDownTestSuite()
    {
        // Closing a null handle does nothing in SQLite, so this also holds when the set-up stopped
        // before opening the snapshot.
        sqlite3_close(snapshot);
        snapshot = nullptr;
        ClearGadgetHandles();
        ResetGuiKit();
        ResetGuiLayouts();
        ResetCareerState();
        // Leaves before the folders are removed: if the set-up stopped early, the current
        // directory may still be the temporary program folder.
        ChangeDir(previousDir);
        gUserFolder = previousUserFolder;
        program.reset();
        user.reset();
    }

    static void Copy(sqlite3* from, sqlite3* to) { ASSERT_TRUE(CopyDatabase(from, to)); }

    void SetUp() override
    {
        Copy(snapshot, gDB.db);
        gSaveName = "LifeOptions";
        gMyClubId = kMyClub;
        gCurrencyCode = "GBP";
        RefreshCurrentPersonAndClub();
        SetMessageBoxAnswer(1);
        // For "ShowMessage:CMESSAGE_NOFUNDS 1" the prefix takes 12 characters and the blank is at
        // 28, so the 16 between them, CMESSAGE_NOFUNDS, are kept. Without a blank, substr runs to
        // the end of the line.
        SetLogging(1, [this](const std::string& line) {
            log.push_back(line);
            if (line.rfind("ShowMessage:", 0) == 0) messages.push_back(line.substr(12, line.find(' ') - 12));
        });
        ResetGuiEvents();
    }

    void TearDown() override
    {
        // The handler holds a pointer to this test object, so it must be gone before the object
        // is.
        SetLogging(0);
        SetMessageBoxAnswer(-1);
        ResetGuiEvents();
    }

    static std::string Value(const std::string& sql)
    {
        // Stays empty when the query gives no row or NULL, which IntValue then turns into 0.
        std::string value;
        sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
        if (gDB.StepQuery(stmt) == CSQL_ROW && sqlite3_column_text(stmt, 0))
            value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        gDB.FinalizeQuery(stmt);
        return value;
    }
    static int IntValue(const std::string& sql) { return std::atoi(Value(sql).c_str()); }
    static std::string Me() { return std::to_string(gMyPersonId); }

    // Finds the text anywhere in a line, among all lines since SetUp or since the test last
    // cleared the log.
    bool Logged(const std::string& text) const
    {
        for (const std::string& line : log)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
};
