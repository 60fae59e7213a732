// Racehorses of the stable.
#include "leisure/THorse.h"

#include "data/Log.h"

// Until the stable exists a career has no horses.
int THorse::SetUpHorseDatabase()
{
    WriteLog("SetUpHorseDatabase");
    return 0;
}

int THorse::DoDailyUpdate() { return 0; }

int THorse::SetUpHorsesForSale()
{
    WriteLog("SetUpHorsesForSale");
    return 0;
}
