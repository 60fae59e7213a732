// The week's career services of the user: the Friday finances, the Monday free time and the daily wear of
// the lifestyle on his relationships. UpdateNationComboList lives with the club choosers
// (screens/ClubChoosers.cpp).
#include "screens/ScreenServices.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/CareerOptions.h"
#include "base/Localisation.h"
#include "base/TextHelpers.h"
#include "base/UserIdentity.h"
#include "career/NewsItem.h"
#include "career/ShopItem.h"
#include "career/Sponsor.h"
#include "data/Person.h"
#include "data/PersonQueries.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "screens/FinanceScreen.h"
#include "screens/Relations.h"
#include "shell/Cash.h"
#include "shell/MoneyHelpers.h"

namespace {

// These numbers are row ids of table relations and at the same time the r that UpdateRelationship
// takes, so both must change together.
constexpr int kFansRelation = 3;
constexpr int kFamilyRelation = 5;
constexpr int kFriendsRelation = 6;
constexpr int kPartnerRelation = 7;
constexpr int kMediaRelation = 8;
constexpr int kLifestyleRelation = 11;
constexpr int kMaxShirts = 100000;
constexpr int kFinanceNewsSound = 5;  // the cash sound
constexpr int kFreeTimeNewsSound = 3;  // the personal news sound

// The last weekly news of the key goes before the new one comes: rows whose text is the key's text, the
// text bound as a value.
void DeleteNewsWithText(const std::string& key)
{
    // Binding keeps a quote in the translated text from breaking the statement. Only rows with
    // exactly this text go.
    sqlite3_stmt* stmt = gDB.PrepareQuery("DELETE FROM news WHERE content = ?1");
    gDB.Bind(stmt, 1, GetLocaleText(key));
    gDB.StepQuery(stmt);
    gDB.FinalizeQuery(stmt);
}

// Shirts sold this week: by his world standing, his international and club ratings and the fans.
int SellShirts(const TPerson& me, int worldStatus, int wage)
{
    const int fans = GetDbInt("relationship", "relations", kFansRelation);
    // The random part runs from 1 to his international rating, so better internationals can sell
    // more.
    const int r = Rand(1, static_cast<int>(me.GetAverageRatingInternational()));
    // Example: status 50, r 10, 60 fans and a club rating of 7 give 60 * 60 / 10 * 7 = 2520, hence
    // 252 shirts, or 126 at a club of strength below 80.
    double x = static_cast<double>(worldStatus + r) * fans / 10.0 * me.GetAverageRatingClub();
    // Converting a non-finite or too large double to int is undefined, so both cases are removed
    // before the cast; 1e9 still fits.
    if (!std::isfinite(x)) x = 0.0;
    x = std::clamp(x, -1e9, 1e9);
    int shirts = static_cast<int>(x) / 10;
    if (GetDbInt("strength", "club", gMyClubId) < 80) shirts /= 2;
    shirts = std::clamp(shirts, 0, kMaxShirts);
    // A wage of 100 or less sells nothing, but the 0 is still stored, so last week's figure does
    // not linger.
    if (wage <= 100) shirts = 0;
    SetDbInt("finances", "shirtsales", shirts, gMyPersonId);
    return shirts;
}

// Turns a percentage of the balance into relationship points. A share of 30 gives 6 points with
// the default divisor, 4 at difficulty 2 and 3 at difficulty 3.
float DifficultyDivisor()
{
    if (gDifficulty == 2) return 7.5f;
    if (gDifficulty == 3) return 10.0f;
    return 5.0f;
}

} // namespace

// Shirt sales are stored first, then the balance is taken, shared out and booked to his cash. The
// checks on cash and property and the lifestyle meter follow, and the news item comes last.
int DoWeeklyFinances()
{
    WriteLog("DoWeeklyFinances");
    const TPersonPtr me = SelectPerson(gMyPersonId, 0, 0);
    // Without the user's person nothing is booked and no news appears.
    if (!me) return 0;
    const int wage = GetDbInt("wage", "personcontract", gMyPersonId);
    const int worldStatus = GetRelativeRating(me->m_GlobalRankF);
    SellShirts(*me, worldStatus, wage);

    double net = GetWeeklyBalance();
    int lifestyleShare = 0;
    // Only a surplus is shared out. A loss goes to cash in full and leaves lifestyleShare at 0,
    // which makes the lifestyle meter fall or stay.
    if (net > 0) {
        // One unit is one percent: of a net 2000, a family share of 10 takes 200.
        const double unit = net / 100.0;
        const auto share = [](const char* column) { return GetDbInt(column, "finances", gMyPersonId); };
        const int family = share("spendfamily");
        const int friends = share("spendfriends");
        const int partner = share("spendgirlfriend");
        const int lifestyle = share("spendlifestyle");
        const int charity = share("spendcharity");
        float d = DifficultyDivisor();
        UpdateRelationship(kFamilyRelation, static_cast<float>(family) / d, 0, 0);
        UpdateRelationship(kFriendsRelation, static_cast<float>(friends) / d, 0, 0);
        // Charity counts for both fans and media, each at half the rate: a share of 20 gives 2
        // points to each with the default divisor.
        d *= 2.0f;
        UpdateRelationship(kFansRelation, static_cast<float>(charity) / d, 0, 0);
        UpdateRelationship(kMediaRelation, static_cast<float>(charity) / d, 0, 0);
        net -= unit * family + unit * friends + unit * lifestyle + unit * charity;
        lifestyleShare = lifestyle;
        // Without a partner the partner's share is not deducted and so stays in his cash. The
        // divisor here is 10 at every difficulty.
        if (GetDbFloat("relationship", "relations", kPartnerRelation) > 0.0f) {
            UpdateRelationship(kPartnerRelation, static_cast<float>(partner) / 10.0f, 0, 0);
            net -= unit * partner;
        }
    }
    // The clamp keeps the amount within int before the cast.
    ChangeCash(static_cast<int>(std::clamp(net, -2e9, 2e9)), 0);

    // Reads the cash after this week's booking. At status 50, less than 50000 costs 2 points, and
    // having no property costs another 5.
    if (static_cast<double>(GetCash()) < worldStatus * 1000.0) UpdateRelationship(kPartnerRelation, -2.0f, 0, 0);
    if (TShopItem::CountItemsOwned(CSHOPITEM_PROPERTY) < 1) UpdateRelationship(kPartnerRelation, -5.0f, 0, 0);

    // Spending is measured against half the meter. At a meter of 60, a share of 40 is above 30 and
    // adds 2, while a share of 10 gives (10 - 30) / 20 = -1. Exactly half changes nothing.
    const float meter = GetDbFloat("relationship", "relations", kLifestyleRelation);
    const float spent = static_cast<float>(lifestyleShare);
    if (spent > meter / 2.0f) {
        WriteLog("Increase lifestylemeter:" + FloatToText(spent / 20.0f, 2));
        UpdateRelationship(kLifestyleRelation, spent / 20.0f, 0, 0);
    } else {
        const float change = (spent - meter / 2.0f) / 20.0f;
        WriteLog("Decrease lifestylemeter:" + FloatToText(change, 2));
        UpdateRelationship(kLifestyleRelation, change, 0, 0);
    }
    UpdateAssetsAndLifestyle();

    // The old item is deleted before the new one is created; the other way round the delete could
    // take both.
    DeleteNewsWithText("CNEWS_FINANCESUPDATED");
    TNewsItem::Create(1, "CNEWS_FINANCESUPDATED", 0, 0, 0, 0, std::nullopt, 0, 0, 0, kFinanceNewsSound, 0.0f, "", 1);
    return 0;
}

int ResetWeeklyFreeTime()
{
    WriteLog("ResetWeeklyFreeTime");
    // Each sponsor costs 5 of the 100: three leave 85. The value is set, not added, so unused time
    // does not carry over.
    SetDbFloat("personhealth", "freetime", static_cast<float>(100 - 5 * TSponsor::CountSponsors()), gMyPersonId);
    DeleteNewsWithText("CNEWS_FREETIMEUPDATED");
    TNewsItem::Create(1, "CNEWS_FREETIMEUPDATED", 0, 0, 0, 0, std::nullopt, 0, 0, 0, kFreeTimeNewsSound, 0.0f, "", 1);
    return 0;
}

int DoLifestyleRelationEffects()
{
    // The faster the life he leads, the faster his private life wears.
    const float lifestyle = GetDbFloat("relationship", "relations", CRELATION_LIFESTYLE);
    // The smallest daily loss, for a lifestyle of 5 or less. The limits are exclusive, so exactly
    // 75 still loses 0.65.
    float loss = 0.25f;
    if (lifestyle > 75.0f) loss = 0.75f;
    else if (lifestyle > 50.0f) loss = 0.65f;
    else if (lifestyle > 25.0f) loss = 0.55f;
    else if (lifestyle > 10.0f) loss = 0.45f;
    else if (lifestyle > 5.0f) loss = 0.35f;
    for (int r : {CRELATION_FAMILY, CRELATION_FRIENDS, CRELATION_PARTNER, CRELATION_CHILDREN})
        UpdateRelationship(r, -loss, 0, 0);
    // The media lose half as much: at a lifestyle of 80 the four private relationships lose 0.75
    // and the media 0.375.
    UpdateRelationship(CRELATION_MEDIA, -loss * 0.5f, 0, 0);
    return 0;
}

