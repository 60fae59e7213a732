// Statements over the per-competition tables, prepared once per working database with integer values bound;
// a text whose table is missing is not prepared again until the schema changes.
#pragma once
#include <sqlite3.h>

#include <initializer_list>
#include <string>
#include <unordered_set>

#include "data/PreparedStatements.h"
#include "data/SQLiter.h"

namespace fixturesql {

class TMissingTables {
public:
    // True when the text failed to prepare on this database and schema.
    bool Known(const std::string& sql)
    {
        if (m_Texts.count(sql) == 0) return false;
        if (m_Db != gDB.db || m_Schema != SchemaVersion()) {
            m_Texts.clear();
            return false;
        }
        return true;
    }

    void Remember(const std::string& sql)
    {
        const int schema = SchemaVersion();
        if (m_Db != gDB.db || m_Schema != schema) m_Texts.clear();
        m_Db = gDB.db;
        m_Schema = schema;
        m_Texts.insert(sql);
    }

private:
    static int SchemaVersion()
    {
        sqlite3_stmt* stmt = personsql::Statements().Prepared("PRAGMA schema_version");
        if (!stmt) return -1;
        const int version = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : -1;
        sqlite3_reset(stmt);
        return version;
    }

    sqlite3* m_Db = nullptr;
    int m_Schema = -1;
    std::unordered_set<std::string> m_Texts;
};

inline TMissingTables& Missing()
{
    static TMissingTables missing;
    return missing;
}

// The cached statement with ?1, ?2 ... bound to the values; null when it cannot be prepared. The caller
// steps it and resets it before anything else may run the same text.
inline sqlite3_stmt* Bound(const std::string& sql, std::initializer_list<int> values = {})
{
    if (Missing().Known(sql)) return nullptr;
    sqlite3_stmt* stmt = personsql::Statements().Prepared(sql);
    if (!stmt) {
        if (gDB.db) Missing().Remember(sql);
        return nullptr;
    }
    int parameter = 1;
    for (int value : values) sqlite3_bind_int(stmt, parameter++, value);
    return stmt;
}

// Runs a cached statement that returns no rows; 0 when it ran to the end.
inline int RunBound(const std::string& sql, std::initializer_list<int> values = {})
{
    sqlite3_stmt* stmt = Bound(sql, values);
    if (!stmt) return SQLITE_ERROR;
    const int rc = gDB.StepQuery(stmt) == SQLITE_DONE ? 0 : SQLITE_ERROR;
    gDB.ResetQuery(stmt);
    return rc;
}

} // namespace fixturesql
