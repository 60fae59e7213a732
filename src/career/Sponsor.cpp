// Sponsorship deals of the user's player.
#include "career/Sponsor.h"

#include "data/Log.h"

int TSponsor::CheckSponsorRelationship()
{
    WriteLog("CheckSponsorRelationship");
    return 0;
}

std::string TSponsor::GetSponsorTypeString(int id)
{
    WriteLog("GetSponsorTypeString:" + std::to_string(id));
    return "";
}

int TSponsor::NewSponsorRelation()
{
    WriteLog("NewSponsorRelation");
    return 0;
}

int TSponsor::CheckAchievementSponsors()
{
    WriteLog("CheckAchievementSponsors");
    return 0;
}
