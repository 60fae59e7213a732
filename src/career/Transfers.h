// Transfers and loans of the simulated clubs: the clubs' transfer shortlists and the loan spells of the
// players they hold.
#pragma once
#include <memory>
#include <string>
#include <vector>

// One need of the club whose shortlist is being made: a formation slot and how good its players are.
class TTransferPriority {
public:
    int iPosition = 0;         // formation position code, 11 to 17
    int iSide = 0;             // formation side code, 19 to 22
    float fAverageRank = 0.0f; // mean of the whole ranks of the club's players who fit the slot

    // A new need appended to gTransferPriorityList.
    static std::shared_ptr<TTransferPriority> CreateTransferPriority(int position, int side, float averageRank);
    // -1 when the other's average is at least this one's, else 1.
    int Compare(const TTransferPriority& other) const;
};

// The needs of the club being processed.
extern std::vector<std::shared_ptr<TTransferPriority>> gTransferPriorityList;

// Rebuilds every simulated club's transfer shortlist. Returns 0.
int SetUpShortLists();
// Turns the loan lengths of the master world (months) into the Julian day of each loan's last day.
// Returns 0.
int ConvertLoanLengthsToDates();
// Creates table shortlist afresh. Returns 0.
int CreateShortListTable();
// Lists and unlists players of the simulated clubs for transfer. Returns 0.
int UpdateTransferListings();
// Queues on the list the shortlist rows of up to three players who would strengthen the club at the
// formation position and side, each a little better than the club's average rank. Returns 0.
int AddShortListCandidates(std::vector<std::string>& statements, int clubId, int position, int side,
                           float clubAverageRank);
// One day of the simulated clubs' transfer negotiations. Returns 0.
int UpdateTransferNegotiations();
// Returns every player whose loan has ended to his club. Returns 0.
int CheckLoanEnds();
// Renews or releases simulated players whose contracts end, and signs one free agent. Returns 0.
int UpdateContracts();
// Logs the text, or with an empty text the milliseconds since the previous call; restarts the timer.
// Returns 0.
int LogTimeTaken(const std::string& text);

// The person conditions of a formation position code and side code ("" for a code without one).
std::string GetShortListPositionCondition(int position);
std::string GetShortListSideCondition(int side);
// A club's first bid for a player of value V, and the raised bid after a refusal.
int GetOpeningBid(int value, int strength, int financialStatus);
int GetRaisedBid(int offer);
// 1 when the selling club keeps at least two other players of the player's position group without him.
int SellingClubCanSpare(int sellingClubId, int playerId, int position);
