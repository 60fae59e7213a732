// The tie rules of one and two legs, and the statistics set of each kind of competition.
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "career/MatchDay.h"
#include "data/FixtureData.h"
#include "data/SQLiter.h"

namespace {

// Checks two sets of rules against tables of cases. Each row of the first test goes to both
// GetTieWinner and GetTieLoser, which must name opposite teams or both report CNO_WINNER. The
// second test stores competitions in the world database and reads the statistics set of each
// through GetMatchStatType. The second-leg fields put B first because B is at home in the return
// match.
struct TTieCase {
    const char* name;
    int legs, scoreA, scoreB, pensA, pensB, leg2ScoreB, leg2ScoreA, leg2PensB, leg2PensA;
    int winner;  // 1 team A, 2 team B, 0 none
};

TEST(TieRulesTest, WinnerAndLoserOfOneAndTwoLegs)
{
    // Level on everything ends differently by the number of legs: a single match at 1-1 and 3-3 on
    // penalties has no winner, while two legs level on goals, away goals and penalties go to A.
    const TTieCase cases[] = {
        {"single match won by A", 1, 2, 1, 0, 0, 0, 0, 0, 0, 1},
        {"single match won by B", 1, 0, 3, 0, 0, 0, 0, 0, 0, 2},
        {"single match on penalties", 1, 1, 1, 4, 5, 0, 0, 0, 0, 2},
        {"single match level on everything", 1, 1, 1, 3, 3, 0, 0, 0, 0, 0},
        {"aggregate decides", 2, 2, 0, 0, 0, 1, 0, 0, 0, 1},
        {"A wins on away goals", 2, 1, 1, 0, 0, 2, 2, 0, 0, 1},  // 3-3: A scored 2 away, B 1
        {"B wins on away goals", 2, 1, 2, 0, 0, 0, 1, 0, 0, 2},  // 2-2: B scored 2 away, A 1
        {"return match penalties to B", 2, 1, 1, 0, 0, 1, 1, 5, 4, 2},
        {"level on all goes to A", 2, 1, 1, 0, 0, 1, 1, 4, 4, 1},
    };
    for (const TTieCase& c : cases) {
        const int winner = GetTieWinner(c.legs, 10, 20, c.scoreA, c.scoreB, c.pensA, c.pensB, c.leg2ScoreB,
                                        c.leg2ScoreA, c.leg2PensB, c.leg2PensA);
        const int loser = GetTieLoser(c.legs, 10, 20, c.scoreA, c.scoreB, c.pensA, c.pensB, c.leg2ScoreB,
                                      c.leg2ScoreA, c.leg2PensB, c.leg2PensA);
        const int expectedWinner = c.winner == 1 ? 10 : c.winner == 2 ? 20 : CNO_WINNER;
        const int expectedLoser = c.winner == 1 ? 20 : c.winner == 2 ? 10 : CNO_WINNER;
        EXPECT_EQ(winner, expectedWinner) << c.name;
        EXPECT_EQ(loser, expectedLoser) << c.name;
    }
}

TEST(TieRulesTest, StatisticsSetOfCompetitions)
{
    ASSERT_TRUE(OpenWorldDatabase());
    // Competitions 3 and 5 differ only in level, which moves the set from 2 to 3. Competition 6
    // differs from 2 only in level too, and drops from set 1 to 0.
    const struct {
        int id, level, locale, type, set;
    } cases[] = {{1, 0, 0, 0, 0}, {2, 0, 0, 1, 1}, {3, 0, 1, 1, 2}, {4, 0, 2, 0, 0}, {5, 1, 1, 1, 3}, {6, 2, 0, 1, 0}};
    for (const auto& c : cases) {
        ASSERT_TRUE(InsertWorldRow("competition", {{"id", std::to_string(c.id)},
                                                   {"level", std::to_string(c.level)},
                                                   {"locale", std::to_string(c.locale)},
                                                   {"competitiontype", std::to_string(c.type)}}));
    }
    for (const auto& c : cases) EXPECT_EQ(GetMatchStatType(c.id), c.set) << c.id;
    // Id 99 is never inserted, so an unknown competition must give set 0.
    EXPECT_EQ(GetMatchStatType(99), 0);
    CloseWorldDatabase();
}

}  // namespace
