// Writing the world: the master database file through prepared inserts in one transaction, and the
// competition list files of Settings/.
#include "World.h"

#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <functional>

#include "data/PersonTableForms.h"

namespace {

// One column as its name and SQL type, both pointing at string literals, so nothing has to be
// freed.
struct TColumn {
    const char* m_Name;
    const char* m_Type;
};

// Combined with the parts below into 4 x 5 = 20 column names, from "homekittype" to
// "keeperkitsockscol". The order of kinds has to match the order of the four kits in a row's kit
// array.
const char* const kKitKinds[] = {"home", "away", "third", "keeper"};
// TInsert::Kits binds style, two shirt colours, shorts and socks in this same order. Reordering
// one without the other would put colours into the wrong columns.
const char* const kKitParts[] = {"kittype", "kitshirtcol1", "kitshirtcol2", "kitshortscol", "kitsockscol"};

// The columns of table person, in the order the game's positional inserts rely on.
const TColumn kPersonColumns[] = {
    {"id", "INTEGER"}, {"firstname", "TEXT"}, {"lastname", "TEXT"}, {"knownname", "TEXT"},
    {"classification", "INTEGER"}, {"nationality", "INTEGER"}, {"secondnationality", "INTEGER"},
    {"club", "INTEGER"}, {"favouriteclub", "INTEGER"}, {"dislikedclub", "INTEGER"},
    {"dobyear", "INTEGER"}, {"dobmonth", "INTEGER"}, {"dobday", "INTEGER"},
    {"joinedclubyear", "INTEGER"}, {"joinedclubmonth", "INTEGER"}, {"joinedclubday", "INTEGER"},
    {"contractstartyear", "INTEGER"}, {"contractstartmonth", "INTEGER"}, {"contractstartday", "INTEGER"},
    {"contractendyear", "INTEGER"}, {"contractendmonth", "INTEGER"}, {"contractendday", "INTEGER"},
    {"foot", "INTEGER"}, {"position", "INTEGER"}, {"secondposition", "INTEGER"}, {"side", "INTEGER"},
    {"tackling", "INTEGER"}, {"shooting", "INTEGER"}, {"passing", "INTEGER"}, {"heading", "INTEGER"},
    {"crossing", "INTEGER"}, {"dribbling", "INTEGER"}, {"setpiece", "INTEGER"}, {"weakfoot", "INTEGER"},
    {"flair", "INTEGER"}, {"control", "INTEGER"}, {"pace", "INTEGER"}, {"acceleration", "INTEGER"},
    {"strength", "INTEGER"}, {"stamina", "INTEGER"}, {"positioning", "INTEGER"}, {"vision", "INTEGER"},
    {"potential", "INTEGER"}, {"consistency", "INTEGER"}, {"aggression", "INTEGER"}, {"determination", "INTEGER"},
    {"height", "INTEGER"}, {"weight", "INTEGER"}, {"haircol", "INTEGER"}, {"hairstyle", "INTEGER"},
    {"skincol", "INTEGER"}, {"eyecol", "INTEGER"}, {"bootcol", "INTEGER"},
    {"ego", "INTEGER"}, {"flamboyance", "INTEGER"}, {"intelligence", "INTEGER"}, {"loyalty", "INTEGER"},
    {"tacticalability", "INTEGER"}, {"motivation", "INTEGER"}, {"preferredformation", "INTEGER"},
    {"keepercoaching", "INTEGER"}, {"intcaps", "INTEGER"}, {"intgoals", "INTEGER"}, {"squadno", "INTEGER"},
    {"prefsquadno", "INTEGER"}, {"placeofbirth", "TEXT"}, {"joinedas", "INTEGER"}, {"squadstatus", "INTEGER"},
    {"internationalstatus", "INTEGER"}, {"onloanto", "INTEGER"}, {"loanlength", "INTEGER"},
    {"globalrankF", "FLOAT"}, {"tacklingF", "FLOAT"}, {"shootingF", "FLOAT"}, {"passingF", "FLOAT"},
    {"dribblingF", "FLOAT"}, {"headingF", "FLOAT"}, {"crossingF", "FLOAT"}, {"setpieceF", "FLOAT"},
    {"controlF", "FLOAT"}, {"paceF", "FLOAT"}, {"accelerationF", "FLOAT"}, {"strengthF", "FLOAT"},
    {"staminaF", "FLOAT"}, {"positioningF", "FLOAT"}, {"visionF", "FLOAT"}, {"flairF", "FLOAT"},
    {"weakfootF", "FLOAT"}, {"potentialF", "FLOAT"}, {"selectionno", "INTEGER"}, {"modified", "INTEGER"},
    {"desiredclub", "INTEGER"}, {"freekickorder", "INTEGER"}, {"cornerorder", "INTEGER"},
    {"penaltyorder", "INTEGER"}, {"simulate", "INTEGER"},
};
// The number 96 also stands in the loop of PersonTable and in the person insert of WriteTables, so
// a new column means changing all of them together with the chain of bound values.
static_assert(sizeof(kPersonColumns) / sizeof(kPersonColumns[0]) == 96, "person has 96 columns");

// A prepared INSERT for one table, bound value by value in column order.
class TInsert {
public:
    // Builds for instance "INSERT INTO t VALUES(?,?,?)" for three columns. No column names are
    // given, so values land by position and the count must equal that of the table, or the prepare
    // fails and m_Ok stays false.
    TInsert(sqlite3* db, const std::string& table, size_t columns)
    {
        std::string sql = "INSERT INTO " + table + " VALUES(";
        for (size_t i = 0; i < columns; ++i) sql += i ? ",?" : "?";
        sql += ")";
        m_Ok = sqlite3_prepare_v2(db, sql.c_str(), -1, &m_Statement, nullptr) == SQLITE_OK;
    }
    // Finalizing a null statement does nothing, so this also holds after a failed prepare.
    ~TInsert() { sqlite3_finalize(m_Statement); }
    // A copy would share the statement, and both destructors would finalize it.
    TInsert(const TInsert&) = delete;
    TInsert& operator=(const TInsert&) = delete;

    // SQLite numbers parameters from 1, hence the increment before use. Returning the object lets
    // a whole row be written as one chain that ends in Step.
    TInsert& Int(int value) { sqlite3_bind_int(m_Statement, ++m_Index, value); return *this; }
    TInsert& Float(double value) { sqlite3_bind_double(m_Statement, ++m_Index, value); return *this; }
    TInsert& Text(const std::string& value)
    {
        // SQLITE_TRANSIENT makes SQLite take its own copy at once, so the string need not outlive
        // this call.
        sqlite3_bind_text(m_Statement, ++m_Index, value.c_str(), int(value.size()), SQLITE_TRANSIENT);
        return *this;
    }
    // Binds twenty values, four kits of five, in the order of the columns that KitColumns lists.
    TInsert& Kits(const TKitRow kits[4])
    {
        for (int k = 0; k < 4; ++k)
            Int(kits[k].m_Style).Int(kits[k].m_ShirtCol1).Int(kits[k].m_ShirtCol2).Int(kits[k].m_ShortsCol).Int(kits[k].m_SocksCol);
        return *this;
    }
    // Runs the insert; false when the row was refused.
    bool Step()
    {
        // m_Ok is tested first, so nothing is run on a statement that failed to prepare or that
        // already had a row refused.
        const bool done = m_Ok && sqlite3_step(m_Statement) == SQLITE_DONE;
        sqlite3_reset(m_Statement);
        // A reset keeps the old bindings. Clearing them means that a value left out of the next
        // row becomes NULL and not the previous row's value.
        sqlite3_clear_bindings(m_Statement);
        // Back to the start, so that the next chain binds from parameter 1 again.
        m_Index = 0;
        // Once false it stays false: after one refused row, further calls of Step on this object
        // return false without inserting.
        m_Ok = m_Ok && done;
        return done;
    }
    bool Ok() const { return m_Ok; }

private:
    sqlite3_stmt* m_Statement = nullptr;
    int m_Index = 0;
    bool m_Ok = false;
};

// Each column brings its own leading comma, so the text can be put right after an existing column
// definition, and what follows it must start with a comma too.
std::string KitColumns()
{
    std::string text;
    for (const char* kind : kKitKinds)
        for (const char* part : kKitParts) text += std::string(", ") + kind + part + " INTEGER";
    return text;
}

// Builds the statement from kPersonColumns so that the column order is kept in one place. The
// first column, id, becomes the primary key.
std::string PersonTable()
{
    std::string sql = "CREATE TABLE person (";
    for (size_t i = 0; i < 96; ++i) {
        if (i) sql += ", ";
        sql += std::string(kPersonColumns[i].m_Name) + " " + kPersonColumns[i].m_Type;
        if (i == 0) sql += " PRIMARY KEY";
    }
    return sql + ")";
}

// Runs one or more statements separated by semicolons. On failure, error gets SQLite's message and
// the first 80 characters of the SQL, enough to recognise a long CREATE TABLE.
bool Exec(sqlite3* db, const std::string& sql, std::string& error)
{
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK) return true;
    error = std::string(message ? message : "unknown error") + " in: " + sql.substr(0, 80);
    // SQLite allocated the message, so SQLite has to free it, after it has been copied into error.
    sqlite3_free(message);
    return false;
}

// Creates the tables, fills them and then adds the indexes. It expects the caller to have opened a
// transaction, and on failure it leaves a half-filled database for the caller to discard.
bool WriteTables(sqlite3* db, const TWorld& w, std::string& error)
{
    const std::string kits = KitColumns();
    // The column order here is binding for the insert chains below, which pass values by position.
    // The kit columns count as twenty: nation has 11 + 20 + 4 = 35 columns and club 19 + 20 + 3 =
    // 42, the numbers given to TInsert.
    const std::string schema[] = {
        "CREATE TABLE continent (id INTEGER PRIMARY KEY, name TEXT, tla TEXT, continentality TEXT, "
        "federationname TEXT, federationshortname TEXT, strength INTEGER)",
        "CREATE TABLE competition (id INTEGER PRIMARY KEY, name TEXT, tla TEXT, locale INTEGER, level INTEGER, "
        "based INTEGER, competitiontype INTEGER, startyear INTEGER, startmonth INTEGER, startweek INTEGER, "
        "duration INTEGER, break INTEGER, primarymatchday INTEGER, secondarymatchday INTEGER, groups INTEGER, "
        "rounds INTEGER, nooflegs INTEGER, region INTEGER, midbreakmonth INTEGER, midbreakweek INTEGER, "
        "midbreakduration INTEGER, status INTEGER, simulate INTEGER)",
        "CREATE TABLE promotionplaces (id INTEGER PRIMARY KEY, parentid INTEGER, place INTEGER, promotiontoid INTEGER)",
        "CREATE TABLE nation (id INTEGER PRIMARY KEY, name TEXT, shortname TEXT, tla TEXT, nationality TEXT, "
        "continent INTEGER, rivalnation1 INTEGER, rivalnation2 INTEGER, rivalnation3 INTEGER, strength INTEGER, "
        "stadium INTEGER" + kits + ", climate INTEGER, skincolour1 INTEGER, skincolour2 INTEGER, simulate INTEGER)",
        "CREATE TABLE stadium (id INTEGER PRIMARY KEY, name TEXT, filename TEXT, nation INTEGER, capacity INTEGER, "
        "longitude FLOAT, latitude FLOAT)",
        "CREATE TABLE club (id INTEGER PRIMARY KEY, name TEXT, shortname TEXT, sixlettername TEXT, nickname TEXT, "
        "nation INTEGER, strength INTEGER, stadium INTEGER, rivalclub1 INTEGER, rivalclub2 INTEGER, "
        "rivalclub3 INTEGER, rival1 INTEGER, rival2 INTEGER, rival3 INTEGER, financialstatus INTEGER, "
        "fanloyalty INTEGER, division INTEGER, continentalcompetition1 INTEGER, continentalcompetition2 INTEGER" +
            kits + ", bteamof INTEGER, region INTEGER, simulate INTEGER)",
        PersonTable(),
        "CREATE TABLE formation (id INTEGER PRIMARY KEY, name TEXT, filename TEXT, spare1 INTEGER, spare2 INTEGER, "
        "spare3 INTEGER, spare4 INTEGER, spare5 INTEGER, spare6 INTEGER)",
        "CREATE TABLE firstname (firstname TEXT, nationality INTEGER)",
        "CREATE TABLE lastname (lastname TEXT, nationality INTEGER)",
        "CREATE TABLE dbinfo (id INTEGER PRIMARY KEY, creationdate INTEGER)",
    };
    for (const auto& sql : schema)
        if (!Exec(db, sql, error)) return false;

    // Collects the result of the rows over all tables. &= does not short-circuit, so the loops run
    // on after a failure and it is the insert object that refuses the remaining rows of its table.
    bool ok = true;
    {
        // The braces around each insert finalize its statement before the next table starts, and
        // before the caller commits.
        TInsert insert(db, "continent", 7);
        for (const auto& c : w.m_Continents)
            ok &= insert.Int(c.m_Id).Text(c.m_Name).Text(c.m_TLA).Text(c.m_Continentality).Text(c.m_FederationName)
                      .Text(c.m_FederationShortName).Int(c.m_Strength).Step();
    }
    {
        TInsert insert(db, "competition", 23);
        for (const auto& c : w.m_Competitions)
            ok &= insert.Int(c.m_Id).Text(c.m_Name).Text(c.m_TLA).Int(c.m_Locale).Int(c.m_Level).Int(c.m_Based)
                      .Int(c.m_CompetitionType).Int(c.m_StartYear).Int(c.m_StartMonth).Int(c.m_StartWeek)
                      .Int(c.m_Duration).Int(c.m_Break).Int(c.m_PrimaryMatchDay).Int(c.m_SecondaryMatchDay)
                      .Int(c.m_Groups).Int(c.m_Rounds).Int(c.m_NoofLegs).Int(c.m_Region).Int(c.m_MidBreakMonth)
                      .Int(c.m_MidBreakWeek).Int(c.m_MidBreakDuration).Int(c.m_Status).Int(c.m_Simulate).Step();
    }
    {
        TInsert insert(db, "promotionplaces", 4);
        for (const auto& p : w.m_PromotionPlaces)
            ok &= insert.Int(p.m_Id).Int(p.m_ParentId).Int(p.m_Place).Int(p.m_PromotionToId).Step();
    }
    {
        TInsert insert(db, "nation", 35);
        for (const auto& n : w.m_Nations)
            ok &= insert.Int(n.m_Id).Text(n.m_Name).Text(n.m_ShortName).Text(n.m_TLA).Text(n.m_Nationality)
                      .Int(n.m_Continent).Int(n.m_Rival[0]).Int(n.m_Rival[1]).Int(n.m_Rival[2]).Int(n.m_Strength)
                      .Int(n.m_Stadium).Kits(n.m_Kit).Int(n.m_Climate).Int(n.m_SkinColour1).Int(n.m_SkinColour2)
                      .Int(n.m_Simulate).Step();
    }
    {
        // The table has longitude before latitude, the reverse of the order in nations.txt, so the
        // two Float calls must not be swapped.
        TInsert insert(db, "stadium", 7);
        for (const auto& s : w.m_Stadiums)
            ok &= insert.Int(s.m_Id).Text(s.m_Name).Text(s.m_FileName).Int(s.m_Nation).Int(s.m_Capacity)
                      .Float(s.m_Longitude).Float(s.m_Latitude).Step();
    }
    {
        TInsert insert(db, "club", 42);
        for (const auto& c : w.m_Clubs)
            ok &= insert.Int(c.m_Id).Text(c.m_Name).Text(c.m_ShortName).Text(c.m_SixLetterName).Text(c.m_Nickname)
                      .Int(c.m_Nation).Int(c.m_Strength).Int(c.m_Stadium).Int(c.m_RivalClub[0]).Int(c.m_RivalClub[1])
                      .Int(c.m_RivalClub[2]).Int(c.m_Rival[0]).Int(c.m_Rival[1]).Int(c.m_Rival[2])
                      .Int(c.m_FinancialStatus).Int(c.m_FanLoyalty).Int(c.m_Division).Int(c.m_ContinentalCompetition1)
                      .Int(c.m_ContinentalCompetition2).Kits(c.m_Kit).Int(c.m_BTeamOf).Int(c.m_Region)
                      .Int(c.m_Simulate).Step();
    }
    {
        TInsert insert(db, "person", 96);
        // Ability columns of the table in their order, as indexes of the field-ordered abilities.
        static const int kAbilityColumn[16] = {0, 1, 2, 5, 3, 4, 6, 9, 10, 11, 12, 13, 14, 15, 8, 7};
        for (const auto& p : w.m_Persons) {
            // A person's row is bound in several chains that continue the same count, and only the
            // last one calls Step. Together they must give exactly 96 values in the order of
            // kPersonColumns.
            insert.Int(p.m_Id).Text(p.m_FirstName).Text(p.m_LastName).Text(p.m_KnownName).Int(p.m_Classification)
                .Int(p.m_Nationality).Int(p.m_SecondNationality).Int(p.m_Club).Int(p.m_FavouriteClub)
                .Int(p.m_DislikedClub);
            // Four dates of year, month and day fill the twelve columns from dobyear to
            // contractendday.
            for (const int* date : {p.m_Dob, p.m_Joined, p.m_ContractStart, p.m_ContractEnd})
                insert.Int(date[0]).Int(date[1]).Int(date[2]);
            insert.Int(p.m_Foot).Int(p.m_Position).Int(p.m_SecondPosition).Int(p.m_Side);
            // Fills the integer columns from tackling to vision, so it has to supply sixteen
            // values, or everything bound after it would shift.
            for (int value : p.m_Coach) insert.Int(value);
            insert.Int(p.m_Potential).Int(p.m_Consistency).Int(p.m_Aggression).Int(p.m_Determination)
                .Int(p.m_Height).Int(p.m_Weight).Int(p.m_HairCol).Int(p.m_HairStyle).Int(p.m_SkinCol).Int(p.m_EyeCol)
                .Int(p.m_BootCol).Int(p.m_Ego).Int(p.m_Flamboyance).Int(p.m_Intelligence).Int(p.m_Loyalty)
                .Int(p.m_TacticalAbility).Int(p.m_Motivation).Int(p.m_PreferredFormation).Int(p.m_KeeperCoaching)
                .Int(p.m_IntCaps).Int(p.m_IntGoals).Int(p.m_SquadNo).Int(p.m_PrefSquadNo).Text(p.m_PlaceOfBirth)
                .Int(p.m_JoinedAs).Int(p.m_SquadStatus).Int(p.m_InternationalStatus).Int(p.m_OnLoanTo)
                .Int(p.m_LoanLength).Float(p.m_GlobalRankF);
            // Writes the fractional abilities from tacklingF to weakfootF, picking each by its
            // index in m_Ability.
            for (int column : kAbilityColumn) insert.Float(p.m_Ability[column]);
            ok &= insert.Float(p.m_PotentialF).Int(p.m_SelectionNo).Int(p.m_Modified).Int(p.m_DesiredClub)
                      .Int(p.m_FreeKickOrder).Int(p.m_CornerOrder).Int(p.m_PenaltyOrder).Int(p.m_Simulate).Step();
        }
    }
    {
        TInsert insert(db, "formation", 9);
        // The six zeros fill the columns spare1 to spare6.
        for (const auto& f : w.m_Formations)
            ok &= insert.Int(f.m_Id).Text(f.m_Name).Text(f.m_FileName).Int(0).Int(0).Int(0).Int(0).Int(0).Int(0).Step();
    }
    {
        // Neither name table has a key, so the same name can be stored for several nationalities.
        TInsert first(db, "firstname", 2), last(db, "lastname", 2);
        for (const auto& n : w.m_FirstNames) ok &= first.Text(n.m_Name).Int(n.m_Nationality).Step();
        for (const auto& n : w.m_LastNames) ok &= last.Text(n.m_Name).Int(n.m_Nationality).Step();
    }
    {
        TInsert insert(db, "dbinfo", 2);
        // dbinfo holds a single row, with id 1.
        ok &= insert.Int(1).Int(w.m_CreationDate).Step();
    }
    if (!ok) {
        error = sqlite3_errmsg(db);
        return false;
    }
    // The game looks squads, pools and names up by these columns thousands of times a season.
    const char* const indexes[] = {
        // A club's own players are those of the club not out on loan.
        "CREATE INDEX person_club ON person (club, onloanto)",
        "CREATE INDEX person_nationality ON person (nationality)",
        // Squads also take in the players loaned to the club.
        "CREATE INDEX person_onloanto ON person (onloanto)",
        "CREATE INDEX club_division ON club (division)",
        "CREATE INDEX club_nation ON club (nation)",
        "CREATE INDEX firstname_nationality ON firstname (nationality)",
        "CREATE INDEX lastname_nationality ON lastname (nationality)",
    };
    // The indexes are made after the rows are in, since building each in one go is cheaper than
    // updating it with every insert.
    for (const char* sql : indexes)
        if (!Exec(db, sql, error)) return false;
    return true;
}

} // namespace

// Writes a new database at path, replacing what was there. On a failure after opening, the
// unfinished file is removed, so path does not keep a partial world.
bool WriteWorldDatabase(const TWorld& world, const std::string& path, std::string& error)
{
    // An old file would still have its tables, and the CREATE TABLE statements would fail on them.
    // The result is ignored because there may be no file to remove.
    std::remove(path.c_str());
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails. It carries the message and
        // still has to be closed, and it is null only when memory ran out.
        error = "cannot create " + path + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close(db);
        return false;
    }
    bool ok = Exec(db, "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF;", error) &&
              Exec(db, "BEGIN;", error) && WriteTables(db, world, error) && Exec(db, "COMMIT;", error);
    // The person table in the form a career's working database holds, so that a new career only copies the
    // master; compacted, so that the whole table's pages leave no free list.
    if (ok) {
        const persontables::TFormChange split = persontables::SplitPersonTable(db);
        if (!split.ok) error = "the person table could not be split: " + split.problem;
        // VACUUM cannot run inside a transaction, so it comes after the COMMIT, and it comes after
        // the split so that pages freed by it are reclaimed too.
        ok = split.ok && Exec(db, "VACUUM;", error);
    }
    // Closed before the removal below, since Windows refuses to delete a file that is still open.
    sqlite3_close(db);
    if (!ok) std::remove(path.c_str());
    return ok;
}

// Writes both lists anew, one entry per line. The settings folder must exist, because opening a
// stream does not create it. On false, one of the two files may still have been written.
bool WriteWorldLists(const TWorld& world, const std::string& settingsFolder, std::string& error)
{
    const std::string intPath = settingsFolder + "/IntComps.ini";
    const std::string oncePath = settingsFolder + "/RunOnceComps.ini";
    // Binary mode keeps "\n" as it is on Windows, so the output is the same on each platform.
    std::ofstream intComps(intPath, std::ios::binary);
    for (const auto& line : world.m_IntComps) intComps << line << "\n";
    std::ofstream runOnce(oncePath, std::ios::binary);
    for (int id : world.m_RunOnceComps) runOnce << id << "\n";
    // Closing writes out what is still buffered and can itself fail, for example on a full disk,
    // so the streams are tested only afterwards. A stream that could not be opened ignores the
    // writes and shows up in the same test.
    intComps.close();
    runOnce.close();
    if (!intComps || !runOnce) {
        error = "cannot write " + intPath + " or " + oncePath;
        return false;
    }
    return true;
}
