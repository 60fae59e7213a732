// The career-statistics check value.
#include "shell/StatCheckSum.h"

#include <sqlite3.h>

#include <cstdint>
#include <string>

#include "base/UserIdentity.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "platform/Log.h"

namespace {

// The covered columns of personstatscareer with their weights; changing them fails every save's check.
struct TCheckedColumn {
    const char* name;
    uint32_t weight;
};
const TCheckedColumn kCheckedColumns[] = {
    {"started", 7919}, {"sub", 104729}, {"goals", 1299709}, {"hattricks", 15485863}, {"tackles", 179424673},
    {"passes", 32452843}, {"assists", 49979687}, {"motm", 67867967}, {"reds", 86028121}, {"yellows", 2038074743},
    {"averagerating", 122949829},
};
const uint32_t kCheckOffset = 0x5A17C3E9u;

} // namespace

int GetStatCheckSum(int)
{
    // Unsigned arithmetic wraps; the result is the same 32 bits read as a signed value.
    uint32_t value = kCheckOffset;
    sqlite3_stmt* stmt = gDB.PrepareQuery(
        "SELECT started, sub, goals, hattricks, tackles, passes, assists, motm, reds, yellows, averagerating "
        "FROM personstatscareer WHERE id = " + std::to_string(gMyPersonId));
    if (gDB.StepQuery(stmt) == CSQL_ROW) {
        for (const TCheckedColumn& column : kCheckedColumns)
            value += uint32_t(int64_t(gDB.PInt(stmt, column.name))) * column.weight;
    }
    gDB.FinalizeQuery(stmt);
    // 0 marks an unchecked career, so no statistics may give it.
    if (value == 0) value = kCheckOffset;
    return int32_t(value);
}

int CheckStatCheckSum()
{
    WriteLog("CheckStatCheckSum");
    const int stored = GetDbInt("spare1", "gamedata", 1);
    if (stored == 0) {
        WriteLog("No stat checksum");
        return 0;
    }
    if (stored != GetStatCheckSum(1)) {
        WriteLog("Stat checksum invalid");
        SetDbInt("gamedata", "spare1", 0, 1);
        return 0;
    }
    WriteLog("Stat checksum ok");
    return 1;
}

int UpdateStatCheckSum()
{
    WriteLog("UpdateStatCheckSum");
    if (GetDbInt("spare1", "gamedata", 1) != 0) SetDbInt("gamedata", "spare1", GetStatCheckSum(1), 1);
    return 0;
}
