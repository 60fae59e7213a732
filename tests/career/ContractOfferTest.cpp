// Contract offers: their terms from the player's standing, the daily offer check, ageing to time-out and
// withdrawal, negotiation rounds, and signing contracts and loans for the user and for simulated players.
#include <algorithm>
#include <set>

#include "CareerTables.h"
#include "career/ContractOffer.h"
#include "data/ListSort.h"
#include "data/PersonQueries.h"
#include "screens/ContractScreen.h"
#include "shell/Cash.h"

namespace {

// Drives TContractOffer through its whole life against a small world of four clubs, the user and
// one simulated player. The fixture builds that world afresh in memory, and each test then changes
// single columns by SQL to reach the rule it is after. Offers come either from
// CreateContractOffer, which works out the terms, or from StoredOffer, which writes fixed terms
// straight to the table. Results are read back from the database rather than from the objects,
// because signing, ageing and the daily check do their work there. Tests with random outcomes seed
// the generator and check ranges or sets.
constexpr int kMe = 7;
constexpr int kMyClub = 30;
constexpr int kBigClub = 40;   // strength 90
constexpr int kSmallClub = 50; // strength 15
constexpr int kMidClub = 60;   // strength 50
constexpr int kOther = 100;    // a simulated forward of the mid club

class ContractOfferTest : public CareerTablesTest {
protected:
    void SetUp() override
    {
        CareerTablesTest::SetUp();
        // Wages are worked out from these two globals, so they are pinned to round numbers here
        // and put back in TearDown. Another value would shift the expected wages in the tests
        // below.
        m_SavedTopWage = cTopWage;
        m_SavedTopRank = gTopGlobalRank;
        cTopWage = 60000;
        gTopGlobalRank = 100.0f;
        // This has to follow the base SetUp, which sets the club to 0 and the date to May. March
        // lies outside the transfer window, so tests that need the window open move the date to
        // July.
        gMyClubId = kMyClub;
        gLastProspectiveClubId = 0;
        gGameDate.Set_DateSerial(2009, 3, 10);
        CreateCareerTables(1000);
        CreatePersonTables();
        gDB.Query("CREATE TABLE person (id INTEGER PRIMARY KEY, firstname TEXT, lastname TEXT, knownname TEXT, "
                  "nationality INTEGER, classification INTEGER, club INTEGER, onloanto INTEGER, loanlength INTEGER, "
                  "desiredclub INTEGER, dobyear INTEGER, potentialF FLOAT, globalrankF FLOAT, squadstatus INTEGER, "
                  "position INTEGER, squadno INTEGER, selectionno INTEGER, loyalty INTEGER, joinedas INTEGER, "
                  "joinedclubyear INTEGER, joinedclubmonth INTEGER, joinedclubday INTEGER, "
                  "contractstartyear INTEGER, contractstartmonth INTEGER, contractstartday INTEGER, "
                  "contractendyear INTEGER, contractendmonth INTEGER, contractendday INTEGER)");
        gDB.Query("CREATE TABLE club (id INTEGER PRIMARY KEY, name TEXT, nation INTEGER, strength INTEGER, "
                  "financialstatus INTEGER, simulate INTEGER)");
        gDB.Query("CREATE TABLE nation (id INTEGER PRIMARY KEY, name TEXT)");
        gDB.Query("INSERT INTO nation VALUES (1, 'Norland')");
        for (auto [id, strength] : {std::pair{kMyClub, 70}, {kBigClub, 90}, {kSmallClub, 15}, {kMidClub, 50}})
            gDB.Query("INSERT INTO club VALUES (" + std::to_string(id) + ", 'Club" + std::to_string(id) + "', 1, " +
                      std::to_string(strength) + ", 50, 1)");
        gDB.Query("CREATE TABLE shortlist (clubid INTEGER, playerid INTEGER, playerclubid INTEGER, stage INTEGER, "
                  "offer INTEGER, rejections INTEGER)");
        AddPerson(kMe, kMyClub, 0, 1988, 60, 40, 7, 5000);
        AddPerson(kOther, kMidClub, 0, 1985, 50, 30, 8, 2000);
        TContractOffer::SetUpContractOfferDatabase();
    }
    void TearDown() override
    {
        // The offers are dropped while the database is still open; the base TearDown at the end
        // closes it.
        gContractOfferList.clear();
        gCurrentContractOffer = nullptr;
        gOfferSortMode = 0;
        cTopWage = m_SavedTopWage;
        gTopGlobalRank = m_SavedTopRank;
        CareerTablesTest::TearDown();
    }

    // Adds a person with his contract and four statistics rows. The values go in by position, so
    // their order must match the CREATE TABLE in SetUp. Fixed for everyone are the joining date of
    // 5 January 2007, a contract from 1 June 2008 to 1 June 2011, and 10 starts with 2 substitute
    // appearances, which the signing tests later compare against.
    static void AddPerson(int id, int club, int classification, int dobYear, float potential, float rank,
                          int position, int wage, int squadNo = 0)
    {
        const std::string sid = std::to_string(id);
        gDB.Query("INSERT INTO person VALUES (" + sid + ", 'P', 'Person" + sid + "', '', 1, " +
                  std::to_string(classification) + ", " + std::to_string(club) + ", 0, 0, 0, " +
                  std::to_string(dobYear) + ", " + FloatToSQL(potential) + ", " + FloatToSQL(rank) + ", 0, " +
                  std::to_string(position) + ", " + std::to_string(squadNo) +
                  ", 1, 40, 1, 2007, 1, 5, 2008, 6, 1, 2011, 6, 1)");
        gDB.Query("INSERT INTO personcontract VALUES (" + sid + ", " + std::to_string(wage) + ", 1, 1, 1, 0, 0, 0, 0, 0)");
        for (const char* table : {"personstatsleague", "personstatscup", "personstatscontinent", "personstatscareer"})
            gDB.Query(std::string("INSERT INTO ") + table + " (id, started, sub, goals, averagerating) VALUES (" + sid +
                      ", 10, 2, 4, 84)");
    }
    // Counts the rows the query returns, not a value inside them, so callers select plain columns.
    // A SELECT COUNT(*) would give 1 here whatever the table held.
    static int Count(const std::string& sql)
    {
        sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
        int n = 0;
        while (gDB.StepQuery(stmt) == CSQL_ROW) ++n;
        gDB.FinalizeQuery(stmt);
        return n;
    }
    static int Offers() { return Count("SELECT id FROM contractoffer"); }
    // Stores an offer to the user with fixed terms: 3 years at 20000, or 6 months without a wage
    // for a loan. It skips the calculation and the replacing of older offers in
    // CreateContractOffer, so several offers can stand side by side, even one with club 0.
    static std::shared_ptr<TContractOffer> StoredOffer(int clubId, int loan = 0, int delay = 0)
    {
        auto offer = std::make_shared<TContractOffer>();
        offer->m_PlayerId = kMe;
        offer->m_ClubId = clubId;
        offer->m_Loan = loan;
        offer->m_Length = loan ? 6 : 3;
        offer->m_Wage = loan ? 0 : 20000;
        offer->m_OfferCount = 1;
        offer->m_Delay = delay;
        offer->InsertOfferIntoDb();
        // The object does not get its id from the insert here, so the highest id in the table is
        // read back. That is the new row as long as ids grow with each insert.
        sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT MAX(id) AS id FROM contractoffer");
        if (gDB.StepQuery(stmt) == CSQL_ROW) offer->m_Id = gDB.PInt(stmt, "id");
        gDB.FinalizeQuery(stmt);
        return offer;
    }
    static int Person(const std::string& column, int id = kMe) { return GetDbInt(column, "person", id); }

    float m_SavedTopWage = 0;
    float m_SavedTopRank = 0;
};

TEST_F(ContractOfferTest, TermsFollowStandingPositionAndClubStrength)
{
    // Length has a lower and an upper bound because it is partly drawn at random, while wage and
    // bonuses must match exactly. Bonuses come from the wage before it is cut to two leading
    // digits: in the first case 57600 is shown as 57000, yet the goal bonus is 57600 / 10 = 5760
    // and the assist bonus 57600 / 20 = 2880.
    struct Case {
        float rank, potential;
        int dobYear, position, club;
        int minLength, maxLength, wage, goal, assist, cleanSheet;
    };
    // Top wage 60000, best rank 100: the rank is the world-ranking percentage.
    const std::vector<Case> cases = {
        {96, 50, 1985, 8, kBigClub, 3, 5, 57000, 5760, 2880, 0},  // 60000 / 100 x 96
        {51, 50, 1985, 4, kBigClub, 3, 5, 5100, 255, 255, 340},   // 60000 / 600 x 51
        {50, 50, 1985, 5, kBigClub, 2, 3, 4200, 214, 428, 0},     // 60000 / 700 x 50, cut to 4285, shown 4200
        {50, 50, 1985, 1, kSmallClub, 2, 3, 400, 0, 0, 40},       // strength 15 pays 0.09375 of 4285.7
        {5, 3, 1985, 3, kSmallClub, 1, 1, 250, 0, 0, 25},         // floor after scaling; length clamped to 1
        {96, 95, 1974, 6, kBigClub, 3, 3, 57000, 3840, 5760, 0},  // over 33 with a high potential: 3 years
        {20, 50, 1985, 7, kBigClub, 2, 2, 1700, 171, 85, 0},      // over 10 per cent: 2 years
    };
    SeedRnd(5);
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // The same person is reshaped for every case, so only these four columns and the offering
        // club differ between cases.
        gDB.Query("UPDATE person SET globalrankF=" + FloatToSQL(c.rank) + ", potentialF=" + FloatToSQL(c.potential) +
                  ", dobyear=" + std::to_string(c.dobYear) + ", position=" + std::to_string(c.position) +
                  " WHERE id=" + std::to_string(kOther));
        auto offer = TContractOffer::CreateContractOffer(kOther, c.club, 0);
        ASSERT_TRUE(offer) << i;
        EXPECT_EQ(offer->m_Loan, 0) << i;
        EXPECT_GE(offer->m_Length, c.minLength) << i;
        EXPECT_LE(offer->m_Length, c.maxLength) << i;
        EXPECT_EQ(offer->m_Wage, c.wage) << i;
        EXPECT_EQ(offer->m_Bonus_Goal, c.goal) << i;
        EXPECT_EQ(offer->m_Bonus_Assist, c.assist) << i;
        EXPECT_EQ(offer->m_Bonus_CleanSheet, c.cleanSheet) << i;
        EXPECT_EQ(offer->m_OfferCount, 1) << i;
        // An id of 0 shows that the offer is only returned, not stored; putting it in the table is
        // a separate step.
        EXPECT_EQ(offer->m_Id, 0) << i;
    }
    EXPECT_FALSE(Logged("ShowMessage:")); // offers to others show no box
}

TEST_F(ContractOfferTest, LoansOwnClubFloorAndTheUsersMessage)
{
    // Under 21 and a club of less than half his club's strength: a loan, whatever was asked for.
    gDB.Query("UPDATE person SET dobyear=1990 WHERE id=7");
    // Strength 15 is below half of 70, which is 35, and a birth year of 1990 makes him 19 at most
    // in March 2009. Both conditions hold, so the 0 passed as the loan wish is overruled.
    auto loan = TContractOffer::CreateContractOffer(kMe, kSmallClub, 0);
    ASSERT_TRUE(loan);
    EXPECT_EQ(loan->m_Loan, 1);
    EXPECT_EQ(loan->m_Length, 6);
    // One sum checks four fields: a loan carries neither wage nor bonuses.
    EXPECT_EQ(loan->m_Wage + loan->m_Bonus_Goal + loan->m_Bonus_Assist + loan->m_Bonus_CleanSheet, 0);
    EXPECT_TRUE(Logged("ShowMessage:CMESSAGE_LOANOFFER file: item:Club50"));

    // Listed for loan: a loan from any club; a potential of 100 shows no box.
    gDB.Query("UPDATE person SET dobyear=1985, potentialF=100 WHERE id=7");
    gDB.Query("UPDATE personcontract SET transferlisted=2 WHERE id=7");
    // The loan message from the first part is still in the log and would make the check for
    // silence below fail.
    m_Log.clear();
    EXPECT_EQ(TContractOffer::CreateContractOffer(kMe, kBigClub, 0)->m_Loan, 1);
    EXPECT_FALSE(Logged("ShowMessage:"));

    // His own club, while he is listed, offers at least 1.2 times his wage of 5000.
    gDB.Query("UPDATE personcontract SET transferlisted=1 WHERE id=7");
    // The floor is 1.2 x 5000 = 6000, and it applies to a listed player's own club. The list state
    // therefore has to change from 2, which brings loans, to 1 first.
    auto own = TContractOffer::CreateContractOffer(kMe, kMyClub, 0);
    EXPECT_EQ(own->m_Loan, 0);
    EXPECT_EQ(own->m_Wage, 6000);
    EXPECT_TRUE(Logged("MyClubOffer new contract"));

    // A new offer of the same club replaces the stored one.
    StoredOffer(kBigClub);
    TContractOffer::CreateContractOffer(kMe, kBigClub, 0);
    // None is left, rather than one, because creating an offer deletes the club's stored row but
    // does not insert the new one.
    EXPECT_EQ(Offers(), 0);
}

TEST_F(ContractOfferTest, ProspectiveClubIsAnotherClubOrNone)
{
    SeedRnd(11);
    std::set<int> clubs;
    // Passing club 0 asks for a club to be picked. Twenty picks give his own club many chances to
    // turn up, so its absence from the set means something.
    for (int i = 0; i < 20; ++i) {
        auto offer = TContractOffer::CreateContractOffer(kOther, 0, 0);
        ASSERT_TRUE(offer);
        clubs.insert(offer->m_ClubId);
    }
    EXPECT_FALSE(clubs.count(kMidClub));
    EXPECT_EQ(gLastProspectiveClubId, 0); // only offers to the user move it

    // A club already offering the user is passed over while others fit.
    StoredOffer(kBigClub);
    StoredOffer(kMyClub);
    StoredOffer(kSmallClub);
    gDB.Query("INSERT INTO club VALUES (70, 'Club70', 1, 40, 50, 1)");
    // Clubs 40, 30 and 50 already have offers stored, so of the five clubs only 60 and 70 remain.
    // Which of the two comes is left to chance.
    auto offer = TContractOffer::CreateContractOffer(kMe, 0, 0);
    ASSERT_TRUE(offer);
    EXPECT_TRUE(offer->m_ClubId == kMidClub || offer->m_ClubId == 70);
    EXPECT_EQ(gLastProspectiveClubId, offer->m_ClubId);

    // Only the simulated player's own club is left, so no club can be picked and the result is
    // null. Callers have to be ready for that.
    gDB.Query("DELETE FROM club WHERE id <> " + std::to_string(kMidClub));
    EXPECT_EQ(TContractOffer::CreateContractOffer(kOther, 0, 0), nullptr);
}

TEST_F(ContractOfferTest, ListingCountsClublessRowsAndStepsThroughIds)
{
    const int first = StoredOffer(kMidClub)->m_Id;
    StoredOffer(0);
    const int last = StoredOffer(kBigClub, 0, 2)->m_Id;
    // The return value counts all three rows, but the one with club 0 does not enter the list, so
    // the count can be larger than the list. Code that walks the list must go by its size.
    EXPECT_EQ(TContractOffer::SelectContracts(1, 1), 3);
    ASSERT_EQ(gContractOfferList.size(), 2u);
    // With 0 as the first argument the offer with delay 2 is left out. The count of 2 is the first
    // offer plus the row without a club.
    EXPECT_EQ(TContractOffer::SelectContracts(0, 1), 2); // the considered offer is not due
    // Stepping goes by stored ids and so stops at the clubless row as well; after the last id it
    // wraps round to the first. An empty table gives 0, as the end of this test shows.
    EXPECT_EQ(TContractOffer::GetNextContractId(first), first + 1);
    EXPECT_EQ(TContractOffer::GetNextContractId(last), first);
    EXPECT_EQ(TContractOffer::CheckContractsForOffer(kMe, kBigClub), 1);
    EXPECT_EQ(TContractOffer::CheckContractsForOffer(kOther, kBigClub), 0);

    TContractOffer::SelectContracts(1, 1);
    // The list is turned round first so that the sort has something to do; without this, a Compare
    // that changed nothing could pass.
    std::reverse(gContractOfferList.begin(), gContractOfferList.end());
    gOfferSortMode = 33;
    SortList(gContractOfferList, [](const TContractOfferPtr& a, const TContractOfferPtr& b) { return a->Compare(*b); });
    EXPECT_EQ(gContractOfferList.front()->m_Id, first);
    EXPECT_EQ(gContractOfferList.back()->m_Id, last);
    TContractOffer::SetUpContractOfferDatabase();
    EXPECT_EQ(TContractOffer::GetNextContractId(first), 0);
}

TEST_F(ContractOfferTest, DailyCheckRatesInAndOutOfTheWindow)
{
    SeedRnd(21);
    // Outside the window, listed for loan: about one day in three brings a loan offer.
    gDB.Query("UPDATE personcontract SET transferlisted=2 WHERE id=7");
    int made = 0;
    for (int day = 0; day < 300; ++day) {
        made += TContractOffer::CheckForOffers();
        EXPECT_EQ(Count("SELECT id FROM contractoffer WHERE loan <> 1"), 0);
    }
    // One day in three makes about 100 offers in 300 days. The bounds leave 30 on either side,
    // more than three standard deviations of about 8, so a change in the order of random draws
    // should not break the test.
    EXPECT_GT(made, 70);
    EXPECT_LT(made, 130);

    // Not listed, a professional in March: no offers at all.
    gDB.Query("UPDATE personcontract SET transferlisted=0 WHERE id=7");
    TContractOffer::SetUpContractOfferDatabase();
    made = 0;
    for (int day = 0; day < 100; ++day) made += TContractOffer::CheckForOffers();
    EXPECT_EQ(made, 0);
    EXPECT_EQ(Offers(), 0);

    // July, on loan (no listing offers), one shortlisting club: it offers one day in five.
    gGameDate.Set_DateSerial(2009, 7, 1);
    gDB.Query("UPDATE personcontract SET transferlisted=3 WHERE id=7");
    gDB.Query("INSERT INTO shortlist VALUES (40, 7, 30, 0, 0, 0)");
    made = 0;
    for (int day = 0; day < 300; ++day) {
        // Emptying the table each day leaves at most that day's offer, so the returned number can
        // be compared directly with the rows of club 40. It also keeps yesterday's offer from
        // influencing today's check.
        TContractOffer::SetUpContractOfferDatabase();
        const int result = TContractOffer::CheckForOffers();
        made += result;
        EXPECT_EQ(result, Count("SELECT id FROM contractoffer WHERE clubid = 40"));
    }
    // One day in five makes about 60 offers in 300 days, with 25 allowed on either side.
    EXPECT_GT(made, 35);
    EXPECT_LT(made, 85);

    // A desired club he already plays for is forgotten.
    gDB.Query("UPDATE person SET desiredclub=30 WHERE id=7");
    TContractOffer::CheckForOffers();
    EXPECT_EQ(Person("desiredclub"), 0);
}

TEST_F(ContractOfferTest, FirstProfessionalContractOnTuesdaysOnYouthWage)
{
    struct Case {
        int day, wage, offers;
    };
    // 2008: 28 October is a Tuesday, 29 October a Wednesday; a month past August and after the 25th.
    const std::vector<Case> cases = {{28, 100, 1}, {29, 100, 0}, {28, 101, 0}};
    gDB.Query("UPDATE personstatscareer SET started=3, sub=0 WHERE id=7");
    for (const Case& c : cases) {
        TContractOffer::SetUpContractOfferDatabase();
        gGameDate.Set_DateSerial(2008, 10, c.day);
        // Guards the calendar the cases rest on: weekday 2 is Tuesday and 3 is Wednesday. If the
        // date code counted differently, this would fail before the offer checks could mislead.
        ASSERT_EQ(TDateTime::WeekDay(gGameDate), c.day == 28 ? 2 : 3);
        gDB.Query("UPDATE personcontract SET wage=" + std::to_string(c.wage) + " WHERE id=7");
        EXPECT_EQ(TContractOffer::CheckForOffers(), 0) << c.day << "," << c.wage; // not counted
        EXPECT_EQ(Count("SELECT id FROM contractoffer WHERE clubid = 30"), c.offers) << c.day << "," << c.wage;
    }
}

TEST_F(ContractOfferTest, AgeingTimesOutInTheWindowAndWithdrawsOutsideIt)
{
    gGameDate.Set_DateSerial(2009, 7, 10);
    StoredOffer(kBigClub);
    StoredOffer(kMidClub, 1);
    // Each call takes one from the delay, so offers stored with 0 stand at -6 after six days and
    // are still open. The next call ends them.
    for (int day = 1; day <= 6; ++day) TContractOffer::UpdateDelay();
    EXPECT_EQ(Count("SELECT id FROM contractoffer WHERE delay = -6"), 2);
    // The shortlist row belongs to the club making the loan offer, and it must go together with
    // that offer when it times out.
    gDB.Query("INSERT INTO shortlist VALUES (60, 7, 30, 0, 0, 0)");
    TContractOffer::UpdateDelay(); // the seventh day: both time out in the same walk
    EXPECT_EQ(Offers(), 0);
    EXPECT_EQ(Count("SELECT clubid FROM shortlist"), 0);
    const auto news = News();
    EXPECT_EQ(news.size(), 2u);
    EXPECT_EQ(Count("SELECT id FROM news WHERE content LIKE '%contract offer%'"), 1);
    EXPECT_EQ(Count("SELECT id FROM news WHERE content LIKE '%loan offer%'"), 1);

    // March, a professional: the contract offer vanishes without news; the loan offer waits unchanged.
    gGameDate.Set_DateSerial(2009, 3, 10);
    StoredOffer(kBigClub);
    StoredOffer(kMidClub, 1);
    TContractOffer::UpdateDelay();
    // Outside the window the two kinds part ways: the contract offer is deleted, while the loan
    // offer keeps its delay of 0. The news count stays at the two items from July.
    EXPECT_EQ(Count("SELECT id FROM contractoffer WHERE loan = 1 AND delay = 0"), 1);
    EXPECT_EQ(Offers(), 1);
    EXPECT_EQ(News().size(), 2u);

    // On the youth wage offers age all year.
    gDB.Query("UPDATE personcontract SET wage=100 WHERE id=7");
    // Only the loan offer from the previous step is left. It now drops from 0 to -1 in the same
    // March, so the wage alone has switched ageing on.
    TContractOffer::UpdateDelay();
    EXPECT_EQ(Count("SELECT id FROM contractoffer WHERE delay = -1"), 1);
}

TEST_F(ContractOfferTest, NegotiationRoundsUntilTheClubBreaksOff)
{
    std::set<int> endings;
    // When the club loses patience is random, so forty seeds are tried and the offer counts at the
    // end are collected. The set comparison after the loop needs 4, 5 and 6 each to occur at least
    // once, and nothing else.
    for (int seed = 1; seed <= 40; ++seed) {
        SeedRnd(static_cast<uint64_t>(seed));
        TContractOffer::SetUpContractOfferDatabase();
        gDB.Query("DELETE FROM news");
        auto offer = StoredOffer(kBigClub);
        TContractOffer::SelectContracts(0, 1);
        // From here the test works on the object read back from the table. The local pointer keeps
        // it alive, so its offer count can still be read after the row has been deleted.
        gCurrentContractOffer = gContractOfferList.at(0);
        offer = gCurrentContractOffer;
        int previousWage = offer->m_Wage;
        while (Offers() == 1) {
            // The wishes have to be set again in every round, because Negotiate puts the wage
            // asked for back to -1 once it has been dealt with.
            offer->m_NegWage = 30000;
            offer->m_NegLength = 4;
            offer->Negotiate();
            if (Offers() == 0) break;
            EXPECT_LE(offer->m_OfferCount, 5);
            // A surviving round stores a delay of 2, so the club is considering and
            // SelectContracts(0, 1) would not list the offer. The length asked for is taken at
            // once, while the wage moves between its last value and 30000 without falling.
            EXPECT_EQ(GetDbInt("delay", "contractoffer", offer->m_Id), 2);
            EXPECT_EQ(GetDbInt("length", "contractoffer", offer->m_Id), 4);
            EXPECT_GE(offer->m_Wage, previousWage);
            EXPECT_LE(offer->m_Wage, 30000);
            EXPECT_EQ(offer->m_NegWage, -1);
            previousWage = offer->m_Wage;
        }
        endings.insert(offer->m_OfferCount);
        EXPECT_EQ(Count("SELECT id FROM news WHERE content LIKE '%broken off%'"), 2);
    }
    EXPECT_EQ(endings, (std::set<int>{4, 5, 6}));

    // A lower wage asked for is taken as it stands.
    auto offer = StoredOffer(kBigClub);
    // 15000 is below the 20000 on offer, so there is nothing to haggle over and the full cut is
    // stored.
    offer->m_NegWage = 15000;
    SeedRnd(3);
    offer->Negotiate();
    EXPECT_EQ(GetDbInt("wage", "contractoffer", offer->m_Id), 15000);
}

TEST_F(ContractOfferTest, AcceptingMovesTheManagingUserToTheNewClub)
{
    gDB.Query("UPDATE person SET classification=1 WHERE id=7");
    // Two people wait at the new club: a manager, who must make room for the managing user, and a
    // player wearing number 9, who must stay.
    AddPerson(400, kBigClub, 2, 1960, 0, 10, 0, 3000);
    AddPerson(401, kBigClub, 0, 1986, 50, 60, 7, 3000, 9);
    gDB.Query("INSERT INTO shortlist VALUES (40, 7, 30, 0, 0, 0)");
    gDB.Query("INSERT INTO shortlist VALUES (60, 7, 30, 0, 0, 0)");
    // This row is about another player and is the one that must survive. Signing clears the two
    // rows about the user, from the new club and from the other club alike.
    gDB.Query("INSERT INTO shortlist VALUES (60, 401, 40, 0, 0, 0)");
    // A second club's offer is open as well, to show that accepting one offer removes all the
    // others.
    StoredOffer(kMidClub);
    auto offer = StoredOffer(kBigClub);
    offer->m_Bonus_Goal = 700;
    offer->AcceptOffer();

    EXPECT_EQ(gMyClubId, kBigClub);
    EXPECT_EQ(Person("club"), kBigClub);
    EXPECT_EQ(Count("SELECT id FROM person WHERE club = 30"), 0);
    EXPECT_EQ(Person("club", 400), 0); // the old manager
    EXPECT_EQ(Person("club", 401), kBigClub);
    // Year, month and day are packed into one number, so 10 March 2009 becomes 20090310 and a
    // single comparison covers all three columns. The contract end is the same day three years
    // later.
    EXPECT_EQ(Person("joinedclubyear") * 10000 + Person("joinedclubmonth") * 100 + Person("joinedclubday"), 20090310);
    EXPECT_EQ(Person("contractstartyear") * 10000 + Person("contractstartmonth") * 100 + Person("contractstartday"),
              20090310);
    EXPECT_EQ(Person("contractendyear") * 10000 + Person("contractendmonth") * 100 + Person("contractendday"),
              20120310);
    // Without a preferred number he takes a number free at the new club.
    EXPECT_GE(Person("squadno"), 1);
    EXPECT_LE(Person("squadno"), 50);
    EXPECT_EQ(Count("SELECT id FROM person WHERE club = " + std::to_string(kBigClub) +
                    " AND squadno = " + std::to_string(Person("squadno"))),
              1);
    EXPECT_EQ(Person("selectionno"), 99);
    EXPECT_EQ(GetDbInt("wage", "personcontract", kMe), 20000);
    EXPECT_EQ(GetDbInt("goalbonus", "personcontract", kMe), 700);
    // The move clears the season figures but leaves the career figures at the 10 starts from
    // AddPerson.
    EXPECT_EQ(GetDbInt("started", "personstatsleague", kMe), 0);
    EXPECT_EQ(GetDbInt("started", "personstatscareer", kMe), 10);
    // Moving pays twelve times the stored wage of 20000, so cash goes from 1000 to 241000.
    EXPECT_EQ(GetCash(), 1000 + 12 * 20000);
    for (int relation = 1; relation <= 3; ++relation)
        EXPECT_FLOAT_EQ(GetDbFloat("relationship", "relations", relation), 50.0f);
    EXPECT_EQ(Offers(), 0);
    EXPECT_TRUE(gContractOfferList.empty());
    EXPECT_EQ(Count("SELECT clubid FROM shortlist WHERE playerid = 7"), 0);
    EXPECT_EQ(Count("SELECT clubid FROM shortlist"), 1);
    EXPECT_EQ(Count("SELECT id FROM news WHERE content LIKE '%3-year contract with Club40%'"), 2);
    EXPECT_GT(Awarded(51), 0);

    // Renewing there keeps the joined date and the season figures and pays nothing.
    gDB.Query("UPDATE person SET joinedclubyear=2000 WHERE id=7");
    // The move had already set the season's starts to 0, so a value of 5 is needed to tell kept
    // figures from cleared ones. The joining year of 2000 serves the same purpose.
    gDB.Query("UPDATE personstatsleague SET started=5 WHERE id=7");
    gGameDate.Set_DateSerial(2009, 4, 1);
    auto renewal = StoredOffer(kBigClub);
    renewal->m_Length = 2;
    renewal->AcceptOffer();
    EXPECT_EQ(Person("joinedclubyear"), 2000);
    EXPECT_EQ(GetDbInt("started", "personstatsleague", kMe), 5);
    EXPECT_EQ(Person("contractendyear"), 2011);
    EXPECT_EQ(GetCash(), 1000 + 12 * 20000);
    EXPECT_EQ(Person("club", 401), kBigClub);
}

TEST_F(ContractOfferTest, LoanSigningKeepsHisClubAndSetsTheLoanEnd)
{
    gDB.Query("UPDATE person SET classification=2 WHERE id=7");
    StoredOffer(kMidClub, 1);
    // Signed from the list, which holds the only reference: the loan way, also through SignContract.
    ASSERT_EQ(TContractOffer::SelectContracts(0, 1), 1);
    // SignContract empties the list while it runs on an object that the list holds, so the object
    // has to stay alive until the method is done.
    gContractOfferList.at(0)->SignContract();
    EXPECT_TRUE(gContractOfferList.empty());
    EXPECT_EQ(gMyClubId, kMidClub);
    EXPECT_EQ(Person("club"), kMyClub);
    EXPECT_EQ(Person("onloanto"), kMidClub);
    // The end is stored as a day number, with a month counted as 30 days: 6 x 30 = 180 days from
    // today.
    EXPECT_EQ(Person("loanlength"), Today() + 180);
    EXPECT_EQ(Person("squadstatus"), 1);
    // State 3 marks a player on loan, the same value the daily check test uses. The 5000 wage and
    // the 2011 contract end stay, as the loan's own wage of 0 must not overwrite the contract with
    // his club.
    EXPECT_EQ(GetDbInt("transferlisted", "personcontract", kMe), 3);
    EXPECT_EQ(GetDbInt("wage", "personcontract", kMe), 5000);
    EXPECT_EQ(Person("contractendyear"), 2011);
    EXPECT_EQ(Offers(), 0);
    EXPECT_EQ(GetCash(), 1000);
    EXPECT_EQ(Count("SELECT id FROM news WHERE content LIKE '%6-month loan%'"), 1);
}

TEST_F(ContractOfferTest, SimulatedPlayerSignsWithAFreeNumber)
{
    gDB.Query("UPDATE person SET classification=2 WHERE id=7"); // a managing user changes nothing here
    // The manager here must keep his club, unlike in the accepting test: the one signing is a
    // simulated player, so the user's classification does not count.
    AddPerson(400, kBigClub, 2, 1960, 0, 10, 0, 3000);
    AddPerson(401, kBigClub, 0, 1986, 50, 60, 7, 3000, 12);
    gDB.Query("INSERT INTO shortlist VALUES (40, 100, 60, 0, 0, 0)");
    auto offer = TContractOffer::CreateContractOffer(kOther, kBigClub, 0);
    ASSERT_TRUE(offer);
    offer->SignContract();
    EXPECT_EQ(Person("club", kOther), kBigClub);
    EXPECT_EQ(Person("club", 400), kBigClub);
    const int number = Person("squadno", kOther);
    EXPECT_GT(number, 0);
    EXPECT_NE(number, 12);
    // The length is drawn at random, so the expected end year is taken from the offer itself.
    EXPECT_EQ(Person("contractendyear", kOther), 2009 + offer->m_Length);
    EXPECT_EQ(GetDbInt("wage", "personcontract", kOther), offer->m_Wage);
    EXPECT_EQ(GetDbInt("started", "personstatscup", kOther), 0);
    EXPECT_EQ(Count("SELECT clubid FROM shortlist"), 0);
    EXPECT_EQ(gMyClubId, kMyClub);
    EXPECT_EQ(GetCash(), 1000);
    // Club, cash and news all stay as they were, since those effects belong to the user's own
    // signings.
    EXPECT_TRUE(News().empty());
    // The text is compared exactly, so spacing and column order count: person, wage, goal bonus,
    // assist bonus, then six zeros to fill the ten columns.
    EXPECT_EQ(offer->GetStringInsertInPersonContractDb(0),
              "INSERT INTO personcontract VALUES(100, " + std::to_string(offer->m_Wage) + ", " +
                  std::to_string(offer->m_Bonus_Goal) + ", " + std::to_string(offer->m_Bonus_Assist) + ", 0, 0, 0, 0, "
                  "0, 0)");
}

} // namespace
