// Promotion places: continental entries of simulated and unsimulated nations, the count of teams a
// competition receives, the run-once list and the club queries those use.
#include <fstream>

#include "TestSupport.h"
#include "SeasonWorld.h"
#include "data/ClubQueries.h"

namespace {

// Builds small leagues, cups and clubs in the test database, runs the promotion and counting code
// on them, then reads back the club table or the counts. A club's continental entry is the
// competition id in its continentalcompetition1 column, with 0 for none, and this is what Entry
// reads. Places take one of two routes: AddPlace rows are selected into gPromotionPlaceList and
// carried out together, or TPromotionPlace::Create makes a single place that is run directly. The
// league table has to exist before a place is settled from it.
class PromotionPlaceTest : public SeasonWorld {
protected:
    int Entry(int club) { return GetDbInt("continentalcompetition1", "club", club); }
    // A finished table of league 2011: club 1001 first down to 1000 + count.
    void FinishedLeague(int count)
    {
        CreateLeagueTable(2011);
        for (int i = 1; i <= count; ++i) {
            AddClub(1000 + i, 2011, 50, 10);
            // The last column falls from 99 for club 1001 by one a club, which makes the id order
            // the table order.
            gDB.Query("INSERT INTO league2011 VALUES(" + std::to_string(1000 + i) + ", 1, 10, 0, 0, 0, 0, 0, " +
                      std::to_string(100 - i) + ")");
        }
    }
};

TEST_F(PromotionPlaceTest, APlaceAlreadyQualifiedPassesItsEntryDownTheTable)
{
    AddCompetition(2011);
    AddCompetition(161, {{"locale", "1"}, {"based", "6"}});
    AddCompetition(162, {{"locale", "1"}, {"based", "6"}});
    FinishedLeague(6);
    // Third place is due the entry to 161, but 1003 already holds 162. The place therefore moves
    // on to 1004, and m_Place changes from 3 to 4 with it.
    gDB.Query("UPDATE club SET continentalcompetition1 = 162 WHERE id = 1003");
    AddPlace(1, 2011, 3, 161);
    SelectPromotionPlacesByParentId(2011, 1);
    TPromotionPlace::DoContinentalPromotionsAll();
    EXPECT_EQ(Entry(1004), 161);
    EXPECT_EQ(Entry(1003), 162);
    EXPECT_EQ(gPromotionPlaceList[0]->m_Place, 4);
    EXPECT_EQ(Entry(1005), 0);
}

TEST_F(PromotionPlaceTest, ACupWinnerAlreadyQualifiedGivesTheTopDivisionsNextClubTheEntry)
{
    AddCompetition(2011);
    AddCompetition(2015, {{"competitiontype", "1"}, {"status", "0"}});
    AddCompetition(163, {{"locale", "1"}, {"based", "6"}});
    TCompetition::SelectCompetitionsAll();
    FinishedLeague(4);
    // The table runs 1001, 1002, 1003, 1004. With the cup winner 1003 and the leader 1001 both
    // entered, the first club still free is 1002.
    gDB.Query("UPDATE club SET continentalcompetition1 = 161 WHERE id IN (1001, 1003)");
    CreateFixturesTable(2015);
    AddFixture(2015, 1, 2009, 5, 1, 1, 1, 1002, 1004, 1, 0, 0);   // semi-final
    AddFixture(2015, 2, 2009, 5, 20, 2, 1, 1003, 1004, 1, 2, 1);  // the final, won by 1003
    auto place = TPromotionPlace::Create(9, 2015, CQUAL_WINNING_TEAM_ELSE_HIGHEST_IN_LEAGUE, 163, 0);
    place->DoContinentalPromotion();
    EXPECT_EQ(Entry(1002), 163);  // the highest of the table without an entry
    EXPECT_EQ(Entry(1004), 0);

    // With the winner free, the winner goes.
    SetDbInt("club", "continentalcompetition1", 0, 1003);
    // 1002 has to give up the 163 it won above, or the check that it ends with 0 would fail even
    // when the entry goes to 1003.
    SetDbInt("club", "continentalcompetition1", 0, 1002);
    place->DoContinentalPromotion();
    EXPECT_EQ(Entry(1003), 163);
    EXPECT_EQ(Entry(1002), 0);

    // Losers: the beaten finalist.
    TPromotionPlace::Create(10, 2015, CQUAL_ALL_LOSING_TEAMS, 164, 0)->DoContinentalPromotion();
    EXPECT_EQ(Entry(1004), 164);
}

TEST_F(PromotionPlaceTest, UnsimulatedNationsHandEntriesOnlyToClubsWithout)
{
    AddCompetition(2011, {{"simulate", "0"}});
    AddCompetition(2012, {{"simulate", "1"}, {"status", "2"}});
    for (int i = 1; i <= 5; ++i) AddClub(1000 + i, 2011, 90 - i, 10, i <= 4 ? 161 : 0);
    for (int round = 0; round < 20; ++round) {
        // The other four clubs hold 161 throughout, so 1005 has to be freed at the start of each
        // round to leave one club that may take the entry.
        SetDbInt("club", "continentalcompetition1", 0, 1005);
        TPromotionPlace::Create(1, 2011, 2, 163, 0)->FakeContinentalPromotion();
        for (int i = 1; i <= 4; ++i) EXPECT_EQ(Entry(1000 + i), 161);
    }
    // A simulated parent is left to the real qualification.
    SetDbInt("club", "continentalcompetition1", 0, 1005);
    // All five clubs are now free and in the simulated division, so a count of 0 shows that the
    // parent's simulate flag held the entry back, not a lack of candidates.
    gDB.Query("UPDATE club SET division = 2012, continentalcompetition1 = 0");
    TPromotionPlace::Create(2, 2012, 1, 163, 0)->FakeContinentalPromotion();
    EXPECT_EQ(Count("SELECT id FROM club WHERE continentalcompetition1 > 0"), 0);
}

TEST_F(PromotionPlaceTest, FeedersAddUpToTheTeamsAKnockoutReceives)
{
    AddCompetition(2011, {{"groups", "2"}});
    AddCompetition(2012);
    AddCompetition(2015, {{"competitiontype", "1"}, {"rounds", "4"}});
    AddCompetition(2016, {{"competitiontype", "1"}, {"rounds", "5"}});
    AddClubs(1001, 16, 2012);
    AddPlace(1, 2011, 1, 2015);
    AddPlace(2, 2012, 100, 2015);
    // League 2011 sends its first place from each of 2 groups, and rule 100 sends all 16 clubs of
    // 2012: 2 + 16 = 18.
    EXPECT_EQ(GetNoofTeamsInRound(2015, 1), 18);
    EXPECT_EQ(gPromotionPlaceList.size(), 2u);

    // A 16-club cup of 4 rounds passes on its one winner.
    CreateLeagueTable(2016);
    gDB.Query("DELETE FROM promotionplaces");
    AddPlace(3, 2012, 100, 2016);
    AddPlace(4, 2016, 103, 2017);
    // Four rounds take the 16 entrants through 8, 4 and 2 to 1, and that one club is all that rule
    // 103 hands to 2017.
    gDB.Query("UPDATE competition SET rounds = 4 WHERE id = 2016");
    EXPECT_EQ(GetNoofTeamsInRound(2017, 1), 1);
    // 32 entrants halved over 5 rounds leave 1.
    AddClubs(1101, 16, 2012);
    gDB.Query("UPDATE competition SET rounds = 5 WHERE id = 2016");
    // Round 0 asks how many are left when the cup is over, where round 1 asks how many enter.
    EXPECT_EQ(GetNoofTeamsInRound(2016, 0), 1);

    // Rules on continental entries count the division's clubs free and entered.
    AddCompetition(161, {{"locale", "1"}, {"status", "1"}});
    gDB.Query("UPDATE club SET continentalcompetition1 = 161 WHERE id IN (1001, 1002, 1003)");
    EXPECT_EQ(CountTeamsNotInContinentalComps(2012), 29);
    EXPECT_EQ(CountContinentalCompsOfClubs(2012), 3);
    // Each selection replaces what gClubList held: 3 clubs, then 32 and not 35, then none.
    SelectClubsByCondition(2012, 107, 1);
    EXPECT_EQ(gClubList.size(), 3u);
    SelectClubsByCondition(2012, 101, 0);
    EXPECT_EQ(gClubList.size(), 32u);
    SelectClubsByCondition(2012, 100, 1);
    EXPECT_TRUE(gClubList.empty());
}

TEST_F(PromotionPlaceTest, RunOnceCompetitionsCountTheirEntrantsOnlyInTheFirstSeasons)
{
    TTempFolder folder;
    const std::string file = folder / "RunOnceComps.ini";
    // The stream is a temporary, so the file is written and closed before the next statement reads
    // it.
    std::ofstream(file) << "163\n999x\n";
    SetUpRunOnceComps(file);
    EXPECT_EQ(IsRunOnceComp(163), 1);
    // The number is read up to the first character that is no digit, so 999x counts as 999. Ids
    // must match whole: 16 is not found in 163.
    EXPECT_EQ(IsRunOnceComp(999), 1);
    EXPECT_EQ(IsRunOnceComp(16), 0);

    AddCompetition(163, {{"locale", "1"}, {"competitiontype", "1"}});
    AddClub(1001, 2011, 50, 10, 163);
    AddClub(1002, 2011, 50, 10, 163);
    EXPECT_EQ(GetNoofTeamsInRound(163, 1), 2);
    // Only the date changes. Both clubs still hold their entry to 163, yet the count drops from 2
    // to 0.
    gGameDate.Set_DateSerial(2010, 6, 1);
    EXPECT_EQ(GetNoofTeamsInRound(163, 1), 0);

    KeepLog();
    SetUpRunOnceComps(folder / "Missing.ini");
    EXPECT_TRUE(Logged("Could not open file: RunOnceComps.ini"));
}

TEST_F(PromotionPlaceTest, ANationsClubsSplitIntoRegionsByTheirGrounds)
{
    AddCompetition(2011, {{"region", "1"}});
    // The latitudes are out of step with the club ids, so a split by id would fail. From the south
    // the order is 1002 (50), 1004 (51), 1001 (52), 1003 (55), 1005 (57).
    const float latitudes[] = {52.0f, 50.0f, 55.0f, 51.0f, 57.0f};
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(InsertWorldRow("stadium", {{"id", std::to_string(1 + i)},
                                               {"latitude", std::to_string(latitudes[i])},
                                               {"longitude", "1"}}));
        AddClub(1001 + i, 2011, 50, 10, 0, 1 + i);
    }
    SetUpRegionsByStadiumLocation(2011);
    // The three southernmost grounds take region 3.
    EXPECT_EQ(Count("SELECT id FROM club WHERE region = 3 AND id IN (1001, 1002, 1004)"), 3);
    EXPECT_EQ(Count("SELECT id FROM club WHERE region = 1 AND id IN (1003, 1005)"), 2);
    EXPECT_EQ(CountClubsInDivisionRegion(2011, 3), 3);
    EXPECT_FLOAT_EQ(GetClubLatitude(1003), 55.0f);
    EXPECT_FLOAT_EQ(GetClubLongitude(1003), 1.0f);
    // A negative id gives a name that ends in a space and the number without its sign.
    EXPECT_EQ(GetClubName(-3, 1).substr(GetClubName(-3, 1).size() - 2), " 3");
}

} // namespace
