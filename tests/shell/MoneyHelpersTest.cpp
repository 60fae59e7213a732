// Money and number helpers: transfer values by rating band, money rounding, separators, chances,
// percentage changes, clamps and list numbers.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "base/MoneyHelpers.h"
#include "data/DateTime.h"
#include "data/Person.h"
#include "platform/Random.h"
#include "shell/MoneyHelpers.h"

namespace {

// Keeps the world's best rating of one test away from the next.
class TopRating {
public:
    // The old rating is restored by the destructor, so it comes back even when an ASSERT leaves
    // the test early.
    explicit TopRating(float top) : m_Saved(gTopGlobalRank) { gTopGlobalRank = top; }
    ~TopRating() { gTopGlobalRank = m_Saved; }

private:
    float m_Saved;
};

} // namespace

TEST(MoneyHelpers, TransferValuesChangeBandJustAboveEachThreshold)
{
    TopRating top(100.0f);  // ratings read as relative ratings
    struct Case { int rating; int value; };
    // Most bands appear with their highest and lowest rating. At 98 the amount is 98 x 301000 =
    // 29,498,000, rounded down to 29,400,000; at 97 a lower rate applies. Ratings of 11 and below
    // are worth nothing.
    const Case cases[] = {
        {100, 30100000}, {98, 29400000}, {97, 25200000}, {94, 24400000}, {93, 21300000}, {91, 20900000},
        {90, 18400000},  {86, 17600000}, {85, 14800000}, {81, 14100000}, {80, 12000000}, {76, 11400000},
        {75, 9300000},   {71, 8800000},  {70, 7100000},  {66, 6600000},  {65, 4800000},  {61, 4500000},
        {60, 3000000},   {56, 2800000},  {55, 1300000},  {51, 1200000},  {50, 520000},   {46, 480000},
        {45, 51000},     {41, 47000},    {40, 22000},    {36, 19000},    {35, 5600},     {31, 4900},
        {30, 3300},      {26, 2800},     {25, 1200},     {21, 1000},     {20, 500},      {16, 400},
        {15, 160},       {12, 130},      {11, 0},        {0, 0},         {-20, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(GetBandedAmount(c.rating), c.value) << "rating " << c.rating;
}

TEST(MoneyHelpers, TheWorldsBestPlayerHasRelativeRatingHundred)
{
    // Most of these values have no exact float form, and a result just under 100 would be cut to
    // 99.
    for (float best : {73.3f, 87.55f, 100.0f, 12.1f}) {
        TopRating top(best);
        EXPECT_EQ(GetRelativeRating(best), 100) << best;
    }
    TopRating top(87.5f);
    // 87 / 87.5 x 100 is 99.43, and the fraction is cut off.
    EXPECT_EQ(GetRelativeRating(87.0f), 99);
    EXPECT_EQ(GetBandedAmount(87), 29700000);  // 99 x 301000 = 29,799,000
}

TEST(MoneyHelpers, NoPlayerHasValueBeforeTheFirstRankUpdate)
{
    // A top rating of 0 would mean a division by zero, so the relative rating, and with it the
    // value, is 0.
    TopRating top(0.0f);
    EXPECT_EQ(GetRelativeRating(80.0f), 0);
    EXPECT_EQ(GetBandedAmount(80), 0);
}

TEST(MoneyHelpers, AStaleTopRatingCannotOverflowAValue)
{
    TopRating top(0.001f);
    // 1e9 / 0.001 x 100 is about 1e14, far beyond an int, so the result stops at INT_MAX.
    EXPECT_EQ(GetRelativeRating(1e9f), INT_MAX);
    // The amount stops at 2,147,483,647 as well and is then rounded down like any other.
    EXPECT_EQ(GetBandedAmount(INT_MAX), 2147400000);
}

TEST(MoneyHelpers, MoneyRoundsDownToAReadableStepAboveEachThreshold)
{
    struct Case { int amount; int rounded; };
    // The step grows with the amount: 10 above 100, 100 above 1,000, 1,000 above 10,000, and so
    // on. So 5555 becomes 5500 and 199999 becomes 190000. A threshold itself stays as it is, and
    // negative amounts become 0.
    const Case cases[] = {
        {0, 0},         {99, 99},         {100, 100},       {101, 100},         {109, 100},
        {1000, 1000},   {1001, 1000},     {1099, 1000},     {5555, 5500},       {10000, 10000},
        {10001, 10000}, {10999, 10000},   {100000, 100000}, {100001, 100000},   {199999, 190000},
        {1000000, 1000000}, {1000001, 1000000}, {1099999, 1000000}, {29498000, 29400000},
        {INT_MAX, 2147400000}, {-1, 0}, {-5000, 0}, {INT_MIN, 0},
    };
    for (const Case& c : cases) {
        int amount = c.amount;
        RoundMoney(amount);
        EXPECT_EQ(amount, c.rounded) << "amount " << c.amount;
    }
}

TEST(MoneyHelpers, ThousandsSeparatorsGroupDigitsFromTheRightAndKeepTheSign)
{
    struct Case { const char* digits; const char* shown; };
    // The input is text, so it may be longer than an int can hold. A sign isn't counted as a
    // digit: "-123" must not become "-,123".
    const Case cases[] = {
        {"", ""},           {"7", "7"},             {"123", "123"},               {"1234", "1,234"},
        {"123456", "123,456"}, {"1234567", "1,234,567"}, {"2147483647", "2,147,483,647"},
        {"123456789012345", "123,456,789,012,345"},
        {"-1", "-1"},       {"-123", "-123"},       {"-1234", "-1,234"},           {"-1234567", "-1,234,567"},
        {"+1000", "+1,000"}, {"-", "-"},
    };
    for (const Case& c : cases) EXPECT_EQ(InsertThousandsSeparators(c.digits), c.shown) << c.digits;
}

TEST(MoneyHelpers, OneInAnyChanceIsNeverTrueAndOneMoreThanTheRangeAlwaysIs)
{
    SeedRnd(2010);
    for (int b : {1, 2, 10, 100}) {
        for (int i = 0; i < 2000; ++i) {
            // A chance of a in b holds when a draw from 1 to b is below a. Nothing is below 1, and
            // every draw is below b + 1, even when b is 1.
            ASSERT_EQ(Chance(1, b), 0) << "1 in " << b;
            ASSERT_EQ(Chance(b + 1, b), 1) << b + 1 << " in " << b;
        }
    }
}

TEST(MoneyHelpers, FiftyOneInAHundredIsTrueHalfTheTime)
{
    SeedRnd(77);
    const int draws = 20000;
    int hits = 0;
    for (int i = 0; i < draws; ++i) hits += Chance(51, 100);
    // The standard deviation is about 71, so a margin of 500 leaves ample room for chance.
    EXPECT_NEAR(hits, draws / 2, 500);  // 50 draws of 100 are below 51
}

TEST(MoneyHelpers, GoalCountsFollowTheirWeights)
{
    const int weights[] = {1536, 1536, 1536, 1536, 256, 32, 8, 4, 2, 1, 1};
    const int rounds = 200;  // each weight point is expected 200 times
    // The weights add up to 6448, so this makes 1,289,600 draws.
    const int draws = 6448 * rounds;
    int counts[11] = {};
    SeedRnd(4242);
    for (int i = 0; i < draws; ++i) {
        const int goals = PickWeightedIndex();
        // ASSERT, because the result is used as an index into counts straight after.
        ASSERT_GE(goals, 0);
        ASSERT_LE(goals, 10);
        ++counts[goals];
    }
    for (int goals = 0; goals <= 10; ++goals) {
        const double expected = static_cast<double>(weights[goals]) * rounds;
        const double p = weights[goals] / 6448.0;
        // The binomial standard deviation. For a weight of 1, 200 hits are expected and sigma is
        // about 14, so the count may be off by about 72.
        const double sigma = std::sqrt(draws * p * (1.0 - p));
        EXPECT_NEAR(counts[goals], expected, 5.0 * sigma + 1.0) << goals << " goals";
    }
}

TEST(MoneyHelpers, PercentChangesClampThePercentAndCutTowardZero)
{
    struct Case { int value; int percent; int result; };
    // It is the change that is cut, not the result: 10 percent of 55 is 5.5, cut to 5, so the
    // results are 50 and 60. The percent is held between -100 and 100, so 150 only doubles the
    // value.
    const Case cases[] = {
        {55, -10, 50}, {55, 10, 60},  {55, 150, 110}, {55, -150, 0}, {100, 7, 107}, {0, 50, 0},
        {-55, 10, -60}, {-55, -10, -50}, {3, 10, 3},  {1000, -25, 750},
        {INT_MAX, 100, INT_MAX},  // saturates rather than wrapping round
    };
    for (const Case& c : cases) {
        int value = c.value;
        AdjustIntByPercent(value, c.percent);
        EXPECT_EQ(value, c.result) << c.value << " by " << c.percent << "%";
    }

    struct FloatCase { float value; float percent; float result; };
    // The percent has the same limits here, but nothing is cut: 0.5 by 50 percent gives 0.75.
    const FloatCase floatCases[] = {
        {50.0f, 10.0f, 55.0f}, {50.0f, -200.0f, 0.0f}, {50.0f, 250.0f, 100.0f}, {0.5f, 50.0f, 0.75f},
        {-8.0f, 25.0f, -10.0f},
    };
    for (const FloatCase& c : floatCases) {
        float value = c.value;
        AdjustFloatByPercent(value, c.percent);
        EXPECT_FLOAT_EQ(value, c.result) << c.value << " by " << c.percent << "%";
    }
}

TEST(MoneyHelpers, ClampsRaiseToTheLowEndThenLowerToTheHighEnd)
{
    struct Case { int value, low, high, result; };
    // The last case has its ends reversed and fixes the order: 5 is first raised to 10, then
    // lowered to 1.
    const Case cases[] = {{5, 1, 10, 5}, {-1, 0, 10, 0}, {11, 0, 10, 10}, {0, 0, 0, 0}, {5, 10, 1, 1}};
    for (const Case& c : cases) {
        int value = c.value;
        ClampInt(value, c.low, c.high);
        EXPECT_EQ(value, c.result);
    }

    float value = 2.5f;
    ClampFloat(value, 0.0f, 1.0f);
    EXPECT_EQ(value, 1.0f);
    value = -0.5f;
    ClampFloat(value, 0.0f, 1.0f);
    EXPECT_EQ(value, 0.0f);
    // Every ordered comparison with NaN is false, so a plain "value < low" test would let it
    // through. It has to end up at the low end.
    value = std::nanf("");
    ClampFloat(value, 0.25f, 1.0f);
    EXPECT_EQ(value, 0.25f);
}

TEST(MoneyHelpers, ListNumbersReadTheTextAtTheIndexAndZeroBeyondTheList)
{
    // Numbers are read from the start of the text: leading spaces are skipped, "17 days" stops
    // after 17, and "abc" gives 0.
    const std::vector<std::string> ids = {"4", "9", " 12", "-3", "abc", "17 days"};
    struct Case { int index; int value; };
    const Case cases[] = {{0, 4}, {1, 9}, {2, 12}, {3, -3}, {4, 0}, {5, 17}, {6, 0}, {-1, 0}};
    for (const Case& c : cases) EXPECT_EQ(GetListIntAt(ids, c.index), c.value) << "index " << c.index;
    EXPECT_EQ(GetListIntAt({}, 0), 0);
}

TEST(MoneyHelpers, AgeGrowsOnTheBirthdayItself)
{
    // The game date is global, so it is saved here and put back at the end.
    const TDateTime saved = gGameDate;
    TDateTime birth;
    birth.Set_DateSerial(1990, 6, 2);
    struct Case { int year, month, day, age; };
    // The month counts before the day: on 30 May he is still 17 although 30 is greater than 2, and
    // on 1 July he is 18 although 1 is less.
    const Case cases[] = {
        {2008, 6, 1, 17}, {2008, 6, 2, 18}, {2008, 5, 30, 17}, {2008, 7, 1, 18}, {2009, 6, 1, 18},
    };
    for (const Case& c : cases) {
        gGameDate.Set_DateSerial(c.year, c.month, c.day);
        EXPECT_EQ(GetAgeAtGameDate(birth), c.age) << c.year << "-" << c.month << "-" << c.day;
    }
    gGameDate = saved;
}
