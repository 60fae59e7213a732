// Sponsorship deals of the user's player and the sponsors relationship that follows them.
#include "career/Sponsor.h"

#include <sqlite3.h>

#include <climits>
#include <cstdint>

#include "base/Localisation.h"
#include "base/ProgramValues.h"
#include "career/Achievement.h"
#include "career/Currency.h"
#include "career/NewsItem.h"
#include "data/ListSort.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "gui/GuiEvent.h"
#include "gui/GuiManager.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "screens/ScreenGadgets.h"

// Rebuilt from the sponsor table by SelectSponsors, which the counting, totalling and cancelling
// methods all call. Code that keeps a deal across such a call needs its own shared reference.
TSponsorList gSponsorList;
// Read by TSponsor::Compare, where only mode 5 gives an order.
int gSponsorSortMode = 0;

namespace {

const int kSponsorsRelation = 4;
const int kNewDealAchievement = 52;
const int kAllDealsAchievement = 53;
// The news sound the expiry of a deal plays.
const int kExpiryNewsSound = 6;

// Indexed by sponsor type id less CSPONSORTYPE_FIRST, so the order must follow the ids and each
// type needs its key.
const char* const kSponsorTypeKeys[] = {
    "CSPONSOR_BOOTS",    "CSPONSOR_SPORTSDRINK", "CSPONSOR_CLOTHING_SPORTS", "CSPONSOR_CLOTHING_CASUAL",
    "CSPONSOR_JEWELRY",  "CSPONSOR_COSMETICS",   "CSPONSOR_FOOD",            "CSPONSOR_WATCH",
    "CSPONSOR_ELECTRONICS", "CSPONSOR_MOBILEPHONE", "CSPONSOR_CAR",
};

float SponsorsRelation() { return GetDbFloat("relationship", "relations", kSponsorsRelation); }

// SetDbFloat takes the two names in the opposite order to GetDbFloat.
void SetSponsorsRelation(float value) { SetDbFloat("relations", "relationship", value, kSponsorsRelation); }

} // namespace

// Wipes every deal and leaves one empty row per sponsor type. UpdateDatabase only updates rows by
// id, so a type without its row here could never store a deal.
int TSponsor::SetUpSponsorDatabase()
{
    WriteLog("SetUpSponsorDatabase");
    gDB.Query("BEGIN;");
    // Fails harmlessly on a new database.
    gDB.Query("DROP TABLE sponsor");
    gDB.Query("CREATE TABLE sponsor (id INTEGER UNIQUE NOT NULL PRIMARY KEY, exp_year INTEGER, exp_month INTEGER, "
              "exp_day INTEGER, amount INTEGER)");
    gDB.Query("COMMIT;");
    // One transaction around the inserts saves SQLite a separate commit for each row.
    gDB.Query("BEGIN;");
    for (int id = CSPONSORTYPE_FIRST; id <= CSPONSORTYPE_LAST; ++id)
        gDB.Query("INSERT INTO sponsor VALUES(" + std::to_string(id) + ", 0, 0, 0, 0)");
    gDB.Query("COMMIT;");
    return 0;
}

int TSponsor::SelectSponsors()
{
    gSponsorList.clear();
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT * FROM sponsor");
    while (gDB.StepQuery(stmt) == CSQL_ROW) {
        TDateTime expiry;
        expiry.Year = gDB.PInt(stmt, "exp_year");
        expiry.Month = gDB.PInt(stmt, "exp_month");
        expiry.Day = gDB.PInt(stmt, "exp_day");
        Create(gDB.PInt(stmt, "id"), expiry, gDB.PInt(stmt, "amount"));
    }
    gDB.FinalizeQuery(stmt);
    return 0;
}

// Brings the relationship into line with the deals: no deals forces it to 0, and a first deal
// lifts a value of 0.1 or less to 25. With deals and a relationship of 40, nothing changes.
int TSponsor::CheckSponsorRelationship()
{
    WriteLog("CheckSponsorRelationship");
    const int deals = CountSponsors();
    const float relation = SponsorsRelation();
    if (deals == 0 && relation > 0.0f) SetSponsorsRelation(0.0f);
    else if (deals > 0 && relation <= 0.1f) SetSponsorsRelation(25.0f);
    return 0;
}

// Adds the deal to gSponsorList only; the database is not touched. The random number is drawn anew
// on every load, which is what lets CancelRandomContract pick by sorting.
int TSponsor::Create(int id, const TDateTime& expiry, int amount)
{
    auto sponsor = std::make_shared<TSponsor>();
    sponsor->m_Id = id;
    sponsor->m_Name = GetSponsorTypeString(id);
    expiry.Copy(sponsor->m_DateExpiry);
    sponsor->m_Amount = amount;
    sponsor->m_RandNo = Rand(1, 1000);
    gSponsorList.push_back(sponsor);
    return 0;
}

std::string TSponsor::GetSponsorTypeString(int id)
{
    // Keeps an unknown id from indexing outside the key table.
    if (id < CSPONSORTYPE_FIRST || id > CSPONSORTYPE_LAST) return "";
    return GetLocaleText(kSponsorTypeKeys[id - CSPONSORTYPE_FIRST]);
}

int TSponsor::UpdateDatabase() const
{
    gDB.Query("UPDATE sponsor SET exp_year = " + std::to_string(m_DateExpiry.Year) +
              ", exp_month = " + std::to_string(m_DateExpiry.Month) + ", exp_day = " +
              std::to_string(m_DateExpiry.Day) + ", amount = " + std::to_string(m_Amount) +
              " WHERE id = " + std::to_string(m_Id));
    return 0;
}

int TSponsor::PopulateTable()
{
    // The panel is moved only on the two screens named here; on others it keeps its position.
    if (const vex_TPanelPtr& panel = gh_pan_sponsors) {
        panel->Show();
        const std::string screen = CurrentScreenName();
        if (screen == "financescreen") panel->PositionGadget(10 + gOffsetX, 310 + gOffsetY);
        else if (screen == "incidentscreen") panel->PositionGadget(540 + gOffsetX, 310 + gOffsetY);
    }
    SelectSponsors();
    const vex_TTablePtr& table = gh_pan_sponsors_tbl_sponsors;
    if (table) table->ClearItems();
    int64_t total = 0;
    for (const auto& sponsor : gSponsorList) {
        // Year 0 marks a type without a deal, so its row shows a blank expiry.
        const std::string expiry =
            sponsor->m_DateExpiry.Year >= 1 ? TDateTime::Get_String(sponsor->m_DateExpiry, "DD-MMM-YY") : "";
        const std::string amount = TCurrency::GetString(gCurrencyCode, static_cast<float>(sponsor->m_Amount));
        if (table) table->AddItem({sponsor->m_Name, expiry, amount}, sponsor->m_Id);
        total += sponsor->m_Amount;
    }
    if (gh_pan_sponsors_lbl_total)
        gh_pan_sponsors_lbl_total->SetText(GetLocaleText("Yearly Total") + ": " +
                                           TCurrency::GetString(gCurrencyCode, static_cast<float>(total)));
    // Filling the table raised the events a user's selection would.
    while (PollGuiEvent() != 0) {
    }
    return 0;
}

int TSponsor::CountSponsors()
{
    SelectSponsors();
    int deals = 0;
    for (const auto& sponsor : gSponsorList) deals += sponsor->m_Amount > 0;
    return deals;
}

// Sums in 64 bits and then clamps: two deals of 1,500,000,000 would give 2,147,483,647 instead of
// overflowing the int.
int TSponsor::GetSponsorshipTotal()
{
    SelectSponsors();
    int64_t total = 0;
    for (const auto& sponsor : gSponsorList) total += sponsor->m_Amount;
    if (total > INT_MAX) total = INT_MAX;
    if (total < INT_MIN) total = INT_MIN;
    return static_cast<int>(total);
}

// Shuffles the list by its random numbers and cancels the first deal with an amount above 0, so
// types without a deal are never picked. With no deals at all, nothing is cancelled.
int TSponsor::CancelRandomContract()
{
    WriteLog("CancelRandomContract");
    SelectSponsors();
    gSponsorSortMode = 5;
    SortList(gSponsorList, [](const auto& a, const auto& b) { return a->Compare(*b); });
    // Cancelling reloads gSponsorList, so the pick holds its own reference.
    std::shared_ptr<TSponsor> picked;
    for (const auto& sponsor : gSponsorList) {
        if (sponsor->m_Amount > 0) {
            picked = sponsor;
            break;
        }
    }
    if (picked) picked->CancelContract();
    // Replaces the shuffled list with a fresh load, even when nothing was cancelled.
    SelectSponsors();
    return 0;
}

int TSponsor::CheckSponsorExpiry()
{
    SelectSponsors();
    // Each cancellation reloads gSponsorList; the loop walks the list as it was loaded here.
    const TSponsorList loaded = gSponsorList;
    for (const auto& sponsor : loaded) {
        // Cancelled deals keep their row with a zero date, so without this test they would be
        // compared by that date.
        if (sponsor->m_Amount <= 0) continue;
        // A difference of zero passes, so a deal ends on its expiry date itself and not the day
        // after.
        if (TDateTime::Diff("D", sponsor->m_DateExpiry, gGameDate) < 0) continue;
        WriteLog("Sponsor expired:" + sponsor->m_Name);
        sponsor->CancelContract();
        TNewsItem::Create(1, "CNEWS_SPONSOREXPIRY", 0, 0, 0, 0, std::nullopt, 0, 0, 0, kExpiryNewsSound, 0.0f,
                          sponsor->m_Name, 1);
    }
    return 0;
}

// Empties the deal but keeps its row and its name, which the expiry news still uses. The caller
// must hold a shared reference, because counting the deals reloads gSponsorList and may drop the
// list's own.
int TSponsor::CancelContract()
{
    m_DateExpiry.Year = 0;
    m_DateExpiry.Month = 0;
    m_DateExpiry.Day = 0;
    m_Amount = 0;
    // Must come before the count, which reads the table again and would otherwise still find this
    // deal.
    UpdateDatabase();
    if (CountSponsors() == 0) SetSponsorsRelation(0.0f);
    return 0;
}

// Moves the relationship halfway towards 50: 0 becomes 25, and 80 becomes 65. The limits of 1 and
// 100 only matter for stored values below -48 or above 150.
int TSponsor::NewSponsorRelation()
{
    float relation = (SponsorsRelation() + 50.0f) / 2.0f;
    if (relation < 1.0f) relation = 1.0f;
    if (relation > 100.0f) relation = 100.0f;
    SetSponsorsRelation(relation);
    return 0;
}

int TSponsor::CheckAchievementSponsors()
{
    TAchievement::CheckAchievement(kNewDealAchievement);
    // The last type id stands for the number of types, which holds as long as the ids start at 1.
    if (CountSponsors() == CSPONSORTYPE_LAST) TAchievement::CheckAchievement(kAllDealsAchievement);
    return 0;
}

// Outside mode 5 all deals compare equal. In mode 5 the order comes from the random numbers alone,
// not from amount or expiry.
int TSponsor::Compare(const TSponsor& other) const
{
    if (&other == this) return 0;
    if (gSponsorSortMode == 5) return other.m_RandNo < m_RandNo ? 1 : -1;
    return 0;
}
