// Season set-ups on their dates: national-team tournaments and the yearly upkeep on 1 June, each
// continent's club competitions in its month, each nation's competitions in the month before its league.
#include <gtest/gtest.h>

#include <string>

#include "../data/SeasonWorld.h"
#include "TestSupport.h"
#include "base/ProgramValues.h"
#include "base/UserIdentity.h"
#include "career/SeasonSetUp.h"
#include "platform/Files.h"

namespace {

class SeasonSetUpTest : public SeasonWorld {
protected:
    TTempFolder program;
    std::string previousDir;
    int previousOnlyCheck = 0;

    void SetUp() override
    {
        SeasonWorld::SetUp();
        previousDir = CurrentDir();
        previousOnlyCheck = gOnlyCheckFixtures;
        gOnlyCheckFixtures = 0;
        // Only Europe has a set-up month; every other continent's key is missing.
        ASSERT_TRUE(CreateDir(program / "Settings"));
        ASSERT_TRUE(WriteFileBytes(program / "Settings/Engine.ini", "cSetUpEurope=7\n"));
        ASSERT_TRUE(ChangeDir(program.Path()));
        ASSERT_EQ(gDB.Query("CREATE TABLE gamedata (id INTEGER PRIMARY KEY, spare2 INTEGER)"), 0);
        ASSERT_EQ(gDB.Query("INSERT INTO gamedata VALUES(1, 0)"), 0);
        KeepLog();
    }
    void TearDown() override
    {
        ChangeDir(previousDir);
        gOnlyCheckFixtures = previousOnlyCheck;
        SeasonWorld::TearDown();
    }

    void On(int year, int month, int day)
    {
        gGameDate.Set_DateSerial(year, month, day);
        TCompetition::SelectCompetitionsAll();
        TNation::SelectNationsAll();
        m_Log.clear();
    }
    bool SetUpDone(int id) const { return Logged("CreateFixtures: Comp " + std::to_string(id)); }
    int LoggedCount(const std::string& text) const
    {
        int n = 0;
        for (const auto& line : m_Log) n += line.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
};

// Table-type competitions: a set-up only creates their table, so what is set up shows in the log.
TEST_F(SeasonSetUpTest, ContinentalSeasonsStartInTheirContinentsMonthUpToTenMonthsAhead)
{
    const auto table = [](const std::string& based, const std::string& year, const std::string& month) {
        return std::map<std::string, std::string>{{"locale", "1"}, {"based", based}, {"competitiontype", "2"},
                                                  {"startyear", year}, {"startmonth", month}};
    };
    AddCompetition(501, table("6", "2009", "5"));   // 10 months after 1 July 2008
    AddCompetition(502, table("6", "2009", "6"));   // 11 months
    AddCompetition(503, table("1", "2008", "9"));   // Asia: no set-up month
    AddCompetition(504, {{"locale", "1"}, {"based", "6"}, {"competitiontype", "2"}, {"startmonth", "9"},
                         {"simulate", "0"}});

    On(2008, 7, 2);
    SetUpContinentals();
    EXPECT_FALSE(Logged("SetUpContinentals"));

    On(2008, 7, 1);
    SetUpContinentals();
    EXPECT_TRUE(SetUpDone(501));
    EXPECT_FALSE(SetUpDone(502));
    EXPECT_FALSE(SetUpDone(503));
    EXPECT_FALSE(SetUpDone(504));
    EXPECT_EQ(GetDbInt("startyear", "competition", 501), 2010);

    On(2008, 8, 1);
    SetUpContinentals();
    EXPECT_FALSE(SetUpDone(502));
}

TEST_F(SeasonSetUpTest, NationalSeasonsStartTheMonthBeforeTheirLeague)
{
    AddNation(10, 6, 50);
    AddNation(11, 6, 50);
    AddCompetition(601, {{"startmonth", "3"}});                        // began in March 2008
    AddCompetition(602, {{"competitiontype", "1"}, {"duration", "0"}, {"status", "0"}});  // a cup of no length
    AddCompetition(603, {{"startyear", "2010"}, {"status", "2"}});    // two years ahead
    AddCompetition(604, {{"based", "11"}, {"startmonth", "9"}});      // September: set up on 1 August

    On(2008, 6, 1);
    SetUpNationals();
    EXPECT_TRUE(SetUpDone(601));
    EXPECT_FALSE(SetUpDone(602));
    EXPECT_FALSE(SetUpDone(603));
    EXPECT_FALSE(Logged("Comp 603"));
    EXPECT_FALSE(SetUpDone(604));

    On(2008, 7, 1);
    SetUpNationals();
    EXPECT_FALSE(SetUpDone(601));
    EXPECT_FALSE(SetUpDone(604));

    On(2008, 8, 1);
    SetUpNationals();
    EXPECT_TRUE(SetUpDone(604));
    EXPECT_FALSE(SetUpDone(601));
}

TEST_F(SeasonSetUpTest, NationalTeamSeasonsAndTheYearlyUpkeepComeOnceOnFirstJune)
{
    const auto international = [](const std::string& year) {
        return std::map<std::string, std::string>{{"level", "1"}, {"locale", "2"}, {"competitiontype", "2"},
                                                  {"startyear", year}, {"startmonth", "6"}};
    };
    AddCompetition(701, international("2010"));
    AddCompetition(702, international("2011"));

    On(2008, 6, 2);
    SetUpInternationals();
    EXPECT_FALSE(Logged("SetUpInternationals"));

    On(2008, 6, 1);
    SetUpInternationals();
    EXPECT_TRUE(SetUpDone(701));
    EXPECT_FALSE(SetUpDone(702));
    EXPECT_EQ(LoggedCount("SetUpHorsesForSale"), 1);
    EXPECT_EQ(GetDbInt("spare2", "gamedata", 1), 2008);

    // A new career that goes back before its first 1 June passes it again: no second upkeep that year.
    On(2008, 6, 1);
    SetUpInternationals();
    EXPECT_EQ(LoggedCount("SetUpHorsesForSale"), 0);

    // The developer mode makes the fixtures and leaves the world as it is.
    gOnlyCheckFixtures = 1;
    On(2009, 6, 1);
    SetUpInternationals();
    EXPECT_TRUE(SetUpDone(702));
    EXPECT_EQ(LoggedCount("SetUpHorsesForSale"), 0);
    gOnlyCheckFixtures = 0;
    On(2009, 6, 1);
    SetUpInternationals();
    EXPECT_EQ(LoggedCount("SetUpHorsesForSale"), 1);
}

} // namespace
