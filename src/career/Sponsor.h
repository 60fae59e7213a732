// Sponsorship deals of the user's player.
#pragma once
#include <string>

class TSponsor {
public:
    // Keeps the sponsors relationship in line with the deals held. Returns 0.
    static int CheckSponsorRelationship();
    // The localised name of sponsor type 1..11; "" for another id.
    static std::string GetSponsorTypeString(int id);
    // A new deal lifts the sponsors relationship half way towards 50. Returns 0.
    static int NewSponsorRelation();
    // The achievements of holding a sponsor and of holding all eleven. Returns 0.
    static int CheckAchievementSponsors();
};
