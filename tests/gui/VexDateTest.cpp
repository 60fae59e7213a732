// The kit's date module: day numbers, month lengths and calendars, weekdays, formatted dates, times of
// day, and the VexDate and VexTime classes.
#include <gtest/gtest.h>

#include "gui/VexDate.h"

// Checks date and time arithmetic against fixed values, mostly through tables of cases, with no
// state shared between tests. The free functions work on plain integers: a day number that is 0 on
// 1 January 1900, or day, month and year changed in place through references. The classes wrap a
// Julian day number and a count of seconds instead. Weekdays are numbered differently in the two
// halves: the free functions count from Sunday as 0, the VexDate class from Monday as 0.
TEST(VexDateModule, DayNumbersCountFromTheFirstOfJanuary1900)
{
    EXPECT_EQ(DateToDayNumber(1, 1, 1900), 0);
    // 2000 is a leap year because 400 divides it, so 29 February lies between the two dates. 1900
    // is divisible by 100 but not by 400, so there the step is one day.
    EXPECT_EQ(DateToDayNumber(1, 3, 2000) - DateToDayNumber(28, 2, 2000), 2);
    EXPECT_EQ(DateToDayNumber(1, 3, 1900) - DateToDayNumber(28, 2, 1900), 1);
    // A day past the end of its month runs on into the next one instead of being refused.
    EXPECT_EQ(DateToDayNumber(31, 4, 2010), DateToDayNumber(1, 5, 2010));
    // 108 years of 365 days make 39420, the leap days from 1904 to 2004 add 26, and the 152 days
    // from January to May 2008 bring it to 39598.
    EXPECT_EQ(DateToDayNumber(1, 6, 2008), 39598);
    EXPECT_EQ(StringToDayNumber("1/6/2008"), 39598);
    // Every day from 1850 to 2150 goes there and back.
    const int from = DateToDayNumber(1, 1, 1850), to = DateToDayNumber(31, 12, 2150);
    // The range begins before 1900, so negative day numbers are covered too. The checks inside are
    // asserts, so the first bad day ends the test instead of printing a failure for each of over
    // 100,000 days.
    for (int n = from; n <= to; ++n) {
        int d = 0, m = 0, y = 0;
        DayNumberToDate(n, d, m, y);
        ASSERT_EQ(DateToDayNumber(d, m, y), n) << d << "/" << m << "/" << y;
        ASSERT_GE(d, 1);
        // The round trip alone would not catch a result such as 31 April, since that converts to
        // the same number as 1 May.
        ASSERT_LE(d, DaysInMonth(m, y));
        ASSERT_EQ(DayNumberYear(n), y);
        ASSERT_EQ(DateWeekday(d, m, y), DayNumberWeekday(n));
    }
}

TEST(VexDateModule, DatesMoveByDaysMonthsAndYears)
{
    int d = 28, m = 2, y = 2008;
    AddDaysToDate(d, m, y, 2);
    // Packs the three parts into one number to compare them at once: 1 * 10000 + 3 * 100 + 8.
    EXPECT_EQ(d * 10000 + m * 100 + (y - 2000), 10308);  // 1 March 2008
    AddDaysToDate(d, m, y, -1);
    EXPECT_EQ(d, 29);
    EXPECT_EQ(DayNumberNextYear(DateToDayNumber(14, 3, 2010)), DateToDayNumber(14, 3, 2011));

    struct TCase {
        int m_Month, m_Year, m_Add, m_NewMonth, m_NewYear;
    };
    // Covers both sides of the year's end: month 6 plus 6 stays at December 2008, and plus 7
    // becomes January 2009. Month 11 plus 14 is 25, which is January two years on.
    const std::vector<TCase> cases = {
        {12, 2009, 1, 1, 2010}, {11, 2009, 14, 1, 2011}, {6, 2008, 0, 6, 2008},
        {6, 2008, 6, 12, 2008}, {6, 2008, 7, 1, 2009},   {1, 2010, 24, 1, 2012},
    };
    for (const TCase& test : cases) {
        int month = test.m_Month, year = test.m_Year;
        AddMonths(month, year, test.m_Add);
        EXPECT_EQ(month, test.m_NewMonth) << test.m_Month << " + " << test.m_Add;
        EXPECT_EQ(year, test.m_NewYear) << test.m_Month << " + " << test.m_Add;
    }
    EXPECT_EQ(NextMonth(12), 1);
    EXPECT_EQ(NextMonth(5), 6);
}

TEST(VexDateModule, MonthsHaveTheirGregorianLengths)
{
    struct TCase {
        int m_Month, m_Year, m_Days;
    };
    // The four kinds of February year are here: 2008 divisible by 4, 2010 not, 2100 and 1900
    // divisible by 100 only, and 2000 by 400.
    const std::vector<TCase> cases = {{2, 2100, 28}, {12, 2009, 31}, {2, 2000, 29}, {2, 2008, 29},
                                      {2, 2010, 28}, {4, 2010, 30},  {1, 1900, 31}, {2, 1900, 28}};
    for (const TCase& test : cases) EXPECT_EQ(DaysInMonth(test.m_Month, test.m_Year), test.m_Days) << test.m_Month << "/" << test.m_Year;
}

TEST(VexDateModule, TheCalendarOfMay2010StartsOnASaturday)
{
    // The grid is indexed by weekday column first, with Sunday as 0, then by week row. Cells
    // outside the month hold 0.
    const TMonthGrid grid = MonthGrid(5, 2010);
    EXPECT_EQ(grid[6][0], 1);
    EXPECT_EQ(grid[0][1], 2);
    // With the 1st in column 6, the 31st is cell 6 + 30 = 36, which is row 5, column 1, a Monday.
    EXPECT_EQ(grid[1][5], 31);
    EXPECT_EQ(grid[0][0], 0);
    int days = 0;
    for (const auto& column : grid) {
        for (int day : column) days += day ? 1 : 0;
    }
    EXPECT_EQ(days, 31);
    // February 2009 starts on a Sunday and fills exactly four rows.
    const TMonthGrid february = MonthGrid(2, 2009);
    EXPECT_EQ(february[0][0], 1);
    EXPECT_EQ(february[6][3], 28);
    EXPECT_EQ(february[0][4], 0);
}

TEST(VexDateModule, WeekdaysAndMonthsHaveTheirNames)
{
    EXPECT_EQ(DateWeekday(1, 1, 2000), 6);
    // Day 0, 1 January 1900, was a Monday, and the weekday lists below build on that.
    EXPECT_EQ(DayNumberWeekday(0), 1);
    EXPECT_EQ(WeekdayName(0), "Sunday");
    EXPECT_EQ(WeekdayName(6), "Saturday");
    EXPECT_EQ(WeekdayName(7), "");
    // The last argument is the number of letters to keep, and 0 keeps the whole name.
    EXPECT_EQ(DateWeekdayName(1, 1, 2000, 3), "Sat");
    EXPECT_EQ(DateWeekdayName(1, 1, 2000, 0), "Saturday");
    EXPECT_EQ(DayNumberWeekdayName(0, 2), "Mo");
    // Here the last argument is a switch, not a length: 1 gives the full name and 0 the
    // three-letter one. Months outside 1 to 12 give an empty string.
    EXPECT_EQ(MonthName(1, 1), "January");
    EXPECT_EQ(MonthName(9, 0), "Sep");
    EXPECT_EQ(MonthName(0, 1), "");
    EXPECT_EQ(MonthName(13, 0), "");
    for (int weekday = 0; weekday < 7; ++weekday) EXPECT_EQ(IsWorkday(weekday), weekday >= 1 && weekday <= 5);
    // The range includes its first day and leaves out its last: day 14 is a Monday too but is not
    // listed. Equal ends therefore give an empty list.
    EXPECT_EQ(WeekdayDayNumbers(0, 14, 1), (std::vector<int>{0, 7}));
    EXPECT_EQ(WeekdayDayNumbers(0, 14, 0), (std::vector<int>{6, 13}));
    EXPECT_TRUE(WeekdayDayNumbers(0, 0, 1).empty());
}

TEST(VexDateModule, DatesAreWrittenInThreeStyles)
{
    struct TCase {
        int m_Day, m_Month, m_Year, m_Style, m_Weekday;
        const char* m_Text;
    };
    // The weekday is written in full in style 0 and with two letters in styles 1 and 2. Years are
    // cut to two padded digits in the short styles, so year 5 becomes 05. An unknown style gives
    // an empty string.
    const std::vector<TCase> cases = {
        {1, 1, 2000, 0, 0, "1 January 2000"}, {1, 1, 2000, 0, 1, "Saturday 1 January 2000"},
        {14, 3, 2010, 1, 0, "14 Mar 10"},     {14, 3, 2010, 1, 1, "Su 14 Mar 10"},
        {5, 6, 2008, 2, 0, "05-06-08"},       {5, 6, 2008, 2, 1, "Th 05-06-08"},
        {1, 1, 5, 2, 0, "01-01-05"},          {1, 1, 2000, 3, 0, ""},
    };
    for (const TCase& test : cases) {
        EXPECT_EQ(DateString(test.m_Day, test.m_Month, test.m_Year, test.m_Style, test.m_Weekday), test.m_Text);
    }
    EXPECT_EQ(DayNumberString(DateToDayNumber(1, 6, 2008), 0, 0), "1 June 2008");
}

TEST(VexDateModule, AgesCountWholeYears)
{
    const int birthday = DateToDayNumber(15, 3, 1990);
    // The later date comes first. On the day before the birthday the twentieth year is not yet
    // complete, hence 19.
    EXPECT_EQ(YearsBetween(DateToDayNumber(14, 3, 2010), birthday), 19);
    EXPECT_EQ(YearsBetween(DateToDayNumber(15, 3, 2010), birthday), 20);
    EXPECT_EQ(YearsBetween(birthday, birthday), 0);
    // A date before the birth gives 0, not a negative age.
    EXPECT_EQ(YearsBetween(birthday - 1, birthday), 0);
    // Born on 29 February: a year is complete on 1 March of a common year.
    const int leapling = DateToDayNumber(29, 2, 2008);
    EXPECT_EQ(YearsBetween(DateToDayNumber(28, 2, 2009), leapling), 0);
    EXPECT_EQ(YearsBetween(DateToDayNumber(1, 3, 2009), leapling), 1);
}

TEST(VexDateModule, MinutesAndMillisecondsOfTheDay)
{
    int h = 0, m = 0;
    // 1500 minutes are 25 hours. With the last argument 1 the hours wrap at 24 and leave 1, with 0
    // they stay at 25.
    MinutesToHoursMinutes(1500, h, m, 1);
    EXPECT_EQ(h, 1);
    EXPECT_EQ(m, 0);
    MinutesToHoursMinutes(1500, h, m, 0);
    EXPECT_EQ(h, 25);
    // The second argument pads the hour to two digits and the third wraps it at 24.
    EXPECT_EQ(MinutesString(75, 1, 0), "01:15");
    EXPECT_EQ(MinutesString(75, 0, 0), "1:15");
    EXPECT_EQ(MinutesString(1500, 0, 1), "1:00");
    EXPECT_EQ(HoursMinutesToMinutes(12, 30), 750);
    EXPECT_EQ(StringToMinutes("12:30"), 750);
    // Text without a colon is read as 0, which can't be told apart from midnight.
    EXPECT_EQ(StringToMinutes("1230"), 0);

    int minutes = 1430;
    AddMinutesWrapped(minutes, 20);
    EXPECT_EQ(minutes, 10);
    AddMinutesWrapped(minutes, -20);
    EXPECT_EQ(minutes, 1430);
    int days = 0;
    // 1430 + 3000 = 4430 minutes, which is three days of 1440 and 110 minutes left over. Days are
    // added to the caller's counter, not set.
    AddMinutesCarry(minutes, days, 3000);
    EXPECT_EQ(days, 3);
    EXPECT_EQ(minutes, 1430 + 3000 - 3 * 1440);
    minutes = 10;
    // Going back past midnight borrows a day: 10 - 20 = -10 becomes 1430, and days drops from 3 to
    // 2.
    AddMinutesCarry(minutes, days, -20);
    EXPECT_EQ(days, 2);
    EXPECT_EQ(minutes, 1430);

    int ms = 86399999;
    AddMillisecondsWrapped(ms, 2);
    EXPECT_EQ(ms, 1);
    days = 0;
    ms = 86399999;
    // The sum is 172800000, exactly two days, so the remainder must be 0 and not a full day.
    AddMillisecondsCarry(ms, days, 86400001);
    EXPECT_EQ(days, 2);
    EXPECT_EQ(ms, 0);
    // A minute and a half is cut to 1, not rounded up.
    EXPECT_EQ(MillisecondsToMinutes(90000), 1);
    EXPECT_EQ(MinutesToMilliseconds(2), 120000);
}

TEST(VexDateClass, ADateKeepsItsJulianDayNumber)
{
    const VexDate millennium = VexDate::Create(1, 1, 2000);
    EXPECT_EQ(millennium.GetJulian(), 2451545);
    EXPECT_EQ(millennium.GetWeekday(), 5);  // Saturday, counted from Monday
    // With month and year both 0, the first argument is taken as a Julian day number and not as a
    // day of the month.
    const VexDate same = VexDate::Create(2451545, 0, 0);
    EXPECT_EQ(same.GetDay(), 1);
    EXPECT_EQ(same.GetMonth(), 1);
    EXPECT_EQ(same.GetYear(), 2000);
    VexDate date;
    date.SetDateStr("14/3/2010");
    EXPECT_EQ(date.GetJulian(), VexDate::Create(14, 3, 2010).GetJulian());
    date.SetDateStr("garbage");
    // Sets a known date after the unreadable text; what that text left behind is not checked.
    date.SetJulian(7);
    EXPECT_EQ(date.GetJulian(), 7);
    EXPECT_EQ(VexDate::WeekdayString(0, 0), "Monday");
    EXPECT_EQ(VexDate::WeekdayString(6, 3), "Sun");
    EXPECT_EQ(VexDate::WeekdayString(7, 0), "");
    EXPECT_EQ(VexDate::MonthString(12, 1), "December");
}

TEST(VexDateClass, DatesAreWrittenWithPaddedDaysOrOrdinals)
{
    struct TCase {
        int m_Day, m_Style, m_Weekday;
        const char* m_Text;
    };
    // Without a weekday the space that would follow it still stands in front, so these strings
    // begin with a blank. An unknown style gives a truly empty string, without that blank.
    const std::vector<TCase> cases = {
        {1, 0, 0, " 01 01 2000"},         {1, 0, 1, "Sa 01 01 2000"}, {1, 1, 0, " 01 Jan 2000"},
        {1, 2, 0, " 1st January 2000"},   {1, 2, 1, "Saturday 1st January 2000"},
        {22, 2, 0, " 22nd January 2000"}, {23, 2, 0, " 23rd January 2000"}, {11, 2, 0, " 11st January 2000"},
        {30, 2, 0, " 30th January 2000"}, {1, 7, 0, ""},
    };
    for (const TCase& test : cases) {
        EXPECT_EQ(VexDate::Create(test.m_Day, 1, 2000).GetString(test.m_Style, test.m_Weekday), test.m_Text);
    }
}

TEST(VexDateClass, ChangingADateRollsMonthsAndDaysOn)
{
    struct TCase {
        int m_From[3], m_Days, m_Months, m_Years, m_To[3];
    };
    // Months are moved first and the day is then carried over: 31 January plus a month is 31
    // February, which in 2010 runs on to 3 March. In the same way 29 February 2008 plus a year
    // becomes 1 March 2009.
    const std::vector<TCase> cases = {
        {{15, 12, 2009}, 0, 1, 0, {15, 1, 2010}}, {{15, 1, 2010}, 0, -1, 0, {15, 12, 2009}},
        {{31, 1, 2010}, 0, 1, 0, {3, 3, 2010}},   {{29, 2, 2008}, 0, 0, 1, {1, 3, 2009}},
        {{20, 6, 2008}, 15, 0, 0, {5, 7, 2008}},  {{1, 3, 2010}, 0, -14, 0, {1, 1, 2009}},
        {{1, 6, 2008}, 0, 25, 0, {1, 7, 2010}},
    };
    for (const TCase& test : cases) {
        VexDate date = VexDate::Create(test.m_From[0], test.m_From[1], test.m_From[2]);
        date.ChangeDate(test.m_Days, test.m_Months, test.m_Years);
        int d = 0, m = 0, y = 0;
        date.GetDate(d, m, y);
        EXPECT_EQ(d, test.m_To[0]) << test.m_From[0] << "/" << test.m_From[1] << "/" << test.m_From[2];
        EXPECT_EQ(m, test.m_To[1]) << test.m_From[0] << "/" << test.m_From[1] << "/" << test.m_From[2];
        EXPECT_EQ(y, test.m_To[2]) << test.m_From[0] << "/" << test.m_From[1] << "/" << test.m_From[2];
    }
}

TEST(VexDateClass, TheMondaysOfAFortnight)
{
    // Both ends are Mondays, so the two results show that the start is included and the end is
    // not. A range whose end lies before its start gives an empty list.
    const VexDate from = VexDate::Create(1, 3, 2010), to = VexDate::Create(15, 3, 2010);
    const std::vector<VexDate> mondays = VexDate::GetWeekdayDates(from, to, 0);
    ASSERT_EQ(mondays.size(), 2u);
    EXPECT_EQ(mondays[0].GetDay(), 1);
    EXPECT_EQ(mondays[1].GetDay(), 8);
    const std::vector<VexDate> sundays = VexDate::GetWeekdayDates(from, to, 6);
    ASSERT_EQ(sundays.size(), 2u);
    EXPECT_EQ(sundays[1].GetDay(), 14);
    EXPECT_TRUE(VexDate::GetWeekdayDates(to, from, 0).empty());
}

TEST(VexTimeClass, TimesAreReadAndWrittenInBothClocks)
{
    const std::optional<VexTime> kickOff = VexTime::CreateString("12:30");
    ASSERT_TRUE(kickOff.has_value());
    EXPECT_EQ(kickOff->GetSeconds(), 45000);
    EXPECT_EQ(kickOff->GetString(0, 0), "12:30 PM");
    EXPECT_EQ(VexTime::CreateString("7:05:09")->GetSeconds(), 7 * 3600 + 5 * 60 + 9);
    // Here missing colons give no value at all, unlike StringToMinutes, which returns 0.
    EXPECT_FALSE(VexTime::CreateString("1230").has_value());

    struct TCase {
        int m_Seconds, m_24Hour, m_WithSeconds;
        const char* m_Text;
    };
    // 47109 seconds are 13 * 3600 + 5 * 60 + 9. The 24-hour form pads the hour, the 12-hour form
    // does not and writes hour 0 as 12.
    const std::vector<TCase> cases = {
        {0, 1, 0, "00:00"},       {0, 0, 0, "12:00 AM"},         {47109, 1, 1, "13:05:09"},
        {47109, 0, 1, "1:05:09 PM"}, {47109, 0, 0, "1:05 PM"},  {43199, 0, 1, "11:59:59 AM"},
        {86399, 1, 1, "23:59:59"},
    };
    for (const TCase& test : cases) EXPECT_EQ(VexTime::Create(test.m_Seconds).GetString(test.m_24Hour, test.m_WithSeconds), test.m_Text);

    // Create and CreateMins bring their value into one day, in both directions. 1500 minutes lose
    // 1440 and leave 60, or 3600 seconds.
    EXPECT_EQ(VexTime::Create(-1).GetSeconds(), 86399);
    EXPECT_EQ(VexTime::Create(86400).GetSeconds(), 0);
    EXPECT_EQ(VexTime::CreateMins(1500).GetSeconds(), 3600);
    EXPECT_EQ(VexTime::CreateMins(-1).GetMinutes(), 1439);
    // CreateTime does not wrap: 25 hours stay at 90000 seconds, and only the written form goes
    // back to 01:00.
    const VexTime late = VexTime::CreateTime(25, 0, 0);
    EXPECT_EQ(late.GetSeconds(), 90000);
    EXPECT_EQ(late.GetString(1, 0), "01:00");
    int h = 0, m = 0, s = 0;
    VexTime::CreateTime(13, 5, 9).GetTime(h, m, s);
    EXPECT_EQ(h * 10000 + m * 100 + s, 130509);
}
