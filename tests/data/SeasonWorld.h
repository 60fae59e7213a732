// A world for the season tests: the master tables in memory with helpers that add competitions, clubs,
// nations and promotion places, the small generated world copied in, and clean shared lists afterwards.
#pragma once
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <string>

#include "WorldFixture.h"
#include "career/FixtureFunctions.h"
#include "data/Club.h"
#include "data/Competition.h"
#include "data/FixtureData.h"
#include "data/Nation.h"
#include "data/PromotionPlace.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "platform/Log.h"
#include "platform/Random.h"

// Season tests derive from this fixture, which gives them the master tables in gDB, a fixed random
// seed and the date 1 June 2008. A test writes its rows with the Add helpers or copies in the
// small world, and then calls Load, which refills the global competition list from those rows. The
// lists, sort modes, date and log switch are global, so TearDown empties or resets them before it
// closes the database; otherwise one test's objects would show up in the next.
class SeasonWorld : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(OpenWorldDatabase());
        SeedRnd(2008);
        gGameDate.Set_DateSerial(2008, 6, 1);
    }
    void TearDown() override
    {
        // Logging goes off first because the callback set by KeepLog holds a pointer to this
        // fixture, which is destroyed soon after TearDown.
        SetLogging(0);
        gCompetitionList.clear();
        gNationList.clear();
        gSelectedNationList.clear();
        gClubList.clear();
        gFixtureList.clear();
        gLeagueList.clear();
        gCupClubList.clear();
        gPromotionPlaceList.clear();
        listRunOnceComps.clear();
        gLeagueSortMode = 0;
        gFixtureSortMode = 0;
        gGameDate = TDateTime();
        CloseWorldDatabase();
    }

    // Every log line from now on is kept in m_Log.
    void KeepLog()
    {
        // The line is cut at its first carriage return, so m_Log holds it without the ending. A
        // line that has none is kept whole.
        SetLogging(1, [this](const std::string& line) { m_Log.push_back(line.substr(0, line.find('\r'))); });
    }
    bool Logged(const std::string& text) const
    {
        for (const auto& line : m_Log) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

    // The small generated world in place of the empty tables.
    void LoadSmallWorld()
    {
        // Closing a memory database discards it, so rows added before this call are lost. Call it
        // before the Add helpers.
        gDB.Close();
        ASSERT_EQ(gDB.Open(":memory:", 1), 0);
        sqlite3* source = nullptr;
        ASSERT_EQ(sqlite3_open_v2(KORVANE_SMALL_WORLD, &source, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_backup* backup = sqlite3_backup_init(gDB.db, "main", source, "main");
        ASSERT_NE(backup, nullptr);
        // A step of -1 copies all pages at once. The copy replaces the whole main database of gDB,
        // tables as well as rows.
        sqlite3_backup_step(backup, -1);
        // The backup has to be finished before the source is closed, as SQLite will not close a
        // connection that a backup still uses.
        sqlite3_backup_finish(backup);
        sqlite3_close(source);
    }

    // A competition row: a simulated 10-month top-division league of nation 10 from 9 August 2008 on
    // Saturdays with Wednesday as its second day, unless the overrides say otherwise.
    void AddCompetition(int id, const std::map<std::string, std::string>& overrides = {})
    {
        std::map<std::string, std::string> row = {
            {"id", std::to_string(id)}, {"name", "Comp " + std::to_string(id)}, {"tla", "C"}, {"locale", "0"},
            {"level", "0"}, {"based", "10"}, {"competitiontype", "0"}, {"startyear", "2008"}, {"startmonth", "8"},
            {"startweek", "2"}, {"duration", "10"}, {"break", "2"}, {"primarymatchday", "6"},
            {"secondarymatchday", "3"}, {"groups", "1"}, {"rounds", "2"}, {"nooflegs", "0"}, {"region", "0"},
            {"midbreakmonth", "0"}, {"midbreakweek", "0"}, {"midbreakduration", "0"}, {"status", "1"},
            {"simulate", "1"}};
        // An override replaces a default or adds a column the defaults lack: {{"rounds", "4"}}
        // changes only the rounds.
        for (const auto& [column, value] : overrides) row[column] = value;
        // A failed assertion leaves only this helper; the calling test is marked as failed but
        // runs on.
        ASSERT_TRUE(InsertWorldRow("competition", TWorldValues(row.begin(), row.end())));
    }
    void AddClub(int id, int division, int strength = 50, int nation = 10, int entry = 0, int stadium = 0)
    {
        // The short name is built from the id, as C7 for club 7. The entry argument fills the
        // first continental competition, and the second stays 0.
        ASSERT_TRUE(InsertWorldRow("club", {{"id", std::to_string(id)}, {"name", "Club " + std::to_string(id)},
                                            {"shortname", "C" + std::to_string(id)},
                                            {"nation", std::to_string(nation)},
                                            {"strength", std::to_string(strength)},
                                            {"stadium", std::to_string(stadium)},
                                            {"division", std::to_string(division)},
                                            {"continentalcompetition1", std::to_string(entry)},
                                            {"continentalcompetition2", "0"}}));
    }
    void AddClubs(int firstId, int count, int division)
    {
        // Strength falls by one from club to club, so the order is known beforehand: 20 clubs from
        // id 1 get 90 down to 71.
        for (int i = 0; i < count; ++i) AddClub(firstId + i, division, 90 - i);
    }
    void AddNation(int id, int continent, int strength)
    {
        ASSERT_TRUE(InsertWorldRow("nation", {{"id", std::to_string(id)}, {"name", "Nation " + std::to_string(id)},
                                              {"shortname", "N" + std::to_string(id)},
                                              {"nationality", "Nat" + std::to_string(id)},
                                              {"continent", std::to_string(continent)},
                                              {"strength", std::to_string(strength)}, {"simulate", "1"}}));
    }
    void AddPlace(int id, int parent, int place, int target)
    {
        ASSERT_TRUE(InsertWorldRow("promotionplaces", {{"id", std::to_string(id)},
                                                       {"parentid", std::to_string(parent)},
                                                       {"place", std::to_string(place)},
                                                       {"promotiontoid", std::to_string(target)}}));
    }
    // The listed competition of that id, after a fresh load of the list.
    std::shared_ptr<TCompetition> Load(int id)
    {
        // The list is read anew from the table, so a row added after an earlier Load is found too.
        // An id that is not listed gives a null pointer.
        TCompetition::SelectCompetitionsAll();
        for (const auto& comp : gCompetitionList) {
            if (comp->m_Id == id) return comp;
        }
        return nullptr;
    }
    // A fixture row written straight into fixtures<N>.
    void AddFixture(int comp, int id, int y, int m, int d, int round, int leg, int home, int away, int result = 0,
                    int score1 = 0, int score2 = 0, int pens1 = 0, int pens2 = 0, int group = 0)
    {
        // The values go in by position, so their order must match the table's columns. The group
        // comes right after the round here, although it is the last argument.
        const std::string v = std::to_string(id) + ", " + std::to_string(y) + ", " + std::to_string(m) + ", " +
                              std::to_string(d) + ", " + std::to_string(round) + ", " + std::to_string(group) +
                              ", 1, " + std::to_string(leg) + ", " + std::to_string(home) + ", " +
                              std::to_string(away) + ", " + std::to_string(result) + ", 0, " +
                              std::to_string(score1) + ", " + std::to_string(score2) + ", " + std::to_string(pens1) +
                              ", " + std::to_string(pens2) + ", 0, 0, 0";
        // The table of that competition must already exist, or the insert fails and the assertion
        // reports it.
        ASSERT_EQ(gDB.Query("INSERT INTO fixtures" + std::to_string(comp) + " VALUES(" + v + ")"), 0);
    }
    int Count(const std::string& sql)
    {
        // The result rows are counted, not a value in them, so a "SELECT count(*)" would give 1.
        // SQL that cannot be prepared gives 0, since stepping it yields no row.
        sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
        int count = 0;
        while (gDB.StepQuery(stmt) == CSQL_ROW) ++count;
        gDB.FinalizeQuery(stmt);
        return count;
    }

    // Stays empty until KeepLog is called, so Logged finds nothing about anything that happened
    // earlier.
    std::vector<std::string> m_Log;
};
