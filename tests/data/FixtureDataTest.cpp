// Fixture tables: their creation, loading filters and order, the tie rules, the names of teams still to
// be decided, the single-value queries and the promotion-place look-ups.
#include <algorithm>
#include <utility>
#include <vector>

#include "SeasonWorld.h"

namespace {

// Checks the fixture tables by writing a few rows for small invented competitions and reading them
// back through the loaders and look-up functions. Rows go in through helpers or plain SQL on the
// shared database gDB. Answers come back as return values or, for the loaders, in the global
// gFixtureList, which a further load replaces. A test therefore makes a competition's table first,
// then adds rows, and reads gFixtureList before loading again. Several tests change a row with an
// UPDATE and ask the same question twice, so that the one changed column explains the changed
// answer.
class FixtureDataTest : public SeasonWorld {};

// Two competitions are made because SQLite index names are unique in the whole database, so index
// names not tied to the competition could serve one table only.
TEST_F(FixtureDataTest, EveryFixturesTableGetsItsOwnDateRoundAndUnplayedIndexes)
{
    CreateFixturesTable(2011);
    CreateFixturesTable(2012);
    // SQLite reserves names beginning with sqlite_ for its own objects, so leaving them out counts
    // just the indexes made on purpose.
    EXPECT_EQ(Count("SELECT name FROM sqlite_master WHERE type = 'index' AND name NOT LIKE 'sqlite_%' AND tbl_name = 'fixtures2011'"), 4);
    EXPECT_EQ(Count("SELECT name FROM sqlite_master WHERE type = 'index' AND name NOT LIKE 'sqlite_%' AND tbl_name = 'fixtures2012'"), 4);
    // A second season drops the table and makes it again.
    AddFixture(2011, 1, 2008, 8, 9, 1, 0, 1001, 1002);
    // Dropping a table in SQLite drops its indexes too, so the count of 4 below shows that they
    // were made again and not merely left over.
    CreateFixturesTable(2011);
    EXPECT_EQ(Count("SELECT id FROM fixtures2011"), 0);
    EXPECT_EQ(Count("SELECT name FROM sqlite_master WHERE type = 'index' AND name NOT LIKE 'sqlite_%' AND tbl_name = 'fixtures2011'"), 4);
}

// Follows two fixtures from memory to the table and back. Fixture 1 is round 2 on 16 August,
// fixture 2 is round 1 on 9 August, so coming back as 2, 1 proves the sort and not the order of
// writing.
TEST_F(FixtureDataTest, FixturesWrittenFromTheListComeBackByRoundOrDateInOrder)
{
    AddCompetition(2011);
    AddClub(1001, 2011);
    AddClub(1002, 2011);
    CreateFixturesTable(2011);
    // Made out of order; the loader sorts by round, then date.
    TFixture::Create(1, 2008, 8, 16, 2, 0, 1, 0, 1002, 1001, 0, 0, 0, 0, 0, 0, 0, 0, 2011, 0);
    TFixture::Create(2, 2008, 8, 9, 1, 0, 1, 0, 1001, 1002, 1, 1, 3, 1, 0, 0, 0, 0, 2011, 0);
    InsertFixtures(2011);

    // Round 0 and the date 9999, 99, 99 keep both fixtures, and -1 as the last argument accepts
    // whatever result they have.
    SelectFixtures(2011, 0, 9999, 99, 99, 1, -1);
    ASSERT_EQ(gFixtureList.size(), 2u);
    EXPECT_EQ(gFixtureList[0]->m_Id, 2);
    EXPECT_EQ(gFixtureList[0]->m_Score1, 3);
    EXPECT_EQ(gFixtureList[0]->m_HomeTeamName, "C1001");
    // No hour was passed to Create, so 15 is the kick-off hour a loaded fixture gets by itself.
    EXPECT_EQ(gFixtureList[0]->m_FixtureDate.Hour, 15);

    SelectFixtures(2011, 2, 9999, 99, 99, 1, -1);
    ASSERT_EQ(gFixtureList.size(), 1u);
    EXPECT_EQ(gFixtureList[0]->m_Id, 1);
    SelectFixtures(2011, 0, 2008, 8, 9, 1, -1);
    ASSERT_EQ(gFixtureList.size(), 1u);
    EXPECT_EQ(gFixtureList[0]->m_Id, 2);
    // Fixture 2 lies on this date but has result 1, so asking for result 0 leaves the list empty.
    SelectFixtures(2011, 0, 2008, 8, 9, 1, 0);
    EXPECT_TRUE(gFixtureList.empty());

    // Teams and result go back through the update; the date through its own.
    SelectFixtures(2011, 1, 9999, 99, 99, 1, -1);
    gFixtureList[0]->m_Score2 = 4;
    gFixtureList[0]->m_FixtureDate.Set_DateSerial(2008, 8, 10);
    // Scores and date are written by separate calls. A caller that changes both needs both, which
    // is why the two values are checked after one fresh read.
    TFixture::UpdateAllFixtures(1);
    gFixtureList[0]->UpdateFixtureDateInDb(1);
    const auto reread = TFixture::SelectFixture(2, 2011);
    EXPECT_EQ(reread->m_Score2, 4);
    EXPECT_EQ(reread->m_FixtureDate.Day, 10);
    // An unknown id still gives an object that can be dereferenced; its m_Id of 0 tells the caller
    // that nothing was found.
    EXPECT_EQ(TFixture::SelectFixture(99, 2011)->m_Id, 0);
}

// One tie as seen from its deciding match, where 1001 is at home and 1002 away. The first leg was
// played the other way round, so firstLeg1 holds the goals of 1002 and firstLeg2 those of 1001.
struct TTieCase {
    const char* name;
    int leg;
    int score1, score2, pens1, pens2;
    int firstLeg1, firstLeg2;  // the first leg, played at the away team's ground
    int winner;                // 1 home, 2 away, 0 none
};

// In the case of 1-0 after 2-1 the aggregate is 2-2, and 1001 wins by its one goal away against
// none. In 2-1 after 1-0 it is again 2-2, but there 1002 has the away goal. A tie level on
// everything without penalties goes to the visitors in a second leg, while a single match has no
// winner.
TEST_F(FixtureDataTest, TiesAreDecidedByGoalsAggregateAwayGoalsAndPenalties)
{
    const TTieCase cases[] = {
        {"single match won at home", 1, 2, 1, 0, 0, 0, 0, 1},
        {"level single match won on penalties", 1, 2, 2, 4, 3, 0, 0, 1},
        {"level single match without penalties", 1, 2, 2, 0, 0, 0, 0, 0},
        {"second leg 1-0 after 2-1 away: away goals", 2, 1, 0, 0, 0, 2, 1, 1},
        {"second leg 2-1 after 1-0 away: away goals for the visitors", 2, 2, 1, 0, 0, 1, 0, 2},
        {"aggregate decides", 2, 3, 0, 0, 0, 2, 1, 1},
        {"level on everything, no shoot-out recorded", 2, 1, 1, 0, 0, 1, 1, 2},
        {"level on everything, shoot-out won at home", 2, 1, 1, 5, 4, 1, 1, 1},
    };
    AddCompetition(2015, {{"competitiontype", "1"}});
    for (const TTieCase& tie : cases) {
        // Making the table again removes the first leg of the case before, which has the same
        // teams and round and would otherwise be found as well.
        CreateFixturesTable(2015);
        AddFixture(2015, 1, 2008, 9, 1, 1, 1, 1002, 1001, 1, tie.firstLeg1, tie.firstLeg2);
        // The deciding match stays in memory and is not written; the table holds just the first
        // leg, with the teams swapped.
        TFixture fixture;
        fixture.m_CompetitionId = 2015;
        fixture.m_Round = 1;
        fixture.m_Leg = tie.leg;
        fixture.m_HomeTeam = 1001;
        fixture.m_AwayTeam = 1002;
        fixture.m_Score1 = tie.score1;
        fixture.m_Score2 = tie.score2;
        fixture.m_Pens1 = tie.pens1;
        fixture.m_Pens2 = tie.pens2;
        const int expected = tie.winner == 1 ? 1001 : (tie.winner == 2 ? 1002 : CNO_WINNER);
        EXPECT_EQ(fixture.GetWinningTeam(), expected) << tie.name;
        // The losing team is 1001 whenever the home side has not won. That includes the undecided
        // single match, so a caller has to test GetWinningTeam for CNO_WINNER first.
        EXPECT_EQ(fixture.GetLosingTeam(), tie.winner == 1 ? 1002 : 1001) << tie.name;
    }
}

// While the tie is open both teams are named, and once it has a result the winner alone is. The
// last argument picks the short name with 1 and the long one with 0.
TEST_F(FixtureDataTest, UndecidedTeamsAreNamedByTheTieTheyComeFrom)
{
    AddCompetition(2015, {{"competitiontype", "1"}});
    AddCompetition(2016, {{"competitiontype", "1"}});
    AddClub(1001, 2011);
    AddClub(1002, 2011);
    AddClub(1003, 2011);
    CreateFixturesTable(2015);
    AddFixture(2015, 1, 2008, 9, 1, 1, 1, 1001, 1002);
    EXPECT_EQ(GetPlaceholderTeamName(2015, 1, 0, 1), "C1001 or C1002");
    gDB.Query("UPDATE fixtures2015 SET result = 1, score1 = 0, score2 = 1 WHERE id = 1");
    EXPECT_EQ(GetPlaceholderTeamName(2015, 1, 0, 1), "C1002");
    EXPECT_EQ(GetPlaceholderTeamName(2015, 1, 0, 0), "Club 1002");

    // A fixture of the next round whose away team is the winner of that tie.
    CreateFixturesTable(2016);
    // The last value, 2015, is the competition of the tie, so the name is looked up in another
    // table than the fixture's own.
    ASSERT_EQ(gDB.Query("INSERT INTO fixtures2016 VALUES(1, 2008, 10, 1, 1, 0, 2, 1, 1003, 1, -2, 0, 0, 0, 0, 0, "
                        "0, 0, 2015)"),
              0);
    const auto next = TFixture::SelectFixture(1, 2016);
    EXPECT_EQ(next->m_AwayTeamName, "C1002");
    // A real team against a slot not yet filled: the slot has no name.
    gDB.Query("UPDATE fixtures2016 SET awayteam = -4, result = 0 WHERE id = 1");
    EXPECT_EQ(TFixture::SelectFixture(1, 2016)->m_AwayTeamName, "");
    EXPECT_EQ(TFixture::SelectFixture(1, 2016)->m_HomeTeamName, "C1003");
}

// Four rows cover the special cases: two played matches, a replay without a result, and a later
// round with a zero date.
TEST_F(FixtureDataTest, TableQueriesAnswerForRoundsDatesAndReplays)
{
    CreateFixturesTable(2015);
    // An empty table counts as fully played, since no row is waiting for a result.
    EXPECT_EQ(AllFixturesPlayed(2015), 1);
    EXPECT_FALSE(GetLastFixtureDate(2015, 1).has_value());
    AddFixture(2015, 1, 2008, 9, 1, 1, 1, 1001, 1002, 1, 1, 1, 0, 0, 3);
    AddFixture(2015, 2, 2008, 9, 3, 1, 1, 1003, 1004, 1, 2, 0, 0, 0, 4);
    AddFixture(2015, 3, 2008, 9, 10, 1, 3, 1002, 1001);  // the replay, still to play
    AddFixture(2015, 4, 0, 0, 0, 2, 1, -1, -2);          // an undated later round
    gDB.Query("UPDATE fixtures2015 SET result = 1 WHERE id = 4");
    // The replay is now the one row without a result, and it does not count as unplayed.
    EXPECT_EQ(AllFixturesPlayed(2015), 1);
    EXPECT_EQ(GetLastRound(2015), 2);
    EXPECT_EQ(HasLaterRounds(2015, 1), 1);
    EXPECT_EQ(HasLaterRounds(2015, 2), 0);
    EXPECT_EQ(IsTeamInFixtures(2015, 1004), 1);
    EXPECT_EQ(IsTeamInFixtures(2015, 1005), 0);
    EXPECT_EQ(GetTeamGroupNo(1003, 2015), 4);
    // With 1 the replay on the 10th is passed over and the 3rd is last; with 0 the replay counts.
    EXPECT_EQ(GetLastFixtureDate(2015, 1)->Day, 3);
    EXPECT_EQ(GetLastFixtureDate(2015, 0)->Day, 10);
    // The undated row would sort before the others as 0-0-0, so it has to be left out of the
    // search for the first date.
    EXPECT_EQ(GetFirstFixtureDate(2015)->Day, 1);
    TDateTime day;
    day.Set_DateSerial(2008, 9, 3);
    EXPECT_EQ(CompetitionHasFixtureOnDate(day, 99, 2015), 1);
    EXPECT_EQ(CompetitionHasFixtureOnDate(day, 0, 2015), 0);
    // A missing table reads as no rows.
    EXPECT_EQ(GetLastRound(4444), 0);
    EXPECT_EQ(AllFixturesPlayed(4444), 1);
}

TEST_F(FixtureDataTest, ADaysFixturesAreCountedAndMatchedByResultAsSqlComparesThem)
{
    CreateFixturesTable(2017);
    AddFixture(2017, 1, 2008, 9, 6, 1, 0, 1001, 1002, 1);   // played
    AddFixture(2017, 2, 2008, 9, 6, 1, 0, 1003, 1004, -1);  // a team still to come
    AddFixture(2017, 3, 2008, 9, 6, 1, 0, 1005, 1006);
    gDB.Query("UPDATE fixtures2017 SET result = NULL WHERE id = 3");
    AddFixture(2017, 4, 2008, 9, 7, 1, 0, 1001, 1003);  // the next day, unplayed
    TDateTime day;
    day.Set_DateSerial(2008, 9, 6);
    // The count ignores the result, so the rows with 1, -1 and NULL make 3.
    EXPECT_EQ(CountFixturesOnDate(day, 2017), 3);
    // A NULL result is not a result of 0; 99 asks for any fixture.
    for (const auto& [result, has] : std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {-1, 1}, {2, 0}, {99, 1}})
        EXPECT_EQ(CompetitionHasFixtureOnDate(day, result, 2017), has) << "result " << result;
    day.Set_DateSerial(2008, 9, 7);
    EXPECT_EQ(CompetitionHasFixtureOnDate(day, 0, 2017), 1);
    EXPECT_EQ(CountFixturesOnDate(day, 2017), 1);
    EXPECT_EQ(CountFixturesOnDate(day, 4444), 0);
}

TEST_F(FixtureDataTest, AClubsFixturesComeFromEveryClubCompetitionWhoseDrawHasNoOpenPlace)
{
    AddCompetition(2018);
    AddCompetition(2019);
    AddCompetition(2020, {{"level", "1"}});  // nations' fixtures are not a club's
    for (int comp : {2018, 2019, 2020}) CreateFixturesTable(comp);
    AddFixture(2018, 1, 2008, 8, 9, 1, 0, 1001, 1002);
    AddFixture(2018, 2, 2008, 8, 16, 2, 0, 1002, 1003);
    AddFixture(2018, 3, 2008, 8, 23, 3, 0, 1003, 1001);
    AddFixture(2019, 1, 2008, 9, 2, 1, 1, 1004, -1);  // an open place of the draw, still to play
    AddFixture(2019, 2, 2008, 9, 9, 1, 1, 1001, 1005);
    AddFixture(2020, 1, 2008, 9, 6, 1, 0, 1001, 1002);
    // SelectClubFixtures is given just the club, so the competitions are loaded beforehand.
    TCompetition::SelectCompetitionsAll();
    const auto found = [] {
        std::vector<std::pair<int, int>> ids;
        for (const auto& fixture : gFixtureList) ids.emplace_back(fixture->m_CompetitionId, fixture->m_Id);
        // Sorting by competition and id makes the comparison independent of the order in which the
        // competitions were searched.
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    SelectClubFixtures(1001);
    // Fixture 2 of 2019 has club 1001 in it, yet it is held back by the unplayed -1 slot in
    // another fixture of that cup.
    EXPECT_EQ(found(), (std::vector<std::pair<int, int>>{{2018, 1}, {2018, 3}}));
    // Once the open place's match is played the cup's fixture counts.
    gDB.Query("UPDATE fixtures2019 SET result = 1 WHERE id = 1");
    SelectClubFixtures(1001);
    EXPECT_EQ(found(), (std::vector<std::pair<int, int>>{{2018, 1}, {2018, 3}, {2019, 2}}));
}

TEST_F(FixtureDataTest, LookUpsSeeATableMadeOrMadeAgainAfterThem)
{
    TDateTime day;
    day.Set_DateSerial(2008, 9, 3);
    // Asked while the table is missing, then once it is made.
    EXPECT_EQ(CompetitionHasFixtureOnDate(day, 99, 2016), 0);
    // The repeated question makes sure that a missing table gives the same answer on a later
    // look-up, before the table appears.
    EXPECT_EQ(CompetitionHasFixtureOnDate(day, 99, 2016), 0);
    CreateFixturesTable(2016);
    AddFixture(2016, 1, 2008, 9, 3, 1, 1, 1001, 1002);
    EXPECT_EQ(CompetitionHasFixtureOnDate(day, 99, 2016), 1);
    SelectFixtures(2016, 0, 2008, 9, 3, 1, -1);
    EXPECT_EQ(gFixtureList.size(), 1u);
    // A new season's table holds none of the old rows.
    CreateFixturesTable(2016);
    EXPECT_EQ(CompetitionHasFixtureOnDate(day, 99, 2016), 0);
    SelectFixtures(2016, 0, 2008, 9, 3, 1, -1);
    EXPECT_TRUE(gFixtureList.empty());
}

TEST_F(FixtureDataTest, RulePlacesChainCompetitionsButPositionsDoNot)
{
    // Place 1 is a position, 1, while the other two carry 100 and 103. Both 2011 and 2012 lead
    // into 2015, but the parent found is 2012, through its 103.
    AddPlace(1, 2011, 1, 161);
    AddPlace(2, 2011, 100, 2015);
    AddPlace(3, 2012, 103, 2015);
    EXPECT_EQ(GetFirstRuleParentId(2015), 2012);
    EXPECT_EQ(GetFirstRuleParentId(161), 0);
    EXPECT_EQ(GetFirstRuleTargetId(2012), 2015);
    // A target is reported by its own id and not by 1, while 0 means that no place leads there.
    EXPECT_EQ(IsPromotionTarget(161), 161);
    EXPECT_EQ(IsPromotionTarget(2011), 0);
    AddCompetition(2012, {{"groups", "2"}});
    EXPECT_EQ(CheckCupForPreviousRounds(2015), 1);
    EXPECT_EQ(CheckCupForPreviousRounds(161), 0);
}

} // namespace
