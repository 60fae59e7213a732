// The week's career services: the daily wear of the lifestyle on his relationships; the Friday finances and
// the Monday free time in their least form until the finance screen exists.
// UpdateNationComboList lives with the club choosers (screens/ClubChoosers.cpp).
#include "screens/ScreenServices.h"

#include "data/Log.h"
#include "data/SQLFunctions.h"
#include "screens/Relations.h"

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

int DoLifestyleRelationEffects()
{
    // The faster the life he leads, the faster his private life wears.
    const float lifestyle = GetDbFloat("relationship", "relations", CRELATION_LIFESTYLE);
    float loss = 0.25f;
    if (lifestyle > 75.0f) loss = 0.75f;
    else if (lifestyle > 50.0f) loss = 0.65f;
    else if (lifestyle > 25.0f) loss = 0.55f;
    else if (lifestyle > 10.0f) loss = 0.45f;
    else if (lifestyle > 5.0f) loss = 0.35f;
    for (int r : {CRELATION_FAMILY, CRELATION_FRIENDS, CRELATION_PARTNER, CRELATION_CHILDREN})
        UpdateRelationship(r, -loss, 0, 0);
    UpdateRelationship(CRELATION_MEDIA, -loss * 0.5f, 0, 0);
    return 0;
}

