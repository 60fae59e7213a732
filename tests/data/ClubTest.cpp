// Clubs and national teams loaded from the small world: line-ups, squads, national groups, strengths.
#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "ClubWorld.h"
#include "data/ClubQueries.h"
#include "data/SQLFunctions.h"

#ifdef KORVANE_SMALL_WORLD

namespace {

// Runs a query for one number and returns the first column of its first row. No row or a NULL
// gives 0, so a missing record looks the same as a stored 0.
int Scalar(const std::string& sql)
{
    sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
    int value = 0;
    if (gDB.StepQuery(stmt) == CSQL_ROW) value = sqlite3_column_int(stmt, 0);
    gDB.FinalizeQuery(stmt);
    return value;
}

} // namespace

class ClubTest : public ClubWorld {};

TEST_F(ClubTest, SelectedClubFieldsEveryPlaceOfItsFormation)
{
    // Squad mode 1 picks the line-up while loading and writes it to the database; mode 0, used
    // further down, keeps the stored numbers.
    const TClubPtr club = SelectClub(1001, 1, 0);
    ASSERT_TRUE(club);
    ASSERT_EQ(gClubList.size(), 1u);
    EXPECT_EQ(club->m_Name, GetDbString("name", "club", 1001));
    EXPECT_EQ(club->m_Competition[0], GetDbInt("division", "club", 1001));
    const int manager = Scalar("SELECT id FROM person WHERE club=1001 AND (classification=1 OR classification=2)");
    EXPECT_EQ(club->m_ManagerId, manager);
    EXPECT_EQ(club->m_Formation->m_Id, GetDbInt("preferredformation", "person", manager));
    int gridPlaces = 0;
    // A value of 1 marks a taken place in the grid. The keeper has none there, hence ten here
    // against the eleven of CountFirstTeam.
    for (int value : club->m_Formation->m_TacPos) gridPlaces += value == 1;
    EXPECT_EQ(gridPlaces, 10);

    std::map<int, int> holders;
    for (const TPersonPtr& p : *club->l_Squad) ++holders[p->m_SelectionNo];
    for (int n = 0; n <= 15; ++n) EXPECT_EQ(holders[n], 1) << "selection number " << n;
    // Every member gets a number: the squad of 25 are all fit.
    for (size_t n = 16; n < club->l_Squad->size(); ++n) EXPECT_EQ(holders[static_cast<int>(n)], 1) << n;
    EXPECT_EQ(holders[99], 0);
    EXPECT_EQ(club->SelectPersonFromSquadBySelectionNo(0)->m_Position, 1);
    EXPECT_EQ(club->SelectPersonFromSquadBySelectionNo(11)->m_Position, 1);
    EXPECT_EQ(club->CountFirstTeam(), 11);
    EXPECT_EQ(club->CountSubs(), 5);

    // Takers 1 to 5 of each set piece, nobody else.
    for (auto order : {&TPerson::m_FreeKickOrder, &TPerson::m_CornerOrder, &TPerson::m_PenaltyOrder}) {
        std::multiset<int> orders;
        // The loop runs over pointers to members; a shared pointer offers no ->* operator, so the
        // person is dereferenced first.
        for (const TPersonPtr& p : *club->l_Squad) orders.insert((*p).*order);
        for (int n = 1; n <= 5; ++n) EXPECT_EQ(orders.count(n), 1u);
        EXPECT_EQ(orders.count(99), club->l_Squad->size() - 5);
    }
    // The line-up is written.
    const TPersonPtr keeper = club->SelectPersonFromSquadBySelectionNo(0);
    EXPECT_EQ(GetDbInt("selectionno", "person", keeper->m_Id), 0);
}

TEST_F(ClubTest, LoadingKeepsTheStoredLineUpWithoutDuplicates)
{
    // All players of the club are given number 7. Loading in mode 0 lets one of them keep it and
    // sets the others to 99, instead of picking a new line-up.
    gDB.Query("UPDATE person SET selectionno = 7 WHERE club = 1002 AND classification = 0");
    const TClubPtr club = SelectClub(1002, 0, 0);
    ASSERT_TRUE(club);
    int sevens = 0, unselected = 0;
    for (const TPersonPtr& p : *club->l_Squad) {
        sevens += p->m_SelectionNo == 7;
        unselected += p->m_SelectionNo == 99;
    }
    EXPECT_EQ(sevens, 1);
    EXPECT_EQ(unselected, static_cast<int>(club->l_Squad->size()) - 1);
    // Squad mode -1 loads nobody; a quick load builds the light record only.
    EXPECT_TRUE(SelectClub(1002, -1, 0)->l_Squad->empty());
    EXPECT_EQ(SelectClub(99999, 1, 0), nullptr);
}

TEST_F(ClubTest, SmallSquadsAreFilledWithStandIns)
{
    struct Case {
        int players;
        size_t squad;
    };
    // The order of the cases matters: each deletes more players of the same club from the same
    // database, so the counts must fall. Sixteen players are left as they are, but fifteen are
    // topped up to seventeen, and so is an empty squad.
    for (const Case c : {Case{16, 16}, Case{15, 17}, Case{0, 17}}) {
        gDB.Query("DELETE FROM person WHERE club = 1003 AND classification = 0 AND id NOT IN (SELECT id FROM person "
                  "WHERE club = 1003 AND classification = 0 ORDER BY id LIMIT " + std::to_string(c.players) + ")");
        const TClubPtr club = SelectClub(1003, 0, 0);
        ASSERT_TRUE(club);
        EXPECT_EQ(club->l_Squad->size(), c.squad) << c.players << " players";
    }
}

TEST_F(ClubTest, NationalSquadKeepsToTheGroupLimits)
{
    for (int nation : {1, 2, 7, 9, 178, 180}) {
        const TClubPtr team = SelectNationalTeam(nation, 0, 0);
        ASSERT_TRUE(team) << nation;
        EXPECT_EQ(team->m_NationalTeam, 1);
        EXPECT_EQ(team->m_Nation, nation);
        const TPersonList& squad = *team->l_Squad;
        EXPECT_LE(squad.size(), 24u);
        EXPECT_GE(squad.size(), 11u) << nation;
        int keepers = 0, forwards = 0;
        // The set drops repeated ids, so it is smaller than the squad if a player was called up
        // twice.
        std::set<int> ids;
        for (const TPersonPtr& p : squad) {
            EXPECT_EQ(p->m_Nationality, nation);
            keepers += p->m_Position == 1;
            forwards += p->m_Position == 7 || p->m_Position == 8;
            ids.insert(p->m_Id);
        }
        EXPECT_LE(keepers, 2);
        EXPECT_LE(forwards, 10);  // wide forwards fall in the wide midfield groups
        EXPECT_EQ(ids.size(), squad.size());
    }
}

TEST_F(ClubTest, CalledUpPlayersStayEvenBeyondTheirGroup)
{
    // Three keepers already away with England: all stay, and no other keeper is called.
    const int today = TDateTime::Conv_Date2Julian(gGameDate);
    // All earlier call-ups are cleared first, so that only the three keepers marked below count as
    // away.
    gDB.Query("UPDATE personstatsinternational SET selected = 0");
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT id FROM person WHERE nationality = 1 AND position = 1 AND "
                                          "classification = 0 ORDER BY globalrankF DESC LIMIT 3");
    std::vector<int> keepers;
    while (gDB.StepQuery(stmt) == CSQL_ROW) keepers.push_back(gDB.PInt(stmt, "id"));
    gDB.FinalizeQuery(stmt);
    ASSERT_EQ(keepers.size(), 3u);
    for (int id : keepers) {
        gDB.Query("INSERT OR REPLACE INTO personstatsinternational (id, selected) VALUES(" + std::to_string(id) + ", " +
                  std::to_string(today + 3) + ")");
    }
    const TClubPtr team = SelectNationalTeam(1, 0, 0);
    ASSERT_TRUE(team);
    int squadKeepers = 0;
    for (const TPersonPtr& p : *team->l_Squad) squadKeepers += p->m_Position == 1;
    // The usual limit is two keepers. Three here means that the call-ups are kept beyond it, while
    // a fourth would show that the group was still being filled.
    EXPECT_EQ(squadKeepers, 3);
    for (int id : keepers) EXPECT_TRUE(team->SelectPersonFromSquadById(id)) << id;
}

TEST_F(ClubTest, StrengthsDriftWithinTheirBounds)
{
    // Club 1001 starts at the upper bound of strength and the lower one of financial status, where
    // a step of up to two could leave the range: 95 may end at 93 to 95 and 5 at 5 to 7. Club 1002
    // starts in the middle and may go either way.
    gDB.Query("UPDATE club SET strength = 95, financialstatus = 5 WHERE id = 1001");
    gDB.Query("UPDATE club SET strength = 50, financialstatus = 50 WHERE id = 1002");
    TClub::UpdateClubStrengths();
    EXPECT_GE(GetDbInt("strength", "club", 1001), 93);
    EXPECT_LE(GetDbInt("strength", "club", 1001), 95);
    EXPECT_GE(GetDbInt("financialstatus", "club", 1001), 5);
    EXPECT_LE(GetDbInt("financialstatus", "club", 1001), 7);
    EXPECT_NEAR(GetDbInt("strength", "club", 1002), 50, 2);
    EXPECT_EQ(Scalar("SELECT count() FROM club WHERE strength < 5 OR strength > 95"), 0);
}

TEST_F(ClubTest, ClearingASquadCutsThePlayerLinks)
{
    const TClubPtr club = SelectClub(1004, 1, 0);
    ASSERT_TRUE(club);
    // Weak pointers watch the two objects without keeping them alive. Person and player refer to
    // each other, so dropping the squad alone would leave both in memory; ClearSquadList has to
    // cut the link between them.
    std::weak_ptr<TPlayer> player = TPlayer::Create(club->l_Squad->front(), 0);
    std::weak_ptr<TPerson> person = club->l_Squad->front();
    // The global list can hold the same persons and is emptied first, or person might not expire.
    gPersonList.clear();
    club->ClearSquadList();
    EXPECT_EQ(club->l_Squad, nullptr);
    EXPECT_TRUE(player.expired());
    EXPECT_TRUE(person.expired());
}

TEST_F(ClubTest, SquadListingFollowsTheLineUp)
{
    const TClubPtr club = SelectClub(1005, 1, 0);
    ASSERT_TRUE(club);
    std::ostringstream out;
    club->ListSquad(&out);
    std::istringstream lines(out.str());
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, club->m_Name);
    std::getline(lines, line);
    const TPersonPtr keeper = club->SelectPersonFromSquadBySelectionNo(0);
    // The keeper holds selection number 0 but is listed as 1, first after the club's name. The
    // fields are number, place in the formation, id and full name.
    EXPECT_EQ(line, "1," + GetFormationPositionName(0, *club->m_Formation) + "," + std::to_string(keeper->m_Id) + "," + keeper->m_FirstName + " " + keeper->m_LastName);
}

TEST_F(ClubTest, RandomContinentalPickEntersTheLeague)
{
    const int league = GetDbInt("division", "club", 1001);
    gDB.Query("UPDATE club SET continentalcompetition1 = 0, continentalcompetition2 = 0");
    SelectRandomClubForContinentalCompFromLeague(league, 1);
    ASSERT_EQ(gClubList.size(), 1u);
    // What is entered is the id of the league itself, and as the column was set to 0 for every
    // club before, it can only come from the pick.
    EXPECT_EQ(GetDbInt("continentalcompetition1", "club", gClubList.front()->m_Id), league);
    SelectRandomClubForContinentalComp(league, 1);
    // The list still holds one club, so the second pick replaces the first rather than joining it.
    ASSERT_EQ(gClubList.size(), 1u);
    EXPECT_EQ(GetDbInt("division", "club", gClubList.front()->m_Id), league);
}


TEST_F(ClubTest, TheUserPlaysForHisNationOnlyAfterThirtyStarts)
{
    const int best = Scalar("SELECT id FROM person WHERE nationality = 1 AND classification = 0 "
                            "ORDER BY globalrankF DESC LIMIT 1");
    gMyPersonId = best;
    struct Case {
        int starts, debug;
        bool picked;
    };
    // With 29 starts he is left out and with 30 he is in, although he is the best-ranked player of
    // the nation both times. Debug mode lifts the rule, as the case with no starts shows.
    for (const Case c : {Case{29, 0, false}, Case{30, 0, true}, Case{0, 1, true}}) {
        gDB.Query("DELETE FROM personstatscareer");
        gDB.Query("INSERT INTO personstatscareer (id, started) VALUES(" + std::to_string(best) + ", " +
                  std::to_string(c.starts) + ")");
        gDebug = c.debug;
        const TClubPtr team = SelectNationalTeam(1, 0, 0);
        ASSERT_TRUE(team);
        EXPECT_EQ(team->SelectPersonFromSquadById(best) != nullptr, c.picked) << c.starts << " starts";
    }
    gDebug = 0;
}

TEST_F(ClubTest, AverageRankCountsWholeRanksOfPlayersOnly)
{
    const auto setRank = [](const std::string& where, const std::string& rank) {
        gDB.Query("UPDATE person SET globalrankF = " + rank + " WHERE " + where);
    };
    gDB.Query("UPDATE person SET club = 0 WHERE club = 1006 AND classification = 0 AND id NOT IN (SELECT id FROM "
              "person WHERE club = 1006 AND classification = 0 ORDER BY id LIMIT 2)");
    const int first = Scalar("SELECT min(id) FROM person WHERE club = 1006 AND classification = 0");
    // All players get 71.2 before the first one is lowered to 70.9; in the other order his value
    // would be overwritten.
    setRank("club = 1006 AND classification = 0", "71.2");
    setRank("id = " + std::to_string(first), "70.9");
    setRank("club = 1006 AND classification = 2", "10.0");
    // The fractions are cut off before averaging: (70 + 71) / 2 is 70.5, where the full ranks
    // would give 71.05 and rounded ones 71. The rank of 10 set for classification 2 must not
    // count, as it would pull the average far down.
    EXPECT_FLOAT_EQ(GetClubAverageRank(1006), 70.5f);
    // With no players to count the average is 0 rather than the result of a division by zero.
    EXPECT_FLOAT_EQ(GetClubAverageRank(424242), 0.0f);
}

#endif
