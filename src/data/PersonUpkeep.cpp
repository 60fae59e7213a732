// The upkeep of the people of the world, all set-based SQL over the person tables: daily vices, health and
// skill growth, the user's own condition, overall ranks, the ageing of the unsimulated world, the clamping
// of a new world and the coaching values of the clubs.
#include "data/PersonUpkeep.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <cstdlib>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "base/CareerOptions.h"
#include "base/UserIdentity.h"
#include "career/Achievement.h"
#include "data/DateTime.h"
#include "data/LoadSave.h"
#include "data/Person.h"
#include "data/PersonGeneration.h"
#include "data/PersonLinks.h"
#include "data/PersonQueries.h"
#include "data/PersonTables.h"
#include "data/PreparedStatements.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace {

using personsql::Run;
using persontables::SkillTable;

int TodayDayNumber() { return TDateTime::Conv_Date2Julian(gGameDate); }

// The abilities and their coaching columns in the order the clamps and the coaching update go through them.
constexpr const char* kSkillStems[16] = {
    "tackling", "shooting", "passing",      "dribbling", "heading", "crossing", "setpiece", "control",
    "pace",     "acceleration", "strength", "stamina",   "positioning", "vision", "flair",  "weakfoot",
};

void RunAll(const std::vector<std::string>& statements)
{
    gDB.Query("BEGIN;");
    for (const std::string& sql : statements) gDB.Query(sql);
    gDB.Query("COMMIT;");
}

// The coaching values of every core row, all sixteen, kept from one growth day to the next: a byte a value
// where it is a whole number from 0 to 254, kUnknownCoaching otherwise. Temporary triggers on the core table
// (the connection's own, never saved) list the rows written since they were read, and only those are read
// again.
constexpr uint8_t kUnknownCoaching = 255;
// Ids from here on are few if any: their rows go through the SQL growth.
constexpr size_t kMostGrowthIds = 1 << 21;
// Past this many rows written since the last read, the whole table is read again.
constexpr size_t kMostStaleRows = 4096;
constexpr const char* kCoreWrittenFunction = "personcorewritten";

struct TCoachingCache {
    bool read = false;             // every row read, and written rows listed since
    bool overflow = false;         // more rows written than listed
    sqlite3_int64 schema = -1;     // the schema and the row count when read
    sqlite3_int64 rows = -1;
    std::vector<uint8_t> values;   // id * std::size(kSkillStems) + the stem's place
    std::vector<sqlite3_int64> stale;
};

TCoachingCache gCoaching;

// personcorewritten(id): notes a core row written.
void CoreRowWritten(sqlite3_context* context, int, sqlite3_value** argv)
{
    TCoachingCache& coaching = *static_cast<TCoachingCache*>(sqlite3_user_data(context));
    if (sqlite3_value_type(argv[0]) != SQLITE_INTEGER) coaching.overflow = true;
    else if (coaching.stale.size() < kMostStaleRows) coaching.stale.push_back(sqlite3_value_int64(argv[0]));
    else coaching.overflow = true;
    sqlite3_result_null(context);
}

std::string CoachingColumns()
{
    std::string columns;
    for (const char* stem : kSkillStems) columns += std::string(columns.empty() ? "" : ", ") + stem;
    return columns;
}

// The flamboyant simulated persons in the order the vices' draw reads them, kept between days. Temporary
// triggers on the skill table (the connection's own, never saved) mark the list stale when a row comes or
// goes or its flamboyance or simulate is written; so do a rollback and a change of the schema.
struct TFlamboyantCache {
    bool read = false;
    sqlite3_int64 schema = -1;
    std::vector<sqlite3_int64> ids;
};

TFlamboyantCache gFlamboyant;
constexpr const char* kFlamboyantWrittenFunction = "personflamboyantwritten";

// A rollback takes back what the caches may have read since, and no trigger tells of it. One hook serves
// both: a connection has only one.
void CoachingRolledBack(void* cache)
{
    static_cast<TCoachingCache*>(cache)->read = false;
    gFlamboyant.read = false;
}

// True when the upkeep's rollback hook was already the connection's; it is now.
bool FollowRollbacks() { return sqlite3_rollback_hook(gDB.db, CoachingRolledBack, &gCoaching) == &gCoaching; }

// The triggers that note the written rows, made on a connection that lacks them; false when they cannot be.
bool FollowCoreTable(bool& made)
{
    made = false;
    sqlite3_stmt* stmt = personsql::Statements().Prepared(
        "SELECT count(*) FROM temp.sqlite_master WHERE type = 'trigger' AND name IN ('personcore_written_insert', "
        "'personcore_written_update', 'personcore_written_delete')");
    const bool followed = stmt && sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_int(stmt, 0) == 3;
    if (stmt) sqlite3_reset(stmt);
    if (followed) return true;
    if (sqlite3_create_function(gDB.db, kCoreWrittenFunction, 1, SQLITE_UTF8 | SQLITE_DIRECTONLY, &gCoaching,
                                CoreRowWritten, nullptr, nullptr) != SQLITE_OK)
        return false;
    const std::string function = kCoreWrittenFunction;
    const std::string sql =
        "DROP TRIGGER IF EXISTS temp.personcore_written_insert; DROP TRIGGER IF EXISTS temp.personcore_written_update; "
        "DROP TRIGGER IF EXISTS temp.personcore_written_delete; "
        "CREATE TEMP TRIGGER personcore_written_insert AFTER INSERT ON main.personcore BEGIN SELECT " + function +
        "(NEW.id); END; CREATE TEMP TRIGGER personcore_written_update AFTER UPDATE OF id, " + CoachingColumns() +
        " ON main.personcore BEGIN SELECT " +
        function + "(OLD.id); SELECT " + function + "(NEW.id); END; CREATE TEMP TRIGGER personcore_written_delete "
        "AFTER DELETE ON main.personcore BEGIN SELECT " + function + "(OLD.id); END;";
    if (sqlite3_exec(gDB.db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    made = true;
    return true;
}

// Room for the ids below rows, allocated to the byte: the cache lives as long as the career.
constexpr size_t kSpareIds = 256;
void CoachingRows(TCoachingCache& coaching, size_t rows)
{
    const size_t size = rows * std::size(kSkillStems);
    if (size <= coaching.values.size()) return;
    coaching.values.reserve(size);
    coaching.values.resize(size, kUnknownCoaching);
}

// Stores the sixteen values of one row (id first).
void StoreCoachingValues(TCoachingCache& coaching, sqlite3_value** row)
{
    const sqlite3_int64 id = sqlite3_value_int64(row[0]);
    if (id < 0 || static_cast<size_t>(id) >= kMostGrowthIds) return;
    const size_t stems = std::size(kSkillStems);
    const size_t first = static_cast<size_t>(id) * stems;
    if (first + stems > coaching.values.size()) CoachingRows(coaching, static_cast<size_t>(id) + 1 + kSpareIds);
    for (size_t i = 0; i < stems; ++i) {
        sqlite3_value* column = row[i + 1];
        const int type = sqlite3_value_type(column);
        uint8_t value = kUnknownCoaching;
        if (type == SQLITE_INTEGER) {
            const sqlite3_int64 number = sqlite3_value_int64(column);
            if (number >= 0 && number < kUnknownCoaching) value = static_cast<uint8_t>(number);
        } else if (type == SQLITE_FLOAT) {
            const double number = sqlite3_value_double(column);
            if (number >= 0 && number < kUnknownCoaching && number == std::floor(number))
                value = static_cast<uint8_t>(number);
        }
        coaching.values[first + i] = value;
    }
}

// Stores the sixteen values of one row read by stmt (id first).
void StoreCoachingRow(TCoachingCache& coaching, sqlite3_stmt* stmt)
{
    sqlite3_value* row[std::size(kSkillStems) + 1];
    for (size_t i = 0; i < std::size(row); ++i) row[i] = sqlite3_column_value(stmt, static_cast<int>(i));
    StoreCoachingValues(coaching, row);
}

// personcoachingrow(id, the sixteen values): stores one row; the whole table goes through one statement
// step, not a step and sixteen reads a row.
constexpr const char* kCoachingRowFunction = "personcoachingrow";
void CoachingRowFunction(sqlite3_context* context, int, sqlite3_value** argv)
{
    StoreCoachingValues(*static_cast<TCoachingCache*>(sqlite3_user_data(context)), argv);
    sqlite3_result_null(context);
}

sqlite3_int64 FirstNumber(const std::string& sql)
{
    sqlite3_stmt* stmt = personsql::Statements().Prepared(sql);
    const sqlite3_int64 number = stmt && sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : -1;
    if (stmt) sqlite3_reset(stmt);
    return number;
}

// True when the connection has the function with that many arguments: a call of it prepares. Preparing one
// call costs far less than listing every function of the connection.
bool HasFunction(const char* name, int arguments)
{
    std::string sql = std::string("SELECT ") + name + "(";
    for (int i = 0; i < arguments; ++i) sql += i ? ", NULL" : "NULL";
    sqlite3_stmt* stmt = nullptr;
    const bool found = sqlite3_prepare_v2(gDB.db, (sql + ")").c_str(), -1, &stmt, nullptr) == SQLITE_OK;
    sqlite3_finalize(stmt);
    return found;
}

// Every core row read again.
bool ReadAllCoaching(TCoachingCache& coaching)
{
    coaching.stale.clear();
    coaching.overflow = false;
    std::fill(coaching.values.begin(), coaching.values.end(), kUnknownCoaching);
    const sqlite3_int64 last = FirstNumber("SELECT max(id) FROM personcore");
    if (last >= 0 && static_cast<size_t>(last) < kMostGrowthIds)
        CoachingRows(coaching, static_cast<size_t>(last) + 1 + kSpareIds);
    const int arguments = static_cast<int>(std::size(kSkillStems)) + 1;
    if (HasFunction(kCoachingRowFunction, arguments) ||
        sqlite3_create_function(gDB.db, kCoachingRowFunction, arguments, SQLITE_UTF8 | SQLITE_DIRECTONLY, &coaching,
                                CoachingRowFunction, nullptr, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = personsql::Statements().Prepared(std::string("SELECT count(") + kCoachingRowFunction +
                                                              "(id, " + CoachingColumns() + ")) FROM personcore");
        const bool read = stmt && sqlite3_step(stmt) == SQLITE_ROW;
        if (stmt) sqlite3_reset(stmt);
        if (read) return true;
    }
    sqlite3_stmt* stmt = personsql::Statements().Prepared("SELECT id, " + CoachingColumns() + " FROM personcore");
    if (!stmt) return false;
    while (sqlite3_step(stmt) == SQLITE_ROW) StoreCoachingRow(coaching, stmt);
    sqlite3_reset(stmt);
    return true;
}

// The core rows written since the last read, read again; a row gone stays unknown.
bool ReadStaleCoaching(TCoachingCache& coaching)
{
    if (coaching.stale.empty()) return true;
    std::sort(coaching.stale.begin(), coaching.stale.end());
    coaching.stale.erase(std::unique(coaching.stale.begin(), coaching.stale.end()), coaching.stale.end());
    sqlite3_stmt* stmt =
        personsql::Statements().Prepared("SELECT id, " + CoachingColumns() + " FROM personcore WHERE id = ?1");
    if (!stmt) return false;
    const size_t stems = std::size(kSkillStems);
    for (const sqlite3_int64 id : coaching.stale) {
        const size_t first = static_cast<size_t>(id) * stems;
        if (id >= 0 && first + stems <= coaching.values.size())
            std::fill_n(coaching.values.begin() + static_cast<std::ptrdiff_t>(first), stems, kUnknownCoaching);
        sqlite3_bind_int64(stmt, 1, id);
        if (sqlite3_step(stmt) == SQLITE_ROW) StoreCoachingRow(coaching, stmt);
        sqlite3_reset(stmt);
    }
    coaching.stale.clear();
    return true;
}

// Brings the cache up to the core table; false when it cannot be read.
bool RefreshCoaching()
{
    TCoachingCache& coaching = gCoaching;
    // Triggers just made: a connection, or a core table, this cache has not followed.
    bool made = false;
    if (!FollowCoreTable(made)) return false;
    if (made) coaching.read = false;
    if (!FollowRollbacks()) {
        coaching.read = false;
        gFlamboyant.read = false;
    }
    coaching.stale.reserve(kMostStaleRows);
    // What no trigger reports: a table emptied at once, the schema changed under the cache.
    const sqlite3_int64 schema = FirstNumber("PRAGMA schema_version");
    const sqlite3_int64 rows = FirstNumber("SELECT count(*) FROM personcore");
    if (schema != coaching.schema || rows != coaching.rows || coaching.overflow) coaching.read = false;
    if (!(coaching.read ? ReadStaleCoaching(coaching) : ReadAllCoaching(coaching))) return false;
    coaching.read = true;
    coaching.schema = schema;
    coaching.rows = rows;
    return true;
}

// personflamboyantwritten(): marks the list of the flamboyant stale.
void FlamboyantWritten(sqlite3_context* context, int, sqlite3_value**)
{
    static_cast<TFlamboyantCache*>(sqlite3_user_data(context))->read = false;
    sqlite3_result_null(context);
}

// The triggers that mark the list stale, made on a skill table that lacks them; false when they cannot be.
bool FollowFlamboyance(const std::string& table, bool& made)
{
    made = false;
    sqlite3_stmt* stmt = personsql::Statements().Prepared(
        "SELECT count(*) FROM temp.sqlite_master WHERE type = 'trigger' AND tbl_name = '" + table + "' AND name IN "
        "('personflamboyant_written_insert', 'personflamboyant_written_update', 'personflamboyant_written_delete')");
    const bool followed = stmt && sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_int(stmt, 0) == 3;
    if (stmt) sqlite3_reset(stmt);
    if (followed) return true;
    if (sqlite3_create_function(gDB.db, kFlamboyantWrittenFunction, 0, SQLITE_UTF8 | SQLITE_DIRECTONLY, &gFlamboyant,
                                FlamboyantWritten, nullptr, nullptr) != SQLITE_OK)
        return false;
    const std::string call = std::string(" BEGIN SELECT ") + kFlamboyantWrittenFunction + "(); END; ";
    const std::string sql =
        "DROP TRIGGER IF EXISTS temp.personflamboyant_written_insert; "
        "DROP TRIGGER IF EXISTS temp.personflamboyant_written_update; "
        "DROP TRIGGER IF EXISTS temp.personflamboyant_written_delete; "
        "CREATE TEMP TRIGGER personflamboyant_written_insert AFTER INSERT ON main." + table + call +
        "CREATE TEMP TRIGGER personflamboyant_written_update AFTER UPDATE OF id, flamboyance, simulate ON main." +
        table + call + "CREATE TEMP TRIGGER personflamboyant_written_delete AFTER DELETE ON main." + table + call;
    if (sqlite3_exec(gDB.db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    made = true;
    return true;
}

// The query plan of a statement, line by line.
std::vector<std::string> QueryPlan(const std::string& sql)
{
    std::vector<std::string> plan;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(gDB.db, ("EXPLAIN QUERY PLAN " + sql).c_str(), -1, &stmt, nullptr) == SQLITE_OK) {
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            const unsigned char* detail = sqlite3_column_text(stmt, 3);
            plan.push_back(detail ? reinterpret_cast<const char*>(detail) : "");
        }
    }
    sqlite3_finalize(stmt);
    return plan;
}

// Brings the list up to the skill table: the ids in the order the draw's scan reads them. False when it
// cannot vouch for that order (another plan than the draw's), and the draw goes through SQL.
bool RefreshFlamboyant(const std::string& table, const std::string& draw, const std::string& candidates)
{
    TFlamboyantCache& flamboyant = gFlamboyant;
    bool made = false;
    if (!FollowFlamboyance(table, made)) return false;
    if (made) flamboyant.read = false;
    if (!FollowRollbacks()) {
        flamboyant.read = false;
        gCoaching.read = false;
    }
    const sqlite3_int64 schema = FirstNumber("PRAGMA schema_version");
    if (schema != flamboyant.schema) flamboyant.read = false;
    if (flamboyant.read) return true;
    // The draw sorts what its scan reads; the list is that scan alone.
    std::vector<std::string> drawPlan = QueryPlan(draw);
    drawPlan.erase(std::remove(drawPlan.begin(), drawPlan.end(), "USE TEMP B-TREE FOR ORDER BY"), drawPlan.end());
    if (drawPlan.empty() || drawPlan != QueryPlan(candidates)) return false;
    flamboyant.ids.clear();
    sqlite3_stmt* stmt = personsql::Statements().Prepared(candidates);
    if (!stmt) return false;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(stmt)) == SQLITE_ROW) flamboyant.ids.push_back(sqlite3_column_int64(stmt, 0));
    sqlite3_reset(stmt);
    if (step != SQLITE_DONE) return false;
    flamboyant.read = true;
    flamboyant.schema = schema;
    return true;
}

// The growth of one skill computed in C over the cached coaching values, in place of a look-up of the core
// row for every player. For rows of numbers the arithmetic is SQLite's own, step by step in doubles, so the
// values written are the same; a row it cannot vouch for (a value not a finite number, a person without a
// core row) keeps its value and goes through the SQL growth afterwards.
struct TGrowthDay {
    double factor = 0;  // the statement's 0.00006667 as SQLite reads it
    sqlite3_int64 me = 0;
    size_t stem = 0;                 // the skill's place among kSkillStems
    std::vector<sqlite3_int64> left; // rows left to the SQL growth
};

TGrowthDay gGrowthDay;
constexpr const char* kGrowthFunction = "personskillgrowth";

bool FiniteNumber(sqlite3_value* value, double& number)
{
    const int type = sqlite3_value_type(value);
    if (type != SQLITE_INTEGER && type != SQLITE_FLOAT) return false;
    number = sqlite3_value_double(value);
    return std::isfinite(number);
}

// personskillgrowth(id, classification, skill, potentialF, determination): the skill's new value.
void GrowthFunction(sqlite3_context* context, int, sqlite3_value** argv)
{
    TGrowthDay& day = *static_cast<TGrowthDay*>(sqlite3_user_data(context));
    double classification = 0, skill = 0, potential = 0, determination = 0;
    const bool numbers = sqlite3_value_type(argv[0]) == SQLITE_INTEGER && FiniteNumber(argv[1], classification) &&
                         FiniteNumber(argv[2], skill) && FiniteNumber(argv[3], potential) &&
                         FiniteNumber(argv[4], determination);
    const sqlite3_int64 id = sqlite3_value_int64(argv[0]);
    double value = skill;
    bool vouched = numbers;
    if (numbers && classification == 0 && id != day.me) {
        const size_t at = static_cast<size_t>(id) * std::size(kSkillStems) + day.stem;
        const uint8_t coaching =
            id >= 0 && at < gCoaching.values.size() ? gCoaching.values[at] : kUnknownCoaching;
        vouched = coaching != kUnknownCoaching;
        if (vouched) {
            // As the statement's terms go: ((f*potential + f*determination) + f*coaching) * 20, added to the skill.
            double sum = day.factor * potential;
            sum = sum + day.factor * determination;
            sum = sum + day.factor * static_cast<double>(coaching);
            sum = sum * 20;
            value = skill + sum;
        }
    }
    if (!vouched) {
        day.left.push_back(id);
        sqlite3_result_value(context, argv[2]);
        return;
    }
    if (value < 1) value = 1;
    if (value > 100) value = 100;
    sqlite3_result_double(context, value);
}

// Makes the day's coaching values ready; false when the function cannot be had.
bool PrepareGrowthDay(const std::string& stem)
{
    if (!HasFunction(kGrowthFunction, 5) &&
        sqlite3_create_function(gDB.db, kGrowthFunction, 5, SQLITE_UTF8 | SQLITE_DIRECTONLY, &gGrowthDay,
                                GrowthFunction, nullptr, nullptr) != SQLITE_OK)
        return false;
    TGrowthDay& day = gGrowthDay;
    day.stem = 0;
    while (day.stem < std::size(kSkillStems) && stem != kSkillStems[day.stem]) ++day.stem;
    if (day.stem == std::size(kSkillStems)) return false;
    sqlite3_stmt* factor = personsql::Statements().Prepared("SELECT 0.00006667");
    if (!factor || sqlite3_step(factor) != SQLITE_ROW) return false;
    day.factor = sqlite3_column_double(factor, 0);
    sqlite3_reset(factor);
    day.me = gMyPersonId;
    day.left.clear();
    return RefreshCoaching();
}

// One growth of a skill for every simulated player but the user, and the skill kept within 1 to 100 for
// every simulated person. One pass over the table: a person row is wide, and writing it is what a day costs.
void GrowSkill(const std::string& stem)
{
    const std::string column = stem + "F";
    const std::string where = " WHERE simulate = 1 AND ((classification = 0 AND id <> ?1) OR " + column + " < 1 OR " +
                              column + " > 100)";
    // Split, the coaching value is read from the core table.
    const bool split = persontables::IsSplit();
    const std::string coaching =
        split ? "(SELECT " + stem + " FROM personcore WHERE personcore.id = personskill.id)" : stem;
    const std::string grown = "(CASE WHEN classification = 0 AND id <> ?1 THEN " + column + " + ((0.00006667 * "
                              "potentialF)+(0.00006667 * determination)+(0.00006667 * " + coaching + "))*20 ELSE " +
                              column + " END)";
    const std::string sql = std::string("UPDATE ") + SkillTable() + " SET " + column + " = min(max(" + grown +
                            ", 1), 100)" + where;
    if (!split || !PrepareGrowthDay(stem)) {
        Run(sql, {gMyPersonId});
        return;
    }
    Run(std::string("UPDATE personskill SET ") + column + " = " + kGrowthFunction + "(id, classification, " + column +
            ", potentialF, determination)" + where,
        {gMyPersonId});
    // A person id fits a double exactly, and the id column compares it as the whole number.
    for (const sqlite3_int64 id : gGrowthDay.left) Run(sql + " AND id = ?2", {gMyPersonId, static_cast<double>(id)});
}

// A player's rank computed in C, the terms added in the statement's order in doubles as SQLite adds them,
// then the user's bonus and the keepers' discount as the statement applies them; a row it cannot vouch for
// (a skill not a finite real, a determination not a finite number, a classification not a whole number, a
// position neither a whole number nor NULL, a manager) keeps its value and goes through the SQL rank
// afterwards.
constexpr const char* kRankFunction = "personrank";
constexpr int kRankTerms = 18;
// The columns of the rank in the statement's order and what each counts for.
constexpr const char* kRankColumns[kRankTerms] = {
    "tacklingF", "shootingF", "passingF",   "headingF",   "crossingF",     "dribblingF", "setpieceF", "weakfootF",
    "flairF",    "controlF",  "paceF",      "accelerationF", "strengthF",  "staminaF",   "positioningF",
    "visionF",   "potentialF", "determination"};
// The arguments before the rank's columns: id, classification, position, globalrankF.
constexpr int kRankLeading = 4;

struct TRankDay {
    double keeperFactor = 0;  // the statement's 0.9 as SQLite reads it
    sqlite3_int64 me = 0;
    sqlite3_int64 bonus = 0;
    std::vector<sqlite3_int64> left;  // rows left to the SQL rank
    // The best rank of the table as max() finds it: known while every row's new value is a real or NULL.
    bool bestKnown = false;
    bool anyRank = false;
    double best = 0;
};

TRankDay gRankDay;

// max() keeps the first of equal values and passes over NULL.
void NoteRank(TRankDay& day, double rank)
{
    if (!day.anyRank || rank > day.best) day.best = rank;
    day.anyRank = true;
}
void NoteRank(TRankDay& day, sqlite3_value* value)
{
    const int type = sqlite3_value_type(value);
    if (type == SQLITE_FLOAT) NoteRank(day, sqlite3_value_double(value));
    else if (type != SQLITE_NULL) day.bestKnown = false;
}

// personrank(id, classification, position, globalrankF, the eighteen columns): the new globalrankF of every
// row, a player's worked out, any other's as it was; a row left to the SQL rank keeps its own for now.
void RankFunction(sqlite3_context* context, int, sqlite3_value** argv)
{
    static constexpr double kWeights[kRankTerms - 1] = {2, 2, 2, 1, 1, 2, 1, 1, 1, 1, 1.5, 1, 1, 1, 1, 1, 2.5};
    TRankDay& day = *static_cast<TRankDay*>(sqlite3_user_data(context));
    const sqlite3_int64 id = sqlite3_value_int64(argv[0]);
    const bool wholeClassification = sqlite3_value_type(argv[1]) == SQLITE_INTEGER;
    const sqlite3_int64 classification = sqlite3_value_int64(argv[1]);
    // Neither a player nor the user: the statement leaves the row as it is.
    if (wholeClassification && classification >= 2 && id != day.me) {
        NoteRank(day, argv[3]);
        sqlite3_result_value(context, argv[3]);
        return;
    }
    const int position = sqlite3_value_type(argv[2]);
    bool vouched = wholeClassification && classification < 2 && (position == SQLITE_INTEGER || position == SQLITE_NULL);
    sqlite3_value** columns = argv + kRankLeading;
    double value[kRankTerms];
    for (int i = 0; i < kRankTerms - 1 && vouched; ++i) {
        vouched = sqlite3_value_type(columns[i]) == SQLITE_FLOAT;
        value[i] = sqlite3_value_double(columns[i]);
        vouched = vouched && std::isfinite(value[i]);
    }
    vouched = vouched && FiniteNumber(columns[kRankTerms - 1], value[kRankTerms - 1]);
    double rank = 0;
    if (vouched) {
        // A weight of 1 is a plain term; the others multiply as the statement's (column*weight).
        double sum = value[0] * kWeights[0];
        for (int i = 1; i < kRankTerms - 1; ++i) {
            const double term = kWeights[i] == 1 ? value[i] : value[i] * kWeights[i];
            sum = sum + term;
        }
        sum = sum + value[kRankTerms - 1];
        vouched = std::isfinite(sum);
        // (sum + the bonus or 0) * (0.9 or 1): a whole number meets a real as a double.
        rank = sum + static_cast<double>(id == day.me ? day.bonus : 0);
        const bool keeper = position == SQLITE_INTEGER && sqlite3_value_int64(argv[2]) == 1;
        rank = rank * (keeper ? day.keeperFactor : 1.0);
        vouched = vouched && !std::isnan(rank);
    }
    if (!vouched) {
        day.left.push_back(id);
        day.bestKnown = false;
        sqlite3_result_value(context, argv[3]);
        return;
    }
    NoteRank(day, rank);
    sqlite3_result_double(context, rank);
}

bool PrepareRankFunction(sqlite3_int64 me, sqlite3_int64 bonus)
{
    TRankDay& day = gRankDay;
    day.left.clear();
    day.me = me;
    day.bonus = bonus;
    day.bestKnown = false;
    day.anyRank = false;
    const int arguments = kRankLeading + kRankTerms;
    if (!HasFunction(kRankFunction, arguments) &&
        sqlite3_create_function(gDB.db, kRankFunction, arguments, SQLITE_UTF8 | SQLITE_DIRECTONLY, &gRankDay,
                                RankFunction, nullptr, nullptr) != SQLITE_OK)
        return false;
    sqlite3_stmt* factor = personsql::Statements().Prepared("SELECT 0.9");
    if (!factor || sqlite3_step(factor) != SQLITE_ROW) return false;
    day.keeperFactor = sqlite3_column_double(factor, 0);
    sqlite3_reset(factor);
    day.bestKnown = true;
    return true;
}

// The health pass's two heaviest terms in C: the day's alcohol and the energy that reads it. A value is taken
// as SQLite takes it for every kind it may hold, so the results are the statement's own: NULL stays unknown,
// a text that reads as a number compares as that number, any other text or blob compares above every
// number and counts as its leading number in sums, and a sum that is not a number is NULL.
struct THealthValue {
    enum TKind { Null, Number, Other } kind = Null;
    double number = 0;  // the value in a sum
};

THealthValue HealthValue(sqlite3_value* value)
{
    THealthValue health;
    int type = sqlite3_value_type(value);
    if (type == SQLITE_NULL) return health;
    if (type == SQLITE_TEXT) type = sqlite3_value_numeric_type(value);
    health.kind = type == SQLITE_INTEGER || type == SQLITE_FLOAT ? THealthValue::Number : THealthValue::Other;
    health.number = sqlite3_value_double(value);
    return health;
}

THealthValue HealthNumber(double number)
{
    THealthValue health;
    if (std::isnan(number)) return health;
    health.kind = THealthValue::Number;
    health.number = number;
    return health;
}

// The comparison of a value with a number: 1 true, 0 false, -1 unknown.
int HealthGreater(const THealthValue& value, double number)
{
    if (value.kind == THealthValue::Null) return -1;
    return value.kind == THealthValue::Other || value.number > number;
}
int HealthLess(const THealthValue& value, double number)
{
    if (value.kind == THealthValue::Null) return -1;
    return value.kind == THealthValue::Number && value.number < number;
}

// CASE WHEN alcohol > 0 THEN (CASE WHEN alcohol - (alcohol*0.25) < 2.5 THEN 0 ELSE alcohol - (alcohol*0.25)
// END) WHEN alcohol <= 0 THEN 0 ELSE alcohol END
THealthValue HealthAlcohol(const THealthValue& alcohol)
{
    if (HealthGreater(alcohol, 0) == 1) {
        const THealthValue quarter = HealthNumber(alcohol.number * 0.25);
        if (quarter.kind == THealthValue::Null) return quarter;
        const THealthValue left = HealthNumber(alcohol.number - quarter.number);
        return HealthLess(left, 2.5) == 1 ? HealthNumber(0) : left;
    }
    if (alcohol.kind == THealthValue::Number && alcohol.number <= 0) return HealthNumber(0);
    return alcohol;
}

void HealthResult(sqlite3_context* context, const THealthValue& value)
{
    if (value.kind == THealthValue::Null) sqlite3_result_null(context);
    else sqlite3_result_double(context, value.number);
}

constexpr const char* kAlcoholFunction = "personhealthalcohol";
constexpr const char* kEnergyFunction = "personhealthenergy";

// personhealthalcohol(alcohol): the day's alcohol.
void AlcoholFunction(sqlite3_context* context, int, sqlite3_value** argv)
{
    HealthResult(context, HealthAlcohol(HealthValue(argv[0])));
}

// personhealthenergy(energy, alcohol, injurylength): min(max(CASE WHEN injurylength < 1 THEN
// energy+(10-(<the day's alcohol>*0.1)) ELSE energy END, 1), 100).
void EnergyFunction(sqlite3_context* context, int, sqlite3_value** argv)
{
    const THealthValue energy = HealthValue(argv[0]);
    THealthValue sum = energy;
    if (HealthLess(HealthValue(argv[2]), 1) == 1) {
        sum = HealthAlcohol(HealthValue(argv[1]));
        if (sum.kind != THealthValue::Null) sum = HealthNumber(sum.number * 0.1);
        if (sum.kind != THealthValue::Null) sum = HealthNumber(10 - sum.number);
        if (sum.kind != THealthValue::Null && energy.kind != THealthValue::Null)
            sum = HealthNumber(energy.number + sum.number);
        else sum = THealthValue();
    }
    // max(x, 1) and min(x, 100) keep the first of equals; NULL stays NULL.
    if (sum.kind == THealthValue::Number && sum.number < 1) sum = HealthNumber(1);
    if (sum.kind == THealthValue::Other || (sum.kind == THealthValue::Number && sum.number > 100))
        sum = HealthNumber(100);
    HealthResult(context, sum);
}

bool PrepareHealthFunctions()
{
    using TFunction = void (*)(sqlite3_context*, int, sqlite3_value**);
    const std::tuple<const char*, int, TFunction> functions[2] = {{kAlcoholFunction, 1, AlcoholFunction},
                                                                  {kEnergyFunction, 3, EnergyFunction}};
    for (const auto& [name, arguments, function] : functions) {
        if (HasFunction(name, arguments)) continue;
        if (sqlite3_create_function(gDB.db, name, arguments, SQLITE_UTF8 | SQLITE_DIRECTONLY, nullptr, function,
                                    nullptr, nullptr) != SQLITE_OK)
            return false;
    }
    return true;
}

} // namespace

// ---- Ranks -----------------------------------------------------------------------------------------

int UpdateGlobalRankAll(int inOwnBatch)
{
    gRankDay.bestKnown = false;
    if (inOwnBatch) gDB.Query("BEGIN;");
    int bonus = 0;
    if (gMyPersonId != 0) {
        const int goals = GetDbInt("goals", "personstatscareer", gMyPersonId);
        const int passes = GetDbInt("passes", "personstatscareer", gMyPersonId);
        const int tackles = GetDbInt("tackles", "personstatscareer", gMyPersonId);
        int seasons = gGameDate.Year - gStartYear + 1;
        // A date before the first season would otherwise divide by zero.
        if (seasons < 1) seasons = 1;
        const int g = goals / seasons, p = passes / seasons, t = tackles / seasons;
        bonus = 8 * g + p / 15 + 2 * t;
    }
    // One pass: the players' rank from their skills, the user's career bonus on top (also when he is a
    // manager, whose rank is otherwise kept), then the goalkeepers' discount.
    const std::string rank = "((tacklingF*2) + (shootingF*2) + (passingF*2) + headingF + crossingF + (dribblingF*2) + "
                             "setpieceF + weakfootF + flairF + controlF + (paceF*1.5) + accelerationF + strengthF + "
                             "staminaF + positioningF + visionF + (potentialF*2.5) + determination)";
    const auto statement = [&](const std::string& sum, const std::string& only = "") {
        return std::string("UPDATE ") + SkillTable() + " SET globalrankF = CASE WHEN classification < 2 THEN (" + sum +
               " + CASE WHEN id = ?1 THEN ?2 ELSE 0 END) * CASE WHEN position = 1 THEN 0.9 ELSE 1 END "
               "ELSE globalrankF + ?2 END WHERE (classification < 2 OR id = ?1)" + only;
    };
    if (!PrepareRankFunction(gMyPersonId, bonus)) {
        Run(statement(rank), {gMyPersonId, bonus});
    } else {
        std::string call = std::string(kRankFunction) + "(id, classification, position, globalrankF";
        for (const char* column : kRankColumns) call += std::string(", ") + column;
        // Every row, those the rank leaves as they are too: the pass sees the best rank of the table.
        Run(std::string("UPDATE ") + SkillTable() + " SET globalrankF = " + call + ")", {});
        // A person id fits a double exactly, and the id column compares it as the whole number.
        const std::vector<sqlite3_int64> left = gRankDay.left;
        for (const sqlite3_int64 id : left)
            Run(statement(rank, " AND id = ?3"), {gMyPersonId, bonus, static_cast<double>(id)});
    }
    if (inOwnBatch) gDB.Query("COMMIT;");
    return 0;
}

int UpdateTopGlobalRank()
{
    WriteLog("UpdateTopGlobalRank");
    UpdateGlobalRankAll(1);
    if (gRankDay.bestKnown && gRankDay.anyRank) {
        gTopGlobalRank = static_cast<float>(gRankDay.best);
        return 0;
    }
    // max() compares as ORDER BY does, without a sorter; an empty table leaves the best rank as it was.
    sqlite3_stmt* stmt = gDB.PrepareQuery(std::string("SELECT max(globalrankF) AS globalrankF, count(*) AS persons "
                                                      "FROM ") + SkillTable());
    if (gDB.StepQuery(stmt) == CSQL_ROW && gDB.PInt(stmt, "persons") > 0)
        gTopGlobalRank = gDB.PFloat(stmt, "globalrankF");
    gDB.FinalizeQuery(stmt);
    return 0;
}

// ---- The unsimulated world and a new world -----------------------------------------------------------

int AgeUnsimulatedPersons()
{
    const int year = gGameDate.Year;
    gDB.Query("BEGIN;");
    // Players only: the managers of clubs and nations stay, and so does the user.
    for (const std::string& sql : persontables::DeleteStatements("simulate = 0 AND classification = 0 AND dobyear < ?1 "
                                                                 "AND id <> ?2"))
        Run(sql, {year - 34, gMyPersonId});
    // Each skill grows on its own test, so the twelve go in one pass over the table.
    static const char* const kGrowing[12] = {"shootingF", "tacklingF", "passingF", "headingF", "crossingF",
                                             "dribblingF", "setpieceF", "weakfootF", "flairF", "controlF",
                                             "positioningF", "visionF"};
    std::string sql = std::string("UPDATE ") + SkillTable() + " SET ";
    for (int i = 0; i < 12; ++i) {
        const std::string column = kGrowing[i];
        sql += std::string(i ? ", " : "") + column + " = CASE WHEN " + column + " < 90 THEN " + column +
               " + potentialF/10 ELSE " + column + " END";
    }
    // The birth year stays in the core table when the person table is split.
    Run(sql + (persontables::IsSplit() ? " WHERE simulate = 0 AND id IN (SELECT id FROM personcore WHERE dobyear < ?1)"
                                       : " WHERE simulate = 0 AND dobyear < ?1"),
        {year - 30});
    Run(std::string("UPDATE ") + SkillTable() + " SET potentialF = potentialF - 10 WHERE potentialF > 10 AND simulate = 0");
    gDB.Query("COMMIT;");
    return 0;
}

int ValidateSkillsAll()
{
    WriteLog("ValidateSkillsAll");
    // Every clamp touches its own column only, so they all go in one pass over the rows that need one:
    // ranks below 0 and the ranks and potentials of non-players to 0, potentials into 0 to 100, the sixteen
    // coaching values and the sixteen abilities into 1 to 100.
    std::string set = "globalrankF = CASE WHEN globalrankF < 0 OR classification > 1 THEN 0 ELSE globalrankF END, "
                      "potentialF = CASE WHEN potentialF < 0 OR classification > 1 THEN 0 WHEN potentialF > 100 THEN "
                      "100 ELSE potentialF END";
    std::string where = "globalrankF < 0 OR potentialF < 0 OR potentialF > 100 OR classification > 1";
    // Split, the coaching values are clamped in the core table.
    std::string coreSet, coreWhere;
    const bool split = persontables::IsSplit();
    for (const char* suffix : {"", "F"}) {
        for (const char* stem : kSkillStems) {
            const std::string column = std::string(stem) + suffix;
            const bool inCore = split && *suffix == '\0';
            std::string& columnSet = inCore ? coreSet : set;
            std::string& columnWhere = inCore ? coreWhere : where;
            columnSet += std::string(columnSet.empty() ? "" : ", ") + column + " = min(max(" + column + ", 1), 100)";
            columnWhere += std::string(columnWhere.empty() ? "" : " OR ") + column + " < 1 OR " + column + " > 100";
        }
    }
    std::vector<std::string> statements = {std::string("UPDATE ") + SkillTable() + " SET " + set + " WHERE " + where};
    if (split) statements.push_back("UPDATE personcore SET " + coreSet + " WHERE " + coreWhere);
    RunAll(statements);
    return 0;
}

int UpdateCoachingStatsForAllPlayers()
{
    WriteLog("UpdateCoachingStatsForAllPlayers");
    SelectManagers(1, 0);
    gDB.Query("BEGIN;");
    // Each club's coaching values, the manager later in the list deciding; then two passes over the players.
    gDB.Query("DROP TABLE IF EXISTS tempcoaching");
    std::string create = "CREATE TEMPORARY TABLE tempcoaching (club INTEGER PRIMARY KEY";
    for (const char* stem : kSkillStems) create += std::string(", ") + stem + " INTEGER";
    gDB.Query(create + ")");
    // The club's values in the coaching columns' order, bound into one statement prepared once.
    int abilityOf[std::size(kSkillStems)];
    std::string insert = "INSERT OR REPLACE INTO tempcoaching VALUES(?1";
    for (size_t i = 0; i < std::size(kSkillStems); ++i) {
        int number = 1;
        while (number <= kAbilityCount && std::string(CoachingColumn(number)) != kSkillStems[i]) ++number;
        abilityOf[i] = number;
        insert += ", ?" + std::to_string(i + 2);
    }
    sqlite3_stmt* row = gDB.PrepareQuery(insert + ")");
    for (const TPersonPtr& manager : gPersonList) {
        TPerson& m = *manager;
        WriteLog("Coach:" + std::to_string(m.m_Id));
        const int change = m.GetAge() >= 52 ? Rand(-2, -1) : Rand(1, 2);
        for (int n = 1; n <= kAbilityCount; ++n) m.Ability(n) += static_cast<float>(change);
        m.m_TacticalAbility += change;
        m.m_Motivation += change;
        m.m_KeeperCoaching += change;
        ClampGeneratedPerson(m);
        m.UpdateDatabase(0);
        if (!row) continue;
        sqlite3_bind_int(row, 1, m.m_Club);
        for (size_t i = 0; i < std::size(kSkillStems); ++i)
            sqlite3_bind_int(row, static_cast<int>(i) + 2, static_cast<int>(m.Ability(abilityOf[i])));
        gDB.StepQuery(row);
        gDB.ResetQuery(row);
    }
    if (row) gDB.FinalizeQuery(row);
    const bool split = persontables::IsSplit();
    const std::string me = std::to_string(gMyPersonId);
    // One pass over the players; the user's own physical coaching follows his training, not his manager.
    std::string assignments;
    for (const char* stem : kSkillStems) {
        const std::string name = stem;
        const bool physical = name == "pace" || name == "acceleration" || name == "strength" || name == "stamina";
        const std::string own = split ? "personcore." + name : name;
        std::string value = split ? "t." + name
                                  : "(SELECT " + name + " FROM tempcoaching WHERE tempcoaching.club = person.club)";
        if (physical) value = "CASE WHEN " + std::string(split ? "personcore.id" : "id") + " <> " + me + " THEN " +
                              value + " ELSE " + own + " END";
        assignments += std::string(assignments.empty() ? "" : ", ") + name + " = " + value;
    }
    // Split, the classification is read from the skill table in a join of the update.
    const std::string target = split ? "UPDATE personcore SET " : "UPDATE person SET ";
    const std::string players =
        split ? " FROM personskill AS s, tempcoaching AS t WHERE s.id = personcore.id AND t.club = personcore.club AND "
                "(s.classification = 0 OR s.classification = 1)"
              : " WHERE (classification = 0 OR classification = 1) AND club IN (SELECT club FROM tempcoaching)";
    gDB.Query(target + assignments + players);
    gDB.Query("DROP TABLE tempcoaching");
    WriteLog("Do Commit");
    gDB.Query("COMMIT;");
    return 0;
}

// ---- The day -------------------------------------------------------------------------------------

std::vector<int> DrawFlamboyantPersons()
{
    constexpr size_t kDrawn = 50;
    const std::string table = SkillTable();
    const std::string candidates = "SELECT id FROM " + table + " WHERE flamboyance > 50 AND simulate = 1";
    const std::string draw = candidates + " ORDER BY RANDOM() LIMIT " + std::to_string(kDrawn);
    std::vector<int> drawn;
    if (RefreshFlamboyant(table, draw, candidates)) {
        // random() draws once a row in the scan's order and the sort takes the smallest, equal ones in the
        // scan's order: the same draws here give the same persons.
        const std::vector<sqlite3_int64>& ids = gFlamboyant.ids;
        std::vector<std::pair<sqlite3_int64, size_t>> keys(ids.size());
        for (size_t i = 0; i < ids.size(); ++i) keys[i] = {static_cast<sqlite3_int64>(SqlRandom().Next()), i};
        const size_t count = std::min(kDrawn, keys.size());
        std::partial_sort(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(count), keys.end());
        for (size_t i = 0; i < count; ++i) drawn.push_back(static_cast<int>(ids[keys[i].second]));
        return drawn;
    }
    sqlite3_stmt* stmt = gDB.PrepareQuery(draw);
    while (gDB.StepQuery(stmt) == CSQL_ROW) drawn.push_back(gDB.PInt(stmt, "id"));
    gDB.FinalizeQuery(stmt);
    return drawn;
}

int UpdatePersonVicesAll()
{
    // The day's draw reads two columns of the flamboyant persons; an index of them alone spares a pass over
    // the wide rows, and is made from a third of them. Flamboyance leads, so that the passes over all
    // simulated persons keep reading the table in order; the draw reads the index in the order of the one
    // over every person it stands in for.
    const std::string table = SkillTable();
    personsql::Run("DROP INDEX IF EXISTS person_flamboyance");
    personsql::Run("CREATE INDEX IF NOT EXISTS person_flamboyant ON " + table + " (flamboyance, simulate) WHERE "
                   "flamboyance > 50");
    std::vector<std::string> first, second;
    for (const int id : DrawFlamboyantPersons()) {
        if (id == gMyPersonId) continue;
        const std::string key = std::to_string(id);
        switch (Rand(1, 3)) {
        case 1:
            first.push_back("UPDATE personhealth SET gambling = gambling + " + std::to_string(Rand(1, 20)) +
                            " WHERE id = " + key);
            second.push_back("UPDATE personhealth SET gambling = 100 WHERE gambling > 100 AND id = " + key);
            break;
        case 2:
            if (Rand(1, 200) == 1) first.push_back("UPDATE personhealth SET drugs = 100 WHERE id = " + key);
            break;
        default:
            if (Rand(1, 100) == 1) first.push_back("UPDATE personhealth SET alcohol = 100 WHERE id = " + key);
            break;
        }
    }
    RunAll(first);
    RunAll(second);
    return 0;
}

int UpdatePersonHealthAll()
{
    // What these steps do in turn: gambling - 1 where above 0; alcohol less a quarter where above 0, then 0
    // below 2.5; drugs - 4 where above 0, then 0 below 0; energy + (10 - alcohol x 0.1) with the new alcohol
    // for the fit, then kept within 1 to 100; injury length - 1 where above 0; the injury type cleared where
    // the new length is 0; confidence below 5 raised to the day's draw from 5 to 20.
    const int confidence = Rand(5, 20);
    // A person is well when he is fit, clean and confident: of him only the gambling, the alcohol and the
    // energy move. The others are few but for the first days of a world, and a partial index finds them
    // without testing every row each day (an unknown value counts as not well). Gambling and alcohol, which
    // change every day they are above 0, stay out of the index, so that its entries change only with the
    // rarer states; the index that held alcohol goes.
    const std::string ailing = "(drugs <> 0 OR injurylength > 0 OR injurytype > 0 OR confidence < 5)";
    Run("DROP INDEX IF EXISTS personhealth_care");
    Run("CREATE INDEX IF NOT EXISTS personhealth_ailing ON personhealth (id) WHERE " + ailing + " IS NOT FALSE");
    const std::string alcohol = "(CASE WHEN alcohol > 0 THEN (CASE WHEN alcohol - (alcohol*0.25) < 2.5 THEN 0 ELSE "
                                "alcohol - (alcohol*0.25) END) WHEN alcohol <= 0 THEN 0 ELSE alcohol END)";
    const std::string energy = "min(max((CASE WHEN injurylength < 1 THEN energy+(10-(" + alcohol + "*0.1)) ELSE "
                               "energy END), 1), 100)";
    const bool functions = PrepareHealthFunctions();
    const std::string newAlcohol = functions ? std::string(kAlcoholFunction) + "(alcohol)" : alcohol;
    const std::string newEnergy = functions ? std::string(kEnergyFunction) + "(energy, alcohol, injurylength)" : energy;
    // The columns are real: real bounds compare as the whole numbers do, without a conversion a row.
    const std::string gambling = "gambling = CASE WHEN gambling > 0.0 THEN (gambling - 1) ELSE gambling END";
    // The well ones first, with what the whole step gives them: their other columns stay as they are.
    Run("UPDATE personhealth SET " + gambling + ", alcohol = " + newAlcohol + ", energy = " + newEnergy +
        " WHERE (energy <> 100.0 OR gambling > 0.0 OR alcohol <> 0.0) AND drugs = 0.0 AND injurylength <= 0.0 AND "
        "injurytype <= 0.0 AND confidence >= 5.0");
    // The rest, every row of the index the whole step changes; the well ones are still well. The ids come
    // from the index alone, so the pass reads each row once and the index is only written.
    const std::string length = "(CASE WHEN injurylength > 0 THEN injurylength-1 ELSE injurylength END)";
    Run("UPDATE personhealth SET " + gambling + ", alcohol = " + newAlcohol + ", "
        "drugs = CASE WHEN drugs > 0 THEN (CASE WHEN drugs - 4 < 0 THEN 0 ELSE drugs - 4 END) WHEN drugs < 0 THEN 0 "
        "ELSE drugs END, energy = " + newEnergy + ", injurylength = " + length + ", "
        "injurytype = CASE WHEN injurytype > 0 AND " + length + " = 0 THEN 0 ELSE injurytype END, "
        "confidence = CASE WHEN confidence < 5 THEN ?1 ELSE confidence END "
        "WHERE id IN (SELECT id FROM personhealth WHERE " + ailing + " IS NOT FALSE) AND (gambling > 0.0 OR "
        "alcohol <> 0.0 OR " + ailing + " OR energy <> 100.0)",
        {confidence});
    return 0;
}

int UpdateSkillDevelopmentAll()
{
    // The cycle's skill of each day; empty where the day does something else.
    static const char* const kCycle[20] = {"",        "tackling", "shooting", "passing",      "dribbling",
                                           "heading", "crossing", "setpiece", "",             "control",
                                           "pace",    "acceleration", "strength", "stamina", "positioning",
                                           "vision",  "flair",    "weakfoot", "",             ""};
    const int day = TodayDayNumber() % 20;
    switch (day) {
    case 0:
        // The players' potential falls, then every potential is kept within 0 to 100, in one pass (the bounds
        // of the real column's tests written as reals).
        Run(std::string("UPDATE ") + SkillTable() + " SET potentialF = min(max(CASE WHEN classification = 0 AND potentialF > 0.0 THEN "
            "potentialF - 0.468 ELSE potentialF END, 0), 100) WHERE (classification = 0 AND potentialF > 0.0) OR "
            "potentialF < 0.0 OR potentialF > 100.0");
        break;
    case 8:
    case 19: UpdateTopGlobalRank(); break;
    case 18: Run(std::string("UPDATE ") + SkillTable() + " SET loyalty = loyalty + 1 WHERE simulate = 1 AND loyalty < 100"); break;
    default:
        if (day > 0 && day < 20) GrowSkill(kCycle[day]);
        break;
    }
    return 0;
}

int UpdateMyPlayerCondition()
{
    const int me = gMyPersonId;
    if (me < 1) return 0;
    const std::string skill = std::string("UPDATE ") + SkillTable();
    gDB.Query("BEGIN;");
    const std::pair<const char*, float> declines[4] = {{"paceF", gDifficultyPaceDecline},
                                                       {"accelerationF", gDifficultyAccelerationDecline},
                                                       {"strengthF", gDifficultyStrengthDecline},
                                                       {"staminaF", gDifficultyStaminaDecline}};
    for (const auto& [column, decline] : declines) {
        const std::string name = column;
        // The decline as the game writes a float into SQL, so the value is the same to the last digit.
        const double written = std::strtod(FloatToSQL(decline).c_str(), nullptr);
        Run(skill + " SET " + name + " = " + name + " - ?1 WHERE id = ?2", {written, me});
        Run(skill + " SET " + name + " = 1 WHERE " + name + " < 1 AND id = ?1", {me});
    }
    if (TodayDayNumber() % 7 == 0) {
        Run(skill + " SET determination = determination - 1 WHERE id = ?1", {me});
        Run(skill + " SET determination = 1 WHERE determination < 1 AND id = ?1", {me});
    }
    const int w = static_cast<int>(GetDbFloat("weight", "person", me) - 60.0f);
    const int h = static_cast<int>(2.0f * (GetDbFloat("height", "person", me) - 160.0f));
    const std::pair<const char*, int> caps[3] = {{"paceF", GetMaxPace(h, w)},
                                                 {"accelerationF", GetMaxAcceleration(h, w)},
                                                 {"strengthF", GetMaxStrength(h, w)}};
    for (const auto& [column, cap] : caps) {
        const std::string name = column;
        Run(skill + " SET " + name + " = ?1 WHERE " + name + " > ?1 AND id = ?2", {cap, me});
    }
    gDB.Query("COMMIT;");

    const int side = static_cast<int>(GetDbFloat("side", "person", me));
    const float weakFoot = GetDbFloat("weakfootF", "person", me);
    if (side < 3 && weakFoot > 50.0f) {
        const int foot = GetDbInt("foot", "person", me);
        int newSide = side;
        if (side == 0 || side == 1) newSide = 3;
        else if (side == 2 && foot == 0) newSide = 4;
        else if (side == 2 && foot == 1) newSide = 5;
        SetDbInt("person", "side", newSide, me);
        TAchievement::CheckAchievement(49);
    } else if (side >= 3 && side <= 5 && weakFoot > 90.0f) {
        SetDbInt("person", "side", 6, me);
        TAchievement::CheckAchievement(50);
    }

    if (GetDbInt("secondposition", "person", me) != 0) {
        TAchievement::CheckAchievement(48);
    } else if (GetDbInt("position", "person", me) > 1 && GetDbFloat("positioningF", "person", me) > 90.0f) {
        ChoosePersonSecondPosition();
        TAchievement::CheckAchievement(48);
    }
    return 0;
}
