// Sponsorship deals of the user's player.
#pragma once

class TSponsor {
public:
    // Keeps the sponsors relationship in line with the deals held. Returns 0.
    static int CheckSponsorRelationship();
};
