// The person table's split and join on a bare SQLite connection.
#include "data/PersonTableForms.h"

#include <sqlite3.h>

#include <iterator>
#include <string>
#include <vector>

namespace persontables {
namespace {

// Decides which columns go to personskill. After a change to this list, the next SplitPersonTable
// call finds the old columns, joins the tables and splits them again. A whole table must hold all
// of these names or it isn't split.
constexpr const char* kSkillColumns[] = {
    "classification", "position",  "determination", "loyalty",  "globalrankF",   "tacklingF",   "shootingF",
    "passingF",       "dribblingF", "headingF",     "crossingF", "setpieceF",    "controlF",    "paceF",
    "accelerationF",  "strengthF", "staminaF",      "positioningF", "visionF",   "flairF",      "weakfootF",
    "potentialF",     "simulate",  "flamboyance",
};

// These go first in personcore, in the order the person table has them, not the order of this
// list.
constexpr const char* kCoachingColumns[] = {
    "tackling", "shooting", "passing", "heading", "crossing", "dribbling", "setpiece", "weakfoot",
    "flair",    "control",  "pace",    "acceleration", "strength", "stamina", "positioning", "vision",
};

bool IsCoachingColumn(const std::string& column)
{
    for (const char* name : kCoachingColumns)
        if (column == name) return true;
    return false;
}

struct TColumn {
    std::string name, type;
};

// With the prefix "NEW." the columns id and age become "NEW.id, NEW.age".
std::string Joined(const std::vector<TColumn>& columns, const std::string& prefix, const std::string& suffix)
{
    std::string text;
    for (const TColumn& column : columns) {
        if (!text.empty()) text += ", ";
        text += prefix + column.name + suffix;
    }
    return text;
}

// The id always leads, and INTEGER PRIMARY KEY makes it SQLite's rowid, so lookups by id need no
// separate index. An id in the list is skipped to avoid defining it twice. Names and types are all
// that is carried over.
std::string Definition(const std::vector<TColumn>& columns)
{
    std::string text = "id INTEGER PRIMARY KEY";
    for (const TColumn& column : columns)
        if (column.name != "id") text += ", " + column.name + (column.type.empty() ? "" : " " + column.type);
    return text;
}

std::string Assignments(const std::vector<TColumn>& columns)
{
    std::string text;
    for (const TColumn& column : columns) {
        if (!text.empty()) text += ", ";
        text += column.name + " = NEW." + column.name;
    }
    return text;
}

// With a null column name SQLite checks just that the table exists. It reports an error for a
// view, so this is false for the view "person", and also for a null connection.
bool HasTable(sqlite3* db, const char* name)
{
    return db && sqlite3_table_column_metadata(db, "main", name, nullptr, nullptr, nullptr, nullptr, nullptr,
                                               nullptr) == SQLITE_OK;
}

// Gives an empty text when nothing has that name or the query can't be prepared.
std::string SchemaType(sqlite3* db, const char* name)
{
    std::string type;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT type FROM sqlite_master WHERE name = ?1", -1, &stmt, nullptr) ==
        SQLITE_OK) {
        sqlite3_bind_text(stmt, 1, name, -1, SQLITE_STATIC);
        if (sqlite3_step(stmt) == SQLITE_ROW) type = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    }
    // Finalizing a null statement does nothing, so a failed prepare can fall through to here.
    sqlite3_finalize(stmt);
    return type;
}

// Returns the first column of all rows, with NULL as an empty text. A query that fails to prepare
// gives an empty list, just like one without rows.
std::vector<std::string> Texts(sqlite3* db, const std::string& sql)
{
    std::vector<std::string> texts;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK) {
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(stmt, 0);
            texts.push_back(text ? reinterpret_cast<const char*>(text) : "");
        }
    }
    sqlite3_finalize(stmt);
    return texts;
}

bool HoldsSkillColumns(sqlite3* db)
{
    const std::vector<std::string> columns =
        Texts(db, "SELECT name FROM pragma_table_info('personskill') WHERE name <> 'id' ORDER BY cid");
    // Column names are unique in a table, so an equal count and membership of each name prove the
    // same set. The order isn't compared.
    if (columns.size() != std::size(kSkillColumns)) return false;
    for (const std::string& column : columns)
        if (!IsSkillColumn(column)) return false;
    return true;
}

TFormChange RunSteps(sqlite3* db, const std::vector<std::string>& steps, const char* what)
{
    // Autocommit is off when the caller has a transaction open. The steps then join it without a
    // savepoint, and after a failure the caller must roll back, as the steps already run stay in
    // place.
    const bool ownBatch = sqlite3_get_autocommit(db) != 0;
    if (ownBatch) sqlite3_exec(db, "SAVEPOINT personsplit", nullptr, nullptr, nullptr);
    for (const std::string& sql : steps) {
        char* error = nullptr;
        if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            // The message is copied into the result before sqlite3_free releases it.
            TFormChange failed{false, true, std::string(what) + ": " + (error ? error : "") + " in " + sql};
            sqlite3_free(error);
            if (ownBatch) {
                // ROLLBACK TO undoes the steps but leaves the savepoint open, so RELEASE must
                // follow or the transaction would stay open.
                sqlite3_exec(db, "ROLLBACK TO personsplit", nullptr, nullptr, nullptr);
                sqlite3_exec(db, "RELEASE personsplit", nullptr, nullptr, nullptr);
            }
            return failed;
        }
    }
    // Releasing the outermost savepoint commits the steps together.
    if (ownBatch) sqlite3_exec(db, "RELEASE personsplit", nullptr, nullptr, nullptr);
    return {true, false, ""};
}

} // namespace

// The comparison is case-sensitive, though SQLite's own column names are not.
bool IsSkillColumn(const std::string& column)
{
    for (const char* name : kSkillColumns)
        if (column == name) return true;
    return false;
}

// The view's rows back into one whole table in id order, with the view's column types, and the two
// tables' indexes over the whole one.
TFormChange JoinPersonTables(sqlite3* db)
{
    if (!db) return {false, true, "no database"};
    // A database that isn't split counts as success and nothing is changed.
    if (!HasTable(db, "personskill") || SchemaType(db, "person") != "view") return {true, false, ""};
    const std::vector<std::string> names = Texts(db, "SELECT name FROM pragma_table_info('person') ORDER BY cid");
    const std::vector<std::string> types = Texts(db, "SELECT type FROM pragma_table_info('person') ORDER BY cid");
    // The id must come first because Definition puts it there and the rows are copied by position
    // with SELECT *. The two lists come from separate queries, so their sizes are compared before
    // they are paired.
    if (names.empty() || names.front() != "id" || types.size() != names.size())
        return {false, true, "The person view has no id column to join on"};
    std::vector<TColumn> columns;
    for (size_t i = 1; i < names.size(); ++i) columns.push_back({names[i], types[i]});
    // The order matters. The copy reads through the view, so the view and its tables must still be
    // there; the new table takes the name "person" last, once the view has freed it. Dropping the
    // view removes its triggers too.
    std::vector<std::string> steps = {"CREATE TABLE personwhole (" + Definition(columns) + ")",
                                      "INSERT INTO personwhole SELECT * FROM person ORDER BY id", "DROP VIEW person",
                                      "DROP TABLE personcore", "DROP TABLE personskill",
                                      "ALTER TABLE personwhole RENAME TO person"};
    // These are read before the steps run, because dropping the tables deletes their indexes and
    // frees the names. Indexes that SQLite makes by itself have no SQL text and are left out.
    for (const std::string& index : Texts(db, "SELECT name FROM sqlite_master WHERE type = 'index' AND "
                                                      "tbl_name IN ('personcore', 'personskill') AND sql IS NOT NULL "
                                                      "ORDER BY name")) {
        std::string keys;
        for (const std::string& key : Texts(db, "SELECT name FROM pragma_index_info('" + index + "') ORDER BY seqno"))
            keys += (keys.empty() ? "" : ", ") + key;
        if (!keys.empty()) steps.push_back("CREATE INDEX " + index + " ON person (" + keys + ")");
    }
    return RunSteps(db, steps, "The person tables could not be joined");
}


// An ok of false without error means the table was left unsplit for a harmless reason, so callers
// should look at both flags.
TFormChange SplitPersonTable(sqlite3* db)
{
    if (!db) return {false, true, "no database"};
    if (HasTable(db, "personskill") && SchemaType(db, "person") == "view") {
        if (HoldsSkillColumns(db)) return {true, false, ""};
        // Split under another list of columns: whole again, then split as a whole table is.
        const TFormChange joined = JoinPersonTables(db);
        // Unless the caller holds a transaction, the join is already committed here. If the split
        // then fails, the table stays whole and doesn't return to its old split.
        if (!joined.ok) return joined;
    }
    if (SchemaType(db, "person") != "table") return {false, false, ""};

    std::vector<TColumn> all, core, skill;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name, type FROM pragma_table_info('person') ORDER BY cid", -1,
                           &stmt, nullptr) == SQLITE_OK) {
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            const unsigned char* type = sqlite3_column_text(stmt, 1);
            all.push_back({reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                           type ? reinterpret_cast<const char*>(type) : ""});
        }
    }
    sqlite3_finalize(stmt);
    // The coaching values lead the core table: the growth reads one of them for every player each day, and a
    // value near the start of a wide row is the quickest to read.
    std::vector<TColumn> coaching;
    for (const TColumn& column : all) {
        // The id belongs to both tables, so it is kept out of the lists and put back where needed.
        if (column.name == "id") continue;
        (IsSkillColumn(column.name) ? skill : IsCoachingColumn(column.name) ? coaching : core).push_back(column);
    }
    core.insert(core.begin(), coaching.begin(), coaching.end());
    // Tested before the first change to the database, so a table in another layout is left
    // untouched.
    if (all.empty() || all.front().name != "id" || skill.size() != std::size(kSkillColumns)) {
        return {false, false, "The person table is not in the layout to split; it stays whole"};
    }

    // The indexes go with the table that holds their columns; one over both keeps its leading core columns.
    std::vector<std::string> indexes;
    if (sqlite3_prepare_v2(db,
                           "SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 'person' AND sql IS NOT "
                           "NULL ORDER BY name",
                           -1, &stmt, nullptr) == SQLITE_OK) {
        while (sqlite3_step(stmt) == SQLITE_ROW)
            indexes.push_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    }
    sqlite3_finalize(stmt);
    std::vector<std::string> createIndexes;
    for (const std::string& index : indexes) {
        std::vector<std::string> keys;
        if (sqlite3_prepare_v2(db, ("SELECT name FROM pragma_index_info('" + index + "') ORDER BY seqno").c_str(),
                               -1, &stmt, nullptr) == SQLITE_OK) {
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                const unsigned char* name = sqlite3_column_text(stmt, 0);
                keys.push_back(name ? reinterpret_cast<const char*>(name) : "");
            }
        }
        sqlite3_finalize(stmt);
        // Counts the leading keys of either kind; the names hide the column lists above inside
        // this loop. An index on (paceF, flairF) goes whole to personskill. One on (club, paceF,
        // age) becomes (club) on personcore. One on (paceF, club) has no leading core key and
        // isn't made again.
        size_t core = 0;
        while (core < keys.size() && !IsSkillColumn(keys[core])) ++core;
        size_t skill = 0;
        while (skill < keys.size() && IsSkillColumn(keys[skill])) ++skill;
        const bool inSkill = !keys.empty() && skill == keys.size();
        if (!inSkill) keys.resize(core);
        if (keys.empty()) continue;
        std::string list;
        for (const std::string& key : keys) list += (list.empty() ? "" : ", ") + key;
        createIndexes.push_back("CREATE INDEX " + index + (inSkill ? " ON personskill (" : " ON personcore (") + list +
                                ")");
    }

    std::vector<TColumn> coreWithId = core, skillWithId = skill;
    coreWithId.insert(coreWithId.begin(), TColumn{"id", "INTEGER"});
    skillWithId.insert(skillWithId.begin(), TColumn{"id", "INTEGER"});
    std::string view;
    // The view keeps the whole table's column order, so SELECT * gives the same layout as before
    // and JoinPersonTables can copy by position.
    for (const TColumn& column : all) {
        if (!view.empty()) view += ", ";
        view += (column.name == "id" || !IsSkillColumn(column.name) ? "c." : "s.") + column.name + " AS " + column.name;
    }
    // SQLite can't write to a view, so the triggers pass changes on. An insert without an id lets
    // personcore assign one, and last_insert_rowid() gives the same id to the personskill row. An
    // update fires a trigger when it names one of its columns: changing paceF leaves personcore
    // alone, while changing the id fires both and keeps the two rows paired.
    std::vector<std::string> steps = {
        "CREATE TABLE personcore (" + Definition(core) + ")",
        "CREATE TABLE personskill (" + Definition(skill) + ")",
        "INSERT INTO personcore (" + Joined(coreWithId, "", "") + ") SELECT " + Joined(coreWithId, "", "") +
            " FROM person ORDER BY rowid",
        "INSERT INTO personskill (" + Joined(skillWithId, "", "") + ") SELECT " + Joined(skillWithId, "", "") +
            " FROM person ORDER BY rowid",
        "DROP TABLE person",
        // Cross join: the core table drives, so rows come in the order they came from the whole table.
        "CREATE VIEW person AS SELECT " + view + " FROM personcore AS c CROSS JOIN personskill AS s ON s.id = c.id",
        "CREATE TRIGGER person_insert INSTEAD OF INSERT ON person BEGIN INSERT INTO personcore (" +
            Joined(coreWithId, "", "") + ") VALUES (" + Joined(coreWithId, "NEW.", "") + "); INSERT INTO personskill (" +
            Joined(skillWithId, "", "") + ") VALUES (coalesce(NEW.id, last_insert_rowid()), " +
            Joined(skill, "NEW.", "") + "); END",
        "CREATE TRIGGER person_update_core INSTEAD OF UPDATE OF " + Joined(coreWithId, "", "") +
            " ON person BEGIN UPDATE personcore SET " + Assignments(coreWithId) + " WHERE id = OLD.id; END",
        "CREATE TRIGGER person_update_skill INSTEAD OF UPDATE OF " + Joined(skillWithId, "", "") +
            " ON person BEGIN UPDATE personskill SET " + Assignments(skillWithId) + " WHERE id = OLD.id; END",
        "CREATE TRIGGER person_delete INSTEAD OF DELETE ON person BEGIN DELETE FROM personcore WHERE id = OLD.id; "
        "DELETE FROM personskill WHERE id = OLD.id; END",
    };
    // The indexes come last, as their old namesakes disappear when the whole table is dropped and
    // the two new tables must exist by then.
    steps.insert(steps.end(), createIndexes.begin(), createIndexes.end());

    return RunSteps(db, steps, "The person table could not be split");
}

} // namespace persontables
