// Winner announcements: champions of a finished league table and winners of a final posted as news, and the
// user's titles with their achievement and award; stages that only feed another stage announce nothing.
#include "CareerTables.h"
#include "WorldFixture.h"
#include "career/WinnerAnnouncements.h"
#include "data/Competition.h"
#include "data/FixtureData.h"
#include "data/Nation.h"
#include "data/PromotionPlace.h"

namespace {

// Builds small finished competitions in a world database, passes them to CheckLeagueAnnouncements,
// and compares the news, achievements and trophies that result. A test adds the competition first,
// then the places that lead out of it and its table or fixtures, and sets the user's club or
// selection before the check. The helpers write rows to the database and leave the global fixture
// list empty. News and trophies pile up within a test, so those that check several cases clear
// them in between.
class WinnerAnnouncementTest : public CareerTablesTest {
protected:
    void SetUp() override
    {
        CareerTablesTest::SetUp();
        ASSERT_TRUE(OpenWorldDatabase());
        CreateCareerTables();
        // Person 7 has nationality 44, the Northland row inserted below, so a Northland title can
        // count as this person's own. The selection starts at 0, and the international tests raise
        // it.
        ASSERT_EQ(gDB.Query("CREATE TABLE person (id INTEGER PRIMARY KEY, nationality INTEGER);"
                            "INSERT INTO person VALUES (7, 44);"
                            "CREATE TABLE personstatsinternational (id INTEGER PRIMARY KEY, selected INTEGER);"
                            "INSERT INTO personstatsinternational VALUES (7, 0);"),
                  0);
        // The array counts from 0 and the ids from 1, so club 2 is Ridge United and club 5 Porto
        // Azul. The expected news texts depend on this order.
        const char* clubs[] = {"Harbour Town", "Ridge United", "Vale Rovers", "Mill Athletic", "Porto Azul"};
        for (int id = 1; id <= 5; ++id)
            ASSERT_TRUE(InsertWorldRow("club", {{"id", std::to_string(id)}, {"name", clubs[id - 1]}}));
        ASSERT_TRUE(InsertWorldRow("nation", {{"id", "44"}, {"name", "Northland"}, {"shortname", "NLD"}}));
        ASSERT_TRUE(InsertWorldRow("nation", {{"id", "45"}, {"name", "Southmark"}, {"shortname", "SMK"}}));
        // The nations are selected only after both rows exist; called earlier, it would find
        // neither of them.
        TNation::SelectNationsAll();
        // One test raises this flag, which silences all announcements, so the value is kept here
        // and put back in TearDown.
        m_PreviousOnlyCheck = gOnlyCheckFixtures;
        gOnlyCheckFixtures = 0;
    }
    void TearDown() override
    {
        gOnlyCheckFixtures = m_PreviousOnlyCheck;
        // These lists are global and outlive a test, so whatever is left in them would reach the
        // next one.
        gNationList.clear();
        gFixtureList.clear();
        gLeagueList.clear();
        gPromotionPlaceList.clear();
        gFixtureSortMode = 0;
        CareerTablesTest::TearDown();
    }

    // Stores the competition and returns an object with the same values. The object is what
    // CheckLeagueAnnouncements receives, while a competition that is only the target of a place
    // needs just its row. EXPECT_TRUE is used because the ASSERT macros work only in functions
    // that return void.
    TCompetition AddCompetition(int id, const std::string& name, int locale, int level, int type, int status = 0)
    {
        EXPECT_TRUE(InsertWorldRow("competition", {{"id", std::to_string(id)}, {"name", name},
                                                   {"locale", std::to_string(locale)}, {"level", std::to_string(level)},
                                                   {"competitiontype", std::to_string(type)},
                                                   {"status", std::to_string(status)}}));
        TCompetition competition;
        competition.m_Id = id;
        competition.m_Name = name;
        competition.m_Locale = locale;
        competition.m_Level = level;
        competition.m_CompetitionType = type;
        competition.m_Status = status;
        return competition;
    }
    // Links two competitions: the given place of the parent leads on to the target. These links
    // decide whether a stage is a final or merely feeds another.
    void AddPlace(int id, int parentId, int place, int targetId)
    {
        ASSERT_TRUE(InsertWorldRow("promotionplaces", {{"id", std::to_string(id)}, {"parentid", std::to_string(parentId)},
                                                       {"place", std::to_string(place)},
                                                       {"promotiontoid", std::to_string(targetId)}}));
    }
    // A finished table: the clubs with their points, in any order.
    void AddTable(int competitionId, const std::vector<std::pair<int, int>>& clubPoints)
    {
        CreateLeagueTable(competitionId);
        // Every club gets the same figures except its points, so the points alone settle the
        // order.
        for (const auto& [club, points] : clubPoints)
            gDB.Query("INSERT INTO league" + std::to_string(competitionId) + " VALUES(" + std::to_string(club) +
                      ", 1, 30, 0, 0, 0, 40, 30, " + std::to_string(points) + ")");
    }
    // Leg 0 is a single match, legs 1 and 2 are the two halves of a tie. The penalties default to
    // 0, so only shoot-outs need to give them.
    struct TResult {
        int day;  // day of May 2009
        int round;
        int leg;
        int home;
        int away;
        int score1;
        int score2;
        int pens1 = 0;
        int pens2 = 0;
    };
    void AddFixtures(int competitionId, const std::vector<TResult>& results)
    {
        CreateFixturesTable(competitionId);
        // InsertFixtures takes no list of its own, so fixtures left from an earlier call must not
        // be in the global one.
        gFixtureList.clear();
        int id = 0;
        for (const TResult& r : results) {
            // The sixth argument follows the leg: 3 for a single match, 4 for the first leg and 5
            // for the second. Ids count up in the order of the results, not of the dates.
            TFixture::CreateQuick(++id, 2009, 5, r.day, r.round, r.leg == 0 ? 3 : 3 + r.leg, r.leg, r.home, r.away,
                                  competitionId);
            // CreateQuick puts the new fixture at the end of the list, so the last element is the
            // one to complete with its score.
            TFixture& fixture = *gFixtureList.back();
            fixture.m_Result = 1;
            fixture.m_Score1 = r.score1;
            fixture.m_Score2 = r.score2;
            fixture.m_Pens1 = r.pens1;
            fixture.m_Pens2 = r.pens2;
        }
        InsertFixtures(competitionId);
        // Emptied again so that the check starts without these objects and has to find the
        // fixtures in the database.
        gFixtureList.clear();
    }
    // The trophy cabinet and the news as a new season finds them.
    void ClearTrophies()
    {
        // Achievements up to type 100 are standing rows, so only their award is reset. Types above
        // 100, such as 101 and 102, are trophies added one row per title and are deleted, or a
        // later case would count them again.
        gDB.Query("UPDATE achievements SET awarded = 0; DELETE FROM achievements WHERE type > 100; DELETE FROM news;");
    }
    // Returns the trophy texts of one type in id order, or an empty list when none was won.
    std::vector<std::string> Trophies(int type) const
    {
        std::vector<std::string> texts;
        sqlite3_stmt* stmt =
            gDB.PrepareQuery("SELECT description FROM achievements WHERE type = " + std::to_string(type) + " ORDER BY id");
        while (gDB.StepQuery(stmt) == CSQL_ROW) texts.push_back(gDB.P(stmt, "description"));
        gDB.FinalizeQuery(stmt);
        return texts;
    }

    // The news of the day without the achievement news it brings.
    std::vector<std::string> WinnerNews() const
    {
        std::vector<std::string> texts;
        // Searching backwards from position 0 can match only at the start, so this tests for the
        // prefix and keeps news that merely contains the word.
        for (const std::string& text : News())
            if (text.rfind("Achievement: ", 0) != 0) texts.push_back(text);
        return texts;
    }

    int m_PreviousOnlyCheck = 0;
};

TEST_F(WinnerAnnouncementTest, TheLeagueChampionIsAnnouncedWithTheRunnerUpAndTheUsersTitleRewarded)
{
    struct TCase {
        int status;
        int myClub;
        bool achievement;
        bool award;
    };
    // The news is the same in all three cases; only the user's share changes. With club 2 the
    // status decides the achievement, and with club 3 neither reward may appear.
    const std::vector<TCase> cases = {
        {1, 2, true, true},    // the top division
        {2, 2, false, true},   // a lower division: the trophy but not the title achievement
        {1, 3, false, false},  // someone else's title
    };
    for (const TCase& c : cases) {
        // Each pass adds competition 10 again with another status, so the previous row has to go
        // first.
        gDB.Query("DELETE FROM competition");
        const TCompetition league = AddCompetition(10, "Northland League", 0, 0, 0, c.status);
        // The rows are deliberately out of order: club 2 leads with 61 points and club 1 follows
        // with 58, although club 3 comes first.
        AddTable(10, {{3, 50}, {2, 61}, {1, 58}, {4, 20}});
        ClearTrophies();
        gMyClubId = c.myClub;
        CheckLeagueAnnouncements(league);
        EXPECT_EQ(WinnerNews(), std::vector<std::string>{"Ridge United are the Northland League champions, ahead of "
                                                   "Harbour Town."})
            << c.status << " " << c.myClub;
        EXPECT_EQ(Awarded(9) != 0, c.achievement) << c.status << " " << c.myClub;
        EXPECT_EQ(Trophies(101), c.award ? std::vector<std::string>{"2009 Northland League winner (Ridge United)"}
                                         : std::vector<std::string>{})
            << c.status << " " << c.myClub;
    }
}

TEST_F(WinnerAnnouncementTest, ALeagueWhoseLeadersPlayOnLeavesTheTitleToTheContinuation)
{
    // Place 1 of the regular season leads to competition 21 and place 5 to 22. Both rounds have
    // the same type and status, so what sets them apart is the place that feeds them: only the
    // round entered from first place crowns a champion.
    const TCompetition regular = AddCompetition(20, "Northland Regular Season", 0, 0, 0, 1);
    const TCompetition playOff = AddCompetition(21, "Northland Championship Round", 0, 0, 4, 1);
    const TCompetition relegationRound = AddCompetition(22, "Northland Relegation Round", 0, 0, 4, 1);
    AddPlace(1, 20, 1, 21);
    AddPlace(2, 20, 5, 22);
    AddTable(20, {{1, 40}, {2, 38}, {3, 30}});
    // The order at the top is reversed here, 52 to 50 for club 2 after 38 to 40 in the regular
    // season, so the expected text shows that this table was read.
    AddTable(21, {{1, 50}, {2, 52}});
    AddTable(22, {{3, 31}, {4, 29}});

    // The two silent stages are checked first, while the news is still empty; after the play-off
    // its own item would hide a wrong one.
    CheckLeagueAnnouncements(regular);
    CheckLeagueAnnouncements(relegationRound);
    EXPECT_TRUE(News().empty());
    CheckLeagueAnnouncements(playOff);
    EXPECT_EQ(WinnerNews(), std::vector<std::string>{"Ridge United are the Northland Championship Round champions, ahead "
                                               "of Harbour Town."});
}

TEST_F(WinnerAnnouncementTest, TheDomesticCupWinnerIsAnnouncedFromTheFinalOnly)
{
    AddCompetition(60, "Northland Cup Play-off", 0, 0, 1);
    AddCompetition(61, "Continental Shield", 1, 0, 1);
    // Target 0: a final with no places; otherwise the competition its place leads to.
    const std::vector<std::pair<int, bool>> cases = {{0, true}, {61, true}, {60, false}};
    int placeId = 0;
    TCompetition cup;
    for (const auto& [target, announced] : cases) {
        gDB.Query("DELETE FROM competition WHERE id = 30; DELETE FROM promotionplaces;");
        cup = AddCompetition(30, "Northland Cup", 0, 0, 1, 3);
        // Target 0 adds no place at all, so the cup leads nowhere.
        if (target) AddPlace(++placeId, 30, 104, target);
        // The latest fixture is the final, whatever its place in the table: level, decided on penalties.
        AddFixtures(30, {{9, 3, 0, 2, 1, 1, 1, 4, 3}, {2, 2, 0, 4, 2, 0, 1}, {1, 1, 0, 1, 5, 3, 0}});
        ClearTrophies();
        // Club 1 is the beaten finalist, 3-4 on penalties. It would also be the winner if the last
        // stored fixture, its 3-0 win on 1 May, were taken for the final, so the empty rewards
        // guard against that too.
        gMyClubId = 1;
        CheckLeagueAnnouncements(cup);
        EXPECT_EQ(WinnerNews(), announced ? std::vector<std::string>{"Ridge United have won the Northland Cup."}
                                    : std::vector<std::string>{})
            << target;
        EXPECT_EQ(Awarded(10), 0) << target;
        EXPECT_TRUE(Trophies(101).empty()) << target;
    }

    // The user's club lifting the main cup, a final again.
    gDB.Query("DELETE FROM promotionplaces");
    // The last pass left the cup feeding competition 60 and thus silent. With the places gone, the
    // same fixtures decide a final again.
    ClearTrophies();
    gMyClubId = 2;
    CheckLeagueAnnouncements(cup);
    EXPECT_EQ(Awarded(10), Today());
    EXPECT_EQ(Trophies(101), std::vector<std::string>{"2009 Northland Cup winner (Ridge United)"});
}

TEST_F(WinnerAnnouncementTest, TheContinentalCupGoesToTheWinnerOnAggregate)
{
    AddCompetition(41, "Continental Super Final", 1, 0, 1);
    const TCompetition cup = AddCompetition(40, "Continental Cup", 1, 0, 1, 7);
    // Porto Azul win the first leg 2-0, Harbour Town the second 3-0.
    AddFixtures(40, {{2, 5, 1, 5, 1, 2, 0}, {9, 5, 2, 1, 5, 3, 0}});
    // The second leg turns the tie: Harbour Town have 0 + 3 = 3 goals and Porto Azul 2 + 0 = 2, so
    // the user's club wins.
    gMyClubId = 1;
    CheckLeagueAnnouncements(cup);
    EXPECT_EQ(WinnerNews(), std::vector<std::string>{"Harbour Town have won the Continental Cup."});
    EXPECT_EQ(Awarded(11), Today());
    EXPECT_EQ(Trophies(101), std::vector<std::string>{"2009 Continental Cup winner (Harbour Town)"});

    // A stage whose winner goes on to another continental competition is no final.
    ClearTrophies();
    // Competition 41 has been there from the start without effect; only this place makes the cup a
    // stage on the way to it. Unlike for the domestic cup, a continental target here means there
    // is no title yet.
    AddPlace(1, 40, 104, 41);
    CheckLeagueAnnouncements(cup);
    EXPECT_TRUE(News().empty());
    EXPECT_EQ(Awarded(11), 0);
}

TEST_F(WinnerAnnouncementTest, AnInternationalTournamentRewardsTheUserOnlyWhenSelected)
{
    const TCompetition finals = AddCompetition(50, "World Cup", 2, 1, 1);
    // Northland get past the first match on penalties, 4-2 away, and win the later one 2-1, which
    // is the final.
    AddFixtures(50, {{1, 1, 0, 45, 44, 0, 0, 2, 4}, {9, 2, 0, 44, 45, 2, 1}});
    // The selection holds a day number: 0 for none, or a day 30 days ahead. The news must appear
    // in both cases, while the achievement and the trophy, here of type 102, need the selection.
    const std::vector<std::pair<int, bool>> cases = {{0, false}, {Today() + 30, true}};
    for (const auto& [selected, rewarded] : cases) {
        ClearTrophies();
        SetDbInt("personstatsinternational", "selected", selected, kMyPersonId);
        CheckLeagueAnnouncements(finals);
        EXPECT_EQ(WinnerNews(), std::vector<std::string>{"Northland have won the World Cup."}) << selected;
        EXPECT_EQ(Awarded(12) != 0, rewarded) << selected;
        EXPECT_EQ(Trophies(102), rewarded ? std::vector<std::string>{"2009 World Cup winner (Northland)"}
                                          : std::vector<std::string>{})
            << selected;
    }
    EXPECT_TRUE(Logged("Cup Final = 1"));
    EXPECT_TRUE(Logged("Winners:44"));
}

TEST_F(WinnerAnnouncementTest, StagesThatFeedAnotherAnnounceNothing)
{
    // The qualifying has a clear winner but its place leads to competition 51. The other four have
    // a clear leader in their tables and no places, so their own kind must keep them silent.
    AddCompetition(51, "World Cup Finals", 2, 1, 1);
    const TCompetition qualifying = AddCompetition(50, "World Cup Qualifying", 2, 1, 1);
    AddPlace(1, 50, 104, 51);
    AddFixtures(50, {{9, 1, 0, 44, 45, 2, 1}});
    const TCompetition groups = AddCompetition(52, "World Cup Groups", 2, 1, 0);
    AddTable(52, {{44, 9}, {45, 3}});
    const TCompetition pool = AddCompetition(53, "Northland Pool", 0, 0, 3);
    AddTable(53, {{1, 9}, {2, 3}});
    const TCompetition bestPlaced = AddCompetition(54, "Best Runners-up", 0, 0, 2);
    AddTable(54, {{1, 9}, {2, 3}});
    const TCompetition grounds = AddCompetition(55, "Grounds", 0, 0, 5);
    AddTable(55, {{1, 9}, {2, 3}});
    // With the user selected, a missing achievement can only come from the stage and not from the
    // selection.
    SetDbInt("personstatsinternational", "selected", Today() + 30, kMyPersonId);

    for (const TCompetition* competition : {&qualifying, &groups, &pool, &bestPlaced, &grounds})
        CheckLeagueAnnouncements(*competition);
    EXPECT_TRUE(News().empty());
    EXPECT_EQ(Awarded(12), 0);
    EXPECT_TRUE(Logged("Cup Final = 0"));
}

TEST_F(WinnerAnnouncementTest, NothingIsAnnouncedWhileOnlyFixturesAreChecked)
{
    const TCompetition league = AddCompetition(10, "Northland League", 0, 0, 0, 1);
    AddTable(10, {{1, 50}, {2, 40}});
    // Club 1 leads the table and is the user's, so without the flag below there would be both news
    // and a title.
    gMyClubId = 1;
    gOnlyCheckFixtures = 1;
    CheckLeagueAnnouncements(league);
    EXPECT_TRUE(News().empty());
    EXPECT_EQ(Awarded(9), 0);
    // The name is logged even so, which shows that the check was entered and that the silence
    // comes from within it.
    EXPECT_TRUE(Logged("CheckLeagueAnnouncements:Northland League"));
}

} // namespace
