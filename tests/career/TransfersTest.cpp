// The simulated clubs' market: bids and their figures, the negotiation stages, the selling club's squad
// check, loan ends, contract renewals and releases, and the shortlists of a small world.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <set>
#include <tuple>
#include <string>
#include <vector>

#include "../data/PersonFixture.h"
#include "base/UserIdentity.h"
#include "career/ContractOffer.h"
#include "career/NewsItem.h"
#include "career/Transfers.h"
#include "data/ClubQueries.h"
#include "data/DateTime.h"
#include "data/ListSort.h"
#include "data/LoadSave.h"
#include "data/Person.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "data/TempTables.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "shell/MoneyHelpers.h"

namespace {

int Int(const std::string& sql)
{
    sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
    int value = -1;
    if (gDB.StepQuery(stmt) == CSQL_ROW) value = sqlite3_column_int(stmt, 0);
    gDB.FinalizeQuery(stmt);
    return value;
}

class MarketTest : public ::testing::Test {
protected:
    static constexpr int kMe = 500;
    std::vector<std::string> m_Log;
    int m_PreviousPerson = 0, m_PreviousClub = 0;
    float m_PreviousTopRank = 0;

    void SetUp() override
    {
        m_PreviousPerson = gMyPersonId;
        m_PreviousClub = gMyClubId;
        m_PreviousTopRank = gTopGlobalRank;
        personfixture::OpenPersonWorld();
        gDB.Query("ALTER TABLE club ADD COLUMN financialstatus INTEGER");
        gDB.Query("ALTER TABLE club ADD COLUMN division INTEGER");
        gDB.Query("CREATE TABLE relations (id INTEGER PRIMARY KEY, relationship FLOAT)");
        for (int row = 1; row <= 3; ++row)
            gDB.Query("INSERT INTO relations VALUES(" + std::to_string(row) + ", 20)");
        TNewsItem::SetUpNewsDatabase();
        CreateShortListTable();
        gMyPersonId = kMe;
        gMyClubId = 0;
        gTopGlobalRank = 100.0f;
        gGameDate.Set_DateSerial(2009, 7, 10);
        SeedRnd(2009);
        SetLogging(1, [this](const std::string& line) { m_Log.push_back(line); });
    }
    void TearDown() override
    {
        SetLogging(0);
        gDB.Close();
        gMyPersonId = m_PreviousPerson;
        gMyClubId = m_PreviousClub;
        gTopGlobalRank = m_PreviousTopRank;
    }

    static void Club(int id, int strength, int financialStatus = 0, int division = 10, int nation = 1)
    {
        gDB.Query("INSERT INTO club (id, name, nation, strength, simulate, financialstatus, division) VALUES(" +
                  std::to_string(id) + ", 'Club" + std::to_string(id) + "', " + std::to_string(nation) + ", " +
                  std::to_string(strength) + ", 1, " + std::to_string(financialStatus) + ", " +
                  std::to_string(division) + ")");
    }
    static void Player(int id, int club, int position, float rank = 50.0f, int confidence = 50, int secondPosition = 0)
    {
        gDB.Query("INSERT INTO person (id, classification, club, position, secondposition, side, globalrankF, "
                  "simulate, onloanto, loanlength) VALUES(" + std::to_string(id) + ", 0, " + std::to_string(club) +
                  ", " + std::to_string(position) + ", " + std::to_string(secondPosition) + ", 2, " +
                  FloatToSQL(rank) + ", 1, 0, 0)");
        gDB.Query("INSERT INTO personhealth (id, confidence) VALUES(" + std::to_string(id) + ", " +
                  std::to_string(confidence) + ")");
        gDB.Query("INSERT INTO personcontract (id, transferlisted) VALUES(" + std::to_string(id) + ", 0)");
        gDB.Query("INSERT INTO personstatscareer (id, started) VALUES(" + std::to_string(id) + ", 0)");
    }
    static void Row(int club, int player, int seller, int stage, int offer = 0, int rejections = 0)
    {
        gDB.Query("INSERT INTO shortlist VALUES(" + std::to_string(club) + ", " + std::to_string(player) + ", " +
                  std::to_string(seller) + ", " + std::to_string(stage) + ", " + std::to_string(offer) + ", " +
                  std::to_string(rejections) + ")");
    }
    static std::string State(int club, int player)
    {
        sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT stage, rejections FROM shortlist WHERE clubid = " +
                                              std::to_string(club) + " AND playerid = " + std::to_string(player));
        std::string state = "gone";
        if (gDB.StepQuery(stmt) == CSQL_ROW) state = gDB.P(stmt, "stage") + "/" + gDB.P(stmt, "rejections");
        gDB.FinalizeQuery(stmt);
        return state;
    }
    // A seller of strength 50 with three other midfielders, so the squad check lets one go.
    static void Seller(int id = 20)
    {
        Club(id, 50);
        for (int n = 1; n <= 3; ++n) Player(id * 100 + n, id, 5);
    }
};

TEST_F(MarketTest, BidsStartFromThreeQuartersOfTheValueAndRiseByAFifth)
{
    struct TCase {
        int value, strength, financialStatus, bid;
    } cases[] = {
        {100000, 60, 60, 84000},  // 75000 raised by 60 / 5 = 12 per cent
        {100000, 60, 100, 84000}, // finances far above strength: the strength decides
        {100000, 60, 70, 85000},  // 75000 + 14 x 750 = 85500, rounded down to the step of 1000
        {0, 60, 60, 0},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(GetOpeningBid(c.value, c.strength, c.financialStatus), c.bid) << c.value << " " << c.financialStatus;
    EXPECT_EQ(GetRaisedBid(84000), 100000);  // 100800 rounded to the step of 10000
    EXPECT_EQ(GetRaisedBid(2000000000), 2147400000);
}

TEST_F(MarketTest, SellingClubKeepsTwoPlayersOfThePositionGroup)
{
    Club(20, 50);
    Player(1, 20, 1);  // goalkeepers
    Player(2, 20, 1);
    Player(3, 20, 3);  // a defender and a sweeper
    Player(4, 20, 2);
    Player(5, 20, 7);  // a forward and a striker
    Player(6, 20, 8);
    Player(7, 20, 5, 50, 50, 3);  // a midfielder who also defends
    struct TCase {
        int player, position, spare;
    } cases[] = {
        {1, 1, 0},   // one other keeper left
        {4, 2, 1},   // the sweeper: two defenders and the midfielder who defends remain
        {6, 8, 0},   // the striker: one forward remains
        {99, 7, 1},  // a forward from elsewhere: both stay
        {7, 5, 0},   // no other midfielder
        {3, 0, 0},   // no position, no group
    };
    for (const TCase& c : cases) EXPECT_EQ(SellingClubCanSpare(20, c.player, c.position), c.spare) << c.player;
}

TEST_F(MarketTest, RefusalsSendTheBidBackAndTheThirdEndsIt)
{
    Seller();
    Club(1, 55);
    Club(2, 55);
    Club(3, 55);
    Club(4, 55);
    Club(5, 55);
    Player(10, 20, 5, 50.0f, 100);  // too confident to be sold cheaply, and happy where he is
    const int value = GetBandedAmount(50);
    ASSERT_GT(value, 1000);
    Row(1, 10, 20, 2, 1000, 0);
    Row(2, 10, 20, 2, 1000, 2);
    Row(3, 10, 20, 4, 1000, 2);
    Row(4, 10, 20, 4, 1000, 3);
    Row(5, 10, 20, 0, 1000, 1);
    UpdateTransferNegotiations();
    EXPECT_EQ(State(1, 10), "0/1");   // back to a new bid
    EXPECT_EQ(State(2, 10), "gone");  // the seller's third refusal
    EXPECT_EQ(State(3, 10), "3/3");   // the player's third refusal
    EXPECT_EQ(State(4, 10), "gone");  // and his fourth
    EXPECT_EQ(State(5, 10), "1/1");
    EXPECT_EQ(Int("SELECT offer FROM shortlist WHERE clubid = 5"), 1200);
}

TEST_F(MarketTest, FirstBidAndTheStagesAfterIt)
{
    Seller();
    Club(1, 60, 60);
    Club(2, 90);
    Club(3, 60);
    Player(10, 20, 5, 50.0f, 10);
    Player(11, 20, 5, 50.0f, 10);
    Player(12, 20, 5, 50.0f, 100);
    Row(1, 10, 20, 0);
    Row(2, 11, 20, 2, 100);   // confidence 10: accepted at once
    Row(3, 12, 20, 5, 5000);  // terms agreed: completion
    Row(3, 11, 20, 0);        // the club's second row waits
    UpdateTransferNegotiations();
    EXPECT_EQ(State(2, 11), "3/0");
    EXPECT_EQ(Int("SELECT count() FROM shortlist WHERE playerid = 12"), 0);
    EXPECT_EQ(State(3, 11), "0/0");  // next in line once the first row is gone
    // The first bid may wait a day or two.
    for (int day = 0; day < 10 && State(1, 10) == "0/0"; ++day) UpdateTransferNegotiations();
    EXPECT_EQ(State(1, 10), "1/0");
    EXPECT_EQ(Int("SELECT offer FROM shortlist WHERE clubid = 1"), GetOpeningBid(GetBandedAmount(50), 60, 60));
}

TEST_F(MarketTest, APlayerAgreesWithOneClubADay)
{
    Club(20, 30);
    Club(1, 80);
    Club(2, 80);
    Player(10, 20, 5);
    Row(1, 10, 20, 4, 5000);
    Row(2, 10, 20, 4, 6000);
    UpdateTransferNegotiations();
    EXPECT_EQ(State(1, 10), "5/0");
    EXPECT_EQ(State(2, 10), "gone");
}

TEST_F(MarketTest, ABidAcceptedForTheUserBecomesHisOffer)
{
    TContractOffer::SetUpContractOfferDatabase();
    Seller();
    Club(1, 80);
    gMyClubId = 20;
    Player(kMe, 20, 5, 50.0f, 0);
    gDB.Query("UPDATE personstatscareer SET started = 12 WHERE id = " + std::to_string(kMe));
    Row(1, kMe, 20, 2, 1000);
    UpdateTransferNegotiations();
    EXPECT_EQ(State(1, kMe), "gone");
    EXPECT_EQ(Int("SELECT club FROM person WHERE id = " + std::to_string(kMe)), 20);
    EXPECT_EQ(Int("SELECT count() FROM news WHERE type = 1"), 1);

    // Fewer than ten starts for his club: the club will not sell him.
    Row(1, kMe, 20, 2, 1000);
    gDB.Query("UPDATE personstatscareer SET started = 9");
    UpdateTransferNegotiations();
    EXPECT_EQ(State(1, kMe), "0/1");
}

TEST_F(MarketTest, LoansEndTheDayAfterTheirLastDay)
{
    Club(20, 50);
    Club(30, 50);
    Player(1, 20, 5);
    Player(2, 20, 5);
    Player(kMe, 20, 5);
    gDB.Query("UPDATE person SET onloanto = 30, loanlength = 6 WHERE id IN (1, " + std::to_string(kMe) + ")");
    gDB.Query("UPDATE person SET onloanto = 30, loanlength = 0 WHERE id = 2");
    gDB.Query("UPDATE personcontract SET transferlisted = 3");
    ConvertLoanLengthsToDates();
    TDateTime first;
    first.Set_DateSerial(2008, 6, 1);
    const int j = TDateTime::Conv_Date2Julian(first);
    EXPECT_EQ(Int("SELECT loanlength FROM person WHERE id = 1"), j + 180);
    EXPECT_EQ(Int("SELECT onloanto FROM person WHERE id = 2"), 0);

    gMyClubId = 30;
    TDateTime::Conv_Julian2Date(j + 180, gGameDate);
    CheckLoanEnds();
    EXPECT_EQ(Int("SELECT onloanto FROM person WHERE id = 1"), 30);
    TDateTime::Conv_Julian2Date(j + 181, gGameDate);
    CheckLoanEnds();
    EXPECT_EQ(Int("SELECT count() FROM person WHERE onloanto = 0 AND loanlength = 0"), 3);
    EXPECT_EQ(Int("SELECT transferlisted FROM personcontract WHERE id = 1"), 0);
    EXPECT_EQ(gMyClubId, 20);
    EXPECT_EQ(Int("SELECT relationship FROM relations WHERE id = 1"), 65);
    EXPECT_EQ(Int("SELECT count() FROM relations WHERE relationship = 60"), 2);
    EXPECT_EQ(Int("SELECT count() FROM news WHERE type = 1"), 1);
}

// Contracts ending on 30 June 2008, 1 July and 2 July, the user's among them, checked on 1 July.
void ContractPlayers(int count)
{
    gDB.Query("INSERT INTO club (id, name, nation, strength, simulate) VALUES(20, 'Club', 1, 50, 1)");
    for (int id = 1; id <= count; ++id) {
        const int day = id % 3 == 0 ? 2 : id % 2 == 0 ? 1 : 30;
        const int month = day == 30 ? 6 : 7;
        gDB.Query("INSERT INTO person (id, classification, club, simulate, contractendyear, contractendmonth, "
                  "contractendday) VALUES(" + std::to_string(id) + ", 0, 20, 1, 2008, " + std::to_string(month) +
                  ", " + std::to_string(day) + ")");
    }
}

TEST_F(MarketTest, ContractsEndingByTodayAreAlwaysRenewedInTheFirstYear)
{
    ContractPlayers(30);
    gDB.Query("UPDATE person SET id = " + std::to_string(kMe) + " WHERE id = 1");
    gGameDate.Set_DateSerial(2008, 7, 1);
    UpdateContracts();
    EXPECT_EQ(Int("SELECT count() FROM person WHERE club = 20"), 30);
    EXPECT_EQ(Int("SELECT count() FROM person WHERE contractstartyear = 2008 AND contractstartmonth = 7 AND "
                  "contractstartday = 1 AND contractendmonth = 7 AND contractendday = 1 AND "
                  "contractendyear BETWEEN 2009 AND 2013"),
              19);  // all but the ten ending on 2 July and the user
    EXPECT_EQ(Int("SELECT contractendday FROM person WHERE id = " + std::to_string(kMe)), 30);
}

TEST_F(MarketTest, LaterContractsAreSometimesEndedAndOneFreeAgentADayIsOffered)
{
    ContractPlayers(60);
    gDB.Query("UPDATE person SET contractendyear = 2009");
    gGameDate.Set_DateSerial(2009, 7, 1);
    UpdateContracts();
    const int released = Int("SELECT count() FROM person WHERE club = 0 AND contractendyear = 0");
    EXPECT_GT(released, 0);
    EXPECT_EQ(released + Int("SELECT count() FROM person WHERE club = 20 AND contractstartyear = 2009"), 40);
    // The same day again: nothing more expires, and at most one free agent finds a club.
    UpdateContracts();
    const int stillFree = Int("SELECT count() FROM person WHERE club = 0");
    EXPECT_LE(released - stillFree, 1);
    EXPECT_GE(released - stillFree, 0);
}

TEST_F(MarketTest, ExpiringContractsDrawByClubThenLoanClubThenId)
{
    // Managers, so that no free agent is signed after; clubs and loan clubs against the id order.
    for (int id = 1; id <= 24; ++id)
        gDB.Query("INSERT INTO person (id, classification, club, onloanto, simulate, contractendyear, "
                  "contractendmonth, contractendday) VALUES(" + std::to_string(id) + ", 2, " +
                  std::to_string(40 - id % 4) + ", " + std::to_string(id % 3) + ", 1, " +
                  std::to_string(gStartYear + 1) + ", 6, 30)");
    struct TRow {
        int club, loan, id;
    };
    std::vector<TRow> order;
    for (int id = 1; id <= 24; ++id) order.push_back({40 - id % 4, id % 3, id});
    std::sort(order.begin(), order.end(), [](const TRow& a, const TRow& b) {
        return std::tie(a.club, a.loan, a.id) < std::tie(b.club, b.loan, b.id);
    });
    // A year after the start: a contract may be ended as well as renewed.
    gGameDate.Set_DateSerial(gStartYear + 1, 7, 1);
    SeedRnd(77);
    std::vector<int> expectedEnd(25, 0);
    for (const TRow& row : order) expectedEnd[size_t(row.id)] = Rand(1, 4) == 1 ? 0 : gStartYear + 1 + Rand(1, 5);
    SeedRnd(77);
    UpdateContracts();
    for (int id = 1; id <= 24; ++id)
        EXPECT_EQ(Int("SELECT contractendyear FROM person WHERE id = " + std::to_string(id)), expectedEnd[size_t(id)])
            << id;
}

// The small generated world with its side tables, on the day the career begins.
class ShortListTest : public MarketTest {
protected:
    void SetUp() override
    {
        MarketTest::SetUp();
        gDB.Open(":memory:", 1);
        sqlite3* source = nullptr;
        ASSERT_EQ(sqlite3_open_v2(KORVANE_SMALL_WORLD, &source, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_backup* backup = sqlite3_backup_init(gDB.db, "main", source, "main");
        sqlite3_backup_step(backup, -1);
        sqlite3_backup_finish(backup);
        sqlite3_close(source);
        CreatePersonTables();
        gDB.Query("INSERT INTO personcontract (id, transferlisted) SELECT id, 0 FROM person");
        gGameDate.Set_DateSerial(2008, 6, 1);
    }
};

TEST_F(ShortListTest, EachClubSeeksBetterPlayersOfOtherClubs)
{
    // One club of more than 30 players: its copies beyond the 30 best are listed and it seeks nobody.
    const int big = Int("SELECT min(id) FROM club WHERE simulate = 1");
    gDB.Query("CREATE TEMP TABLE copies AS SELECT * FROM person WHERE club = " + std::to_string(big) +
              " AND classification = 0");
    gDB.Query("UPDATE copies SET id = id + 1000000");
    gDB.Query("INSERT INTO person SELECT * FROM copies");
    gDB.Query("INSERT INTO personcontract (id, transferlisted) SELECT id, 0 FROM copies");
    const int bigSquad = Int("SELECT count() FROM person WHERE classification = 0 AND club = " + std::to_string(big));
    ASSERT_GT(bigSquad, 30);
    // The user manages another club.
    const int managed = Int("SELECT min(club) FROM person WHERE (classification = 1 OR classification = 2) AND "
                            "simulate = 1 AND club > " + std::to_string(big));
    gMyPersonId = Int("SELECT min(id) FROM person WHERE (classification = 1 OR classification = 2) AND club = " +
                      std::to_string(managed));

    SetUpShortLists();

    EXPECT_EQ(Int("SELECT count() FROM personcontract WHERE transferlisted = 1"), bigSquad - 30);
    EXPECT_EQ(Int("SELECT count() FROM shortlist WHERE clubid IN (" + std::to_string(big) + ", " +
                  std::to_string(managed) + ")"),
              0);
    EXPECT_EQ(Int("SELECT count() FROM sqlite_master WHERE name = 'shortlist2'"), 0);
    const int clubs = Int("SELECT count(DISTINCT clubid) FROM shortlist");
    EXPECT_GT(clubs, Int("SELECT count() FROM club WHERE simulate = 1") / 2);
    EXPECT_EQ(Int("SELECT count() FROM (SELECT DISTINCT * FROM shortlist)"), Int("SELECT count() FROM shortlist"));
    // Candidates play for another club that is not their favourite, signed before this year, better than the
    // buyer's average; foreign ones only for the strongest buyers.
    EXPECT_EQ(Int("SELECT count() FROM shortlist s JOIN person p ON p.id = s.playerid WHERE p.club = s.clubid OR "
                  "p.club <> s.playerclubid OR p.club = p.favouriteclub OR p.contractstartyear >= 2008 OR "
                  "p.classification <> 0 OR s.stage <> 0 OR s.offer <> 0 OR s.rejections <> 0"),
              0);
    EXPECT_EQ(Int("SELECT count() FROM shortlist s JOIN club b ON b.id = s.clubid JOIN club c ON "
                  "c.id = s.playerclubid WHERE b.nation <> c.nation AND b.strength <= 70"),
              0);
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT s.clubid AS clubid, p.globalrankF AS rank FROM shortlist s JOIN "
                                          "person p ON p.id = s.playerid");
    int checked = 0;
    while (gDB.StepQuery(stmt) == CSQL_ROW && checked < 200) {
        const float average = GetClubAverageRank(gDB.PInt(stmt, "clubid"));
        EXPECT_GT(gDB.PFloat(stmt, "rank"), average);
        EXPECT_LT(gDB.PFloat(stmt, "rank"), average * 1.0501f);
        ++checked;
    }
    gDB.FinalizeQuery(stmt);

    // The user among the big club's surplus is never listed.
    gMyPersonId = Int("SELECT id FROM person WHERE classification = 0 AND club = " + std::to_string(big) +
                      " ORDER BY globalrankF LIMIT 1");
    gDB.Query("UPDATE personcontract SET transferlisted = 0");
    UpdateTransferListings();
    EXPECT_EQ(Int("SELECT count() FROM personcontract WHERE transferlisted = 1"), bigSquad - 31);
    EXPECT_EQ(Int("SELECT transferlisted FROM personcontract WHERE id = " + std::to_string(gMyPersonId)), 0);
}

// The candidates are drawn from the players kept in memory; a value that is not a number sends the set-up
// back to the queries, which must draw the same lists with the same random numbers.
TEST_F(ShortListTest, TheKeptPlayersDrawTheListsTheQueriesDraw)
{
    // A player who cannot be a candidate (signed this year) gets a favourite club that is not a number.
    const std::string odd = std::to_string(Int("SELECT min(id) FROM person WHERE classification = 0 AND simulate = 1"));
    gDB.Query("UPDATE person SET contractstartyear = 2008 WHERE id = " + odd);
    const auto lists = [&]() {
        SeedRnd(77);
        SetUpShortLists();
        std::string all;
        sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT clubid, playerid, playerclubid FROM shortlist ORDER BY rowid");
        while (gDB.StepQuery(stmt) == CSQL_ROW) all += gDB.P(stmt, "clubid") + ":" + gDB.P(stmt, "playerid") + ",";
        gDB.FinalizeQuery(stmt);
        return all + std::to_string(SqlRandom().Next()) + "/" + std::to_string(Rand(1, 1000000));
    };
    const std::string kept = lists();
    ASSERT_GT(Int("SELECT count() FROM shortlist"), 20);
    gDB.Query("UPDATE person SET favouriteclub = 'none' WHERE id = " + odd);
    EXPECT_EQ(lists(), kept);
}

TEST_F(MarketTest, AClubWithoutForwardsSeeksForwards)
{
    // Every place of the buyer's formation has two players but the forward line, which has none.
    Club(1, 50);
    int id = 0;
    for (int position : {1, 1, 3, 3, 5, 5}) Player(++id, 1, position);
    // The seller's forwards and midfielders are a shade better than the buyer's average of 50.
    Club(2, 50);
    for (int n = 0; n < 4; ++n) {
        Player(100 + n, 2, 7, 50.4f);
        Player(200 + n, 2, 5, 50.4f);
    }
    gDB.Query("UPDATE person SET side = 6, favouriteclub = 0, contractstartyear = 2000");
    gGameDate.Set_DateSerial(2008, 6, 1);
    SetUpShortLists();
    EXPECT_GT(Int("SELECT count() FROM shortlist WHERE clubid = 1"), 0);
    EXPECT_EQ(Int("SELECT count() FROM shortlist s JOIN person p ON p.id = s.playerid WHERE s.clubid = 1 AND "
                  "p.position <> 7"),
              0);

    // Needs taken from the priority records go best-filled first.
    gTransferPriorityList.clear();
    TTransferPriority::CreateTransferPriority(13, 20, 40.0f);
    TTransferPriority::CreateTransferPriority(15, 21, 60.0f);
    TTransferPriority::CreateTransferPriority(17, 21, 50.0f);
    SortList(gTransferPriorityList, [](const auto& a, const auto& b) { return a->Compare(*b); }, false);
    EXPECT_EQ(gTransferPriorityList[0]->iPosition, 15);
    EXPECT_EQ(gTransferPriorityList[1]->iPosition, 17);
    EXPECT_EQ(gTransferPriorityList[2]->iPosition, 13);
    gTransferPriorityList.clear();
}

} // namespace
