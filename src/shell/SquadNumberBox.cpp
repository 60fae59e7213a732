// The squad number box. Until it is drawn the user keeps his preferred number when no team-mate wears it,
// else takes a free number for his position.
#include "shell/SquadNumberBox.h"

#include <sqlite3.h>

#include <string>

#include "data/Log.h"
#include "data/LoadSave.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "data/SquadNumbers.h"

int ChooseSquadNumber(int clubId, int flag)
{
    WriteLog("ChooseSquadNumber:" + std::to_string(clubId) + "," + std::to_string(flag));
    const int preferred = GetDbInt("prefsquadno", "person", gMyPersonId);
    if (preferred < 1 || preferred > 50) return GetFreeSquadNoForPosition(gMyPersonId, clubId);
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT count() AS n FROM person WHERE club = " + std::to_string(clubId) +
                                          " AND squadno = " + std::to_string(preferred) +
                                          " AND id <> " + std::to_string(gMyPersonId));
    const int taken = gDB.StepQuery(stmt) == CSQL_ROW ? gDB.PInt(stmt, "n") : 0;
    gDB.FinalizeQuery(stmt);
    return taken == 0 ? preferred : GetFreeSquadNoForPosition(gMyPersonId, clubId);
}
