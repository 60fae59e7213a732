// Temporary lookup tables: snapshots of club and person that follow the base tables only when rebuilt.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "TinyWorld.h"
#include "data/Person.h"
#include "data/PersonQueries.h"
#include "data/SQLiter.h"
#include "data/TempTables.h"
#include "platform/Random.h"

namespace {

class TempTablesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(gDB.Open(":memory:", 1), 0);
        WriteTinyWorld(gDB);
    }
    void TearDown() override { gDB.Close(); }

    std::string Value(const std::string& sql)
    {
        sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
        std::string value = "<none>";
        if (gDB.StepQuery(stmt) == CSQL_ROW) value = gDB.P(stmt, sqlite3_column_name(stmt, 0));
        gDB.FinalizeQuery(stmt);
        return value;
    }
};

TEST_F(TempTablesTest, ARebuiltClubTableHoldsEachClubOnceWithTheFlagsOfTheRebuild)
{
    CreateTempClubTable();
    gDB.Query("UPDATE club SET simulate = 0 WHERE id = 1");
    EXPECT_EQ(Value("SELECT simulate FROM tempclub WHERE id = 1"), "1");  // a snapshot until rebuilt

    CreateTempClubTable();
    EXPECT_EQ(Value("SELECT COUNT(*) FROM tempclub"), "3");
    EXPECT_EQ(Value("SELECT COUNT(DISTINCT id) FROM tempclub"), "3");
    EXPECT_EQ(Value("SELECT simulate FROM tempclub WHERE id = 1"), "0");
    EXPECT_EQ(Value("SELECT name || '/' || strength || '/' || nation FROM tempclub WHERE id = 2"), "Ridge United/60/44");
    EXPECT_EQ(gDB.TransactionDepth(), 0);
}

TEST_F(TempTablesTest, ThePersonTableTakesTheSimulatedPersonsOrEveryone)
{
    CreateTempTables();
    EXPECT_EQ(Value("SELECT COUNT(*) FROM tempclub"), "3");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM tempperson"), "7");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM tempperson WHERE simulate <> 1"), "0");

    gDB.Query("UPDATE person SET simulate = 0");
    CreateTempPersonTable(1);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM tempperson"), "0");
    CreateTempPersonTable(0);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM tempperson"), "10");
    EXPECT_EQ(Value("SELECT classification || '/' || club || '/' || nationality || '/' || preferredformation || '/' || "
                    "globalrankF FROM tempperson WHERE id = 10"),
              "2/2/45/4/50.0");
    EXPECT_EQ(gDB.TransactionDepth(), 0);
}

TEST_F(TempTablesTest, TheSquadTableCarriesNationalityAndPreferredFormation)
{
    CreateTempPersonTable2();
    CreateTempPersonTable2();
    EXPECT_EQ(Value("SELECT COUNT(*) FROM tempperson2"), "10");
    EXPECT_EQ(Value("SELECT nationality || '/' || preferredformation || '/' || club || '/' || tacklingF || '/' || "
                    "paceF FROM tempperson2 WHERE id = 3"),
              "44/4/1/50.0/50.0");
}

TEST_F(TempTablesTest, QuickResultRanksAreRandomWithinNinetyNineAndDifferEachMatchDay)
{
    gDB.Query("BEGIN;");
    for (int id = 11; id <= 60; ++id) gDB.Query(TinyPerson(id, "Extra", 0, 44, 1, 1, 500.0f));
    gDB.Query("COMMIT;");

    SetUpTempPersonTableForQuickResult();
    EXPECT_EQ(Value("SELECT COUNT(*) FROM tempperson3"), "57");  // simulated persons only
    EXPECT_EQ(Value("SELECT COUNT(*) FROM tempperson3 t JOIN person p ON p.id = t.id "
                    "WHERE ABS(t.globalrankF - p.globalrankF) > 99 OR t.club <> p.club OR t.nation <> p.nationality "
                    "OR t.position <> p.position"),
              "0");
    const std::string first = Value("SELECT group_concat(globalrankF) FROM tempperson3");

    SetUpTempPersonTableForQuickResult();
    EXPECT_EQ(Value("SELECT COUNT(*) FROM tempperson3"), "57");
    EXPECT_NE(Value("SELECT group_concat(globalrankF) FROM tempperson3"), first);
}

// A side read on demand sees the rows and draws of the whole table: the same picks, SQL random() left at
// the same place, and a team's rows put in once however often it is read.
TEST_F(TempTablesTest, SidesReadOnDemandPickAsTheWholeTableDoes)
{
    gDB.Query("BEGIN;");
    for (int id = 11; id <= 60; ++id)
        gDB.Query(TinyPerson(id, "Extra", 0, 44 + id % 2, 1 + id % 2, 1, 400.0f + static_cast<float>(id % 5)));
    gDB.Query("COMMIT;");
    const auto picks = [&](bool onDemand) {
        SeedRnd(11);
        if (onDemand) SetUpTempPersonTableForQuickResultOnDemand();
        else SetUpTempPersonTableForQuickResult();
        std::string all;
        for (const auto& [byNation, team] : {std::pair{false, 1}, {true, 45}, {false, 2}, {false, 1}, {true, 44}}) {
            if (onDemand) ReadyTempPersonTable3(byNation, team);
            all += Value(std::string("SELECT group_concat(id) FROM (SELECT id FROM tempperson3 WHERE ") +
                         (byNation ? "nation = " : "club = ") + std::to_string(team) +
                         " AND (position = 3 OR position = 2) ORDER BY globalrankF+(random() % 50) DESC LIMIT 5)") +
                   ";";
        }
        return all + Value("SELECT count() FROM tempperson3") + ";" + std::to_string(SqlRandom().Next());
    };
    const std::string whole = picks(false);
    EXPECT_EQ(picks(true), whole);
    EXPECT_NE(whole.find(";57;"), std::string::npos) << whole;
}

// Picks made from the drawn rows give the ids, in order, and the draws of the SQL query over the whole table,
// ties of rank and of drawn key included.
TEST_F(TempTablesTest, PicksFromTheDrawnRowsMatchTheQueryOfTheWholeTable)
{
    gDB.Query("BEGIN;");
    for (int id = 11; id <= 80; ++id)
        gDB.Query(TinyPerson(id, "Extra", 1 + id % 2, 44 + id % 2, 1 + id % 8, 1, 400.0f + static_cast<float>(id % 3)));
    // Ranks left empty tie with each other whatever is drawn.
    gDB.Query("UPDATE person SET globalrankF = NULL WHERE id IN (12, 13, 16, 17, 24, 32)");
    gDB.Query("COMMIT;");
    struct TCase {
        bool byNation;
        int team;
        int excluded;
        std::vector<int> positions;
        int limit;
    };
    const TCase cases[] = {
        {false, 1, 0, {1}, 1},          {false, 2, 13, {3, 2}, 5},     {true, 45, 0, {4, 5, 6}, 5},
        {true, 44, 21, {7, 8}, 3},      {false, 1, 0, {2, 3, 4, 5, 6, 7, 8}, 40},
    };
    const auto picks = [&](bool kept) {
        SeedRnd(23);
        if (kept) SetUpTempPersonTableForMatchDay(true);
        else SetUpTempPersonTableForQuickResult();
        EXPECT_EQ(QuickPicksFromKeptRows(), kept);
        std::string all;
        for (const TCase& c : cases) {
            if (kept) {
                for (int id : PickKeptQuickGroup(c.byNation, c.team, c.excluded, c.positions, c.limit))
                    all += std::to_string(id) + ",";
            } else {
                std::string in;
                for (int p : c.positions) in += (in.empty() ? "" : ", ") + std::to_string(p);
                sqlite3_stmt* stmt = gDB.PrepareQuery(
                    std::string("SELECT id FROM tempperson3 WHERE ") + (c.byNation ? "nation" : "club") + " = " +
                    std::to_string(c.team) + " AND id <> " + std::to_string(c.excluded) + " AND position IN (" + in +
                    ") ORDER BY globalrankF+(random() % 50) DESC LIMIT " + std::to_string(c.limit));
                while (gDB.StepQuery(stmt) == CSQL_ROW) all += std::to_string(sqlite3_column_int(stmt, 0)) + ",";
                gDB.FinalizeQuery(stmt);
            }
            all += ";";
        }
        return all + std::to_string(SqlRandom().Next());
    };
    const std::string whole = picks(false);
    EXPECT_EQ(picks(true), whole);
    EXPECT_EQ(whole.find(";;"), std::string::npos) << whole;
}

// The nationality index leaves a nation's pool, tied ranks included, in the order of the whole table's scan.
TEST_F(TempTablesTest, ANationsPoolReadsTheSameRowsThroughTheNationalityIndex)
{
    gDB.Query("BEGIN;");
    for (int id = 11; id <= 40; ++id)
        gDB.Query(TinyPerson(id, "Extra", 0, 44 + id % 2, 1, 1, 400.0f + static_cast<float>(id % 3)));
    gDB.Query("COMMIT;");
    CreateTempPersonTable2();
    const std::string pool = "SELECT group_concat(id) FROM (SELECT id FROM tempperson2 WHERE nationality = 44 AND "
                             "classification = 0 ORDER BY globalrankF DESC LIMIT 7)";
    const std::string scanned = Value(pool);
    ReadyTempPersonTable2ByNationality();
    EXPECT_EQ(Value("SELECT count() FROM sqlite_temp_master WHERE name = 'tempperson2_nation'"), "1");
    EXPECT_EQ(Value(pool), scanned);
}

// A copy made for some teams reads their squads and pools as the whole copy does, a player on loan included;
// a team read beyond the copy has its rows put in first.
TEST_F(TempTablesTest, ACopyForTeamsReadsTheirSquadsAsTheWholeCopyDoes)
{
    gDB.Query("BEGIN;");
    for (int id = 11; id <= 40; ++id)
        gDB.Query(TinyPerson(id, "Extra", id % 2, 44 + id % 2, 1 + id % 3, 1, 400.0f + static_cast<float>(id % 4)));
    gDB.Query("UPDATE person SET onloanto = 2 WHERE id = 14");
    gDB.Query("UPDATE person SET consistency = id % 9 + 1");
    gDB.Query("COMMIT;");
    const auto reads = [](const std::vector<std::pair<int, int>>& modeTeams) {
        std::string all;
        for (const auto& [mode, team] : modeTeams) {
            SelectPerson(team, mode, 1);
            for (const TPersonPtr& p : gPersonList)
                all += std::to_string(p->m_Id) + "/" + std::to_string(p->m_AbConsistency) + ",";
            all += ";";
        }
        return all;
    };
    const std::vector<std::pair<int, int>> clubs = {{1, 1}, {1, 2}}, nations = {{2, 44}, {2, 45}};
    CreateTempPersonTable2();
    const std::string wholeClubs = reads(clubs), wholeNations = reads(nations), wholeBeyond = reads({{1, 3}});
    EXPECT_NE(wholeClubs.find("14/"), std::string::npos) << wholeClubs;

    CreateTempPersonTable2ForTeams(false, {1, 2});
    EXPECT_EQ(Value("SELECT count() FROM tempperson2 WHERE club = 3 AND onloanto = 0"), "0");
    EXPECT_EQ(reads(clubs), wholeClubs);
    EXPECT_EQ(reads({{1, 3}}), wholeBeyond);
    CreateTempPersonTable2ForTeams(true, {44, 45});
    EXPECT_EQ(reads(nations), wholeNations);
}

TEST_F(TempTablesTest, AMatchDayWithoutTheQuickTablesDropsThemAndDrawsAsBuildingThemWould)
{
    // A match day without the quick tables moves SQL random() on as far as building them does.
    SeedRnd(7);
    SetUpTempPersonTableForQuickResult();
    const uint64_t afterBuild = SqlRandom().Next();
    CreateTempPersonTable2();
    SeedRnd(7);
    SkipTempPersonTablesForQuickResult();
    EXPECT_EQ(SqlRandom().Next(), afterBuild);
    EXPECT_EQ(Value("SELECT count() FROM sqlite_temp_master WHERE name IN ('tempperson2', 'tempperson3')"), "0");
}

TEST_F(TempTablesTest, TheFrequentLookupsFindTheirRowsThroughAnIndex)
{
    CreateTempTables();
    CreateTempPersonTable2();
    ReadyTempPersonTable2ByNationality();
    SetUpTempPersonTableForQuickResult();
    const char* lookups[] = {
        "SELECT id FROM tempclub WHERE nation=44 AND simulate = 1",
        "SELECT position, secondposition, side FROM tempperson WHERE club = 1 AND classification = 0",
        "SELECT position, secondposition, side FROM tempperson WHERE nationality = 44 AND classification = 0",
        "SELECT * FROM tempperson2 WHERE club = 1",
        "SELECT * FROM tempperson2 WHERE onloanto = 1",
        "SELECT * FROM tempperson2 WHERE nationality = 44 AND classification = 0",
        "SELECT id FROM tempperson3 WHERE club = 1 AND id <> 5 ORDER BY globalrankF DESC",
        "SELECT id FROM tempperson3 WHERE nation = 44 AND id <> 5 ORDER BY globalrankF DESC",
    };
    for (const char* lookup : lookups) {
        std::string plan;
        sqlite3_stmt* stmt = gDB.PrepareQuery(std::string("EXPLAIN QUERY PLAN ") + lookup);
        while (gDB.StepQuery(stmt) == CSQL_ROW) plan += gDB.P(stmt, "detail") + "; ";
        gDB.FinalizeQuery(stmt);
        EXPECT_NE(plan.find("USING"), std::string::npos) << lookup << ": " << plan;
        EXPECT_EQ(plan.find("TEMP B-TREE"), std::string::npos) << lookup << ": " << plan;
    }
}

} // namespace
