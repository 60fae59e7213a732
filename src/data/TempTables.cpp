// Temporary lookup tables of the working database.
#include "data/TempTables.h"

#include <sqlite3.h>

#include <string>

#include "data/Log.h"
#include "data/SQLiter.h"
#include "platform/Random.h"

namespace {

const char* const kTempPersonColumns =
    "id, classification, club, nationality, favouriteclub, contractstartyear, position, secondposition, side, "
    "ego, intelligence, flamboyance, preferredformation, staminaF, globalrankF, simulate";

// The squad columns, then the nationality and preferred formation a loaded person also needs.
const char* const kTempPerson2Columns =
    "id, classification, club, foot, position, secondposition, side, consistency, aggression, determination, "
    "ego, flamboyance, intelligence, squadstatus, onloanto, tacklingF, shootingF, passingF, headingF, "
    "crossingF, dribblingF, setpieceF, weakfootF, flairF, controlF, paceF, accelerationF, strengthF, "
    "staminaF, positioningF, visionF, selectionno, globalrankF, freekickorder, cornerorder, penaltyorder, "
    "nationality, preferredformation";

} // namespace

void CreateTempTables()
{
    WriteLog("CreateTempTables for faster access");
    CreateTempClubTable();
    CreateTempPersonTable(1);
}

void CreateTempClubTable()
{
    gDB.Query("BEGIN;");
    gDB.Query("DROP TABLE IF EXISTS tempclub");
    gDB.Query("CREATE TEMPORARY TABLE tempclub(id INTEGER, name STRING, strength INTEGER, nation INTEGER, "
              "simulate INTEGER)");
    gDB.Query("INSERT INTO tempclub SELECT id, name, strength, nation, simulate FROM club");
    gDB.Query("CREATE INDEX idindex ON tempclub(id, nation)");
    // The clubs of a nation are looked up by nation alone.
    gDB.Query("CREATE INDEX tempclub_nation ON tempclub(nation, simulate)");
    gDB.Query("COMMIT;");
}

void CreateTempPersonTable(int simulatedOnly)
{
    gDB.Query("BEGIN;");
    // Fails without effect when the table does not exist yet.
    gDB.Query("DROP TABLE tempperson");
    gDB.Query("CREATE TEMPORARY TABLE tempperson (id INTEGER PRIMARY KEY, classification INTEGER, club INTEGER, "
              "nationality INTEGER, favouriteclub INTEGER, contractstartyear INTEGER, position INTEGER, "
              "secondposition INTEGER, side INTEGER, ego INTEGER, intelligence INTEGER, flamboyance INTEGER, "
              "preferredformation INTEGER, staminaF FLOAT, globalrankF FLOAT, simulate INTEGER)");
    std::string insert = std::string("INSERT INTO tempperson SELECT ") + kTempPersonColumns + " FROM person";
    if (simulatedOnly) insert += " WHERE simulate = 1";
    gDB.Query(insert);
    // Squads and national pools are read by club and by nationality. The club index holds the club alone, so
    // a club's rows still come in id order, as the queries that take "the first row" expect.
    gDB.Query("CREATE INDEX tempperson_club ON tempperson(club)");
    gDB.Query("CREATE INDEX tempperson_nationality ON tempperson(nationality)");
    gDB.Query("COMMIT;");
}

void CreateTempPersonTable2()
{
    gDB.Query("DROP TABLE tempperson2");
    gDB.Query("CREATE TEMPORARY TABLE tempperson2 (id INTEGER PRIMARY KEY, classification INTEGER, club INTEGER, "
              "foot INTEGER, position INTEGER, secondposition INTEGER, side INTEGER, consistency INTEGER, "
              "aggression INTEGER, determination INTEGER, ego INTEGER, flamboyance INTEGER, intelligence INTEGER, "
              "squadstatus INTEGER, onloanto INTEGER, tacklingF FLOAT, shootingF FLOAT, passingF FLOAT, "
              "headingF FLOAT, crossingF FLOAT, dribblingF FLOAT, setpieceF FLOAT, weakfootF FLOAT, flairF FLOAT, "
              "controlF FLOAT, paceF FLOAT, accelerationF FLOAT, strengthF FLOAT, staminaF FLOAT, "
              "positioningF FLOAT, visionF FLOAT, selectionno INTEGER, globalrankF FLOAT, freekickorder INTEGER, "
              "cornerorder INTEGER, penaltyorder INTEGER, nationality INTEGER, preferredformation INTEGER)");
    gDB.Query(std::string("INSERT INTO tempperson2 SELECT ") + kTempPerson2Columns + " FROM person");
    // A club's squad is its own players and those on loan to it.
    // Club and loan together: with the club alone the planner takes the loan index for "onloanto = 0",
    // which holds nearly every row.
    gDB.Query("CREATE INDEX tempperson2_club ON tempperson2(club, onloanto)");
    gDB.Query("CREATE INDEX tempperson2_onloanto ON tempperson2(onloanto)");
}

void SetUpTempPersonTableForQuickResult()
{
    WriteLog("SetUpTempPersonTableForQuickResult");
    gDB.Query("DROP TABLE tempperson3");
    gDB.Query("CREATE TEMPORARY TABLE tempperson3 (id INTEGER PRIMARY KEY, club INTEGER, position INTEGER, "
              "globalrankF FLOAT, nation INTEGER)");
    // RANDOM() % 100 keeps the sign of the random integer: each rank moves by -99 to 99.
    gDB.Query("INSERT INTO tempperson3 SELECT id, club, position, globalrankF+(RANDOM() % 100), nationality "
              "FROM person WHERE simulate = 1");
    WriteLog(gDB.LastError());
    // Club sides and national sides are picked best first.
    gDB.Query("CREATE INDEX tempperson3_club ON tempperson3(club, globalrankF)");
    gDB.Query("CREATE INDEX tempperson3_nation ON tempperson3(nation, globalrankF)");
    if (!IsLogging()) return;
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT * FROM tempperson3 LIMIT 10");
    while (gDB.StepQuery(stmt) == CSQL_ROW) {
        WriteLog("id: " + gDB.P(stmt, "id") + " Club: " + gDB.P(stmt, "club") + " Pos: " + gDB.P(stmt, "position") +
                 " Rank: " + gDB.P(stmt, "globalrankF"));
    }
    gDB.FinalizeQuery(stmt);
}

void SkipTempPersonTablesForQuickResult()
{
    WriteLog("SkipTempPersonTablesForQuickResult");
    gDB.Query("DROP TABLE IF EXISTS tempperson2");
    gDB.Query("DROP TABLE IF EXISTS tempperson3");
    // One random() a simulated person, as the rank of each row of tempperson3 takes.
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT count() FROM person WHERE simulate = 1");
    const int persons = stmt && gDB.StepQuery(stmt) == CSQL_ROW ? sqlite3_column_int(stmt, 0) : 0;
    gDB.FinalizeQuery(stmt);
    for (int i = 0; i < persons; ++i) SqlRandom().Next();
}
