// The computer's team management on scripted squads and match states: the line-up from the formation,
// set-piece takers, captain, substitutions, formation changes and the position a club most needs.
#include <map>

#include "ClubWorld.h"

namespace {

// Every member on the pitch with a match player, fit and playing well.
void StartMatch(TClub& club)
{
    // Rating 7 and energy 100 give nobody a reason to come off: in the substitution table even
    // rating 4 with energy 75 stays on. A test then only has to spoil the one man it is about.
    for (const TPersonPtr& p : *club.l_Squad) {
        p->m_Player = std::make_shared<TPlayer>();
        p->m_Player->m_team = 1;
        p->m_MatchRating = 7;
        p->m_EnergyF = 100;
        p->m_AbAggression = 50;
    }
}

// Breaks the links between persons and match players so that the test leaks nothing.
void EndMatch(TClub& club)
{
    for (const TPersonPtr& p : *club.l_Squad) p->m_Player.reset();
}

} // namespace

class ClubManagementTest : public ClubWorld {};

TEST_F(ClubManagementTest, ComputerPicksKeeperElevenBenchAndReserves)
{
    TPersonList squad = SquadOfSeventeen();
    squad[4]->m_InjuryLength = 3;  // a defender out injured
    squad[9]->m_InternationalSelection = TDateTime::Conv_Date2Julian(gGameDate) + 2;  // away with his nation
    const TClubPtr club = ClubOf(squad);
    club->ComPickTeam(0);
    std::map<int, int> holders;
    for (const TPersonPtr& p : squad) ++holders[p->m_SelectionNo];
    // Asking the map for a number nobody holds gives 0, so gaps fail here as well as doubles.
    // Seventeen members less the two missing ones fill the places 0 to 10 and the bench from 11 to
    // 14.
    for (int n = 0; n <= 14; ++n) EXPECT_EQ(holders[n], 1) << "selection number " << n;
    EXPECT_EQ(holders[15], 0);  // fifteen fit members: the bench's last place stays empty
    EXPECT_EQ(squad[4]->m_SelectionNo, 99);
    EXPECT_EQ(squad[9]->m_SelectionNo, 99);
    EXPECT_EQ(club->SelectPersonFromSquadBySelectionNo(0)->m_Position, 1);
    EXPECT_EQ(club->SelectPersonFromSquadBySelectionNo(11)->m_Position, 1);
    // 4-4-2: four defenders, four midfielders and two forwards by the grid's lines.
    for (int n = 1; n <= 10; ++n) {
        const int position = club->SelectPersonFromSquadBySelectionNo(n)->m_Position;
        const int kind = club->m_Formation->GetPosFromSelectionNo(n);
        if (kind == CFORMPOS_ATTACK) EXPECT_GE(position, 7) << n;
        else EXPECT_NE(position, 1) << n;
    }
    // The injured man takes no set piece; the takers are 1 to 5.
    EXPECT_EQ(squad[4]->m_FreeKickOrder, 99);
    EXPECT_EQ(squad[4]->m_PenaltyOrder, 99);
    std::map<int, int> takers;
    for (const TPersonPtr& p : squad) ++takers[p->m_CornerOrder];
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(takers[n], 1);
    // Seventeen members less the five takers leaves twelve at 99, the value for no order; a sixth
    // taker would change this count.
    EXPECT_EQ(takers[99], 12);
}

TEST_F(ClubManagementTest, OnlyFitMembersTakeSetPieces)
{
    TPersonList squad = SquadOfSeventeen();
    // Only the first three stay fit, two keepers and a defender, so keepers do get an order when
    // too few others are left.
    for (size_t i = 3; i < squad.size(); ++i) squad[i]->m_InjuryLength = 1;
    const TClubPtr club = ClubOf(squad);
    club->ComPickTeam(0);
    std::map<int, int> takers;
    for (const TPersonPtr& p : squad) ++takers[p->m_FreeKickOrder];
    // The whole map is compared, so the orders 4 and 5 must be missing altogether rather than go
    // to injured men.
    EXPECT_EQ(takers, (std::map<int, int>{{1, 1}, {2, 1}, {3, 1}, {99, 14}}));
}

TEST_F(ClubManagementTest, TheCaptainIsTheOldestHeadOnThePitch)
{
    TPersonList squad = SquadOfSeventeen();
    for (size_t i = 0; i < squad.size(); ++i) {
        // Numbers are set by hand instead of through ComPickTeam, so index and selection number
        // agree: 0 to 10 are on the pitch, 11 to 15 on the bench and 16 in reserve.
        squad[i]->m_SelectionNo = static_cast<int>(i);
        squad[i]->m_DateOfBirth.Set_DateSerial(1985, 1, 1);
    }
    squad[4]->m_DateOfBirth.Set_DateSerial(1975, 1, 1);
    squad[15]->m_DateOfBirth.Set_DateSerial(1970, 1, 1);  // on the bench: no captain
    const TClubPtr club = ClubOf(squad);
    EXPECT_EQ(club->SelectCaptain(), squad[4]->m_Id);
    EXPECT_EQ(squad[4]->m_MatchCaptain, 1);
    EXPECT_EQ(squad[15]->m_MatchCaptain, 0);
}

TEST_F(ClubManagementTest, TiredOrPoorStartersComeOffByTheTable)
{
    // One starter's state and whether he must come off. subbedOn is the minute he came on, or -1
    // for a man who started; request is written to his match player as his own wish to leave.
    struct Case {
        const char* what;
        int minute, half, subsUsed;
        float energy;
        int rating, subbedOn, injured, request;
        bool off;
    };
    // Several rows differ in little: energy 35 goes off at rating 5 but stays at 6, and energy 75
    // goes off at 3 but stays at 4. An injury overrides the wait at minute 50 with two changes
    // made, yet not the limit of three. A man who came on himself stays with energy 6 and rating
    // 4, but goes off at rating 2.
    const Case cases[] = {
        {"tired and poor", 56, 2, 0, 35, 5, -1, 0, 0, true},
        {"tired but good", 56, 2, 0, 35, 6, -1, 0, 0, false},
        {"exhausted", 56, 2, 0, 19, 9, -1, 0, 0, true},
        {"weary and bad", 56, 2, 0, 55, 4, -1, 0, 0, true},
        {"fresh but awful", 56, 2, 0, 75, 3, -1, 0, 0, true},
        {"fresh and poor", 56, 2, 0, 75, 4, -1, 0, 0, false},
        {"two subs made before 55", 50, 2, 2, 10, 2, -1, 0, 0, false},
        {"injured with two subs made", 50, 2, 2, 100, 7, -1, 1, 0, true},
        {"asks to come off", 10, 1, 0, 100, 7, -1, 0, 1, true},
        {"first half", 40, 1, 0, 10, 2, -1, 0, 0, false},
        {"second half with one sub", 47, 2, 1, 10, 7, -1, 0, 0, true},
        {"substitute tiring", 80, 2, 1, 6, 4, 60, 0, 0, false},
        {"substitute failing", 80, 2, 1, 50, 2, 60, 0, 0, true},
        {"three subs made", 80, 2, 3, 5, 1, -1, 1, 0, false},
    };
    for (const Case& c : cases) {
        // Each row needs its own squad and club, since a change renumbers two men and counts
        // against the club.
        TPersonList squad = SquadOfSeventeen();
        const TClubPtr club = ClubOf(squad);
        club->ComPickTeam(0);
        StartMatch(*club);
        club->m_SubsUsed = c.subsUsed;
        gClubMatchView.minute = c.minute;
        gClubMatchView.half = c.half;
        const TPersonPtr starter = club->SelectPersonFromSquadBySelectionNo(5);
        starter->m_EnergyF = c.energy;
        starter->m_MatchRating = c.rating;
        starter->m_MatchSubbedOn = c.subbedOn;
        starter->m_MatchInjured = c.injured;
        starter->m_Player->m_SubMeRequest = c.request;
        club->CheckComManagement(0, 0, 50, 50);
        EXPECT_EQ(starter->m_SelectionNo != 5, c.off) << c.what;
        if (c.off) {
            // Men who leave are numbered from 101 in the order they go: with two changes already
            // used this one gets 103. His old number is then free for the substitute, who inherits
            // the place in the formation.
            EXPECT_EQ(starter->m_SelectionNo, 100 + c.subsUsed + 1) << c.what;
            EXPECT_EQ(starter->m_MatchSubbedOff, c.minute) << c.what;
            const TPersonPtr on = club->SelectPersonFromSquadBySelectionNo(5);
            ASSERT_TRUE(on) << c.what;
            EXPECT_EQ(on->m_MatchSubbedOn, c.minute);
            EXPECT_EQ(on->m_MatchAppearance, 1);
        }
        EndMatch(*club);
    }
}

TEST_F(ClubManagementTest, KeeperLeavesOnlyHurtAndForAKeeper)
{
    TPersonList squad = SquadOfSeventeen();
    const TClubPtr club = ClubOf(squad);
    club->ComPickTeam(0);
    StartMatch(*club);
    gClubMatchView.minute = 80;
    gClubMatchView.half = 2;
    const TPersonPtr keeper = club->SelectPersonFromSquadBySelectionNo(0);
    // An outfield player is taken off at energy 19 in the table above, yet the keeper stays at 5:
    // tiredness alone does not move him.
    keeper->m_EnergyF = 5;
    club->CheckComManagement(0, 0, 50, 50);
    EXPECT_EQ(keeper->m_SelectionNo, 0);
    keeper->m_MatchInjured = 1;
    club->CheckComManagement(0, 0, 50, 50);
    EXPECT_EQ(keeper->m_SelectionNo, 101);
    EXPECT_EQ(club->SelectPersonFromSquadBySelectionNo(0)->m_Position, 1);
    EndMatch(*club);
}

TEST_F(ClubManagementTest, SubstitutesComeOnByPositionThenNeighbourThenOutfield)
{
    struct Case {
        int offPosition;
        std::vector<int> bench;  // positions of numbers 11 up
        int expectedNumber;      // the selection number of the one who comes on; 0 for nobody
    };
    // The bench is numbered from 11, so in {1, 3, 6, 7, 8} the man at 13 has position 6 and stands
    // in for a missing 5. For an 8 with neither 8 nor 7 on the bench, the choice falls on 12, the
    // first who is no keeper. A keeper gives way to a keeper, or to the outfield player at 11 if
    // there is none.
    const Case cases[] = {
        {5, {1, 3, 5, 7, 8}, 13}, {5, {1, 3, 6, 7, 8}, 13}, {8, {1, 3, 5, 7, 6}, 14},
        {8, {1, 3, 5, 4, 2}, 12}, {1, {3, 1, 5}, 12},       {1, {3, 5}, 11},
        {3, {}, 0},
    };
    for (const Case& c : cases) {
        TPersonList squad;
        squad.push_back(Member(1, c.offPosition, 2));
        squad.front()->m_SelectionNo = 4;
        for (size_t i = 0; i < c.bench.size(); ++i) {
            squad.push_back(Member(static_cast<int>(i) + 2, c.bench[i], 2));
            squad.back()->m_SelectionNo = 11 + static_cast<int>(i);
        }
        const TClubPtr club = ClubOf(squad);
        // The substitute must be looked up before the call, because SubPerson gives him number 4
        // and he is no longer found under his bench number.
        TPersonPtr expected = c.expectedNumber ? club->SelectPersonFromSquadBySelectionNo(c.expectedNumber) : nullptr;
        gClubMatchView.minute = 70;
        const std::string text = club->SubPerson(squad.front());
        if (!expected) {
            EXPECT_EQ(text, "");
            EXPECT_EQ(squad.front()->m_SelectionNo, 4);
            EXPECT_EQ(club->m_SubsUsed, 0);
            continue;
        }
        EXPECT_EQ(expected->m_SelectionNo, 4) << "off position " << c.offPosition;
        EXPECT_EQ(squad.front()->m_SelectionNo, 101);
        EXPECT_EQ(text, squad.front()->GetInitialDotLastName() + " < " + expected->GetInitialDotLastName());
    }
}

TEST_F(ClubManagementTest, AnAttackerDropsIntoASentOffDefendersPlace)
{
    TPersonList squad = SquadOfSeventeen();
    const TClubPtr club = ClubOf(squad);
    club->ComPickTeam(0);
    StartMatch(*club);
    gClubMatchView.minute = 20;
    const TPersonPtr defender = club->SelectPersonFromSquadBySelectionNo(3);
    std::map<int, TPersonPtr> attackers;
    for (int n = 8; n <= 10; ++n) attackers[n] = club->SelectPersonFromSquadBySelectionNo(n);
    defender->m_MatchReds = 1;
    club->CheckComManagement(0, 0, 50, 50);
    // The sent-off man is not simply removed: he trades numbers with one of the three attackers.
    // If he ends on 9, the man who held 9 must now hold 3, so the gap moves from defence to
    // attack.
    const bool attackerPlace = defender->m_SelectionNo >= 8 && defender->m_SelectionNo <= 10;
    EXPECT_TRUE(attackerPlace) << defender->m_SelectionNo;
    if (attackerPlace) {
        EXPECT_EQ(attackers[defender->m_SelectionNo]->m_SelectionNo, 3);
    }
    EXPECT_EQ(club->CountSubs(), 5);  // nobody from the bench is brought into the line
    EndMatch(*club);
}

// The formations of the world: ids 1 to 11 with their tactics files.
#ifdef KORVANE_SMALL_WORLD
TEST_F(ClubManagementTest, FormationChangesFollowScoreMinuteAndPossession)
{
    struct Case {
        const char* what;
        int minute, goalsFor, goalsAgainst, possFor, possAgainst;
        std::vector<int> changesOn;  // draws 1 to 11 that load a formation, from a 4-defender formation
    };
    // A lead at minute 75 can bring a change with possession 30 to 45 but not with 40 to 45, and a
    // 1-1 score can at minute 51 but not at 45. An empty list means that no draw may change
    // anything.
    const Case cases[] = {
        {"leading late, pinned back", 75, 1, 0, 30, 45, {8, 10, 11}},
        {"leading late, holding on", 75, 1, 0, 40, 45, {}},
        {"too early", 20, 0, 3, 20, 60, {}},
        {"two down, pinned back", 30, 0, 2, 30, 45, {3, 7}},
        {"one down late", 65, 1, 2, 50, 50, {5, 6, 7, 9, 10}},
        {"level and dominant", 80, 1, 1, 61, 50, {}},
        {"level after fifty", 51, 1, 1, 50, 50, {5, 6, 7, 9, 10}},
        {"level before fifty", 45, 1, 1, 50, 50, {}},
    };
    for (const Case& c : cases) {
        for (int seed = 1; seed <= 40; ++seed) {
            // A fresh club for each seed starts with its last change at 0, so an earlier change
            // cannot hold back the next one.
            const TClubPtr club = ClubOf({});
            club->m_Formation->Load(4);
            ASSERT_EQ(club->m_Formation->m_Defenders, 4);
            gClubMatchView.minute = c.minute;
            SeedRnd(seed);
            // The seed is set twice so that the test learns the draw in advance:
            // CheckComTacticalChange then gets the same number from its own first draw. A random
            // call placed before that draw would break this test.
            const int draw = Rand(1, 11);
            SeedRnd(seed);
            const int changed = club->CheckComTacticalChange(c.goalsFor, c.goalsAgainst, c.possFor, c.possAgainst);
            const bool expected = std::find(c.changesOn.begin(), c.changesOn.end(), draw) != c.changesOn.end();
            ASSERT_EQ(changed == 1, expected) << c.what << ", draw " << draw;
            EXPECT_EQ(club->m_Formation->m_Id, expected ? draw : 4) << c.what;
            EXPECT_EQ(club->m_LastTacticalChange, expected ? c.minute : 0) << c.what;
        }
    }
}

TEST_F(ClubManagementTest, NoSecondChangeWithinTwentyFiveMinutes)
{
    const TClubPtr club = ClubOf({});
    club->m_Formation->Load(4);
    // Minute 74 is 24 minutes after the last change, one short of the wait. Score and possession
    // are those of the row with two goals down, and twenty seeds are tried so that one draw
    // without effect cannot hide a change.
    club->m_LastTacticalChange = 50;
    for (int seed = 1; seed <= 20; ++seed) {
        SeedRnd(seed);
        gClubMatchView.minute = 74;
        EXPECT_EQ(club->CheckComTacticalChange(0, 2, 30, 45), 0);
    }
}

#endif

TEST_F(ClubManagementTest, TheMostNeededPositionComesFirst)
{
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> members;  // position, side
        int position, side;
    };
    // With no keeper, position 1 comes before all else. In the last row one member has position 5
    // and side 0 against two with side 1, and that place is still the one asked for, so a single
    // man does not fill it.
    const Case cases[] = {
        {"no keeper", {{3, 2}, {5, 2}}, 1, 0},
        {"keeper only", {{1, 2}}, 3, 2},
        {"no wide left midfielder", {{1, 2}, {1, 2}, {2, 2}, {3, 2}, {3, 0}, {3, 1}, {3, 6}, {5, 2}, {5, 2}, {4, 2},
                                     {6, 2}, {5, 0}, {5, 1}, {7, 2}, {8, 2}, {8, 2}, {5, 1}, {3, 0}}, 5, 0},
    };
    for (const Case& c : cases) {
        TPersonList squad;
        int id = 1;
        for (const auto& [position, side] : c.members) squad.push_back(Member(id++, position, side));
        const TClubPtr club = ClubOf(squad);
        club->UpdateRequiredPosition();
        EXPECT_EQ(club->m_Pos_Priority, c.position) << c.what;
        EXPECT_EQ(club->m_Side_Priority, c.side) << c.what;
    }
}
