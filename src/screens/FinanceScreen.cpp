// The finance screen: the weekly finance table, the spending sliders, the assets and lifestyle meter, the
// sponsor panel and the shop.
#include "screens/FinanceScreen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "base/Localisation.h"
#include "base/MessageBox.h"
#include "base/ProgramValues.h"
#include "base/UserIdentity.h"
#include "career/Achievement.h"
#include "career/Currency.h"
#include "career/ShopItem.h"
#include "career/Sponsor.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "gui/GuiManager.h"
#include "gui/Slider.h"
#include "platform/Log.h"
#include "screens/Relations.h"
#include "screens/ScreenGadgets.h"
#include "screens/ScreenHelpers.h"
#include "screens/Training.h"
#include "shell/Cash.h"
#include "shell/ScreenSwitching.h"

int gShopCategory = CSHOPITEM_GYM;
// A value no sum of sliders can equal, so the first BalanceSpendSliders writes the shares to the
// database whatever the total is.
float gStoredSpendTotal = -999999.0f;

namespace {

constexpr int kSpendSliders = 5;
constexpr int kPartnerSlider = 3;
constexpr int kPartnerRelation = 7;
constexpr int kLifestyleRelation = 11;
constexpr int kLifestyleAchievement = 45;

// The five spending columns of table finances, in slider order.
const char* const kSpendColumns[kSpendSliders] = {"spendfamily", "spendfriends", "spendgirlfriend", "spendlifestyle",
                                                  "spendcharity"};

const vex_TSliderPtr& SpendSlider(int n)
{
    // Holds the addresses of the global handles rather than copies, so gadgets created after the
    // first call are still found. n must be 1 to 5, and the order has to match kSpendColumns and
    // SpendLabel.
    static const std::array<const vex_TSliderPtr*, kSpendSliders> sliders = {
        &gh_pan_disposable_sld_family, &gh_pan_disposable_sld_friends, &gh_pan_disposable_sld_girlfriend,
        &gh_pan_disposable_sld_lifestyle, &gh_pan_disposable_sld_charity};
    return *sliders[static_cast<size_t>(n - 1)];
}

const vex_TLabelPtr& SpendLabel(int n)
{
    static const std::array<const vex_TLabelPtr*, kSpendSliders> labels = {
        &gh_pan_disposable_lbl_familynum, &gh_pan_disposable_lbl_friendsnum, &gh_pan_disposable_lbl_girlfriendnum,
        &gh_pan_disposable_lbl_lifestylenum, &gh_pan_disposable_lbl_charitynum};
    return *labels[static_cast<size_t>(n - 1)];
}

int SliderValue(int n) { return SpendSlider(n) ? SpendSlider(n)->GetValue() : 0; }

std::string Money(double amount) { return TCurrency::GetString(gCurrencyCode, static_cast<float>(amount)); }

void SetLabel(const vex_TLabelPtr& label, const std::string& text)
{
    if (label) label->SetText(text);
}

int Wage() { return GetDbInt("wage", "personcontract", gMyPersonId); }
int Sponsorship() { return TSponsor::GetSponsorshipTotal() / 52; }
int ShirtSales() { return GetDbInt("shirtsales", "finances", gMyPersonId); }
bool HasPartner() { return GetDbFloat("relationship", "relations", kPartnerRelation) > 0.0f; }

// Sums and products are worked out in 64 bits and limited here, so a huge value stops at the int
// range instead of wrapping round.
int ClampToInt(int64_t value)
{
    return static_cast<int>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// Moves a shared panel to its place on the screen on show, in layout coordinates; other screens leave it.
struct TPanelPlace {
    const char* screen;
    int x, y;
};
template <size_t N> void PlaceByScreen(const vex_TPanelPtr& panel, const TPanelPlace (&places)[N])
{
    if (!panel) return;
    const std::string screen = CurrentScreenName();
    for (const TPanelPlace& place : places)
        if (screen == place.screen) panel->PositionGadget(place.x + gOffsetX, place.y + gOffsetY);
}

// The key of the lifestyle meter's band.
const char* LifestyleKey(float meter)
{
    struct TBand {
        float from;
        const char* key;
    };
    // Ordered from the highest start down, as the first band reached is taken: 72 fails 99, 90 and
    // 80 and gives lifestyle_Extravagant. Below 5 no band fits and the answer is lifestyle_Frugal.
    static const TBand bands[] = {
        {99, "lifestyle_SuperStar"}, {90, "lifestyle_Excessive"},    {80, "lifestyle_Lavish"},
        {70, "lifestyle_Extravagant"}, {60, "lifestyle_Elegant"},    {45, "lifestyle_Rich"},
        {30, "lifestyle_Ostentatious"}, {20, "lifestyle_Refined"},   {10, "lifestyle_Unremarkable"},
        {5, "lifestyle_Ordinary"}};
    for (const TBand& band : bands)
        if (meter >= band.from) return band.key;
    return "lifestyle_Frugal";
}

const char* CategoryTitle(int category)
{
    if (category == CSHOPITEM_VEHICLE) return "Vehicles";
    if (category == CSHOPITEM_PROPERTY) return "Property";
    return "Gym Equipment";
}

// The shop table's selected row, -1 when none.
int SelectedShopRow() { return gh_pan_shop_tbl_shopitems ? gh_pan_shop_tbl_shopitems->SelectedItem() : -1; }

} // namespace

// Refreshes the whole finance screen, which is why buying and selling end here. The sliders are
// loaded from the database before UpdateSpendLabels, since the labels and the total bar read the
// sliders and not the stored shares.
int SetUpSpendSliders()
{
    UpdateMenuBar();
    for (int n = 1; n <= kSpendSliders; ++n)
        SetUpSlider(SpendSlider(n), 0, 50, GetDbInt(kSpendColumns[n - 1], "finances", gMyPersonId), 1);
    UpdateSpendLabels();
    FillShopTable();
    UpdateAssetsAndLifestyle();
    TSponsor::PopulateTable();
    return 0;
}

// Brings the total of the shares down to 100 by taking one point at a time from the other sliders
// in turn, starting after the moved one. With the first slider moved to 50 and the others at 30,
// 20, 0 and 10 the total is 110; the ten points come off the second, third and fifth in rotation,
// leaving 26, 17, 0 and 7. The moved slider keeps its value.
int BalanceSpendSliders(int moved)
{
    int i = moved % kSpendSliders + 1;
    // A pass over the other four that lowers nothing ends the loop, so odd slider ranges cannot hang it.
    int idleSteps = 0;
    while (GetSpendTotal() > 100 && idleSteps < kSpendSliders) {
        const vex_TSliderPtr& slider = SpendSlider(i);
        if (i != moved && slider && slider->GetValue() > 0) {
            slider->SetValue(slider->GetValue() - 1);
            // Forces the write below. Moving points from one slider to another can end on the same
            // total of 100 that was stored before, and comparing totals alone would miss it.
            gStoredSpendTotal = 0;
            idleSteps = 0;
        } else {
            ++idleSteps;
        }
        DrainGuiEvents();
        i = i % kSpendSliders + 1;
    }
    const int total = GetSpendTotal();
    if (static_cast<float>(total) != gStoredSpendTotal) {
        gDB.Query("BEGIN;");
        for (int n = 1; n <= kSpendSliders; ++n)
            SetDbInt("finances", kSpendColumns[n - 1], SliderValue(n), gMyPersonId);
        gDB.Query("COMMIT;");
        UpdateSpendLabels();
        gStoredSpendTotal = static_cast<float>(total);
    }
    return 0;
}

// Also repaints the total bar, and UpdateFinancesPanel reads the share back from that bar, so this
// is more than a plain sum.
int GetSpendTotal()
{
    int total = 0;
    for (int n = 1; n <= kSpendSliders; ++n) total += SliderValue(n);
    if (const vex_TProgressBarPtr& bar = gh_pan_disposable_prg_spendtotal) {
        // Yellow at 0 turning red at 100; a total passing 100 while the sliders rebalance stays red.
        const int green = std::max(0, static_cast<int>(255.0f - 2.555f * static_cast<float>(total)));
        bar->SetColour(255, green, 0, 1);
        bar->SetText(std::to_string(total) + "%");
        bar->SetValue(total);
    }
    return total;
}

int UpdateSpendLabels()
{
    // Goes first because it may set the partner share to 0, which the labels and the balance panel
    // then have to show.
    UpdatePartnerSlider();
    for (int n = 1; n <= kSpendSliders; ++n) SetLabel(SpendLabel(n), std::to_string(SliderValue(n)) + "%");
    UpdateFinancesPanel();
    return 0;
}

// Without a partner the share is forced to 0 in both the database and the slider, and the slider
// is dimmed; with one the slider gets full alpha again but its value is left as it was.
int UpdatePartnerSlider()
{
    const vex_TSliderPtr& slider = SpendSlider(kPartnerSlider);
    if (HasPartner()) {
        if (slider) slider->SetAlpha(1.0f);
        return 0;
    }
    // Without a window the stored share stands for the slider's value.
    const int value = slider ? slider->GetValue() : GetDbInt("spendgirlfriend", "finances", gMyPersonId);
    if (value != 0) SetDbInt("finances", "spendgirlfriend", 0, gMyPersonId);
    if (slider) {
        // Dimmed first, so the value change it raises is ignored by the dispatcher.
        slider->SetAlpha(0.5f);
        slider->SetValue(0);
    }
    return 0;
}

// The division comes before the doubling: a wage of 1,010 gives 50, and 100 with a partner rather
// than 101.
int GetLivingCosts() { return Wage() / 20 * (HasPartner() ? 2 : 1); }

int GetVehicleCosts() { return TShopItem::GetValueOfItemsOwned(CSHOPITEM_VEHICLE) / 100; }

int GetPropertyCosts() { return TShopItem::GetValueOfItemsOwned(CSHOPITEM_PROPERTY) / 200; }

// The widening to 64 bits happens before the multiplication, as a stable size above 2,147,483
// would overflow an int.
int GetStableCosts() { return ClampToInt(static_cast<int64_t>(GetDbInt("stablesize", "gamedata", 1)) * 1000); }

int GetChildrenCosts() { return ClampToInt(static_cast<int64_t>(GetChildrenCount()) * (Wage() / 20)); }

// May be negative. A wage of 2,000, sponsorship of 300 and 100 shirts at 5 give 2,800; living
// costs of 200 with a partner, property 500, vehicles 300, a stable of size 1 and one child at 100
// cost 2,100, leaving 700.
int GetWeeklyBalance()
{
    const int64_t income = static_cast<int64_t>(Wage()) + Sponsorship() + 5 * static_cast<int64_t>(ShirtSales());
    const int64_t costs = static_cast<int64_t>(GetLivingCosts()) + GetPropertyCosts() + GetVehicleCosts() +
                          GetStableCosts() + GetChildrenCosts();
    return ClampToInt(income - costs);
}

int UpdateFinancesPanel()
{
    if (gh_pan_finances) gh_pan_finances->Show();
    static const TPanelPlace places[] = {
        {"financescreen", 10, 70}, {"contractscreen", 535, 70}, {"incidentscreen", 540, 70}};
    PlaceByScreen(gh_pan_finances, places);

    const int wage = Wage();
    const int sponsorship = Sponsorship();
    const int shirts = ShirtSales();
    const int64_t shirtIncome = 5 * static_cast<int64_t>(shirts);
    const int living = GetLivingCosts();
    const int property = GetPropertyCosts();
    const int vehicles = GetVehicleCosts();
    const int stable = GetStableCosts();
    const int children = GetChildrenCosts();
    const auto counted = [](const char* key, int count) {
        return GetLocaleText(key) + " (" + std::to_string(count) + ")";
    };
    if (const vex_TTablePtr& table = gh_pan_finances_tbl_finances) {
        table->ClearItems();
        table->AddItem({GetLocaleText("Wage"), Money(wage), ""}, 0);
        table->AddItem({GetLocaleText("Sponsorship"), Money(sponsorship), ""}, 0);
        table->AddItem({counted("Shirt Sales", shirts), Money(static_cast<double>(shirtIncome)), ""}, 0);
        table->AddItem({counted("Living Costs", HasPartner() ? 2 : 1), "", Money(living)}, 0);
        const int propertyCount = TShopItem::CountItemsOwned(CSHOPITEM_PROPERTY);
        const int vehicleCount = TShopItem::CountItemsOwned(CSHOPITEM_VEHICLE);
        table->AddItem({counted("Property Costs", propertyCount), "", Money(property)}, 0);
        table->AddItem({counted("Vehicle Costs", vehicleCount), "", Money(vehicles)}, 0);
        table->AddItem({counted("Stable Costs", GetDbInt("stablesize", "gamedata", 1)), "", Money(stable)}, 0);
        table->AddItem({counted("Children", GetChildrenCount()), "", Money(children)}, 0);
        // These sums use the same terms as GetWeeklyBalance, so a new kind of income or cost
        // belongs in both places as well as in a row of its own.
        const double income = static_cast<double>(wage) + sponsorship + static_cast<double>(shirtIncome);
        const double costs = static_cast<double>(living) + property + vehicles + stable + children;
        table->AddItem({GetLocaleText("Total"), Money(income), Money(costs)}, 0);
    }
    const int balance = GetWeeklyBalance();
    SetLabel(gh_pan_finances_lbl_total, GetLocaleText("finance_Balance") + ": " + Money(balance));

    GetSpendTotal();
    // A deficit leaves nothing to spend or save. With a balance of 700 and a share of 40, 280 is
    // spent and 420 saved; without the bar the share is 0 and all of it is saved.
    const float disposable = static_cast<float>(std::max(balance, 0));
    const int share = gh_pan_disposable_prg_spendtotal ? gh_pan_disposable_prg_spendtotal->GetValue() : 0;
    const float spend = disposable / 100.0f * static_cast<float>(share);
    SetLabel(gh_pan_disposable_lbl_totalspend1, GetLocaleText("Spend") + ": ");
    SetLabel(gh_pan_disposable_lbl_totalspend2, Money(spend));
    SetLabel(gh_pan_disposable_lbl_totalsave1, GetLocaleText("Save") + ": ");
    SetLabel(gh_pan_disposable_lbl_totalsave2, Money(disposable - spend));
    DrainGuiEvents();
    return 0;
}

float GetLifestyleMeter()
{
    // Half the worth of the whole shop; a shop without vehicles or property gives no share at all.
    const int half = TShopItem::GetValueOfItemsAll() / 2;
    // Owning half the shop's worth already gives a share of 100. In a shop worth 1,000,000, items
    // worth 200,000 give 40; with a relationship of 60 the meter is 30 + 20 = 50. Owning more
    // pushes the share past 100, and the clamp below then holds the meter at 100.
    const float share =
        half > 0 ? static_cast<float>(TShopItem::GetValueOfItemsOwned(0)) / static_cast<float>(half) * 100.0f : 0.0f;
    const float meter = GetDbFloat("relationship", "relations", kLifestyleRelation) * 0.5f + share / 2.0f;
    return std::clamp(meter, 2.0f, 100.0f);
}

int UpdateAssetsAndLifestyle()
{
    const int64_t cash = GetCash();
    const int64_t vehicles = TShopItem::GetValueOfItemsOwned(CSHOPITEM_VEHICLE);
    const int64_t property = TShopItem::GetValueOfItemsOwned(CSHOPITEM_PROPERTY);
    SetLabel(gh_pan_assets_lbl_cash1, GetLocaleText("Cash") + ":");
    SetLabel(gh_pan_assets_lbl_vehicles1, GetLocaleText("Vehicles") + ":");
    SetLabel(gh_pan_assets_lbl_properties1, GetLocaleText("Property") + ":");
    SetLabel(gh_pan_assets_lbl_assets1, GetLocaleText("Total Assets") + ":");
    SetLabel(gh_pan_assets_lbl_cash2, Money(static_cast<double>(cash)));
    SetLabel(gh_pan_assets_lbl_vehicles2, Money(static_cast<double>(vehicles)));
    SetLabel(gh_pan_assets_lbl_properties2, Money(static_cast<double>(property)));
    SetLabel(gh_pan_assets_lbl_assets2, Money(static_cast<double>(cash + vehicles + property)));

    const float meter = GetLifestyleMeter();
    if (gh_pan_lifestyle_prg_lifestyle) gh_pan_lifestyle_prg_lifestyle->SetValue(static_cast<int>(meter));
    // Tested at each refresh with the exact meter, not the whole number on the bar: 99.5 shows as
    // 99 but passes.
    if (meter > 99.0f) TAchievement::CheckAchievement(kLifestyleAchievement);
    SetLabel(gh_pan_lifestyle_lbl_lifestyle, GetLocaleText(LifestyleKey(meter)));
    return 0;
}

int FillShopTable()
{
    SetLabel(gh_pan_shop_lbl_title, GetLocaleText(CategoryTitle(gShopCategory)));
    if (gh_pan_shop_btn_itemtype) gh_pan_shop_btn_itemtype->SetText(GetLocaleText("Change Category"));
    TShopItem::SelectShopItems(gShopCategory);
    if (const vex_TTablePtr& table = gh_pan_shop_tbl_shopitems) {
        table->ClearItems();
        // Rows follow the order of gShopItemList, because buying and selling find the item by its
        // row number and not by the id stored with the row.
        for (const TShopItem& item : gShopItemList)
            table->AddItem({item.m_Name, Money(item.m_Value), std::to_string(item.m_Owned)}, item.m_Id);
    }
    DrainGuiEvents();
    return 0;
}

int NextShopCategory()
{
    // Relies on CSHOPITEM_GYM being the highest category and CSHOPITEM_VEHICLE the lowest, with
    // the rest one apart.
    gShopCategory = gShopCategory >= CSHOPITEM_GYM ? CSHOPITEM_VEHICLE : gShopCategory + 1;
    FillShopTable();
    return 0;
}

int ButtonShopBuy()
{
    const int row = SelectedShopRow();
    if (const TShopItem* item = TShopItem::GetSelectedItemFromList(row)) {
        // Copied before the purchase so the closing message does not depend on the list item after
        // BuySelectedItem has run.
        const std::string name = item->m_Name;
        const int price = item->m_Value;
        if (ShowMessage("CMESSAGE_SHOP_PURCHASECHECK", "", name, price) == 1 && TShopItem::BuySelectedItem(row) == 1)
            ShowMessage("CMESSAGE_SHOP_PURCHASED", "", name, price);
    }
    SetUpSpendSliders();
    return 0;
}

int ButtonShopSell()
{
    if (TShopItem* item = TShopItem::GetSelectedItemFromList(SelectedShopRow())) {
        if (item->m_Owned >= 1) {
            // Vehicles sell at half their value, cut to a whole number, so 25,001 brings 12,500;
            // other items bring the full price.
            const int price = item->m_ItemType == CSHOPITEM_VEHICLE ? item->m_Value / 2 : item->m_Value;
            if (ShowMessage("CMESSAGE_SHOP_SELLCHECK", "", item->m_Name, price) == 1) {
                ChangeCash(price, 1);
                --item->m_Owned;
                // The count has to reach the database before SetUpSpendSliders below, which
                // selects the shop items anew for the table.
                item->UpdateOwnedInDatabase();
                ShowMessage("CMESSAGE_SHOP_SOLD", "", item->m_Name, price);
            }
        } else {
            ShowMessage("CMESSAGE_SHOP_NOTOWNED");
        }
    }
    SetUpSpendSliders();
    return 0;
}

