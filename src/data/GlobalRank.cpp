// World ranking of the persons.
#include "data/GlobalRank.h"

#include "data/Log.h"

int UpdateTopGlobalRank()
{
    WriteLog("UpdateTopGlobalRank");
    return 0;
}
