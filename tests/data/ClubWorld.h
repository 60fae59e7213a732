// Clubs for the tests: the small generated world copied into the working database, run from the game folder
// so that formations find their tactics files, and squads made up member by member.
#pragma once
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "TestSupport.h"
#include "base/ProgramValues.h"
#include "base/UserIdentity.h"
#include "data/Club.h"
#include "data/ClubLinks.h"
#include "data/DateTime.h"
#include "data/FixtureData.h"
#include "data/Person.h"
#include "data/PersonQueries.h"
#include "data/SQLiter.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "players/TPlayer.h"

// Base of the club tests. SetUp gives each test a new database in memory and known globals, and
// TearDown clears them again, so a test may change rows and lists without affecting the next.
class ClubWorld : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_PreviousDir = CurrentDir();
        ASSERT_TRUE(ChangeDir(SourcePath("game")));
        ASSERT_EQ(gDB.Open(":memory:", 1), 0);
#ifdef KORVANE_SMALL_WORLD
        sqlite3* source = nullptr;
        ASSERT_EQ(sqlite3_open_v2(KORVANE_SMALL_WORLD, &source, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_backup* backup = sqlite3_backup_init(gDB.db, "main", source, "main");
        ASSERT_NE(backup, nullptr);
        // The value -1 copies all pages in a single step. The backup must be finished before the
        // source is closed, since SQLite refuses to close a connection with a backup still open.
        sqlite3_backup_step(backup, -1);
        sqlite3_backup_finish(backup);
        sqlite3_close(source);
#endif
        // This has to follow the copy, which replaces the whole content of the working database
        // and would wipe out tables made earlier.
        CreatePersonTables();
        SeedRnd(2008);
        gGameDate.Set_DateSerial(2008, 6, 1);
        gMyPersonId = 0;
        gMyClubId = 0;
        gMyClassification = 0;
        gDebug = 0;
    }
    void TearDown() override
    {
        // The log callback captures the fixture, so it must be switched off before the fixture is
        // destroyed.
        SetLogging(0);
        gClubList.clear();
        gPersonList.clear();
        gFixtureList.clear();
        gMyClub.reset();
        gClubMatchView = TClubMatchView();
        gMyPersonId = 0;
        gMyClubId = 0;
        gMyClassification = 0;
        gDB.Close();
        gGameDate = TDateTime();
        ChangeDir(m_PreviousDir);
    }

    void KeepLog()
    {
        // Keeps the text before the carriage return; without one, find gives npos and substr takes
        // the whole line.
        SetLogging(1, [this](const std::string& line) { m_Log.push_back(line.substr(0, line.find('\r'))); });
    }
    bool Logged(const std::string& text) const
    {
        for (const auto& line : m_Log) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

    // A fit member of the position and side with every ability at the level.
    static TPersonPtr Member(int id, int position, int side, float level = 50)
    {
        auto p = std::make_shared<TPerson>();
        p->m_Id = id;
        p->m_QuickPlayer = 1;
        p->m_Position = position;
        p->m_Side = side;
        p->m_LastName = "P" + std::to_string(id);
        p->m_FirstName = "F";
        for (int n = 1; n <= kAbilityCount; ++n) p->Ability(n) = level;
        p->m_EnergyF = 100;
        p->m_Confidence = 60;
        p->m_Alcohol = 0;
        p->m_InjuryLength = 0;
        p->m_AbConsistency = p->m_AbAggression = p->m_AbDetermination = 50;
        p->m_Ego = p->m_Intelligence = p->m_Flamboyance = 50;
        return p;
    }
    // A club with the default 4-4-2 grid and the given squad.
    static TClubPtr ClubOf(const TPersonList& squad)
    {
        // The list is copied but not the persons in it: they are shared, so a test sees through
        // its own squad what the club changes.
        auto club = std::make_shared<TClub>();
        club->m_Id = 5000;
        club->m_Name = "Testers";
        club->m_Formation = std::make_shared<TFormation>();
        club->m_Formation->UpdateLabels();
        *club->l_Squad = squad;
        return club;
    }
    // Two keepers, six defenders, six midfielders and three forwards: seventeen, ids from 1.
    static TPersonList SquadOfSeventeen()
    {
        TPersonList squad;
        const int positions[17] = {1, 1, 3, 3, 3, 3, 2, 3, 5, 5, 5, 5, 4, 6, 7, 8, 8};
        const int sides[17] = {2, 2, 0, 2, 2, 1, 2, 6, 0, 2, 2, 1, 2, 2, 2, 2, 2};
        // The level rises with the index from 40 to 56, so no two members are equally good. For
        // example squad[4] has id 5, position 3, side 2 and level 44.
        for (int i = 0; i < 17; ++i) squad.push_back(Member(i + 1, positions[i], sides[i], 40.0f + static_cast<float>(i)));
        return squad;
    }

    std::string m_PreviousDir;
    std::vector<std::string> m_Log;
};
