// Sponsorship deals of the user's player: one deal of each of eleven kinds with its yearly amount and expiry,
// kept in table sponsor, and the sponsors relationship held in line with the deals.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/DateTime.h"

class TSponsor;
using TSponsorList = std::vector<std::shared_ptr<TSponsor>>;

// The loaded sponsors and their sort order (5 = by m_RandNo).
extern TSponsorList gSponsorList;
extern int gSponsorSortMode;

// The eleven sponsor types; the id is the row of table sponsor.
enum {
    CSPONSORTYPE_FIRST = 1,
    CSPONSORTYPE_LAST = 11,
};

class TSponsor {
public:
    int m_Id = 0;              // the sponsor type
    std::string m_Name;        // the type's name in the current language
    TDateTime m_DateExpiry;    // 0, 0, 0 while no deal runs
    int m_Amount = 0;          // yearly amount in base money, 0 while no deal runs
    int m_RandNo = 0;          // 1..1000, drawn when the object is made

    // Creates table sponsor afresh with one idle row a type. Returns 0.
    static int SetUpSponsorDatabase();
    // Reloads gSponsorList from table sponsor. Returns 0.
    static int SelectSponsors();
    // Keeps the sponsors relationship in line with the deals held; run when a career is loaded. Returns 0.
    static int CheckSponsorRelationship();
    // Appends a sponsor of the type with that expiry and amount to gSponsorList. Returns 0.
    static int Create(int id, const TDateTime& expiry, int amount);
    // The type's name in the current language; "" for an id that is not a type.
    static std::string GetSponsorTypeString(int id);
    // Writes this sponsor's expiry and amount to its row. Returns 0.
    int UpdateDatabase() const;
    // Shows the sponsor panel of the finance or incident screen, placed for it, with one row a sponsor type
    // (name, expiry, yearly amount) and the yearly total. Returns 0.
    static int PopulateTable();
    // The number of deals running.
    static int CountSponsors();
    // The yearly sponsorship income: the sum of all amounts.
    static int GetSponsorshipTotal();
    // Ends one running deal picked at random; run when the sponsors relationship has ended. Returns 0.
    static int CancelRandomContract();
    // Ends every deal whose expiry day has come, with a news item each; run daily. Returns 0.
    static int CheckSponsorExpiry();
    // Ends this deal; the last deal ended takes the sponsors relationship to 0. Returns 0.
    int CancelContract();
    // A new deal moves the sponsors relationship half-way towards 50. Returns 0.
    static int NewSponsorRelation();
    // The achievements of a new deal and of all eleven deals running. Returns 0.
    static int CheckAchievementSponsors();
    // The order gSponsorSortMode selects; 0 for the same object or another mode.
    int Compare(const TSponsor& other) const;
};
