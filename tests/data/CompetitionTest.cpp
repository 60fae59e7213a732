// Continents and competitions: loading with the load rules, derived priority and links, the look-ups
// and the two sort orders.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "WorldFixture.h"
#include "data/Competition.h"
#include "data/SQLiter.h"
#include "platform/Log.h"

namespace {

// Each test builds a small world in SQLite, lets the data classes load it into the global lists
// and checks what the load derived. The fixture opens the database and catches log lines;
// AddCompetition and AddPlace write rows, SelectCompetitionsAll turns them into gCompetitionList,
// and Listed, Ids and Logged read the outcome. Rows have to be in place before the load, because
// the look-ups and sorts work on the loaded objects. The database, both lists and the sort mode
// are globals shared between tests, so TearDown puts them back.
class CompetitionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here leaves SetUp at once and googletest skips the test body, so no test
        // runs its queries without a database. TearDown still runs.
        ASSERT_TRUE(OpenWorldDatabase());
        SetLogFilePath(m_Folder / "korvane.log");
        // Lines are cut at the first carriage return so that Logged can compare plain text.
        // Without one, find gives npos and substr keeps the whole line. The lambda captures this
        // fixture and must not be called after the fixture is gone.
        SetLogging(1, [this](const std::string& line) { m_Log.push_back(line.substr(0, line.find('\r'))); });
    }
    void TearDown() override
    {
        // Logging stops first, because the registered lambda writes into m_Log, which dies with
        // the fixture.
        SetLogging(0);
        SetLogFilePath("");
        // These globals outlive the fixture. Rows left here, or a sort mode such as 45, would
        // carry over into the next test.
        gCompetitionList.clear();
        gContinentList.clear();
        gCompetitionSortMode = 0;
        CloseWorldDatabase();
    }

    // A competition row: a simulated top division of nation 10 unless the overrides say otherwise.
    void AddCompetition(int id, const std::map<std::string, std::string>& overrides = {})
    {
        std::map<std::string, std::string> row = {
            {"id", std::to_string(id)}, {"name", "Comp " + std::to_string(id)}, {"tla", "C" + std::to_string(id)},
            {"locale", "0"}, {"level", "0"}, {"based", "10"}, {"competitiontype", "0"}, {"startyear", "2008"},
            {"startmonth", "8"}, {"startweek", "2"}, {"duration", "10"}, {"break", "2"}, {"primarymatchday", "6"},
            {"secondarymatchday", "99"}, {"groups", "1"}, {"rounds", "2"}, {"nooflegs", "0"}, {"region", "0"},
            {"midbreakmonth", "0"}, {"midbreakweek", "0"}, {"midbreakduration", "0"}, {"status", "1"},
            {"simulate", "1"}};
        // An override replaces the default of the same column, and a column missing from the
        // defaults is added. {"level", "1"} turns the league into a national-team one and leaves
        // the other values alone.
        for (const auto& [column, value] : overrides) row[column] = value;
        // A fatal assertion in a helper ends only the helper. The test goes on without the row, so
        // the first failure reported is the one to look at.
        ASSERT_TRUE(InsertWorldRow("competition", TWorldValues(row.begin(), row.end())));
    }
    // Writes one way from the competition parent into the competition target. The place decides
    // its kind: the tests use small numbers such as 2 or 3 for table positions, and 100, 101 and
    // 103 for rules that can link competitions.
    void AddPlace(int id, int parent, int place, int target)
    {
        ASSERT_TRUE(InsertWorldRow("promotionplaces", {{"id", std::to_string(id)},
                                                       {"parentid", std::to_string(parent)},
                                                       {"place", std::to_string(place)},
                                                       {"promotiontoid", std::to_string(target)}}));
    }
    // Searches by id, so it works in whatever order the list stands. It gives null for an id that
    // was not loaded, and the tests dereference the result directly, so they ask only for ids they
    // inserted.
    std::shared_ptr<TCompetition> Listed(int id) const
    {
        for (const auto& comp : gCompetitionList) {
            if (comp->m_Id == id) return comp;
        }
        return nullptr;
    }
    // Keeps the list's order, so one comparison with a vector checks both which competitions are
    // present and how they are sorted.
    std::vector<int> Ids(const TCompetitionList& list) const
    {
        std::vector<int> ids;
        for (const auto& comp : list) ids.push_back(comp->m_Id);
        return ids;
    }
    // Needs the whole line to match, not a part of it. Lines pile up through a test, so a check
    // that something was not logged has to stand before the call that may log it.
    bool Logged(const std::string& line) const
    {
        for (const auto& logged : m_Log) {
            if (logged == line) return true;
        }
        return false;
    }

    TTempFolder m_Folder;
    // googletest builds a new fixture object for each test, so this starts empty.
    std::vector<std::string> m_Log;
};

} // namespace

// The rows go in as 6 and then 1, so the expected places in the list show sorting by id and not
// insertion order. The second load must replace the first: two entries, not four.
TEST_F(CompetitionTest, ContinentsLoadFromTheirTableAndReloadWithoutDoubling)
{
    ASSERT_TRUE(InsertWorldRow("continent", {{"id", "6"}, {"name", "Europe"}, {"tla", "EUR"},
                                             {"continentality", "European"}, {"federationname", "Union of Europe"},
                                             {"federationshortname", "UoE"}, {"strength", "90"}}));
    // Leaves out the federation columns, which must then read as empty text.
    ASSERT_TRUE(InsertWorldRow("continent", {{"id", "1"}, {"name", "Asia"}, {"strength", "60"}}));
    TContinent::SelectContinentsAll();
    TContinent::SelectContinentsAll();
    ASSERT_EQ(gContinentList.size(), 2u);
    const TContinent& europe = *gContinentList[1];  // rows come back by id
    EXPECT_EQ(europe.m_Id, 6);
    EXPECT_EQ(europe.m_Name, "Europe");
    EXPECT_EQ(europe.m_TLA, "EUR");
    EXPECT_EQ(europe.m_Continentality, "European");
    EXPECT_EQ(europe.m_FederationName, "Union of Europe");
    EXPECT_EQ(europe.m_FederationShortName, "UoE");
    EXPECT_EQ(europe.m_Strength, 90);
    EXPECT_EQ(gContinentList[0]->m_Name, "Asia");
    EXPECT_EQ(gContinentList[0]->m_FederationName, "");
    EXPECT_TRUE(Logged("SelectContinents"));
}

// Sends the same rows through the list load and the load of a single competition, since both have
// to apply the same corrections. Type 4 loses its start date, a group count below 1 becomes 1, and
// match days outside 0 to 6 fall back to 6 for the primary day and 99 for the secondary.
TEST_F(CompetitionTest, LoadRulesHoldOnTheListAndOnASingleLoad)
{
    struct TCase {
        std::map<std::string, std::string> row;
        int startYear, startMonth, startWeek, primary, secondary, groups;
    };
    // The position in this table fixes the competition id, so the fourth and fifth cases are the
    // competitions 4 and 5 named in the log lines below. The third case shows that 0 is a real
    // match day and is kept, while its group count of -2 becomes 1.
    const std::vector<TCase> cases = {
        {{{"competitiontype", "4"}, {"startyear", "2009"}, {"startmonth", "1"}, {"startweek", "3"}}, 0, 0, 0, 6, 99, 1},
        {{{"groups", "0"}, {"primarymatchday", "99"}}, 2008, 8, 2, 6, 99, 1},
        {{{"groups", "-2"}, {"primarymatchday", "0"}, {"secondarymatchday", "3"}}, 2008, 8, 2, 0, 3, 1},
        {{{"groups", "4"}, {"primarymatchday", "9"}, {"secondarymatchday", "7"}}, 2008, 8, 2, 6, 99, 4},
        {{{"primarymatchday", "-1"}, {"secondarymatchday", "-5"}}, 2008, 8, 2, 6, 99, 1},
    };
    for (size_t i = 0; i < cases.size(); ++i) AddCompetition(static_cast<int>(i) + 1, cases[i].row);
    TCompetition::SelectCompetitionsAll();
    // Guards the indexing below, which relies on the list coming back in id order: case i is
    // competition i + 1.
    ASSERT_EQ(gCompetitionList.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE("case " + std::to_string(i + 1));
        // Loaded separately from the list, so a rule applied in one path only fails for one of the
        // two objects in the inner loop.
        const auto single = TCompetition::SelectCompetition(static_cast<int>(i) + 1);
        for (const auto& comp : {gCompetitionList[i], single}) {
            EXPECT_EQ(comp->m_StartYear, cases[i].startYear);
            EXPECT_EQ(comp->m_StartMonth, cases[i].startMonth);
            EXPECT_EQ(comp->m_StartWeek, cases[i].startWeek);
            EXPECT_EQ(comp->m_PrimaryMatchDay, cases[i].primary);
            EXPECT_EQ(comp->m_SecondaryMatchDay, cases[i].secondary);
            EXPECT_EQ(comp->m_Groups, cases[i].groups);
        }
    }
    // Only a match day that is no weekday and not 99 is reported.
    EXPECT_TRUE(Logged("Error: Competition 4 primary match day 9 read as 6"));
    EXPECT_TRUE(Logged("Error: Competition 4 secondary match day 7 read as 99"));
    EXPECT_TRUE(Logged("Error: Competition 5 primary match day -1 read as 6"));
    // A primary day of 99 is changed to 6 as well, but silently, because 99 is an accepted way of
    // saying that no day is set.
    EXPECT_FALSE(Logged("Error: Competition 2 primary match day 99 read as 6"));
}

TEST_F(CompetitionTest, EveryColumnReachesItsField)
{
    // Most values differ from the helper's defaults, so a column that is not written or not read
    // shows up. The apostrophe in the name has to survive the insert and the load.
    AddCompetition(7, {{"name", "Premier O'Neill"}, {"tla", "PON"}, {"locale", "1"}, {"level", "0"}, {"based", "6"},
                       {"competitiontype", "0"}, {"startyear", "2010"}, {"startmonth", "9"}, {"startweek", "3"},
                       {"duration", "9"}, {"break", "15"}, {"primarymatchday", "3"}, {"secondarymatchday", "2"},
                       {"groups", "8"}, {"rounds", "2"}, {"nooflegs", "2"}, {"region", "3"}, {"midbreakmonth", "12"},
                       {"midbreakweek", "4"}, {"midbreakduration", "3"}, {"status", "0"}, {"simulate", "0"}});
    TCompetition::SelectCompetitionsAll();
    ASSERT_EQ(gCompetitionList.size(), 1u);
    const TCompetition& c = *gCompetitionList[0];
    EXPECT_EQ(c.m_Id, 7);
    EXPECT_EQ(c.m_Name, "Premier O'Neill");
    EXPECT_EQ(c.m_TLA, "PON");
    // Comparing all numbers as one vector keeps them in a fixed order, which has to match the
    // expected list. The last one is no column but the derived priority: level 0 with locale 1
    // gives 2.
    EXPECT_EQ(std::vector<int>({c.m_Locale, c.m_Level, c.m_Based, c.m_CompetitionType, c.m_StartYear, c.m_StartMonth,
                                c.m_StartWeek, c.m_Duration, c.m_Break, c.m_PrimaryMatchDay, c.m_SecondaryMatchDay,
                                c.m_Groups, c.m_Rounds, c.m_NoofLegs, c.m_Region, c.m_MidBreakMonth, c.m_MidBreakWeek,
                                c.m_MidBreakDuration, c.m_Status, c.m_Simulate, c.m_Priority}),
              std::vector<int>({1, 0, 6, 0, 2010, 9, 3, 9, 15, 3, 2, 8, 2, 2, 3, 12, 4, 3, 0, 0, 2}));
}

// The level is looked at first, then the locale, then the type. Level 1 gives 1 whatever else is
// set, as in {1, 2, 1, 1}. At level 0, locales 1 and 2 give 2 even for a cup. For locale 0, type 1
// gives 3, type 0 gives 4 and types 2 to 5 give 5. An unlisted level, locale or type gives 0.
TEST_F(CompetitionTest, PriorityFollowsLevelLocaleAndType)
{
    struct TCase {
        int level, locale, type, priority;
    };
    const TCase cases[] = {
        {1, 0, 0, 1}, {1, 2, 1, 1}, {0, 1, 0, 2}, {0, 2, 1, 2}, {0, 0, 1, 3}, {0, 0, 0, 4},
        {0, 0, 2, 5}, {0, 0, 3, 5}, {0, 0, 4, 5}, {0, 0, 5, 5}, {0, 0, 6, 0}, {2, 0, 0, 0}, {0, 3, 0, 0},
    };
    int id = 1;
    for (const TCase& c : cases) {
        // Ids rise in table order, so the loaded list can be compared with the cases index by
        // index.
        AddCompetition(id++, {{"level", std::to_string(c.level)}, {"locale", std::to_string(c.locale)},
                              {"competitiontype", std::to_string(c.type)}});
    }
    TCompetition::SelectCompetitionsAll();
    ASSERT_EQ(gCompetitionList.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(gCompetitionList[i]->m_Priority, cases[i].priority) << "level " << cases[i].level << " locale "
                                                                       << cases[i].locale << " type " << cases[i].type;
    }
    // No row at all: the defaults are a national league.
    const auto missing = TCompetition::SelectCompetition(999);
    // A missing row gives an object with zeroed fields, not null, so a caller recognises it by id
    // 0. The priority is still derived from those zeros, which makes 4, but the group count is not
    // raised to 1 as it is for a loaded row.
    EXPECT_EQ(missing->m_Id, 0);
    EXPECT_EQ(missing->m_Groups, 0);
    EXPECT_EQ(missing->m_Priority, 4);
    EXPECT_EQ(missing->m_Name, "");
}

TEST_F(CompetitionTest, CupsAndContinuationsAreLinkedThroughTheRulePlacesOnly)
{
    AddCompetition(1);                                  // the league feeding the cup and the play-off
    AddCompetition(2, {{"competitiontype", "1"}});      // cup
    AddCompetition(3, {{"competitiontype", "4"}});      // continuation
    AddCompetition(4, {{"competitiontype", "1"}});      // cup without places
    AddCompetition(5, {{"locale", "1"}, {"based", "6"}});  // continental league the cup winner enters
    AddPlace(1, 1, 3, 2);    // a position place into the cup is no rule
    AddPlace(2, 1, 101, 2);  // the cup's entrants
    AddPlace(3, 2, 2, 5);    // a position out of the cup is no rule either
    AddPlace(4, 2, 103, 5);  // the cup winner goes on
    AddPlace(5, 1, 100, 3);  // everybody of the league into the continuation
    AddPlace(6, 5, 101, 3);  // a later rule into the continuation
    // The continuation's own way out. It gives cup 4 its feeder, while the list load does not use
    // it for the next link of competition 3.
    AddPlace(7, 3, 103, 4);

    TCompetition::SelectCompetitionsAll();
    // Of the rows touching cup 2, only row 2 with place 101 and row 4 with place 103 count. Rows 1
    // and 3 use positions 3 and 2 and must not become links.
    EXPECT_EQ(Listed(2)->m_PrevCompId, 1);
    EXPECT_EQ(Listed(2)->m_NextCompId, 5);
    // The list takes a continuation's feeder from the last rule leading in, and uses it both ways.
    EXPECT_EQ(Listed(3)->m_PrevCompId, 5);
    // Rows 5 and 6 both lead into competition 3, from 1 and from 5. The later one wins, so 5
    // stands on both sides although row 7 leads on to 4.
    EXPECT_EQ(Listed(3)->m_NextCompId, 5);
    EXPECT_EQ(Listed(4)->m_PrevCompId, 3);
    EXPECT_EQ(Listed(4)->m_NextCompId, 0);
    // Leagues keep no links even with rule places around them.
    EXPECT_EQ(Listed(1)->m_PrevCompId, 0);
    // Row 6 leads out of league 5 by rule place 101, and the league's next link still stays 0.
    EXPECT_EQ(Listed(5)->m_NextCompId, 0);

    // A single load treats the continuation like a cup.
    const auto continuation = TCompetition::SelectCompetition(3);
    // The feeder is the same as in the list, but the next link now follows row 7 to cup 4. Code
    // that needs the real way on from a continuation gets different answers from the two loads.
    EXPECT_EQ(continuation->m_PrevCompId, 5);
    EXPECT_EQ(continuation->m_NextCompId, 4);
    const auto lonelyCup = TCompetition::SelectCompetition(4);
    EXPECT_EQ(lonelyCup->m_PrevCompId, 3);
    EXPECT_EQ(lonelyCup->m_NextCompId, 0);

    // With the places gone, a new load must give 0 on both sides. The links come from this table
    // and must not survive from the earlier load.
    gDB.Query("DELETE FROM promotionplaces;");
    TCompetition::SelectCompetitionsAll();
    EXPECT_EQ(Listed(2)->m_PrevCompId, 0);
    EXPECT_EQ(Listed(2)->m_NextCompId, 0);
}

// The order follows the derived priority first: national teams, continental, national cup,
// leagues, then the other types. Leagues are sorted by nation id, then by division, then by id.
TEST_F(CompetitionTest, DayOrderPutsNationalTeamsFirstAndDivisionsFromTheTop)
{
    AddCompetition(40, {{"status", "2"}});                                     // league, nation 10, division 2
    AddCompetition(41, {{"status", "0"}});                                     // league, nation 10, no division
    AddCompetition(42, {{"status", "6"}});
    AddCompetition(43, {{"status", "4"}});
    AddCompetition(30, {{"competitiontype", "1"}, {"status", "0"}});           // national cup
    AddCompetition(20, {{"locale", "1"}, {"based", "6"}, {"status", "0"}});    // continental
    AddCompetition(10, {{"level", "1"}, {"based", "6"}, {"status", "0"}});     // national teams
    AddCompetition(45, {{"status", "1"}, {"based", "3"}});                     // league of a smaller nation id
    AddCompetition(39, {{"status", "2"}});                                     // ties with 40 but for the id
    AddCompetition(50, {{"competitiontype", "2"}, {"status", "0"}});           // best-placed table

    TCompetition::SelectCompetitionsAll();
    // SortCompetitionList takes only the list and reads its keys from this global, so the mode has
    // to be set before the call.
    gCompetitionSortMode = 3;
    SortCompetitionList(gCompetitionList);
    // Competition 45 leads the leagues because nation 3 comes before 10. Within nation 10, status
    // 2 gives 39 before 40 by id, then 43 with status 4. Statuses 0 and 6 are no divisions here
    // and go last, as 41 and 42.
    EXPECT_EQ(Ids(gCompetitionList), std::vector<int>({10, 20, 30, 45, 39, 40, 43, 41, 42, 50}));
}

// Types come in the order leagues, 4, 3, 5 and cups, which is not their numeric order. Within the
// leagues the division decides, then the start by year, month and week.
TEST_F(CompetitionTest, TournamentOrderGroupsTypesThenDivisionsThenStarts)
{
    AddCompetition(1, {{"competitiontype", "1"}, {"status", "0"}});
    AddCompetition(2, {{"competitiontype", "0"}, {"status", "2"}});
    AddCompetition(3, {{"competitiontype", "0"}, {"status", "1"}, {"startyear", "2009"}});
    AddCompetition(4, {{"competitiontype", "0"}, {"status", "1"}, {"startmonth", "7"}});
    AddCompetition(5, {{"competitiontype", "0"}, {"status", "1"}, {"startweek", "1"}});
    AddCompetition(6, {{"competitiontype", "4"}, {"status", "1"}});
    AddCompetition(7, {{"competitiontype", "3"}, {"status", "1"}});
    AddCompetition(8, {{"competitiontype", "9"}, {"status", "0"}});  // an unknown type ranks with leagues
    AddCompetition(9, {{"competitiontype", "5"}, {"status", "1"}});

    TCompetition::SelectCompetitionsAll();
    gCompetitionSortMode = 45;
    SortCompetitionList(gCompetitionList);
    // The first three are all of status 1: 4 starts in July 2008, 5 in week 1 of August 2008 and 3
    // in August 2009. League 2 follows with status 2, and 8 comes after it because status 0 ranks
    // behind the numbered divisions.
    EXPECT_EQ(Ids(gCompetitionList), std::vector<int>({4, 5, 3, 2, 8, 6, 7, 9, 1}));

    // A mode without keys leaves the list as it stands.
    gCompetitionSortMode = 0;
    // Taken from the sorted list, which is not in id order, so a fallback to sorting by id would
    // be noticed.
    const std::vector<int> before = Ids(gCompetitionList);
    SortCompetitionList(gCompetitionList);
    EXPECT_EQ(Ids(gCompetitionList), before);
}

// The day is 7 * (week - 1) + 1, so week 3 gives 15 and week 5 gives 29. The day is not checked
// against the length of the month. Only the three start fields matter, so no row or list is
// needed.
TEST_F(CompetitionTest, SeasonStartsOnTheFirstDayOfItsWeekWithoutNormalising)
{
    TCompetition comp;
    comp.m_StartYear = 2008;
    comp.m_StartMonth = 2;
    const int weeks[][2] = {{1, 1}, {2, 8}, {3, 15}, {5, 29}};
    for (const auto& week : weeks) {
        comp.m_StartWeek = week[0];
        const TDateTime start = comp.GetCompetitionStartDate();
        EXPECT_EQ(start.Year, 2008);
        EXPECT_EQ(start.Month, 2);
        EXPECT_EQ(start.Day, week[1]) << "week " << week[0];
    }
}

// Competition 4 wins over 5 because the first match in the list is taken. The three before it fail
// one condition each: the division, the type and the level.
TEST_F(CompetitionTest, TopDivisionIsTheFirstNationalLeagueOfStatusOne)
{
    AddCompetition(1, {{"status", "2"}});
    AddCompetition(2, {{"competitiontype", "1"}, {"status", "1"}});  // a cup is no division
    AddCompetition(3, {{"status", "1"}, {"level", "1"}});            // nor a national-team league
    AddCompetition(4, {{"status", "1"}});
    AddCompetition(5, {{"status", "1"}});
    AddCompetition(6, {{"status", "2"}, {"based", "11"}});
    TCompetition::SelectCompetitionsAll();

    EXPECT_EQ(TCompetition::GetTopDivisionByNationId(10), 4);
    EXPECT_TRUE(Logged("GetTopDivisionByNationId:10"));
    // Has to stand before the query for nation 11, which logs this very line.
    EXPECT_FALSE(Logged("Error: Cannot find top division!"));
    // The nation whose only league is a second division has none.
    EXPECT_EQ(TCompetition::GetTopDivisionByNationId(11), 0);
    EXPECT_TRUE(Logged("Error: Cannot find top division!"));
}

// A match needs locale 1, level 0 and the asked continent in based. The type does not matter, so
// cup 5 is found next to league 1, and each of the other four breaks one condition.
TEST_F(CompetitionTest, ContinentalClubCompetitionsAreFoundByContinent)
{
    AddCompetition(1, {{"locale", "1"}, {"based", "6"}});
    AddCompetition(2, {{"locale", "1"}, {"based", "6"}, {"level", "1"}});
    AddCompetition(3, {{"locale", "1"}, {"based", "2"}});
    AddCompetition(4, {{"locale", "2"}, {"based", "6"}});
    AddCompetition(5, {{"locale", "1"}, {"based", "6"}, {"competitiontype", "1"}});
    AddCompetition(6, {{"locale", "0"}, {"based", "6"}});
    TCompetition::SelectCompetitionsAll();
    EXPECT_EQ(Ids(TCompetition::GetClubCompetitionsByContinentId(6)), std::vector<int>({1, 5}));
    // No match gives an empty list, not an error.
    EXPECT_EQ(Ids(TCompetition::GetClubCompetitionsByContinentId(5)), std::vector<int>());
    // The result is a list of its own; filtering must not remove anything from the global one.
    EXPECT_EQ(gCompetitionList.size(), 6u);
}

// A competition is held back when its fixtures hold an unplayed first-leg tie with both teams
// still negative. Competitions 2, 3 and 4 each miss one part of that condition and stay in.
TEST_F(CompetitionTest, CompetitionsWaitingForAnUndrawnTieAreLeftOutOfTheCreationList)
{
    for (int id = 1; id <= 5; ++id) AddCompetition(id, {{"competitiontype", "1"}});
    const char* fixtureColumns = " (id INTEGER PRIMARY KEY, hometeam INTEGER, awayteam INTEGER, result INTEGER, "
                                 "leg INTEGER)";
    // Each competition has its own table, named by its id. The loop stops at 4 so that competition
    // 5 can show that a missing table does not hold it back.
    for (int id = 1; id <= 4; ++id) gDB.Query("CREATE TABLE fixtures" + std::to_string(id) + fixtureColumns);
    // The first tie is played between known teams. One open tie is enough to hold the competition
    // back, so the second row decides.
    gDB.Query("INSERT INTO fixtures1 VALUES (1, 5, 6, 1, 1); INSERT INTO fixtures1 VALUES (2, -1, -2, 0, 1);");
    gDB.Query("INSERT INTO fixtures2 VALUES (1, 7, -2, 0, 1);");   // one team known already
    gDB.Query("INSERT INTO fixtures3 VALUES (1, -1, -2, 0, 2);");  // a second leg does not count
    gDB.Query("INSERT INTO fixtures4 VALUES (1, -1, -2, 1, 1);");  // nor a played one
    // Competition 5 has no fixtures table at all.
    TCompetition::SelectCompetitionsAll();
    EXPECT_EQ(Ids(TCompetition::GetCompetitionsByCreation()), std::vector<int>({2, 3, 4, 5}));
    EXPECT_EQ(gCompetitionList.size(), 5u);
}

// Mode 0 asks whether the nation has both a club and a national competition. Modes 1 and 2 ask
// whether the tables of its national competitions hold rows, and there clubs do not matter.
TEST_F(CompetitionTest, ANationHasClubCompetitionsWhenItHasClubsOrPlayedRows)
{
    AddCompetition(1, {{"based", "10"}});
    AddCompetition(2, {{"based", "11"}});
    AddCompetition(3, {{"based", "12"}, {"locale", "1"}});  // continental: not the nation's own
    ASSERT_TRUE(InsertWorldRow("club", {{"id", "1001"}, {"name", "Town"}, {"nation", "10"}}));
    ASSERT_TRUE(InsertWorldRow("club", {{"id", "1002"}, {"name", "City"}, {"nation", "12"}}));
    // Only one table exists for each of the two competitions, a league table for 2 and fixtures
    // for 1, so the check has to cope with the other being absent.
    gDB.Query("CREATE TABLE league2 (clubid INTEGER PRIMARY KEY, points INTEGER);");
    gDB.Query("CREATE TABLE fixtures1 (id INTEGER PRIMARY KEY);");
    TCompetition::SelectCompetitionsAll();

    struct TCase {
        int nation, mode, expected;
    };
    const TCase cases[] = {
        {10, 0, 1},  // clubs and a competition
        {11, 0, 0},  // a competition but no clubs
        {12, 0, 0},  // clubs but no national competition
        {10, 1, 0},  // empty tables
        {11, 1, 0},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(TCompetition::ClubCompetitionInThisNationCheck(c.nation, c.mode), c.expected)
            << "nation " << c.nation << " mode " << c.mode;
    }
    // Club 1003 has no row in the club table. Nation 11 still counts afterwards, because a row in
    // league2 is enough for the modes other than 0.
    gDB.Query("INSERT INTO league2 VALUES (1003, 0);");
    gDB.Query("INSERT INTO fixtures1 VALUES (1);");
    EXPECT_EQ(TCompetition::ClubCompetitionInThisNationCheck(10, 1), 1);
    EXPECT_EQ(TCompetition::ClubCompetitionInThisNationCheck(11, 2), 1);
    // The only competition based in 12 is continental, so rows elsewhere do not help this nation.
    EXPECT_EQ(TCompetition::ClubCompetitionInThisNationCheck(12, 1), 0);
}
