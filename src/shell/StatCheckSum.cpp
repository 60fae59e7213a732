// The career-statistics check value.
#include "shell/StatCheckSum.h"

#include "data/Log.h"

// The weights are not settled yet: every career reads as unchecked (0).
int GetStatCheckSum(int)
{
    WriteLog("GetStatCheckSum");
    return 0;
}
