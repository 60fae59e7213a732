// What the stable tests share: one small-world career, copied aside and put back before every test, the
// horse media in the program folder, the stable's gadgets made in code on the null back-end, and the keys of
// the boxes shown.
#pragma once
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "../e2e/CareerFixture.h"
#include "TestSupport.h"
#include "base/FrameClock.h"
#include "base/Localisation.h"
#include "base/MessageBox.h"
#include "base/MoneyHelpers.h"
#include "base/ProgramValues.h"
#include "base/SettingsFiles.h"
#include "career/Currency.h"
#include "data/SQLFunctions.h"
#include "gui/Button.h"
#include "gui/ComboBox.h"
#include "gui/GuiManager.h"
#include "gui/Label.h"
#include "gui/LayoutLoader.h"
#include "gui/Panel.h"
#include "gui/Table.h"
#include "leisure/RaceEngine.h"
#include "leisure/Stable.h"
#include "leisure/TGameHorse.h"
#include "leisure/THorse.h"
#include "match/Match.h"
#include "match/MatchEngine.h"
#include "match/TGameObject.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "screens/NewPlayer.h"
#include "shell/Cash.h"
#include "shell/GadgetHandles.h"
#include "shell/MessageBox.h"

// Builds one career per suite and gives it back untouched to each test. The suite set-up fills two
// temporary folders, starts the career in the global database and keeps an in-memory copy. Before
// a test that copy overwrites the database, the globals that mirror it are set again and fresh
// gadgets are stored in the handles the stable code uses. A test then arranges cash and horses,
// opens the stable, runs passes of its loop and reads the outcome from the database or the
// captured log. Tear-down drops the engine, the handles and the log sink.
class StableTest : public ::testing::Test {
protected:
    // Static, since the folders must outlive the single tests: the career's files stay in use
    // until the suite ends.
    static inline std::unique_ptr<TTempFolder> program, user;
    static inline std::string previousDir, previousUserFolder;
    // Owned here: opened at the end of the suite set-up, closed in the suite tear-down, and only
    // read from in between.
    static inline sqlite3* snapshot = nullptr;
    // Filled by the log sink set in SetUp. They start empty because GoogleTest makes a new fixture
    // object for each test.
    std::vector<std::string> messages;
    std::vector<std::string> logLines;

    static void SetUpTestSuite()
    {
        program = std::make_unique<TTempFolder>();
        user = std::make_unique<TTempFolder>();
        // Both old values are read before anything is changed, so that the tear-down can put them
        // back.
        previousDir = CurrentDir();
        previousUserFolder = gUserFolder;
        const TTempFolder& p = *program;
        namespace fs = std::filesystem;
        ASSERT_TRUE(CreateDir(p / "Database"));
        ASSERT_TRUE(CreateDir(p / "Settings"));
        ASSERT_TRUE(CreateDir(*user / "Save"));
        ASSERT_TRUE(CreateDir(*user / "Tactics"));
        ASSERT_TRUE(CopyFile(KORVANE_SMALL_WORLD, p / "Database/KRV4.db"));
        for (const char* file : {"Engine.ini", "IntComps.ini"})
            ASSERT_TRUE(CopyFile(SourcePath(std::string("game/Settings/") + file), p / (std::string("Settings/") + file)));
        for (const char* folder : {"Media/Spend", "Media/Tactics", "Media/Horse", "Media/Sounds/Racing", "Languages/en"}) {
            fs::create_directories(p / folder);
            fs::copy(SourcePath(std::string("game/") + folder), p / folder, fs::copy_options::recursive);
        }
        fs::create_directories(p / "Media/Pitch");
        fs::create_directories(p / "Media/Sounds/Match");
        fs::create_directories(p / "Media/Player");
        ASSERT_TRUE(CopyFile(SourcePath("game/Media/Pitch/Pitch_Grass.png"), p / "Media/Pitch/Pitch_Grass.png"));
        ASSERT_TRUE(CopyFile(SourcePath("game/Media/Player/MyCube.png"), p / "Media/Player/MyCube.png"));
        ASSERT_TRUE(CopyFile(SourcePath("game/Media/Sounds/Match/Crowdloop1.ogg"), p / "Media/Sounds/Match/Crowdloop1.ogg"));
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
        // Seeded before the career is made, so that its random draws repeat from run to run.
        SeedRnd(2023);
        ASSERT_EQ(CreateNewSaveDatabase(0), 1);
        ASSERT_EQ(StartNewCareer(YoungEnglishMidfielder(1003), "Stable", {"1"}), 0);
        ASSERT_EQ(sqlite3_open(":memory:", &snapshot), SQLITE_OK);
        // Copied last, once the career is complete: whatever is in the database at this moment is
        // what each test starts from.
        Copy(gDB.db, snapshot);
    }

    static void TearDownTestSuite()
    {
        // Closing a null handle does nothing in SQLite, so this also holds when the set-up stopped
        // before opening the copy.
        sqlite3_close(snapshot);
        snapshot = nullptr;
        ResetCareerState();
        // The working directory and user folder are put back before the folder objects are
        // released, so neither still points into a folder whose owner is gone.
        ChangeDir(previousDir);
        gUserFolder = previousUserFolder;
        program.reset();
        user.reset();
    }

    // A void function, as ASSERT_TRUE requires. A failure returns from here alone and the caller
    // runs on.
    static void Copy(sqlite3* from, sqlite3* to) { ASSERT_TRUE(CopyDatabase(from, to)); }

    void SetUp() override
    {
        Copy(snapshot, gDB.db);
        // The game date is held in a global as well as in the database, so it is read again after
        // the copy; otherwise a date moved on by the previous test would remain.
        gGameDate.Set_DateSerial(GetDbInt("year", "gamedata", 1), GetDbInt("month", "gamedata", 1),
                                 GetDbInt("day", "gamedata", 1));
        gRaceNo = 1;
        gLastRaceDate.Set_DateSerial(2000, 1, 1);
        SeedRnd(77);
        SetMessageBoxAnswer(1);
        // The sink captures this fixture, so it must be removed in TearDown before the object
        // dies.
        SetLogging(1, [this](const std::string& line) {
            logLines.push_back(line);
            // Keeps the word after the 12-character prefix: "ShowMessage:NoCash 3" has its first
            // space at 18, so 6 characters, "NoCash", are taken. With no space the count becomes
            // huge and substr takes the rest of the line.
            if (line.rfind("ShowMessage:", 0) == 0) messages.push_back(line.substr(12, line.find(' ') - 12));
        });
        SetGraphicsDriver(GRAPHICS_NULL);
        ASSERT_TRUE(Graphics(800, 600, false));
        SetFrameWait(false);
        ResetInput();
        // The kit and layouts are emptied before MakeStableGadgets runs at the end; resetting them
        // later would undo its work.
        ResetGuiKit();
        ResetGuiLayouts();
        InitGuiLayoutModule();
        SetGuiRes(800, 600, 0);
        gScreenWidth = 800;
        gScreenHeight = 600;
        // A camera left by an earlier test is used again, as TearDown does not release it.
        if (!gCamera) gCamera = CreateCamera();
        HideEntity(gCamera);
        MakeStableGadgets();
    }

    void TearDown() override
    {
        // The engine frees what it holds while the pointer is still set; only then is the pointer
        // dropped.
        if (gRaceEngine) gRaceEngine->FreeEngine();
        gRaceEngine.reset();
        if (gHorseList) gHorseList->clear();
        SetLogging(0);
        SetMessageBoxAnswer(-1);
        ClearGadgetHandles();
        ResetGuiKit();
        ResetGuiLayouts();
        ResetInput();
        SetFrameWait(true);
        gRunning = 1;
    }

    static std::shared_ptr<vex_TTable> Table(const std::string& name, int columns, const vex_TPanelPtr& panel)
    {
        auto table = CreateTable(name, 0, 30, 200, "", 60, nullptr, 0, 20, 1, panel);
        // Starts at 1 because CreateTable has already made the first column: 6 columns need five
        // more.
        for (int j = 1; j < columns; ++j) table->AddColumn(40, "", nullptr, 0, 0);
        return table;
    }

    static void MakeStableGadgets()
    {
        auto owned = CreatePanel("stableownedpanel", 0, 0, 385, 430, nullptr);
        gh_stableownedpanel_tbl_yourstable = Table("tbl_yourstable", 6, owned);
        gh_stableownedpanel_lbl_yourstable = CreateLabel("lbl_yourstable", "", 0, 0, 200, 20, 0, 0, owned);
        gh_stableownedpanel_btn_stableincrease = CreateButton("btn_StableIncrease", "", 0, 0, 80, 20, owned);
        gh_stableownedpanel_btn_sellhorse = CreateButton("btn_SellHorse", "", 0, 0, 80, 20, owned);
        gh_stableownedpanel_btn_treathorse = CreateButton("btn_TreatHorse", "", 0, 0, 80, 20, owned);
        gh_stableownedpanel_btn_racehorse = CreateButton("btn_RaceHorse", "", 0, 0, 80, 20, owned);
        auto sale = CreatePanel("stablebuypanel", 0, 0, 385, 200, nullptr);
        gh_stablebuypanel_tbl_forsale = Table("tbl_forsale", 6, sale);
        gh_stablebuypanel_btn_buyhorse = CreateButton("btn_BuyHorse", "", 0, 0, 80, 20, sale);
        gh_stableracepanel = CreatePanel("stableracepanel", 0, 0, 385, 220, nullptr);
        gh_stableracepanel_lbl_nextrace = CreateLabel("lbl_nextrace", "", 0, 0, 200, 20, 0, 0, gh_stableracepanel);
        gh_stableracepanel_tbl_runners = Table("tbl_runners", 5, gh_stableracepanel);
        gh_stableracepanel_cmb_bettype = CreateComboBox("cmb_bettype", "", 0, 0, 100, 20, 0, 0, 0, gh_stableracepanel);
        // Win goes in before Place, so a test choosing a bet type by position depends on this
        // order.
        gh_stableracepanel_cmb_bettype->AddItem("Win", 0, {}, nullptr);
        gh_stableracepanel_cmb_bettype->AddItem("Place", 0, {}, nullptr);
        gh_stableracepanel_cmb_betamount = CreateComboBox("cmb_betamount", "", 0, 0, 100, 20, 0, 0, 0, gh_stableracepanel);
        gh_stableracepanel_btn_bet = CreateButton("btn_Bet", "", 0, 0, 80, 20, gh_stableracepanel);
        gh_stablenavpanel = CreatePanel("stablenavpanel", 0, 0, 800, 50, nullptr);
        gh_stablenavpanel_btn_stableplay = CreateButton("btn_StablePlay", "", 0, 0, 64, 32, gh_stablenavpanel);
        gh_stablenavpanel_btn_stablehome = CreateButton("btn_StableHome", "", 0, 0, 32, 32, gh_stablenavpanel);
    }

    static std::string Value(const std::string& sql)
    {
        std::string value;
        sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
        // A missing row and an SQL NULL both give an empty string; the null test matters because a
        // string cannot be built from a null pointer. The text is copied before the statement is
        // finalised, which ends SQLite's buffer.
        if (gDB.StepQuery(stmt) == CSQL_ROW && sqlite3_column_text(stmt, 0))
            value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        gDB.FinalizeQuery(stmt);
        return value;
    }
    // Empty text becomes 0, so a missing row cannot be told from a stored 0.
    static int IntValue(const std::string& sql) { return std::atoi(Value(sql).c_str()); }

    // There is no WHERE clause, so every row of finances gets the amount.
    static void SetCash(int cash) { gDB.Query("UPDATE finances SET cash = " + std::to_string(cash)); }

    int Count(const std::string& prefix) const
    {
        int n = 0;
        for (const std::string& line : logLines)
            if (line.rfind(prefix, 0) == 0) ++n;
        return n;
    }

    // Opens the stable (engine, first race) without its loop.
    void Open()
    {
        ASSERT_EQ(OpenStableScreen(), 0);
        ASSERT_TRUE(gRaceEngine);
    }

    // Passes of the stable's loop, a second each, until the race has finished (at most a minute).
    static int RunRaceToFinish()
    {
        int passes = 0;
        // The engine is tested again on each turn, so a pass that releases it ends the loop. A
        // result of 0 means no race was running; 60 means the limit was reached, and the race may
        // still be on.
        while (gRaceEngine && gRaceEngine->racestatus == 2 && passes < 60) {
            StableLoopPass(1000);
            ++passes;
        }
        return passes;
    }

    // The first horse of the list matching the test.
    template <class F> static THorsePtr First(F test)
    {
        if (gHorseList)
            for (const THorsePtr& horse : *gHorseList)
                if (test(*horse)) return horse;
        return nullptr;
    }

    // Gives the user a place and the horse of the id, and reloads the stable lists.
    static void Own(int id)
    {
        // Counted before the horse is marked as owned, hence the added 1. With 3 places and 3
        // horses the size becomes 4; with 5 places and 2 horses it stays 5.
        SetDbInt("gamedata", "stablesize", std::max(GetDbInt("stablesize", "gamedata", 1), 1 + THorse::CountHorsesOwnedInDatabase()), 1);
        SetDbInt("horse", "owned", 1, id);
        // Comes last, so that the lists are rebuilt from the rows just written.
        THorse::RefreshStableList();
    }
};
