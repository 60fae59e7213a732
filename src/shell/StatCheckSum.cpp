// The career-statistics check value.
#include "shell/StatCheckSum.h"

#include "data/Log.h"
#include "data/SQLFunctions.h"

// The weights are not settled yet: every career reads as unchecked (0).
int GetStatCheckSum(int)
{
    WriteLog("GetStatCheckSum");
    return 0;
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
