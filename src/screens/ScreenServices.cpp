// The week's career services in their least form until the finance, training and relations screens exist.
// UpdateNationComboList lives with the club choosers (screens/ClubChoosers.cpp).
#include "screens/ScreenServices.h"

#include "data/Log.h"

int DoWeeklyFinances()
{
    WriteLog("DoWeeklyFinances");
    return 0;
}

int ResetWeeklyFreeTime()
{
    WriteLog("ResetWeeklyFreeTime");
    return 0;
}

int DoLifestyleRelationEffects() { return 0; }

