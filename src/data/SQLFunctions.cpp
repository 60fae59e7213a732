// Row accessors: single values read from and written to the working database by table, column and id.
#include "data/SQLFunctions.h"

#include <cstdio>

#include "data/PersonTables.h"
#include "data/PreparedStatements.h"
#include "data/SQLiter.h"

namespace {

// Reads the one column of the row with that id; the reader turns the statement's value into the result.
template <typename TValue, typename TRead>
TValue ReadColumn(const std::string& column, const std::string& table, int id, TValue none, TRead read)
{
    if (id < 1) return none;
    // Prepared once for each column and table, the id bound; reset at once so that no read stays open.
    sqlite3_stmt* stmt = personsql::Statements().Prepared("SELECT " + column + " FROM " + table + " WHERE id=?1");
    if (!stmt) return none;
    sqlite3_bind_int(stmt, 1, id);
    TValue value = none;
    if (gDB.StepQuery(stmt) == CSQL_ROW) value = read(stmt);
    sqlite3_reset(stmt);
    return value;
}

void WriteColumn(const std::string& table, const std::string& column, const std::string& quotedValue, int id)
{
    gDB.Query("BEGIN;");
    // A person column is written in the table that holds it, not through the view over both.
    const std::string target = table == "person" ? persontables::TableOf(column) : table;
    std::string sql = "UPDATE " + target + " SET " + column + "=" + quotedValue;
    if (id != 0) sql += " WHERE id=" + std::to_string(id);
    gDB.Query(sql);
    gDB.Query("COMMIT;");
}

} // namespace

std::string FloatToSQL(float value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%#.9g", static_cast<double>(value));
    return text;
}

std::string QuoteSQL(const std::string& text)
{
    std::string quoted = "'";
    for (const char c : text) {
        quoted += c;
        if (c == '\'') quoted += '\'';
    }
    return quoted + "'";
}

int GetNextId(const std::string& table)
{
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT id FROM " + table + " ORDER BY id DESC");
    gDB.StepQuery(stmt);
    // A finished statement reads as "" and so as 0.
    const int highest = gDB.PInt(stmt, "id");
    gDB.FinalizeQuery(stmt);
    return highest + 1;
}

int CountRows(const std::string& sql)
{
    sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
    int count = 0;
    while (gDB.StepQuery(stmt) == CSQL_ROW) ++count;
    gDB.FinalizeQuery(stmt);
    return count;
}

int GetDbInt(const std::string& column, const std::string& table, int id)
{
    return ReadColumn(column, table, id, 0, [&](sqlite3_stmt* stmt) { return gDB.PInt(stmt, column); });
}

float GetDbFloat(const std::string& column, const std::string& table, int id)
{
    return ReadColumn(column, table, id, 0.0f, [&](sqlite3_stmt* stmt) { return gDB.PFloat(stmt, column); });
}

std::string GetDbString(const std::string& column, const std::string& table, int id)
{
    return ReadColumn(column, table, id, std::string(), [&](sqlite3_stmt* stmt) { return gDB.P(stmt, column); });
}

void SetDbInt(const std::string& table, const std::string& column, int value, int id)
{
    WriteColumn(table, column, "'" + std::to_string(value) + "'", id);
}

void SetDbFloat(const std::string& table, const std::string& column, float value, int id)
{
    WriteColumn(table, column, "'" + FloatToSQL(value) + "'", id);
}

void SetDbString(const std::string& table, const std::string& column, const std::string& value, int id)
{
    WriteColumn(table, column, QuoteSQL(value), id);
}
