// Money and number helpers.
#include "base/MoneyHelpers.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "platform/Random.h"

namespace {

// Small number helpers that share a few rules: results are forced into range rather than left to
// overflow, and bad input gives a plain value instead of an error. The adjusting and clamping
// functions change their argument in place. Chance and PickWeightedIndex draw random numbers, so
// each call advances the generator. These weights are consumed in order by PickWeightedIndex and
// must add up to the total below.
const int kGoalWeights[] = {1536, 1536, 1536, 1536, 256, 32, 8, 4, 2, 1, 1};
const int kGoalWeightTotal = 6448;

int ClampToInt(int64_t value)
{
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

} // namespace

void RoundMoney(int& amount)
{
    int step = 1;
    if (amount > 1000000) step = 100000;
    else if (amount > 100000) step = 10000;
    else if (amount > 10000) step = 1000;
    else if (amount > 1000) step = 100;
    else if (amount > 100) step = 10;
    // Rounds down to the step: 1234567 loses 34567 and becomes 1200000. Amounts up to 100 keep
    // step 1, and negative ones end at 0.
    amount -= amount % step;
    if (amount < 0) amount = 0;
}

std::string InsertThousandsSeparators(const std::string& digits)
{
    // A sign is kept apart, so "-1234" reads "-1,234" and never "-,123".
    size_t start = 0;
    if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) start = 1;
    std::string result = digits.substr(0, start);
    const size_t length = digits.size() - start;
    for (size_t i = 0; i < length; ++i) {
        // Counts the digits still to come, so "1234567" gets its commas with six and three left.
        if (i > 0 && (length - i) % 3 == 0) result += ',';
        result += digits[start + i];
    }
    return result;
}

// The comparison is strict: a draw equal to a gives 0.
int Chance(int a, int b) { return Rand(1, b) < a ? 1 : 0; }

int PickWeightedIndex()
{
    int draw = Rand(1, kGoalWeightTotal);
    int index = 0;
    for (int weight : kGoalWeights) {
        if (draw < weight) return index;
        // A draw of 6200 loses 1536 four times, leaving 56, which is below 256 and gives index 4.
        draw -= weight;
        ++index;
    }
    // Only the very last draw survives every weight; it counts for 0, which evens out index 0's share.
    return 0;
}

void AdjustIntByPercent(int& value, int percent)
{
    ClampInt(percent, -100, 100);
    const float step = static_cast<float>(value) / 100.0f;
    // The 64-bit sum lets INT_MAX raised by 100 percent be cut back to INT_MAX. The change itself
    // loses its fraction.
    int64_t result = value;
    if (percent > 0) result += static_cast<int64_t>(step * static_cast<float>(percent));
    else result -= static_cast<int64_t>(step * static_cast<float>(-percent));
    value = ClampToInt(result);
}

void AdjustFloatByPercent(float& value, float percent)
{
    ClampFloat(percent, -100.0f, 100.0f);
    value = value + percent * value / 100.0f;
}

void ClampInt(int& value, int low, int high)
{
    // The upper limit is applied last, so it wins if low exceeds high.
    if (value < low) value = low;
    if (value > high) value = high;
}

void ClampFloat(float& value, float low, float high)
{
    // NaN fails both comparisons, so it is tested for explicitly and becomes low.
    if (std::isnan(value) || value < low) value = low;
    if (value > high) value = high;
}

int GetListIntAt(const std::vector<std::string>& list, int index)
{
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return 0;
    // Like a plain text-to-number reading: leading blanks, a sign and digits; anything else reads 0.
    const long long value = std::strtoll(list[static_cast<size_t>(index)].c_str(), nullptr, 10);
    // strtoll stops at its own limits for huge numbers, and this narrows them to the int range.
    return ClampToInt(value);
}
