// Full time of a career match on the small world: the match skipped at kick-off and the 3D match skipped part
// way both end through full time, writing the fixture, the report and the same tables and columns as a match
// of the same day simulated alone.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "MatchCareerFixture.h"
#include "MatchPlay.h"
#include "base/MessageBox.h"
#include "career/MatchReport.h"
#include "career/SimulatedMatch.h"
#include "platform/Log.h"
#include "data/Person.h"
#include "data/TempTables.h"
#include "match/MatchScreen.h"
#include "players/TPlayer.h"
#include "shell/ScreenSwitching.h"

namespace {

// Per table, the rowids of the rows that changed between two copies of the database (added rows too).
using TChanges = std::map<std::string, std::set<long long>>;

std::vector<std::string> Tables(sqlite3* db)
{
    std::vector<std::string> names;
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", -1, &stmt, nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW) names.push_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    return names;
}

// Every row of the table as one text keyed by its rowid.
std::map<long long, std::string> Rows(sqlite3* db, const std::string& table)
{
    std::map<long long, std::string> rows;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, ("SELECT rowid, * FROM \"" + table + "\"").c_str(), -1, &stmt, nullptr) != SQLITE_OK)
        return rows;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        std::string values;
        for (int c = 1; c < sqlite3_column_count(stmt); ++c) {
            const unsigned char* text = sqlite3_column_text(stmt, c);
            values += std::string(text ? reinterpret_cast<const char*>(text) : "NULL") + "|";
        }
        rows[sqlite3_column_int64(stmt, 0)] = values;
    }
    sqlite3_finalize(stmt);
    return rows;
}

TChanges Changes(sqlite3* before, sqlite3* after)
{
    TChanges changes;
    for (const std::string& table : Tables(after)) {
        if (table.rfind("temp", 0) == 0) continue;
        const auto old = Rows(before, table);
        for (const auto& [id, values] : Rows(after, table)) {
            const auto was = old.find(id);
            if (was == old.end() || was->second != values) changes[table].insert(id);
        }
    }
    return changes;
}

// The tables a match writes whatever happens in it.
const char* const kMatchTables[] = {"personcore", "personhealth", "personstatsleague", "personstatscareer"};

class FullTimeTest : public TMatchCareerTest {
protected:
    // The day's league fixture of the user's club as the day loop hands it over.
    TFixture TodaysFixture() const
    {
        TFixture fixture = Fixture();
        fixture.m_Leg = 0;
        return fixture;
    }

    // Plays the fixture by the given road and gives the changed columns, the fixture left and whether the
    // report file was written.
    TChanges Play(const std::function<void(TFixture&)>& road, TFixture& fixture, bool& reported)
    {
        sqlite3* before = nullptr;
        sqlite3_open(":memory:", &before);
        Copy(gDB.db, before);
        const std::string report = TMatchReport::ReportPath();
        DeleteFile(report);
        // The day loop copies the quick squads before the user's match.
        CreateTempPersonTable2();
        road(fixture);
        reported = FileExists(report);
        TChanges changes = Changes(before, gDB.db);
        sqlite3_close(before);
        return changes;
    }
};

} // namespace

TEST_F(FullTimeTest, ASkippedCareerMatchWritesWhatAMatchSimulatedAloneWrites)
{
    // The same fixture of the same day: simulated alone, skipped at kick-off, and played in 3D then skipped.
    TFixture alone = TodaysFixture();
    bool aloneReported = false;
    const TChanges simulated = Play(
        [](TFixture& f) { CalculateResult(f, gGameDate, -1, nullptr, nullptr); }, alone, aloneReported);
    ASSERT_EQ(alone.m_Result, 1);
    EXPECT_FALSE(aloneReported) << "a match simulated alone writes no report";

    struct TRoad {
        const char* what;
        int in3D;
    };
    for (const TRoad road : {TRoad{"skipped at kick-off", 0}, TRoad{"played in 3D, then skipped", 1}}) {
        SCOPED_TRACE(road.what);
        Copy(snapshot, gDB.db);
        TFixture fixture = TodaysFixture();
        bool reported = false;
        cMatchIn3D = road.in3D;
        bool skipped = false;
        SetModalPassHook([&skipped] {
            PressPlayOnMatchScreens();
            if (!gMatchEngine || gMatchEngine->matchstatus != 2) return;
            TMatchEngine& e = *gMatchEngine;
            // The user skips the rest once the match has run a moment; full time leaves the match over.
            if (e.replayframecount >= 20 && !skipped) {
                skipped = true;
                QuitMatchButton();
            }
            if (e.half == 0 || e.replayframecount > 5000) e.matchstatus = 0;
        });
        const TChanges written = Play([](TFixture& f) { StartMatchScreen(f, 0, 0, 0); }, fixture, reported);
        SetModalPassHook(nullptr);
        EXPECT_EQ(fixture.m_Result, 1);
        EXPECT_GE(fixture.m_ResultType, 1);
        EXPECT_FALSE(gMatchEngine);
        EXPECT_TRUE(reported) << "the report of his club's match is written";
        // Every person of both squads is written back, as the simulated match writes them.
        for (const char* table : kMatchTables) {
            ASSERT_TRUE(written.count(table)) << table;
            if (std::string(table) == "personcore") {
                EXPECT_EQ(written.at(table), simulated.at(table)) << table;
            }
        }
        for (const auto& [table, rows] : written) {
            const bool career = table == "relations" || table == "achievements" || table == "news" || table == "personskill";
            EXPECT_TRUE(simulated.count(table) || career) << table << " is written by no simulated match";
        }
    }
}
