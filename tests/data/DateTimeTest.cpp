// Calendar dates: day numbers, additions and differences, weekdays and formatting with the language's names.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "base/Localisation.h"
#include "data/DateTime.h"

namespace {

// Checks calendar arithmetic, comparison and formatting of TDateTime against worked tables and
// against formulas that use none of its code. MakeDate builds the inputs without correcting them,
// so impossible dates can be tested, and Fields turns results into text for comparison. Names are
// asked from GetLocaleText, so the expectations follow the language in use. The tests work on
// local dates, except the one that changes gGameDate and restores it.
TDateTime MakeDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    TDateTime date;
    date.Set_DateTimeSerial(year, month, day, hour, minute, second);
    return date;
}

// Text lets one assertion compare all six fields and print them on failure. Nothing is normalised:
// 29 February 2009 and 1 March 2009 differ here although Compare treats them as equal.
std::string Fields(const TDateTime& date)
{
    return std::to_string(date.Year) + "-" + std::to_string(date.Month) + "-" + std::to_string(date.Day) + " " +
           std::to_string(date.Hour) + ":" + std::to_string(date.Minute) + ":" + std::to_string(date.Second);
}

// The Julian-calendar day-number formula that the daily cycles and the stored day numbers follow.
int JulianFormulaDayNumber(int y, int m, int d)
{
    // Integer division cuts towards zero, so (m - 9) / 7 is -1 for January and February and 0 for
    // March to December. For 1 June 2008: 736936 - 12265 + 183 + 1 + 1729777 = 2454632.
    return 367 * y - 7 * (y + 5001 + (m - 9) / 7) / 4 + 275 * m / 9 + d + 1729777;
}

// The inverse of the formula above. For 2454632, j is 2456034, a is 1681 and r is 93; then d is
// 123 and e is 4, which gives day 1, month 6 and year 2008.
void JulianFormulaDate(int dayNumber, int& year, int& month, int& day)
{
    const int j = dayNumber + 1402;
    // A cycle of four Julian years has 1461 days. Subtracting 1 first keeps r in the range 1 to
    // 1461.
    const int a = (j - 1) / 1461;
    const int r = j - 1461 * a;
    // The second term keeps the last day of a cycle in its fourth year: for r = 1461 it makes 4 -
    // 1 = 3, not a fifth year.
    const int b = (r - 1) / 365 - r / 1461;
    const int d = r - 365 * b + 30;
    const int e = 80 * d / 2447;
    day = d - 2447 * e / 80;
    // The count starts in March, so values from 11 up belong to the next year: e = 11 gives k = 1
    // and month 13 - 12 = 1.
    const int k = e / 11;
    month = e + 2 - 12 * k;
    year = 4 * a + b + k - 4716;
}

// Works out the weekday without any day number, which makes it an independent check. January and
// February count as months 13 and 14 of the year before, so that a leap day falls at the end. For
// 1 June 2008: 1 + 10 + 2008 + 502 + 5 - 20 = 2506, which divides by 7 and gives 0, Sunday.
int CongruenceWeekDay(int year, int month, int day)
{
    const int m = month > 2 ? month : month + 12;
    const int y = month > 2 ? year : year - 1;
    return (day + (13 * m - 27) / 5 + y + y / 4 + y / 400 - y / 100) % 7;
}

} // namespace

// Fixes the two scales the other tests rely on: the absolute day number, and weekdays counted from
// 0 for Sunday, so that Friday is 5.
TEST(DateTime, TheCareerStartHasItsKnownDayNumberAndIsASunday)
{
    TDateTime start = MakeDate(2008, 6, 1);
    EXPECT_EQ(TDateTime::Conv_Date2Julian(start), 2454632);
    EXPECT_EQ(TDateTime::WeekDay(start), 0);
    EXPECT_EQ(TDateTime::WeekDay(MakeDate(2008, 6, 6)), 5);
    EXPECT_EQ(TDateTime::WeekDay(MakeDate(2008, 6, 2)), 1);
}

TEST(DateTime, DayNumbersAndWeekdaysMatchTheJulianFormulaOnEveryDayOfTheGamesCenturies)
{
    // From 1 March 1900 to 28 February 2100 the Gregorian day number equals the Julian-calendar formula.
    TDateTime date = MakeDate(1900, 3, 1);
    int expected = JulianFormulaDayNumber(1900, 3, 1);
    // The date moves on through Add while expected simply counts up, so a skipped or repeated day
    // shows at once. The walk has to end before 1 March 2100: the Julian formula counts a 29
    // February 2100 that the Gregorian calendar lacks, and would be one too high from there.
    for (; date.Year < 2100 || date.Month < 3; date = TDateTime::Add("D", 1, date), ++expected) {
        // Fatal assertions stop at the first wrong day. Otherwise one slip could report tens of
        // thousands of days.
        ASSERT_EQ(TDateTime::Conv_Date2Julian(date), expected) << Fields(date);
        ASSERT_EQ(JulianFormulaDayNumber(date.Year, date.Month, date.Day), expected) << Fields(date);
        int year = 0, month = 0, day = 0;
        JulianFormulaDate(expected, year, month, day);
        ASSERT_EQ(Fields(MakeDate(year, month, day)), Fields(date));
        ASSERT_EQ(TDateTime::WeekDay(date), CongruenceWeekDay(date.Year, date.Month, date.Day)) << Fields(date);
    }
    // The last step went from 28 February straight to 1 March, as 2100 is no leap year.
    EXPECT_EQ(Fields(date), Fields(MakeDate(2100, 3, 1)));
}

// A round trip shows only that the two conversions agree with each other, so the month and day
// ranges are checked as well. Day number 0 has to work too.
TEST(DateTime, DayNumbersTurnBackIntoTheSameDate)
{
    for (int dayNumber : {0, 1, 2299161, 2415020, 2454632, 2488070, 3000000}) {
        TDateTime date;
        EXPECT_EQ(TDateTime::Conv_Julian2Date(dayNumber, date), 0);
        EXPECT_EQ(TDateTime::Conv_Date2Julian(date), dayNumber) << Fields(date);
        EXPECT_GE(date.Month, 1);
        EXPECT_LE(date.Month, 12);
        EXPECT_GE(date.Day, 1);
        EXPECT_LE(date.Day, 31);
    }
}

// Covers each unit across month, year and leap-day borders in both directions. Units are
// case-sensitive: "d", like the unknown "X", returns the date unchanged.
TEST(DateTime, AdditionsLandOnRealCalendarDates)
{
    struct Case {
        const char* unit;
        int n;
        TDateTime from;
        TDateTime expected;
    };
    // Months move first and the day is carried over afterwards: 31 January 2009 plus one month is
    // 31 February, and 31 - 28 = 3 March. Adding 0 days corrects an impossible date, but adding
    // hours within the day does not, so 29 February 2009 at 10:00 stays on that day at 15:00.
    const std::vector<Case> cases = {
        {"M", 1, MakeDate(2008, 11, 15), MakeDate(2008, 12, 15)},
        {"M", 1, MakeDate(2008, 12, 15), MakeDate(2009, 1, 15)},
        {"M", 13, MakeDate(2008, 12, 15), MakeDate(2010, 1, 15)},
        {"M", -1, MakeDate(2009, 1, 15), MakeDate(2008, 12, 15)},
        {"M", -25, MakeDate(2009, 1, 15), MakeDate(2006, 12, 15)},
        // A month end the target month lacks runs on into the next month.
        {"M", 1, MakeDate(2009, 1, 31), MakeDate(2009, 3, 3)},
        {"M", 1, MakeDate(2008, 1, 31), MakeDate(2008, 3, 2)},
        {"M", 1, MakeDate(2008, 3, 31), MakeDate(2008, 5, 1)},
        {"Y", 1, MakeDate(2008, 2, 29), MakeDate(2009, 3, 1)},
        {"Y", 4, MakeDate(2008, 2, 29), MakeDate(2012, 2, 29)},
        {"Y", -30, MakeDate(2008, 6, 1), MakeDate(1978, 6, 1)},
        {"D", 1, MakeDate(2008, 2, 28), MakeDate(2008, 2, 29)},
        {"D", 1, MakeDate(2009, 2, 28), MakeDate(2009, 3, 1)},
        {"D", -1, MakeDate(2009, 1, 1), MakeDate(2008, 12, 31)},
        {"D", 366, MakeDate(2008, 1, 1), MakeDate(2009, 1, 1)},
        {"D", 1, MakeDate(2000, 2, 28), MakeDate(2000, 2, 29)},
        // Outside the game's centuries the Gregorian leap years still hold.
        {"D", 1, MakeDate(1900, 2, 28), MakeDate(1900, 3, 1)},
        {"D", 1, MakeDate(2100, 2, 28), MakeDate(2100, 3, 1)},
        {"D", -1, MakeDate(1800, 3, 1), MakeDate(1800, 2, 28)},
        {"D", 1, MakeDate(1600, 2, 28), MakeDate(1600, 2, 29)},
        // An impossible day runs on into the following months.
        {"D", 0, MakeDate(2009, 2, 29), MakeDate(2009, 3, 1)},
        {"D", 0, MakeDate(2008, 6, 45), MakeDate(2008, 7, 15)},
        {"H", 25, MakeDate(2008, 12, 31, 23, 10, 5), MakeDate(2009, 1, 2, 0, 10, 5)},
        {"H", -1, MakeDate(2009, 1, 1, 0, 30), MakeDate(2008, 12, 31, 23, 30)},
        {"H", 5, MakeDate(2009, 2, 29, 10), MakeDate(2009, 2, 29, 15)},
        {"N", 90, MakeDate(2008, 6, 1, 23, 45), MakeDate(2008, 6, 2, 1, 15)},
        {"N", -61, MakeDate(2008, 6, 1, 0, 0), MakeDate(2008, 5, 31, 22, 59)},
        {"S", -1, MakeDate(2008, 6, 1), MakeDate(2008, 5, 31, 23, 59, 59)},
        {"S", 86400 * 2 + 61, MakeDate(2008, 6, 1, 12), MakeDate(2008, 6, 3, 12, 1, 1)},
        {"X", 5, MakeDate(2008, 6, 1, 1, 2, 3), MakeDate(2008, 6, 1, 1, 2, 3)},
        {"d", 5, MakeDate(2008, 6, 1), MakeDate(2008, 6, 1)},
    };
    for (const Case& c : cases) {
        // Written down before the call, so that the last check can prove the input date was left
        // alone.
        const std::string before = Fields(c.from);
        EXPECT_EQ(Fields(TDateTime::Add(c.unit, c.n, c.from)), Fields(c.expected))
            << c.unit << " " << c.n << " on " << before;
        EXPECT_EQ(Fields(c.from), before) << "Add changed its argument";
    }
}

// Weeks, the unit with a remainder here, are cut towards zero: six days give 0 in either
// direction. Months and years compare the calendar fields and ignore the days, so 31 December to 1
// January is already one year and 30 November to 1 February is three months. An unknown unit gives
// 0.
TEST(DateTime, DifferencesCountSecondMinusFirstInTheUnit)
{
    const TDateTime sunday = MakeDate(2008, 6, 1);
    struct Case {
        const char* unit;
        TDateTime first;
        TDateTime second;
        int expected;
    };
    // From 31 December 1899 to 1 March 1900 is 31 + 28 + 1 = 60 days, since 1900 has no leap day.
    // The 198 years near the end are over six billion seconds, beyond the range of int, so the
    // result stops at the limit of its sign.
    const std::vector<Case> cases = {
        {"W", sunday, MakeDate(2008, 6, 7), 0},
        {"W", sunday, MakeDate(2008, 6, 8), 1},
        {"W", MakeDate(2008, 6, 8), sunday, -1},
        {"W", MakeDate(2008, 6, 7), sunday, 0},
        {"D", MakeDate(2008, 12, 31), MakeDate(2009, 1, 1), 1},
        {"D", MakeDate(2009, 3, 1), MakeDate(2008, 3, 1), -365},
        {"D", MakeDate(1899, 12, 31), MakeDate(1900, 3, 1), 60},
        {"M", MakeDate(2008, 11, 30), MakeDate(2009, 2, 1), 3},
        {"M", MakeDate(2009, 2, 1), MakeDate(2008, 11, 30), -3},
        {"Y", MakeDate(2008, 12, 31), MakeDate(2009, 1, 1), 1},
        {"H", MakeDate(2008, 6, 1, 22), MakeDate(2008, 6, 2, 1), 3},
        {"N", MakeDate(2008, 6, 1, 23, 50), MakeDate(2008, 6, 2, 0, 5), 15},
        {"S", MakeDate(2008, 6, 1, 23, 59, 59), MakeDate(2008, 6, 2), 1},
        {"S", MakeDate(2008, 6, 2), MakeDate(2008, 6, 1, 23, 59, 59), -1},
        // A span of seconds too long for a whole number stays at the largest one.
        {"S", MakeDate(1901, 1, 1), MakeDate(2099, 1, 1), INT_MAX},
        {"S", MakeDate(2099, 1, 1), MakeDate(1901, 1, 1), INT_MIN},
        {"Q", sunday, MakeDate(2009, 6, 1), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TDateTime::Diff(c.unit, c.first, c.second), c.expected)
            << c.unit << " from " << Fields(c.first) << " to " << Fields(c.second);
    }
}

// Only the sign of the result is promised to callers. The last check needs an impossible date to
// be compared by the day it runs into, not field by field.
TEST(DateTime, CompareOrdersByDayThenTimeOfDay)
{
    const TDateTime morning = MakeDate(2008, 6, 1, 9);
    EXPECT_LT(morning.Compare(MakeDate(2008, 6, 2)), 0);
    EXPECT_GT(MakeDate(2008, 6, 2).Compare(morning), 0);
    EXPECT_LT(morning.Compare(MakeDate(2008, 6, 1, 9, 0, 1)), 0);
    EXPECT_EQ(morning.Compare(MakeDate(2008, 6, 1, 9)), 0);
    EXPECT_EQ(MakeDate(2009, 2, 29).Compare(MakeDate(2009, 3, 1)), 0);
}

// A run of one capital letter forms one field, and its length picks the form: "D" gives 1, "DD"
// gives 01, and "DDD" and "DDDD" give names. A run of unsupported length gives empty text, while
// lower-case letters and separators are copied.
TEST(DateTime, PatternsWriteNumbersAndTheLanguagesNames)
{
    const TDateTime date = MakeDate(2008, 6, 1, 7, 5, 9);
    // The names come from the same text source as the formatted result, so the test does not
    // depend on English being loaded.
    const std::string june = GetLocaleText("tla_June", "");
    const std::string sunday = GetLocaleText("Sunday", "");
    struct Case {
        const char* pattern;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"DD-MMM-YYYY", "01-" + june + "-2008"},
        {"DD-MMM-YY", "01-" + june + "-08"},
        {"DD-MM-YY", "01-06-08"},
        {"YYYY-MM-DD", "2008-06-01"},
        {"DDMMYYYY", "01062008"},
        {"D/M", "1/6"},
        {"MMMM", GetLocaleText("June", "")},
        {"DDDD", sunday},
        {"DDD DD MMM YYYY", GetLocaleText("tla_Sunday", "") + " 01 " + june + " 2008"},
        {"YYYY MMM DD DDD", "2008 " + june + " 01 " + GetLocaleText("tla_Sunday", "")},
        {"HH:NN:SS", "07:05:09"},
        {"H.N.S", "7.5.9"},
        {"YYY", ""},
        {"Y", ""},
        {"YYYYY", ""},
        {"MMMMM", ""},
        {"DDDDD", ""},
        {"HHH", ""},
        {"dd mm yyyy", "dd mm yyyy"},
        {"", ""},
    };
    for (const Case& c : cases) {
        // The static and the member form have to give the same text for each pattern.
        EXPECT_EQ(TDateTime::Get_String(date, c.pattern), c.expected) << c.pattern;
        EXPECT_EQ(date.mGet_String(c.pattern), c.expected) << c.pattern;
    }
    // A run of two dashes is no date field and comes back unchanged.
    EXPECT_EQ(TDateTime::Get_String_Parser("01--06", "-", 5, 2, date), "--");
}

// Text keys are the English names, with "tla_" in front for the short form. The seven days from 1
// June 2008 cover each weekday once, beginning with Sunday, so day - 1 is the index into days.
TEST(DateTime, EveryMonthAndWeekdayFormatsWithItsOwnName)
{
    static const char* months[12] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};
    static const char* days[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    for (int month = 1; month <= 12; ++month) {
        const TDateTime date = MakeDate(2008, month, 1);
        EXPECT_EQ(date.mGet_String("MMM"), GetLocaleText(std::string("tla_") + months[month - 1], ""));
        EXPECT_EQ(date.mGet_String("MMMM"), GetLocaleText(months[month - 1], ""));
    }
    for (int day = 1; day <= 7; ++day) {
        const TDateTime date = MakeDate(2008, 6, day);  // 1 June 2008 was a Sunday
        EXPECT_EQ(date.mGet_String("DDD"), GetLocaleText(std::string("tla_") + days[day - 1], ""));
        EXPECT_EQ(date.mGet_String("DDDD"), GetLocaleText(days[day - 1], ""));
    }
}

TEST(DateTime, AMonthOutsideTheYearHasNoNameAndAnImpossibleDayNamesTheDayItRunsInto)
{
    TDateTime date = MakeDate(2008, 13, 1);
    // Both names are empty and only the space between them is left. The month number, in contrast,
    // is still written as stored, as "00" shows below.
    EXPECT_EQ(date.mGet_String("MMM MMMM"), " ");
    date.Set_DateSerial(2008, 0, 1);
    EXPECT_EQ(date.mGet_String("MM MMM"), "00 ");
    date.Set_DateSerial(2009, 2, 29);  // 1 March 2009, a Sunday
    // The name is taken from the day the date runs into, but the number from the stored field, so
    // "Sunday" stands beside 29.
    EXPECT_EQ(date.mGet_String("DDDD DD"), GetLocaleText("Sunday", "") + " 29");
    // A negative year could make a C++ remainder negative. Only the range 0 to 6 is asked for, as
    // names are picked by this number.
    date.Set_DateSerial(-44, 3, 15);
    EXPECT_GE(TDateTime::WeekDay(date), 0);
    EXPECT_LE(TDateTime::WeekDay(date), 6);
}

TEST(DateTime, TheGameDateNamesItsDaysInTheCurrentLanguage)
{
    // The game date is a global that other tests may read. The checks are non-fatal, so the
    // restoring line at the end is reached even when one fails.
    TDateTime saved = gGameDate;
    gGameDate.Set_DateSerial(2008, 6, 6);
    EXPECT_EQ(gGameDate.mGet_String("DDDD"), GetLocaleText("Friday", ""));
    gGameDate = TDateTime::Add("D", 1, gGameDate);
    EXPECT_EQ(gGameDate.mGet_String("DDDD DD MMM YY"),
              GetLocaleText("Saturday", "") + " 07 " + GetLocaleText("tla_June", "") + " 08");
    gGameDate = saved;
}

// Works on the number's text: zeros are put in front, or characters cut from the left until the
// width fits, so 12345 at width 4 gives "2345". The minus sign counts as a character, which is why
// -5 at width 3 becomes "0-5". A width of 0 or less gives empty text.
TEST(DateTime, NumbersArePaddedOrCutToTheirWidth)
{
    struct Case {
        int value;
        int width;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {2008, 2, "08"}, {7, 2, "07"}, {123, 2, "23"}, {5, 4, "0005"}, {2008, 4, "2008"},
        {12345, 4, "2345"}, {0, 1, "0"}, {-5, 2, "-5"}, {-5, 3, "0-5"}, {42, 0, ""}, {42, -1, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TDateTime::Get_String_Parser_Formater(c.value, c.width), c.expected) << c.value << " " << c.width;
    }
}

// Create gives all zeros, which is no calendar date, so it has to be filled before use. Copy
// writes from the object it is called on into its argument, and Set_TimeSerial leaves the date
// part as it was.
TEST(DateTime, SettersAndCopyWorkOnTheNumericFields)
{
    TDateTime date = TDateTime::Create();
    EXPECT_EQ(Fields(date), "0-0-0 0:0:0");
    EXPECT_EQ(date.Set_DateTimeSerial(2008, 6, 1, 13, 14, 15), 0);
    TDateTime target = MakeDate(1999, 1, 1);
    EXPECT_EQ(date.Copy(target), 0);
    EXPECT_EQ(Fields(target), "2008-6-1 13:14:15");
    EXPECT_EQ(date.Set_TimeSerial(1, 2, 3), 0);
    EXPECT_EQ(Fields(date), "2008-6-1 1:2:3");
}

TEST(DateTime, TheComputersClockGivesTodaysDate)
{
    TDateTime now;
    now.Set_DateTimeCurrent();
    std::time_t seconds = std::time(nullptr);
    // localtime_r counts years from 1900 and months from 0, so June 2008 arrives as 108 and 5.
    // That is why the comparison below adds 1900 and 1.
    std::tm local{};
    localtime_r(&seconds, &local);
    // Allow the clock to pass midnight between the two readings.
    EXPECT_LE(std::abs(TDateTime::Diff("D", now, MakeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday))), 1);
    EXPECT_GE(now.Hour, 0);
    EXPECT_LE(now.Hour, 23);
    EXPECT_GE(now.Minute, 0);
    EXPECT_LE(now.Minute, 59);
}
