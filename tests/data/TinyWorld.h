// A tiny football world for the tests: the master tables and columns the data layer reads, a few rows
// each, written into any open connection.
#pragma once
#include <string>

#include "data/SQLiter.h"

// Builds a small database in two independent stages. WriteTinyWorld creates the tables and fills
// them inside one transaction, taking the SQL for its ten person rows from TinyPerson.
// WidenTinyPersonTable is an optional second stage that needs the person table already there,
// since it rebuilds that table with more columns and copies the rows over. The two column strings
// and the copy list inside the widening must agree: a column added to the tiny table has to appear
// in all three, or its values are lost.
inline const char* kTinyPersonColumns =
    "id INTEGER PRIMARY KEY, firstname TEXT, lastname TEXT, knownname TEXT, classification INTEGER, "
    "nationality INTEGER, club INTEGER, favouriteclub INTEGER, dislikedclub INTEGER, dobyear INTEGER, "
    "dobmonth INTEGER, dobday INTEGER, contractstartyear INTEGER, foot INTEGER, position INTEGER, "
    "secondposition INTEGER, side INTEGER, consistency INTEGER, aggression INTEGER, determination INTEGER, "
    "ego INTEGER, flamboyance INTEGER, intelligence INTEGER, preferredformation INTEGER, height INTEGER, "
    "weight INTEGER, eyecol INTEGER, squadstatus INTEGER, onloanto INTEGER, tacklingF FLOAT, shootingF FLOAT, "
    "passingF FLOAT, dribblingF FLOAT, headingF FLOAT, crossingF FLOAT, setpieceF FLOAT, controlF FLOAT, "
    "paceF FLOAT, accelerationF FLOAT, strengthF FLOAT, staminaF FLOAT, positioningF FLOAT, visionF FLOAT, "
    "flairF FLOAT, weakfootF FLOAT, globalrankF FLOAT, selectionno INTEGER, freekickorder INTEGER, "
    "cornerorder INTEGER, penaltyorder INTEGER, simulate INTEGER";

// Every column of the master's person table, in its order: a person row as generation writes it fits.
inline const char* kFullPersonColumnNames =
    "id firstname lastname knownname classification nationality secondnationality club favouriteclub "
    "dislikedclub dobyear dobmonth dobday joinedclubyear joinedclubmonth joinedclubday contractstartyear "
    "contractstartmonth contractstartday contractendyear contractendmonth contractendday foot position "
    "secondposition side tackling shooting passing heading crossing dribbling setpiece weakfoot flair control "
    "pace acceleration strength stamina positioning vision potential consistency aggression determination "
    "height weight haircol hairstyle skincol eyecol bootcol ego flamboyance intelligence loyalty "
    "tacticalability motivation preferredformation keepercoaching intcaps intgoals squadno prefsquadno "
    "placeofbirth joinedas squadstatus internationalstatus onloanto loanlength globalrankF tacklingF shootingF "
    "passingF dribblingF headingF crossingF setpieceF controlF paceF accelerationF strengthF staminaF "
    "positioningF visionF flairF weakfootF potentialF selectionno modified desiredclub freekickorder "
    "cornerorder penaltyorder simulate";

// The tiny person table widened to the master's columns, its rows kept: for the wizard's generated player.
inline void WidenTinyPersonTable(TSQLiter& db)
{
    std::string columns;
    // Splits the name list at its spaces. The loop header has no step because the body moves start
    // past one name and the blanks after it, ending on the terminating zero.
    for (size_t start = 0; kFullPersonColumnNames[start];) {
        std::string name;
        while (kFullPersonColumnNames[start] && kFullPersonColumnNames[start] != ' ') name += kFullPersonColumnNames[start++];
        while (kFullPersonColumnNames[start] == ' ') ++start;
        // The text grows as "id INTEGER PRIMARY KEY, firstname, lastname". Only id gets a type,
        // which keeps it the row's unique key; the others have none, so SQLite stores their values
        // as given, without converting them.
        columns += (columns.empty() ? "" : ", ") + name + (name == "id" ? " INTEGER PRIMARY KEY" : "");
    }
    // The same list serves as target and source, so values are paired by name. Order alone would
    // not do: after nationality the tiny table has club, the full one secondnationality.
    const std::string tiny = "id, firstname, lastname, knownname, classification, nationality, club, favouriteclub, "
                             "dislikedclub, dobyear, dobmonth, dobday, contractstartyear, foot, position, "
                             "secondposition, side, consistency, aggression, determination, ego, flamboyance, "
                             "intelligence, preferredformation, height, weight, eyecol, squadstatus, onloanto, "
                             "tacklingF, shootingF, passingF, dribblingF, headingF, crossingF, setpieceF, controlF, "
                             "paceF, accelerationF, strengthF, staminaF, positioningF, visionF, flairF, weakfootF, "
                             "globalrankF, selectionno, freekickorder, cornerorder, penaltyorder, simulate";
    // The old table steps aside first, as the new one needs its name.
    db.Query("ALTER TABLE person RENAME TO tinyperson");
    db.Query("CREATE TABLE person (" + columns + ")");
    // Columns outside the list are NULL in the copied rows. A second widening would therefore
    // empty them again, even where they had been filled in between.
    db.Query("INSERT INTO person (" + tiny + ") SELECT " + tiny + " FROM tinyperson");
    db.Query("DROP TABLE tinyperson");
}

// A person row with the given identity; every ability 50 and the rank given.
inline std::string TinyPerson(int id, const std::string& lastName, int classification, int nation, int club,
                              int simulate, float rank)
{
    const std::string i = std::to_string(id);
    // Only the columns named here get a value; shootingF, foot and the rest stay NULL, and of the
    // abilities just tacklingF, paceF and staminaF are 50. The position cycles through 1 to 7 with
    // the id: 6 gives 7, 7 gives 1.
    return "INSERT INTO person (id, firstname, lastname, knownname, classification, nationality, club, dobyear, "
           "dobmonth, dobday, position, height, weight, eyecol, onloanto, tacklingF, paceF, staminaF, "
           "globalrankF, preferredformation, simulate) VALUES (" +
           i + ", 'First" + i + "', '" + lastName + "', '', " + std::to_string(classification) + ", " +
           std::to_string(nation) + ", " + std::to_string(club) + ", 1985, 3, 14, " + std::to_string(1 + id % 7) +
           ", 180, 75, 12, 0, 50, 50, 50, " + std::to_string(rank) + ", 4, " + std::to_string(simulate) + ");";
}

// Continents, nations, competitions, promotion places, clubs, persons and dbinfo.
inline void WriteTinyWorld(TSQLiter& db)
{
    // SQLite refuses a BEGIN inside an open transaction, so the caller must not hold one. The
    // plain CREATE TABLE statements also expect none of these tables to exist yet.
    db.Query("BEGIN;");
    db.Query("CREATE TABLE continent (id INTEGER PRIMARY KEY, name TEXT, tla TEXT, continentality TEXT, "
             "federationname TEXT, federationshortname TEXT, strength INTEGER);"
             "INSERT INTO continent VALUES (1, 'Asia', 'ASI', 'Asian', 'Asian Federation', 'AF', 60);"
             "INSERT INTO continent VALUES (6, 'Europe', 'EUR', 'European', 'European Federation', 'EF', 80);");
    // The continent column points at the ids above: nation 44 lies in 6, nation 45 in 1. Only 44
    // has simulate set.
    db.Query("CREATE TABLE nation (id INTEGER PRIMARY KEY, name TEXT, shortname TEXT, tla TEXT, nationality TEXT, "
             "continent INTEGER, strength INTEGER, simulate INTEGER);"
             "INSERT INTO nation VALUES (44, 'Northland', 'Northland', 'NOR', 'Northlander', 6, 70, 1);"
             "INSERT INTO nation VALUES (45, 'Eastmarch', 'Eastmarch', 'EAS', 'Eastmarcher', 1, 50, 0);");
    // These rows list no column names, so values go in by position and a new column means
    // extending each row. Both competitions are based in nation 44.
    db.Query("CREATE TABLE competition (id INTEGER PRIMARY KEY, name TEXT, tla TEXT, locale INTEGER, level INTEGER, "
             "based INTEGER, competitiontype INTEGER, startmonth INTEGER, startweek INTEGER, duration INTEGER, "
             "break INTEGER, secondarymatchday INTEGER, rounds INTEGER);"
             "INSERT INTO competition VALUES (8, 'Northland League', 'NL', 0, 0, 44, 0, 8, 1, 9, 3, 99, 2);"
             "INSERT INTO competition VALUES (360, 'Northland Cup', 'NC', 0, 0, 44, 1, 9, 1, 6, 6, 99, 0);");
    // Both places lead out of competition 8. Target 360 has a row above, but 26 has none, so a
    // join on promotiontoid finds only the second.
    db.Query("CREATE TABLE promotionplaces (id INTEGER PRIMARY KEY, parentid INTEGER, promotiontoid INTEGER, "
             "place INTEGER);"
             "INSERT INTO promotionplaces VALUES (1, 8, 26, 5);"
             "INSERT INTO promotionplaces VALUES (2, 8, 360, 1);");
    // Clubs 1 and 2 share division 8. Club 3 has division 0, which matches no competition.
    db.Query("CREATE TABLE club (id INTEGER PRIMARY KEY, name TEXT, strength INTEGER, nation INTEGER, "
             "simulate INTEGER, division INTEGER);"
             "INSERT INTO club VALUES (1, 'Harbour Town', 70, 44, 1, 8);"
             "INSERT INTO club VALUES (2, 'Ridge United', 60, 44, 1, 8);"
             "INSERT INTO club VALUES (3, 'Old Mill', 40, 45, 0, 0);");
    db.Query(std::string("CREATE TABLE person (") + kTinyPersonColumns + ");");
    const char* names[] = {"Abbot", "Baker", "Cole", "Dunn", "Evans", "Fisher", "Gray", "Hale", "Irwin", "Jones"};
    // Nation, club and simulate follow from the id alone, so a person's nation need not be his
    // club's. Id 3 gets nation 44, club 1, simulate 0 and rank 43; id 10, the only one with
    // classification 2, gets nation 45, club 2, simulate 1 and rank 50.
    for (int id = 1; id <= 10; ++id)
        db.Query(TinyPerson(id, names[id - 1], id == 10 ? 2 : 0, id % 2 ? 44 : 45, 1 + id % 3, id % 3 ? 1 : 0,
                            40.0f + id));
    db.Query("CREATE TABLE dbinfo (id INTEGER PRIMARY KEY, creationdate INTEGER);"
             "INSERT INTO dbinfo VALUES (1, 2455000);");
    // Other connections see none of the tables or rows until this point.
    db.Query("COMMIT;");
}
