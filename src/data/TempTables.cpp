// Temporary lookup tables of the working database.
#include "data/TempTables.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "data/PersonTables.h"
#include "data/PreparedStatements.h"
#include "data/SQLiter.h"
#include "platform/Log.h"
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

bool& TempPerson2NationalityIndexed()
{
    static bool indexed = false;
    return indexed;
}

bool HasTempTable(const char* name)
{
    return gDB.db && sqlite3_table_column_metadata(gDB.db, "temp", name, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                   nullptr) == SQLITE_OK;
}

int TempColumnCount(const char* name)
{
    sqlite3_stmt* stmt = personsql::Statements().Prepared("SELECT count() FROM pragma_table_info(?1, 'temp')");
    if (!stmt) return -1;
    sqlite3_bind_text(stmt, 1, name, -1, SQLITE_STATIC);
    const int count = gDB.StepQuery(stmt) == CSQL_ROW ? sqlite3_column_int(stmt, 0) : -1;
    sqlite3_reset(stmt);
    return count;
}

// A match day's temporary table emptied for its new rows, made (with its indexes) only when missing or of
// another shape. Dropping and making it again each day would change the schema, and SQLite then prepares
// every kept statement of the connection anew. True when the table was made now.
bool RefillTempTable(const char* name, int columns, const std::string& create, const std::vector<std::string>& indexes)
{
    if (HasTempTable(name) && TempColumnCount(name) == columns) {
        gDB.Query(std::string("DELETE FROM ") + name);
        return false;
    }
    gDB.Query(std::string("DROP TABLE IF EXISTS temp.") + name);
    gDB.Query(create);
    for (const std::string& index : indexes) gDB.Query(index);
    return true;
}

} // namespace

namespace {

void MakeTempClubTable(TSQLiter& connection)
{
    connection.Query("BEGIN;");
    connection.Query("DROP TABLE IF EXISTS tempclub");
    connection.Query("CREATE TEMPORARY TABLE tempclub(id INTEGER, name STRING, strength INTEGER, nation INTEGER, "
                     "simulate INTEGER)");
    connection.Query("INSERT INTO tempclub SELECT id, name, strength, nation, simulate FROM club");
    connection.Query("CREATE INDEX idindex ON tempclub(id, nation)");
    // The clubs of a nation are looked up by nation alone.
    connection.Query("CREATE INDEX tempclub_nation ON tempclub(nation, simulate)");
    connection.Query("COMMIT;");
}

void MakeTempPersonTable(TSQLiter& connection, int simulatedOnly)
{
    connection.Query("BEGIN;");
    // Fails without effect when the table does not exist yet.
    connection.Query("DROP TABLE tempperson");
    connection.Query("CREATE TEMPORARY TABLE tempperson (id INTEGER PRIMARY KEY, classification INTEGER, "
                     "club INTEGER, nationality INTEGER, favouriteclub INTEGER, contractstartyear INTEGER, "
                     "position INTEGER, secondposition INTEGER, side INTEGER, ego INTEGER, intelligence INTEGER, "
                     "flamboyance INTEGER, preferredformation INTEGER, staminaF FLOAT, globalrankF FLOAT, "
                     "simulate INTEGER)");
    std::string insert = std::string("INSERT INTO tempperson SELECT ") + kTempPersonColumns + " FROM person";
    if (simulatedOnly) insert += " WHERE simulate = 1";
    connection.Query(insert);
    // Squads and national pools are read by club and by nationality. The club index holds the club alone, so
    // a club's rows still come in id order, as the queries that take "the first row" expect.
    connection.Query("CREATE INDEX tempperson_club ON tempperson(club)");
    connection.Query("CREATE INDEX tempperson_nationality ON tempperson(nationality)");
    connection.Query("COMMIT;");
}

} // namespace

void CreateTempTables() { CreateTempTables(gDB); }

void CreateTempTables(TSQLiter& connection)
{
    WriteLog("CreateTempTables for faster access");
    MakeTempClubTable(connection);
    MakeTempPersonTable(connection, 1);
}

void CreateTempClubTable() { MakeTempClubTable(gDB); }

void CreateTempPersonTable(int simulatedOnly) { MakeTempPersonTable(gDB, simulatedOnly); }

namespace {

// The teams whose rows a copy of tempperson2 made for teams holds; every row when whole.
struct TCopiedTeams {
    bool whole = true;
    sqlite3* db = nullptr;  // the working database the copy was made in
    std::unordered_set<int> clubs, nations;
};

TCopiedTeams& CopiedTeams()
{
    static TCopiedTeams copied;
    return copied;
}

std::string TeamList(const std::vector<int>& teams)
{
    std::string list;
    for (int team : teams) list += (list.empty() ? "" : ", ") + std::to_string(team);
    return list;
}

// True when the person rows' column has integer affinity, as tempperson2's has: every value that affinity
// turns into a whole number already is one.
bool WholeNumberColumn(const char* column)
{
    const char* declared = nullptr;
    if (sqlite3_table_column_metadata(gDB.db, "main", persontables::TableOf(column), column, &declared, nullptr,
                                      nullptr, nullptr, nullptr) != SQLITE_OK ||
        !declared)
        return false;
    std::string type(declared);
    for (char& c : type) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return type.find("INT") != std::string::npos;
}

// The rows a read of the teams' squads (clubs) or pools (nations) can return, and, unless the team columns
// have integer affinity, those whose team columns hold something other than a whole number, which the
// table's own affinity may still turn into one. With integer affinity the lookups go through the indexes.
std::string TeamRows(bool nations, const std::vector<int>& teams)
{
    const std::string list = TeamList(teams);
    if (nations) {
        std::string rows = "nationality IN (" + list + ")";
        if (!WholeNumberColumn("nationality")) rows += " OR typeof(nationality) NOT IN ('integer', 'null')";
        return rows;
    }
    std::string rows = "club IN (" + list + ") OR onloanto IN (" + list + ")";
    if (!WholeNumberColumn("club") || !WholeNumberColumn("onloanto"))
        rows += " OR typeof(club) NOT IN ('integer', 'null') OR typeof(onloanto) NOT IN ('integer', 'null')";
    return rows;
}

void CreateTempPersonTable2Where(const std::string& where)
{
    const bool made = RefillTempTable("tempperson2", 38,
        "CREATE TEMPORARY TABLE tempperson2 (id INTEGER PRIMARY KEY, classification INTEGER, club INTEGER, "
              "foot INTEGER, position INTEGER, secondposition INTEGER, side INTEGER, consistency INTEGER, "
              "aggression INTEGER, determination INTEGER, ego INTEGER, flamboyance INTEGER, intelligence INTEGER, "
              "squadstatus INTEGER, onloanto INTEGER, tacklingF FLOAT, shootingF FLOAT, passingF FLOAT, "
              "headingF FLOAT, crossingF FLOAT, dribblingF FLOAT, setpieceF FLOAT, weakfootF FLOAT, flairF FLOAT, "
              "controlF FLOAT, paceF FLOAT, accelerationF FLOAT, strengthF FLOAT, staminaF FLOAT, "
              "positioningF FLOAT, visionF FLOAT, selectionno INTEGER, globalrankF FLOAT, freekickorder INTEGER, "
              "cornerorder INTEGER, penaltyorder INTEGER, nationality INTEGER, preferredformation INTEGER)",
        // A club's squad is its own players and those on loan to it.
        // Club and loan together: with the club alone the planner takes the loan index for "onloanto = 0",
        // which holds nearly every row.
        {"CREATE INDEX tempperson2_club ON tempperson2(club, onloanto)",
         "CREATE INDEX tempperson2_onloanto ON tempperson2(onloanto)"});
    gDB.Query(std::string("INSERT INTO tempperson2 SELECT ") + kTempPerson2Columns + " FROM person" + where);
    // The nationality index, once made, stays with the table.
    if (made) TempPerson2NationalityIndexed() = false;
}

} // namespace

void CreateTempPersonTable2()
{
    CreateTempPersonTable2Where("");
    CopiedTeams() = TCopiedTeams();
}

void CreateTempPersonTable2ForTeams(bool nations, const std::vector<int>& teams)
{
    CreateTempPersonTable2Where(" WHERE " + TeamRows(nations, teams));
    TCopiedTeams& copied = CopiedTeams();
    copied = TCopiedTeams();
    copied.whole = false;
    copied.db = gDB.db;
    (nations ? copied.nations : copied.clubs).insert(teams.begin(), teams.end());
}

void EmptyTempPersonTable2()
{
    if (!HasTempTable("tempperson2")) return;
    gDB.Query("DELETE FROM tempperson2");
    // The copy's pages go back rather than wait, free, for the next copy.
    gDB.Query("PRAGMA temp.incremental_vacuum;");
    // Nothing is put in beyond an empty copy: it stands for the table the day has not made.
    CopiedTeams() = TCopiedTeams();
}

void ReadyTempPersonTable2(bool nation, int team)
{
    TCopiedTeams& copied = CopiedTeams();
    if (copied.whole || copied.db != gDB.db || !(nation ? copied.nations : copied.clubs).insert(team).second) return;
    WriteLog("ReadyTempPersonTable2: team " + std::to_string(team) + " read beyond the copy");
    gDB.Query(std::string("INSERT OR IGNORE INTO tempperson2 SELECT ") + kTempPerson2Columns + " FROM person WHERE " +
              TeamRows(nation, {team}));
}

void ReadyTempPersonTable2ByNationality()
{
    if (TempPerson2NationalityIndexed()) return;
    // A nation's best players in rank order, ties by row as a sort of the whole table gives them.
    TempPerson2NationalityIndexed() = gDB.Query("CREATE INDEX IF NOT EXISTS tempperson2_nation ON tempperson2("
                                                "nationality, classification, globalrankF DESC)") == 0;
}

namespace {

// One value of a kept row, with the type SQLite gave it: the integer of an integer or a text (its place in
// the rows' texts), the real of a float.
struct TKeptValue {
    int type = SQLITE_NULL;
    union {
        sqlite3_int64 integer = 0;
        double real;
    };
};

// The rows of tempperson3 as drawn on the match day, in table order, and which of them are in the table.
struct TKeptQuickRows {
    std::vector<std::array<TKeptValue, 5>> rows;
    std::vector<std::string> texts;
    std::unordered_map<sqlite3_int64, std::vector<size_t>> byClub, byNation;
    std::unordered_set<sqlite3_int64> clubsIn, nationsIn;
    // The sides whose row list is in the order their index walks it.
    std::unordered_set<sqlite3_int64> clubsSorted, nationsSorted;
    size_t rowsIn = 0;
    bool allIn = true;
    // Every row holds whole-number ids and teams and numeric positions and ranks: the picks can be made here.
    bool plain = false;
};

bool IsNumber(const TKeptValue& value) { return value.type == SQLITE_INTEGER || value.type == SQLITE_FLOAT; }

double NumberOf(const TKeptValue& value)
{
    return value.type == SQLITE_INTEGER ? static_cast<double>(value.integer) : value.real;
}

bool IsPlainRow(const std::array<TKeptValue, 5>& row)
{
    const auto teamOrNull = [](const TKeptValue& v) { return v.type == SQLITE_INTEGER || v.type == SQLITE_NULL; };
    const auto numberOrNull = [](const TKeptValue& v) { return IsNumber(v) || v.type == SQLITE_NULL; };
    return row[0].type == SQLITE_INTEGER && teamOrNull(row[1]) && numberOrNull(row[2]) && numberOrNull(row[3]) &&
           teamOrNull(row[4]);
}

TKeptQuickRows& KeptQuickRows()
{
    static TKeptQuickRows kept;
    return kept;
}

// Club sides and national sides are picked best first.
void CreateTempPersonTable3Indexes()
{
    gDB.Query("CREATE INDEX tempperson3_club ON tempperson3(club, globalrankF)");
    gDB.Query("CREATE INDEX tempperson3_nation ON tempperson3(nation, globalrankF)");
}

void RefillTempPersonTable3()
{
    if (!RefillTempTable("tempperson3", 5,
                         "CREATE TEMPORARY TABLE tempperson3 (id INTEGER PRIMARY KEY, club INTEGER, position INTEGER, "
                         "globalrankF FLOAT, nation INTEGER)",
                         {}))
        return;
    CreateTempPersonTable3Indexes();
}

void InsertKeptRows(const std::vector<size_t>& rows)
{
    const TKeptQuickRows& kept = KeptQuickRows();
    sqlite3_stmt* stmt =
        personsql::Statements().Prepared("INSERT OR IGNORE INTO tempperson3 VALUES(?1, ?2, ?3, ?4, ?5)");
    if (!stmt) return;
    gDB.Query("BEGIN;");
    for (size_t row : rows) {
        for (int c = 0; c < 5; ++c) {
            const TKeptValue& value = kept.rows[row][static_cast<size_t>(c)];
            switch (value.type) {
            case SQLITE_INTEGER: sqlite3_bind_int64(stmt, c + 1, value.integer); break;
            case SQLITE_FLOAT: sqlite3_bind_double(stmt, c + 1, value.real); break;
            case SQLITE_NULL: sqlite3_bind_null(stmt, c + 1); break;
            default:
                sqlite3_bind_text(stmt, c + 1, kept.texts[static_cast<size_t>(value.integer)].c_str(), -1,
                                  SQLITE_TRANSIENT);
                break;
            }
        }
        gDB.StepQuery(stmt);
        sqlite3_reset(stmt);
    }
    gDB.Query("COMMIT;");
}

// Every kept row in at once, the indexes built after them, and nothing kept any more.
void InsertAllKeptRows(TKeptQuickRows& kept)
{
    gDB.Query("DROP INDEX IF EXISTS tempperson3_club");
    gDB.Query("DROP INDEX IF EXISTS tempperson3_nation");
    std::vector<size_t> all(kept.rows.size());
    for (size_t i = 0; i < all.size(); ++i) all[i] = i;
    InsertKeptRows(all);
    CreateTempPersonTable3Indexes();
    kept = TKeptQuickRows();
}

// The value as a kept row holds it.
TKeptValue ColumnValue(sqlite3_value* value, TKeptQuickRows& kept)
{
    TKeptValue kept1;
    kept1.type = sqlite3_value_type(value);
    if (kept1.type == SQLITE_INTEGER) {
        kept1.integer = sqlite3_value_int64(value);
    } else if (kept1.type == SQLITE_FLOAT) {
        kept1.real = sqlite3_value_double(value);
    } else if (kept1.type != SQLITE_NULL) {
        kept1.integer = static_cast<sqlite3_int64>(kept.texts.size());
        kept.texts.emplace_back(reinterpret_cast<const char*>(sqlite3_value_text(value)));
    }
    return kept1;
}

// rank + draw as SQLite adds them: whole numbers stay whole unless the sum overflows, a null stays null;
// any other value SQLite itself adds.
TKeptValue AddDraw(sqlite3_value* rank, sqlite3_int64 draw, TKeptQuickRows& kept)
{
    TKeptValue sum;
    switch (sqlite3_value_type(rank)) {
    case SQLITE_NULL: return sum;
    case SQLITE_INTEGER: {
        const sqlite3_int64 whole = sqlite3_value_int64(rank);
        if (!__builtin_add_overflow(whole, draw, &sum.integer)) {
            sum.type = SQLITE_INTEGER;
            return sum;
        }
        sum.type = SQLITE_FLOAT;
        sum.real = static_cast<double>(whole) + static_cast<double>(draw);
        return sum;
    }
    case SQLITE_FLOAT:
        sum.real = sqlite3_value_double(rank) + static_cast<double>(draw);
        sum.type = std::isnan(sum.real) ? SQLITE_NULL : SQLITE_FLOAT;
        return sum;
    default: break;
    }
    sqlite3_stmt* stmt = personsql::Statements().Prepared("SELECT ?1 + ?2");
    if (!stmt) return sum;
    sqlite3_bind_value(stmt, 1, rank);
    sqlite3_bind_int64(stmt, 2, draw);
    if (gDB.StepQuery(stmt) == CSQL_ROW) sum = ColumnValue(sqlite3_column_value(stmt, 0), kept);
    sqlite3_reset(stmt);
    return sum;
}

// The rows of "SELECT id, club, position, globalrankF+(RANDOM() % 100), nationality FROM person WHERE
// simulate = 1" read from the two tables in the view's order (the core table's), one draw a row: no join
// and no SQL function a row. False when a table cannot be read.
template <typename TKeep>
bool ReadQuickRowsFromTables(TKeptQuickRows& kept, const TKeep& keep)
{
    sqlite3_stmt* core = personsql::Statements().Prepared("SELECT id, club, nationality FROM personcore ORDER BY id");
    sqlite3_stmt* skill = personsql::Statements().Prepared(
        "SELECT id, position, globalrankF FROM personskill WHERE simulate = 1 ORDER BY id");
    if (!core || !skill) return false;
    // About as many rows as the last day's, with room for the few players a day adds: growing past the room
    // would hold the rows twice over while they move.
    static size_t lastRows = 0;
    kept.rows.reserve(lastRows + lastRows / 32 + 64);
    bool skillRow = gDB.StepQuery(skill) == CSQL_ROW;
    while (skillRow && gDB.StepQuery(core) == CSQL_ROW) {
        const sqlite3_int64 id = sqlite3_column_int64(core, 0);
        while (skillRow && sqlite3_column_int64(skill, 0) < id) skillRow = gDB.StepQuery(skill) == CSQL_ROW;
        if (!skillRow || sqlite3_column_int64(skill, 0) != id) continue;
        std::array<TKeptValue, 5> row;
        row[0].type = SQLITE_INTEGER;
        row[0].integer = id;
        row[1] = ColumnValue(sqlite3_column_value(core, 1), kept);
        row[2] = ColumnValue(sqlite3_column_value(skill, 1), kept);
        row[3] = AddDraw(sqlite3_column_value(skill, 2), static_cast<sqlite3_int64>(SqlRandom().Next()) % 100, kept);
        row[4] = ColumnValue(sqlite3_column_value(core, 2), kept);
        keep(row);
    }
    sqlite3_reset(core);
    sqlite3_reset(skill);
    lastRows = kept.rows.size();
    return true;
}

} // namespace

void SetUpTempPersonTableForQuickResultOnDemand()
{
    WriteLog("SetUpTempPersonTableForQuickResult");
    RefillTempPersonTable3();
    TKeptQuickRows& kept = KeptQuickRows();
    kept = TKeptQuickRows();
    kept.allIn = false;
    bool plainRows = true;
    // RANDOM() % 100 keeps the sign of the random integer: each rank moves by -99 to 99. Every row is drawn
    // now, in table order, whatever is read later.
    const auto keep = [&](std::array<TKeptValue, 5>& row) {
        if (!IsPlainRow(row)) plainRows = false;
        const size_t index = kept.rows.size();
        // Only whole-number teams match a side's bound team id.
        if (row[1].type == SQLITE_INTEGER) kept.byClub[row[1].integer].push_back(index);
        if (row[4].type == SQLITE_INTEGER) kept.byNation[row[4].integer].push_back(index);
        kept.rows.push_back(row);
    };
    bool read = false;
    if (persontables::IsSplit()) {
        read = ReadQuickRowsFromTables(kept, keep);
    } else {
        sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT id, club, position, globalrankF+(RANDOM() % 100), "
                                              "nationality FROM person WHERE simulate = 1");
        while (stmt && gDB.StepQuery(stmt) == CSQL_ROW) {
            std::array<TKeptValue, 5> row;
            for (int c = 0; c < 5; ++c) row[static_cast<size_t>(c)] = ColumnValue(sqlite3_column_value(stmt, c), kept);
            keep(row);
        }
        gDB.FinalizeQuery(stmt);
        read = stmt != nullptr;
    }
    kept.plain = read && plainRows;
    if (!IsLogging()) return;
    for (size_t i = 0; i < kept.rows.size() && i < 10; ++i) {
        const auto text = [&](int c) {
            const TKeptValue& value = kept.rows[i][static_cast<size_t>(c)];
            if (value.type == SQLITE_INTEGER) return std::to_string(value.integer);
            if (value.type == SQLITE_FLOAT) return std::to_string(value.real);
            if (value.type == SQLITE_NULL) return std::string();
            return kept.texts[static_cast<size_t>(value.integer)];
        };
        WriteLog("id: " + text(0) + " Club: " + text(1) + " Pos: " + text(2) + " Rank: " + text(3));
    }
}

void ReadyTempPersonTable3(bool byNation, int team)
{
    TKeptQuickRows& kept = KeptQuickRows();
    if (kept.allIn) return;
    auto& in = byNation ? kept.nationsIn : kept.clubsIn;
    if (!in.insert(team).second) return;
    const auto& index = byNation ? kept.byNation : kept.byClub;
    const auto rows = index.find(team);
    if (rows == index.end()) return;
    InsertKeptRows(rows->second);
    kept.rowsIn += rows->second.size();
    // A busy day reads most sides: the rest go in at once, the indexes built after them, cheaper than row by
    // row. A side's reads see its own rows only, so the day plays the same either way.
    if (kept.rowsIn * 4 < kept.rows.size()) return;
    InsertAllKeptRows(kept);
}

void SetUpTempPersonTableForMatchDay(bool busy)
{
    SetUpTempPersonTableForQuickResultOnDemand();
    TKeptQuickRows& kept = KeptQuickRows();
    if (kept.plain || !busy) return;
    // Picked through SQL on a busy day: every row in, indexed after.
    InsertAllKeptRows(kept);
}

bool QuickPicksFromKeptRows()
{
    const TKeptQuickRows& kept = KeptQuickRows();
    return !kept.allIn && kept.plain;
}

std::vector<int> PickKeptQuickGroup(bool byNation, int team, int excludedId, const std::vector<int>& positions,
                                    int limit)
{
    std::vector<int> ids;
    TKeptQuickRows& kept = KeptQuickRows();
    if (kept.allIn || !kept.plain) return ids;
    auto& index = byNation ? kept.byNation : kept.byClub;
    const auto found = index.find(team);
    if (found == index.end()) return ids;
    std::vector<size_t>& order = found->second;
    // The (team, rank) index walks a side's rows by rank, nulls first, then by id.
    if ((byNation ? kept.nationsSorted : kept.clubsSorted).insert(team).second) {
        std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            const TKeptValue& ra = kept.rows[a][3];
            const TKeptValue& rb = kept.rows[b][3];
            const bool nullA = ra.type == SQLITE_NULL, nullB = rb.type == SQLITE_NULL;
            if (nullA != nullB) return nullA;
            if (!nullA && NumberOf(ra) != NumberOf(rb)) return NumberOf(ra) < NumberOf(rb);
            return kept.rows[a][0].integer < kept.rows[b][0].integer;
        });
    }
    struct TCandidate {
        bool null;
        double key;
        sqlite3_int64 id;
    };
    std::vector<TCandidate> candidates;
    for (size_t row : order) {
        const auto& values = kept.rows[row];
        if (values[0].integer == excludedId || !IsNumber(values[2])) continue;
        const double position = NumberOf(values[2]);
        if (std::find_if(positions.begin(), positions.end(), [&](int p) { return position == p; }) ==
            positions.end())
            continue;
        // globalrankF+(random() % 50), one draw a row that passes, in the order the rows are walked.
        const auto draw = static_cast<sqlite3_int64>(SqlRandom().Next()) % 50;
        const bool null = values[3].type == SQLITE_NULL;
        candidates.push_back({null, null ? 0.0 : NumberOf(values[3]) + static_cast<double>(draw), values[0].integer});
    }
    // Best first, nulls last; ties keep the walk's order.
    std::stable_sort(candidates.begin(), candidates.end(), [](const TCandidate& a, const TCandidate& b) {
        if (a.null != b.null) return b.null;
        return !a.null && a.key > b.key;
    });
    for (size_t i = 0; i < candidates.size() && static_cast<int>(i) < limit; ++i)
        ids.push_back(static_cast<int>(candidates[i].id));
    return ids;
}

void SetUpTempPersonTableForQuickResult()
{
    WriteLog("SetUpTempPersonTableForQuickResult");
    KeptQuickRows() = TKeptQuickRows();
    RefillTempPersonTable3();
    // RANDOM() % 100 keeps the sign of the random integer: each rank moves by -99 to 99.
    gDB.Query("INSERT INTO tempperson3 SELECT id, club, position, globalrankF+(RANDOM() % 100), nationality "
              "FROM person WHERE simulate = 1");
}

void SkipTempPersonTablesForQuickResult()
{
    WriteLog("SkipTempPersonTablesForQuickResult");
    KeptQuickRows() = TKeptQuickRows();
    gDB.Query("DROP TABLE IF EXISTS tempperson2");
    gDB.Query("DROP TABLE IF EXISTS tempperson3");
    // One random() a simulated person, as the rank of each row of tempperson3 takes.
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT count() FROM person WHERE simulate = 1");
    const int persons = stmt && gDB.StepQuery(stmt) == CSQL_ROW ? sqlite3_column_int(stmt, 0) : 0;
    gDB.FinalizeQuery(stmt);
    for (int i = 0; i < persons; ++i) SqlRandom().Next();
}
