// The process's peak resident memory and SQLite's share of what it holds.
#pragma once
#include <sqlite3.h>
#include <sys/resource.h>

// The peak resident set of the process so far, in MiB.
inline double BenchPeakResidentMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The most SQLite's allocator has held at once since the process started, in MiB.
inline double BenchSqlitePeakMiB() { return static_cast<double>(sqlite3_memory_highwater(0)) / (1024.0 * 1024.0); }

// What the connection holds now in one of SQLite's status counters (SQLITE_DBSTATUS_STMT_USED for its
// prepared statements, SQLITE_DBSTATUS_CACHE_USED for its pages), in MiB.
inline double BenchConnectionMiB(sqlite3* db, int counter)
{
    int used = 0, peak = 0;
    if (!db || sqlite3_db_status(db, counter, &used, &peak, 0) != SQLITE_OK) return 0;
    return static_cast<double>(used) / (1024.0 * 1024.0);
}
