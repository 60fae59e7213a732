// The benchmarks' worlds: a generated world file copied into an in-memory working database.
#pragma once
#include <sqlite3.h>

#include <cstdlib>
#include <string>

#include "data/NewCareerDatabase.h"
#include "data/PersonTables.h"
#include "data/SQLiter.h"
#include "platform/Files.h"
#include "platform/Log.h"

// Copies the world into gDB opened in memory, with logging off, its person table split unless split is false
// (or KORVANE_BENCH_WHOLE_PERSON=1), whole then. False when the file is missing or unreadable.
inline bool CopyWorldIntoMemory(const std::string& world, bool split = true)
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
    // Split as a career's working database holds it; KORVANE_BENCH_WHOLE_PERSON=1 gives the wide table of an
    // older save, compacted as a file of that form is.
    const char* whole = std::getenv("KORVANE_BENCH_WHOLE_PERSON");
    if (split && !(whole && std::string(whole) == "1")) return persontables::SplitPersonTable(gDB);
    return persontables::JoinPersonTables(gDB) && gDB.Query("VACUUM;") == 0;
}

// The first English club of the world in gDB; 0 without one.
inline int FirstEnglishClub()
{
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT min(id) AS id FROM club WHERE nation = 1");
    int club = 0;
    if (gDB.StepQuery(stmt) == CSQL_ROW) club = gDB.PInt(stmt, "id");
    gDB.FinalizeQuery(stmt);
    return club;
}

// The wizard's player of the career benchmarks: an English forward at the first English club.
inline TNewPlayerForm EnglishForward()
{
    TNewPlayerForm form;
    form.m_FirstName = "Owen";
    form.m_LastName = "Hadley";
    form.m_KnownName = "Hadley";
    form.m_Nationality = "English";
    form.m_BirthPlace = "Hull";
    form.m_AgeIndex = 1;
    const int club = FirstEnglishClub();
    form.m_ClubIds = form.m_FavClubIds = form.m_HateClubIds = {club};
    form.m_FootIndex = 1;
    form.m_SideIndex = 2;
    form.m_SquadNoIndex = 8;
    form.m_PositionIndex = 5;
    form.m_HeightSlider = 50;
    form.m_WeightSlider = 30;
    form.m_Abilities = {60, 60, 45, 60, 45, 45, 55, 30, 45, 58, 52, 35, 40, 50, 33, 25};
    return form;
}
