// Contract and loan offers to the user's player.
#pragma once
#include <memory>
#include <string>
#include <vector>

class TContractOffer;
using TContractOfferPtr = std::shared_ptr<TContractOffer>;

// The one list of loaded offers, filled by SelectContracts.
extern std::vector<TContractOfferPtr> gContractOfferList;
// The club last found for an offer to the user; not saved.
extern int gLastProspectiveClubId;
// The sort mode Compare reads: 33 orders by id.
extern int gOfferSortMode;

// Held by shared pointers; an offer deleting itself from gContractOfferList stays alive until its method ends.
class TContractOffer : public std::enable_shared_from_this<TContractOffer> {
public:
    int m_Loan = 0;      // 0 a contract, 1 a loan
    int m_Id = 0;        // row id; 0 while not stored
    int m_PlayerId = 0;
    int m_ClubId = 0;    // the offering club
    int m_Length = 0;    // years for a contract, months for a loan
    int m_Wage = 0;      // weekly, base currency
    int m_Bonus_Goal = 0;
    int m_Bonus_Assist = 0;
    int m_Bonus_CleanSheet = 0;
    // The terms the user asks for while negotiating; -1 when nothing is asked.
    int m_NegLength = -1;
    int m_NegWage = -1;
    int m_NegBonus_Goal = -1;
    int m_NegBonus_Assist = -1;
    int m_NegBonus_CleanSheet = -1;
    int m_OfferCount = 0; // 1 for a new offer, one more each negotiation round
    int m_Delay = 0;      // due while below 1; falls by one a day

    // Under sort mode 33 ascending id; otherwise every offer compares 0.
    int Compare(const TContractOffer& other) const;

    // Creates table contractoffer afresh, with no offer in it. Returns 0.
    static int SetUpContractOfferDatabase();
    // An offer to the player from the club (0: a club is found), a loan when loan is 1; not stored.
    // Null when club 0 is asked and no other club exists.
    static std::shared_ptr<TContractOffer> CreateContractOffer(int personId, int clubId, int loan);
    // Fills gContractOfferList with the stored offers (all, or only the due ones; the user's only when mine
    // is set). Rows without a club are counted but not listed. Returns the number of rows read.
    static int SelectContracts(int all, int mine);
    // The next higher stored offer id, wrapping round to the first; 0 for an empty table.
    static int GetNextContractId(int offerId);
    // The daily check for a new offer to the user. Returns 1 when an offer was made.
    static int CheckForOffers();
    // The youth player's first professional contract, on Tuesdays. Returns 0.
    static int CheckNewContract();
    // A club that would plausibly want the offer's player; 0 when none.
    int GetProspectiveClub(int loan);
    // Stores the offer. Returns 0.
    int InsertOfferIntoDb();
    // Rewrites the offer's row. Returns 0.
    int UpdateOfferInDb();
    // The daily ageing of the user's offers. Returns 0.
    static int UpdateDelay();
    // Signs the offer (a loan offer starts the loan). Returns 0.
    int SignContract();
    // Starts the loan. Returns 0.
    int SignLoanContract();
    // Writes the player's first contract row, in a batch of its own when inTransaction is set. Returns 0.
    int InsertInPersonContractDb(int inTransaction);
    // The statement of the player's first contract row.
    std::string GetStringInsertInPersonContractDb(int unused) const;
    // Deletes the offer and every shortlist row of its player. Returns 0.
    int DeleteContractOffer();
    // Signs the offer and clears every offer. Returns 0.
    int AcceptOffer();
    // Shows the contract button while an offer waits for the user. Returns 0.
    static int CheckContractButton();
    // One negotiation round over the terms asked for. Returns 0.
    int Negotiate();
    // The club breaks off the talks. Returns 0.
    int ClubCancelNegotiations();
    // The offer expires unanswered. Returns 0.
    int ContractTimeOut();
    // 1 when the club has an offer stored for the player, else 0.
    static int CheckContractsForOffer(int personId, int clubId);
};
