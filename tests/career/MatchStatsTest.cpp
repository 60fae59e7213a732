// The commit of a match's figures: the suspensions of each competition, goalkeepers' goals and clean sheets,
// the career rows that international matches leave alone, reserves serving their bans, the match day kept
// for every member, and the user's own news and achievements.
#include <array>
#include <string>
#include <vector>

#include "CareerTables.h"
#include "MatchSquads.h"
#include "career/MatchStats.h"
#include "data/PersonQueries.h"

namespace {

// Runs CommitPlayerMatchStats on two clubs held in memory and checks the outcome twice: in the
// members' own arrays and in the rows of the person tables. SetUp creates the tables and two empty
// clubs, a test then adds members and sets their match figures, and only after that commits. In
// the arrays of figures, index 0 is the league, 1 the cup, 2 continental, 3 international and 4
// the career total. Members made by Member join the home side and have database rows; a test that
// needs an away player adds him itself.
class MatchStatsTest : public CareerTablesTest {
protected:
    void SetUp() override
    {
        CareerTablesTest::SetUp();
        CreateCareerTables();
        CreatePersonTables();
        ASSERT_EQ(gDB.Query("CREATE TABLE person (id INTEGER PRIMARY KEY, preferredformation INTEGER, "
                            "consistency INTEGER, aggression INTEGER)"),
                  0);
        m_Home = MatchClub(501, {});
        m_Away = MatchClub(502, {});
    }

    // A member of the home side with his rows; used when his selection number is in the starting eleven.
    TPersonPtr Member(int id, int selectionNo)
    {
        // Each table gets a row under the same id before the commit, so the figures can be read
        // back by that id afterwards.
        for (const char* table : {"person", "personhealth", "personstatsleague", "personstatscup",
                                  "personstatscontinent", "personstatsinternational", "personstatscareer"})
            gDB.Query(std::string("INSERT INTO ") + table + " (id) VALUES (" + std::to_string(id) + ")");
        // Number 0 makes a keeper and every other number a central midfielder, so even the scorer
        // with number 9 is not a forward here.
        TPersonPtr p = MatchMember(id, selectionNo == 0 ? 1 : 5, 2, selectionNo);
        // Replaces the consistency of 1 from MatchMember, so that a test can tell whether the
        // commit moved it.
        p->m_AbConsistency = 50;
        // Numbers 0 to 10 count as having appeared; 12, 16 and 99 do not.
        p->m_MatchAppearance = selectionNo < 11 ? 1 : 0;
        p->m_MatchRating = 6;
        p->m_MatchSaves = selectionNo == 0 ? 0 : -1;
        m_Home->l_Squad->push_back(p);
        return p;
    }
    // With 0 as the user's id no member is taken for the user, so the user's news and achievements
    // stay out of these tests.
    int Commit(int statSet) { return CommitPlayerMatchStats(*m_Home, *m_Away, statSet, 0); }

    TClubPtr m_Home, m_Away;
};

TEST_F(MatchStatsTest, BansFollowTheCompetitionsCardRules)
{
    struct Case {
        const char* name;
        int statSet, yellows, reds;
        int countBefore;  // current yellows of the ban index before the match
        int ban, countAfter;
    };
    // Two yellows with a red are a sending-off for a second booking and cost one match; a red with
    // one yellow or none costs three. The fifth league yellow adds a match and clears the count: 3
    // before plus 2 now makes 5, so the ban is 1 + 1 = 2 and the count 0. Continental and
    // international counts reach their limit at two, and a second yellow in one continental match
    // still costs one match, not two.
    const Case cases[] = {
        {"a second yellow in the league", 0, 2, 1, 0, 1, 2},
        {"a straight red in the league", 0, 0, 1, 0, 3, 0},
        {"a booked player's straight red", 0, 1, 1, 0, 3, 1},
        {"the fifth league yellow", 0, 1, 0, 4, 1, 0},
        {"the sixth starts the count again", 0, 1, 0, 0, 0, 1},
        {"a second yellow that is also the fifth", 0, 2, 1, 3, 2, 0},
        {"cup yellows never reach the league count", 1, 1, 0, 4, 0, 4},
        {"a cup straight red is served in the league", 1, 0, 1, 0, 3, 0},
        {"the second continental yellow", 2, 1, 0, 1, 1, 0},
        {"a continental second yellow", 2, 2, 1, 0, 1, 0},
        {"an international straight red", 3, 0, 1, 0, 3, 0},
        {"the second international yellow", 3, 1, 0, 1, 1, 0},
    };
    int id = 100;
    for (const Case& c : cases) {
        // The member of the case before must go, or this commit would count his match figures
        // again. His rows stay in the tables, which is why each case takes a new id.
        m_Home->l_Squad->clear();
        TPersonPtr p = Member(id++, 5);
        // Cup bans share the league's index, while continental and international bans have their
        // own.
        const int index = c.statSet == 1 ? 0 : c.statSet;
        p->m_CurrentYellows[index] = c.countBefore;
        p->m_MatchYellows = c.yellows;
        p->m_MatchReds = c.reds;
        Commit(c.statSet);
        EXPECT_EQ(p->m_CurrentBan[index], c.ban) << c.name;
        EXPECT_EQ(p->m_CurrentYellows[index], c.countAfter) << c.name;
        EXPECT_EQ(p->m_Yellows[c.statSet], c.yellows) << c.name;
        EXPECT_EQ(p->m_Reds[c.statSet], c.reds) << c.name;
        // Cup yellows gather under their own index 1, so the league count of 4 is not pushed to
        // five.
        if (c.statSet == 1) {
            EXPECT_EQ(p->m_CurrentYellows[1], c.yellows) << c.name;
        }
        const char* const banTables[] = {"personstatsleague", "personstatsleague", "personstatscontinent",
                                         "personstatsinternational"};
        EXPECT_EQ(GetDbInt("currentban", banTables[c.statSet], p->m_Id), c.ban) << c.name;
    }
    EXPECT_TRUE(News().empty());  // none of them was the user
}

TEST_F(MatchStatsTest, GoalkeepersLoseTheGoalsTheyConcedeAndCountCleanSheets)
{
    TPersonPtr keeper = Member(1, 0);
    keeper->m_MatchGoals = 3;
    keeper->m_MatchSaves = 4;
    // The career starts at 10 so that the subtraction shows: 10 - 3 = 7, while the league goes
    // from 0 to -3.
    keeper->m_Goals = {0, 0, 0, 0, 10};
    TPersonPtr scorer = Member(2, 9);
    scorer->m_MatchGoals = 3;
    scorer->m_MatchShots = 5;
    scorer->m_MatchRating = 8;
    scorer->m_Form[0] = {1, 2, 3, 4, 5};
    TPersonPtr sub = Member(3, 7);
    sub->m_MatchSubbedOn = 70;
    // Built without Member, so he has no rows and only his fields are checked. His appearance,
    // saves and rating have to be set by hand.
    TPersonPtr cleanSheet = MatchMember(4, 1, 2, 0);
    cleanSheet->m_MatchAppearance = 1;
    cleanSheet->m_MatchSaves = 2;
    cleanSheet->m_MatchRating = 6;
    m_Away->l_Squad->push_back(cleanSheet);
    Commit(0);

    EXPECT_EQ(keeper->m_Goals[0], -3);
    EXPECT_EQ(keeper->m_Goals[4], 7);
    // For a keeper the hat-trick figure counts clean sheets, so a 3 in his match goals must not
    // raise it.
    EXPECT_EQ(keeper->m_Hattricks[0], 0);
    EXPECT_EQ(keeper->m_Shots[0], 4);  // his saves
    EXPECT_EQ(GetDbInt("goals", "personstatsleague", 1), -3);
    EXPECT_EQ(cleanSheet->m_Hattricks[0], 1);
    EXPECT_EQ(cleanSheet->m_Hattricks[4], 1);

    EXPECT_EQ(scorer->m_Hattricks[0], 1);
    EXPECT_EQ(scorer->m_Goals[0], 3);
    EXPECT_EQ(scorer->m_Goals[4], 3);
    EXPECT_EQ(scorer->m_Shots[0], 5);
    EXPECT_EQ(scorer->m_AppStarted[0], 1);
    EXPECT_EQ(scorer->m_AppStarted[4], 1);
    // The oldest rating, 1, drops out at the front and the new 8 joins at the end.
    EXPECT_EQ((std::array<int, 5>{2, 3, 4, 5, 8}), scorer->m_Form[0]);
    EXPECT_EQ(scorer->m_Form[4][4], 8);
    EXPECT_EQ(scorer->m_AverageRating[0], 8);
    EXPECT_EQ(scorer->m_AbConsistency, 50);  // a swing of 3 from his last rating
    EXPECT_EQ(scorer->m_AbAggression, 60);   // no card: calmer
    EXPECT_EQ(GetDbInt("hattricks", "personstatscareer", 2), 1);
    EXPECT_EQ(GetDbInt("form4", "personstatsleague", 2), 8);

    // A substitution time makes this a substitute's appearance although his number 7 lies in the
    // starting eleven.
    EXPECT_EQ(sub->m_AppOnAsSub[0], 1);
    EXPECT_EQ(sub->m_AppStarted[0], 0);
    EXPECT_EQ(GetDbInt("sub", "personstatscareer", 3), 1);
}

TEST_F(MatchStatsTest, InternationalFiguresStayOutOfTheCareer)
{
    TPersonPtr p = Member(1, 9);
    p->m_MatchGoals = 2;
    p->m_MatchPasses = 12;
    p->m_MatchYellows = 1;
    Commit(3);
    EXPECT_EQ(p->m_AppStarted[3], 1);
    EXPECT_EQ(p->m_Goals[3], 2);
    EXPECT_EQ(p->m_Passes[3], 12);
    EXPECT_EQ(p->m_Yellows[3], 1);
    EXPECT_EQ(p->m_Form[3][4], 6);
    EXPECT_EQ(p->m_AverageRating[3], 6);
    // Index 4 must stay 0 for each of these figures, though the same match filled index 3.
    for (const TStatArray* figure : {&p->m_AppStarted, &p->m_Goals, &p->m_Passes, &p->m_Yellows, &p->m_AverageRating})
        EXPECT_EQ((*figure)[4], 0);
    EXPECT_EQ(p->m_Form[4][4], 0);
    EXPECT_EQ(GetDbInt("goals", "personstatsinternational", 1), 2);
    EXPECT_EQ(GetDbInt("goals", "personstatscareer", 1), 0);
}

TEST_F(MatchStatsTest, EveryMemberKeepsTheMatchDayAndOnlyThoseLeftOutServeABan)
{
    TPersonPtr played = Member(1, 4);
    TPersonPtr bench = Member(2, 12);
    TPersonPtr reserve16 = Member(3, 16);
    TPersonPtr leftOut = Member(4, 99);
    // All three start with two matches to serve. Numbers 12 and 16 keep both, and only 99 serves
    // one, leaving 1.
    for (const TPersonPtr& p : {bench, reserve16, leftOut}) p->m_CurrentBan[0] = 2;
    TPersonPtr away = MatchMember(5, 5, 2, 3);
    away->m_MatchAppearance = 1;
    m_Away->l_Squad->push_back(away);
    // The away player needs a person row of his own, since the match day is checked for both
    // sides.
    gDB.Query("INSERT INTO person (id) VALUES (5)");
    Commit(0);
    EXPECT_EQ(bench->m_CurrentBan[0], 2);
    EXPECT_EQ(reserve16->m_CurrentBan[0], 2);
    EXPECT_EQ(leftOut->m_CurrentBan[0], 1);
    EXPECT_EQ(GetDbInt("currentban", "personstatsleague", 4), 1);
    EXPECT_EQ(played->m_AppStarted[0], 1);
    EXPECT_EQ(bench->m_AppStarted[0] + bench->m_AppOnAsSub[0], 0);
    // The preferredformation column holds the day of the match, also for those who did not play.
    for (int id = 1; id <= 5; ++id) EXPECT_EQ(GetDbInt("preferredformation", "person", id), Today()) << id;
}

TEST_F(MatchStatsTest, TheUsersOwnMatchBringsHisNewsAndAchievements)
{
    TPersonPtr me = Member(kMyPersonId, 9);
    me->m_MatchGoals = 3;
    me->m_MatchAssists = 1;
    me->m_MatchReds = 1;
    me->m_MatchRating = 8;
    me->m_Confidence = 50;
    me->m_AbAggression = 40;
    // Called directly because Commit passes no user; this id makes the commit treat the member as
    // the user.
    CommitPlayerMatchStats(*m_Home, *m_Away, 0, kMyPersonId);
    // He is the only member of either squad, so nobody can rate higher.
    EXPECT_EQ(me->m_MatchMOTM, 1);
    EXPECT_EQ(me->m_CurrentBan[0], 3);
    EXPECT_FLOAT_EQ(me->m_Confidence, 53);
    EXPECT_EQ(me->m_AbAggression, 40);  // the user's temper is his own
    for (int achievement : {1, 2, 4, 17}) EXPECT_EQ(Awarded(achievement), Today()) << achievement;
    EXPECT_EQ(Awarded(18), 0);
    std::string banNews;
    // Other news may come from the same match, so the suspension is picked out by its wording.
    for (const std::string& text : News())
        if (text.find("suspended") != std::string::npos) banNews = text;
    // The space after the 3 keeps a longer number such as 30 from matching.
    EXPECT_NE(banNews.find("next 3 "), std::string::npos) << banNews;
    EXPECT_TRUE(Logged("Confidence:+3"));
}

} // namespace
