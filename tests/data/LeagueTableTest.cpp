// League tables: standings order and its tie rules, the name order of a fresh table, groups, the order
// across groups, the grouped inserts and writing rows back.
#include "SeasonWorld.h"

namespace {

// Checks the league table code against the rows of a real league2011 table made afresh for each
// test. Rows go in by plain SQL or through the grouped insert functions, SelectLeagueTable reads
// them into the shared gLeagueList, and Order turns that list into club ids to compare. The list
// and gLeagueSortMode are globals, so a test selects first and only then sorts, edits or writes
// back what the select left there.
class LeagueTableTest : public SeasonWorld {
protected:
    void SetUp() override
    {
        SeasonWorld::SetUp();
        AddCompetition(2011);
        CreateLeagueTable(2011);
    }
    // played, won, drawn, lost, for, against, points
    void Row(int club, int group, int pld, int won, int drn, int lst, int gf, int ga, int pts)
    {
        // The insert names no columns, so the nine values must follow the table's own column
        // order. ASSERT_EQ leaves only this helper on failure, not the calling test.
        ASSERT_EQ(gDB.Query("INSERT INTO league2011 VALUES(" + std::to_string(club) + ", " + std::to_string(group) +
                            ", " + std::to_string(pld) + ", " + std::to_string(won) + ", " + std::to_string(drn) +
                            ", " + std::to_string(lst) + ", " + std::to_string(gf) + ", " + std::to_string(ga) +
                            ", " + std::to_string(pts) + ")"),
                  0);
    }
    std::vector<int> Order() const
    {
        std::vector<int> ids;
        for (const auto& row : gLeagueList) ids.push_back(row->m_ClubId);
        return ids;
    }
};

TEST_F(LeagueTableTest, StandingsGoByPointsGoalDifferenceGoalsThenWinsAndDraws)
{
    Row(1, 1, 10, 5, 2, 3, 15, 10, 17);  // level with 2 on points, difference and goals; fewer wins
    Row(2, 1, 10, 5, 2, 3, 15, 10, 17);
    Row(3, 1, 10, 6, 0, 4, 20, 15, 18);
    Row(4, 1, 10, 5, 2, 3, 14, 9, 17);   // same difference, fewer goals
    Row(5, 1, 10, 5, 2, 3, 16, 12, 17);  // worse difference
    // Club 1 goes in as a twin of club 2 and this update separates them: with 4 won it falls
    // behind club 2's 5, and with 5 drawn it stays ahead of club 6's 4.
    gDB.Query("UPDATE league2011 SET won = 4, drawn = 5 WHERE clubid = 1");
    Row(6, 1, 10, 4, 4, 2, 15, 10, 17);  // as 1 on wins, fewer draws
    SelectLeagueTable(2011, 0, 1);
    EXPECT_EQ(Order(), (std::vector<int>{3, 2, 1, 6, 4, 5}));
}

TEST_F(LeagueTableTest, AFreshTableComesBackInNameOrder)
{
    // The ids run against the names, so an order by id or by insertion would give 7, 8, 9 and not
    // 8, 9, 7.
    for (const auto& [id, name] : std::vector<std::pair<int, std::string>>{{7, "Zeta"}, {8, "Alpha"}, {9, "Mid"}}) {
        ASSERT_TRUE(InsertWorldRow("club", {{"id", std::to_string(id)}, {"name", name}, {"shortname", name}}));
        Row(id, 1, 0, 0, 0, 0, 0, 0, 0);
    }
    KeepLog();
    SelectLeagueTable(2011, 0, 1);
    EXPECT_EQ(Order(), (std::vector<int>{8, 9, 7}));
    EXPECT_EQ(gLeagueSortMode, 1);
    EXPECT_TRUE(Logged("CheckNameSort = True"));
}

TEST_F(LeagueTableTest, AGroupIsReadOnItsOwnAndGroupsCompareByPointsPerMatch)
{
    Row(1, 1, 4, 3, 1, 0, 8, 2, 10);
    Row(2, 2, 6, 4, 0, 2, 9, 5, 12);
    Row(3, 2, 6, 4, 1, 1, 8, 3, 13);
    SelectLeagueTable(2011, 2, 1);
    EXPECT_EQ(Order(), (std::vector<int>{3, 2}));

    SelectLeagueTable(2011, 0, 1);
    EXPECT_EQ(Order(), (std::vector<int>{3, 2, 1}));
    // Set after the select and followed by a sort by hand, because the list above came back by
    // plain points: 13, 12, 10.
    gLeagueSortMode = 2;
    SortLeagueList(gLeagueList);
    // 10 points from 4 matches is 2.5 a match, above 13 from 6 and 12 from 6.
    EXPECT_EQ(Order(), (std::vector<int>{1, 3, 2}));
    // A negative answer puts the left row higher: 2.5 points a match against 13 / 6, about 2.17.
    EXPECT_LT(gLeagueList[0]->Compare(*gLeagueList[1]), 0);
}

TEST_F(LeagueTableTest, GroupedInsertsFillTheFirstGroupsWithOneMore)
{
    TClubList clubs;
    for (int id = 1; id <= 9; ++id) {
        auto club = std::make_shared<TClub>();
        club->m_Id = id;
        clubs.push_back(club);
    }
    InsertLeagueRowsForClubs(2011, 4, 1, clubs);
    // The id condition makes the count check membership as well as size: nine clubs in list order
    // fill group 1 with 1 to 5 and leave 6 to 9 for group 2.
    EXPECT_EQ(Count("SELECT clubid FROM league2011 WHERE groupno = 1 AND clubid <= 5"), 5);
    EXPECT_EQ(Count("SELECT clubid FROM league2011 WHERE groupno = 2 AND clubid >= 6"), 4);

    CreateLeagueTable(2011);
    TClub::CreateQuick(21, 50, -1, 1, 0);
    TClub::CreateQuick(22, 50, -1, 1, 0);
    // No club list is passed here, so the two clubs just created have to be found in the database.
    InsertLeagueRows(2011, 3);
    EXPECT_EQ(Count("SELECT clubid FROM league2011 WHERE groupno = 3 AND played = 0"), 2);
}

TEST_F(LeagueTableTest, RowsChangedInMemoryAreWrittenBackAndReadSingly)
{
    Row(1, 1, 0, 0, 0, 0, 0, 0, 0);
    Row(2, 2, 0, 0, 0, 0, 0, 0, 0);
    SelectLeagueTable(2011, 0, 1);
    for (auto& row : gLeagueList) {
        if (row->m_ClubId != 2) continue;
        row->m_Played = 1;
        row->m_Won = 1;
        row->m_For = 3;
        row->m_Against = 1;
        row->m_Points = 3;
    }
    UpdateLeagueTable(2011, 1);
    // Group 0 reads the club whatever its group is: club 2 stands in group 2 and is still found.
    const TLeagueTableData data = SelectLeagueTableData(2011, 2, 0);
    EXPECT_EQ(data.pld, 1);
    EXPECT_EQ(data.won, 1);
    EXPECT_EQ(data.gf, 3);
    EXPECT_EQ(data.ga, 1);
    EXPECT_EQ(data.pts, 3);
    EXPECT_EQ(SelectLeagueTableData(2011, 2, 1).pts, 0);  // not in group 1
    EXPECT_EQ(SelectLeagueTableData(4444, 2, 0).pts, 0);  // no such table
}

} // namespace
