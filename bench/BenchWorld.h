// The benchmarks' worlds: a generated world file copied into an in-memory working database.
#pragma once
#include <sqlite3.h>

#include <string>

#include "data/Log.h"
#include "data/SQLiter.h"
#include "platform/Files.h"

// Copies the world into gDB opened in memory, with logging off. False when the file is missing or unreadable.
inline bool CopyWorldIntoMemory(const std::string& world)
{
    if (!FileExists(world)) return false;
    SetLogging(0);
    if (gDB.Open(":memory:", 1) != 0) return false;
    sqlite3* source = nullptr;
    if (sqlite3_open_v2(world.c_str(), &source, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(source);
        return false;
    }
    sqlite3_backup* backup = sqlite3_backup_init(gDB.db, "main", source, "main");
    if (backup) {
        sqlite3_backup_step(backup, -1);
        sqlite3_backup_finish(backup);
    }
    sqlite3_close(source);
    return true;
}
