// Managers sacked at struggling clubs of the small world, and vacancies filled.
#include "ClubWorld.h"
#include "career/NewsItem.h"
#include "data/Competition.h"
#include "data/ManagerSackings.h"
#include "data/SQLFunctions.h"

#ifdef KORVANE_SMALL_WORLD

// Runs the manager check on the small world's database with a hand-made league table and chosen
// random seeds, then reads the outcome back from the person table. The fixture adds one
// competition and its table after the base world is set up, and empties the global competition
// list before that world is torn down. Tests seed the generator right before each check, since the
// outcome hangs on the draws.
class ManagerSackingsTest : public ClubWorld {
protected:
    void SetUp() override
    {
        ClubWorld::SetUp();
        TNewsItem::SetUpNewsDatabase();
        auto league = std::make_shared<TCompetition>();
        league->m_Id = 2011;
        gCompetitionList = {league};
        // The table name carries the competition's id, so the two must change together.
        gDB.Query("CREATE TABLE league2011 (clubid INTEGER, played INTEGER, points INTEGER)");
    }
    void TearDown() override
    {
        gCompetitionList.clear();
        ClubWorld::TearDown();
    }
    static int Manager(int club)
    {
        sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT id FROM person WHERE club = " + std::to_string(club) +
                                              " AND (classification = 1 OR classification = 2)");
        // Stays 0 when the club has no manager, which the tests read as a vacancy.
        int id = 0;
        while (gDB.StepQuery(stmt) == CSQL_ROW) id = gDB.PInt(stmt, "id");
        gDB.FinalizeQuery(stmt);
        return id;
    }
    // A seed whose first draw of 1 to 50000 is 1: the first listed club's manager is sacked.
    static int SackingSeed()
    {
        // A seed fits about once in 50000, so the search may take many rounds. It also uses up the
        // draw, so callers must seed again with the result.
        for (int seed = 1;; ++seed) {
            SeedRnd(seed);
            if (Rand(1, 50000) == 1) return seed;
        }
    }
};

TEST_F(ManagerSackingsTest, StrugglingClubsLoseTheirManagerRarely)
{
    const int seed = SackingSeed();
    const int manager = Manager(1001);
    ASSERT_GT(manager, 0);
    struct Case {
        const char* what;
        int played, myClub, myClassification;
        bool sacked;
    };
    // The sacking case comes last: the earlier ones leave the manager in his post, so the id read
    // above still holds for each.
    const Case cases[] = {
        {"five games played", 5, 0, 0, false},
        {"the user's club while he manages it", 6, 1001, 2, false},
        {"the user's club while he only plays", 6, 1001, 0, true},
    };
    for (const Case& c : cases) {
        gDB.Query("DELETE FROM league2011");
        gDB.Query("INSERT INTO league2011 VALUES(1001, " + std::to_string(c.played) + ", 1)");
        gMyClubId = c.myClub;
        gMyClassification = c.myClassification;
        SeedRnd(seed);
        CheckManagerSackings();
        EXPECT_EQ(GetDbInt("club", "person", manager) == 0, c.sacked) << c.what;
    }
    EXPECT_EQ(GetDbInt("dislikedclub", "person", manager), 1001);
    // Passes whether the post is still vacant (0) or already has a new man.
    EXPECT_NE(Manager(1001), manager);
}

TEST_F(ManagerSackingsTest, VacanciesTakeAManagerOfTheirLevel)
{
    const int formerManager = Manager(1001);
    gDB.Query("UPDATE person SET club = 0, dislikedclub = 1001 WHERE id = " + std::to_string(formerManager));
    // Taken before the checks run, so an appointed id at or above it belongs to a person created
    // by them.
    const int firstNewId = GetNextId("person");
    const int strength = GetDbInt("strength", "club", 1001);
    int day = 0;
    // Tries at most 200 days, with seeds 100 to 299, and stops once the post is filled.
    while (Manager(1001) == 0 && day < 200) {
        SeedRnd(100 + day++);
        CheckManagerSackings();
    }
    const int appointed = Manager(1001);
    ASSERT_GT(appointed, 0);
    EXPECT_NE(appointed, formerManager);
    if (appointed < firstNewId) {
        SelectPerson(appointed, 0, 0);
        ASSERT_FALSE(gPersonList.empty());
        const float rating = gPersonList.front()->GetManagerRating();
        // Both bounds are exclusive: a club of strength 60 takes a rating above 50 and below 70.
        EXPECT_GT(rating, static_cast<float>(strength - 10));
        EXPECT_LT(rating, static_cast<float>(strength + 10));
        EXPECT_EQ(GetDbInt("contractendyear", "person", appointed), 2011);
    } else {
        EXPECT_EQ(GetDbInt("classification", "person", appointed), 2);
    }
}

#endif
