// Substitutions of the simulated match: who comes on for whom, what the two players' match records show
// afterwards, and the limit of three.
#include <gtest/gtest.h>

#include <vector>

#include "MatchSquads.h"
#include "career/SimulatedMatch.h"
#include "career/SimulatedSubs.h"

namespace {

struct TBenchPlace {
    int position, secondPosition, side;
    int appeared;  // already used in this match
};

TEST(SimulatedSubsTest, TheBestFittingSubstituteComesOn)
{
    struct Case {
        const char* name;
        int leavingSelection;
        std::vector<TBenchPlace> bench;
        int expected;  // index into the bench, -1 for nobody
    };
    const Case cases[] = {
        // Selection 1 is the left-back of the 4-4-2.
        {"position and side first", 1, {{3, 0, 1, 0}, {3, 0, 0, 0}, {5, 0, 0, 0}}, 1},
        {"then the position alone", 1, {{5, 0, 0, 0}, {3, 0, 1, 0}}, 1},
        {"a second position counts", 2, {{7, 0, 2, 0}, {5, 3, 2, 0}}, 1},
        {"then any outfield player", 9, {{1, 0, 2, 0}, {5, 0, 1, 0}}, 1},
        {"then anyone on the bench", 9, {{1, 0, 2, 0}}, 0},
        {"a keeper for the keeper", 0, {{3, 0, 2, 0}, {1, 0, 2, 0}}, 1},
        {"an outfield player when no keeper is left", 0, {{1, 0, 2, 1}, {5, 0, 2, 0}, {3, 0, 2, 0}}, 1},
        {"a used substitute never comes on", 1, {{3, 0, 0, 1}}, -1},
    };
    for (const Case& c : cases) {
        TPersonList squad;
        TPersonPtr leaving = MatchMember(1, 3, 0, c.leavingSelection);
        leaving->m_MatchAppearance = 1;
        squad.push_back(leaving);
        for (size_t i = 0; i < c.bench.size(); ++i) {
            const TBenchPlace& b = c.bench[i];
            TPersonPtr p = MatchMember(static_cast<int>(10 + i), b.position, b.side, static_cast<int>(11 + i));
            p->m_SecondPosition = b.secondPosition;
            p->m_MatchAppearance = b.appeared;
            squad.push_back(p);
        }
        const TClubPtr club = MatchClub(500, squad);
        const int on = DoSub(*leaving, *club, 70, 0, 1);
        EXPECT_EQ(on, c.expected < 0 ? 0 : 10 + c.expected) << c.name;
        EXPECT_EQ(club->m_SubsUsed, c.expected < 0 ? 0 : 1) << c.name;
        // Taken off either way: without a substitute the club plays one short.
        EXPECT_EQ(leaving->m_SelectionNo, 100) << c.name;
        EXPECT_EQ(leaving->m_MatchSubbedOff, 70) << c.name;
        EXPECT_EQ(IsOnPitch(*leaving), 0) << c.name;
    }
}

TEST(SimulatedSubsTest, TheSubstituteTakesOverThePlaceUntilTheThirdChange)
{
    const TClubPtr club = MatchClub(500, MatchSquad(1));
    for (const TPersonPtr& p : *club->l_Squad) p->m_MatchAppearance = p->m_SelectionNo < 11 ? 1 : 0;
    for (int change = 0; change < 3; ++change) {
        TPersonPtr leaving = club->SelectPersonFromSquadBySelectionNo(5 + change);
        const int on = DoSub(*leaving, *club, 61 + change, 0, 2);
        ASSERT_NE(on, 0);
        const TPersonPtr sub = club->SelectPersonFromSquadById(on);
        EXPECT_EQ(sub->m_SelectionNo, 5 + change);
        EXPECT_EQ(sub->m_MatchSubbedOn, 61 + change);
        EXPECT_EQ(sub->m_MatchAppearance, 1);
        EXPECT_EQ(sub->m_MatchRating, 6);
        EXPECT_EQ(IsOnPitch(*sub), 1);
        EXPECT_EQ(leaving->m_SelectionNo, 100 + change);
        EXPECT_EQ(club->m_SubsUsed, change + 1);
    }
    // The fourth is refused before the player is touched: injured, he keeps his place number but is off.
    TPersonPtr injured = club->SelectPersonFromSquadBySelectionNo(1);
    injured->m_MatchInjured = 1;
    EXPECT_EQ(DoSub(*injured, *club, 80, 0, 2), 0);
    EXPECT_EQ(injured->m_SelectionNo, 1);
    EXPECT_EQ(injured->m_MatchSubbedOff, -1);
    EXPECT_EQ(IsOnPitch(*injured), 0);
    EXPECT_EQ(club->m_SubsUsed, 3);
}

TEST(SimulatedSubsTest, PositionAndSideCodesMatchThePlayersRoles)
{
    TPersonPtr p = MatchMember(1, 8, 4, 11);  // a striker for the left and the centre
    p->m_SecondPosition = 6;
    EXPECT_TRUE(FitsPositionCode(*p, CFORMPOS_ATTACK));
    EXPECT_TRUE(FitsPositionCode(*p, CFORMPOS_ATTACKINGMIDFIELD));
    EXPECT_FALSE(FitsPositionCode(*p, CFORMPOS_MIDFIELD));
    EXPECT_FALSE(FitsPositionCode(*p, CFORMPOS_ANY));
    EXPECT_TRUE(FitsSideCode(*p, CFORMSIDE_LEFT));
    EXPECT_TRUE(FitsSideCode(*p, CFORMSIDE_CENTRE));
    EXPECT_FALSE(FitsSideCode(*p, CFORMSIDE_RIGHT));
    EXPECT_FALSE(FitsSideCode(*p, CFORMSIDE_NONE));
}

} // namespace
