// The match benchmarks' match: a career on the small world in a program folder of its own, and a quick match
// between the career's club and a club of its league, set up with both squads on the pitch and running.
#pragma once
#include <filesystem>
#include <string>

#include "BenchWorld.h"
#include "base/Localisation.h"
#include "base/ProgramValues.h"
#include "base/SettingsFiles.h"
#include "career/Currency.h"
#include "career/MainGameFunctions.h"
#include "data/ClubLinks.h"
#include "data/FixtureData.h"
#include "data/LoadSave.h"
#include "data/SQLFunctions.h"
#include "gui/GuiManager.h"
#include "match/Match.h"
#include "match/MatchEngine.h"
#include "match/MatchScreen.h"
#include "match/TGameObject.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "screens/NewPlayer.h"
#include "shell/AssetLoaders.h"
#include "shell/MessageBox.h"
#include "shell/StartUpWiring3D.h"

class TBenchMatch {
public:
    // False with the reason when the small world or the media are missing.
    bool SetUp(std::string& why)
    {
        namespace fs = std::filesystem;
        const std::string source = KORVANE_SOURCE_DIR, world = std::string(KORVANE_BINARY_DIR) + "/worlds/KRV4-small.db";
        if (!FileExists(world)) {
            why = "the small world " + world + " is missing: build the project first";
            return false;
        }
        char pattern[] = "/tmp/korvane-bench-match-XXXXXX";
        if (!mkdtemp(pattern)) {
            why = "no temporary folder";
            return false;
        }
        m_Folder = pattern;
        const std::string program = m_Folder + "/program/";
        for (const char* folder : {"Database", "Settings"}) CreateDir(program + folder);
        CopyFile(world, program + "Database/KRV4.db");
        for (const char* file : {"Engine.ini", "IntComps.ini"})
            CopyFile(source + "/game/Settings/" + file, program + "Settings/" + file);
        for (const char* folder : {"Media", "Languages", "Skin"})
            fs::create_directory_symlink(source + "/game/" + folder, program + folder);
        gUserFolder = m_Folder + "/user/";
        for (const char* folder : {"Save", "Tactics", "Images/Temp", "Images/Clubs/Kits", "Images/Nations/Kits"})
            CreateDir(gUserFolder + folder);
        ChangeDir(program);
        SetLogging(0);
        LoadLocaleFile("Languages/KRV2010.blf");
        SetLocaleDefault("en");
        SetLocale("en");
        TCurrency::SetUpCurrencies();
        gCurrencyCode = "GBP";
        SetMessageBoxAnswer(0);
        SeedRnd(2021);
        if (CreateNewSaveDatabase(0) != 1) {
            why = "the career database could not be made";
            return false;
        }
        const TNewPlayerForm form = EnglishForward();
        StartNewCareer(form, "BenchMatch", {"1"});
        RefreshCurrentPersonAndClub();
        SetLogging(0);
        const int club = form.m_ClubIds.front();
        const int league = GetDbInt("division", "club", club);
        sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT min(id) AS id FROM club WHERE division = " + std::to_string(league) +
                                              " AND id <> " + std::to_string(club));
        if (gDB.StepQuery(stmt) == CSQL_ROW) m_Fixture.m_AwayTeam = gDB.PInt(stmt, "id");
        gDB.FinalizeQuery(stmt);
        m_Fixture.m_HomeTeam = club;
        m_Fixture.m_CompetitionId = league;
        m_Fixture.m_MatchType = 1;
        gDetail = 1;
        // What the start-up makes for every match: the player cursor and the body template.
        gPlayerCursorSprite = LoadMySprite("Media/Player/Cursor2.png", 2);
        HideEntity(gPlayerCursorSprite);
        gPlayerMesh = LoadMyAnimMesh("Media/Player/Player.b3d");
        HideEntity(gPlayerMesh);
        return true;
    }

    // The match set up as the Play button leaves it: squads on the pitch, play running.
    void StartMatch()
    {
        gMatchEngine = std::make_shared<TMatchEngine>();
        gMatchEngine->matchstatus = 9;
        gMatchEngine->SetUpEngine(&m_Fixture, 1, 1, nullptr, 0);
        for (int press = 0; press < 3 && gMatchEngine->matchstatus != 2; ++press) ButtonPlayDuringMatch(&m_Fixture);
    }

    void EndMatch()
    {
        if (gMatchEngine) gMatchEngine->FreeEngine();
        gMatchEngine = nullptr;
    }

    int Players() const
    {
        int n = 0;
        if (gGameObjects)
            for (const TGameObjectPtr& object : *gGameObjects) n += object->obType == 2 ? 1 : 0;
        return n;
    }

    ~TBenchMatch()
    {
        EndMatch();
        if (!m_Folder.empty()) std::filesystem::remove_all(m_Folder);
    }

    TFixture m_Fixture;

private:
    std::string m_Folder;
};
