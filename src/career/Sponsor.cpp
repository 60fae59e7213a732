// Sponsorship deals of the user's player.
#include "career/Sponsor.h"

#include "data/Log.h"

int TSponsor::CheckSponsorRelationship()
{
    WriteLog("CheckSponsorRelationship");
    return 0;
}
