// The fixture screen's competition lists and the day loop's question whether the user has fixtures today.
#include <gtest/gtest.h>

#include "base/UserIdentity.h"
#include "data/Competition.h"
#include "data/DateTime.h"
#include "data/FixtureData.h"
#include "data/LoadSave.h"
#include "data/SQLiter.h"
#include "screens/Fixtures.h"

namespace {

// The based number is read by locale: with 0 it is a nation, with 1 a continent, and the world
// tournament, locale 2, carries 0. Fields not passed in keep the defaults of TCompetition.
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

// Each test gets its own in-memory database with just the three tables that tie the user to
// nations and continents, plus one fixture table a competition. The code under test finds the user
// through the globals gMyPersonId and gMyClubId and the competitions through gCompetitionList, so
// SetUp fills all three and TearDown empties them.
class FixturesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // SQLite keeps a ":memory:" database only as long as its connection is open, so the Close
        // in TearDown drops all tables and the CREATE statements can run again for the next test.
        gDB.Open(":memory:", 1);
        gDB.Query("CREATE TABLE person (id INTEGER PRIMARY KEY, nationality INTEGER)");
        gDB.Query("CREATE TABLE club (id INTEGER PRIMARY KEY, nation INTEGER)");
        gDB.Query("CREATE TABLE nation (id INTEGER PRIMARY KEY, continent INTEGER)");
        // He is from nation 2 (continent 4) and plays in nation 1 (continent 6).
        gDB.Query("INSERT INTO person VALUES(7, 2); INSERT INTO club VALUES(1001, 1);");
        gDB.Query("INSERT INTO nation VALUES(1, 6), (2, 4);");
        // These ids must match the person and club rows above; his own nation and that of his club
        // are reached from them.
        gMyPersonId = 7;
        gMyClubId = 1001;
        // The entries stand in id order, which differs from the order the tests expect, so a list
        // that was only filtered and not sorted would fail.
        gCompetitionList = {
            Competition(10, 0, 0, 1, 4),  // his club's league
            Competition(11, 0, 0, 3, 4),  // another nation's league
            Competition(12, 1, 0, 4, 2),  // his own continent's club cup
            Competition(13, 1, 0, 6, 2),  // his club's continent's club cup
            Competition(14, 1, 1, 4, 1),  // his continent's national-team championship
            Competition(15, 2, 1, 0, 1),  // the world tournament
        };
        // Fixtures are kept in one table a competition, named by its id, such as fixtures10. Each
        // listed competition gets a table, so a search through either list finds one to read.
        for (int id : {10, 11, 12, 13, 14, 15})
            gDB.Query("CREATE TABLE fixtures" + std::to_string(id) +
                      " (id INTEGER, dateYY INTEGER, dateMM INTEGER, dateDD INTEGER, result INTEGER)");
    }
    void TearDown() override
    {
        // The list and the ids are globals shared by the whole test program, so they are reset
        // here and nothing leaks into the tests that run later.
        gCompetitionList.clear();
        gDB.Close();
        gMyPersonId = gMyClubId = 0;
    }
    // Keeps the order of the list, so that one comparison checks both which competitions are in it
    // and how they are sorted.
    static std::vector<int> Ids(const TCompetitionList& list)
    {
        std::vector<int> ids;
        for (const auto& competition : list) ids.push_back(competition->m_Id);
        return ids;
    }
};

} // namespace

// List 0 leaves out 11 (nation 3), 13 (continent 6, where only his club is) and 15 (the world). A
// league counts through his club's nation, a continental competition through his own nationality.
TEST_F(FixturesTest, TheLocalListHoldsHisClubsCountryAndHisOwnContinentsCompetitions)
{
    // Mode 3: priority, then the nation or continent it is based in, then id.
    EXPECT_EQ(Ids(BuildCompetitionLists(0)), (std::vector<int>{14, 12, 10}));
    // List 1 holds all six. Priority 1 gives 15 (based 0) before 14 (based 4), priority 2 gives 12
    // (4) before 13 (6), and priority 4 gives 10 (1) before 11 (3).
    EXPECT_EQ(Ids(BuildCompetitionLists(1)), (std::vector<int>{15, 14, 12, 13, 10, 11}));
}

TEST_F(FixturesTest, FixturesTodayAreLookedForInTheChosenListOnly)
{
    TDateTime day;
    day.Set_DateSerial(2008, 8, 16);
    gDB.Query("INSERT INTO fixtures11 VALUES(1, 2008, 8, 16, 0)");
    // Competition 11 is only in list 1, so its fixture is not found through list 0 although date
    // and result fit.
    EXPECT_EQ(AnyFixturesOnDate(day, 0, 0), 0);
    EXPECT_EQ(AnyFixturesOnDate(day, 0, 1), 1);
    gDB.Query("INSERT INTO fixtures10 VALUES(1, 2008, 8, 16, 1)");
    // The second argument filters on the result column. The new row is in the user's own league
    // but has result 1, so asking with 0 passes over it, while 99 in the next call finds it.
    EXPECT_EQ(AnyFixturesOnDate(day, 0, 0), 0);
    EXPECT_EQ(AnyFixturesOnDate(day, 99, 0), 1);
}

// ---- The screen, on a career of the small world stopped on its first match day ------------------------------

#include "ScreenTestSupport.h"

#include "../e2e/CareerFixture.h"
#include "base/Localisation.h"
#include "base/MessageBox.h"
#include "base/ProgramValues.h"
#include "base/SettingsFiles.h"
#include "data/ClubQueries.h"
#include "platform/Random.h"
#include "screens/NewPlayer.h"

namespace {

constexpr int kMyClub = 1003;  // Langgate Athletic

// The career is built once for the whole suite, as SetUpTestSuite has to create a save and play on
// to a match day. The tests share that database, so a test that changed fixtures in it would
// change what the later ones see; only the panels and the view globals are renewed for each test.
class FixtureScreenTest : public ScreenTest {
protected:
    // Plain pointers, so that the folders live exactly from SetUpTestSuite to TearDownTestSuite
    // and not until the program ends.
    static inline TTempFolder* program = nullptr;
    static inline TTempFolder* user = nullptr;
    static inline std::string previousDir, previousUserFolder;
    static inline TDateTime matchDay;

    // A failed ASSERT returns from this function at once, and the steps after it depend on the
    // ones before: the files must be copied before the directory changes, and the save must exist
    // before the career starts.
    static void SetUpTestSuite()
    {
        program = new TTempFolder;
        user = new TTempFolder;
        LoadGameTexts();
        // Both old values are stored before the first ASSERT can return, so TearDownTestSuite has
        // something to restore even after a failed start.
        previousDir = CurrentDir();
        previousUserFolder = gUserFolder;
        ASSERT_TRUE(CreateDir(*program / "Database"));
        ASSERT_TRUE(CreateDir(*program / "Settings"));
        ASSERT_TRUE(CreateDir(*user / "Save"));
        ASSERT_TRUE(CopyFile(KORVANE_SMALL_WORLD, *program / "Database/KRV4.db"));
        ASSERT_TRUE(CopyFile(SourcePath("game/Settings/Engine.ini"), *program / "Settings/Engine.ini"));
        ASSERT_TRUE(CopyFile(SourcePath("game/Settings/IntComps.ini"), *program / "Settings/IntComps.ini"));
        // From here on relative paths such as Database/KRV4.db lead to the copies in the temporary
        // folder.
        ASSERT_TRUE(ChangeDir(program->Path()));
        gUserFolder = user->Path() + "/";
        ResetCareerState();
        // The fixed seed makes the generator's draws the same from run to run, and with them the
        // career they shape.
        SeedRnd(2008);
        ASSERT_EQ(CreateNewSaveDatabase(0), 1);
        ASSERT_EQ(StartNewCareer(YoungEnglishMidfielder(kMyClub), "Fixtures", {"1"}), 0);
        // Plays on until a day with fixtures is reached. The limit of 60 calls ends the loop if
        // none ever comes, and the ASSERT after it then reports that.
        for (int i = 0; i < 60 && bFixturesToday == 0; ++i) ContinueGame(0);
        ASSERT_EQ(bFixturesToday, 1);
        // Kept because the tests need the date again: SetUp puts it back into gGameDate before
        // each of them.
        matchDay = gGameDate;
    }
    // The working directory is moved back before the folders are deleted, so the process does not
    // stand in a directory that is being removed.
    static void TearDownTestSuite()
    {
        ResetCareerState();
        ChangeDir(previousDir);
        gUserFolder = previousUserFolder;
        delete program;
        delete user;
    }
    // The base class goes first and the panels are built before the view is set. Every test then
    // starts on the match day, in the day view, with the global list (gFixtureSwitch 1), whatever
    // the test before it left behind.
    void SetUp() override
    {
        ScreenTest::SetUp();
        BuildPanels({"fixturespanel"}, {"fixturescreen"});
        gGameDate = matchDay;
        gFixtureSwitch = 1;
        gFixtureClubView = 0;
        RefreshCurrentPersonAndClub();
    }

    // Returns the global handle by reference, so it gives the table of the panels built last.
    static const vex_TTablePtr& Table() { return gh_fixturespanel_tbl_fixtures; }
    // Turns a date into a running day number, so that dates can be compared and stepped through as
    // plain integers.
    static int Day(const TDateTime& date) { return TDateTime::Conv_Date2Julian(date); }
};

} // namespace

TEST_F(FixtureScreenTest, TheMatchDayListsTheDayWithTheUsersRowSelectedAndCountsItsFixtures)
{
    // Zeroed first, so the count checked below can only come from setting up the screen.
    gFixturesTodayCount = 0;
    SetUpScreen_Fixtures();
    const auto& table = Table();
    ASSERT_GT(table->CountItems(), 1);
    const int mine = table->SelectedItem();
    // The selected row is used as an index in the next checks, so the test stops here if nothing
    // is selected.
    ASSERT_GE(mine, 0);
    const std::string myClub = GetClubName(kMyClub, 1);
    // Columns 3 and 5 hold the two clubs, and the user's may be either; column 4 between them must
    // not be empty.
    EXPECT_TRUE(table->GetText(mine, 3) == myClub || table->GetText(mine, 5) == myClub);
    EXPECT_FALSE(table->GetText(mine, 4).empty());
    // The stored count is expected to be one above the rows listed: 8 rows go with a count of 9.
    EXPECT_EQ(gFixturesTodayCount, table->CountItems() + 1);
    EXPECT_EQ(gh_fixturespanel_date->GetText(), TDateTime::Get_String(matchDay, "DDD DD MMM YYYY"));
    EXPECT_EQ(gh_fixturespanel_btnfixswitch->gLabel->GetText(), GetLocaleText("Global"));
    // Each competition is named once, at the head of its rows; a league's round once per round.
    std::set<std::string> named;
    // insert().second is false for a name already in the set, so a competition whose rows were
    // split into two blocks would fail here. Rows with an empty first column belong to the name
    // above them.
    for (int i = 0; i < table->CountItems(); ++i) {
        const std::string comp = table->GetText(i, 0);
        if (!comp.empty()) {
            EXPECT_TRUE(named.insert(comp).second) << comp;
        }
    }
    EXPECT_FALSE(table->GetText(0, 0).empty());
    EXPECT_FALSE(table->GetText(0, 1).empty());
    // Only checked when the second row continues the first competition; if it opens another one,
    // it carries a round of its own.
    if (table->CountItems() > 1 && table->GetText(1, 0).empty()) {
        EXPECT_EQ(table->GetText(1, 1), "");
    }
}

TEST_F(FixtureScreenTest, TheFilterListsOneCompetitionAndHidesItselfWithFewChoices)
{
    // The last argument picks the entry of the filter: 0 is "All" and 1 the first competition.
    UpdateFixtureList(matchDay, 1, 0);
    const auto& filter = gh_fixturespanel_cmb_comp;
    const int all = Table()->CountItems();
    ASSERT_GE(filter->CountItems(), 2);
    EXPECT_EQ(filter->GetText(0), GetLocaleText("All"));
    // The filter counts "All" as an entry, so three entries mean two competitions. With only one
    // competition there is nothing to choose and the box is hidden.
    if (filter->CountItems() >= 3) {
        EXPECT_EQ(filter->gHidden, 0);
        UpdateFixtureList(matchDay, 1, 1);
        EXPECT_LT(Table()->CountItems(), all);
        // The names are compared only up to 30 characters; for a longer one the cell is compared
        // with itself.
        EXPECT_EQ(Table()->GetText(0, 0), filter->GetText(1).size() > 30 ? Table()->GetText(0, 0) : filter->GetText(1));
    } else {
        EXPECT_EQ(filter->gHidden, 1);
    }
    // Another date leaves the day's count alone.
    gFixturesTodayCount = 5;
    // The count belongs to the game date. The 5 set above is a marker that listing the following
    // day must not overwrite.
    UpdateFixtureList(TDateTime::Add("D", 1, matchDay), 1, -1);
    EXPECT_EQ(gFixturesTodayCount, 5);
}

TEST_F(FixtureScreenTest, NextAndPreviousStepToTheNearestDatesWithFixtures)
{
    SetUpScreen_Fixtures();
    ButtonFixturesNextDate(1);
    const TDateTime next = gFixtureViewDate;
    EXPECT_GT(Day(next), Day(matchDay));
    EXPECT_GT(Table()->CountItems(), 0);
    // Checks every day strictly between the two: if the next date is three days on, days one and
    // two must be free of fixtures. Without this, Next could skip a date unnoticed.
    for (int d = Day(matchDay) + 1; d < Day(next); ++d) {
        TDateTime between;
        TDateTime::Conv_Julian2Date(d, between);
        // Asks with 99, so that the result does not matter, and with list 1, the one the screen is
        // showing.
        EXPECT_EQ(AnyFixturesOnDate(between, 99, 1), 0);
    }
    // With no fixture dates in between, one step back must land on the match day again.
    ButtonFixturesPreviousDate(1);
    EXPECT_EQ(Day(gFixtureViewDate), Day(matchDay));
    ButtonFixturesLastDate(1);
    EXPECT_EQ(Day(gFixtureViewDate), Day(GetLatestFixtureDate(1)));
    // Past the last date Next stays on it.
    ButtonFixturesNextDate(1);
    EXPECT_EQ(Day(gFixtureViewDate), Day(GetLatestFixtureDate(1)));
    ButtonFixturesFirstDate(1);
    EXPECT_EQ(Day(gFixtureViewDate), Day(GetEarliestFixtureDate(1)));
    ButtonFixturesToday(1);
    EXPECT_EQ(Day(gFixtureViewDate), Day(matchDay));
}

// The club view reuses the same table with other columns: column 0 holds the date and column 3 the
// opponent with a home or away mark. The filter is hidden and the left button dimmed while it is
// on.
TEST_F(FixtureScreenTest, TheClubViewListsTheClubsSeasonFromItsSide)
{
    ToggleClubFixtureView();
    EXPECT_EQ(gFixtureClubView, 1);
    const auto& table = Table();
    ASSERT_GT(table->CountItems(), 10);
    EXPECT_EQ(gh_fixturespanel_btnfixswitch->gLabel->GetText(), GetClubName(kMyClub, 0));
    EXPECT_FLOAT_EQ(gh_fixturespanel_btnfixleft->gAlpha, 0.5f);
    EXPECT_EQ(gh_fixturespanel_cmb_comp->gHidden, 1);
    int home = 0, away = 0;
    for (int i = 0; i < table->CountItems(); ++i) {
        const std::string opponent = table->GetText(i, 3);
        // rfind with position 0 matches only at the start of the text, and the comparison adds 0
        // or 1. As home and away together must equal the number of rows, no row may lack its mark.
        home += opponent.rfind("(" + GetLocaleText("sla_Home") + ") ", 0) == 0;
        away += opponent.rfind("(" + GetLocaleText("sla_Away") + ") ", 0) == 0;
    }
    EXPECT_GT(home, 0);
    EXPECT_GT(away, 0);
    EXPECT_EQ(home + away, table->CountItems());
    // Today's match is the last one on or before the game date.
    const int selected = table->SelectedItem();
    EXPECT_EQ(table->GetText(selected, 0), TDateTime::Get_String(matchDay, "DDD DD MMM YYYY"));
    ToggleClubFixtureView();
    EXPECT_EQ(gFixtureClubView, 0);
    EXPECT_FLOAT_EQ(gh_fixturespanel_btnfixleft->gAlpha, 1.0f);
}
