// Fixture clashes: the less important of two close fixtures of a club moves to a later free match day.
#include <algorithm>

#include "../data/SeasonWorld.h"
#include "base/UserIdentity.h"
#include "career/FixtureClashes.h"
#include "career/NewsItem.h"
#include "data/LoadSave.h"

namespace {

class FixtureClashesTest : public SeasonWorld {
protected:
    void SetUp() override
    {
        SeasonWorld::SetUp();
        gGameDate.Set_DateSerial(2008, 8, 1);
        TNewsItem::SetUpNewsDatabase();
        // League 2011 on Saturdays and Wednesdays, cup 2005 on Sundays, continental cup 161 on Tuesdays.
        AddCompetition(2005, {{"competitiontype", "1"}, {"primarymatchday", "0"}, {"secondarymatchday", "99"}});
        AddCompetition(2011);
        AddCompetition(161, {{"locale", "1"}, {"based", "6"}, {"competitiontype", "1"}, {"primarymatchday", "2"},
                             {"secondarymatchday", "99"}});
        for (int comp : {2005, 2011, 161}) CreateFixturesTable(comp);
    }
    void TearDown() override
    {
        gMyClubId = 0;
        SeasonWorld::TearDown();
    }

    std::string Date(int comp, int id)
    {
        const auto fixture = TFixture::SelectFixture(id, comp);
        return TDateTime::Get_String(fixture->m_FixtureDate, "YYYY-MM-DD");
    }
    int News() { return Count("SELECT id FROM news"); }
};

TEST_F(FixtureClashesTest, ALeagueFixtureBesideACupTieMovesToTheNextFreeLeagueDay)
{
    AddFixture(2005, 1, 2008, 9, 14, 1, 1, 1001, 1002);  // Sunday cup tie
    AddFixture(2005, 2, 2008, 9, 18, 1, 1, 1003, 1005);  // Thursday: 1003 busy around 17 to 20
    AddFixture(2005, 3, 2008, 9, 14, 1, 1, -1, -2);      // undrawn: never examined
    AddFixture(2011, 1, 2008, 9, 13, 1, 0, 1001, 1003);  // Saturday, the day before the tie
    AddFixture(2011, 2, 2008, 9, 27, 2, 0, 1004, 1003);  // 1003 busy around 25 to 29
    gMyClubId = 1003;
    const TCompetitionList cups = {Load(2005)};
    EXPECT_EQ(CheckFullClubCupClashes(&cups), 1);
    // Wednesday 17 and Saturday 20 are too close to 1003's tie of the 18th, Wednesday 24 is free.
    EXPECT_EQ(Date(2011, 1), "2008-09-24");
    EXPECT_EQ(Date(2005, 1), "2008-09-14");
    EXPECT_EQ(Date(2011, 2), "2008-09-27");
    EXPECT_EQ(News(), 1);

    // Nothing is left to move; on the career's first day the user's moved fixture makes no news.
    EXPECT_EQ(CheckFullClubCupClashes(&cups), 0);
    gGameDate.Set_DateSerial(gStartYear, gStartMonth, gStartDay);
    gMyClubId = 1006;
    AddFixture(2011, 3, 2008, 9, 13, 1, 0, 1002, 1006);
    EXPECT_EQ(CheckFullClubCupClashes(&cups), 1);
    EXPECT_EQ(Date(2011, 3), "2008-09-17");
    EXPECT_EQ(News(), 1);
}

TEST_F(FixtureClashesTest, ACupTieBesideMoreImportantTiesMovesOnceItself)
{
    AddFixture(2005, 1, 2008, 9, 14, 1, 1, 1001, 1002);
    AddFixture(161, 1, 2008, 9, 15, 1, 1, 1001, 1010);  // Monday
    AddFixture(161, 2, 2008, 9, 13, 1, 1, 1020, 1002);  // Saturday
    // A second leg of the same tie inside the window is a clash of its own competition; the first leg not.
    AddFixture(2005, 4, 2008, 10, 5, 2, 1, 1030, 1031);
    AddFixture(2005, 5, 2008, 10, 6, 2, 2, 1031, 1030);
    const TCompetitionList cups = {Load(2005)};
    KeepLog();
    EXPECT_EQ(CheckFullClubCupClashes(&cups), 1);
    EXPECT_EQ(std::count_if(m_Log.begin(), m_Log.end(),
                            [](const std::string& line) { return line.find("Fixclash2") != std::string::npos; }),
              2);
    // The next Sunday at least three days on, clear of both continental ties.
    EXPECT_EQ(Date(2005, 1), "2008-09-21");
    EXPECT_EQ(Date(161, 1), "2008-09-15");
    EXPECT_EQ(Date(161, 2), "2008-09-13");
    EXPECT_EQ(Date(2005, 4), "2008-10-12");
    EXPECT_EQ(Date(2005, 5), "2008-10-06");
}

TEST_F(FixtureClashesTest, ACandidateDateClashesOnlyWithFixturesAsImportant)
{
    AddFixture(2011, 1, 2008, 9, 13, 1, 0, 1001, 1003);
    AddFixture(161, 1, 2008, 9, 30, 1, 1, 1001, 1010);
    Load(2011);
    auto candidate = TFixture::CreateQuickFixture(9, 2008, 9, 12, 1, 1, 1, 1001, 1002, 2005);
    // The cup (3) ranks above the league (4): the league fixture moves out of the way.
    EXPECT_EQ(CheckFixtureDateClashes(*candidate, 3), 0);
    EXPECT_EQ(Date(2011, 1), "2008-09-17");
    // Asked as the league itself, the league's fixture of the 17th counts.
    candidate->m_FixtureDate.Set_DateSerial(2008, 9, 16);
    EXPECT_EQ(CheckFixtureDateClashes(*candidate, 4), 1);
    EXPECT_EQ(Date(2011, 1), "2008-09-17");
    // The continental tie (2) is never moved for the cup; two days apart still clash, three do not.
    candidate->m_FixtureDate.Set_DateSerial(2008, 10, 2);
    EXPECT_EQ(CheckFixtureDateClashes(*candidate, 3), 1);
    candidate->m_FixtureDate.Set_DateSerial(2008, 10, 3);
    EXPECT_EQ(CheckFixtureDateClashes(*candidate, 3), 0);
    EXPECT_EQ(Date(161, 1), "2008-09-30");
}

TEST_F(FixtureClashesTest, AFixtureWithoutAFreeDayKeepsItsDateAndTheRepeatsStop)
{
    // The league's mid-season break covers every day of every year.
    gDB.Query("UPDATE competition SET midbreakmonth = 1, midbreakweek = 1, midbreakduration = 60 WHERE id = 2011");
    AddFixture(2005, 1, 2008, 9, 14, 1, 1, 1001, 1002);
    AddFixture(2011, 1, 2008, 9, 13, 1, 0, 1001, 1003);
    const TCompetitionList cups = {Load(2005)};
    KeepLog();
    EXPECT_EQ(CheckFullClubCupClashesUntilClear(&cups, 3), 3);
    EXPECT_EQ(Date(2011, 1), "2008-09-13");
    EXPECT_TRUE(Logged("no free day within a year for fixture 1"));
    EXPECT_TRUE(Logged("clashes still found after 3 passes"));

    // A competition without a valid match day takes any day: the third day on, clear of its own old date.
    gDB.Query("UPDATE competition SET midbreakduration = 0 WHERE id = 2011");
    gDB.Query("DELETE FROM fixtures2005");
    auto league = Load(2011);
    league->m_PrimaryMatchDay = 9;
    league->m_SecondaryMatchDay = 99;
    const auto moved = ReArrangeFixture(1, *league);
    EXPECT_EQ(TDateTime::Get_String(moved->m_FixtureDate, "YYYY-MM-DD"), "2008-09-16");
    EXPECT_EQ(Date(2011, 1), "2008-09-16");
}

} // namespace
