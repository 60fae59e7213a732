// The minute-by-minute simulated match: the rates of cards, injuries and substitutions over many matches,
// how a side's attacks thin out or grow with the score and the clock, how the match type ends a match, and
// a match of the small world played alone and written back.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "MatchSquads.h"
#include "TestSupport.h"
#include "base/ProgramValues.h"
#include "base/SettingsFiles.h"
#include "base/UserIdentity.h"
#include "career/MatchReport.h"
#include "career/SimulatedMatch.h"
#include "data/ClubQueries.h"
#include "data/DateTime.h"
#include "data/FixtureData.h"
#include "data/PersonQueries.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "data/TempTables.h"
#include "match/MatchEngine.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace {

class SimulatedMatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SeedRnd(2117);
        cChancelow = 800;
        cChancemed = 400;
        cChancehigh = 150;
        cYellowCardFreq = 100;
        gMyPersonId = gMyClubId = gMyClassification = 0;
        gGameDate.Set_DateSerial(2008, 8, 9);
    }
    void TearDown() override
    {
        SetLogging(0);
        gDB.Close();
        gClubList.clear();
        gPersonList.clear();
        gMyPersonId = gMyClubId = gMyClassification = 0;
        gGameDate = TDateTime();
    }

    static TFixture League()
    {
        TFixture fixture;
        fixture.m_HomeTeam = 501;
        fixture.m_AwayTeam = 502;
        fixture.m_MatchType = 1;
        fixture.m_Round = 1;
        return fixture;
    }
};

struct TMatchTotals {
    int matches = 0, yellows = 0, reds = 0, injuries = 0, subs = 0;
};

// Every figure of a club after a match checked against the rules that hold in any match.
void CheckClubAfterMatch(const TClub& club, int keeperId, TMatchTotals& totals)
{
    int cameOn = 0;
    for (const TPersonPtr& person : *club.l_Squad) {
        const TPerson& p = *person;
        totals.yellows += p.m_MatchYellows;
        totals.reds += p.m_MatchReds;
        totals.injuries += p.m_MatchInjured;
        if (p.m_Id == keeperId) {
            EXPECT_EQ(p.m_MatchYellows + p.m_MatchReds + p.m_MatchInjured, 0) << "the keeper is left alone";
            EXPECT_EQ(p.m_MatchSubbedOff, -1);
        }
        if (p.m_MatchSubbedOn >= 0) {
            ++cameOn;
            // A substitute goes off again only when he is hurt.
            if (p.m_MatchSubbedOff >= 0) {
                EXPECT_EQ(p.m_MatchInjured, 1);
            }
        }
        if (p.m_MatchSubbedOff >= 0 && !p.m_MatchInjured) {
            EXPECT_GT(p.m_MatchSubbedOff, 60) << p.m_Id;
        }
    }
    EXPECT_LE(club.m_SubsUsed, 3);
    EXPECT_EQ(cameOn, club.m_SubsUsed);
    totals.subs += club.m_SubsUsed;
}

TMatchTotals PlayMany(int matches, float confidence)
{
    TMatchTotals totals;
    for (int i = 0; i < matches; ++i) {
        const TClubPtr home = MatchClub(501, MatchSquad(1));
        const TClubPtr away = MatchClub(502, MatchSquad(101));
        for (const TClubPtr& club : {home, away})
            for (const TPersonPtr& p : *club->l_Squad) p->m_Confidence = confidence;
        TFixture fixture;
        fixture.m_MatchType = 1;
        EXPECT_EQ(PlaySimulatedMinutes(fixture, *home, *away, -1, 0), 90);
        EXPECT_EQ(fixture.m_Result, 1);
        CheckClubAfterMatch(*home, 1, totals);
        CheckClubAfterMatch(*away, 101, totals);
        ++totals.matches;
    }
    return totals;
}

TEST_F(SimulatedMatchTest, CardsAndInjuriesComeUpAtTheirRates)
{
    // Every player rates 6, so nobody is taken off for playing badly. Twenty outfield players for minutes 0
    // to 90 with aggression 61: a booking is 1 in 25 x 100 a minute (0.73 a match), a straight red 1 in
    // 5000 (0.36), an injury 1 in 5000 (0.36). The ranges allow about three and a half standard deviations
    // over 400 matches.
    const TMatchTotals t = PlayMany(400, 50);
    const double n = t.matches;
    EXPECT_GT(t.yellows / n, 0.58);
    EXPECT_LT(t.yellows / n, 0.88);
    EXPECT_GT(t.reds / n, 0.26);
    EXPECT_LT(t.reds / n, 0.50);
    EXPECT_GT(t.injuries / n, 0.26);
    EXPECT_LT(t.injuries / n, 0.48);
    // Only the injured went off.
    EXPECT_LE(t.subs, t.injuries);
}

TEST_F(SimulatedMatchTest, PoorPlayersAreTakenOffAfterTheHourAndNeverMoreThanThree)
{
    // Confidence 10 rates every player 1 to 5: each outfield starter goes off with 1 chance in 50 a minute
    // from minute 61, about six tries a club in the last half hour, so nearly every club makes all three.
    const TMatchTotals t = PlayMany(200, 10);
    EXPECT_GT(t.subs / (2.0 * t.matches), 2.7);
}

TEST_F(SimulatedMatchTest, PlayersInTheUsersPositionMakeWayWhileHeWaitsOnTheBench)
{
    // The user is the home side's forward on the bench: each forward on the pitch goes off with 1 chance in
    // 25 a minute from minute 61, so 71 in 100 of them make way; the away forwards go off only when hurt.
    ASSERT_EQ(gDB.Open(":memory:", 1), 0);
    ASSERT_EQ(gDB.Query("CREATE TABLE person (id INTEGER PRIMARY KEY, position INTEGER)"), 0);
    gDB.Query("INSERT INTO person VALUES (15, 7)");
    gMyPersonId = 15;
    gMyClubId = 501;
    const int matches = 100;
    int forwardsOff[2] = {0, 0};
    for (int i = 0; i < matches; ++i) {
        const TClubPtr home = MatchClub(501, MatchSquad(1));
        const TClubPtr away = MatchClub(502, MatchSquad(101));
        TFixture fixture = League();
        PlaySimulatedMinutes(fixture, *home, *away, -1, 0);
        int side = 0;
        for (const TClubPtr& club : {home, away}) {
            for (const TPersonPtr& p : *club->l_Squad) {
                if (p->m_Position == 7 && p->m_MatchSubbedOff >= 0 && !p->m_MatchInjured) ++forwardsOff[side];
            }
            ++side;
        }
    }
    EXPECT_GT(forwardsOff[0] / static_cast<double>(matches), 1.2);
    EXPECT_EQ(forwardsOff[1], 0);
}

TEST_F(SimulatedMatchTest, AttacksThinOutWhenAheadAndGrowLateInAGoallessMatch)
{
    struct Case {
        int goalsFor, goalsAgainst, minute;
        double ratio;  // shots against the case 0-0 at minute 10
    };
    const Case cases[] = {
        {0, 0, 80, 2.0},         // goalless after minute 75
        {0, 0, 110, 4.0},        // and level in extra time
        {1, 1, 110, 2.0},        // level in extra time only
        {0, 1, 10, 4.0 / 3.0},   // behind: the rate times 0.75
        {3, 0, 10, 1.0 / 3.0},   // from three goals on, two in three attacks are dropped
        {4, 0, 10, 1.0 / 12.0},  // from four, three in four of the rest too
        {7, 0, 10, 0.0},         // seven goals: no more attacks
    };
    TPersonPtr attacker = MatchMember(1, 7, 2, 9);
    attacker->m_MatchRating = 10;
    const TClubPtr club = MatchClub(501, {attacker});
    const auto shots = [&](int goalsFor, int goalsAgainst, int minute) {
        const int tries = 8000;
        attacker->m_MatchShots = 0;
        for (int i = 0; i < tries; ++i) {
            TFixture fixture;
            fixture.m_Score1 = goalsFor;
            fixture.m_Score2 = goalsAgainst;
            DoChance(*attacker, nullptr, fixture, 40.0f, 1, *club, 0, minute);
        }
        return attacker->m_MatchShots;
    };
    const double base = shots(0, 0, 10);
    ASSERT_GT(base, 700);  // 99 in 800 a try
    for (const Case& c : cases) {
        const int count = shots(c.goalsFor, c.goalsAgainst, c.minute);
        if (c.ratio == 0) {
            EXPECT_EQ(count, 0) << c.goalsFor;
            continue;
        }
        EXPECT_NEAR(count / base, c.ratio, 0.18 * c.ratio + 0.02)
            << c.goalsFor << "-" << c.goalsAgainst << " at minute " << c.minute;
    }
}

TEST_F(SimulatedMatchTest, TheMatchTypeDecidesWhenAndHowAMatchEnds)
{
    // A first leg of competition 77 for each tie: our away team at home, with its score.
    ASSERT_EQ(gDB.Open(":memory:", 1), 0);
    ASSERT_EQ(gDB.Query("CREATE TABLE fixtures77 (id INTEGER, result INTEGER, score1 INTEGER, score2 INTEGER, "
                        "leg INTEGER, hometeam INTEGER, awayteam INTEGER, round INTEGER)"),
              0);
    struct Case {
        const char* name;
        int matchType, startMinute, round;
        int firstLegHome, firstLegAway;  // -1: no first leg
        int lastMinute, resultType;
    };
    const Case cases[] = {
        {"a league match", 1, 10, 1, -1, -1, 90, 1},
        {"a cup tie level after 90 minutes", 3, 10, 1, -1, -1, 120, 3},
        {"a second leg won on away goals", 5, 10, 1, 1, 1, 90, 4},
        {"a second leg won on aggregate", 5, 10, 2, 2, 0, 90, 5},
        {"a second leg level on aggregate and away goals", 5, 10, 3, 0, 0, 120, 3},
        {"a live call from minute 95 makes no decision at 90", 1, 95, 1, -1, -1, 120, 2},
    };
    for (const Case& c : cases) {
        if (c.firstLegHome >= 0)
            gDB.Query("INSERT INTO fixtures77 VALUES (" + std::to_string(c.round) + ", 1, " +
                      std::to_string(c.firstLegHome) + ", " + std::to_string(c.firstLegAway) + ", 1, 502, 501, " +
                      std::to_string(c.round) + ")");
        // Players rated 0 never shoot and nobody is on the bench: the match stays goalless.
        const TClubPtr home = MatchClub(501, MatchSquad(1, false));
        const TClubPtr away = MatchClub(502, MatchSquad(101, false));
        for (const TClubPtr& club : {home, away}) {
            for (const TPersonPtr& p : *club->l_Squad) {
                p->m_MatchAppearance = 1;
                p->m_MatchRating = 0;
            }
        }
        TFixture fixture = League();
        fixture.m_MatchType = c.matchType;
        fixture.m_Round = c.round;
        fixture.m_CompetitionId = 77;
        EXPECT_EQ(PlaySimulatedMinutes(fixture, *home, *away, c.startMinute, 0), c.lastMinute) << c.name;
        EXPECT_EQ(fixture.m_Score1 + fixture.m_Score2, 0) << c.name;
        EXPECT_EQ(fixture.m_ResultType, c.resultType) << c.name;
        EXPECT_EQ(fixture.m_Result, 1) << c.name;
        if (c.resultType == 3) {
            EXPECT_NE(fixture.m_Pens1, fixture.m_Pens2) << c.name;
            EXPECT_GE(std::min(fixture.m_Pens1, fixture.m_Pens2), 2) << c.name;
            EXPECT_LE(std::max(fixture.m_Pens1, fixture.m_Pens2), 6) << c.name;
        }
    }
}

// Live, every goal, save and card reaches the running match's report as it happens; alone, none does.
TEST_F(SimulatedMatchTest, ALiveMatchReportsItsGoalsSavesAndCards)
{
    int goals = 0, cards = 0, saves = 0;
    for (int i = 0; i < 30; ++i) {
        for (int live : {0, 1}) {
            const TClubPtr home = MatchClub(501, MatchSquad(1));
            const TClubPtr away = MatchClub(502, MatchSquad(101));
            TFixture fixture = League();
            gMatchReport = TMatchReport::CreateMatchReport(501, 502);
            PlaySimulatedMinutes(fixture, *home, *away, -1, 0, live);
            const std::shared_ptr<TMatchReport> report = gMatchReport;
            gMatchReport.reset();
            ASSERT_TRUE(report->l_MatchReport);
            if (!live) {
                EXPECT_TRUE(report->l_MatchReport->empty());
                continue;
            }
            int expectedCards = 0, expectedSaves = 0, cardEvents = 0, saveEvents = 0, goalEvents = 0;
            for (const TClubPtr& club : {home, away})
                for (const TPersonPtr& p : *club->l_Squad) {
                    expectedCards += p->m_MatchYellows + p->m_MatchReds - (p->m_MatchYellows == 2 ? 1 : 0);
                    if (p->m_MatchSaves > 0) expectedSaves += p->m_MatchSaves;
                }
            int lastMinute = 0;
            for (const TMatchEvent& e : *report->l_MatchReport) {
                EXPECT_GE(e.m_MatchTime, lastMinute);
                lastMinute = e.m_MatchTime;
                if (e.m_EventType == CEVENT_GOAL) {
                    // The running score, the scorer's side taking the goal.
                    ++goalEvents;
                    EXPECT_EQ(e.m_Score1 + e.m_Score2, goalEvents);
                    const bool homeGoal = home->SelectPersonFromSquadById(e.m_PlayerId1) != nullptr;
                    const TClub& side = homeGoal ? *home : *away;
                    EXPECT_NE(side.SelectPersonFromSquadById(e.m_PlayerId2), nullptr) << "a team-mate";
                    EXPECT_TRUE(e.m_KickPower >= 30 && e.m_KickPower <= 100 && e.m_GoalDist >= 5 && e.m_GoalDist <= 25);
                } else if (e.m_EventType == CEVENT_SAVE) {
                    ++saveEvents;
                    EXPECT_TRUE(e.m_GoalDist >= 10 && e.m_GoalDist <= 35);
                } else if (e.m_EventType >= CEVENT_RED && e.m_EventType <= CEVENT_SECONDYELLOW) {
                    ++cardEvents;
                    // An opponent beside the booked player.
                    const bool homeCard = home->SelectPersonFromSquadById(e.m_PlayerId1) != nullptr;
                    EXPECT_NE((homeCard ? *away : *home).SelectPersonFromSquadById(e.m_PlayerId2), nullptr);
                } else {
                    ADD_FAILURE() << "event kind " << e.m_EventType;
                }
            }
            EXPECT_EQ(goalEvents, fixture.m_Score1 + fixture.m_Score2);
            EXPECT_EQ(saveEvents, expectedSaves);
            EXPECT_EQ(cardEvents, expectedCards);
            goals += goalEvents;
            saves += saveEvents;
            cards += cardEvents;
        }
    }
    EXPECT_GT(goals, 0);
    EXPECT_GT(saves, 0);
    EXPECT_GT(cards, 0);
}

TEST_F(SimulatedMatchTest, TheManOfTheMatchHasTheBestScoreAboveZero)
{
    const TClubPtr home = MatchClub(501, MatchSquad(1, false));
    const TClubPtr away = MatchClub(502, MatchSquad(101, false));
    for (const TClubPtr& club : {home, away}) {
        for (const TPersonPtr& p : *club->l_Squad) {
            p->m_MatchAppearance = 1;
            p->m_MatchRating = 0;
            p->m_MatchSaves = p->m_SelectionNo == 0 ? 0 : -1;
        }
    }
    EXPECT_EQ(GetManOfTheMatch(*home, *away), 0);
    // 10 x 6 + 15 - 10 = 65 for the scorer with a booking against 60 + 6 saves for the away keeper.
    home->l_Squad->at(9)->m_MatchRating = 6;
    home->l_Squad->at(9)->m_MatchGoals = 1;
    home->l_Squad->at(9)->m_MatchYellows = 1;
    away->l_Squad->at(0)->m_MatchRating = 6;
    away->l_Squad->at(0)->m_MatchSaves = 6;
    EXPECT_EQ(GetManOfTheMatch(*home, *away), 101);
    away->l_Squad->at(0)->m_MatchGoals = 1;  // a goal conceded costs the keeper 15
    EXPECT_EQ(GetManOfTheMatch(*home, *away), 10);
}

TEST_F(SimulatedMatchTest, TheRatesAreReadFromTheSettingsAndClamped)
{
    const std::string previousDir = CurrentDir();
    ASSERT_TRUE(ChangeDir(SourcePath("game")));
    LoadSimulatedMatchTuning("Settings/Engine.ini");
    ASSERT_TRUE(ChangeDir(previousDir));
    EXPECT_EQ(cChancelow, 1250);
    EXPECT_EQ(cChancemed, 625);
    EXPECT_EQ(cChancehigh, 234);
    TTempFolder folder;
    const std::string previousUserFolder = gUserFolder;
    gUserFolder = folder.Path() + "/";
    FILE* file = fopen((folder / "Engine.ini").c_str(), "w");
    ASSERT_NE(file, nullptr);
    fputs("cChancelow=50000\ncChancemed=3\n", file);
    fclose(file);
    LoadSimulatedMatchTuning(folder / "Engine.ini");
    gUserFolder = previousUserFolder;
    EXPECT_EQ(cChancelow, 10000);
    EXPECT_EQ(cChancemed, 10);
    EXPECT_EQ(cChancehigh, 10);  // missing: read as 0, held to the lowest rate
}

#ifdef KORVANE_SMALL_WORLD
TEST_F(SimulatedMatchTest, AMatchPlayedAloneIsWrittenForBothSquads)
{
    ASSERT_EQ(gDB.Open(":memory:", 1), 0);
    sqlite3* source = nullptr;
    ASSERT_EQ(sqlite3_open_v2(KORVANE_SMALL_WORLD, &source, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_backup* backup = sqlite3_backup_init(gDB.db, "main", source, "main");
    ASSERT_NE(backup, nullptr);
    sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    sqlite3_close(source);
    CreateTempPersonTable2();  // the match day's source of quick squads
    CreatePersonTables();
    const std::string squads = "(SELECT id FROM person WHERE ((club IN (1001, 1002) AND onloanto = 0) OR onloanto IN "
                               "(1001, 1002)) AND classification <= 1)";
    gDB.Query("INSERT INTO personhealth (id, energy, confidence, injurytype, injurylength) SELECT id, 100, 60, 0, 0 "
              "FROM person WHERE id IN " + squads);
    // Earlier figures that the match must add to, never replace.
    for (const char* table : {"personstatsleague", "personstatscareer"})
        gDB.Query(std::string("INSERT INTO ") + table + " (id, started, passes) SELECT id, 0, 1000 FROM person WHERE id IN " +
                  squads);
    const auto count = [](const std::string& sql) {
        sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
        const int value = gDB.StepQuery(stmt) == CSQL_ROW ? sqlite3_column_int(stmt, 0) : -1;
        gDB.FinalizeQuery(stmt);
        return value;
    };
    ASSERT_GT(count("SELECT COUNT(*) FROM person WHERE id IN " + squads), 32);

    TFixture fixture = League();
    fixture.m_HomeTeam = 1001;
    fixture.m_AwayTeam = 1002;
    fixture.m_CompetitionId = GetDbInt("division", "club", 1001);
    EXPECT_EQ(CalculateResult(fixture, gGameDate, -1, nullptr, nullptr), -1);
    EXPECT_EQ(fixture.m_Result, 1);
    EXPECT_EQ(fixture.m_ResultType, 1);

    const std::string day = std::to_string(TDateTime::Conv_Date2Julian(gGameDate));
    EXPECT_EQ(count("SELECT COUNT(*) FROM person WHERE id IN " + squads + " AND preferredformation <> " + day), 0);
    EXPECT_EQ(count("SELECT SUM(started) FROM personstatsleague"), 22);
    EXPECT_EQ(count("SELECT SUM(started) FROM personstatscareer"), 22);
    EXPECT_EQ(count("SELECT COUNT(*) FROM personstatsleague WHERE passes < 1000"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM personhealth WHERE energy IS NULL OR energy < 1"), 0);

    // A fixture of another day gets the quick result.
    TFixture later = League();
    later.m_HomeTeam = 1001;
    later.m_AwayTeam = 1002;
    EXPECT_EQ(CalculateResult(later, TDateTime::Add("D", 1, gGameDate), -1, nullptr, nullptr), 0);
    EXPECT_EQ(count("SELECT SUM(started) FROM personstatsleague"), 22);
}
#endif

} // namespace
