// Quick results, the invented player figures and their statements, and a match day of a small world.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../data/SeasonWorld.h"
#include "career/MatchDay.h"
#include "career/QuickResult.h"
#include "data/DateTime.h"
#include "data/FixtureData.h"
#include "data/LoadSave.h"
#include "data/PersonQueries.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "platform/Random.h"
#include "shell/StatCheckSum.h"
#include "shell/WindowHome.h"

namespace {

class MatchDayTest : public SeasonWorld {
protected:
    void SetUp() override
    {
        SeasonWorld::SetUp();
        m_PreviousOnlyCheck = gOnlyCheckFixtures;
        m_PreviousPersonId = gMyPersonId;
        m_PreviousSaveName = gSaveName;
        gSaveName = "KRV4.db";  // never written to disk
        gMyPersonId = 0;
        gGameDate.Set_DateSerial(2008, 9, 6);
    }
    void TearDown() override
    {
        gOnlyCheckFixtures = m_PreviousOnlyCheck;
        gMyPersonId = m_PreviousPersonId;
        gSaveName = m_PreviousSaveName;
        TPersonMatchStats::SetUpStatLists();
        SeasonWorld::TearDown();
    }

    static std::shared_ptr<TFixture> Fixture(int home, int away, int matchType, int day = 6, int competition = 1,
                                             int leg = 1)
    {
        auto fixture = TFixture::CreateQuickFixture(50, 2008, 9, day, 1, matchType, leg, home, away, competition);
        fixture->m_Level = 0;
        return fixture;
    }

    static std::string Value(const std::string& sql)
    {
        sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
        std::string value;
        if (gDB.StepQuery(stmt) == CSQL_ROW) value = gDB.P(stmt, "v");
        gDB.FinalizeQuery(stmt);
        return value;
    }
    static int Number(const std::string& sql) { return std::atoi(Value(sql).c_str()); }

    // Persons of a quick-result pool: id, club, position, rank, nation.
    static void AddPoolPerson(int id, int club, int position, int rank, int nation = 44)
    {
        gDB.Query("INSERT INTO tempperson3 VALUES(" + std::to_string(id) + ", " + std::to_string(club) + ", " +
                  std::to_string(position) + ", " + std::to_string(rank) + ", " + std::to_string(nation) + ")");
    }
    static void CreatePool()
    {
        gDB.Query("DROP TABLE tempperson3");
        gDB.Query("CREATE TEMPORARY TABLE tempperson3 (id INTEGER PRIMARY KEY, club INTEGER, position INTEGER, "
                  "globalrankF FLOAT, nation INTEGER)");
    }

    int m_PreviousOnlyCheck = 0;
    int m_PreviousPersonId = 0;
    std::string m_PreviousSaveName;
};

// ---- Quick result ----------------------------------------------------------------------------------------

TEST_F(MatchDayTest, WalkoversSettleFixturesThatCannotBePlayed)
{
    gOnlyCheckFixtures = 1;
    std::set<int> awayScores;
    for (int i = 0; i < 200; ++i) {
        auto missingHome = Fixture(-3, 7, 1);
        GetQuickResult(*missingHome);
        EXPECT_EQ(missingHome->m_Score1, 0);
        awayScores.insert(missingHome->m_Score2);
        EXPECT_EQ(missingHome->m_ResultType, 1);
        EXPECT_EQ(missingHome->m_Result, 1);
    }
    EXPECT_EQ(awayScores, (std::set<int>{2, 3}));
    for (auto [home, away] : {std::pair{7, -3}, std::pair{7, 7}}) {
        auto fixture = Fixture(home, away, 3);
        EXPECT_EQ(ResolveWalkover(*fixture), 1);
        EXPECT_EQ(fixture->m_Score1, 1);
        EXPECT_EQ(fixture->m_Score2, 0);
        EXPECT_EQ(fixture->m_Result, 1);
    }
    auto playable = Fixture(7, 8, 1);
    EXPECT_EQ(ResolveWalkover(*playable), 0);
    EXPECT_EQ(playable->m_Result, 0);
}

TEST_F(MatchDayTest, StrengthGapDecidesHowFarApartTheScoresGo)
{
    gOnlyCheckFixtures = 1;
    AddClub(1, 1, 60);
    AddClub(2, 1, 50);
    AddClub(3, 1, 90);
    AddClub(4, 1, 10);
    int closeMaxGap = 0, farMaxGap = 0, farUpsetMaxGap = 0;
    std::map<int, int> goalCounts;
    const int draws = 6000;
    for (int i = 0; i < draws; ++i) {
        auto close = Fixture(1, 2, 1);
        GetQuickResult(*close);
        closeMaxGap = std::max(closeMaxGap, std::abs(close->m_Score1 - close->m_Score2));
        // The stronger side plays away: it wins by any margin, and loses by two at most.
        auto far = Fixture(4, 3, 1);
        GetQuickResult(*far);
        farMaxGap = std::max(farMaxGap, std::abs(far->m_Score1 - far->m_Score2));
        farUpsetMaxGap = std::max(farUpsetMaxGap, far->m_Score1 - far->m_Score2);
        // Far apart nothing is narrowed: the two scores are the two draws of the goal distribution.
        ++goalCounts[far->m_Score1];
        ++goalCounts[far->m_Score2];
    }
    EXPECT_LE(closeMaxGap, 4);
    EXPECT_GT(farMaxGap, 4);
    EXPECT_LE(farUpsetMaxGap, 2);
    EXPECT_GT(farUpsetMaxGap, 0);
    const double samples = 2.0 * draws;
    for (int goals = 0; goals <= 3; ++goals) EXPECT_NEAR(goalCounts[goals] / samples, 1536.0 / 6448, 0.015) << goals;
    EXPECT_NEAR(goalCounts[4] / samples, 256.0 / 6448, 0.008);
    int many = 0;
    for (int goals = 5; goals <= 10; ++goals) many += goalCounts[goals];
    EXPECT_NEAR(many / samples, 48.0 / 6448, 0.004);
    EXPECT_EQ(goalCounts.rbegin()->first <= 10, true);
}

TEST_F(MatchDayTest, KnockoutMatchTypesAlwaysFindAWinnerWhenTheyMust)
{
    gOnlyCheckFixtures = 1;
    AddClub(1, 1, 50);
    AddClub(2, 1, 50);
    CreateFixturesTable(1);
    // First leg: club 2 at home won 2-1.
    AddFixture(1, 10, 2008, 8, 30, 1, 1, 2, 1, 1, 2, 1);
    int replayDraws = 0, extraTime = 0, awayGoals = 0, penalties = 0;
    for (int i = 0; i < 1500; ++i) {
        auto replayToday = Fixture(1, 2, 2);
        GetQuickResult(*replayToday);
        EXPECT_EQ(replayToday->m_ResultType, 1);
        if (replayToday->m_Score1 == replayToday->m_Score2) ++replayDraws;
        auto replayOverdue = Fixture(1, 2, 2, 3);
        GetQuickResult(*replayOverdue);
        EXPECT_NE(replayOverdue->m_Score1, replayOverdue->m_Score2);

        auto decided = Fixture(1, 2, 3);
        GetQuickResult(*decided);
        if (decided->m_ResultType == 3) {
            EXPECT_EQ(decided->m_Score1, decided->m_Score2);
            EXPECT_NE(decided->m_Pens1, decided->m_Pens2);
            EXPECT_GE(std::min(decided->m_Pens1, decided->m_Pens2), 2);
            EXPECT_LE(std::max(decided->m_Pens1, decided->m_Pens2), 8);
        } else {
            EXPECT_NE(decided->m_Score1, decided->m_Score2);
        }

        auto secondLeg = Fixture(1, 2, 5, 6, 1, 2);
        secondLeg->m_Round = 1;
        GetQuickResult(*secondLeg);
        const int home = secondLeg->m_Score1 + 1, away = secondLeg->m_Score2 + 2;
        const int homeWeighted = secondLeg->m_Score1 + 2 * 1, awayWeighted = 2 + 2 * secondLeg->m_Score2;
        switch (secondLeg->m_ResultType) {
        case 5: EXPECT_NE(home, away); break;
        case 2: EXPECT_NE(home, away); ++extraTime; break;
        case 4: EXPECT_EQ(home, away); EXPECT_NE(homeWeighted, awayWeighted); ++awayGoals; break;
        case 3:
            EXPECT_EQ(home, away);
            EXPECT_EQ(homeWeighted, awayWeighted);
            EXPECT_NE(secondLeg->m_Pens1, secondLeg->m_Pens2);
            ++penalties;
            break;
        default: ADD_FAILURE() << "result type " << secondLeg->m_ResultType;
        }
    }
    EXPECT_GT(replayDraws, 0);
    EXPECT_GT(extraTime, 0);
    EXPECT_GT(awayGoals, 0);
    EXPECT_GT(penalties, 0);
}

// ---- Player figures --------------------------------------------------------------------------------------

TEST_F(MatchDayTest, PlayerFiguresMakeALineUpOfEachSide)
{
    ASSERT_TRUE(InsertWorldRow("competition", {{"id", "1"}, {"level", "0"}, {"locale", "0"}, {"competitiontype", "0"}}));
    ASSERT_TRUE(InsertWorldRow("competition", {{"id", "2"}, {"level", "1"}, {"locale", "1"}, {"competitiontype", "0"}}));
    CreatePool();
    gMyPersonId = 99;
    AddPoolPerson(99, 1, 8, 500);  // the user: never picked
    int id = 100;
    for (int position : {1, 1, 2, 3, 3, 3, 2, 3, 4, 5, 6, 5, 4, 6, 7, 8, 7, 8}) {
        AddPoolPerson(id, 1, position, 400 - id);
        ++id;
    }
    // The away side has only three players.
    AddPoolPerson(200, 2, 1, 10, 45);
    AddPoolPerson(201, 2, 3, 10, 45);
    AddPoolPerson(202, 2, 7, 10, 45);

    int subs = 0;
    for (int i = 0; i < 300; ++i) {
        auto fixture = Fixture(1, 2, 1);
        fixture->m_Score1 = 3;
        fixture->m_Score2 = 0;
        TPersonMatchStats::SetUpStatLists();
        DoPlayerStats(*fixture);
        std::map<int, int> starters, bench;
        int goals = 0, assists = 0, motm = 0;
        for (const auto& r : TPersonMatchStats::l_Team1Stats) {
            EXPECT_NE(r->id, gMyPersonId);
            EXPECT_EQ(r->team, 1);
            EXPECT_EQ(r->stattype, 0);
            EXPECT_GE(r->rating, 1);
            EXPECT_LE(r->rating, 10);
            EXPECT_GE(r->energy, 5.0f);
            EXPECT_LE(r->energy, 35.0f);
            ++(r->started ? starters : bench)[r->pos];
            if (r->pos == 1) {
                EXPECT_EQ(r->goals, 0);
                EXPECT_EQ(r->hattricks, 1);  // clean sheet
            } else {
                goals += r->goals;
            }
            assists += r->assists;
            motm += r->motm;
        }
        EXPECT_EQ(starters, (std::map<int, int>{{1, 1}, {2, 4}, {3, 4}, {4, 2}}));
        for (const auto& [pos, count] : bench) EXPECT_LE(count, 1) << pos;
        subs += static_cast<int>(bench.size());
        EXPECT_LE(goals, 3);
        EXPECT_LE(assists, 3);
        ASSERT_EQ(TPersonMatchStats::l_Team2Stats.size(), 3u);
        const auto& keeper = *TPersonMatchStats::l_Team2Stats[0];
        EXPECT_EQ(keeper.pos, 1);
        EXPECT_EQ(keeper.goals, -3);
        EXPECT_EQ(keeper.hattricks, 0);
        for (const auto& r : TPersonMatchStats::l_Team2Stats) motm += r->motm;
        EXPECT_EQ(motm, 1);
        EXPECT_FALSE(TPersonMatchStats::l_StatQueries.empty());
    }
    // A fifth defender or midfielder or a third forward comes on about one time in three.
    EXPECT_GT(subs, 300 * 3 / 5);
    EXPECT_LT(subs, 300 * 3 * 3 / 5);

    // National teams are picked by nation.
    auto international = Fixture(44, 45, 1, 6, 2);
    TPersonMatchStats::SetUpStatLists();
    DoPlayerStats(*international);
    ASSERT_FALSE(TPersonMatchStats::l_Team1Stats.empty());
    EXPECT_EQ(TPersonMatchStats::l_Team1Stats[0]->stattype, 3);
    EXPECT_EQ(TPersonMatchStats::l_Team2Stats.size(), 3u);
}

TEST_F(MatchDayTest, StatementsOfARecordAreQueuedAndCommitted)
{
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
    ASSERT_EQ(TPersonMatchStats::l_StatQueries.size(), 2 * expected.size() - 1);
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(TPersonMatchStats::l_StatQueries[i], expected[i]);
    EXPECT_EQ(TPersonMatchStats::l_StatQueries[11], "UPDATE personstatscareer SET started = started + 1 WHERE id = 5");

    // An international substitute: no career pass, and a goalkeeper's negative goals are not written.
    TPersonMatchStats::SetUpStatLists();
    TPersonMatchStats international;
    international.id = 6;
    international.stattype = 3;
    international.energy = 12.5f;
    international.goals = -2;
    international.rating = 3;
    international.CreateQueries();
    ASSERT_EQ(TPersonMatchStats::l_StatQueries.size(), 8u);
    EXPECT_EQ(TPersonMatchStats::l_StatQueries[1], "UPDATE personstatsinternational SET sub = sub + 1 WHERE id = 6");
    EXPECT_EQ(TPersonMatchStats::l_StatQueries[2],
              "UPDATE personstatsinternational SET averagerating = averagerating + 3 WHERE id = 6");

    // Committed, both records give the same rows as the statements run one by one.
    CreatePersonTables();
    for (int person : {5, 6, 15, 16}) {
        gDB.Query("INSERT INTO personhealth (id, energy) VALUES(" + std::to_string(person) + ", 90.0)");
        for (const char* table : {"personstatsleague", "personstatsinternational", "personstatscareer"}) {
            gDB.Query(std::string("INSERT INTO ") + table +
                      " (id, started, sub, goals, hattricks, tackles, passes, shots, assists, motm, averagerating, "
                      "form0, form1, form2, form3, form4) VALUES(" + std::to_string(person) +
                      ", 1, 1, 1, 1, 1, 1, 1, 1, 0, 10, 1, 2, 3, 4, 5)");
        }
    }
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
        copy.replace(copy.rfind("id = ") + 5, std::string::npos, std::to_string(10 + std::stoi(sql.substr(sql.rfind("id = ") + 5))));
        plain.push_back(copy);
    }
    TPersonMatchStats::CommitQueries();
    EXPECT_EQ(Value("SELECT goals || ',' || averagerating AS v FROM personstatsleague WHERE id = 30"), "5,1.5");
    for (const std::string& sql : plain) gDB.Query(sql);
    EXPECT_EQ(Value("SELECT energy AS v FROM personhealth WHERE id = 5"), "20.0");
    EXPECT_EQ(Value("SELECT started || ',' || goals || ',' || averagerating || ',' || form0 || form1 || form2 || "
                    "form3 || form4 AS v FROM personstatsleague WHERE id = 5"),
              "2,3,18,23458");
    EXPECT_EQ(Value("SELECT sub || ',' || goals || ',' || form4 AS v FROM personstatsinternational WHERE id = 6"), "2,1,3");
    for (const char* table : {"personhealth", "personstatsleague", "personstatsinternational", "personstatscareer"}) {
        for (int person : {5, 6}) {
            const std::string row = "SELECT * FROM " + std::string(table) + " WHERE id = ";
            std::string a, b;
            for (int p : {person, person + 10}) {
                sqlite3_stmt* stmt = gDB.PrepareQuery(row + std::to_string(p));
                std::string& text = p == person ? a : b;
                if (gDB.StepQuery(stmt) == CSQL_ROW) {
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

TEST_F(MatchDayTest, AMismatchedStatisticsCheckLeavesTheCareerUnchecked)
{
    gDB.Query("CREATE TABLE gamedata (id INTEGER, resting INTEGER, spare1 INTEGER)");
    gDB.Query("INSERT INTO gamedata VALUES(1, 0, 0)");
    EXPECT_EQ(CheckStatCheckSum(), 0);
    UpdateStatCheckSum();
    EXPECT_EQ(Number("SELECT spare1 AS v FROM gamedata"), 0);  // unchecked stays unchecked
    gDB.Query("UPDATE gamedata SET spare1 = " + std::to_string(GetStatCheckSum(1) + 17));
    EXPECT_EQ(CheckStatCheckSum(), 0);
    EXPECT_EQ(Number("SELECT spare1 AS v FROM gamedata"), 0);
}

// ---- The match day ---------------------------------------------------------------------------------------

class PlayMatchesTest : public MatchDayTest {
protected:
    void SetUp() override
    {
        MatchDayTest::SetUp();
        LoadSmallWorld();
        CreatePersonTables();
        for (const char* table : {"personstatsleague", "personstatscup", "personstatscontinent", "personstatscareer"}) {
            gDB.Query(std::string("INSERT INTO ") + table +
                      " SELECT id, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 FROM person");
        }
        gDB.Query("INSERT INTO personhealth (id, energy) SELECT id, 100.0 FROM person");
        gDB.Query("CREATE TABLE gamedata (id INTEGER, resting INTEGER, spare1 INTEGER)");
        gDB.Query("INSERT INTO gamedata VALUES(1, 1, 0)");
        // Four clubs of one nation with full squads.
        sqlite3_stmt* stmt = gDB.PrepareQuery(
            "SELECT club FROM person WHERE club > 0 AND simulate = 1 GROUP BY club HAVING count(*) >= 16 "
            "ORDER BY club LIMIT 4");
        while (gDB.StepQuery(stmt) == CSQL_ROW) m_Clubs.push_back(gDB.PInt(stmt, "club"));
        gDB.FinalizeQuery(stmt);
        ASSERT_EQ(m_Clubs.size(), 4u);
        AddCompetition(900, {{"groups", "1"}});
        CreateFixturesTable(900);
        CreateLeagueTable(900);
        for (int club : m_Clubs)
            gDB.Query("INSERT INTO league900 VALUES(" + std::to_string(club) + ", 1, 0, 0, 0, 0, 0, 0, 0)");
        gCompetitionList.clear();
        gCompetitionList.push_back(TCompetition::SelectCompetition(900));
        ASSERT_TRUE(gCompetitionList[0]);
    }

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
    EXPECT_EQ(PlayMatches(gGameDate), 1);

    EXPECT_EQ(Number("SELECT count(*) AS v FROM fixtures900 WHERE result = 1 AND dateDD = 6"), 2);
    EXPECT_EQ(Number("SELECT count(*) AS v FROM fixtures900 WHERE result = 0"), 1);
    EXPECT_EQ(Number("SELECT sum(played) AS v FROM league900"), 4);
    EXPECT_EQ(Number("SELECT sum(won) - sum(lost) AS v FROM league900"), 0);
    EXPECT_EQ(Number("SELECT sum(points != 3 * won + drawn) AS v FROM league900"), 0);
    const int goals = Number("SELECT sum(score1 + score2) AS v FROM fixtures900");
    EXPECT_EQ(Number("SELECT sum(for) AS v FROM league900"), goals);
    EXPECT_EQ(Number("SELECT sum(against) AS v FROM league900"), goals);
    EXPECT_EQ(Number("SELECT played AS v FROM league900 WHERE clubid = " + std::to_string(a)), 1);
    // The user's match was played and his resting flag cleared.
    EXPECT_EQ(Number("SELECT resting AS v FROM gamedata"), 0);
    // Quick results' figures reached the league and career statistics.
    const int started = Number("SELECT sum(started) AS v FROM personstatsleague");
    EXPECT_GE(started, 11);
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
    EXPECT_EQ(PlayMatches(TDateTime::Add("Y", -4, gGameDate)), 1);
    EXPECT_EQ(Number("SELECT group_concat(result, '') AS v FROM (SELECT result FROM fixtures900 ORDER BY id)"), 11110);
    EXPECT_EQ(Number("SELECT sum(played) AS v FROM league900"), 8);
    // No match of the user's in the catch-up: his resting flag stays.
    EXPECT_EQ(Number("SELECT resting AS v FROM gamedata"), 1);
}

TEST_F(PlayMatchesTest, ATwoLeggedTieMovesOnOnlyAfterItsSecondLeg)
{
    AddCompetition(901, {{"competitiontype", "1"}, {"nooflegs", "2"}});
    CreateFixturesTable(901);
    gCompetitionList.clear();
    gCompetitionList.push_back(TCompetition::SelectCompetition(901));
    const int a = m_Clubs[0], b = m_Clubs[1], c = m_Clubs[2], d = m_Clubs[3];
    AddFixture(901, 1, 2008, 8, 30, 1, 1, c, d, 1, 2, 0);
    AddFixture(901, 2, 2008, 9, 6, 1, 1, a, b);
    AddFixture(901, 3, 2008, 9, 6, 1, 2, d, c);
    gDB.Query("UPDATE fixtures901 SET matchtype = 5 WHERE leg = 2");
    KeepLog();
    EXPECT_EQ(PlayMatches(gGameDate), 1);
    int progress = 0;
    for (const auto& line : m_Log) progress += line.find("DoCupTeamProgress") != std::string::npos;
    EXPECT_EQ(progress, 1);
    EXPECT_TRUE(Logged("CheckFullClubCupClashes"));
    EXPECT_EQ(Number("SELECT count(*) AS v FROM fixtures901 WHERE result = 1"), 3);
    EXPECT_EQ(Number("SELECT resulttype AS v FROM fixtures901 WHERE id = 3") >= 2, true);
}

}  // namespace
