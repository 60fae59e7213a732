// Squad numbers of the small world's clubs: unique in every club, free numbers handed out by position,
// numbers for new signings and the status bands.
#include <map>
#include <set>

#include "ClubWorld.h"
#include "data/SQLFunctions.h"
#include "data/SquadNumbers.h"

#ifdef KORVANE_SMALL_WORLD

// Apart from the first test, which renumbers the whole world, players are moved into club ids from
// 7000 up and given chosen numbers by SQL. Then the squad number functions run and the results are
// checked, mostly by reading the person table back, so the database is the state these steps
// share. Players returns ids in ascending order, and the tests rely on it, because the lower id
// keeps a disputed number unless the user holds it too. Number 0 means no shirt.
class SquadNumbersTest : public ClubWorld {
protected:
    // Ids of n players of the world from the offset on, in id order.
    static std::vector<int> Players(int n, int offset = 0)
    {
        std::vector<int> ids;
        sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT id FROM person WHERE classification = 0 ORDER BY id LIMIT " +
                                              std::to_string(n) + " OFFSET " + std::to_string(offset));
        while (gDB.StepQuery(stmt) == CSQL_ROW) ids.push_back(gDB.PInt(stmt, "id"));
        gDB.FinalizeQuery(stmt);
        return ids;
    }
    // Moves the players into the club with the numbers given (0 for the rest).
    static void Move(const std::vector<int>& ids, int club, const std::vector<int>& numbers = {})
    {
        for (size_t i = 0; i < ids.size(); ++i) {
            const int number = i < numbers.size() ? numbers[i] : 0;
            gDB.Query("UPDATE person SET club = " + std::to_string(club) + ", squadno = " + std::to_string(number) +
                      " WHERE id = " + std::to_string(ids[i]));
        }
    }
    static int Number(int id) { return GetDbInt("squadno", "person", id); }
};

TEST_F(SquadNumbersTest, EveryClubEndsWithUniqueNumbers)
{
    // The remainder gives numbers from 0 to 6, so a club of more than seven must start with
    // duplicates or with players who have no shirt.
    gDB.Query("UPDATE person SET squadno = id % 7");
    CheckForDuplicateSquadNumbersAll();
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT club, squadno, classification FROM person WHERE club IN (SELECT id FROM club)");
    // A multiset keeps repeated numbers and a set drops them, so the two sizes compared below
    // differ as soon as one number is worn twice.
    std::map<int, std::multiset<int>> numbers;
    int unnumbered = 0;
    while (gDB.StepQuery(stmt) == CSQL_ROW) {
        const int number = gDB.PInt(stmt, "squadno");
        // Managers take no part in the numbering.
        if (gDB.PInt(stmt, "classification") >= 2) continue;
        unnumbered += number == 0;
        if (number > 0) numbers[gDB.PInt(stmt, "club")].insert(number);
    }
    gDB.FinalizeQuery(stmt);
    EXPECT_EQ(unnumbered, 0);
    ASSERT_EQ(numbers.size(), 66u);
    for (const auto& [club, held] : numbers) {
        EXPECT_EQ(std::set<int>(held.begin(), held.end()).size(), held.size()) << "club " << club;
    }
}

TEST_F(SquadNumbersTest, TheLaterHolderLosesTheNumberUnlessHeIsTheUser)
{
    for (int user : {0, 1}) {
        const auto ids = Players(3, 100 + 10 * user);
        Move(ids, 7000, {7, 7, 7});
        gMyPersonId = user ? ids[2] : 0;
        FixDuplicateSquadNumbers(7000);
        // Without a user the lowest id keeps 7; when the last of the three is the user, he keeps
        // it although two come before him. The losers take the lowest free numbers, 1 and 2.
        const int keeper = user ? ids[2] : ids[0];
        EXPECT_EQ(Number(keeper), 7);
        std::set<int> numbers;
        for (int id : ids) numbers.insert(Number(id));
        EXPECT_EQ(numbers, (std::set<int>{1, 2, 7}));
        // Emptying the club matters: otherwise the next round would find six players there, with
        // 1, 2 and 7 already taken.
        Move(ids, 0);
    }
}

TEST_F(SquadNumbersTest, AManagerIsNeverNumberedButLosesADuplicate)
{
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT id FROM person WHERE classification = 2 ORDER BY id DESC LIMIT 1");
    ASSERT_EQ(gDB.StepQuery(stmt), CSQL_ROW);
    const int boss = gDB.PInt(stmt, "id");
    gDB.FinalizeQuery(stmt);
    const auto ids = Players(2);
    // The manager must come after both players by id, so that he is the later holder of 4. He
    // loses it and stays at 0, while the unnumbered player gets 1.
    ASSERT_LT(ids[1], boss);
    Move(ids, 7001, {4, 0});
    gDB.Query("UPDATE person SET club = 7001, squadno = 4 WHERE id = " + std::to_string(boss));
    FixDuplicateSquadNumbers(7001);
    EXPECT_EQ(Number(ids[0]), 4);
    EXPECT_EQ(Number(ids[1]), 1);
    EXPECT_EQ(Number(boss), 0);
}

TEST_F(SquadNumbersTest, FreeNumbersGoByPositionInAscendingOrder)
{
    const auto ids = Players(8);
    // Numbers 6 and 8 are the lowest free ones. Position 2 is served before position 8, so the
    // player with the higher id gets 6.
    Move(ids, 7002, {1, 2, 3, 4, 5, 7, 0, 0});
    gDB.Query("UPDATE person SET position = 8 WHERE id = " + std::to_string(ids[6]));
    gDB.Query("UPDATE person SET position = 2 WHERE id = " + std::to_string(ids[7]));
    const auto statements = AssignFreeSquadNumbers(7002);
    ASSERT_EQ(statements.size(), 2u);
    FixDuplicateSquadNumbers(7002);
    EXPECT_EQ(Number(ids[7]), 6);
    EXPECT_EQ(Number(ids[6]), 8);
}

TEST_F(SquadNumbersTest, NinetyOneWithoutNumbersGetNone)
{
    Move(Players(91), 7003);
    KeepLog();
    EXPECT_TRUE(AssignFreeSquadNumbers(7003).empty());
    // Ninety-one get nothing and ninety get a statement each, so the limit is checked from both
    // sides. These are the same first players, moved on from club 7003.
    Move(Players(90), 7004, std::vector<int>(90, 0));
    EXPECT_EQ(AssignFreeSquadNumbers(7004).size(), 90u);
}

TEST_F(SquadNumbersTest, RunningOutOfShirtsNumbersNobodyTwice)
{
    // 95 numbered 1 to 95 and 5 without: four get 96 to 99, the fifth keeps none.
    const auto ids = Players(100, 200);
    std::vector<int> numbers;
    for (int n = 1; n <= 95; ++n) numbers.push_back(n);
    Move(ids, 7005, numbers);
    KeepLog();
    EXPECT_EQ(AssignFreeSquadNumbers(7005).size(), 4u);
    EXPECT_TRUE(Logged("Not enough free shirts!"));
}

TEST_F(SquadNumbersTest, ANewSigningGetsANumberThatSuitsHisPosition)
{
    const int signing = Players(1, 500)[0];
    struct Case {
        int position;
        std::vector<int> held;
        int expected;
    };
    std::vector<int> upTo50;
    for (int n = 1; n <= 50; ++n) upTo50.push_back(n);
    // When the first choice is taken, another number for the position follows: position 1 goes
    // from 1 to 12, position 3 from 3 to 11. With 1 to 50 worn, positions 5 and 1 both get 51, and
    // position 9 gets 0 even in an empty club.
    const Case cases[] = {
        {1, {}, 1},          {1, {1}, 12},        {8, {1, 2, 3, 4, 5, 6, 7}, 8}, {3, {1, 2}, 3},
        {3, {1, 2, 3, 4, 5, 6, 7, 8}, 11},        {4, {}, 5},                    {6, {7}, 8},
        {5, upTo50, 51},     {1, upTo50, 51},     {9, {}, 0},
    };
    int club = 7100;
    for (const Case& c : cases) {
        const auto holders = Players(static_cast<int>(c.held.size()), 600);
        Move(holders, club, c.held);
        gDB.Query("UPDATE person SET position = " + std::to_string(c.position) + " WHERE id = " +
                  std::to_string(signing));
        EXPECT_EQ(GetFreeSquadNoForPosition(signing, club), c.expected) << "position " << c.position;
        // Each case needs a new club: seven holders are followed by two, and the other five would
        // otherwise still be there.
        ++club;
    }
    EXPECT_EQ(GetFreeSquadNoForPosition(0, club), 0);
}

TEST_F(SquadNumbersTest, StatusBandsFollowTheGlobalRank)
{
    const auto ids = Players(20, 700);
    Move(ids, 7200, {});
    for (size_t i = 0; i < ids.size(); ++i) {
        gDB.Query("UPDATE person SET squadstatus = 3, globalrankF = " + std::to_string(90 - static_cast<int>(i)) +
                  " WHERE id = " + std::to_string(ids[i]));
    }
    // Set after the loop, which would overwrite it with 3. Status 5 survives the refresh, but its
    // holder still fills a place in the ranking: status 1 ends at index 14, not 15.
    gDB.Query("UPDATE person SET squadstatus = 5 WHERE id = " + std::to_string(ids[3]));
    RefreshSquadStatus(7200);
    for (size_t i = 0; i < ids.size(); ++i) {
        const int expected = i == 3 ? 5 : i == 0 ? 2 : i < 15 ? 1 : 0;
        EXPECT_EQ(GetDbInt("squadstatus", "person", ids[i]), expected) << "rank " << i + 1;
    }
}

TEST_F(SquadNumbersTest, TheUsersPreferredNumberIsHis)
{
    const auto ids = Players(3, 800);
    Move(ids, 7300, {1, 2, 3});
    // The user wears 3 and wants 1, so he and its holder trade shirts and the player with 2 is
    // left alone.
    gMyPersonId = ids[2];
    gMyClubId = 7300;
    gDB.Query("UPDATE person SET prefsquadno = 1 WHERE id = " + std::to_string(ids[2]));
    CheckMyPreferredSquadNo();
    EXPECT_EQ(Number(ids[2]), 1);
    EXPECT_EQ(Number(ids[0]), 3);
    EXPECT_EQ(Number(ids[1]), 2);
}

#endif
