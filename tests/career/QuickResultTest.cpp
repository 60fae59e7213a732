// Quick results: walkovers, the strength gap, the knockout match types, the goal distribution, and the
// invented line-ups and figures of both sides.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "MatchDayWorld.h"
#include "base/ProgramValues.h"
#include "career/MatchDay.h"
#include "career/QuickResult.h"
#include "data/FixtureData.h"

namespace {

using QuickResultTest = MatchDayWorld;

// ---- Quick result ----------------------------------------------------------------------------------------

TEST_F(QuickResultTest, WalkoversSettleFixturesThatCannotBePlayed)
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
    // Set equality checks both ways: no away score other than 2 or 3 may turn up, and both must
    // turn up within the 200 walkovers.
    EXPECT_EQ(awayScores, (std::set<int>{2, 3}));
    // The first pair lacks the away side, the second sets a club against itself, and both go to
    // the home side 1-0. m_Result is 1 here as it was for the away wins above, so it marks a
    // fixture as settled and does not name the winner.
    for (auto [home, away] : {std::pair{7, -3}, std::pair{7, 7}}) {
        auto fixture = Fixture(home, away, 3);
        EXPECT_EQ(ResolveWalkover(*fixture), 1);
        EXPECT_EQ(fixture->m_Score1, 1);
        EXPECT_EQ(fixture->m_Score2, 0);
        EXPECT_EQ(fixture->m_Result, 1);
    }
    auto playable = Fixture(7, 8, 1);
    // Returning 0 with m_Result still 0 tells the caller that a score has yet to be drawn.
    EXPECT_EQ(ResolveWalkover(*playable), 0);
    EXPECT_EQ(playable->m_Result, 0);
}

TEST_F(QuickResultTest, StrengthGapDecidesHowFarApartTheScoresGo)
{
    gOnlyCheckFixtures = 1;
    // Clubs 1 and 2 are 10 apart in strength, 60 against 50; clubs 3 and 4 are 80 apart, 90
    // against 10.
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
        // The difference is signed and the maximum starts at 0, so only wins of the weaker home
        // side can raise it.
        farUpsetMaxGap = std::max(farUpsetMaxGap, far->m_Score1 - far->m_Score2);
        // Far apart nothing is narrowed: the two scores are the two draws of the goal distribution.
        ++goalCounts[far->m_Score1];
        // Both sides go into one tally, so it does not matter which side was given which draw.
        ++goalCounts[far->m_Score2];
    }
    EXPECT_LE(closeMaxGap, 4);
    EXPECT_GT(farMaxGap, 4);
    EXPECT_LE(farUpsetMaxGap, 2);
    // Without this lower bound the limit of two would also hold if the weaker side never won at
    // all.
    EXPECT_GT(farUpsetMaxGap, 0);
    const double samples = 2.0 * draws;
    // The shares add up to the whole: 4 x 1536 + 256 + 48 = 6448. Each of 0 to 3 goals comes up in
    // about 23.8% of the draws, 4 goals in about 4%, and 5 to 10 together in about 0.7%. With
    // 12000 samples the tolerances are roughly four to five standard deviations wide, so fewer
    // draws would make the test fail by chance.
    for (int goals = 0; goals <= 3; ++goals) EXPECT_NEAR(goalCounts[goals] / samples, 1536.0 / 6448, 0.015) << goals;
    EXPECT_NEAR(goalCounts[4] / samples, 256.0 / 6448, 0.008);
    int many = 0;
    for (int goals = 5; goals <= 10; ++goals) many += goalCounts[goals];
    EXPECT_NEAR(many / samples, 48.0 / 6448, 0.004);
    // Reading goalCounts[5] to goalCounts[10] above has inserted those keys, so the last key is 10
    // unless a higher score was drawn.
    EXPECT_EQ(goalCounts.rbegin()->first <= 10, true);
}

TEST_F(QuickResultTest, KnockoutMatchTypesAlwaysFindAWinnerWhenTheyMust)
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
        // A level score is allowed here, while the replay built with the extra argument below must
        // have a winner.
        if (replayToday->m_Score1 == replayToday->m_Score2) ++replayDraws;
        auto replayOverdue = Fixture(1, 2, 2, 3);
        GetQuickResult(*replayOverdue);
        EXPECT_NE(replayOverdue->m_Score1, replayOverdue->m_Score2);

        auto decided = Fixture(1, 2, 3);
        GetQuickResult(*decided);
        // After penalties the match score stays level and the shoot-out stands apart in m_Pens1
        // and m_Pens2.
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
        // Totals over both legs: club 1 brings one goal from the first leg, club 2 brings two.
        const int home = secondLeg->m_Score1 + 1, away = secondLeg->m_Score2 + 2;
        // Away goals count double: club 1's one in the first leg, club 2's in this one. A 1-0 here
        // makes 2-2 overall and 3 against 2 weighted, so away goals decide; a 2-1 makes 3-3 and 4
        // against 4, which leaves penalties.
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
    // The checks on each kind of ending prove something only if that ending occurs, so each must
    // have come up in the 1500 rounds.
    EXPECT_GT(replayDraws, 0);
    EXPECT_GT(extraTime, 0);
    EXPECT_GT(awayGoals, 0);
    EXPECT_GT(penalties, 0);
}

// ---- Player figures --------------------------------------------------------------------------------------

TEST_F(QuickResultTest, PlayerFiguresMakeALineUpOfEachSide)
{
    ASSERT_TRUE(InsertWorldRow("competition", {{"id", "1"}, {"level", "0"}, {"locale", "0"}, {"competitiontype", "0"}}));
    ASSERT_TRUE(InsertWorldRow("competition", {{"id", "2"}, {"level", "1"}, {"locale", "1"}, {"competitiontype", "0"}}));
    CreatePool();
    gMyPersonId = 99;
    // His 500 is above the other players' values, which start at 300, so being left out cannot
    // come from a low value.
    AddPoolPerson(99, 1, 8, 500);  // the user: never picked
    int id = 100;
    // Two keepers, six defenders (2 and 3), six midfielders (4 to 6) and four forwards (7 and 8)
    // leave spare players in each line of a 4-4-2.
    for (int position : {1, 1, 2, 3, 3, 3, 2, 3, 4, 5, 6, 5, 4, 6, 7, 8, 7, 8}) {
        AddPoolPerson(id, 1, position, 400 - id);
        ++id;
    }
    // The away side has only three players.
    AddPoolPerson(200, 2, 1, 10, 45);
    // The last argument is the nation: the same three players form the away side of the
    // international 44 against 45 below.
    AddPoolPerson(201, 2, 3, 10, 45);
    AddPoolPerson(202, 2, 7, 10, 45);

    int subs = 0;
    for (int i = 0; i < 300; ++i) {
        auto fixture = Fixture(1, 2, 1);
        fixture->m_Score1 = 3;
        fixture->m_Score2 = 0;
        // The lists are shared statics; rows left from an earlier round would break the count of
        // three for the away side.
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
                // A keeper's goals field holds goals conceded as a negative number, 0 here and -3
                // for the away keeper, so it stays out of the sum of goals scored.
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
        // An upper limit only: the goals credited to the listed players may come to less than the
        // score.
        EXPECT_LE(goals, 3);
        EXPECT_LE(assists, 3);
        ASSERT_EQ(TPersonMatchStats::l_Team2Stats.size(), 3u);
        const auto& keeper = *TPersonMatchStats::l_Team2Stats[0];
        EXPECT_EQ(keeper.pos, 1);
        EXPECT_EQ(keeper.goals, -3);
        EXPECT_EQ(keeper.hattricks, 0);
        for (const auto& r : TPersonMatchStats::l_Team2Stats) motm += r->motm;
        // One man of the match is chosen across both sides, not one for each.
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

}  // namespace
