// The split of the person table and the view that joins it again.
#include "data/PersonTables.h"

#include <sqlite3.h>

#include <string>
#include <vector>

#include "data/PersonTableForms.h"
#include "data/SQLiter.h"
#include "platform/Log.h"

namespace persontables {
namespace {

bool HasTable(sqlite3* db, const char* name)
{
    // With a null column name SQLite only checks that the table exists, and it reports an error
    // for a view. A null connection counts as no table.
    return db && sqlite3_table_column_metadata(db, "main", name, nullptr, nullptr, nullptr, nullptr, nullptr,
                                               nullptr) == SQLITE_OK;
}

bool Logged(const TFormChange& change)
{
    // A problem can be logged even when the change succeeded; only ok decides the result.
    if (!change.problem.empty()) WriteLog(change.problem, change.error ? LOG_ERROR : 0);
    return change.ok;
}

} // namespace

// Asked of the schema on each call, so the answer follows a split or join of gDB at once.
bool IsSplit() { return HasTable(gDB.db, "personskill"); }

const char* SkillTable() { return IsSplit() ? "personskill" : "person"; }
const char* CoreTable() { return IsSplit() ? "personcore" : "person"; }

const char* TableOf(const std::string& column)
{
    // A name that IsSkillColumn does not know lands in personcore, unchecked.
    if (!IsSplit()) return "person";
    return IsSkillColumn(column) ? "personskill" : "personcore";
}

std::vector<std::string> DeleteStatements(const std::string& where)
{
    if (!IsSplit()) return {"DELETE FROM person WHERE " + where};
    // Order matters: the condition may name columns of both tables, so it runs through the view
    // while both halves exist; the second statement then clears skill rows left without a core
    // row.
    return {"DELETE FROM personcore WHERE id IN (SELECT id FROM person WHERE " + where + ")",
            "DELETE FROM personskill WHERE id NOT IN (SELECT id FROM personcore)"};
}

std::string UpdateSkill(const std::string& set, const std::string& where)
{
    if (!IsSplit()) return "UPDATE person SET " + set + (where.empty() ? "" : " WHERE " + where);
    if (where.empty()) return "UPDATE personskill SET " + set;
    return "UPDATE personskill SET " + set + " WHERE id IN (SELECT id FROM person WHERE " + where + ")";
}

bool SplitPersonTable(TSQLiter& connection) { return Logged(SplitPersonTable(connection.db)); }

bool JoinPersonTables(TSQLiter& connection) { return Logged(JoinPersonTables(connection.db)); }

} // namespace persontables
