// Calendar dates: the game's date and time value with day-number arithmetic, weekdays and formatting by
// pattern with the month and day names of the language file; and the current game date.
#pragma once
#include <array>
#include <string>
#include <string_view>

// The 38 month and day names of one language, January and Sunday first.
struct TDateNames {
    std::array<std::string, 12> txtMonth_Abbrv;
    std::array<std::string, 12> txtMonth_Full;
    std::array<std::string, 7> txtDay_Abbrv;
    std::array<std::string, 7> txtDay_Full;

    bool operator==(const TDateNames&) const = default;
};

class TDateTime {
public:
    static constexpr std::string_view MonthList = "JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC";
    static constexpr int lngEnglish = 0;

    // Every numeric field 0; the names are those of the language current now.
    TDateTime();
    // A date that takes its names from the language current when it is formatted. For dates that exist
    // before the language file is read (the game date of a fresh program).
    struct TLateNames {};
    explicit constexpr TDateTime(TLateNames) : m_Names(nullptr) {}

    int Year = 0;
    int Month = 0;
    int Day = 0;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;

    // The month and day names this date formats with.
    const TDateNames& Names() const;

    static TDateTime Create();
    // A copy of the date with n units added: "Y", "M", "D", "H", "N" (minutes) or "S"; any other unit gives
    // the copy unchanged. The result is always a real calendar date: a month end that does not exist in the
    // target month runs on into the next (29 February 2008 plus a year is 1 March 2009).
    static TDateTime Add(std::string_view unit, int n, const TDateTime& date);
    // second minus first in the unit ("Y", "M", "D", "H", "N", "S", or "W" whole weeks); 0 for other units.
    static int Diff(std::string_view unit, const TDateTime& first, const TDateTime& second);
    // The date written by a pattern of letter runs such as "DD-MMM-YYYY" or "DDD DD MMM YYYY".
    static std::string Get_String(const TDateTime& date, std::string_view pattern);
    // The text of one run of the pattern; position is the 1-based position just after the run.
    static std::string Get_String_Parser(std::string_view pattern, std::string_view letter, int position,
                                         int runLength, const TDateTime& date);
    // The value's decimal digits zero-padded on the left to width, or its last width characters when longer.
    static std::string Get_String_Parser_Formater(int value, int width);
    // The day number of the date (2454632 for 1 June 2008); consecutive days have consecutive numbers.
    static int Conv_Date2Julian(const TDateTime& date);
    // Sets Year, Month and Day of the date from a day number; returns 0.
    static int Conv_Julian2Date(int dayNumber, TDateTime& date);
    // 0 Sunday, 1 Monday ... 6 Saturday.
    static int WeekDay(const TDateTime& date);

    std::string mGet_String(std::string_view pattern) const;
    // Sets the target's six numeric fields from this date; the target keeps its own names. Returns 0.
    int Copy(TDateTime& target) const;
    // Ordering for sorts: day numbers first, then the time of day; negative when this date comes first.
    int Compare(const TDateTime& other) const;
    int Set_DateSerial(int year, int month, int day);
    int Set_TimeSerial(int hour, int minute, int second);
    int Set_DateTimeSerial(int year, int month, int day, int hour, int minute, int second);
    // The computer's local date, time of day, or both.
    int Set_DateCurrent();
    int Set_TimeCurrent();
    int Set_DateTimeCurrent();

private:
    const TDateNames* m_Names;
};

// The current game date of the career.
extern TDateTime gGameDate;
