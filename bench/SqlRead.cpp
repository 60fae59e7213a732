// Reading rows of the working database: every column of a wide table read by name through the
// connection, against SQLite's own read by column index.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "data/SQLiter.h"

namespace {

const int kRows = 50000;
const int kColumns = 96;

// A 96-column table of 50,000 rows in memory: integer, float and text columns in turn, named the way the
// game's tables name theirs.
struct TWideTable {
    TSQLiter db;
    std::vector<std::string> names;

    TWideTable()
    {
        db.Open(":memory:", 1);
        const char* stems[] = {"skill", "rating", "name"};
        std::string create = "CREATE TABLE wide (";
        std::string insert = "INSERT INTO wide VALUES (";
        for (int i = 0; i < kColumns; ++i) {
            names.push_back(std::string(stems[i % 3]) + std::to_string(i));
            const char* type = i % 3 == 0 ? "INTEGER" : i % 3 == 1 ? "FLOAT" : "TEXT";
            create += (i ? ", " : "") + names.back() + " " + type;
            insert += i ? ", ?" : "?";
        }
        db.Query(create + ");");
        db.Query("BEGIN;");
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db.db, (insert + ");").c_str(), -1, &stmt, nullptr);
        std::mt19937 random(2008);
        for (int row = 0; row < kRows; ++row) {
            for (int i = 0; i < kColumns; ++i) {
                if (i % 3 == 0) {
                    sqlite3_bind_int(stmt, i + 1, static_cast<int>(random() % 100000));
                } else if (i % 3 == 1) {
                    sqlite3_bind_double(stmt, i + 1, static_cast<double>(random() % 100000) / 128.0);
                } else {
                    const std::string text = "Person " + std::to_string(random() % 1000000);
                    sqlite3_bind_text(stmt, i + 1, text.c_str(), -1, SQLITE_TRANSIENT);
                }
            }
            sqlite3_step(stmt);
            sqlite3_reset(stmt);
        }
        sqlite3_finalize(stmt);
        db.Query("COMMIT;");
    }
};

TWideTable& Table()
{
    static TWideTable table;
    return table;
}

void ReadByName(benchmark::State& state, const std::vector<std::string>& names)
{
    TWideTable& table = Table();
    for (auto _ : state) {
        size_t total = 0;
        sqlite3_stmt* stmt = table.db.PrepareQuery("SELECT * FROM wide");
        while (table.db.StepQuery(stmt) == CSQL_ROW) {
            for (const std::string& name : names) total += table.db.P(stmt, name).size();
        }
        table.db.FinalizeQuery(stmt);
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kRows * kColumns);
}

void BM_ReadByNameWithP(benchmark::State& state) { ReadByName(state, Table().names); }

// The same names in a shuffled order, so the column after the last one read is never the one asked for.
void BM_ReadByNameWithPShuffled(benchmark::State& state)
{
    std::vector<std::string> names = Table().names;
    std::shuffle(names.begin(), names.end(), std::mt19937(7));
    ReadByName(state, names);
}

// SQLite's own read by index, each value copied into a string as P gives it.
void BM_ReadByIndexRaw(benchmark::State& state)
{
    TWideTable& table = Table();
    for (auto _ : state) {
        size_t total = 0;
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(table.db.db, "SELECT * FROM wide", -1, &stmt, nullptr);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            for (int i = 0; i < kColumns; ++i) {
                const unsigned char* text = sqlite3_column_text(stmt, i);
                const std::string value(reinterpret_cast<const char*>(text),
                                        static_cast<size_t>(sqlite3_column_bytes(stmt, i)));
                total += value.size();
            }
        }
        sqlite3_finalize(stmt);
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kRows * kColumns);
}

// SQLite's own read by index, the text left where SQLite keeps it.
void BM_ReadByIndexRawNoCopy(benchmark::State& state)
{
    TWideTable& table = Table();
    for (auto _ : state) {
        size_t total = 0;
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(table.db.db, "SELECT * FROM wide", -1, &stmt, nullptr);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            for (int i = 0; i < kColumns; ++i) {
                benchmark::DoNotOptimize(sqlite3_column_text(stmt, i));
                total += static_cast<size_t>(sqlite3_column_bytes(stmt, i));
            }
        }
        sqlite3_finalize(stmt);
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kRows * kColumns);
}

BENCHMARK(BM_ReadByNameWithP)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadByNameWithPShuffled)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadByIndexRaw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadByIndexRawNoCopy)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
