// Statements the people's upkeep runs over and over: prepared once on the working database and run again
// with new values bound.
#pragma once
#include <sqlite3.h>

#include <initializer_list>
#include <string>
#include <unordered_map>
#include <variant>

#include "data/SQLiter.h"

namespace personsql {

using TBindValue = std::variant<int, double>;

// The statements of the daily upkeep, prepared once per working database and run again with new values.
class TStatementCache {
public:
    ~TStatementCache() { Clear(); }

    // Runs the statement with ?1, ?2 ... bound to the values, in the caller's batch if one is open.
    void Run(const std::string& sql, std::initializer_list<TBindValue> values = {})
    {
        sqlite3_stmt* stmt = Get(sql);
        if (!stmt) return;
        int parameter = 1;
        for (const TBindValue& value : values) {
            if (const int* number = std::get_if<int>(&value)) sqlite3_bind_int(stmt, parameter, *number);
            else sqlite3_bind_double(stmt, parameter, std::get<double>(value));
            ++parameter;
        }
        gDB.StepQuery(stmt);
        gDB.ResetQuery(stmt);
        sqlite3_clear_bindings(stmt);
    }

    // The statement ready to be bound and stepped by the caller (rows to read); null when it cannot be prepared.
    sqlite3_stmt* Prepared(const std::string& sql)
    {
        sqlite3_stmt* stmt = Get(sql);
        if (!stmt) return nullptr;
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        return stmt;
    }

private:
    sqlite3_stmt* Get(const std::string& sql)
    {
        // A new working database (new game, load, another test) makes the old statements worthless.
        if (m_Db != gDB.db) {
            Clear();
            m_Db = gDB.db;
        }
        if (!m_Db) return nullptr;
        auto found = m_Statements.find(sql);
        if (found != m_Statements.end()) return found->second;
        sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
        // A statement that cannot be prepared (a table missing) is tried again next time.
        if (stmt) m_Statements.emplace(sql, stmt);
        return stmt;
    }

    void Clear()
    {
        // Finalising past a closed connection is how SQLite lets that connection go at last.
        for (auto& entry : m_Statements) sqlite3_finalize(entry.second);
        m_Statements.clear();
        m_Db = nullptr;
    }

    sqlite3* m_Db = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*> m_Statements;
};

inline TStatementCache& Statements()
{
    static TStatementCache cache;
    return cache;
}

inline void Run(const std::string& sql, std::initializer_list<TBindValue> values = {})
{
    Statements().Run(sql, values);
}

} // namespace personsql
