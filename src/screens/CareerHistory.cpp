// The user's club history.
#include "screens/CareerHistory.h"

#include <string>

#include "data/Log.h"

int UpdateCareerHistory(int clubId, int fee)
{
    WriteLog("UpdateCareerHistory:" + std::to_string(clubId) + "," + std::to_string(fee));
    return 0;
}
