// The fixture screen's competition lists and the day loop's question whether the user has fixtures today.
#include <gtest/gtest.h>

#include "data/Competition.h"
#include "data/DateTime.h"
#include "data/FixtureData.h"
#include "data/LoadSave.h"
#include "data/SQLiter.h"
#include "screens/Fixtures.h"

namespace {

std::shared_ptr<TCompetition> Competition(int id, int locale, int level, int based, int priority)
{
    auto competition = std::make_shared<TCompetition>();
    competition->m_Id = id;
    competition->m_Locale = locale;
    competition->m_Level = level;
    competition->m_Based = based;
    competition->m_Priority = priority;
    return competition;
}

class FixturesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gDB.Open(":memory:", 1);
        gDB.Query("CREATE TABLE person (id INTEGER PRIMARY KEY, nationality INTEGER)");
        gDB.Query("CREATE TABLE club (id INTEGER PRIMARY KEY, nation INTEGER)");
        gDB.Query("CREATE TABLE nation (id INTEGER PRIMARY KEY, continent INTEGER)");
        // He is from nation 2 (continent 4) and plays in nation 1 (continent 6).
        gDB.Query("INSERT INTO person VALUES(7, 2); INSERT INTO club VALUES(1001, 1);");
        gDB.Query("INSERT INTO nation VALUES(1, 6), (2, 4);");
        gMyPersonId = 7;
        gMyClubId = 1001;
        gCompetitionList = {
            Competition(10, 0, 0, 1, 4),  // his club's league
            Competition(11, 0, 0, 3, 4),  // another nation's league
            Competition(12, 1, 0, 4, 2),  // his own continent's club cup
            Competition(13, 1, 0, 6, 2),  // his club's continent's club cup
            Competition(14, 1, 1, 4, 1),  // his continent's national-team championship
            Competition(15, 2, 1, 0, 1),  // the world tournament
        };
        for (int id : {10, 11, 12, 13, 14, 15})
            gDB.Query("CREATE TABLE fixtures" + std::to_string(id) +
                      " (id INTEGER, dateYY INTEGER, dateMM INTEGER, dateDD INTEGER, result INTEGER)");
    }
    void TearDown() override
    {
        gCompetitionList.clear();
        gDB.Close();
        gMyPersonId = gMyClubId = 0;
    }
    static std::vector<int> Ids(const TCompetitionList& list)
    {
        std::vector<int> ids;
        for (const auto& competition : list) ids.push_back(competition->m_Id);
        return ids;
    }
};

} // namespace

TEST_F(FixturesTest, TheLocalListHoldsHisClubsCountryAndHisOwnContinentsCompetitions)
{
    // Mode 3: priority, then the nation or continent it is based in, then id.
    EXPECT_EQ(Ids(BuildCompetitionLists(0)), (std::vector<int>{14, 12, 10}));
    EXPECT_EQ(Ids(BuildCompetitionLists(1)), (std::vector<int>{15, 14, 12, 13, 10, 11}));
}

TEST_F(FixturesTest, FixturesTodayAreLookedForInTheChosenListOnly)
{
    TDateTime day;
    day.Set_DateSerial(2008, 8, 16);
    gDB.Query("INSERT INTO fixtures11 VALUES(1, 2008, 8, 16, 0)");
    EXPECT_EQ(AnyFixturesOnDate(day, 0, 0), 0);
    EXPECT_EQ(AnyFixturesOnDate(day, 0, 1), 1);
    gDB.Query("INSERT INTO fixtures10 VALUES(1, 2008, 8, 16, 1)");
    EXPECT_EQ(AnyFixturesOnDate(day, 0, 0), 0);
    EXPECT_EQ(AnyFixturesOnDate(day, 99, 0), 1);
}
