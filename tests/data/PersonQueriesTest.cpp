// Person queries and side tables: managers, ids, dates, statistics texts, skills by number, random names,
// display names, the user's club, a club's manager and the season resets.
#include "PersonTestBase.h"
#include "data/PersonQueries.h"
#include "data/SQLFunctions.h"

using namespace personfixture;

namespace {

// Checks the queries that read persons and their side tables, and the resets that clear a season.
// Each test starts without persons and inserts just the rows it needs, often with one that must
// not be found. SelectManagers and SelectPersonById leave their result in the shared gPersonList,
// while the other queries return a value. Most cases also pin down what a missing row or an
// unknown number gives, because callers get an empty text, a 0 or an empty list there.
class PersonQueriesTest : public TPersonWorldTest {};

TEST_F(PersonQueriesTest, TheNextIdFollowsTheHighestPositiveId)
{
    EXPECT_EQ(GetNextPersonId(), 1);
    InsertPerson(-4);
    // Negative ids don't count, so the answer is still 1 and not -3.
    EXPECT_EQ(GetNextPersonId(), 1);
    InsertPerson(41);
    InsertPerson(7);
    // The highest id decides, not the one inserted last: 41 + 1 = 42.
    EXPECT_EQ(GetNextPersonId(), 42);
}

TEST_F(PersonQueriesTest, ManagersLoadBySimulationAndEmployment)
{
    InsertPerson(1, {{"classification", "2"}, {"club", "1001"}});
    InsertPerson(2, {{"classification", "1"}, {"club", "0"}});
    InsertPerson(3, {{"classification", "2"}, {"club", "0"}, {"simulate", "0"}});
    InsertPerson(4, {{"classification", "3"}, {"club", "7"}});
    InsertPerson(5);
    // Reads the ids in list order, so the comparisons below check the order as well.
    auto loaded = [] {
        std::vector<int> ids;
        for (const TPersonPtr& person : gPersonList) ids.push_back(person->m_Id);
        return ids;
    };
    // The first argument limits the search to simulated managers, the second to those without a
    // club. Each call replaces the list, which shrinks from three to two to one. The national-team
    // manager 4 and the player 5 match none of them.
    SelectManagers(0, 0);
    EXPECT_EQ(loaded(), (std::vector<int>{1, 2, 3}));
    SelectManagers(1, 0);
    EXPECT_EQ(loaded(), (std::vector<int>{1, 2}));
    SelectManagers(1, 1);
    EXPECT_EQ(loaded(), (std::vector<int>{2}));
    // A search page collects persons without emptying the list.
    SelectPersonById(5);
    EXPECT_EQ(loaded(), (std::vector<int>{2, 5}));
}

TEST_F(PersonQueriesTest, DatesComeFromTheirThreeColumns)
{
    // 1988 is a leap year, so 29 February must come back unchanged.
    InsertPerson(1, {{"dobyear", "1988"}, {"dobmonth", "2"}, {"dobday", "29"}, {"contractendyear", "2011"},
                     {"joinedclubyear", "2006"}});
    EXPECT_EQ(GetPersonDate(1, 1).mGet_String("DD-MM-YYYY"), "29-02-1988");
    EXPECT_EQ(GetPersonDate(1, 3).Year, 2011);
    EXPECT_EQ(GetPersonDate(1, 4).Year, 2006);
    // An unknown date number and, below, an unknown person both give a date with year 0.
    EXPECT_EQ(GetPersonDate(1, 5).Year, 0);
    EXPECT_EQ(GetPersonDate(2, 1).Year, 0);
}

TEST_F(PersonQueriesTest, StatisticsTextsShowAppearancesFormAndACutAverage)
{
    InsertPerson(1);
    // The statistics rows must be there first, or the UPDATE would change nothing.
    InsertSideRows(1);
    gDB.Query("UPDATE personstatscup SET started = 2, sub = 1, goals = 4, yellows = 2, reds = 1, averagerating = 20, "
              "form0 = 5, form4 = 8 WHERE id = 1");
    const std::vector<std::string> cup = SelectPersonStats(1, 1);
    // The test stops here if the size is wrong, since the checks below read up to index 13.
    ASSERT_EQ(cup.size(), 14u);
    EXPECT_EQ(cup[0], "Cup");
    // Two starts and one substitution make 3 appearances. The next text shows the substitution by
    // itself.
    EXPECT_EQ(cup[1], "3");
    EXPECT_EQ(cup[2], "1");
    EXPECT_EQ(cup[3], "4");
    EXPECT_EQ(cup[10], "2");
    EXPECT_EQ(cup[11], "1");
    EXPECT_EQ(cup[12], "5-0-0-0-8");
    // 20 / 3 = 6.66 is cut to 6.6, where rounding would show 6.7.
    EXPECT_EQ(cup[13], "6.6");
    // Without an appearance there is nothing to divide by, and the average reads 0.0.
    EXPECT_EQ(SelectPersonStats(1, 4)[13], "0.0");
    EXPECT_EQ(SelectPersonStats(1, 4)[0], "Club Career");
    // An unknown person and an unknown table number both give an empty list, not 14 empty texts.
    EXPECT_TRUE(SelectPersonStats(2, 0).empty());
    EXPECT_TRUE(SelectPersonStats(1, 5).empty());
}

TEST_F(PersonQueriesTest, SkillNumbersFollowTheColumnOrderOfThePersonRow)
{
    // This order is not the one TPerson::Ability uses: number 4 is dribbling here and heading
    // there. The two kinds of number can't be exchanged.
    const char* columns[20] = {"tacklingF", "shootingF", "passingF", "dribblingF", "headingF", "crossingF",
                               "setpieceF", "controlF", "paceF", "accelerationF", "strengthF", "staminaF",
                               "positioningF", "visionF", "flairF", "weakfootF", "potentialF", "consistency",
                               "aggression", "determination"};
    std::map<std::string, std::string> values;
    // Every column gets its own value, from 11 to 30, so two swapped columns would show.
    for (int n = 1; n <= 20; ++n) values[columns[n - 1]] = std::to_string(n + 10);
    InsertPerson(1, values);
    for (int n = 1; n <= 20; ++n) EXPECT_EQ(GetSkillValue(1, n), n + 10) << columns[n - 1];
    EXPECT_EQ(GetSkillValue(1, 0), 0);
    EXPECT_EQ(GetSkillValue(1, 21), 0);

    // Decimals are cut, so 45.9 reads 45, but a value above 99 such as 99.5 reads 100. Exactly
    // 99.0 stays 99.
    InsertPerson(2, {{"paceF", "99.5"}, {"staminaF", "99.0"}, {"visionF", "45.9"}});
    EXPECT_EQ(GetSkillValue(2, 9), 100);
    EXPECT_EQ(GetSkillValue(2, 12), 99);
    EXPECT_EQ(GetSkillValue(2, 14), 45);
}

TEST_F(PersonQueriesTest, RandomNamesComeFromTheNationElseFromAnyNationElseAFixedName)
{
    gDB.Query("INSERT INTO firstname VALUES('Ivo', 7)");
    gDB.Query("INSERT INTO firstname VALUES('', 8)");
    gDB.Query("INSERT INTO lastname VALUES('O''Hara', 9)");
    // Nation 7 has a single first name, so a random draw can give nothing else.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(SelectRandomName("firstname", 7), "Ivo");
    // A nation with only an empty name, and one with none, end with another nation's name.
    EXPECT_EQ(SelectRandomName("firstname", 8), "Ivo");
    EXPECT_EQ(SelectRandomName("lastname", 300), "O'Hara");
    gDB.Query("DELETE FROM lastname");
    // With the table empty no nation is left to borrow from, and the fixed name is used.
    EXPECT_EQ(SelectRandomName("lastname", 9), "Taylor");
    // A text that is no name table gives the fixed name too. The next two checks show that the
    // person table is still there and can be read.
    EXPECT_EQ(SelectRandomName("person; DROP TABLE person", 9), "Taylor");
    EXPECT_EQ(GetNextPersonId(), 1);
    EXPECT_EQ(Value("SELECT count(*) AS v FROM sqlite_master WHERE name = 'person'"), "1");
}

TEST_F(PersonQueriesTest, DisplayNamesPreferTheKnownName)
{
    // The cases cover the order of choice. A known name wins, but "None", a blank and an empty
    // text count as having none. Then come the first and last name, or the last alone if asked
    // for. If the last name is missing, the first stands in.
    struct TCase { const char *first, *last, *known; int lastOnly; const char* expected; };
    const TCase cases[] = {
        {"Ab", "Cd", "Zed", 0, "Zed"}, {"", "Cd", "None", 0, "Cd"}, {"Ab", "Cd", " ", 1, "Cd"},
        {"Ab", "Cd", "", 0, "Ab Cd"},  {"Ab", "", "", 1, "Ab"},     {"", "", "", 0, ""},
    };
    int id = 1;
    for (const TCase& c : cases) {
        InsertPerson(id, {{"firstname", c.first}, {"lastname", c.last}, {"knownname", c.known}});
        EXPECT_EQ(GetPersonName(id, c.lastOnly), c.expected) << c.first << "/" << c.last << "/" << c.known;
        ++id;
    }
    // A person who doesn't exist has an empty name.
    EXPECT_EQ(GetPersonName(99, 0), "");
}

TEST_F(PersonQueriesTest, TheUsersClubIsHisLoanClubWhileOnLoan)
{
    // An onloanto of 0 means he isn't on loan, so his own club counts.
    InsertPerson(1, {{"club", "1001"}, {"onloanto", "0"}});
    gMyPersonId = 1;
    EXPECT_EQ(GetMyCurrentClub(), 1001);
    gDB.Query("UPDATE person SET onloanto = 1009");
    EXPECT_EQ(GetMyCurrentClub(), 1009);
}

TEST_F(PersonQueriesTest, AClubsManagerAndANationsManager)
{
    InsertPerson(1, {{"club", "1001"}});
    InsertPerson(2, {{"club", "1001"}, {"classification", "1"}});
    InsertPerson(3, {{"club", "1001"}, {"classification", "2"}});
    InsertPerson(4, {{"club", "7"}, {"classification", "3"}});
    // Persons 1 and 2 have the same club and lower ids, but classification 2 is what makes a
    // club's manager.
    EXPECT_EQ(GetClubManagerId(1001, 0), 3);
    // The second argument says whether 7 is a nation or a club. As a nation it finds person 4, as
    // a club nobody, which gives 0.
    EXPECT_EQ(GetClubManagerId(7, 1), 4);
    EXPECT_EQ(GetClubManagerId(7, 0), 0);
    EXPECT_EQ(GetClubManagerId(1002, 0), 0);
}

TEST_F(PersonQueriesTest, SeasonResetsClearTheSeasonAndKeepBansCareerAndInternational)
{
    // Nations 1 and 2 share continent 6 and nation 3 lies in continent 1, so both resets have
    // somebody to leave alone.
    gDB.Query("INSERT INTO nation VALUES(1, 'Avaland', 6, 50, 0, 1)");
    gDB.Query("INSERT INTO nation VALUES(2, 'Borland', 6, 50, 0, 1)");
    gDB.Query("INSERT INTO nation VALUES(3, 'Corland', 1, 50, 0, 1)");
    gDB.Query("INSERT INTO club VALUES(1001, 'A1', 'A1', 1, 50, 1)");
    gDB.Query("INSERT INTO club VALUES(2001, 'B1', 'B1', 2, 50, 1)");
    gDB.Query("INSERT INTO club VALUES(3001, 'C1', 'C1', 3, 50, 1)");
    const int clubs[3] = {1001, 2001, 3001};
    for (int id = 1; id <= 3; ++id) {
        // Person 1 belongs to club 1001 but is on loan in nation 3. The resets below still reach
        // him through his own club, not the loan club.
        InsertPerson(id, {{"club", std::to_string(clubs[id - 1])}, {"onloanto", id == 1 ? "3001" : "0"}});
        InsertSideRows(id);
    }
    // The same figures go into all five tables, so any change found later comes from a reset.
    for (const char* table : {"personstatsleague", "personstatscup", "personstatscontinent", "personstatscareer",
                              "personstatsinternational"})
        gDB.Query(std::string("UPDATE ") + table + " SET goals = 5, form4 = 7, currentban = 2, currentyellows = 1");

    // The nation reset clears goals and form in league and cup. In "0/0/2/1" the ban of 2 and the
    // yellow card of 1 stay, because they still count in the next season.
    ResetSeasonStatsByNation(1);
    auto goals = [](const char* table, int id) {
        return Value(std::string("SELECT goals || '/' || form4 || '/' || currentban || '/' || currentyellows AS v FROM ") +
                     table + " WHERE id = " + std::to_string(id));
    };
    EXPECT_EQ(goals("personstatsleague", 1), "0/0/2/1");
    EXPECT_EQ(goals("personstatscup", 1), "0/0/2/1");
    EXPECT_EQ(goals("personstatscontinent", 1), "5/7/2/1");
    EXPECT_EQ(goals("personstatscareer", 1), "5/7/2/1");
    EXPECT_EQ(goals("personstatsinternational", 1), "5/7/2/1");
    EXPECT_EQ(goals("personstatsleague", 2), "5/7/2/1");

    // Continental figures have a reset of their own, which covers nations 1 and 2 together.
    ResetSeasonStatsByContinent(6);
    EXPECT_EQ(goals("personstatscontinent", 1), "0/0/2/1");
    EXPECT_EQ(goals("personstatscontinent", 2), "0/0/2/1");
    EXPECT_EQ(goals("personstatscontinent", 3), "5/7/2/1");
    EXPECT_EQ(goals("personstatscareer", 2), "5/7/2/1");
}

TEST_F(PersonQueriesTest, TheClubHistoryTableIsMadeOnceAndLeftAloneAfter)
{
    // The insert works before the call below, so the table is already there and the call is a
    // repeated one.
    gDB.Query("INSERT INTO personstatsclubhistory VALUES(1001, 1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 500)");
    CreatePersonClubHistoryTable();
    // The fee of 500 is still there, so the repeated call neither replaced nor emptied the table.
    EXPECT_EQ(Value("SELECT fee AS v FROM personstatsclubhistory"), "500");
}

} // namespace
