// A small master world for tests: the master tables in an in-memory working database.
#include "WorldFixture.h"

#include "data/SQLFunctions.h"
#include "data/SQLiter.h"

namespace {

// Builds an empty world in the shared gDB and adds rows to it. OpenWorldDatabase takes each
// table's SQL from WorldTableSQL, which puts the kit columns from KitColumns into nation and club.
// InsertWorldRow needs the database open and its table created. CloseWorldDatabase ends the world,
// as an in-memory database lives only as long as its connection.
std::string KitColumns()
{
    std::string columns;
    for (const char* kind : {"home", "away", "third", "keeper"}) {
        for (const char* part : {"kittype", "kitshirtcol1", "kitshirtcol2", "kitshortscol", "kitsockscol"}) {
            // Each column brings its own leading comma, so the list follows straight after another
            // column; the 4 kinds with 5 parts each give 20 columns, from homekittype to
            // keeperkitsockscol.
            columns += std::string(", ") + kind + part + " INTEGER";
        }
    }
    return columns;
}

} // namespace

std::string WorldTableSQL(const std::string& table)
{
    if (table == "continent") {
        return "CREATE TABLE continent (id INTEGER PRIMARY KEY, name TEXT, tla TEXT, continentality TEXT, "
               "federationname TEXT, federationshortname TEXT, strength INTEGER);";
    }
    if (table == "competition") {
        return "CREATE TABLE competition (id INTEGER PRIMARY KEY, name TEXT, tla TEXT, locale INTEGER, level INTEGER, "
               "based INTEGER, competitiontype INTEGER, startyear INTEGER, startmonth INTEGER, startweek INTEGER, "
               "duration INTEGER, break INTEGER, primarymatchday INTEGER, secondarymatchday INTEGER, groups INTEGER, "
               "rounds INTEGER, nooflegs INTEGER, region INTEGER, midbreakmonth INTEGER, midbreakweek INTEGER, "
               "midbreakduration INTEGER, status INTEGER, simulate INTEGER);";
    }
    if (table == "promotionplaces") {
        return "CREATE TABLE promotionplaces (id INTEGER PRIMARY KEY, parentid INTEGER, place INTEGER, "
               "promotiontoid INTEGER);";
    }
    if (table == "nation") {
        return "CREATE TABLE nation (id INTEGER PRIMARY KEY, name TEXT, shortname TEXT, tla TEXT, nationality TEXT, "
               "continent INTEGER, rivalnation1 INTEGER, rivalnation2 INTEGER, rivalnation3 INTEGER, "
               "strength INTEGER, stadium INTEGER" +
               KitColumns() + ", climate INTEGER, skincolour1 INTEGER, skincolour2 INTEGER, simulate INTEGER);";
    }
    if (table == "stadium") {
        return "CREATE TABLE stadium (id INTEGER PRIMARY KEY, name TEXT, filename TEXT, nation INTEGER, "
               "capacity INTEGER, longitude FLOAT, latitude FLOAT);";
    }
    if (table == "club") {
        return "CREATE TABLE club (id INTEGER PRIMARY KEY, name TEXT, shortname TEXT, sixlettername TEXT, "
               "nickname TEXT, nation INTEGER, strength INTEGER, stadium INTEGER, rivalclub1 INTEGER, "
               "rivalclub2 INTEGER, rivalclub3 INTEGER, rival1 INTEGER, rival2 INTEGER, rival3 INTEGER, "
               "financialstatus INTEGER, fanloyalty INTEGER, division INTEGER, continentalcompetition1 INTEGER, "
               "continentalcompetition2 INTEGER" +
               KitColumns() + ", bteamof INTEGER, region INTEGER, simulate INTEGER);";
    }
    // An unknown name gives an empty text and no error.
    return "";
}

bool OpenWorldDatabase()
{
    // Open and Query both report success as 0, so anything else ends the setup.
    if (gDB.Open(":memory:", 1) != 0) return false;
    for (const char* table : {"continent", "competition", "promotionplaces", "nation", "stadium", "club"}) {
        if (gDB.Query(WorldTableSQL(table)) != 0) return false;
    }
    return true;
}

void CloseWorldDatabase() { gDB.Close(); }

// Builds the column list and the value list in one pass, so both keep the same order: id with 7
// and name with A give "id, name" and the two quoted values. Table and column names go in as they
// are, so they must be valid SQL. An empty list makes a statement SQLite rejects, and the result
// is false.
bool InsertWorldRow(const std::string& table, const TWorldValues& values)
{
    std::string columns;
    std::string texts;
    for (const auto& [column, value] : values) {
        // Both lists grow together, so one test decides the separator for both.
        if (!columns.empty()) {
            columns += ", ";
            texts += ", ";
        }
        columns += column;
        texts += QuoteSQL(value);
    }
    return gDB.Query("INSERT INTO " + table + " (" + columns + ") VALUES (" + texts + ");") == 0;
}
