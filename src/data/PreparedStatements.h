// Statements the people's upkeep runs over and over: prepared once on the working database and run again
// with new values bound.
#pragma once
#include <sqlite3.h>

#include <initializer_list>
#include <iterator>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "data/SQLiter.h"

namespace personsql {

using TBindValue = std::variant<int, double>;

// The statements of the daily upkeep, prepared once per working database and run again with new values.
// They hold at most a budget of memory: past it the one used longest ago that is not being stepped goes,
// and is prepared again when next asked for.
class TStatementCache {
public:
    static constexpr size_t kDefaultBudget = 12u << 20;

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

    // The statement ready to be bound and stepped by the caller (rows to read); null when it cannot be
    // prepared. It stays valid until more than the capacity of other statements have been asked for.
    sqlite3_stmt* Prepared(const std::string& sql)
    {
        sqlite3_stmt* stmt = Get(sql);
        if (!stmt) return nullptr;
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        return stmt;
    }

    // The most memory the kept statements hold, in bytes, as SQLite counts it when each is prepared.
    void SetBudget(size_t bytes)
    {
        m_Budget = bytes;
        Trim();
    }
    size_t Budget() const { return m_Budget; }
    size_t Size() const { return m_Statements.size(); }
    size_t Bytes() const { return m_Bytes; }
    // How many statements have been prepared since the process started.
    size_t Preparations() const { return m_Preparations; }

private:
    struct TEntry {
        std::string sql;
        sqlite3_stmt* stmt;
        size_t bytes;
    };

    sqlite3_stmt* Get(const std::string& sql)
    {
        // A new working database (new game, load, another test) makes the old statements worthless.
        if (m_Db != gDB.db) {
            Clear();
            m_Db = gDB.db;
        }
        if (!m_Db) return nullptr;
        auto found = m_Statements.find(sql);
        if (found != m_Statements.end()) {
            m_Order.splice(m_Order.begin(), m_Order, found->second);
            return found->second->stmt;
        }
        sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
        ++m_Preparations;
        // A statement that cannot be prepared (a table missing) is tried again next time.
        if (!stmt) return nullptr;
        const size_t bytes = static_cast<size_t>(sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_MEMUSED, 0));
        m_Order.push_front({sql, stmt, bytes});
        m_Statements.emplace(m_Order.front().sql, m_Order.begin());
        m_Bytes += bytes;
        Trim();
        return stmt;
    }

    // Finalises the statements used longest ago until the budget holds; the newest, and one a caller is
    // stepping, stay.
    void Trim()
    {
        auto entry = m_Order.end();
        while (m_Bytes > m_Budget && m_Order.size() > 1 && entry != std::next(m_Order.begin())) {
            --entry;
            if (sqlite3_stmt_busy(entry->stmt)) continue;
            // Through the connection, so that its reads by column name let the statement go too.
            gDB.FinalizeQuery(entry->stmt);
            m_Bytes -= entry->bytes;
            m_Statements.erase(entry->sql);
            entry = m_Order.erase(entry);
        }
    }

    void Clear()
    {
        // Finalising past a closed connection is how SQLite lets that connection go at last.
        for (TEntry& entry : m_Order) gDB.FinalizeQuery(entry.stmt);
        m_Statements.clear();
        m_Order.clear();
        m_Bytes = 0;
        m_Db = nullptr;
    }

    sqlite3* m_Db = nullptr;
    size_t m_Budget = kDefaultBudget;
    size_t m_Bytes = 0;
    size_t m_Preparations = 0;
    std::list<TEntry> m_Order;  // the most recently used first
    std::unordered_map<std::string_view, std::list<TEntry>::iterator> m_Statements;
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
