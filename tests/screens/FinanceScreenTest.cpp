// The finance screen and the weekly finances: shirts sold, the week's net spent by the sliders and paid into
// cash, the lifestyle meter's move and the finance news; the Monday free time; the sliders giving way to one
// another; the finance table; buying and selling in the shop.
#include "LifeScreensFixture.h"

#include "base/CareerOptions.h"
#include "career/ShopItem.h"
#include "career/Sponsor.h"
#include "data/Person.h"
#include "screens/FinanceScreen.h"
#include "screens/ScreenServices.h"
#include "shell/Cash.h"
#include "shell/EventDispatch.h"

namespace {

// Sets up a player's week in the database, runs the weekly finances or the finance screen on it,
// and compares the result with sums worked out by hand. The fixture starts from a week without
// income or spending, and its setters then add a wage, spending shares, relations or match
// ratings. Weekly runs are judged by cash, stored values, news rows and log lines; screen tests
// first build these panels and then read the gadgets. The screen functions take their figures from
// the database, so a test writes its values before it calls SetUpSpendSliders() or
// UpdateAssetsAndLifestyle().
const std::vector<std::string> kFinancePanels = {"pan_disposable", "pan_finances", "pan_shop",
                                                 "pan_sponsors",   "pan_lifestyle", "pan_assets"};

class FinanceScreenTest : public LifeScreensTest {
protected:
    void SetUp() override
    {
        LifeScreensTest::SetUp();
        // The top rank is a global and not part of the database, so it is kept here for TearDown()
        // to put back.
        previousTopRank = gTopGlobalRank;
        gShopCategory = CSHOPITEM_GYM;
        // No sum of slider shares can be negative, so a total left over from an earlier test
        // cannot pass for the current one.
        gStoredSpendTotal = -999999.0f;
        // A plain week: no shares spent, no deals, no partner, nothing owned; an even ranking.
        gDB.Query("UPDATE finances SET cash = 0, spendfamily = 0, spendfriends = 0, spendgirlfriend = 0, "
                  "spendlifestyle = 0, spendcharity = 0, shirtsales = 0");
        gDB.Query("UPDATE sponsor SET amount = 0");
        gDB.Query("UPDATE shopitems SET owned = 0");
        gDB.Query("UPDATE gamedata SET stablesize = 0");
        // Row 7 is the partner, row 10 holds the number of children in its details, and row 11 is
        // the lifestyle meter.
        gDB.Query("UPDATE relations SET relationship = 0, details = 0 WHERE id IN (7, 10, 11)");
        gTopGlobalRank = 100.0f;
        // His rank equals the top rank of 100, which gives the world status of 100 that the shirt
        // sums below count on.
        SetPerson("person", "globalrankF", "100");
    }
    void TearDown() override
    {
        gTopGlobalRank = previousTopRank;
        LifeScreensTest::TearDown();
    }

    // The value goes into the SQL as it stands, so a text value would have to bring its own
    // quotes.
    static void SetPerson(const std::string& table, const std::string& column, const std::string& value)
    {
        gDB.Query("UPDATE " + table + " SET " + column + " = " + value + " WHERE id = " + Me());
    }
    static void SetWage(int wage) { SetPerson("personcontract", "wage", std::to_string(wage)); }
    // The shares are percentages of the week's net. What they leave of 100 stays in cash.
    static void SetShares(int family, int friends, int partner, int lifestyle, int charity)
    {
        gDB.Query("UPDATE finances SET spendfamily = " + std::to_string(family) + ", spendfriends = " +
                  std::to_string(friends) + ", spendgirlfriend = " + std::to_string(partner) + ", spendlifestyle = " +
                  std::to_string(lifestyle) + ", spendcharity = " + std::to_string(charity));
    }
    // The id picks the relation: the tests use 3 for the fans, 7 for the partner and 11 for the
    // lifestyle meter. A partner at 0 counts as no partner.
    static void SetRelation(int id, float value) { SetDbFloat("relations", "relationship", value, id); }
    // His match ratings: the club average from the league row, an international average of 1.5 (so the
    // shirts' random part is always 1).
    static void SetRatings(int clubStarts, int clubRatingSum)
    {
        // The averagerating column holds a sum that is divided by the matches played. A sum of 80
        // over 10 starts is a rating of 8, and the international 3 over 2 starts gives the 1.5.
        SetPerson("personstatsleague", "started", std::to_string(clubStarts));
        SetPerson("personstatsleague", "sub", "0");
        SetPerson("personstatsleague", "averagerating", std::to_string(clubRatingSum));
        // Cup and continental matches are emptied so that the club average rests on the league row
        // alone.
        for (const char* table : {"personstatscup", "personstatscontinent"})
            gDB.Query(std::string("UPDATE ") + table + " SET started = 0, sub = 0, averagerating = 0 WHERE id = " + Me());
        SetPerson("personstatsinternational", "started", "2");
        SetPerson("personstatsinternational", "sub", "0");
        SetPerson("personstatsinternational", "averagerating", "3");
    }
    static int Shirts() { return GetDbInt("shirtsales", "finances", gMyPersonId); }
    static int NewsRows(const std::string& key)
    {
        return std::stoi(Value("SELECT count() FROM news WHERE content = '" + GetLocaleText(key) + "'"));
    }
    int SliderValue(const vex_TSliderPtr& slider) const { return slider->GetValue(); }
    // Family, friends, partner, lifestyle, charity: the same order as StoredShares(), so both can
    // be compared with one expected list.
    std::vector<int> Sliders() const
    {
        return {gh_pan_disposable_sld_family->GetValue(), gh_pan_disposable_sld_friends->GetValue(),
                gh_pan_disposable_sld_girlfriend->GetValue(), gh_pan_disposable_sld_lifestyle->GetValue(),
                gh_pan_disposable_sld_charity->GetValue()};
    }
    static std::vector<int> StoredShares()
    {
        std::vector<int> shares;
        for (const char* column : {"spendfamily", "spendfriends", "spendgirlfriend", "spendlifestyle", "spendcharity"})
            shares.push_back(GetDbInt(column, "finances", gMyPersonId));
        return shares;
    }
    // The shop row of the item with that id in the category on show.
    static int ShopRow(int id)
    {
        for (int row = 0; row < gh_pan_shop_tbl_shopitems->CountItems(); ++row)
            if (gh_pan_shop_tbl_shopitems->GetData(row) == id) return row;
        // -1 when the item is not in the category on show. As a selection -1 means no row, so the
        // right category has to be open before this is called.
        return -1;
    }
    static int FirstItemOfType(int type)
    {
        // The cheapest item of the type, since the rows are ordered by value.
        return std::stoi(Value("SELECT id FROM shopitems WHERE itemtype = " + std::to_string(type) + " ORDER BY value LIMIT 1"));
    }

    float previousTopRank = 0;
};

TEST_F(FinanceScreenTest, ShirtsSellByStandingFansAndRatingsAndTheWeeksNetReachesCash)
{
    struct TCase {
        const char* what;
        int wage, strength, fans, clubRatingSum, shirts;
    };
    // (world status 100 + 1) x fans / 10 x club rating, cut, tenths.
    const TCase cases[] = {
        {"a strong club", 5000, 85, 50, 80, 404},
        {"a club below 80 halves them", 5000, 79, 50, 80, 202},
        {"a wage of 100 sells none", 100, 85, 50, 80, 0},
        {"a wage just above sells", 101, 85, 50, 80, 404},
        {"never beyond 100000", 5000, 85, 100, 80000000, 100000},
        {"no fans, no shirts", 5000, 85, 0, 80, 0},
    };
    for (const TCase& c : cases) {
        SetWage(c.wage);
        gDB.Query("UPDATE club SET strength = " + std::to_string(c.strength) + " WHERE id = " + std::to_string(kMyClub));
        SetRelation(3, static_cast<float>(c.fans));
        SetRatings(10, c.clubRatingSum);
        // Cash is brought back to 0 in each round, so that what is there afterwards is the net of
        // this week alone.
        ChangeCash(-GetCash(), 0);
        DoWeeklyFinances();
        EXPECT_EQ(Shirts(), c.shirts) << c.what;
        // Nothing spent: wage and five a shirt, less the living costs of one.
        EXPECT_EQ(GetCash(), c.wage + 5 * c.shirts - c.wage / 20) << c.what;
    }
}

TEST_F(FinanceScreenTest, TheSlidersShareOutTheNetAndTheLifestyleMeterMoves)
{
    SetWage(2000);
    SetRelation(3, 0);  // no shirts
    // The partner's 30 percent does not count while there is no partner, so 10 + 20 + 5 + 15 = 50
    // percent is spent and 950 of the 1900 stays.
    SetShares(10, 20, 30, 5, 15);
    // Net 2000 - 100 living costs = 1900; half goes on family, friends, lifestyle and charity.
    SetRelation(11, 4);
    DoWeeklyFinances();
    EXPECT_EQ(GetCash(), 950);
    // Spending moves family, friends, fans and media; without a partner only the endings of the week touch her.
    std::vector<std::string> parties;
    // The prefix is 19 characters long, so what remains is the id of the relation. The list keeps
    // the order in which the relations were moved.
    for (const std::string& line : Logged("UpdateRelationship:")) parties.push_back(line.substr(19));
    EXPECT_EQ(parties, (std::vector<std::string>{"5", "6", "3", "8", "7", "7", "11"}));
    // A lifestyle share of 5 is above half the meter's 4.
    EXPECT_EQ(Logged("Increase lifestylemeter:"), std::vector<std::string>{"Increase lifestylemeter:0.25"});

    // With a partner her share goes too, and living costs double: 1800 net, 20 percent left.
    log.clear();
    SetRelation(7, 60);
    SetRelation(11, 30);
    ChangeCash(-GetCash(), 0);
    DoWeeklyFinances();
    // Living costs are now 200 and the shares add up to 80 percent, so a fifth of 1800 is left.
    EXPECT_EQ(GetCash(), 360);
    parties.clear();
    for (const std::string& line : Logged("UpdateRelationship:")) parties.push_back(line.substr(19));
    EXPECT_EQ(parties, (std::vector<std::string>{"5", "6", "3", "8", "7", "7", "7", "11"}));
    // The share is still 5, but half of the meter's 30 is 15, so the meter falls this time.
    EXPECT_EQ(Logged("Decrease lifestylemeter:"), std::vector<std::string>{"Decrease lifestylemeter:-0.50"});
}

TEST_F(FinanceScreenTest, AWeekWithoutANetSpendsNothingAndWearsTheLifestyleMeter)
{
    SetWage(0);
    SetShares(50, 50, 0, 0, 0);
    // Each unit of stable size costs 1000 a week. With no wage, no shirts and no sponsors the
    // week's net is -2000.
    gDB.Query("UPDATE gamedata SET stablesize = 2");
    ChangeCash(1500 - GetCash(), 0);
    SetRelation(11, 40);
    DoWeeklyFinances();
    // 2000 of stable costs taken from 1500: the cash stops at 0.
    EXPECT_EQ(GetCash(), 0);
    // The shares of 50 and 50 are set, yet neither the family nor the media relation moves,
    // because there is no net to spend.
    EXPECT_EQ(Logged("UpdateRelationship:5"), std::vector<std::string>{});
    EXPECT_EQ(Logged("UpdateRelationship:8"), std::vector<std::string>{});
    // L / 40 off the meter.
    EXPECT_EQ(Logged("Decrease lifestylemeter:"), std::vector<std::string>{"Decrease lifestylemeter:-1.00"});
}

TEST_F(FinanceScreenTest, EachWeekKeepsOneNewsItemOfItsKindAndMondayGivesTheFreeTimeBack)
{
    SetWage(1000);
    // Run twice so that the second run has to replace the news item of the first instead of adding
    // another.
    DoWeeklyFinances();
    DoWeeklyFinances();
    EXPECT_EQ(NewsRows("CNEWS_FINANCESUPDATED"), 1);

    // Three sponsors with an amount take 15 off the full 100. The second reset gives 85 again, so
    // the value is worked out afresh and not lowered from the last one.
    gDB.Query("UPDATE sponsor SET amount = 10000 WHERE id IN (1, 4, 9)");
    SetHealth("freetime", 12.5f);
    ResetWeeklyFreeTime();
    ResetWeeklyFreeTime();
    EXPECT_FLOAT_EQ(Health("freetime"), 85.0f);
    EXPECT_EQ(NewsRows("CNEWS_FREETIMEUPDATED"), 1);
    // The free time news replaces only its own kind: the finance item from before is still there.
    EXPECT_EQ(NewsRows("CNEWS_FINANCESUPDATED"), 1);
    gDB.Query("UPDATE sponsor SET amount = 0");
    ResetWeeklyFreeTime();
    EXPECT_FLOAT_EQ(Health("freetime"), 100.0f);
}

TEST_F(FinanceScreenTest, ARaisedSliderMakesTheOthersGiveWayInTurn)
{
    struct TCase {
        const char* what;
        bool partner;
        std::vector<int> start;
        int moved, to;
        std::vector<int> after;
    };
    // Slider numbers count from 1. In the first case the fourth slider goes to 40 and the total to
    // 130, so the three sliders at 30 lose 10 each. In the third the total is 110, and the excess
    // of 10 is shared as 5 and 5.
    const TCase cases[] = {
        {"three give ten each", true, {30, 30, 30, 0, 0}, 4, 40, {20, 20, 20, 40, 0}},
        {"sliders at 0 are skipped", false, {20, 0, 0, 30, 40}, 1, 50, {50, 0, 0, 20, 30}},
        {"after the last comes the first", true, {50, 50, 0, 0, 0}, 5, 10, {45, 45, 0, 0, 10}},
        {"within 100 nothing gives way", true, {10, 10, 10, 10, 10}, 2, 50, {10, 50, 10, 10, 10}},
    };
    BuildScreen("financescreen", kFinancePanels);
    const vex_TSliderPtr* sliders[] = {&gh_pan_disposable_sld_family, &gh_pan_disposable_sld_friends,
                                       &gh_pan_disposable_sld_girlfriend, &gh_pan_disposable_sld_lifestyle,
                                       &gh_pan_disposable_sld_charity};
    for (const TCase& c : cases) {
        // The partner has to be set before the sliders are filled, since without one her slider is
        // put to 0 and the start values would not match.
        SetRelation(7, c.partner ? 50.0f : 0.0f);
        SetShares(c.start[0], c.start[1], c.start[2], c.start[3], c.start[4]);
        SetUpSpendSliders();
        ASSERT_EQ(Sliders(), c.start) << c.what;
        (*sliders[c.moved - 1])->SetValue(c.to);
        BalanceSpendSliders(c.moved);
        EXPECT_EQ(Sliders(), c.after) << c.what;
        EXPECT_EQ(StoredShares(), c.after) << c.what;
        int total = 0;
        for (int v : c.after) total += v;
        EXPECT_EQ(gh_pan_disposable_prg_spendtotal->GetValue(), total) << c.what;
        EXPECT_EQ(gh_pan_disposable_lbl_familynum->GetText(), std::to_string(c.after[0]) + "%") << c.what;
    }
}

TEST_F(FinanceScreenTest, WithoutAPartnerHerSliderIsDimmedReadsNothingAndIgnoresMoves)
{
    BuildScreen("financescreen", kFinancePanels);
    // A share of 20 is stored for a partner who is not there. Setting up the sliders has to show 0
    // and write that 0 back to the database as well.
    SetShares(0, 0, 20, 0, 0);
    SetUpSpendSliders();
    const vex_TSliderPtr& partner = gh_pan_disposable_sld_girlfriend;
    EXPECT_FLOAT_EQ(partner->gAlpha, 0.5f);
    EXPECT_EQ(partner->GetValue(), 0);
    EXPECT_EQ(GetDbInt("spendgirlfriend", "finances", gMyPersonId), 0);
    // Moved by the mouse: the dispatcher leaves a dimmed slider alone.
    partner->SetValue(30);
    // The move goes through the event dispatcher here, not through a direct call to
    // BalanceSpendSliders(), because it is the dispatcher that checks the dimming.
    ProcessGUIEvents(nullptr);
    EXPECT_EQ(GetDbInt("spendgirlfriend", "finances", gMyPersonId), 0);

    SetRelation(7, 40);
    // Setting up again after the relation has changed is what lights the slider; the same move to
    // 30 is then stored.
    SetUpSpendSliders();
    EXPECT_FLOAT_EQ(partner->gAlpha, 1.0f);
    partner->SetValue(30);
    ProcessGUIEvents(nullptr);
    EXPECT_EQ(GetDbInt("spendgirlfriend", "finances", gMyPersonId), 30);
}

TEST_F(FinanceScreenTest, TheFinanceTableAddsUpTheWeek)
{
    BuildScreen("financescreen", kFinancePanels);
    SetWage(2000);
    // Sponsor amounts are for a year: 52000 / 52 gives the 1000 in the table.
    gDB.Query("UPDATE sponsor SET amount = 52000 WHERE id = 2");
    gDB.Query("UPDATE finances SET shirtsales = 10");
    gDB.Query("UPDATE gamedata SET stablesize = 1");
    SetRelation(7, 30);
    gDB.Query("UPDATE relations SET details = 2 WHERE id = 10");
    const int property = FirstItemOfType(CSHOPITEM_PROPERTY);
    const int vehicle = FirstItemOfType(CSHOPITEM_VEHICLE);
    SetDbInt("shopitems", "owned", 1, property);
    SetDbInt("shopitems", "owned", 2, vehicle);
    SetShares(25, 25, 0, 0, 0);
    // Fills the finance table too, so everything the rows depend on is written before this call.
    SetUpSpendSliders();

    const vex_TTablePtr& table = gh_pan_finances_tbl_finances;
    ASSERT_EQ(table->CountItems(), 9);
    const auto money = [](int amount) { return TCurrency::GetString(gCurrencyCode, static_cast<float>(amount)); };
    const int propertyValue = GetDbInt("value", "shopitems", property);
    const int vehicleValue = GetDbInt("value", "shopitems", vehicle);
    // Income stands in the second column and costs in the third. The income is 2000 + 1000 + 50 =
    // 3050, and the living costs are a twentieth of the wage, doubled for the partner.
    const std::vector<std::vector<std::string>> rows = {
        {"Wage", money(2000), ""},
        {"Sponsorship", money(1000), ""},
        {"Shirt Sales (10)", money(50), ""},
        {"Living Costs (2)", "", money(200)},
        {"Property Costs (1)", "", money(propertyValue / 200)},
        {"Vehicle Costs (2)", "", money(vehicleValue / 100)},
        {"Stable Costs (1)", "", money(1000)},
        {"Children (2)", "", money(200)},
        {"Total", money(3050), money(200 + propertyValue / 200 + vehicleValue / 100 + 1000 + 200)},
    };
    for (int r = 0; r < 9; ++r)
        for (int j = 0; j < 3; ++j) EXPECT_EQ(table->GetText(r, j), rows[r][j]) << r << "," << j;
    // The 1400 is made of 200 living costs, 1000 for the stable and 200 for the children.
    const int balance = 3050 - (1400 + propertyValue / 200 + vehicleValue / 100);
    EXPECT_EQ(GetWeeklyBalance(), balance);
    EXPECT_EQ(gh_pan_finances_lbl_total->GetText(), "Weekly balance: " + money(balance));
    // Half of a positive balance is spent, the rest saved.
    const float positive = static_cast<float>(std::max(balance, 0));
    const auto amount = [](float value) { return TCurrency::GetString(gCurrencyCode, value); };
    EXPECT_EQ(gh_pan_disposable_lbl_totalspend2->GetText(), amount(positive / 100.0f * 50.0f));
    EXPECT_EQ(gh_pan_disposable_lbl_totalsave2->GetText(), amount(positive - positive / 100.0f * 50.0f));
    EXPECT_EQ(gh_pan_sponsors_tbl_sponsors->CountItems(), 11);
}

TEST_F(FinanceScreenTest, BuyingPaysThePriceAndSellingGivesHalfForAVehicle)
{
    BuildScreen("financescreen", kFinancePanels);
    SetUpSpendSliders();
    struct TCase {
        int type;
        int sellDivisor;
    };
    // The gym comes last so that its category is still open for the title check at the end, where
    // the next step has to wrap round to the vehicles.
    for (const TCase& c : {TCase{CSHOPITEM_VEHICLE, 2}, TCase{CSHOPITEM_PROPERTY, 1}, TCase{CSHOPITEM_GYM, 1}}) {
        while (gShopCategory != c.type) NextShopCategory();
        const int id = FirstItemOfType(c.type);
        const int price = GetDbInt("value", "shopitems", id);
        // Cash is set to the price plus 7, so the 7 left after buying shows that exactly the price
        // was paid, and it is too little to buy a second one.
        ChangeCash(price + 7 - GetCash(), 0);
        gh_pan_shop_tbl_shopitems->SelectItem(ShopRow(id));
        messages.clear();
        ButtonShopBuy();
        EXPECT_EQ(GetCash(), 7) << c.type;
        EXPECT_EQ(GetDbInt("owned", "shopitems", id), 1) << c.type;
        EXPECT_EQ(messages, (std::vector<std::string>{"CMESSAGE_SHOP_PURCHASECHECK", "CMESSAGE_SHOP_PURCHASED"}));
        // The screen was filled again: the table shows one owned.
        EXPECT_EQ(gh_pan_shop_tbl_shopitems->GetText(ShopRow(id), 2), "1") << c.type;

        // Too dear now: refused, nothing changes.
        gh_pan_shop_tbl_shopitems->SelectItem(ShopRow(id));
        messages.clear();
        ButtonShopBuy();
        EXPECT_EQ(messages, (std::vector<std::string>{"CMESSAGE_SHOP_PURCHASECHECK", "CMESSAGE_NOFUNDS"}));
        EXPECT_EQ(GetDbInt("owned", "shopitems", id), 1) << c.type;

        gh_pan_shop_tbl_shopitems->SelectItem(ShopRow(id));
        ButtonShopSell();
        // A vehicle gives back half its price, with the fraction dropped; property and gym
        // equipment give back all of it.
        EXPECT_EQ(GetCash(), 7 + price / c.sellDivisor) << c.type;
        EXPECT_EQ(GetDbInt("owned", "shopitems", id), 0) << c.type;

        // Nothing left to sell.
        gh_pan_shop_tbl_shopitems->SelectItem(ShopRow(id));
        messages.clear();
        ButtonShopSell();
        EXPECT_EQ(messages, std::vector<std::string>{"CMESSAGE_SHOP_NOTOWNED"});
    }
    // No row selected: only the screen is filled again.
    gh_pan_shop_tbl_shopitems->SelectItem(-1);
    messages.clear();
    const int cash = GetCash();
    ButtonShopBuy();
    ButtonShopSell();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(GetCash(), cash);
    // The categories go round.
    EXPECT_EQ(gh_pan_shop_lbl_title->GetText(), "Gym Equipment");
    NextShopCategory();
    EXPECT_EQ(gh_pan_shop_lbl_title->GetText(), "Vehicles");
}

// The relationship and the things owned each make up half of the bar. A relationship of 40 with
// nothing owned gives 20, and 100 with everything owned gives 100.
TEST_F(FinanceScreenTest, TheLifestyleMeterWeighsTheRelationshipAndWhatHeOwns)
{
    BuildScreen("financescreen", kFinancePanels);
    struct TCase {
        const char* what;
        float lifestyle;
        bool ownAll;
        bool emptyShop;
        int bar;
        const char* label;
    };
    const TCase cases[] = {
        {"nothing at all", 0, false, false, 2, "Frugal"},
        {"half the relationship", 40, false, false, 20, "Refined"},
        {"everything owned", 100, true, false, 100, "Superstar"},
        {"a shop without vehicles or property gives no share", 40, true, true, 20, "Refined"},
    };
    for (const TCase& c : cases) {
        SetRelation(11, c.lifestyle);
        gDB.Query(std::string("UPDATE shopitems SET owned = ") + (c.ownAll ? "1" : "0"));
        if (c.emptyShop) gDB.Query("DELETE FROM shopitems WHERE itemtype IN (1, 2)");
        UpdateAssetsAndLifestyle();
        EXPECT_EQ(gh_pan_lifestyle_prg_lifestyle->GetValue(), c.bar) << c.what;
        EXPECT_EQ(gh_pan_lifestyle_lbl_lifestyle->GetText(), c.label) << c.what;
    }
    // Read after the last case, when the bar is back at 20, so an award once given is not taken
    // away when the lifestyle drops.
    EXPECT_GT(std::stoi(Value("SELECT awarded FROM achievements WHERE id = 45")), 0);
    EXPECT_EQ(gh_pan_assets_lbl_assets1->GetText(), "Total Assets:");
}

} // namespace
