// A small world of people for the person tests and benchmarks: the person table in its exact column
// order, its side tables, and the few club, nation and name rows the person code reads.
#pragma once
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "data/PersonQueries.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"

namespace personfixture {

// The 96 columns of person in the order that positional INSERTs rely on.
inline const std::vector<std::string>& PersonColumns()
{
    static const std::vector<std::string> columns = {
        "id", "firstname", "lastname", "knownname", "classification", "nationality", "secondnationality", "club",
        "favouriteclub", "dislikedclub", "dobyear", "dobmonth", "dobday", "joinedclubyear", "joinedclubmonth",
        "joinedclubday", "contractstartyear", "contractstartmonth", "contractstartday", "contractendyear",
        "contractendmonth", "contractendday", "foot", "position", "secondposition", "side", "tackling", "shooting",
        "passing", "heading", "crossing", "dribbling", "setpiece", "weakfoot", "flair", "control", "pace",
        "acceleration", "strength", "stamina", "positioning", "vision", "potential", "consistency", "aggression",
        "determination", "height", "weight", "haircol", "hairstyle", "skincol", "eyecol", "bootcol", "ego",
        "flamboyance", "intelligence", "loyalty", "tacticalability", "motivation", "preferredformation",
        "keepercoaching", "intcaps", "intgoals", "squadno", "prefsquadno", "placeofbirth", "joinedas", "squadstatus",
        "internationalstatus", "onloanto", "loanlength", "globalrankF", "tacklingF", "shootingF", "passingF",
        "dribblingF", "headingF", "crossingF", "setpieceF", "controlF", "paceF", "accelerationF", "strengthF",
        "staminaF", "positioningF", "visionF", "flairF", "weakfootF", "potentialF", "selectionno", "modified",
        "desiredclub", "freekickorder", "cornerorder", "penaltyorder", "simulate",
    };
    return columns;
}

inline bool IsTextColumn(const std::string& column)
{
    return column == "firstname" || column == "lastname" || column == "knownname" || column == "placeofbirth";
}

inline bool IsFloatColumn(const std::string& column) { return column.size() > 1 && column.back() == 'F'; }

// Opens an empty working database with person, its side tables and the rows persons read elsewhere.
inline void OpenPersonWorld()
{
    gDB.Open(":memory:", 1);
    std::string sql = "CREATE TABLE person (";
    const auto& columns = PersonColumns();
    for (size_t i = 0; i < columns.size(); ++i) {
        const std::string& column = columns[i];
        sql += (i ? ", " : "") + column + " " +
               (IsTextColumn(column) ? "TEXT" : IsFloatColumn(column) ? "FLOAT" : "INTEGER");
        if (column == "id") sql += " UNIQUE NOT NULL PRIMARY KEY";
    }
    gDB.Query(sql + ")");
    CreatePersonTables();
    gDB.Query("CREATE TABLE club (id INTEGER UNIQUE NOT NULL PRIMARY KEY, name TEXT, shortname TEXT, "
              "nation INTEGER, strength INTEGER, simulate INTEGER)");
    gDB.Query("CREATE TABLE nation (id INTEGER UNIQUE NOT NULL PRIMARY KEY, name TEXT, continent INTEGER, "
              "strength INTEGER, skincolour1 INTEGER, skincolour2 INTEGER)");
    gDB.Query("CREATE TABLE firstname (firstname TEXT, nationality INTEGER)");
    gDB.Query("CREATE TABLE lastname (lastname TEXT, nationality INTEGER)");
    gDB.Query("CREATE TABLE relations (id INTEGER, relationship FLOAT)");
    gDB.Query("INSERT INTO relations VALUES(1, 50.0)");
    gDB.Query("CREATE TABLE gamedata (id INTEGER, resting INTEGER)");
    gDB.Query("INSERT INTO gamedata VALUES(1, 0)");
}

// The value of a column of a plain simulated player unless the caller sets it.
inline std::string DefaultValue(const std::string& column)
{
    static const std::map<std::string, std::string> defaults = {
        {"firstname", "Ab"}, {"lastname", "Cd"}, {"knownname", ""}, {"placeofbirth", ""},
        {"nationality", "1"}, {"club", "1001"}, {"dobyear", "1985"}, {"dobmonth", "5"}, {"dobday", "5"},
        {"joinedclubyear", "2007"}, {"joinedclubmonth", "7"}, {"joinedclubday", "1"},
        {"contractstartyear", "2007"}, {"contractstartmonth", "7"}, {"contractstartday", "1"},
        {"contractendyear", "2010"}, {"contractendmonth", "6"}, {"contractendday", "30"}, {"foot", "1"},
        {"position", "5"}, {"side", "2"}, {"potential", "50"}, {"consistency", "50"}, {"aggression", "50"},
        {"determination", "50"}, {"height", "180"}, {"weight", "75"}, {"eyecol", "11"}, {"ego", "50"},
        {"flamboyance", "50"}, {"intelligence", "50"}, {"loyalty", "50"}, {"potentialF", "50.0"},
        {"selectionno", "99"}, {"freekickorder", "99"}, {"cornerorder", "99"}, {"penaltyorder", "99"},
        {"simulate", "1"},
    };
    if (const auto found = defaults.find(column); found != defaults.end()) return found->second;
    if (IsFloatColumn(column)) return column == "globalrankF" ? "0.0" : "50.0";
    const auto& columns = PersonColumns();
    // The sixteen coaching values sit between side and potential.
    for (size_t i = 26; i < 42; ++i)
        if (columns[i] == column) return "50";
    return "0";
}

// Inserts a person row: every column at its default, the given ones as set.
inline void InsertPerson(int id, const std::map<std::string, std::string>& values = {})
{
    std::string sql = "INSERT INTO person VALUES(" + std::to_string(id);
    for (const std::string& column : PersonColumns()) {
        if (column == "id") continue;
        const auto found = values.find(column);
        const std::string value = found != values.end() ? found->second : DefaultValue(column);
        sql += ", " + (IsTextColumn(column) ? QuoteSQL(value) : value);
    }
    gDB.Query(sql + ")");
}

// The side-table rows a person gets when he is created.
inline void InsertSideRows(int id, float energy = 100.0f, float confidence = 60.0f)
{
    const std::string key = std::to_string(id);
    gDB.Query("INSERT INTO personhealth VALUES(" + key + ", " + std::to_string(energy) + ", 100, " +
              std::to_string(confidence) + ", 0, 0, 0, 0, 0)");
    gDB.Query("INSERT INTO personcontract VALUES(" + key + ", 1000, 0, 0, 0, 0, 0, 0, 0, 0)");
    const std::string zeros = ", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0";
    for (const char* table : {"personstatsleague", "personstatscup", "personstatscontinent", "personstatscareer"})
        gDB.Query(std::string("INSERT INTO ") + table + " VALUES(" + key + zeros + ")");
    gDB.Query("INSERT INTO personstatsinternational VALUES(" + key + zeros + ", 0)");
}

inline std::string Value(const std::string& sql)
{
    sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
    std::string text;
    if (gDB.StepQuery(stmt) == CSQL_ROW) text = gDB.P(stmt, "v");
    gDB.FinalizeQuery(stmt);
    return text;
}

inline double Number(const std::string& sql) { return std::atof(Value(sql).c_str()); }

} // namespace personfixture

namespace personfixture {

// Sets the game date to the day of the given year and month whose day number lies at the place of the
// 20-day cycle (0 to 19).
inline void SetGameDayOfCycle(int cycleDay, int year = 2009, int month = 3)
{
    TDateTime date;
    date.Set_DateSerial(year, month, 1);
    int day = TDateTime::Conv_Date2Julian(date);
    while (day % 20 != cycleDay) ++day;
    TDateTime::Conv_Julian2Date(day, gGameDate);
}

} // namespace personfixture
