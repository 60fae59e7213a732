// Season ends: promotion and relegation by the promotion places, entries into knockouts, tables and league
// continuations, the replay that still decides a final, whether a competition is complete, and a season of
// the small generated world.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "../data/SeasonWorld.h"
#include "career/CupProgress.h"
#include "career/Promotion.h"

namespace {

std::string Str(int value) { return std::to_string(value); }

class PromotionTest : public SeasonWorld {
protected:
    // A league of clubs firstId.. whose division it is, with a finished table in club order (the first on top).
    void AddLeague(int id, int firstId, int clubs, const std::map<std::string, std::string>& overrides = {})
    {
        AddCompetition(id, overrides);
        AddClubs(firstId, clubs, id);
        CreateLeagueTable(id);
        CreateFixturesTable(id);
        for (int i = 0; i < clubs; ++i) {
            const int won = clubs - i;
            AddTableRow(id, firstId + i, 1, 2 * clubs, won, 0, 2 * clubs - won, 3 * won, 2 * clubs, 3 * won);
        }
    }
    void AddTableRow(int comp, int club, int group, int played, int won, int drawn, int lost, int goalsFor,
                     int against, int points)
    {
        ASSERT_EQ(gDB.Query("INSERT INTO league" + Str(comp) + " VALUES(" + Str(club) + ", " + Str(group) + ", " +
                            Str(played) + ", " + Str(won) + ", " + Str(drawn) + ", " + Str(lost) + ", " +
                            Str(goalsFor) + ", " + Str(against) + ", " + Str(points) + ")"),
                  0);
    }
    void AddKnockout(int id, const std::map<std::string, std::string>& overrides = {})
    {
        std::map<std::string, std::string> row = {{"competitiontype", "1"}, {"status", "0"}};
        for (const auto& [column, value] : overrides) row[column] = value;
        AddCompetition(id, row);
        CreateFixturesTable(id);
    }
    int Division(int club) { return GetDbInt("division", "club", club); }
    std::multiset<int> Teams(int comp, const std::string& where = "1")
    {
        std::multiset<int> teams;
        sqlite3_stmt* stmt =
            gDB.PrepareQuery("SELECT hometeam, awayteam FROM fixtures" + Str(comp) + " WHERE " + where);
        while (gDB.StepQuery(stmt) == CSQL_ROW) {
            teams.insert(gDB.PInt(stmt, "hometeam"));
            teams.insert(gDB.PInt(stmt, "awayteam"));
        }
        gDB.FinalizeQuery(stmt);
        return teams;
    }
    std::set<int> TableClubs(int comp)
    {
        std::set<int> clubs;
        sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT clubid FROM league" + Str(comp));
        while (gDB.StepQuery(stmt) == CSQL_ROW) clubs.insert(gDB.PInt(stmt, "clubid"));
        gDB.FinalizeQuery(stmt);
        return clubs;
    }
    std::vector<int> Record(int comp, int club)
    {
        const TLeagueTableData d = SelectLeagueTableData(comp, club, 0);
        return {d.pld, d.won, d.drn, d.lst, d.gf, d.ga, d.pts};
    }
    int Value(const std::string& sql, const char* column)
    {
        sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
        const int value = gDB.StepQuery(stmt) == CSQL_ROW ? gDB.PInt(stmt, column) : 0;
        gDB.FinalizeQuery(stmt);
        return value;
    }
    int GroupOf(int comp, int club)
    {
        sqlite3_stmt* stmt =
            gDB.PrepareQuery("SELECT groupno FROM league" + Str(comp) + " WHERE clubid = " + Str(club));
        const int group = gDB.StepQuery(stmt) == CSQL_ROW ? gDB.PInt(stmt, "groupno") : -1;
        gDB.FinalizeQuery(stmt);
        return group;
    }
};

TEST_F(PromotionTest, ASeasonEndMovesDivisionsByThePlacesAndTheNextSeasonIsBuiltFromThem)
{
    AddLeague(2011, 1001, 6);
    AddLeague(2012, 1101, 6, {{"status", "2"}});
    AddPlace(1, 2011, 99, 2012);
    AddPlace(2, 2011, 98, 2012);
    AddPlace(3, 2012, 1, 2011);
    AddPlace(4, 2012, 2, 2011);
    Load(2011);

    EXPECT_EQ(DoPromotionPlaces(2011, 1, 0), 0);
    EXPECT_EQ(DoPromotionPlaces(2012, 1, 0), 0);
    const std::map<int, int> moved = {{1005, 2012}, {1006, 2012}, {1101, 2011}, {1102, 2011}};
    for (int club : {1001, 1002, 1003, 1004, 1005, 1006, 1101, 1102, 1103, 1104, 1105, 1106}) {
        const int expected = moved.count(club) != 0 ? moved.at(club) : (club < 1100 ? 2011 : 2012);
        EXPECT_EQ(Division(club), expected) << club;
    }
    // This season's tables stay as they were.
    EXPECT_EQ(TableClubs(2011), (std::set<int>{1001, 1002, 1003, 1004, 1005, 1006}));
    EXPECT_EQ(TableClubs(2012), (std::set<int>{1101, 1102, 1103, 1104, 1105, 1106}));

    // Next season's leagues take the clubs their division now names.
    for (int id : {2011, 2012}) Load(id)->CreateFixtures();
    EXPECT_EQ(TableClubs(2011), (std::set<int>{1001, 1002, 1003, 1004, 1101, 1102}));
    EXPECT_EQ(TableClubs(2012), (std::set<int>{1005, 1006, 1103, 1104, 1105, 1106}));
    EXPECT_EQ(Teams(2011).count(1101), 10u);  // a double round robin of six
}

// Positions from the top and from the bottom of a 20-club table; codes past the table move nobody.
TEST_F(PromotionTest, PlacesCountFromTheTopAndFromTheBottom)
{
    AddLeague(2011, 1001, 20);
    const struct {
        int code;
        int club;  // 0: nobody moves
    } cases[] = {{1, 1001}, {99, 1020}, {98, 1019}, {95, 1016}, {21, 0}, {101, 0}, {104, 0}};
    int target = 2100;
    for (const auto& c : cases) {
        AddCompetition(++target, {{"status", "2"}});
        CreateLeagueTable(target);
        AddPlace(target, 2011, c.code, target);
    }
    Load(2011);

    DoPromotionPlaces(2011, 1, 0);
    target = 2100;
    for (const auto& c : cases) {
        ++target;
        EXPECT_EQ(Count("SELECT id FROM club WHERE division = " + Str(target)), c.club == 0 ? 0 : 1) << c.code;
        if (c.club != 0) {
            EXPECT_EQ(Division(c.club), target) << c.code;
        }
    }

    // The same places at the end of a competition that is no domestic season's end enter this season's
    // tables instead and leave the divisions alone.
    gDB.Query("UPDATE club SET division = 2011");
    DoPromotionPlaces(2011, 0, 0);
    EXPECT_EQ(Count("SELECT id FROM club WHERE division <> 2011"), 0);
    EXPECT_EQ(TableClubs(2101), (std::set<int>{1001}));
    EXPECT_EQ(TableClubs(2104), (std::set<int>{1016}));
    EXPECT_EQ(GroupOf(2104, 1016), 1);
    EXPECT_EQ(Record(2104, 1016), (std::vector<int>{0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(PromotionTest, EveryClubOfATableTakesItsOwnPlaceInAKnockout)
{
    AddLeague(2012, 1101, 6, {{"status", "2"}});
    AddKnockout(3005);
    AddPlace(1, 2012, 100, 3005);
    Load(2012);
    for (int tie = 0; tie < 3; ++tie) AddFixture(3005, tie + 1, 2009, 1, 7, 1, 1, -(2 * tie + 1), -(2 * tie + 2));
    AddFixture(3005, 4, 2009, 1, 21, 2, 1, -1, -2);

    DoPromotionPlaces(2012, 0, 0);
    EXPECT_EQ(Teams(3005, "round = 1"), (std::multiset<int>{1101, 1102, 1103, 1104, 1105, 1106}));
    EXPECT_EQ(Teams(3005, "round = 2"), (std::multiset<int>{-1, -2}));
    EXPECT_TRUE(TableClubs(3005).empty());  // a knockout takes no table rows
}

// A domestic season's continental places wait for the nation's entries of the next season: nobody joins
// this season's continental draw or table, while the other places still run.
TEST_F(PromotionTest, ContinentalPlacesOfADomesticSeasonEnterNobodyIntoThisSeasonsCompetition)
{
    AddLeague(2011, 1001, 6);
    AddCompetition(2012, {{"status", "2"}});
    CreateLeagueTable(2012);
    AddCompetition(3100, {{"locale", "1"}, {"status", "0"}});
    CreateLeagueTable(3100);
    CreateFixturesTable(3100);
    AddTableRow(3100, 5001, 1, 0, 0, 0, 0, 0, 0, 0);
    AddFixture(3100, 1, 2009, 9, 16, 1, 0, 5001, -1);
    AddKnockout(3105, {{"locale", "1"}});
    AddFixture(3105, 1, 2009, 9, 17, 1, 1, -1, -2);
    AddKnockout(2015);
    AddFixture(2015, 1, 2009, 5, 2, 1, 0, 1003, 1004, 1, 2, 1);
    AddPlace(1, 2011, 1, 3100);
    AddPlace(2, 2011, 2, 3105);
    AddPlace(3, 2011, 99, 2012);
    AddPlace(4, 2015, 106, 3105);
    Load(2011);

    DoPromotionPlaces(2011, 1, 0);
    DoPromotionPlaces(2015, 0, 0);
    EXPECT_EQ(TableClubs(3100), (std::set<int>{5001}));
    EXPECT_EQ(Teams(3100), (std::multiset<int>{5001, -1}));
    EXPECT_EQ(Teams(3105), (std::multiset<int>{-1, -2}));
    EXPECT_EQ(Count("SELECT id FROM club WHERE continentalcompetition1 <> 0"), 0);
    EXPECT_EQ(Division(1006), 2012);
}

// A final drawn on the last day hands out its places while its replay is still to come: a division waits
// for the replay, and a knockout target names the replay until it is played.
TEST_F(PromotionTest, AFinalStillWaitingForItsReplayMovesItsTeamsOnceTheReplayIsPlayed)
{
    AddLeague(2011, 1001, 4);
    AddKnockout(2016, {{"nooflegs", "1"}, {"primarymatchday", "3"}, {"secondarymatchday", "6"}});
    AddKnockout(3005);
    AddClub(1201, 2012);
    AddClub(1202, 2012);
    AddPlace(1, 2016, 103, 2011);
    AddPlace(2, 2016, 104, 3005);
    Load(2016);
    gGameDate.Set_DateSerial(2009, 6, 20);
    AddFixture(2016, 1, 2009, 6, 13, 1, 1, 1201, 1203, 1, 2, 0);
    AddFixture(2016, 2, 2009, 6, 20, 2, 1, 1201, 1202, 1, 1, 1);
    AddFixture(2016, 3, 2009, 6, 24, 2, 3, 1202, 1201);  // the replay
    AddFixture(3005, 1, 2009, 8, 5, 1, 1, -1, -2);

    DoPromotionPlaces(2016, 0, 0);
    EXPECT_EQ(Division(1201), 2012);
    EXPECT_EQ(Division(1202), 2012);
    const int home = GetDbInt("hometeam", "fixtures3005", 1);
    const int away = GetDbInt("awayteam", "fixtures3005", 1);
    const int result = GetDbInt("result", "fixtures3005", 1);
    EXPECT_TRUE((home == 3 && result == -1) || (away == 3 && result == -2)) << home << " v " << away;
    EXPECT_EQ(GetDbInt("prevcompid", "fixtures3005", 1), 2016);

    // The replay: 1202 wins at home.
    gGameDate.Set_DateSerial(2009, 6, 24);
    SelectFixtures(2016, 0, 9999, 99, 99, 1, -1);
    std::shared_ptr<TFixture> replay = TFixture::SelectFixture(3, 2016);
    replay->m_Score1 = 2;
    replay->m_Result = 1;
    DoCupTeamProgress(2016, *replay);
    EXPECT_EQ(Division(1202), 2011);
    EXPECT_EQ(Division(1201), 2012);
    EXPECT_EQ(GetDbInt(home == 3 ? "hometeam" : "awayteam", "fixtures3005", 1), 1201);
    EXPECT_EQ(GetDbInt("result", "fixtures3005", 1), 0);
}

// A knockout's other places send on its winner, and code 100 its beaten finalist too; a final without a
// winner sends nobody and stops the places after it.
TEST_F(PromotionTest, ACupsWinnerAndFinalistGoOnUnlessTheFinalIsUndecided)
{
    const struct {
        const char* name;
        int score1, score2;
        std::multiset<int> entered;
    } cases[] = {{"home win", 2, 0, {1301, 1301, 1302}}, {"away win", 0, 1, {1302, 1302, 1301}},
                 {"no winner", 1, 1, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        AddKnockout(2015);
        AddKnockout(3005);
        AddKnockout(3006);
        AddPlace(1, 2015, 106, 3005);
        AddPlace(2, 2015, 100, 3006);
        Load(2015);
        AddFixture(2015, 1, 2009, 5, 2, 1, 1, 1301, 1303, 1, 3, 0);
        AddFixture(2015, 2, 2009, 5, 16, 2, 1, 1301, 1302, 1, c.score1, c.score2);
        AddFixture(3005, 1, 2009, 8, 5, 1, 1, -1, -2);
        for (int tie = 1; tie <= 2; ++tie) AddFixture(3006, tie, 2009, 8, 5, 1, 1, -(2 * tie - 1), -(2 * tie));

        DoPromotionPlaces(2015, 0, 0);
        std::multiset<int> entered;
        for (int comp : {3005, 3006}) {
            for (int team : Teams(comp)) {
                if (team > 0) entered.insert(team);
            }
        }
        EXPECT_EQ(entered, c.entered);
    }
}

// A grouped target takes each entry into the first group with fewer clubs than the one before it.
TEST_F(PromotionTest, AnEntryGoesToTheGroupWithRoomAndFillsOnePlaceThere)
{
    const struct {
        std::vector<int> counts;
        int group;  // -1: any group
    } cases[] = {{{4, 4, 3}, 3}, {{4, 4, 4}, 1}, {{2, 0}, 2}, {{3, 4}, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.counts));
        TearDown();
        SetUp();
        const int groups = static_cast<int>(c.counts.size());
        AddCompetition(3100, {{"groups", Str(groups)}, {"status", "0"}, {"locale", "1"}});
        AddClub(777, 0);
        CreateLeagueTable(3100);
        CreateFixturesTable(3100);
        int club = 5000;
        for (int g = 1; g <= groups; ++g) {
            for (int i = 0; i < c.counts[g - 1]; ++i) AddTableRow(3100, ++club, g, 0, 0, 0, 0, 0, 0, 0);
            AddFixture(3100, g, 2009, 3, 7, 1, 0, 100 + g, -1, 0, 0, 0, 0, 0, g);
        }

        PromoteClub(777, 3100, 0, nullptr, -1, -1, -1, 0);
        const int group = GroupOf(3100, 777);
        if (c.group != -1) {
            EXPECT_EQ(group, c.group);
        }
        EXPECT_EQ(Teams(3100).count(777), 1u);
        EXPECT_EQ(GetDbInt("awayteam", "fixtures3100", group), 777);
    }
}

// A best-placed table takes the club with its record and, having no fixtures, runs its own places at once;
// a pool seeds a nation with one game and its strength.
TEST_F(PromotionTest, TableTargetsTakeRecordsAndPassTheirClubsOn)
{
    AddLeague(2011, 1001, 6);
    AddCompetition(3200, {{"competitiontype", "2"}, {"status", "0"}});
    CreateLeagueTable(3200);
    AddKnockout(3005);
    AddFixture(3005, 1, 2009, 8, 5, 1, 1, -1, -2);
    AddPlace(1, 2011, 1, 3200);
    AddPlace(2, 3200, 100, 3005);
    Load(2011);

    DoPromotionPlaces(2011, 0, 0);
    EXPECT_EQ(Record(3200, 1001), Record(2011, 1001));
    EXPECT_EQ(Teams(3005).count(1001), 1u);

    AddNation(40, 6, 77);
    AddCompetition(3300, {{"competitiontype", "3"}, {"level", "1"}, {"status", "0"}});
    CreateLeagueTable(3300);
    AddPlace(3, 3300, 1, 3005);
    AddPlace(4, 3300, 2, 3005);
    EXPECT_EQ(PromoteClub(40, 3300, 3, nullptr, -1, -1, -1, 0), 0);  // one of two entries
    EXPECT_EQ(Record(3300, 40), (std::vector<int>{1, 0, 0, 0, 0, 0, 77}));
    const TLeague carried = [] {
        TLeague row;
        row.m_Played = 3;
        row.m_Won = 2;
        row.m_Points = 6;
        return row;
    }();
    EXPECT_EQ(PromoteClub(41, 3300, 3, &carried, -1, -1, -1, 1), 1);  // the second makes it full
    EXPECT_EQ(Record(3300, 41), (std::vector<int>{3, 2, 0, 0, 0, 0, 6}));
}

TEST_F(PromotionTest, ALeagueContinuationTakesItsClubsWithTheirRecords)
{
    AddLeague(2011, 1001, 4);
    AddCompetition(2020, {{"competitiontype", "4"}, {"status", "0"}});
    CreateLeagueTable(2020);
    CreateFixturesTable(2020);
    AddFixture(2020, 1, 2009, 5, 2, 1, 0, -1, -2);
    AddFixture(2020, 2, 2009, 5, 9, 2, 0, -2, -1);
    AddPlace(1, 2011, 1, 2020);
    AddPlace(2, 2011, 2, 2020);
    Load(2011);

    DoPromotionPlaces(2011, 1, 0);
    EXPECT_EQ(Division(1001), 2020);
    EXPECT_EQ(Division(1002), 2020);
    EXPECT_EQ(GetDbInt("hometeam", "fixtures2020", 1), 1001);
    EXPECT_EQ(GetDbInt("awayteam", "fixtures2020", 1), 1002);
    EXPECT_EQ(GetDbInt("hometeam", "fixtures2020", 2), 1002);
    EXPECT_EQ(Record(2020, 1001), Record(2011, 1001));
    EXPECT_EQ(Record(2020, 1002), Record(2011, 1002));
    EXPECT_EQ(Record(2020, 1001)[0], 8);
}

TEST_F(PromotionTest, ACompetitionIsCompleteWhenItsLastFixtureIsPlayedAndAPoolWhenItsFeedersAre)
{
    const struct {
        int id;
        std::vector<int> results;  // in date order
    } competitions[] = {{4001, {1, 1}}, {4002, {1, 0}}, {4003, {}}, {4004, {0, 0}}, {4005, {0, 1, 0}}};
    for (const auto& comp : competitions) {
        AddCompetition(comp.id);
        CreateFixturesTable(comp.id);
        for (size_t i = 0; i < comp.results.size(); ++i) {
            AddFixture(comp.id, static_cast<int>(i) + 1, 2009, 3, static_cast<int>(i) + 1, 1, 0, 1, 2, comp.results[i]);
        }
    }
    AddCompetition(4010, {{"competitiontype", "3"}});
    AddPlace(1, 4001, 1, 4010);
    AddPlace(2, 4004, 1, 4010);
    AddCompetition(4011, {{"competitiontype", "2"}});
    AddPlace(3, 4001, 1, 4011);
    AddPlace(4, 4005, 1, 4011);

    const struct {
        int id, deep;
        bool complete;
    } cases[] = {{4001, 0, true},  {4002, 0, false}, {4003, 0, true},  {4004, 0, false}, {4004, 1, true},
                 {4005, 1, false}, {4002, 1, false}, {4010, 0, true},  {4011, 0, false}, {4999, 0, true}};
    for (const auto& c : cases) EXPECT_EQ(CompetitionComplete(c.id, c.deep), c.complete) << c.id << " deep " << c.deep;
}

// The small world's England: two divisions of twelve, three down and two up directly, and a play-off of
// the second division's third to sixth for one more place.
class SmallWorldSeasonTest : public PromotionTest {
protected:
    static constexpr int kTop = 2011, kSecond = 2012, kPlayOff = 2016;

    // Every fixture of the league played with a random score and the table moved on.
    void PlayLeague(int comp)
    {
        SelectFixtures(comp, 0, 9999, 99, 99, 1, -1);
        SelectLeagueTable(comp, 0, 1);
        std::map<int, TLeague*> rows;
        for (const auto& row : gLeagueList) rows[row->m_ClubId] = row.get();
        for (const auto& fixture : gFixtureList) {
            fixture->m_Score1 = Rand(0, 4);
            fixture->m_Score2 = Rand(0, 3);
            fixture->m_Result = 1;
            for (const bool home : {true, false}) {
                TLeague* row = rows[home ? fixture->m_HomeTeam : fixture->m_AwayTeam];
                ASSERT_NE(row, nullptr);
                const int own = home ? fixture->m_Score1 : fixture->m_Score2;
                const int other = home ? fixture->m_Score2 : fixture->m_Score1;
                ++row->m_Played;
                row->m_For += own;
                row->m_Against += other;
                if (own > other) {
                    ++row->m_Won;
                    row->m_Points += 3;
                } else if (own == other) {
                    ++row->m_Drawn;
                    ++row->m_Points;
                } else {
                    ++row->m_Lost;
                }
            }
        }
        gDB.Query("BEGIN;");
        UpdateLeagueTable(comp, 0);
        TFixture::UpdateAllFixtures(0);
        gDB.Query("COMMIT;");
    }
    // The round's knockout ties played as the match day does: home wins, then cup progress.
    void PlayRound(int comp, int round)
    {
        SelectFixtures(comp, round, 9999, 99, 99, 1, -1);
        for (const auto& fixture : gFixtureList) {
            fixture->m_Score1 = 2;
            fixture->m_Score2 = 1;
            fixture->m_Result = 1;
            DoCupTeamProgress(comp, *fixture);
        }
        TFixture::UpdateAllFixtures(1);
    }
    std::vector<int> Standings(int comp)
    {
        SelectLeagueTable(comp, 1, 1);
        std::vector<int> clubs;
        for (const auto& row : gLeagueList) clubs.push_back(row->m_ClubId);
        return clubs;
    }
};

TEST_F(SmallWorldSeasonTest, DivisionsChangeAsThePlacesSayAndThePlayOffSendsItsWinnerUp)
{
    LoadSmallWorld();
    TCompetition::SelectCompetitionsAll();
    for (int id : {kTop, kSecond, kPlayOff}) Load(id)->CreateFixtures();
    ASSERT_EQ(TableClubs(kTop).size(), 12u);
    ASSERT_EQ(Teams(kPlayOff, "round = 1"), (std::multiset<int>{-1, -2, -3, -4}));

    PlayLeague(kTop);
    PlayLeague(kSecond);
    EXPECT_TRUE(CompetitionComplete(kTop, 0));
    const std::vector<int> top = Standings(kTop);
    const std::vector<int> second = Standings(kSecond);
    ASSERT_EQ(top.size(), 12u);
    ASSERT_EQ(second.size(), 12u);

    DoPromotionPlaces(kTop, 1, 0);
    DoPromotionPlaces(kSecond, 1, 0);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(Division(top[i]), i < 9 ? kTop : kSecond) << "top division place " << i + 1;
        EXPECT_EQ(Division(second[i]), i < 2 ? kTop : kSecond) << "second division place " << i + 1;
    }
    EXPECT_EQ(Teams(kPlayOff, "round = 1"), (std::multiset<int>{second[2], second[3], second[4], second[5]}));
    EXPECT_FALSE(CompetitionComplete(kPlayOff, 0));

    PlayRound(kPlayOff, 1);
    const std::multiset<int> final = Teams(kPlayOff, "round = 2");
    EXPECT_EQ(final.count(-1) + final.count(-2), 0u);
    PlayRound(kPlayOff, 2);
    EXPECT_TRUE(CompetitionComplete(kPlayOff, 0));
    ASSERT_EQ(final.size(), 2u);
    const int winner = Value("SELECT hometeam FROM fixtures" + Str(kPlayOff) + " WHERE round = 2", "hometeam");
    DoPromotionPlaces(kPlayOff, 0, 0);
    EXPECT_EQ(Division(winner), kTop);
    EXPECT_EQ(Count("SELECT id FROM club WHERE division = " + Str(kTop)), 12);
    EXPECT_EQ(Count("SELECT id FROM club WHERE division = " + Str(kSecond)), 12);

    // Next season's divisions are built from the new divisions.
    Load(kTop)->CreateFixtures();
    std::set<int> expected = {top.begin(), top.begin() + 9};
    expected.insert({second[0], second[1], winner});
    EXPECT_EQ(TableClubs(kTop), expected);
}

// The small world's world cup: the qualifying tables of Europe (three places) and South America (one) fill
// the finals' group of placeholders, and the finals' top two fill the knockout.
TEST_F(SmallWorldSeasonTest, QualifiersFillTheFinalsAndTheFinalsFillTheKnockout)
{
    const int kEurope = 306, kSouthAmerica = 304, kFinals = 310, kKnockout = 311;
    LoadSmallWorld();
    TNation::SelectNationsAll();
    TCompetition::SelectCompetitionsAll();
    for (int id : {kEurope, kSouthAmerica, kFinals, kKnockout}) Load(id)->CreateFixtures();
    ASSERT_TRUE(TableClubs(kFinals).empty());

    PlayLeague(kEurope);
    PlayLeague(kSouthAmerica);
    const std::vector<int> europe = Standings(kEurope);
    const std::vector<int> southAmerica = Standings(kSouthAmerica);
    ASSERT_GE(europe.size(), 3u);
    ASSERT_GE(southAmerica.size(), 1u);
    DoPromotionPlaces(kEurope, 0, 0);
    DoPromotionPlaces(kSouthAmerica, 0, 0);

    const std::set<int> qualified = {europe[0], europe[1], europe[2], southAmerica[0]};
    EXPECT_EQ(TableClubs(kFinals), qualified);
    const std::multiset<int> finals = Teams(kFinals);
    EXPECT_EQ(std::set<int>(finals.begin(), finals.end()), qualified);
    for (int nation : qualified) EXPECT_EQ(finals.count(nation), 3u) << nation;  // a single round robin of four

    PlayLeague(kFinals);
    const std::vector<int> table = Standings(kFinals);
    DoPromotionPlaces(kFinals, 0, 0);
    EXPECT_EQ(Teams(kKnockout), (std::multiset<int>{table[0], table[1]}));
}

}  // namespace
