// Calendar dates: day numbers, additions and differences by unit, weekdays and pattern formatting.
#include "data/DateTime.h"

#include <climits>
#include <ctime>
#include <memory>
#include <vector>

#include "base/Localisation.h"

// Built with TLateNames, so its name pointer stays null and no language text is looked up during
// static initialisation. Names() then asks for the current table each time this date is formatted.
TDateTime gGameDate{TDateTime::TLateNames{}};

namespace {

// The day number counts days of the Gregorian calendar. From 1 March 1900 to 28 February 2100 it equals
// the Julian-calendar day-number formula that the daily cycles and the stored day numbers follow (2454632
// for 1 June 2008); outside that span the Gregorian leap years still hold (no 29 February 1900 or 2100).
constexpr long long kUnixEpochDayNumber = 2440601;

// Rounds towards minus infinity, where C++ division rounds towards zero: FloorDiv(-1, 12) is -1,
// not 0. Month 0 therefore falls in the previous year, and dates before 1970 count correctly.
long long FloorDiv(long long value, long long divisor)
{
    long long quotient = value / divisor;
    if ((value % divisor != 0) && ((value < 0) != (divisor < 0))) --quotient;
    return quotient;
}

// For a positive divisor the result lies in 0 to divisor - 1, also for negative values:
// FloorMod(-1, 12) is 11.
long long FloorMod(long long value, long long divisor) { return value - FloorDiv(value, divisor) * divisor; }

// Saturates instead of wrapping: a difference in seconds outgrows an int after about 68 years, and
// a wrapped value would change sign and turn an ordering round.
int ClampToInt(long long value)
{
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// Days since 1 January 1970. A month outside 1 to 12 runs into the neighbouring years and a day beyond
// the month's length runs into the next months, so impossible dates count as the real date they run into.
long long DaysFromCivil(long long year, long long month, long long day)
{
    // The year must take its carry before the month is reduced, as both come from the original
    // month. Month 14 of 2008 becomes February 2009, month 0 becomes December 2007.
    year += FloorDiv(month - 1, 12);
    month = FloorMod(month - 1, 12) + 1;
    // Years are counted from March here, so a leap day is the last day of its year and does not
    // shift the months after it.
    if (month <= 2) --year;
    const long long era = FloorDiv(year, 400);
    const long long yearOfEra = year - era * 400;
    // (153 x m + 2) / 5 gives the days before month m counted from March: 31 for April (m = 1), 61
    // for May (m = 2). The day is added unchecked, which lets 30 February 2009 run on to 2 March.
    const long long dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 146097 is the length of 400 Gregorian years; 719468 is the count from 1 March of year 0 to 1
    // January 1970, so that day gives 0.
    return era * 146097 + dayOfEra - 719468;
}

// The inverse of DaysFromCivil. It yields real dates only, so going there and back normalises an
// impossible one.
void CivilFromDays(long long days, int& year, int& month, int& day)
{
    days += 719468;
    const long long era = FloorDiv(days, 146097);
    const long long dayOfEra = days - era * 146097;
    // Takes the leap days out before dividing by 365. The last term matters on the final day of an
    // era: 146096 - 100 + 4 - 1 = 145999 gives year 399, and without it 146000 would give 400.
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Month counted from March, 0 to 11. Day 31 of the year gives (155 + 2) / 153 = 1, April, and
    // the next line turns it into day 1.
    const long long shiftedMonth = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    year = ClampToInt(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

// Ignores the time of day. A date with all fields 0 still has a number: month 0 and day 0 run back
// to 30 November of the year before year 0.
long long DayNumber(const TDateTime& date)
{
    return DaysFromCivil(date.Year, date.Month, date.Day) + kUnixEpochDayNumber;
}

void SetDayNumber(long long dayNumber, TDateTime& date)
{
    CivilFromDays(dayNumber - kUnixEpochDayNumber, date.Year, date.Month, date.Day);
}

long long SecondOfDay(const TDateTime& date)
{
    return static_cast<long long>(date.Hour) * 3600 + static_cast<long long>(date.Minute) * 60 + date.Second;
}

// Adds to one time field and carries whole days, hours or minutes into the next larger unit, both ways.
void AddDays(TDateTime& date, long long days) { SetDayNumber(DayNumber(date) + days, date); }

void AddHours(TDateTime& date, long long hours)
{
    const long long total = date.Hour + hours;
    date.Hour = static_cast<int>(FloorMod(total, 24));
    if (const long long days = FloorDiv(total, 24); days != 0) AddDays(date, days);
}

void AddMinutes(TDateTime& date, long long minutes)
{
    const long long total = date.Minute + minutes;
    date.Minute = static_cast<int>(FloorMod(total, 60));
    if (const long long hours = FloorDiv(total, 60); hours != 0) AddHours(date, hours);
}

// The carry passes from unit to unit: 23:59:30 plus 3661 seconds leaves second 31 and 61 minutes,
// these leave minute 0 and 2 hours, and those leave hour 1 of the next day.
void AddSeconds(TDateTime& date, long long seconds)
{
    const long long total = date.Second + seconds;
    date.Second = static_cast<int>(FloorMod(total, 60));
    if (const long long minutes = FloorDiv(total, 60); minutes != 0) AddMinutes(date, minutes);
}

TDateNames LookUpDateNames()
{
    // The English names serve as look-up keys, with "tla_" in front for the abbreviations. Their
    // order must stay as it is: months are indexed by Month - 1 and days by WeekDay, Sunday 0.
    static constexpr const char* kMonths[12] = {"January", "February", "March",     "April",   "May",      "June",
                                                "July",    "August",   "September", "October", "November", "December"};
    static constexpr const char* kDays[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                             "Thursday", "Friday", "Saturday"};
    TDateNames names;
    for (int i = 0; i < 12; ++i) names.txtMonth_Abbrv[i] = GetLocaleText(std::string("tla_") + kMonths[i], "");
    for (int i = 0; i < 12; ++i) names.txtMonth_Full[i] = GetLocaleText(kMonths[i], "");
    for (int i = 0; i < 7; ++i) names.txtDay_Abbrv[i] = GetLocaleText(std::string("tla_") + kDays[i], "");
    for (int i = 0; i < 7; ++i) names.txtDay_Full[i] = GetLocaleText(kDays[i], "");
    return names;
}

// Dates are made by the thousand, so the names are looked up once per language change. A table is never
// changed or freed while the program runs: every date keeps the names of the language it was made in.
const TDateNames* CurrentDateNames()
{
    // The vector holds pointers, so its growth moves only these and the table addresses kept in
    // dates stay valid.
    static std::vector<std::unique_ptr<const TDateNames>> tables;
    static const TDateNames* current = nullptr;
    static int generation = 0;

    const int now = LocaleGeneration();
    if (current && now == generation) return current;
    generation = now;
    TDateNames fresh = LookUpDateNames();
    for (const auto& table : tables) {
        // Going back to an earlier language finds its equal table again, so tables grow with the
        // number of different languages and not with each switch.
        if (*table == fresh) return current = table.get();
    }
    tables.push_back(std::make_unique<const TDateNames>(std::move(fresh)));
    return current = tables.back().get();
}

std::tm LocalNow()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

} // namespace

TDateTime::TDateTime() : m_Names(CurrentDateNames()) {}

// A date made with TLateNames follows the current language at every call; other dates stay with
// the table they were made with.
const TDateNames& TDateTime::Names() const { return m_Names ? *m_Names : *CurrentDateNames(); }

TDateTime TDateTime::Create() { return TDateTime(); }

TDateTime TDateTime::Add(std::string_view unit, int n, const TDateTime& date)
{
    // Create and Copy instead of a plain copy: the result formats with the names of the current
    // language, not with those of the given date.
    TDateTime result = Create();
    date.Copy(result);
    if (unit == "Y") {
        result.Year = ClampToInt(static_cast<long long>(result.Year) + n);
        SetDayNumber(DayNumber(result), result);
    } else if (unit == "M") {
        // Months are counted through from year 0. 31 January 2008 plus 1 gives 24097, thus
        // February 2008 with day 31, which the day number turns into 2 March.
        const long long months = static_cast<long long>(result.Year) * 12 + (result.Month - 1) + n;
        result.Year = ClampToInt(FloorDiv(months, 12));
        result.Month = static_cast<int>(FloorMod(months, 12)) + 1;
        SetDayNumber(DayNumber(result), result);
    } else if (unit == "D") {
        AddDays(result, n);
    } else if (unit == "H") {
        AddHours(result, n);
    } else if (unit == "N") {
        AddMinutes(result, n);
    } else if (unit == "S") {
        AddSeconds(result, n);
    }
    return result;
}

// "Y" and "M" compare the calendar fields alone: 31 December 2008 to 1 January 2009 is one year
// and one month. "H" likewise leaves out the minutes, so 10:59 to 11:00 is one hour. "W" rounds
// towards zero, so six days either way give 0.
int TDateTime::Diff(std::string_view unit, const TDateTime& first, const TDateTime& second)
{
    const long long days = DayNumber(second) - DayNumber(first);
    if (unit == "Y") return ClampToInt(static_cast<long long>(second.Year) - first.Year);
    if (unit == "M") {
        return ClampToInt((static_cast<long long>(second.Year) - first.Year) * 12 + second.Month - first.Month);
    }
    if (unit == "D") return ClampToInt(days);
    if (unit == "H") return ClampToInt(days * 24 + second.Hour - first.Hour);
    if (unit == "N") {
        return ClampToInt(days * 1440 + (second.Hour * 60LL + second.Minute) - (first.Hour * 60LL + first.Minute));
    }
    if (unit == "S") return ClampToInt(days * 86400 + SecondOfDay(second) - SecondOfDay(first));
    if (unit == "W") return ClampToInt(days / 7);
    return 0;
}

std::string TDateTime::Get_String(const TDateTime& date, std::string_view pattern)
{
    std::string text;
    size_t start = 0;
    while (start < pattern.size()) {
        size_t end = start;
        while (end < pattern.size() && pattern[end] == pattern[start]) ++end;
        // end is the 0-based index after the run, so end + 1 is its 1-based position: the first
        // run of "DD-MMM" has end 2 and position 3.
        text += Get_String_Parser(pattern, pattern.substr(start, 1), static_cast<int>(end + 1),
                                  static_cast<int>(end - start), date);
        start = end;
    }
    return text;
}

// Letters count in upper case only, and minutes are "N" because "M" is the month. A known letter
// in a run length it has no form for gives an empty text.
std::string TDateTime::Get_String_Parser(std::string_view pattern, std::string_view letter, int position,
                                         int runLength, const TDateTime& date)
{
    const TDateNames& names = date.Names();
    if (letter == "Y") {
        if (runLength == 2) return Get_String_Parser_Formater(date.Year, 2);
        if (runLength == 4) return Get_String_Parser_Formater(date.Year, 4);
        return "";
    }
    if (letter == "M") {
        // The month is an array index, so month 0 or 13 must give an empty name. Day names need no
        // such check, as WeekDay stays within 0 to 6.
        const bool named = date.Month >= 1 && date.Month <= 12;
        switch (runLength) {
        case 1: return std::to_string(date.Month);
        case 2: return Get_String_Parser_Formater(date.Month, 2);
        case 3: return named ? names.txtMonth_Abbrv[date.Month - 1] : "";
        case 4: return named ? names.txtMonth_Full[date.Month - 1] : "";
        default: return "";
        }
    }
    if (letter == "D") {
        switch (runLength) {
        case 1: return std::to_string(date.Day);
        case 2: return Get_String_Parser_Formater(date.Day, 2);
        case 3: return names.txtDay_Abbrv[WeekDay(date)];
        case 4: return names.txtDay_Full[WeekDay(date)];
        default: return "";
        }
    }
    if (letter == "H" || letter == "N" || letter == "S") {
        const int value = letter == "H" ? date.Hour : letter == "N" ? date.Minute : date.Second;
        if (runLength == 1) return std::to_string(value);
        if (runLength == 2) return Get_String_Parser_Formater(value, 2);
        return "";
    }
    // Any other character is text: the run as it stands in the pattern.
    if (runLength <= 0) return "";
    // Works back from the position after the run: position 3 with length 2 starts at 0. When that
    // range does not fit the pattern, the letter is repeated instead.
    const long long runStart = static_cast<long long>(position) - 1 - runLength;
    if (runStart >= 0 && runStart + runLength <= static_cast<long long>(pattern.size())) {
        return std::string(pattern.substr(static_cast<size_t>(runStart), static_cast<size_t>(runLength)));
    }
    std::string run;
    for (int i = 0; i < runLength; ++i) run += letter;
    return run;
}

// Value 7 in width 2 gives "07", and 2008 gives "08". A minus sign counts as one of the
// characters.
std::string TDateTime::Get_String_Parser_Formater(int value, int width)
{
    if (width <= 0) return "";
    std::string digits = std::to_string(value);
    const size_t wanted = static_cast<size_t>(width);
    if (digits.size() >= wanted) return digits.substr(digits.size() - wanted);
    return std::string(wanted - digits.size(), '0') + digits;
}

int TDateTime::Conv_Date2Julian(const TDateTime& date) { return ClampToInt(DayNumber(date)); }

int TDateTime::Conv_Julian2Date(int dayNumber, TDateTime& date)
{
    SetDayNumber(dayNumber, date);
    return 0;
}

// Day 0 plus 4 is Thursday. For 1 June 2008 it is 14031 + 4 = 14035, divisible by 7, so Sunday.
int TDateTime::WeekDay(const TDateTime& date)
{
    // 1 January 1970 was a Thursday.
    return static_cast<int>(FloorMod(DaysFromCivil(date.Year, date.Month, date.Day) + 4, 7));
}

std::string TDateTime::mGet_String(std::string_view pattern) const { return Get_String(*this, pattern); }

int TDateTime::Copy(TDateTime& target) const
{
    target.Year = Year;
    target.Month = Month;
    target.Day = Day;
    target.Hour = Hour;
    target.Minute = Minute;
    target.Second = Second;
    return 0;
}

// Returns the distance in days, or in seconds on the same day, so callers may rely on the sign
// only. Impossible dates compare as the real date they run into.
int TDateTime::Compare(const TDateTime& other) const
{
    const long long days = DayNumber(*this) - DayNumber(other);
    if (days != 0) return ClampToInt(days);
    return ClampToInt(SecondOfDay(*this) - SecondOfDay(other));
}

// Stores the values unchecked; day-number functions accept them, while the fields themselves stay
// as given until something such as Add writes a real date back.
int TDateTime::Set_DateSerial(int year, int month, int day)
{
    Year = year;
    Month = month;
    Day = day;
    return 0;
}

int TDateTime::Set_TimeSerial(int hour, int minute, int second)
{
    Hour = hour;
    Minute = minute;
    Second = second;
    return 0;
}

int TDateTime::Set_DateTimeSerial(int year, int month, int day, int hour, int minute, int second)
{
    Set_TimeSerial(hour, minute, second);
    Set_DateSerial(year, month, day);
    return 0;
}

int TDateTime::Set_DateCurrent()
{
    const std::tm now = LocalNow();
    // The C library counts tm_year from 1900 and tm_mon from 0.
    return Set_DateSerial(now.tm_year + 1900, now.tm_mon + 1, now.tm_mday);
}

int TDateTime::Set_TimeCurrent()
{
    const std::tm now = LocalNow();
    return Set_TimeSerial(now.tm_hour, now.tm_min, now.tm_sec);
}

int TDateTime::Set_DateTimeCurrent()
{
    Set_DateCurrent();
    Set_TimeCurrent();
    return 0;
}
