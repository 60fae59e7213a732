// The match day: the statistics statements of a record and their commit, and a day of a small world played
// through (a league round, the catch-up of overdue fixtures, a two-legged tie).
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "MatchDayWorld.h"
#include "career/MatchDay.h"
#include "data/Club.h"
#include "data/Competition.h"
#include "data/DateTime.h"
#include "data/FixtureData.h"
#include "data/Person.h"
#include "data/PersonQueries.h"
#include "data/SQLiter.h"
#include "platform/Random.h"

namespace {

using MatchDayTest = MatchDayWorld;

// SetUpStatLists, CreateQueries and CommitQueries work on one shared list, l_StatQueries. The test
// first pins the exact text and order of the queued statements, then shows that a commit leaves
// the same rows as running those statements singly.
TEST_F(MatchDayTest, StatementsOfARecordAreQueuedAndCommitted)
{
    // Empties the shared list. Without it, statements from earlier records would still be queued:
    // the second call below is what brings the expected size to 8 instead of 21 + 8.
    TPersonMatchStats::SetUpStatLists();
    TPersonMatchStats league;
    league.id = 5;
    league.energy = 20;
    league.started = 1;
    league.goals = 2;
    league.tackles = 3;
    league.motm = 1;
    league.rating = 8;
    league.CreateQueries();
    // Fields left at zero, such as passes and shots, queue nothing. Energy is set outright, while
    // the counters add to the stored value. The form shift must run from form0 up to form4: if
    // form4 were written first, form3 = form4 would copy the new rating and the oldest values
    // would be lost.
    const std::vector<std::string> expected = {
        "UPDATE personhealth SET energy = 20.0000000 WHERE id = 5",
        "UPDATE personstatsleague SET started = started + 1 WHERE id = 5",
        "UPDATE personstatsleague SET goals = goals + 2 WHERE id = 5",
        "UPDATE personstatsleague SET tackles = tackles + 3 WHERE id = 5",
        "UPDATE personstatsleague SET motm = motm + 1 WHERE id = 5",
        "UPDATE personstatsleague SET averagerating = averagerating + 8 WHERE id = 5",
        "UPDATE personstatsleague SET form0 = form1 WHERE id = 5",
        "UPDATE personstatsleague SET form1 = form2 WHERE id = 5",
        "UPDATE personstatsleague SET form2 = form3 WHERE id = 5",
        "UPDATE personstatsleague SET form3 = form4 WHERE id = 5",
        "UPDATE personstatsleague SET form4 = 8 WHERE id = 5",
    };
    // Energy is queued once, but the ten statistics statements are queued for the league table and
    // again for the career table: 2 * 11 - 1 = 21. The career pass therefore begins at index 11.
    ASSERT_EQ(TPersonMatchStats::l_StatQueries.size(), 2 * expected.size() - 1);
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(TPersonMatchStats::l_StatQueries[i], expected[i]);
    EXPECT_EQ(TPersonMatchStats::l_StatQueries[11], "UPDATE personstatscareer SET started = started + 1 WHERE id = 5");

    // An international substitute: no career pass, and a goalkeeper's negative goals are not written.
    TPersonMatchStats::SetUpStatLists();
    TPersonMatchStats international;
    international.id = 6;
    // This value sends the statistics to personstatsinternational. With started left at zero the
    // record counts as a substitute appearance, so sub goes up instead.
    international.stattype = 3;
    international.energy = 12.5f;
    international.goals = -2;
    international.rating = 3;
    international.CreateQueries();
    // One energy statement, sub, averagerating and the five form statements make 8. A ninth would
    // mean that the negative goals or a career pass had slipped in.
    ASSERT_EQ(TPersonMatchStats::l_StatQueries.size(), 8u);
    EXPECT_EQ(TPersonMatchStats::l_StatQueries[1], "UPDATE personstatsinternational SET sub = sub + 1 WHERE id = 6");
    EXPECT_EQ(TPersonMatchStats::l_StatQueries[2],
              "UPDATE personstatsinternational SET averagerating = averagerating + 3 WHERE id = 6");

    // Committed, both records give the same rows as the statements run one by one.
    CreatePersonTables();
    // Persons 15 and 16 are twins of 5 and 6 with the same starting rows. The commit changes 5 and
    // 6, the single statements change the twins, and the pairs are compared at the end.
    for (int person : {5, 6, 15, 16}) {
        gDB.Query("INSERT INTO personhealth (id, energy) VALUES(" + std::to_string(person) + ", 90.0)");
        for (const char* table : {"personstatsleague", "personstatsinternational", "personstatscareer"}) {
            gDB.Query(std::string("INSERT INTO ") + table +
                      " (id, started, sub, goals, hattricks, tackles, passes, shots, assists, motm, averagerating, "
                      "form0, form1, form2, form3, form4) VALUES(" + std::to_string(person) +
                      ", 1, 1, 1, 1, 1, 1, 1, 1, 0, 10, 1, 2, 3, 4, 5)");
        }
    }
    // Row 30 belongs to no record, so what happens to it comes from the two statements queued by
    // hand: goals 1 + 4 = 5 and averagerating 0.5 * 3 = 1.5.
    gDB.Query("INSERT INTO personstatsleague (id, goals, averagerating) VALUES(30, 1, 0.5)");
    TPersonMatchStats::SetUpStatLists();
    // A statement queued by hand runs in its place among the records' own.
    TPersonMatchStats::l_StatQueries.push_back("UPDATE personstatsleague SET goals = goals + 4 WHERE id = 30");
    league.CreateQueries();
    TPersonMatchStats::l_StatQueries.push_back("UPDATE personstatsleague SET averagerating = averagerating * 3 WHERE id = 30");
    international.CreateQueries();
    std::vector<std::string> plain;
    for (const std::string& sql : TPersonMatchStats::l_StatQueries) {
        std::string copy = sql;
        // Adds 10 to the id that ends the statement, so 5 becomes 15 and 6 becomes 16. The last
        // "id = " is searched for, and the + 5 skips its five characters. The statements for row
        // 30 become ones for id 40, which has no row here, so they change nothing when run later.
        copy.replace(copy.rfind("id = ") + 5, std::string::npos, std::to_string(10 + std::stoi(sql.substr(sql.rfind("id = ") + 5))));
        plain.push_back(copy);
    }
    TPersonMatchStats::CommitQueries();
    EXPECT_EQ(Value("SELECT goals || ',' || averagerating AS v FROM personstatsleague WHERE id = 30"), "5,1.5");
    for (const std::string& sql : plain) gDB.Query(sql);
    EXPECT_EQ(Value("SELECT energy AS v FROM personhealth WHERE id = 5"), "20.0");
    // From the starting row: started 1 + 1, goals 1 + 2, rating total 10 + 8, and form 12345
    // shifted left with 8 at the end gives 23458.
    EXPECT_EQ(Value("SELECT started || ',' || goals || ',' || averagerating || ',' || form0 || form1 || form2 || "
                    "form3 || form4 AS v FROM personstatsleague WHERE id = 5"),
              "2,3,18,23458");
    // Goals are still at their starting 1, because the record's -2 was not written.
    EXPECT_EQ(Value("SELECT sub || ',' || goals || ',' || form4 AS v FROM personstatsinternational WHERE id = 6"), "2,1,3");
    for (const char* table : {"personhealth", "personstatsleague", "personstatsinternational", "personstatscareer"}) {
        for (int person : {5, 6}) {
            const std::string row = "SELECT * FROM " + std::string(table) + " WHERE id = ";
            std::string a, b;
            // Reads the row of the person and of the twin into one text each. Tables the record
            // did not touch are compared as well, so a stray write to them would show.
            for (int p : {person, person + 10}) {
                sqlite3_stmt* stmt = gDB.PrepareQuery(row + std::to_string(p));
                std::string& text = p == person ? a : b;
                if (gDB.StepQuery(stmt) == CSQL_ROW) {
                    // Starts at column 1 because column 0 is the id, which differs between the
                    // twins by design.
                    for (int c = 1; c < sqlite3_column_count(stmt); ++c) {
                        const unsigned char* v = sqlite3_column_text(stmt, c);
                        text += std::string(v ? reinterpret_cast<const char*>(v) : "null") + ":" +
                                std::to_string(sqlite3_column_type(stmt, c)) + ",";
                    }
                }
                gDB.FinalizeQuery(stmt);
            }
            EXPECT_EQ(a, b) << table << " " << person;
        }
    }
}

TEST_F(MatchDayTest, APlayerWithTwoRecordsInOneCommitGetsBothInTheirOrder)
{
    // Overdue fixtures can give a player two matches in one commit: the second shifts the form of the first.
    CreatePersonTables();
    // Only the league and career tables get rows, since the records below keep the default
    // stattype, which writes to those two.
    for (int person : {2, 5, 7, 9}) {
        gDB.Query("INSERT INTO personhealth (id, energy) VALUES(" + std::to_string(person) + ", 90.0)");
        for (const char* table : {"personstatsleague", "personstatscareer"}) {
            gDB.Query(std::string("INSERT INTO ") + table +
                      " (id, started, sub, goals, hattricks, tackles, passes, shots, assists, motm, averagerating, "
                      "form0, form1, form2, form3, form4) VALUES(" + std::to_string(person) +
                      ", 1, 1, 1, 1, 1, 1, 1, 1, 0, 10, 1, 2, 3, 4, 5)");
        }
    }
    TPersonMatchStats::SetUpStatLists();
    // Builds one record and queues its statements at once, so the order of the calls below is the
    // order of the matches.
    const auto record = [](int id, int rating, float energy, int goals) {
        TPersonMatchStats r;
        r.id = id;
        r.started = 1;
        r.rating = rating;
        r.energy = energy;
        r.goals = goals;
        r.CreateQueries();
    };
    // A rating total that is not a whole number is added to as the single statements add.
    gDB.Query("UPDATE personstatsleague SET averagerating = 0.5 WHERE id = 7");
    // Player 5's two records are kept apart by those of other players, so the commit has to bring
    // them together without swapping them.
    record(5, 8, 20.0f, 2);
    record(9, 1, 10.0f, 0);
    record(2, 6, 30.0f, 0);
    record(7, 8, 10.0f, 0);
    // 12.25 has an exact binary form, so the text comparison on energy further down cannot fail
    // through rounding.
    record(5, 3, 12.25f, 1);
    record(7, 3, 11.0f, 0);
    // Six matches at once: every form slot from the last five ratings.
    for (int rating = 2; rating <= 6; ++rating) record(9, rating, 10.0f, 0);
    TPersonMatchStats::CommitQueries();
    // Three starts are the stored one plus two records, and the total is 0.5 + 8 + 3 = 11.5. The
    // fraction must survive the commit.
    EXPECT_EQ(Value("SELECT started || ',' || averagerating || ',' || form0 || form1 || form2 || form3 || form4 AS v "
                    "FROM personstatsleague WHERE id = 7"),
              "3,11.5,34583");
    // Six records were queued with ratings 1, 2, 3, 4, 5 and 6: started 1 + 6 = 7 and total 10 +
    // 21 = 31. The first rating has already been pushed out of the five form slots, which leaves
    // 23456.
    EXPECT_EQ(Value("SELECT started || ',' || averagerating || ',' || form0 || form1 || form2 || form3 || form4 AS v "
                    "FROM personstatscareer WHERE id = 9"),
              "7,31,23456");
    for (const char* table : {"personstatsleague", "personstatscareer"}) {
        const std::string row = std::string("SELECT started || ',' || goals || ',' || averagerating || ',' || form0 || "
                                             "form1 || form2 || form3 || form4 AS v FROM ") + table + " WHERE id = ";
        // Two shifts in match order: 12345 becomes 23458 after the 8, then 34583 after the 3. In
        // the wrong order the form would end in 38. Goals are 1 + 2 + 1 = 4 and the total is 10 +
        // 8 + 3 = 21.
        EXPECT_EQ(Value(row + "5"), "3,4,21,34583") << table;
        EXPECT_EQ(Value(row + "2"), "2,1,16,23456") << table;
    }
    // Energy is overwritten, not added up, so the value of the later record, 12.25, must win over
    // 20.
    EXPECT_EQ(Value("SELECT energy AS v FROM personhealth WHERE id = 5"), "12.25");
    EXPECT_EQ(Value("SELECT energy AS v FROM personhealth WHERE id = 2"), "30.0");
}

// The squad is rebuilt by hand so that the set of people who may be picked is known exactly.
// Selection number 0, 12 and 99 must be passed over.
TEST_F(MatchDayTest, RandomPicksTakeOnlyTheSelectedStarters)
{
    TClub club;
    auto add = [&club](int id, int selection) {
        auto person = std::make_shared<TPerson>();
        person->m_Id = id;
        person->m_SelectionNo = selection;
        person->m_RandNo = Rand(1, 1000);
        club.l_Squad->push_back(person);
    };
    add(1, 0);   // goalkeeper
    add(2, 5);
    add(3, 12);  // substitute
    add(4, 99);
    // Only person 2 is a selected outfield starter.
    EXPECT_EQ(GetRandomTeamMateId(2, club), 2);
    EXPECT_EQ(GetRandomOpponentId(club), 2);
    EXPECT_EQ(GetRandomTeamMateId(1, club), 2);
    club.l_Squad->clear();
    add(3, 12);
    // Without a selected outfield starter the pick yields 0, which callers must be ready for.
    EXPECT_EQ(GetRandomOpponentId(club), 0);
    std::set<int> mates;
    // The squad is refilled in each round so that it gets fresh m_RandNo values. If the three
    // mates are about equally likely, a given one is missed in all 60 rounds with odds of
    // (2/3)^60, roughly 3 in 100 billion. Person 10 asks and must not be picked, although his
    // selection number 1 makes him a starter.
    for (int i = 0; i < 60; ++i) {
        club.l_Squad->clear();
        for (int id = 10; id < 14; ++id) add(id, id - 9);
        mates.insert(GetRandomTeamMateId(10, club));
    }
    EXPECT_EQ(mates, (std::set<int>{11, 12, 13}));
}

// ---- The match day ---------------------------------------------------------------------------------------

class PlayMatchesTest : public MatchDayWorld {
protected:
    // Prepares what both the league and the cup tests need. The order matters: the person rows
    // must exist before the statistics and health rows are derived from them, and the competition
    // must be added before it is selected.
    void SetUp() override
    {
        MatchDayTest::SetUp();
        LoadSmallWorld();
        CreatePersonTables();
        for (const char* table : {"personstatsleague", "personstatscup", "personstatscontinent", "personstatscareer"}) {
            // Statistics are written with UPDATE, which changes nothing when the row is missing,
            // so each person needs a row beforehand. There is no column list, so the number of
            // values has to match the columns of these tables.
            gDB.Query(std::string("INSERT INTO ") + table +
                      " SELECT id, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 FROM person");
        }
        gDB.Query("INSERT INTO personhealth (id, energy) SELECT id, 100.0 FROM person");
        gDB.Query("CREATE TABLE gamedata (id INTEGER, resting INTEGER, spare1 INTEGER)");
        // The resting flag starts at 1, so that a test can tell whether PlayMatches cleared it.
        gDB.Query("INSERT INTO gamedata VALUES(1, 1, 0)");
        // Four clubs of one nation with full squads.
        sqlite3_stmt* stmt = gDB.PrepareQuery(
            "SELECT club FROM person WHERE club > 0 AND simulate = 1 GROUP BY club HAVING count(*) >= 16 "
            "ORDER BY club LIMIT 4");
        while (gDB.StepQuery(stmt) == CSQL_ROW) m_Clubs.push_back(gDB.PInt(stmt, "club"));
        gDB.FinalizeQuery(stmt);
        // A fatal failure in SetUp keeps the test body from running, so the tests can index
        // m_Clubs from 0 to 3 without checking.
        ASSERT_EQ(m_Clubs.size(), 4u);
        AddCompetition(900, {{"groups", "1"}});
        CreateFixturesTable(900);
        CreateLeagueTable(900);
        for (int club : m_Clubs)
            gDB.Query("INSERT INTO league900 VALUES(" + std::to_string(club) + ", 1, 0, 0, 0, 0, 0, 0, 0)");
        // The list is global and outlives a test, so what an earlier one put there has to go
        // first.
        gCompetitionList.clear();
        gCompetitionList.push_back(TCompetition::SelectCompetition(900));
        ASSERT_TRUE(gCompetitionList[0]);
    }

    // Club ids in ascending order, filled by SetUp. The tests call them a, b, c and d.
    std::vector<int> m_Clubs;
};

TEST_F(PlayMatchesTest, ALeagueDayIsPlayedAndTheTableAddsUp)
{
    const int a = m_Clubs[0], b = m_Clubs[1], c = m_Clubs[2], d = m_Clubs[3];
    AddFixture(900, 1, 2008, 9, 6, 1, 0, a, b);
    AddFixture(900, 2, 2008, 9, 6, 1, 0, c, d);
    AddFixture(900, 3, 2008, 9, 13, 2, 0, b, c);
    // The user plays for club a.
    gMyPersonId = Number("SELECT id AS v FROM person WHERE club = " + std::to_string(a) + " LIMIT 1");
    // Two matches are played but the result is 1, so it says that something was played and is not
    // a count.
    EXPECT_EQ(PlayMatches(gGameDate), 1);

    EXPECT_EQ(Number("SELECT count(*) AS v FROM fixtures900 WHERE result = 1 AND dateDD = 6"), 2);
    EXPECT_EQ(Number("SELECT count(*) AS v FROM fixtures900 WHERE result = 0"), 1);
    // Two matches with two clubs each give four appearances in the table.
    EXPECT_EQ(Number("SELECT sum(played) AS v FROM league900"), 4);
    EXPECT_EQ(Number("SELECT sum(won) - sum(lost) AS v FROM league900"), 0);
    // The comparison is 0 or 1 for each club, so the sum counts the rows whose points do not fit
    // their wins and draws.
    EXPECT_EQ(Number("SELECT sum(points != 3 * won + drawn) AS v FROM league900"), 0);
    // Every goal is scored by one club and conceded by another. A 2-1 and a 0-0 would give 3 here,
    // 3 in for and 3 in against. The unplayed third fixture must add nothing.
    const int goals = Number("SELECT sum(score1 + score2) AS v FROM fixtures900");
    EXPECT_EQ(Number("SELECT sum(for) AS v FROM league900"), goals);
    EXPECT_EQ(Number("SELECT sum(against) AS v FROM league900"), goals);
    EXPECT_EQ(Number("SELECT played AS v FROM league900 WHERE clubid = " + std::to_string(a)), 1);
    // The user's match was played and his resting flag cleared.
    EXPECT_EQ(Number("SELECT resting AS v FROM gamedata"), 0);
    // Quick results' figures reached the league and career statistics.
    const int started = Number("SELECT sum(started) AS v FROM personstatsleague");
    EXPECT_GE(started, 11);
    // The rows began at zero and only league matches were played, so the career total must equal
    // the league total.
    EXPECT_EQ(Number("SELECT sum(started) AS v FROM personstatscareer"), started);
    EXPECT_EQ(Number("SELECT count(*) AS v FROM personstatsleague WHERE id = " + std::to_string(gMyPersonId) +
                     " AND started + sub > 0"),
              0);

    // Nothing left today.
    EXPECT_EQ(PlayMatches(gGameDate), 0);
}

TEST_F(PlayMatchesTest, ADayBeforeTheGameDatePlaysEveryOverdueFixture)
{
    const int a = m_Clubs[0], b = m_Clubs[1], c = m_Clubs[2], d = m_Clubs[3];
    AddFixture(900, 1, 2008, 8, 23, 1, 0, a, b);
    AddFixture(900, 2, 2008, 8, 23, 1, 0, c, d);
    AddFixture(900, 3, 2008, 8, 30, 2, 0, b, c);
    AddFixture(900, 4, 2008, 9, 6, 3, 0, d, a);
    AddFixture(900, 5, 2008, 9, 13, 4, 0, a, c);
    gMyPersonId = Number("SELECT id AS v FROM person WHERE club = " + std::to_string(a) + " LIMIT 1");
    // The date passed in is four years back, yet fixtures up to and including the game date are
    // played. The fifth, a week after it, has to wait.
    EXPECT_EQ(PlayMatches(TDateTime::Add("Y", -4, gGameDate)), 1);
    // Joins the result flags in id order, so fixtures 1 to 4 played and 5 open read as 11110.
    EXPECT_EQ(Number("SELECT group_concat(result, '') AS v FROM (SELECT result FROM fixtures900 ORDER BY id)"), 11110);
    // Four matches with two clubs each make 8.
    EXPECT_EQ(Number("SELECT sum(played) AS v FROM league900"), 8);
    // No match of the user's in the catch-up: his resting flag stays.
    EXPECT_EQ(Number("SELECT resting AS v FROM gamedata"), 1);
}

TEST_F(PlayMatchesTest, ATwoLeggedTieMovesOnOnlyAfterItsSecondLeg)
{
    AddCompetition(901, {{"competitiontype", "1"}, {"nooflegs", "2"}});
    CreateFixturesTable(901);
    // Replaces the league from SetUp, so the cup is the only competition in the list.
    gCompetitionList.clear();
    gCompetitionList.push_back(TCompetition::SelectCompetition(901));
    const int a = m_Clubs[0], b = m_Clubs[1], c = m_Clubs[2], d = m_Clubs[3];
    // The first leg of c against d goes in as already played. Today then holds its second leg with
    // the sides swapped, and a first leg of a against b.
    AddFixture(901, 1, 2008, 8, 30, 1, 1, c, d, 1, 2, 0);
    AddFixture(901, 2, 2008, 9, 6, 1, 1, a, b);
    AddFixture(901, 3, 2008, 9, 6, 1, 2, d, c);
    gDB.Query("UPDATE fixtures901 SET matchtype = 5 WHERE leg = 2");
    // Must come before PlayMatches, because the checks below read the lines logged during that
    // call.
    KeepLog();
    EXPECT_EQ(PlayMatches(gGameDate), 1);
    int progress = 0;
    // Adds 1 for each log line that names DoCupTeamProgress. Only c against d is decided today, so
    // a count of 2 would mean that the tie of a and b had moved on after its first leg.
    for (const auto& line : m_Log) progress += line.find("DoCupTeamProgress") != std::string::npos;
    EXPECT_EQ(progress, 1);
    EXPECT_TRUE(Logged("CheckFullClubCupClashes"));
    // The first leg entered beforehand plus the two matches played today.
    EXPECT_EQ(Number("SELECT count(*) AS v FROM fixtures901 WHERE result = 1"), 3);
    EXPECT_EQ(Number("SELECT resulttype AS v FROM fixtures901 WHERE id = 3") >= 2, true);
}

}  // namespace
