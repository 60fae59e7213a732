// The GUI kit's date module: day numbers counted from 1 January 1900, weekday and month names, month
// calendars, formatted dates, minutes and milliseconds of the day, and the classes VexDate and VexTime.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

// Weekdays of the module count 0 = Sunday to 6 = Saturday; day 0 is 1 January 1900 (a Monday).
int DateToDayNumber(int d, int m, int y);
// "day/month/year".
int StringToDayNumber(const std::string& text);
void DayNumberToDate(int n, int& d, int& m, int& y);
int DayNumberYear(int n);
void AddDaysToDate(int& d, int& m, int& y, int n);
int DayNumberNextYear(int n);
int DateWeekday(int d, int m, int y);
int DayNumberWeekday(int n);
int IsWorkday(int weekday);
std::string WeekdayName(int weekday);
// Cut to its first length characters when length is not 0.
std::string DateWeekdayName(int d, int m, int y, int length);
std::string DayNumberWeekdayName(int n, int length);
// Three letters unless full; "" outside 1 to 12.
std::string MonthName(int m, int full);
int NextMonth(int m);
void AddMonths(int& m, int& y, int n);
int DaysInMonth(int m, int y);
// grid[column][row]: column 0 = Sunday ... 6 = Saturday, six rows; days of the month, 0 elsewhere.
using TMonthGrid = std::array<std::array<int, 6>, 7>;
TMonthGrid MonthGrid(int m, int y);
// The day numbers among start .. start + count - 1 that fall on weekday, ascending.
std::vector<int> WeekdayDayNumbers(int start, int count, int weekday);
// Style 0 "1 January 2000", 1 "1 Jan 00", 2 "01-01-00"; a weekday name in front when asked; "" otherwise.
std::string DateString(int d, int m, int y, int style, int withWeekday);
std::string DayNumberString(int n, int style, int withWeekday);
// Whole years from earlier to later (an age); 0 when later comes first.
int YearsBetween(int later, int earlier);

// Minutes of a day (0 to 1439) and milliseconds of a day (0 to below 86400000).
void MinutesToHoursMinutes(int minutes, int& h, int& m, int wrap);
std::string MinutesString(int minutes, int padHours, int wrap);
int HoursMinutesToMinutes(int h, int m);
// Hours before the first ":" and minutes after it; 0 without a ":".
int StringToMinutes(const std::string& text);
void AddMinutesWrapped(int& minutes, int n);
void AddMillisecondsWrapped(int& ms, int n);
void AddMinutesCarry(int& minutes, int& days, int n);
void AddMillisecondsCarry(int& ms, int& days, int n);
int MillisecondsToMinutes(int ms);
int MinutesToMilliseconds(int m);

// A date held as its Julian day number. Weekdays of the class count 0 = Monday to 6 = Sunday.
class VexDate {
public:
    int gDate = 0;

    // When m < 1, d is taken as a Julian day number.
    static VexDate Create(int d, int m, int y);
    void SetDate(int d, int m, int y);
    // "day/month/year"; missing parts read as 0.
    void SetDateStr(const std::string& text);
    void SetJulian(int n);
    int GetJulian() const;
    void GetDate(int& d, int& m, int& y) const;
    // Style 0 " 01 01 2000", 1 " 01 Jan 2000", 2 " 1st January 2000", after the weekday when asked.
    std::string GetString(int style, int withWeekday) const;
    void ChangeDate(int days, int months, int years);
    int GetWeekday() const;
    static int Weekday(int n);
    static std::string WeekdayString(int w, int length);
    static std::string MonthString(int m, int full);
    // Every date from from (included) to to (excluded) that falls on weekday.
    static std::vector<VexDate> GetWeekdayDates(const VexDate& from, const VexDate& to, int weekday);
    int GetDay() const;
    int GetMonth() const;
    int GetYear() const;
};

// A time of day in seconds since midnight.
class VexTime {
public:
    int gSeconds = 0;

    static VexTime Create(int seconds);
    static VexTime CreateMins(int minutes);
    static VexTime CreateTime(int h, int m, int s);
    // "h:mm" or "h:mm:ss"; none without a ":".
    static std::optional<VexTime> CreateString(const std::string& text);
    void SetSeconds(int n);
    void SetMinutes(int n);
    void SetTime(int h, int m, int s);
    void GetTime(int& h, int& m, int& s) const;
    int GetSeconds() const;
    int GetMinutes() const;
    std::string GetString(int is24Hour, int withSeconds) const;
};
