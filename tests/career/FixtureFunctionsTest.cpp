// Continental entries at a nation's season end and for unsimulated nations, the run-once competitions'
// removal, and the counting and closing of overdue fixtures.
#include <fstream>
#include <vector>

#include "../data/SeasonWorld.h"
#include "TestSupport.h"
#include "career/DayLoop.h"
#include "data/Nation.h"

namespace {

// Each test seeds its rows through the SeasonWorld helpers, loads the competitions with
// SelectCompetitionsAll, calls the career functions and reads the outcome back from the database.
// The seeding has to come first, because the functions work on the loaded competitions as well as
// on the tables. The date in gGameDate decides both which season rules apply and which fixtures
// are overdue.
class FixtureFunctionsTest : public SeasonWorld {
protected:
    // Gives the id of the continental competition the club is entered in, 0 for none.
    int Entry(int club) { return GetDbInt("continentalcompetition1", "club", club); }
    // Each competition has its own fixtures table, named by its id. Result 0 is an open fixture, 1
    // a closed one.
    int Result(int comp, int id) { return GetDbInt("result", "fixtures" + std::to_string(comp), id); }
};

TEST_F(FixtureFunctionsTest, AFinishedNationHandsOutItsPlacesLeaguesFirst)
{
    AddCompetition(2005, {{"competitiontype", "1"}, {"status", "0"}});
    AddCompetition(2011);
    AddCompetition(161, {{"locale", "1"}, {"based", "6"}});
    AddCompetition(162, {{"locale", "1"}, {"based", "6"}});
    CreateLeagueTable(2011);
    for (int i = 1; i <= 6; ++i) {
        // Club 1006 starts with last season's entry in 161, which must be gone once the nation's
        // places are handed out.
        AddClub(1000 + i, 2011, 50, 10, i == 6 ? 161 : 0);
        // The last value falls from 99 for club 1001 to 94 for club 1006, so the clubs finish in
        // the order of their ids.
        gDB.Query("INSERT INTO league2011 VALUES(" + std::to_string(1000 + i) + ", 1, 10, 0, 0, 0, 0, 0, " +
                  std::to_string(100 - i) + ")");
    }
    AddClub(3001, 0, 50, 11, 161);  // another nation's entry stays
    CreateFixturesTable(2011);
    // The only league fixture already has its result, so the cup final alone keeps nation 10
    // unfinished.
    AddFixture(2011, 1, 2009, 5, 9, 1, 0, 1001, 1002, 1, 1, 0);
    CreateFixturesTable(2005);
    AddFixture(2005, 1, 2009, 5, 20, 1, 1, 1001, 1004);  // the cup final, still to play
    // The cup's place is added before the league's. Handing places out in this order would give
    // the champions 162 instead of 161.
    AddPlace(1, 2005, CQUAL_WINNING_TEAM_ELSE_LOSING, 162);
    AddPlace(2, 2011, 1, 161);
    AddPlace(3, 2011, 2, 162);
    TCompetition::SelectCompetitionsAll();

    // With the final open nothing may move: 1006 keeps its old entry and the league leaders get
    // none yet.
    CheckLeagueCompleted({"10"});
    EXPECT_EQ(Entry(1006), 161);
    EXPECT_EQ(Entry(1001), 0);

    // The champions also win the cup: the beaten finalist takes the cup's place.
    gDB.Query("UPDATE fixtures2005 SET result = 1, score1 = 2, score2 = 1");
    // League places come first: 1001 gets 161 and 1002 gets 162. Cup winner 1001 is then already
    // placed, so the loser 1004 gets 162.
    CheckLeagueCompleted({"10", "11"});
    EXPECT_EQ(Entry(1001), 161);
    EXPECT_EQ(Entry(1002), 162);
    EXPECT_EQ(Entry(1004), 162);
    EXPECT_EQ(Entry(1003), 0);
    EXPECT_EQ(Entry(1006), 0);
    EXPECT_EQ(Entry(3001), 161);
}

TEST_F(FixtureFunctionsTest, UnsimulatedNationsGetFreshEntriesFromTheThirdSeason)
{
    AddNation(10, 6, 70);
    AddNation(20, 6, 60);
    gDB.Query("UPDATE nation SET simulate = 0 WHERE id = 20");
    // The competition belongs to nation 20 and is not simulated, so its places can't come from a
    // finished table.
    AddCompetition(2021, {{"based", "20"}, {"simulate", "0"}});
    AddCompetition(161, {{"locale", "1"}, {"based", "6"}});
    for (int i = 1; i <= 8; ++i) AddClub(2000 + i, 2021, 90 - i, 20, i == 8 ? 163 : 0);
    // A club of the simulated nation 10, whose entry must survive both calls.
    AddClub(1001, 2011, 50, 10, 161);
    AddPlace(1, 2021, 1, 161);
    AddPlace(2, 2021, 2, 161);
    TNation::SelectNationsAll();
    TCompetition::SelectCompetitionsAll();

    // In the second season only the run-once competitions go; the entries stay.
    gGameDate.Set_DateSerial(2009, 7, 1);
    DoContinentalPromotionsForNonSimulatedNations(6);
    // The one club counted is 1001; nation 20 has received nothing yet.
    EXPECT_EQ(Count("SELECT id FROM club WHERE continentalcompetition1 = 161"), 1);
    EXPECT_EQ(Entry(2008), 163);

    gGameDate.Set_DateSerial(2010, 7, 1);
    DoContinentalPromotionsForNonSimulatedNations(6);
    // Two places lead to 161, so two clubs of nation 20 enter it. Which two is left open here.
    EXPECT_EQ(Count("SELECT id FROM club WHERE nation = 20 AND continentalcompetition1 = 161"), 2);
    EXPECT_EQ(Count("SELECT id FROM club WHERE continentalcompetition1 = 163"), 0);
    EXPECT_EQ(Entry(1001), 161);
}

TEST_F(FixtureFunctionsTest, RunOnceCompetitionsAreDeletedInTheSecondSeason)
{
    TTempFolder folder;
    const std::string file = folder / "RunOnceComps.ini";
    // Covers an id, an empty line, a line without a number, and an id with blanks and a carriage
    // return around it. The temporary stream closes at the end of the statement, so the file is
    // complete before it is read.
    std::ofstream(file) << "163\n\nnone\n 164 \r\n";
    KeepLog();
    SetUpRunOnceComps(file);
    EXPECT_EQ(listRunOnceComps, (std::vector<std::string>{"163", "164"}));
    EXPECT_TRUE(Logged("no competition id in line: none"));

    // 161 is not in the file and must stay. Each competition gets a promotion place of its own, to
    // show that places go together with their competition.
    for (int id : {161, 163, 164}) {
        AddCompetition(id, {{"locale", "1"}, {"based", "6"}});
        AddPlace(id, id, 1, 170);
    }
    TCompetition::SelectCompetitionsAll();
    gGameDate.Set_DateSerial(2008, 12, 1);
    DoContinentalPromotionsForNonSimulatedNations(6);
    // In the first season the listed competitions are still needed, so all three remain.
    EXPECT_EQ(Count("SELECT id FROM competition"), 3);

    gGameDate.Set_DateSerial(2009, 7, 1);
    DoContinentalPromotionsForNonSimulatedNations(6);
    EXPECT_EQ(Count("SELECT id FROM competition WHERE id = 161"), 1);
    // Together with the count before, this shows that 161 is left and nothing else.
    EXPECT_EQ(Count("SELECT id FROM competition"), 1);
    EXPECT_EQ(Count("SELECT id FROM promotionplaces WHERE parentid = 161"), 1);
    EXPECT_EQ(Count("SELECT id FROM promotionplaces"), 1);
}

TEST_F(FixtureFunctionsTest, OverdueFixturesOfSimulatedCompetitionsAreClosed)
{
    AddCompetition(2010);  // simulated, but without fixtures yet
    AddCompetition(2011);
    AddCompetition(2012, {{"simulate", "0"}});
    CreateFixturesTable(2011);
    CreateFixturesTable(2012);
    AddFixture(2011, 1, 2009, 2, 28, 1, 0, 1001, 1002);
    AddFixture(2011, 2, 2009, 3, 1, 1, 0, 1003, 1004);
    // Overdue and open, but with a score of 2:1 already entered; closing must keep that score.
    AddFixture(2011, 3, 2008, 12, 20, 1, 0, 1001, 1003, 0, 2, 1);
    AddFixture(2011, 4, 2009, 4, 1, 1, 0, 1002, 1004);
    AddFixture(2012, 1, 2009, 2, 1, 1, 0, 2001, 2002);
    TCompetition::SelectCompetitionsAll();
    gGameDate.Set_DateSerial(2009, 3, 1);
    CloseOverdueFixtures();
    EXPECT_EQ(Result(2011, 1), 1);
    // A fixture of today is not overdue, only one from an earlier day.
    EXPECT_EQ(Result(2011, 2), 0);
    EXPECT_EQ(Result(2011, 3), 1);
    EXPECT_EQ(GetDbInt("score1", "fixtures2011", 3), 2);
    EXPECT_EQ(Result(2011, 4), 0);
    EXPECT_EQ(Result(2012, 1), 0);
}

TEST_F(FixtureFunctionsTest, OverdueRowsAreCountedAndClosedAlikeWithOrWithoutTheUnplayedIndexes)
{
    AddCompetition(2011);
    AddCompetition(2013);
    CreateFixturesTable(2011);
    // Table 2013 as a save of an older build holds it: only the date and round indexes.
    gDB.Query("CREATE TABLE fixtures2013 (id INTEGER UNIQUE NOT NULL PRIMARY KEY, dateYY INTEGER, dateMM INTEGER, "
              "dateDD INTEGER, round INTEGER, groupno INTEGER, matchtype INTEGER, leg INTEGER, hometeam INTEGER, "
              "awayteam INTEGER, result INTEGER, resulttype INTEGER, score1 INTEGER, score2 INTEGER, pens1 INTEGER, "
              "pens2 INTEGER, prevgroup INTEGER, rank INTEGER, prevcompid INTEGER)");
    gDB.Query("CREATE INDEX dateindex2013 ON fixtures2013 (dateYY, dateMM, dateDD)");
    // The two flags differ for the row dated 0/0/0: it is closed but not counted. Rows with result
    // 1, -1 or NULL are neither. The rows of 20 December and 31 January catch a comparison that
    // looks at the month or the day without the year and month above it.
    struct TRow {
        int y, m, d, result;
        bool counted, closed;
    };
    // Today is 1 March 2009.
    const std::vector<TRow> rows = {
        {2009, 2, 28, 0, true, true},    {2009, 3, 1, 0, false, false},  {2008, 12, 20, 0, true, true},
        {2009, 1, 31, 0, true, true},    {2009, 4, 1, 0, false, false},  {2010, 1, 1, 0, false, false},
        {0, 0, 0, 0, false, true},       {2009, 2, 28, 1, false, false}, {2009, 2, 27, -1, false, false},
        {2009, 2, 26, 0, false, false},  // its result is made NULL below
    };
    for (int comp : {2011, 2013}) {
        for (size_t i = 0; i < rows.size(); ++i) {
            AddFixture(comp, static_cast<int>(i) + 1, rows[i].y, rows[i].m, rows[i].d, 1, 0, 1001, 1002, rows[i].result);
        }
        gDB.Query("UPDATE fixtures" + std::to_string(comp) + " SET result = NULL WHERE id = " +
                  std::to_string(rows.size()));
    }
    TCompetition::SelectCompetitionsAll();
    gGameDate.Set_DateSerial(2009, 3, 1);

    int counted = 0;
    // Three rows are counted and stand in both tables, which makes 6.
    for (const TRow& row : rows) counted += row.counted ? 2 : 0;
    EXPECT_EQ(CountOverdueFixtures(), counted);
    // The older table got the indexes on the way.
    EXPECT_EQ(Count("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 'fixtures2013' AND "
                    "(name = 'openindex2013' OR name = 'overdueindex2013')"),
              2);
    CloseOverdueFixtures();
    for (int comp : {2011, 2013}) {
        for (size_t i = 0; i < rows.size(); ++i) {
            const int id = static_cast<int>(i) + 1;
            // A closed row reads 1, and the last row, being NULL, reads 0. Each other row must
            // keep the result it was given.
            const int expected = rows[i].closed ? 1 : (id == static_cast<int>(rows.size()) ? 0 : rows[i].result);
            EXPECT_EQ(Result(comp, id), expected) << "fixtures" << comp << " row " << id;
        }
    }
    EXPECT_EQ(CountOverdueFixtures(), 0);
}

} // namespace
