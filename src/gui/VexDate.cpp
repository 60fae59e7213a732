// The GUI kit's date module and its date and time classes.
#include "gui/VexDate.h"

#include <cstdlib>

#include "data/DateTime.h"
#include "gui/KitUtils.h"

namespace {

// Converts between calendar dates, running day numbers and strings, and does arithmetic on dates
// and times of day. Date conversions pass through TDateTime, with CalendarOffset bridging its
// numbering and the Julian day. Two numberings sit on top: the free functions count from 0 at 1
// January 1900 and take Sunday as weekday 0, while VexDate stores the Julian day itself and takes
// Monday as 0, so their numbers and weekdays must not be mixed. VexTime keeps a time as seconds in
// gSeconds.
constexpr int kDayZeroJulian = 2415021;  // 1 January 1900
constexpr int kMinutesPerDay = 1440;
constexpr int kMsPerDay = 86400000;
constexpr int kSecondsPerDay = 86400;

// Rounds down where C++ division rounds toward zero: -1 by 1440 gives -1, not 0. The divisor must
// not be zero.
int FloorDiv(int value, int divisor)
{
    int quotient = value / divisor;
    if (value % divisor != 0 && ((value < 0) != (divisor < 0))) --quotient;
    return quotient;
}

// With a positive divisor the result lies in 0 to divisor - 1, for negative values too: -1 by 1440
// gives 1439.
int FloorMod(int value, int divisor) { return value - FloorDiv(value, divisor) * divisor; }

// Stores the parts unchecked, so callers can pass a day or month beyond its usual range on to the
// conversion.
TDateTime CalendarDate(int d, int m, int y)
{
    TDateTime date{TDateTime::TLateNames{}};
    date.Year = y;
    date.Month = m;
    date.Day = d;
    return date;
}

// The game calendar's day numbers run on from the Julian day numbers by a fixed number of days.
int CalendarOffset()
{
    // Measured once, on 1 January 2000, whose Julian day is 2451545.
    static const int offset = TDateTime::Conv_Date2Julian(CalendarDate(1, 1, 2000)) - 2451545;
    return offset;
}

// The astronomers' Julian day number of the date; days beyond the month's end roll on.
int JulianDay(int d, int m, int y) { return TDateTime::Conv_Date2Julian(CalendarDate(d, m, y)) - CalendarOffset(); }

// Inverse of JulianDay: the offset taken off there is added back here.
void JulianToDate(int julian, int& d, int& m, int& y)
{
    TDateTime date{TDateTime::TLateNames{}};
    TDateTime::Conv_Julian2Date(julian + CalendarOffset(), date);
    d = date.Day;
    m = date.Month;
    y = date.Year;
}

// A length of 0 or less, or one beyond the text, keeps it whole; 2 turns Monday into Mo.
std::string Cut(const std::string& text, int length)
{
    return length > 0 && size_t(length) < text.size() ? text.substr(0, size_t(length)) : text;
}

// 7 gives 07; longer numbers aren't cut, so 123 stays 123.
std::string TwoDigits(int value)
{
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

// The last two digits of the year, taken from the year plus 1000 (year 5 gives "05").
std::string ShortYear(int y)
{
    std::string text = std::to_string(y + 1000);
    return text.size() >= 2 ? text.substr(text.size() - 2) : text;
}

// Text without a leading number gives 0, and whatever follows the digits is ignored.
int ToInt(const std::string& text) { return std::atoi(text.c_str()); }

} // namespace

int DateToDayNumber(int d, int m, int y) { return JulianDay(d, m, y) - kDayZeroJulian; }

int StringToDayNumber(const std::string& text)
{
    std::vector<std::string> parts = SplitAtSeparator(text, "/");
    // Missing parts become empty strings and count as 0; without this, short input would be read
    // past the vector's end.
    parts.resize(std::max<size_t>(parts.size(), 3));
    return DateToDayNumber(ToInt(parts[0]), ToInt(parts[1]), ToInt(parts[2]));
}

void DayNumberToDate(int n, int& d, int& m, int& y) { JulianToDate(n + kDayZeroJulian, d, m, y); }

int DayNumberYear(int n)
{
    int d = 0, m = 0, y = 0;
    DayNumberToDate(n, d, m, y);
    return y;
}

// The old date is turned into a number before the references are overwritten, so they can serve as
// input and output.
void AddDaysToDate(int& d, int& m, int& y, int n) { DayNumberToDate(DateToDayNumber(d, m, y) + n, d, m, y); }

int DayNumberNextYear(int n)
{
    int d = 0, m = 0, y = 0;
    DayNumberToDate(n, d, m, y);
    // 29 February becomes 1 March when the next year has no leap day, since the surplus day rolls
    // on.
    return DateToDayNumber(d, m, y + 1);
}

int DateWeekday(int d, int m, int y) { return TDateTime::WeekDay(CalendarDate(d, m, y)); }

// Day 0 was a Monday, so adding 1 puts Sunday at 0; FloorMod keeps this right for days before
// 1900.
int DayNumberWeekday(int n) { return FloorMod(n + 1, 7); }

// Expects Sunday as 0, so a weekday from VexDate doesn't fit here.
int IsWorkday(int weekday) { return weekday >= 1 && weekday <= 5 ? 1 : 0; }

std::string WeekdayName(int weekday)
{
    static const char* const kNames[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    return weekday >= 0 && weekday <= 6 ? kNames[weekday] : "";
}

std::string DateWeekdayName(int d, int m, int y, int length) { return Cut(WeekdayName(DateWeekday(d, m, y)), length); }

std::string DayNumberWeekdayName(int n, int length) { return Cut(WeekdayName(DayNumberWeekday(n)), length); }

std::string MonthName(int m, int full)
{
    static const char* const kNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                           "July",    "August",   "September", "October", "November", "December"};
    if (m < 1 || m > 12) return "";
    return full ? kNames[m - 1] : std::string(kNames[m - 1], 3);
}

int NextMonth(int m) { return m % 12 + 1; }

void AddMonths(int& m, int& y, int n)
{
    y += n / 12;
    // Tested before m changes. From November, 14 months add one year through n / 12, then 11 + 2
    // passes 12 and adds another; m becomes 1, January. n is taken to be 0 or more.
    if (m + n % 12 > 12) ++y;
    m = (m - 1 + n) % 12 + 1;
}

// Measures the gap between two firsts of the month. December asks for month 13 and relies on the
// conversion reading it as the next January.
int DaysInMonth(int m, int y) { return DateToDayNumber(1, m + 1, y) - DateToDayNumber(1, m, y); }

TMonthGrid MonthGrid(int m, int y)
{
    TMonthGrid grid{};
    const int first = DateWeekday(1, m, y);
    const int length = DaysInMonth(m, y);
    for (int i = 1; i <= length; ++i) {
        // Cells count from the Sunday that opens the first week; the column is the weekday and the
        // row the week. If day 1 is a Wednesday it lands in column 3, row 0, and day 5 in column
        // 0, row 1. Unused cells stay 0.
        const int cell = first + i - 1;
        if (cell / 7 < 6) grid[size_t(cell % 7)][size_t(cell / 7)] = i;
    }
    return grid;
}

std::vector<int> WeekdayDayNumbers(int start, int count, int weekday)
{
    std::vector<int> days;
    for (int n = start; n < start + count; ++n) {
        if (DayNumberWeekday(n) == weekday) days.push_back(n);
    }
    return days;
}

std::string DateString(int d, int m, int y, int style, int withWeekday)
{
    // With the weekday, 5 March 2001 reads "Monday 5 March 2001" in style 0, "Mo 5 Mar 01" in
    // style 1 and "Mo 05-03-01" in style 2.
    switch (style) {
    case 0:
        return (withWeekday ? DateWeekdayName(d, m, y, 0) + " " : "") + std::to_string(d) + " " + MonthName(m, 1) +
               " " + std::to_string(y);
    case 1:
        return (withWeekday ? DateWeekdayName(d, m, y, 2) + " " : "") + std::to_string(d) + " " + MonthName(m, 0) +
               " " + ShortYear(y);
    case 2:
        return (withWeekday ? DateWeekdayName(d, m, y, 2) + " " : "") + TwoDigits(d) + "-" + TwoDigits(m) + "-" +
               ShortYear(y);
    default:
        return "";
    }
}

std::string DayNumberString(int n, int style, int withWeekday)
{
    int d = 0, m = 0, y = 0;
    DayNumberToDate(n, d, m, y);
    return DateString(d, m, y, style, withWeekday);
}

int YearsBetween(int later, int earlier)
{
    if (later < earlier) return 0;
    int ld = 0, lm = 0, ly = 0, ed = 0, em = 0, ey = 0;
    DayNumberToDate(later, ld, lm, ly);
    DayNumberToDate(earlier, ed, em, ey);
    int years = ly - ey;
    // A year counts once its anniversary is reached: 10 June 1980 to 9 June 2000 gives 19.
    if (lm < em || (lm == em && ld < ed)) --years;
    return years;
}

void MinutesToHoursMinutes(int minutes, int& h, int& m, int wrap)
{
    h = minutes / 60;
    // 1500 minutes give 25 hours, or 1 with wrap.
    if (wrap) h %= 24;
    m = minutes % 60;
}

std::string MinutesString(int minutes, int padHours, int wrap)
{
    int h = 0, m = 0;
    MinutesToHoursMinutes(minutes, h, m, wrap);
    return (padHours ? TwoDigits(h) : std::to_string(h)) + ":" + TwoDigits(m);
}

int HoursMinutesToMinutes(int h, int m) { return h * 60 + m; }

int StringToMinutes(const std::string& text)
{
    const size_t colon = text.find(':');
    // Text without a colon gives 0, which callers can't tell from midnight.
    if (colon == std::string::npos) return 0;
    return HoursMinutesToMinutes(ToInt(text.substr(0, colon)), ToInt(text.substr(colon + 1)));
}

void AddMinutesWrapped(int& minutes, int n) { minutes = FloorMod(minutes + n, kMinutesPerDay); }

// Both values are cut to less than a day before adding, so the sum can't overflow an int.
void AddMillisecondsWrapped(int& ms, int n) { ms = int(FloorMod(ms % kMsPerDay + n % kMsPerDay, kMsPerDay)); }

void AddMinutesCarry(int& minutes, int& days, int n)
{
    // Going back past midnight borrows a day: minute 10 with n -20 gives minute 1430 and one day
    // less.
    const int total = minutes + n;
    days += FloorDiv(total, kMinutesPerDay);
    minutes = FloorMod(total, kMinutesPerDay);
}

void AddMillisecondsCarry(int& ms, int& days, int n)
{
    // The sum of two ints may not fit an int, so it is held in 64 bits and rounded down here
    // instead of by FloorDiv, which takes ints. ms 1000 with n -2000 leaves rest -1000, which
    // becomes 86399000 with one day taken off.
    const long long total = static_cast<long long>(ms) + n;
    long long carried = total / kMsPerDay;
    long long rest = total % kMsPerDay;
    if (rest < 0) {
        rest += kMsPerDay;
        --carried;
    }
    days += int(carried);
    ms = int(rest);
}

int MillisecondsToMinutes(int ms) { return ms / 60000; }

// The result fits an int up to 35791 minutes.
int MinutesToMilliseconds(int m) { return m * 60000; }

// ---- VexDate ----

VexDate VexDate::Create(int d, int m, int y)
{
    VexDate date;
    // A month below 1 marks d as a Julian day instead of a day of the month; GetWeekdayDates
    // builds its dates this way.
    if (m < 1) date.SetJulian(d);
    else date.SetDate(d, m, y);
    return date;
}

void VexDate::SetDate(int d, int m, int y) { gDate = JulianDay(d, m, y); }

void VexDate::SetDateStr(const std::string& text)
{
    std::vector<std::string> parts = SplitAtSeparator(text, "/");
    parts.resize(std::max<size_t>(parts.size(), 3));
    SetDate(ToInt(parts[0]), ToInt(parts[1]), ToInt(parts[2]));
}

void VexDate::SetJulian(int n) { gDate = n; }

int VexDate::GetJulian() const { return gDate; }

void VexDate::GetDate(int& d, int& m, int& y) const { JulianToDate(gDate, d, m, y); }

std::string VexDate::GetString(int style, int withWeekday) const
{
    int d = 0, m = 0, y = 0;
    GetDate(d, m, y);
    std::string day, month;
    // Two letters of the weekday; style 2 sets 0, which Cut takes as the whole name.
    int weekdayLength = 2;
    switch (style) {
    case 0:
        day = TwoDigits(d);
        month = TwoDigits(m);
        break;
    case 1:
        day = TwoDigits(d);
        month = MonthName(m, 0);
        break;
    case 2: {
        static const char* const kSuffix[10] = {"th", "st", "nd", "rd", "th", "th", "th", "th", "th", "th"};
        day = std::to_string(d) + kSuffix[d % 10];
        month = MonthName(m, 1);
        weekdayLength = 0;
        break;
    }
    default:
        return "";
    }
    const std::string weekday = withWeekday ? WeekdayString(GetWeekday(), weekdayLength) : "";
    return weekday + " " + day + " " + month + " " + std::to_string(y);
}

void VexDate::ChangeDate(int days, int months, int years)
{
    int d = 0, m = 0, y = 0;
    GetDate(d, m, y);
    // Months count from 0 here so that dividing by 12 carries years in both directions: January
    // with -2 gives shifted -2, so November of the year before. A day past the end of the new
    // month rolls on, so 31 January plus one month lands in March.
    const int shifted = m + months - 1;
    SetDate(d + days, FloorMod(shifted, 12) + 1, y + years + FloorDiv(shifted, 12));
}

int VexDate::GetWeekday() const { return Weekday(gDate); }

// Julian day 2415021, a Monday, divides evenly by 7, so Monday is 0.
int VexDate::Weekday(int n) { return FloorMod(n, 7); }

std::string VexDate::WeekdayString(int w, int length)
{
    static const char* const kNames[7] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    return w >= 0 && w <= 6 ? Cut(kNames[w], length) : "";
}

std::string VexDate::MonthString(int m, int full) { return MonthName(m, full); }

std::vector<VexDate> VexDate::GetWeekdayDates(const VexDate& from, const VexDate& to, int weekday)
{
    std::vector<VexDate> dates;
    // The day of "from" is included, that of "to" is not; the list is empty when "to" is not
    // later.
    for (int n = from.gDate; n < to.gDate; ++n) {
        if (Weekday(n) == weekday) dates.push_back(Create(n, 0, 0));
    }
    return dates;
}

int VexDate::GetDay() const
{
    int d = 0, m = 0, y = 0;
    GetDate(d, m, y);
    return d;
}

int VexDate::GetMonth() const
{
    int d = 0, m = 0, y = 0;
    GetDate(d, m, y);
    return m;
}

int VexDate::GetYear() const
{
    int d = 0, m = 0, y = 0;
    GetDate(d, m, y);
    return y;
}

// ---- VexTime ----

VexTime VexTime::Create(int seconds)
{
    VexTime time;
    time.SetSeconds(seconds);
    return time;
}

VexTime VexTime::CreateMins(int minutes)
{
    VexTime time;
    time.SetMinutes(minutes);
    return time;
}

VexTime VexTime::CreateTime(int h, int m, int s)
{
    VexTime time;
    time.SetTime(h, m, s);
    return time;
}

std::optional<VexTime> VexTime::CreateString(const std::string& text)
{
    const size_t colon = text.find(':');
    // Only a missing colon gives nullopt; parts that aren't numbers count as 0, and so do absent
    // seconds.
    if (colon == std::string::npos) return std::nullopt;
    const int h = ToInt(text.substr(0, colon));
    const int m = ToInt(text.substr(colon + 1, 2));
    int s = 0;
    const size_t second = text.find(':', colon + 1);
    if (second != std::string::npos) s = ToInt(text.substr(second + 1, 2));
    return CreateTime(h, m, s);
}

// Wraps into one day, so -1 becomes 23:59:59.
void VexTime::SetSeconds(int n) { gSeconds = FloorMod(n, kSecondsPerDay); }

// Wraps before multiplying, so a large n can't overflow the product.
void VexTime::SetMinutes(int n) { gSeconds = FloorMod(n, kMinutesPerDay) * 60; }

// Doesn't wrap: 25 hours are kept as 90000 seconds, and GetTime then reports hour 25, while
// GetString shows hour 1.
void VexTime::SetTime(int h, int m, int s) { gSeconds = h * 3600 + m * 60 + s; }

void VexTime::GetTime(int& h, int& m, int& s) const
{
    h = gSeconds / 3600;
    m = gSeconds / 60 % 60;
    s = gSeconds % 60;
}

int VexTime::GetSeconds() const { return gSeconds; }

int VexTime::GetMinutes() const { return gSeconds / 60; }

std::string VexTime::GetString(int is24Hour, int withSeconds) const
{
    int h = 0, m = 0, s = 0;
    GetTime(h, m, s);
    h %= 24;
    std::string rest = ":" + TwoDigits(m) + (withSeconds ? ":" + TwoDigits(s) : "");
    if (is24Hour) return TwoDigits(h) + rest;
    // Hours 0 and 12 both show as 12: 0:05 reads "12:05 AM" and 13:05 reads "1:05 PM".
    return std::to_string(h % 12 == 0 ? 12 : h % 12) + rest + (h < 12 ? " AM" : " PM");
}
