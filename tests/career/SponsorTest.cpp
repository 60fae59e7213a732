// Sponsorship deals: offers signed into deals that pay, deals that end on their expiry day with news, the
// relationship ending one deal, the sponsor panel and the sponsors relationship kept in line with the deals.
#include <set>

#include "CareerTables.h"
#include "gui/GuiManager.h"
#include "gui/Label.h"
#include "gui/LayoutLoader.h"
#include "gui/Panel.h"
#include "gui/Table.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "shell/GadgetHandles.h"

namespace {

// The tests share one sponsor table with a row for each type 1 to 11. An amount of 0 marks an idle
// row, and an amount above 0 is a running deal. Deals enter either through SignDeal, which also
// moves the relationship and the achievements, or through DealEndingIn, which writes only the row.
class SponsorTest : public CareerTablesTest {
protected:
    void SetUp() override
    {
        CareerTablesTest::SetUp();
        CreateCareerTables();
    }

    // What accepting a sponsorship offer does: the yearly amount and an expiry that many years ahead.
    void SignDeal(int type, int amount, int years)
    {
        // The relationship moves first, then the amount is stored, and only then are achievements
        // checked, because that check has to find the new deal already running.
        TSponsor::NewSponsorRelation();
        SetDbInt("sponsor", "amount", amount, type);
        TSponsor::CheckAchievementSponsors();
        // The expiry keeps today's day and month and moves only the year, so a two-year deal
        // signed on 10 May 2009 ends on 10 May 2011.
        SetDbInt("sponsor", "exp_year", gGameDate.Year + years, type);
        SetDbInt("sponsor", "exp_month", gGameDate.Month, type);
        SetDbInt("sponsor", "exp_day", gGameDate.Day, type);
    }
    // A deal ending on the date that many days from today.
    void DealEndingIn(int type, int amount, int days)
    {
        // Date arithmetic carries over month and year ends, and a negative count gives a day
        // already past.
        const TDateTime expiry = TDateTime::Add("D", days, gGameDate);
        // This overwrites the type's row directly, so the relationship and the news stay as the
        // test left them.
        gDB.Query("UPDATE sponsor SET amount = " + std::to_string(amount) + ", exp_year = " +
                  std::to_string(expiry.Year) + ", exp_month = " + std::to_string(expiry.Month) +
                  ", exp_day = " + std::to_string(expiry.Day) + " WHERE id = " + std::to_string(type));
    }
    int Amount(int type) const { return GetDbInt("amount", "sponsor", type); }

    // The sponsor panel made in code on the null back-end, as the finance screen's layout has it.
    void MakeSponsorPanel()
    {
        // The null driver must be chosen before Graphics opens the screen, so no real window is
        // needed.
        SetGraphicsDriver(GRAPHICS_NULL);
        ASSERT_TRUE(Graphics(800, 600, false));
        ResetInput();
        ResetGuiKit();
        ResetGuiLayouts();
        InitGuiLayoutModule();
        SetGuiRes(800, 600, 0);
        // The panel comes first because the table and the label take it as their parent. All three
        // go into the shared handles that PopulateTable fills and Cell and Total read.
        gh_pan_sponsors = CreatePanel("pan_sponsors", 0, 0, 250, 160, nullptr);
        gh_pan_sponsors_tbl_sponsors = CreateTable("tbl_sponsors", 5, 28, 106, "Sponsor", 100, nullptr, 0, 16, 1, gh_pan_sponsors);
        gh_pan_sponsors_tbl_sponsors->AddColumn(64, "Expires", nullptr, 0, 0);
        gh_pan_sponsors_tbl_sponsors->AddColumn(72, "Amount", nullptr, 0, 0);
        gh_pan_sponsors_lbl_total = CreateLabel("lbl_total", "", 8, 136, 234, 20, 0, 0, gh_pan_sponsors);
    }
    void TearDown() override
    {
        // The handles outlive a single test, so they are let go before the kit is reset. Tests
        // that made no panel pass through here with empty handles.
        gh_pan_sponsors.reset();
        gh_pan_sponsors_tbl_sponsors.reset();
        gh_pan_sponsors_lbl_total.reset();
        ResetGuiKit();
        ResetGuiLayouts();
        CareerTablesTest::TearDown();
    }
    // Rows and columns count from 0, so type 3 is row 2; the columns are name, expiry and amount.
    // MakeSponsorPanel must have run.
    static std::string Cell(int row, int column) { return gh_pan_sponsors_tbl_sponsors->GetText(row, column); }
    static std::string Total() { return gh_pan_sponsors_lbl_total->GetText(); }
};

TEST_F(SponsorTest, ANewCareerHasElevenIdleSponsorTypesOnThePanel)
{
    EXPECT_EQ(TSponsor::CountSponsors(), 0);
    EXPECT_EQ(TSponsor::GetSponsorshipTotal(), 0);
    MakeSponsorPanel();
    TSponsor::PopulateTable();
    ASSERT_EQ(gh_pan_sponsors_tbl_sponsors->CountItems(), 11);
    EXPECT_EQ(Cell(0, 0), "Boots");
    EXPECT_EQ(Cell(10, 0), "Car");
    for (int row = 0; row < 11; ++row) {
        EXPECT_FALSE(Cell(row, 0).empty());
        EXPECT_EQ(Cell(row, 0).find('@'), std::string::npos) << Cell(row, 0);
        EXPECT_EQ(Cell(row, 1), "");
        EXPECT_EQ(Cell(row, 2), "0");
    }
    EXPECT_EQ(Total(), "Yearly Total: 0");
    // Filling the table left no event for the dispatcher.
    EXPECT_EQ(PollGuiEvent(), 0);
    // Types run from 1 to 11, and the numbers just outside give an empty name.
    EXPECT_EQ(TSponsor::GetSponsorTypeString(0), "");
    EXPECT_EQ(TSponsor::GetSponsorTypeString(12), "");
}

TEST_F(SponsorTest, TheOfferTextCarriesTheDealPlaceholders)
{
    const std::string offer = GetLocaleText("CSPONSORS_OFFER");
    for (const char* placeholder : {"$dealtype", "$dealamount", "$dealyears", "$dealperweek"})
        EXPECT_NE(offer.find(placeholder), std::string::npos) << placeholder;
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the text begins with '@'.
    for (const char* key : {"CSPONSORS_ACCEPT", "CSPONSORS_ACCEPTED", "CSPONSORS_REJECT", "CSPONSORS_REJECTED"})
        EXPECT_NE(GetLocaleText(key).rfind('@', 0), 0u) << key;
}

TEST_F(SponsorTest, ASignedOfferRunsADealThatPaysAndAwardsTheSponsorAchievement)
{
    SignDeal(3, 250000, 2);
    EXPECT_EQ(TSponsor::CountSponsors(), 1);
    EXPECT_EQ(TSponsor::GetSponsorshipTotal(), 250000);
    // Half way from 0 to 50.
    EXPECT_FLOAT_EQ(SponsorsRelation(), 25.0f);
    EXPECT_EQ(Awarded(52), Today());
    EXPECT_EQ(Awarded(53), 0);
    EXPECT_EQ(News(), std::vector<std::string>{"Achievement: Sign a sponsorship deal"});

    // With no currencies loaded, the amount is expected as plain grouped digits.
    gCurrencyList.clear();
    MakeSponsorPanel();
    TSponsor::PopulateTable();
    EXPECT_EQ(Cell(2, 0), "Sports Clothing");
    TDateTime expiry;
    expiry.Set_DateSerial(2011, 5, 10);
    EXPECT_EQ(Cell(2, 1), TDateTime::Get_String(expiry, "DD-MMM-YY"));
    EXPECT_EQ(Cell(2, 2), "250,000");
    EXPECT_EQ(Total(), "Yearly Total: 250,000");

    // A second deal gives no second award.
    SignDeal(1, 10000, 1);
    EXPECT_EQ(News().size(), 1u);
}

TEST_F(SponsorTest, ANewDealMovesTheRelationshipHalfWayTowardsFifty)
{
    // The new value is (before + 50) / 2, so 90 gives 70 and 0 gives 25. A relationship above 50
    // is pulled down by a new deal.
    const std::vector<std::pair<float, float>> cases = {{90.0f, 70.0f}, {0.0f, 25.0f}, {50.0f, 50.0f}, {100.0f, 75.0f}};
    for (const auto& [before, after] : cases) {
        SetSponsorsRelation(before);
        TSponsor::NewSponsorRelation();
        EXPECT_FLOAT_EQ(SponsorsRelation(), after) << before;
    }
}

TEST_F(SponsorTest, TheEleventhRunningDealAwardsBothSponsorAchievements)
{
    // Ten running deals are one short of the full set, so only the first achievement may be there.
    for (int type = 1; type <= 10; ++type) SignDeal(type, 10000, 1);
    EXPECT_EQ(Awarded(52), Today());
    EXPECT_EQ(Awarded(53), 0);
    SignDeal(11, 10000, 1);
    EXPECT_EQ(Awarded(53), Today());
    EXPECT_EQ(News(), (std::vector<std::string>{"Achievement: Sign a sponsorship deal",
                                                "Achievement: Hold all eleven sponsorship deals"}));
}

TEST_F(SponsorTest, DealsEndOnTheirExpiryDayWithNews)
{
    DealEndingIn(1, 20000, 0);   // ends today
    DealEndingIn(2, 30000, -3);  // its day has passed
    DealEndingIn(5, 40000, 1);   // ends tomorrow
    SetSponsorsRelation(60.0f);
    TSponsor::CheckSponsorExpiry();
    EXPECT_EQ(Amount(1), 0);
    EXPECT_EQ(Amount(2), 0);
    // The expiry is cleared along with the amount.
    EXPECT_EQ(GetDbInt("exp_year", "sponsor", 1), 0);
    EXPECT_EQ(Amount(5), 40000);
    EXPECT_EQ(News(), (std::vector<std::string>{"Your Boots sponsorship deal has come to an end.",
                                                "Your Sports Drink sponsorship deal has come to an end."}));
    // Type 5 still runs, so the relationship is left as it was.
    EXPECT_FLOAT_EQ(SponsorsRelation(), 60.0f);

    // The last deal ending takes the relationship down to nothing.
    gGameDate = TDateTime::Add("D", 1, gGameDate);
    TSponsor::CheckSponsorExpiry();
    EXPECT_EQ(TSponsor::CountSponsors(), 0);
    EXPECT_EQ(News().size(), 3u);
    EXPECT_FLOAT_EQ(SponsorsRelation(), 0.0f);

    // Idle rows never expire.
    TSponsor::CheckSponsorExpiry();
    // Ended rows keep an expiry year of 0, which lies before any game date, so the amount must
    // decide whether a row can expire.
    EXPECT_EQ(News().size(), 3u);
}

TEST_F(SponsorTest, TheRelationshipEndingCancelsExactlyOneRandomDeal)
{
    std::set<int> cancelled;
    for (int seed = 1; seed <= 20; ++seed) {
        // Both deals are written again in each round, since the round before cancelled one of
        // them.
        DealEndingIn(4, 50000, 300);
        DealEndingIn(9, 60000, 300);
        SeedRnd(seed);
        TSponsor::CancelRandomContract();
        EXPECT_EQ(TSponsor::CountSponsors(), 1) << seed;
        // With exactly one deal left, an empty type 4 means 4 was cancelled; otherwise it was 9.
        cancelled.insert(Amount(4) == 0 ? 4 : 9);
    }
    // Over twenty fixed seeds each deal must be picked at least once, which a choice that always
    // took the first running deal would fail.
    EXPECT_EQ(cancelled, (std::set<int>{4, 9}));
    // Unlike an expiry, this cancellation adds no news itself.
    EXPECT_TRUE(News().empty());

    // Without a deal there is nothing to cancel.
    gDB.Query("UPDATE sponsor SET amount = 0");
    TSponsor::CancelRandomContract();
    EXPECT_EQ(TSponsor::CountSponsors(), 0);
}

TEST_F(SponsorTest, LoadingACareerLinesTheRelationshipUpWithTheDeals)
{
    struct TCase {
        bool dealRunning;
        float before;
        float after;
    };
    // Without a deal the relationship drops to 0. With one, a value at or near 0 is set to 25,
    // while 60 is kept. The 0.1 case shows that 25 is a fixed value, as going half way to 50 would
    // give 25.05.
    const std::vector<TCase> cases = {
        {false, 40.0f, 0.0f}, {false, 0.0f, 0.0f}, {true, 0.0f, 25.0f}, {true, 0.1f, 25.0f}, {true, 60.0f, 60.0f},
    };
    for (const TCase& c : cases) {
        // Only the amount changes between cases, so it alone tells whether a deal is running.
        gDB.Query(std::string("UPDATE sponsor SET amount = ") + (c.dealRunning ? "10000" : "0") + " WHERE id = 6");
        SetSponsorsRelation(c.before);
        TSponsor::CheckSponsorRelationship();
        EXPECT_FLOAT_EQ(SponsorsRelation(), c.after) << c.dealRunning << " " << c.before;
    }
}

} // namespace
