// A player's value from his rating, and his age at the game date.
#include "shell/MoneyHelpers.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "base/MoneyHelpers.h"
#include "data/DateTime.h"
#include "data/Person.h"

namespace {

struct TValueBand {
    int threshold;       // relative rating the player must exceed
    int amountPerPoint;  // base currency per rating point
};

// Tested from the top; the first threshold exceeded gives the amount.
const TValueBand kValueBands[] = {
    {97, 301000}, {93, 260000}, {90, 230000}, {85, 205000}, {80, 175000}, {75, 150000}, {70, 125000},
    {65, 101500}, {60, 75000},  {55, 50000},  {50, 25000},  {45, 10500},  {40, 1150},   {35, 550},
    {30, 160},    {25, 110},    {20, 50},     {15, 25},     {11, 11},
};

} // namespace

int GetRelativeRating(float rating)
{
    // Before the first rank update there is no best rating to compare with.
    if (!(gTopGlobalRank > 0.0f) || std::isnan(rating)) return 0;
    // Multiplying before dividing keeps the best player at exactly 100.
    const double relative = static_cast<double>(rating) * 100.0 / static_cast<double>(gTopGlobalRank);
    if (relative >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (relative <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(relative);
}

int GetBandedAmount(int rating)
{
    const int relative = GetRelativeRating(static_cast<float>(rating));
    int amount = 0;
    for (const TValueBand& band : kValueBands) {
        if (relative > band.threshold) {
            const int64_t product = static_cast<int64_t>(relative) * band.amountPerPoint;
            amount = static_cast<int>(std::clamp<int64_t>(product, INT_MIN, INT_MAX));
            break;
        }
    }
    RoundMoney(amount);
    return amount;
}

int GetAgeAtGameDate(const TDateTime& birth)
{
    int age = gGameDate.Year - birth.Year;
    if (gGameDate.Month < birth.Month || (gGameDate.Month == birth.Month && gGameDate.Day < birth.Day)) --age;
    return age;
}
