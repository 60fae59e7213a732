// Contract and loan offers to the user's player.
#pragma once
#include <memory>

class TContractOffer {
public:
    // An offer to the player from the club (0: a club is found), a loan when loan is 1; not stored.
    static std::shared_ptr<TContractOffer> CreateContractOffer(int personId, int clubId, int loan);
    // Stores the offer. Returns 0.
    int InsertOfferIntoDb();
    // Signs the offer (a loan offer starts the loan). Returns 0.
    int SignContract();
    // The daily check for a new offer to the user. Returns 1 when an offer was made.
    static int CheckForOffers();
    // The daily ageing of the user's offers. Returns 0.
    static int UpdateDelay();
    // Shows the contract button while an offer waits for the user. Returns 0.
    static int CheckContractButton();
    // Creates table contractoffer afresh, with no offer in it. Returns 0.
    static int SetUpContractOfferDatabase();
};
