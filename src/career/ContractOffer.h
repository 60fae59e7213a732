// Contract and loan offers to the user's player.
#pragma once

class TContractOffer {
public:
    // Shows the contract button while an offer waits for the user. Returns 0.
    static int CheckContractButton();
};
