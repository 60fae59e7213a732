// Cup progress: winners drawn into the next round's places, level ties replayed on a free match day, a
// decided replay's winner put where it was awaited, and two-legged ties settled on aggregate and away goals.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "../data/SeasonWorld.h"
#include "career/CupProgress.h"

namespace {

const int kCup = 3005;

class CupProgressTest : public SeasonWorld {
protected:
    // A single-match cup of nation 10 played on Wednesdays and Saturdays that replays its draws.
    void AddCup(int id = kCup, const std::map<std::string, std::string>& overrides = {})
    {
        std::map<std::string, std::string> row = {{"competitiontype", "1"}, {"primarymatchday", "3"},
                                                  {"secondarymatchday", "6"}, {"nooflegs", "1"}};
        for (const auto& [column, value] : overrides) row[column] = value;
        AddCompetition(id, row);
        CreateFixturesTable(id);
    }
    int Column(const std::string& column, int comp, int fixtureId)
    {
        return GetDbInt(column, "fixtures" + std::to_string(comp), fixtureId);
    }
    // The listed fixture of that id.
    TFixture& Listed(int id)
    {
        for (const auto& fixture : gFixtureList) {
            if (fixture->m_Id == id && fixture->m_CompetitionId == kCup) return *fixture;
        }
        ADD_FAILURE() << "fixture " << id << " not listed";
        return *gFixtureList.front();
    }
    // Plays the listed fixture as the match day does: the score set in memory, then cup progress.
    void Play(int id, int score1, int score2, int pens1 = 0, int pens2 = 0)
    {
        TFixture& fixture = Listed(id);
        fixture.m_Score1 = score1;
        fixture.m_Score2 = score2;
        fixture.m_Pens1 = pens1;
        fixture.m_Pens2 = pens2;
        fixture.m_Result = 1;
        DoCupTeamProgress(kCup, fixture);
    }
    std::multiset<int> TeamsOfRound(int round)
    {
        std::multiset<int> teams;
        sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT hometeam, awayteam FROM fixtures" + std::to_string(kCup) +
                                              " WHERE round = " + std::to_string(round) + " AND leg < 3");
        while (gDB.StepQuery(stmt) == CSQL_ROW) {
            teams.insert(gDB.PInt(stmt, "hometeam"));
            teams.insert(gDB.PInt(stmt, "awayteam"));
        }
        gDB.FinalizeQuery(stmt);
        return teams;
    }
};

TEST_F(CupProgressTest, WinnersOfARoundTakeTheNextRoundsPlacesAndTheFinalGoesNowhere)
{
    AddCup();
    Load(kCup);
    gGameDate.Set_DateSerial(2008, 10, 1);
    for (int tie = 0; tie < 4; ++tie) AddFixture(kCup, tie + 1, 2008, 10, 1, 1, 1, 101 + 2 * tie, 102 + 2 * tie);
    AddFixture(kCup, 5, 2008, 10, 15, 2, 1, -1, -2);
    AddFixture(kCup, 6, 2008, 10, 15, 2, 1, -3, -4);
    AddFixture(kCup, 7, 2008, 10, 29, 3, 1, -1, -2);
    // The whole cup is listed, as on a day that catches up overdue fixtures: the list must follow the table.
    SelectFixtures(kCup, 0, 9999, 99, 99, 1, -1);

    Play(1, 2, 0);       // 101
    Play(2, 0, 1);       // 104
    Play(3, 1, 1, 4, 3); // 105 on penalties
    Play(4, 1, 1, 2, 5); // 108 on penalties
    EXPECT_EQ(TeamsOfRound(2), (std::multiset<int>{101, 104, 105, 108}));
    for (int id : {5, 6}) {
        EXPECT_EQ(Column("result", kCup, id), 0);
        EXPECT_EQ(Column("prevcompid", kCup, id), kCup);
        EXPECT_EQ(Listed(id).m_HomeTeam, Column("hometeam", kCup, id)) << id;
        EXPECT_EQ(Listed(id).m_AwayTeam, Column("awayteam", kCup, id)) << id;
    }
    EXPECT_EQ(TeamsOfRound(3), (std::multiset<int>{-1, -2}));

    const int winner5 = std::max(Listed(5).m_HomeTeam, Listed(5).m_AwayTeam);
    Play(5, Listed(5).m_HomeTeam == winner5 ? 3 : 0, Listed(5).m_HomeTeam == winner5 ? 0 : 3);
    Play(6, 0, 1);
    EXPECT_EQ(TeamsOfRound(3), (std::multiset<int>{winner5, Listed(6).m_AwayTeam}));

    // The final has no next round: nothing is written anywhere.
    Play(7, 1, 0);
    EXPECT_EQ(Count("SELECT id FROM fixtures" + std::to_string(kCup)), 7);
    EXPECT_EQ(Count("SELECT id FROM fixtures" + std::to_string(kCup) + " WHERE hometeam < 0 OR awayteam < 0"), 0);
}

// The drawn match is on Wednesday 1 October 2008; the replay day depends on the cup's match days and on the
// clubs' other fixtures.
TEST_F(CupProgressTest, ALevelTieIsReplayedOnTheNextFreeMatchDay)
{
    const struct {
        const char* name;
        const char* primary;
        const char* secondary;
        int otherFixtureDay;  // a fixture of the away club in another cup, 0 none
        int replayDay;        // in October 2008
    } cases[] = {
        {"next match day, a Saturday", "3", "6", 0, 4},
        {"the drawn match itself is no clash for the next day", "3", "4", 0, 2},
        {"a clash moves it to the first free day from two days on", "3", "6", 5, 3},
        {"a clash right after the game date moves it further", "3", "6", 3, 5},
        {"no stored match day takes the next day", "99", "99", 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        AddCup(kCup, {{"primarymatchday", c.primary}, {"secondarymatchday", c.secondary}});
        AddCup(3006);
        AddClub(201, 0);
        AddClub(202, 0);
        Load(kCup);
        gGameDate.Set_DateSerial(2008, 10, 1);
        AddFixture(kCup, 1, 2008, 10, 1, 1, 1, 201, 202);
        AddFixture(kCup, 2, 2008, 10, 1, 1, 1, 203, 204);
        AddFixture(kCup, 3, 2008, 10, 15, 2, 1, -1, -2);
        if (c.otherFixtureDay != 0) AddFixture(3006, 1, 2008, 10, c.otherFixtureDay, 1, 1, 202, 299);
        SelectFixtures(kCup, 0, 9999, 99, 99, 1, -1);

        Play(1, 1, 1);
        const int replay = 4;
        ASSERT_EQ(Count("SELECT id FROM fixtures" + std::to_string(kCup) + " WHERE id = 4"), 1);
        EXPECT_EQ(Column("dateYY", kCup, replay), 2008);
        EXPECT_EQ(Column("dateMM", kCup, replay), 10);
        EXPECT_EQ(Column("dateDD", kCup, replay), c.replayDay);
        EXPECT_EQ(Column("leg", kCup, replay), 3);
        EXPECT_EQ(Column("matchtype", kCup, replay), 3);
        EXPECT_EQ(Column("hometeam", kCup, replay), 202);  // the drawn match's away club hosts it
        EXPECT_EQ(Column("awayteam", kCup, replay), 201);
        EXPECT_EQ(Column("prevcompid", kCup, replay), kCup);
        EXPECT_EQ(Listed(replay).m_Leg, 3);

        // The replay's id stands in the next round, marked as a reference on its side.
        const int home = Column("hometeam", kCup, 3);
        const int away = Column("awayteam", kCup, 3);
        const int result = Column("result", kCup, 3);
        EXPECT_TRUE((home == replay && away == -2 && result == -1) || (away == replay && home == -1 && result == -2))
            << home << " v " << away << " result " << result;
    }
}

TEST_F(CupProgressTest, ReplaysOfBothTiesWaitInTheFinalAndEachWinnerTakesItsSide)
{
    AddCup();
    Load(kCup);
    gGameDate.Set_DateSerial(2008, 10, 1);
    AddFixture(kCup, 1, 2008, 10, 1, 1, 1, 201, 202);
    AddFixture(kCup, 2, 2008, 10, 1, 1, 1, 203, 204);
    AddFixture(kCup, 3, 2008, 10, 15, 2, 1, -1, -2);
    SelectFixtures(kCup, 0, 9999, 99, 99, 1, -1);

    Play(1, 0, 0);  // replay 4
    Play(2, 2, 2);  // replay 5
    EXPECT_EQ(Column("result", kCup, 3), -3);
    const bool replay4Home = Column("hometeam", kCup, 3) == 4;
    EXPECT_EQ(Column(replay4Home ? "awayteam" : "hometeam", kCup, 3), 5);

    // The match day writes its list back; the first replay is then played and its winner fills its side.
    TFixture::UpdateAllFixtures(1);
    gGameDate.Set_DateSerial(2008, 10, 4);
    Play(4, 0, 1);  // 201 wins away
    EXPECT_EQ(Column(replay4Home ? "hometeam" : "awayteam", kCup, 3), 201);
    EXPECT_EQ(Column("result", kCup, 3), replay4Home ? -2 : -1);
    EXPECT_EQ(Listed(3).m_Result, Column("result", kCup, 3));
    Play(5, 3, 2);  // 204 wins at home
    EXPECT_EQ(Column(replay4Home ? "awayteam" : "hometeam", kCup, 3), 204);
    EXPECT_EQ(Column("result", kCup, 3), 0);
    // No further replay and nothing drawn into a round that does not exist.
    EXPECT_EQ(Count("SELECT id FROM fixtures" + std::to_string(kCup)), 5);
}

// Fixture ids and nation ids share their numbers: a replay named in a place is no team of its own, so the
// nation of the same number drawn beside it stays there.
TEST_F(CupProgressTest, ANationDrawnBesideAReplayOfTheSameNumberKeepsItsPlace)
{
    AddCup(kCup, {{"level", "1"}});
    Load(kCup);
    gGameDate.Set_DateSerial(2008, 10, 1);
    AddFixture(kCup, 1, 2008, 10, 1, 1, 1, 7, 8);
    AddFixture(kCup, 2, 2008, 10, 1, 1, 1, 4, 9);
    AddFixture(kCup, 3, 2008, 10, 15, 2, 1, -1, -2);
    SelectFixtures(kCup, 0, 9999, 99, 99, 1, -1);

    Play(1, 1, 1);  // replay 4
    Play(2, 1, 0);  // nation 4
    EXPECT_EQ(TeamsOfRound(2), (std::multiset<int>{4, 4}));
    const int result = Column("result", kCup, 3);
    EXPECT_TRUE(result == -1 || result == -2) << result;
    EXPECT_EQ(Listed(3).m_HomeTeam, 4);
    EXPECT_EQ(Listed(3).m_AwayTeam, 4);
}

// A second leg decides the tie with the first leg's score; the first leg may have been played earlier the
// same match day and be known only to the fixture list.
TEST_F(CupProgressTest, ATwoLeggedTieGoesThroughOnAggregateThenAwayGoals)
{
    const struct {
        const char* name;
        int first1, first2;  // first leg: 301 at home to 302
        int second1, second2;  // second leg: 302 at home to 301
        bool firstLegListedOnly;
        int through;
    } cases[] = {
        {"aggregate", 3, 0, 1, 0, false, 301},
        {"away goals for the first leg's visitors", 2, 1, 1, 0, false, 302},
        {"away goals for the first leg's hosts", 0, 0, 1, 1, false, 301},
        {"first leg played the same day", 0, 2, 1, 0, true, 302},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        AddCup(kCup, {{"nooflegs", "2"}});
        Load(kCup);
        gGameDate.Set_DateSerial(2008, 10, 8);
        if (c.firstLegListedOnly) {
            AddFixture(kCup, 1, 2008, 10, 8, 1, 1, 301, 302);
        } else {
            AddFixture(kCup, 1, 2008, 10, 1, 1, 1, 301, 302, 1, c.first1, c.first2);
        }
        AddFixture(kCup, 2, 2008, 10, 8, 1, 2, 302, 301);
        AddFixture(kCup, 3, 2008, 10, 22, 2, 1, -1, -2);
        AddFixture(kCup, 4, 2008, 10, 29, 2, 2, -2, -1);
        SelectFixtures(kCup, 0, 9999, 99, 99, 1, -1);
        if (c.firstLegListedOnly) {
            Listed(1).m_Score1 = c.first1;
            Listed(1).m_Score2 = c.first2;
            Listed(1).m_Result = 1;
        }

        Play(2, c.second1, c.second2);
        const std::multiset<int> round2 = TeamsOfRound(2);
        EXPECT_EQ(round2.count(c.through), 2u);  // both legs of its next tie
        EXPECT_EQ(round2.count(c.through == 301 ? 302 : 301), 0u);
        EXPECT_EQ(Count("SELECT id FROM fixtures" + std::to_string(kCup) + " WHERE leg = 3"), 0);
    }
}

}  // namespace
