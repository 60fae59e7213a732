// A career on the small world for the whole-match tests: the program folder with the shipped settings and
// media, a new career at club 1003, a league opponent, the database kept as a snapshot each test starts from,
// the null window with the match's camera, cursor and body template, and a league fixture of today.
#pragma once
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>

#include "../e2e/CareerFixture.h"
#include "TestSupport.h"
#include "base/FrameClock.h"
#include "base/Localisation.h"
#include "base/MessageBox.h"
#include "base/ProgramValues.h"
#include "base/SettingsFiles.h"
#include "career/Currency.h"
#include "data/ClubLinks.h"
#include "data/ClubQueries.h"
#include "data/FixtureData.h"
#include "data/SQLFunctions.h"
#include "gui/GuiManager.h"
#include "gui/LayoutLoader.h"
#include "match/Match.h"
#include "match/MatchEngine.h"
#include "match/TGameObject.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/Scene3D.h"
#include "screens/NewPlayer.h"
#include "shell/AssetLoaders.h"
#include "base/Localisation.h"
#include "shell/MessageBox.h"
#include "base/SettingsFiles.h"
#include "shell/StartUpWiring3D.h"
#include "shell/WindowHome.h"

// Makes one career per suite and gives each test a fresh copy of its database. SetUpTestSuite
// builds the folders and the career, picks an opponent and copies gDB into an in-memory snapshot.
// SetUp copies the snapshot back and then sets the process-wide state a match reads: window,
// input, GUI, timing and templates. TearDown releases the match before the entities and the
// window. A test that plays twice from the same start can copy the snapshot back itself in
// between.
class TMatchCareerTest : public ::testing::Test {
protected:
    static constexpr int kMyClub = 1003;
    static inline std::unique_ptr<TTempFolder> program, user;
    // The working folder and gUserFolder belong to the whole process, so both are kept here and
    // put back when the suite ends.
    static inline std::string previousDir, previousUserFolder;
    static inline sqlite3* snapshot = nullptr;
    static inline int opponent = 0, league = 0;

    static void SetUpTestSuite()
    {
        program = std::make_unique<TTempFolder>();
        user = std::make_unique<TTempFolder>();
        previousDir = CurrentDir();
        previousUserFolder = gUserFolder;
        const TTempFolder& p = *program;
        namespace fs = std::filesystem;
        ASSERT_TRUE(CreateDir(p / "Database"));
        ASSERT_TRUE(CreateDir(p / "Settings"));
        for (const char* folder : {"Save", "Tactics", "Images/Temp", "Images/Clubs/Kits", "Images/Nations/Kits"})
            ASSERT_TRUE(CreateDir(*user / folder));
        ASSERT_TRUE(CopyFile(KORVANE_SMALL_WORLD, p / "Database/KRV4.db"));
        for (const char* file : {"Engine.ini", "IntComps.ini"})
            ASSERT_TRUE(CopyFile(SourcePath(std::string("game/Settings/") + file), p / (std::string("Settings/") + file)));
        // Linked, not copied, so anything written through these folders would land in the source
        // tree.
        for (const char* folder : {"Media", "Languages", "Skin"})
            fs::create_directory_symlink(SourcePath(std::string("game/") + folder), p / folder);
        // Relative paths such as "Media/Player/Player.b3d" in SetUp resolve against this folder.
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
        // Seeded before the save and the career are made, so what they draw from this generator
        // repeats from run to run.
        SeedRnd(2021);
        ASSERT_EQ(CreateNewSaveDatabase(0), 1);
        ASSERT_EQ(StartNewCareer(YoungEnglishMidfielder(kMyClub), "MatchRun", {"1"}), 0);
        RefreshCurrentPersonAndClub();
        league = GetDbInt("division", "club", kMyClub);
        // The lowest id in the division other than the user's club, so the opponent does not vary
        // between runs.
        sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT id FROM club WHERE division = " + std::to_string(league) +
                                              " AND id <> " + std::to_string(kMyClub) + " ORDER BY id LIMIT 1");
        if (gDB.StepQuery(stmt) == CSQL_ROW) opponent = sqlite3_column_int(stmt, 0);
        gDB.FinalizeQuery(stmt);
        ASSERT_GT(opponent, 0);
        // An in-memory database lasts only as long as its connection, so this one stays open until
        // the suite ends.
        ASSERT_EQ(sqlite3_open(":memory:", &snapshot), SQLITE_OK);
        Copy(gDB.db, snapshot);
    }

    static void TearDownTestSuite()
    {
        // sqlite3_close accepts null, which it gets when set-up stopped at an assertion before
        // opening the snapshot.
        sqlite3_close(snapshot);
        snapshot = nullptr;
        ResetCareerState();
        ChangeDir(previousDir);
        gUserFolder = previousUserFolder;
        program.reset();
        user.reset();
    }

    // An ASSERT needs a void function and returns only from Copy: the test is marked failed, but
    // the caller goes on.
    static void Copy(sqlite3* from, sqlite3* to) { ASSERT_TRUE(CopyDatabase(from, to)); }

    void SetUp() override
    {
        Copy(snapshot, gDB.db);
        gMyClubId = kMyClub;
        RefreshCurrentPersonAndClub();
        gClubMatchView = TClubMatchView();
        SetMessageBoxAnswer(1);
        SetGraphicsDriver(GRAPHICS_NULL);
        ASSERT_TRUE(Graphics(800, 600, false));
        ResetInput();
        ResetGuiKit();
        ResetGuiLayouts();
        InitGuiLayoutModule();
        SetGuiRes(800, 600, 0);
        gScreenWidth = 800;
        gScreenHeight = 600;
        gDetail = 1;
        gRunning = 1;
        gUpdateStepMs = 16;
        cGameSpeed = 60;
        // What the start-up makes for every match: the camera, the player cursor and the body template.
        gCamera = CreateCamera();
        HideEntity(gCamera);
        gPlayerCursorSprite = LoadMySprite("Media/Player/Cursor2.png", 2);
        HideEntity(gPlayerCursorSprite);
        gPlayerMesh = LoadMyAnimMesh("Media/Player/Player.b3d");
        HideEntity(gPlayerMesh);
        // Seeded last, so random numbers drawn during the set-up above do not shift the sequence a
        // test sees.
        SeedRnd(77);
    }

    void TearDown() override
    {
        // The hook and the clock may hold references to a test's locals, so they are dropped
        // before anything else is torn down.
        SetModalPassHook(nullptr);
        SetMatchClock(nullptr);
        cMatchIn3D = 0;
        gMatchEngine.reset();
        gGameObjects.reset();
        for (TEntityPtr* entity : {&gCamera, &gPlayerCursorSprite, &gPlayerMesh}) {
            // An entity is still null here when SetUp stopped at the Graphics assertion.
            if (*entity) FreeEntity(*entity);
            *entity = nullptr;
        }
        ClearWorld();
        // A close request stays with the window: the next test opens its own.
        CloseGraphics();
        ResetGuiKit();
        ResetGuiLayouts();
        ResetInput();
        gClubMatchView = TClubMatchView();
    }

    TFixture Fixture() const
    {
        TFixture fixture;
        fixture.m_HomeTeam = kMyClub;
        fixture.m_AwayTeam = opponent;
        fixture.m_CompetitionId = league;
        fixture.m_MatchType = 1;
        fixture.m_FixtureDate = gGameDate;
        return fixture;
    }

    // Queues a whole key stroke at once; the same event is posted twice with only its kind
    // changed, so both halves carry the same code.
    static void Press(int key)
    {
        TWindowEvent event;
        event.m_Kind = TWindowEvent::KEYDOWN;
        event.m_Code = key;
        PostWindowEvent(event);
        event.m_Kind = TWindowEvent::KEYUP;
        PostWindowEvent(event);
    }
};
