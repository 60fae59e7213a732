// The club screens' benchmarks share a career on the full world: the wizard's player at the first English
// club, England simulated, the season set up; and the largest league and the cup with the longest gap.
#pragma once
#include <sqlite3.h>

#include <string>

#include "BenchWorld.h"
#include "base/SettingsFiles.h"
#include "career/DayLoop.h"
#include "career/MainGameFunctions.h"
#include "data/Club.h"
#include "data/ClubQueries.h"
#include "data/LoadSave.h"
#include "data/NewCareerWorld.h"
#include "platform/Random.h"

inline const std::string kClubBenchProgram = std::string(KORVANE_SOURCE_DIR) + "/game";

// The new career in a temporary user folder, with the game folder as the working folder. False when the
// full world is missing.
inline bool StartClubBenchCareer()
{
    if (!FileExists(kClubBenchProgram + "/Database/KRV4.db")) return false;
    char pattern[] = "/tmp/korvane-bench-club-XXXXXX";
    const char* folder = mkdtemp(pattern);
    if (!folder) return false;
    gUserFolder = std::string(folder) + "/";
    CreateDir(gUserFolder + "Save");
    CreateDir(gUserFolder + "Tactics");
    ChangeDir(kClubBenchProgram);
    SetLogging(0);
    SeedRnd(2008);
    bFixturesToday = 0;
    gFixtureSwitch = 1;
    if (!CreateNewSaveDatabase(0)) return false;
    CreateNewPlayerInDatabase(EnglishForward());
    BuildNewGameWorld("BenchClub", {"1", "9", "6", "8", "7", "180"});
    bFixturesToday = 0;
    ContinueGame(1);
    RefreshCurrentPersonAndClub();
    return true;
}

inline int QueryFirstInt(const std::string& sql)
{
    int value = 0;
    sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
    if (gDB.StepQuery(stmt) == CSQL_ROW) value = sqlite3_column_int(stmt, 0);
    gDB.FinalizeQuery(stmt);
    return value;
}

// The simulated league with the most clubs.
inline int LargestLeague()
{
    return QueryFirstInt("SELECT c.id FROM competition c JOIN club k ON k.division = c.id WHERE c.simulate = 1 AND "
                         "c.competitiontype = 0 AND c.locale = 0 AND c.level = 0 GROUP BY c.id ORDER BY COUNT(*) DESC, "
                         "c.id LIMIT 1");
}

inline int FirstClubOf(int league)
{
    return QueryFirstInt("SELECT min(id) FROM club WHERE division = " + std::to_string(league));
}
