// Contract and loan offers to the user's player: their terms, the daily check for a new one, their ageing
// and the user's negotiation with the offering club.
#include "gui/Button.h"
#include "shell/GadgetHandles.h"
#include "career/ContractOffer.h"

#include <algorithm>
#include <string>

#include "base/MessageBox.h"
#include "base/MoneyHelpers.h"
#include "base/ProgramValues.h"
#include "base/UserIdentity.h"
#include "career/DailyChecks.h"
#include "career/NewsItem.h"
#include "data/ClubQueries.h"
#include "data/DateTime.h"
#include "data/LoadSave.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "screens/ContractScreen.h"
#include "shell/MoneyHelpers.h"
#include "shell/Newspaper.h"
#include "shell/TextHelpers.h"

// Creates, stores, ages and negotiates the offers made to players, with table contractoffer as the
// store and gContractOfferList as a working copy that SelectContracts refills. CheckForOffers
// decides whether an offer comes, CreateContractOffer works out its terms, and InsertOfferIntoDb
// saves it. UpdateDelay counts each offer's delay down: below 1 the offer is due for the user, and
// below -6 it lapses. Negotiate changes the terms and sets the delay again, while AcceptOffer
// signs and empties the whole table. Removing an offer from the list can destroy the object, so
// methods that go on using it hold a reference to themselves first.
std::vector<TContractOfferPtr> gContractOfferList;
int gLastProspectiveClubId = 0;
int gOfferSortMode = 0;

namespace {

std::string Str(int value) { return std::to_string(value); }

std::string MyNewspaperName() { return GetNewspaperName(GetDbInt("nation", "club", gMyClubId)); }

// Every offer created and stored for the user in one go.
int MakeStoredOffer(int clubId, int loan)
{
    auto offer = TContractOffer::CreateContractOffer(gMyPersonId, clubId, loan);
    if (!offer) return 0;
    offer->InsertOfferIntoDb();
    return 1;
}

// Whether any stored offer comes from the club.
bool ClubHasOffer(int clubId)
{
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT clubid FROM contractoffer WHERE clubid = " + Str(clubId) + " LIMIT 1");
    const bool found = gDB.StepQuery(stmt) == CSQL_ROW;
    gDB.FinalizeQuery(stmt);
    return found;
}

// The wage divisor of the first band the world-ranking percentage is above.
float WageDivisor(int percent)
{
    if (percent > 95) return 100.0f;
    if (percent > 90) return 200.0f;
    if (percent > 80) return 300.0f;
    if (percent > 70) return 400.0f;
    if (percent > 60) return 500.0f;
    if (percent > 50) return 600.0f;
    return 700.0f;
}

} // namespace

int TContractOffer::Compare(const TContractOffer& other) const
{
    if (&other == this) return 0;
    if (gOfferSortMode == 33) return other.m_Id < m_Id ? 1 : -1;
    return 0;
}

// Also serves AcceptOffer as the way to empty the table. It leaves gContractOfferList alone, so a
// caller with offers loaded has to clear that itself. The column order here is the one
// InsertOfferIntoDb relies on.
int TContractOffer::SetUpContractOfferDatabase()
{
    WriteLog("SetUpContractOfferDatabase");
    gDB.Query("BEGIN;");
    gDB.Query("DROP TABLE contractoffer");
    gDB.Query("CREATE TABLE contractoffer (id INTEGER UNIQUE NOT NULL PRIMARY KEY, playerid INTEGER, clubid INTEGER, "
              "length INTEGER, wage INTEGER, bonus_goal INTEGER, bonus_assist INTEGER, bonus_cleansheet INTEGER, "
              "neg_length INTEGER, neg_wage INTEGER, neg_bonus_goal INTEGER, neg_bonus_assist INTEGER, "
              "neg_bonus_cleansheet INTEGER, offercount INTEGER, delay INTEGER, loan INTEGER)");
    gDB.Query("COMMIT;");
    return 0;
}

// Works out the terms without storing them; the caller inserts the result. Returns null just when
// no club was given and none could be found.
std::shared_ptr<TContractOffer> TContractOffer::CreateContractOffer(int personId, int clubId, int loan)
{
    WriteLog("CreateContractOffer:" + Str(personId) + "   Club:" + Str(clubId));
    auto offer = std::make_shared<TContractOffer>();
    offer->m_PlayerId = personId;
    offer->m_OfferCount = 1;
    offer->m_ClubId = clubId;
    if (clubId == 0) {
        // The search reads m_PlayerId, which therefore has to be set before this call. It also
        // refills gContractOfferList.
        offer->m_ClubId = offer->GetProspectiveClub(loan);
        if (offer->m_ClubId == 0) return nullptr;
    }
    // A new offer replaces an earlier one from the same club to the same person, so a pair does
    // not pile up several rows.
    gDB.Query("DELETE FROM contractoffer WHERE playerid = " + Str(personId) + " AND clubid = " + Str(offer->m_ClubId));

    const int myClubStrength = GetDbInt("strength", "club", gMyClubId);
    const int strength = GetDbInt("strength", "club", offer->m_ClubId);

    int age = 0, position = 0;
    float potential = 0.0f, rank = 0.0f;
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT dobyear, potentialF, globalrankF, squadstatus, position FROM person "
                                          "WHERE id=" + Str(personId));
    if (gDB.StepQuery(stmt) == CSQL_ROW) {
        // Counts calendar years alone: a player born in December 2000 is already 20 here in March
        // 2020.
        age = gGameDate.Year - gDB.PInt(stmt, "dobyear");
        potential = gDB.PFloat(stmt, "potentialF");
        rank = gDB.PFloat(stmt, "globalrankF");
        position = gDB.PInt(stmt, "position");
    }
    gDB.FinalizeQuery(stmt);
    int currentWage = 0, listed = 0;
    stmt = gDB.PrepareQuery("SELECT wage, transferlisted FROM personcontract WHERE id=" + Str(personId));
    if (gDB.StepQuery(stmt) == CSQL_ROW) {
        currentWage = gDB.PInt(stmt, "wage");
        listed = gDB.PInt(stmt, "transferlisted");
    }
    gDB.FinalizeQuery(stmt);

    offer->m_Loan = loan;
    // A player under 21 gets a loan from a club below half the strength of his own: with 80 at his
    // club, an offer from 39 becomes a loan and one from 40 does not.
    if (personId == gMyPersonId && age < 21 && strength < myClubStrength / 2) offer->m_Loan = 1;
    // A transferlisted value of 2 turns the offer into a loan whatever the caller asked for.
    if (listed == 2) offer->m_Loan = 1;

    const int percent = GetRelativeRating(rank);
    // Later tests override or adjust earlier ones, so their order matters. At 60 percent the
    // length is 3 to 5, an age of 34 cuts it to 1, and a potential of 95 then makes it 3. The
    // clamp catches a length of 1 reduced to 0.
    int length = 1;
    if (percent > 10) length = 2;
    if (percent > 25) length = Rand(2, 3);
    if (percent > 50) length = Rand(3, 5);
    if (age > 33) length = 1;
    if (potential > 90.0f) length += 2;
    if (potential < 5.0f) length -= 1;
    offer->m_Length = std::clamp(length, 1, 5);

    float wage = cTopWage / WageDivisor(percent) * static_cast<float>(percent);
    WriteLog("Wage:" + std::to_string(wage));
    // The cuts add up as strength falls: a club of 70 pays 75% of the figure, one of 30 pays 0.75
    // * 0.5 * 0.5, or about 19%, and one of 15 about 9%. The floor of 250 applies after them.
    if (strength < 80) wage *= 0.75f;
    if (strength < 60) wage *= 0.5f;
    if (strength < 40) wage *= 0.5f;
    if (strength < 20) wage *= 0.5f;
    if (wage < 250.0f) wage = 250.0f;
    if (offer->m_ClubId == gMyClubId) {
        WriteLog("MyClubOffer new contract");
        // When the user's own club makes the offer, a player who is listed as 1 or rated above 80
        // is not asked to take a cut: with a current wage of 10000 and a lower figure worked out,
        // he is offered 12000. Other players can be offered less than they earn.
        if ((listed == 1 || percent > 80) && wage < static_cast<float>(currentWage))
            wage = static_cast<float>(currentWage) * 1.2f;
    }
    offer->m_Wage = static_cast<int>(wage);
    RoundMoney(offer->m_Wage);
    // Bonuses are taken from the unrounded wage, captured after its last adjustment. A wage of
    // 3000 at position 4 gives 150 a goal, 150 an assist and 200 a clean sheet.
    const auto bonus = [wage](float divisor) { return static_cast<int>(wage / divisor); };
    switch (position) {
    case 1: case 2: case 3: offer->m_Bonus_CleanSheet = bonus(10); break;
    case 4:
        offer->m_Bonus_Goal = bonus(20);
        offer->m_Bonus_Assist = bonus(20);
        offer->m_Bonus_CleanSheet = bonus(15);
        break;
    case 5: offer->m_Bonus_Goal = bonus(20); offer->m_Bonus_Assist = bonus(10); break;
    case 6: offer->m_Bonus_Goal = bonus(15); offer->m_Bonus_Assist = bonus(10); break;
    case 7: case 8: offer->m_Bonus_Goal = bonus(10); offer->m_Bonus_Assist = bonus(20); break;
    default: break;
    }

    // Comes after the wage and bonus steps because it overrides their results. The length of 6
    // lies outside the 1 to 5 allowed for contracts above.
    if (offer->m_Loan == 1) {
        offer->m_Length = 6;
        offer->m_Wage = offer->m_Bonus_Goal = offer->m_Bonus_Assist = offer->m_Bonus_CleanSheet = 0;
    }
    if (personId == gMyPersonId && potential < 100.0f)
        ShowMessage(offer->m_Loan == 1 ? "CMESSAGE_LOANOFFER" : "CMESSAGE_CONTRACTOFFER", "",
                    GetClubName(offer->m_ClubId, 0), 0);
    return offer;
}

// Without all, just offers whose delay has run out are read; mine limits either query to the
// user's player. Each call replaces the list with new objects, so offers held from an earlier call
// are no longer the ones in it. The returned row count also includes rows without a club, which
// are not put in the list.
int TContractOffer::SelectContracts(int all, int mine)
{
    gContractOfferList.clear();
    std::string sql = "SELECT * FROM contractoffer WHERE delay < 1";
    if (mine) sql += " AND playerid = " + Str(gMyPersonId);
    if (all) {
        sql = "SELECT * FROM contractoffer";
        if (mine) sql += " WHERE playerid = " + Str(gMyPersonId);
    }
    int rows = 0;
    sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
    while (gDB.StepQuery(stmt) == CSQL_ROW) {
        ++rows;
        auto offer = std::make_shared<TContractOffer>();
        offer->m_Id = gDB.PInt(stmt, "id");
        offer->m_PlayerId = gDB.PInt(stmt, "playerid");
        offer->m_ClubId = gDB.PInt(stmt, "clubid");
        offer->m_Length = gDB.PInt(stmt, "length");
        offer->m_Wage = gDB.PInt(stmt, "wage");
        offer->m_Bonus_Goal = gDB.PInt(stmt, "bonus_goal");
        offer->m_Bonus_Assist = gDB.PInt(stmt, "bonus_assist");
        offer->m_Bonus_CleanSheet = gDB.PInt(stmt, "bonus_cleansheet");
        offer->m_NegLength = gDB.PInt(stmt, "neg_length");
        offer->m_NegWage = gDB.PInt(stmt, "neg_wage");
        offer->m_NegBonus_Goal = gDB.PInt(stmt, "neg_bonus_goal");
        offer->m_NegBonus_Assist = gDB.PInt(stmt, "neg_bonus_assist");
        offer->m_NegBonus_CleanSheet = gDB.PInt(stmt, "neg_bonus_cleansheet");
        offer->m_OfferCount = gDB.PInt(stmt, "offercount");
        offer->m_Delay = gDB.PInt(stmt, "delay");
        offer->m_Loan = gDB.PInt(stmt, "loan");
        if (offer->m_ClubId > 0) gContractOfferList.push_back(offer);
    }
    gDB.FinalizeQuery(stmt);
    return rows;
}

// Steps through the ids in a circle: with 3, 5 and 9 stored, 5 leads to 9 and 9 back to 3. An
// empty table gives 0, which is no valid id because SQLite numbers these rows from 1.
int TContractOffer::GetNextContractId(int offerId)
{
    int next = 0, first = 0;
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT id FROM contractoffer ORDER BY id");
    while (gDB.StepQuery(stmt) == CSQL_ROW) {
        const int id = gDB.PInt(stmt, "id");
        if (first == 0) first = id;
        if (id > offerId) {
            next = id;
            break;
        }
    }
    gDB.FinalizeQuery(stmt);
    return next != 0 ? next : first;
}

// Looks for a club whose strength is close to the player's world-ranking percentage, raised a
// little by his league form. Returns 0 if every round fails.
int TContractOffer::GetProspectiveClub(int loan)
{
    WriteLog("GetProspectiveClub");
    WriteLog("LastOfferGet:" + Str(gLastProspectiveClubId));
    const int club = GetDbInt("club", "person", m_PlayerId);
    const int nation = GetDbInt("nation", "club", club);
    int rank = static_cast<int>(GetDbFloat("globalrankF", "person", m_PlayerId));
    // Lowering the rank by a fifth steers loan searches towards weaker clubs.
    if (loan) rank = static_cast<int>(static_cast<float>(rank) * 0.8f);

    float percent = static_cast<float>(GetRelativeRating(static_cast<float>(rank)));
    int games = 0;
    float ratingSum = 0.0f;
    sqlite3_stmt* stmt =
        gDB.PrepareQuery("SELECT started, sub, averagerating FROM personstatsleague WHERE id=" + Str(m_PlayerId));
    if (gDB.StepQuery(stmt) == CSQL_ROW) {
        games = gDB.PInt(stmt, "started") + gDB.PInt(stmt, "sub");
        ratingSum = gDB.PFloat(stmt, "averagerating");
    }
    gDB.FinalizeQuery(stmt);
    // The column is used as a sum of match ratings: 70 over 10 games adds 7. Without games the
    // divisor is 1, which avoids a division by zero.
    percent += ratingSum / static_cast<float>(games == 0 ? 1 : games);
    ClampFloat(percent, 1.0f, 99.0f);
    WriteLog("worldrankingpercentage:" + std::to_string(percent));

    // Reads offers still waiting out their delay as well, so a club with a pending offer is
    // recognised too.
    SelectContracts(1, 1);
    int result = 0;
    int window = 5;
    // The window widens until some club fits; past 99 any other club will do.
    for (; result == 0 && window <= 120; ++window) {
        std::string sql;
        // This fallback drops the limits on strength, nation, simulate and the last club chosen,
        // leaving just the player's own club excluded.
        if (window > 99) {
            sql = "SELECT id FROM club WHERE id <> " + Str(club) + " ORDER BY RANDOM() LIMIT 1";
        } else {
            sql = "SELECT id FROM club WHERE id <> " + Str(club) + " AND id <> " + Str(gLastProspectiveClubId) +
                  " AND strength >= " + Str(static_cast<int>(percent - window)) +
                  " AND strength <= " + Str(static_cast<int>(percent + window));
            // Lower-rated players are kept within their club's nation until the window reaches 40.
            if (percent < 50.0f && window < 40) sql += " AND nation = " + Str(nation);
            sql += " AND simulate = 1 ORDER BY RANDOM() LIMIT 1";
        }
        int found = 0;
        stmt = gDB.PrepareQuery(sql);
        if (gDB.StepQuery(stmt) == CSQL_ROW) found = gDB.PInt(stmt, "id");
        gDB.FinalizeQuery(stmt);
        if (found == 0) continue;
        bool acceptable = true;
        for (auto it = gContractOfferList.begin(); it != gContractOfferList.end();) {
            if ((*it)->m_ClubId != found) {
                ++it;
                continue;
            }
            // The club is refused for this round even when its entry is erased; it has to be drawn
            // again later. Its old offer stays in the table until CreateContractOffer replaces it.
            acceptable = false;
            // Dropped from the list, a club already offering can be taken in a later, wider round.
            it = window > 20 ? gContractOfferList.erase(it) : it + 1;
        }
        if (acceptable) result = found;
    }
    WriteLog("clubid:" + Str(result));
    WriteLog("net:" + Str(window));
    // Remembering the club keeps the next search from naming it twice running. Searches for other
    // players leave the memory alone, and a failed one for the user's player resets it to 0.
    if (m_PlayerId == gMyPersonId) gLastProspectiveClubId = result;
    WriteLog("LastOfferSet:" + Str(gLastProspectiveClubId));
    return result;
}

int TContractOffer::CheckForOffers()
{
    WriteLog("CheckForOffers");
    const int desired = GetDbInt("desiredclub", "person", gMyPersonId);
    // The wish is met once the player belongs to the club or is on loan there, so it is cleared
    // before the checks below read it again.
    if (desired != 0 &&
        (desired == GetDbInt("club", "person", gMyPersonId) || desired == GetDbInt("onloanto", "person", gMyPersonId)))
        SetDbInt("person", "desiredclub", 0, gMyPersonId);
    const int listed = GetDbInt("transferlisted", "personcontract", gMyPersonId);
    int result = 0;

    if (IsTransferWindowMonth()) {
        WriteLog("Window Open");
        // An offer made in here does not count in the result, so the other sources below still get
        // their chance on the same day.
        CheckNewContract();
        // The ids are collected and the statement finalised first, because making an offer runs
        // queries and deletes of its own.
        std::vector<int> clubs;
        sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT clubid FROM shortlist WHERE playerid = " + Str(gMyPersonId));
        while (gDB.StepQuery(stmt) == CSQL_ROW) clubs.push_back(gDB.PInt(stmt, "clubid"));
        gDB.FinalizeQuery(stmt);
        // Once a shortlisting club is found already offering, the clubs after it wait for another day.
        bool offering = false;
        for (int clubId : clubs) {
            if (ClubHasOffer(clubId)) offering = true;
            // Each club has one chance in five. An offer made in this loop does not stop the clubs
            // after it, so several can arrive on one day.
            if (!offering && Rand(1, 5) == 1) result |= MakeStoredOffer(clubId, 0);
        }
        if (!result) {
            // Listed as 1 brings a permanent offer and 2 a loan, each one day in three, while 3
            // and 4 rule out both. Other values need more than 90 days since the contract began,
            // so day 91 is the first, and then one chance in 14.
            switch (listed) {
            case 1:
                if (Rand(1, 3) == 1) result = MakeStoredOffer(0, 0);
                break;
            case 2:
                if (Rand(1, 3) == 1) result = MakeStoredOffer(0, 1);
                break;
            case 3:
            case 4: break;
            default: {
                TDateTime start;
                start.Set_DateSerial(GetDbInt("contractstartyear", "person", gMyPersonId),
                                     GetDbInt("contractstartmonth", "person", gMyPersonId),
                                     GetDbInt("contractstartday", "person", gMyPersonId));
                if (TDateTime::Conv_Date2Julian(gGameDate) - TDateTime::Conv_Date2Julian(start) > 90 &&
                    Rand(1, 14) == 1)
                    result = MakeStoredOffer(0, 0);
            }
            }
        }
        // Open to any listed value, 3 and 4 included, provided nothing came before. The desired
        // club steps in just when it is clearly weaker: with 80 at the user's club it must be
        // below 48. A player without a club skips that comparison.
        if (!result && Rand(1, 5) == 1) {
            WriteLog("Random offer");
            const int desiredClub = GetDbInt("desiredclub", "person", gMyPersonId);
            if (GetDbInt("simulate", "club", desiredClub) == 1 &&
                (gMyClubId == 0 || static_cast<float>(GetDbInt("strength", "club", desiredClub)) <
                                       0.6f * static_cast<float>(GetDbInt("strength", "club", gMyClubId))))
                result = MakeStoredOffer(desiredClub, 0);
        }
    } else {
        WriteLog("Window closed");
        CheckNewContract();
        // Outside the window new offers here are loans, and just for a player listed as 2. One in
        // twelve of them tries the desired club; if that club is not simulated, the general search
        // is used instead.
        if (listed == 2 && Rand(1, 3) == 1) {
            const int desiredClub = GetDbInt("desiredclub", "person", gMyPersonId);
            if (Rand(1, 12) == 1 && GetDbInt("simulate", "club", desiredClub) == 1)
                result = MakeStoredOffer(desiredClub, 1);
            else
                result = MakeStoredOffer(0, 1);
        }
    }
    WriteLog("Return contract incident:" + Str(result));
    return result;
}

// Offers a contract to a player whose wage is exactly 100, on one weekday a week, unless his own
// club already has an offer stored. Offers from other clubs do not hold it back.
int TContractOffer::CheckNewContract()
{
    WriteLog("CheckNewContract");
    if (TDateTime::WeekDay(gGameDate) != 2) return 0;
    if (CheckContractsForOffer(gMyPersonId, gMyClubId)) return 0;
    const int appearances =
        GetDbInt("started", "personstatscareer", gMyPersonId) + GetDbInt("sub", "personstatscareer", gMyPersonId);
    if (GetDbInt("wage", "personcontract", gMyPersonId) != 100) return 0;
    // Either more than 8 appearances or a late enough date will do: with gStartMonth at 7, 26
    // September qualifies and 26 August does not.
    if (!(appearances > 8 || (gGameDate.Month > gStartMonth + 1 && gGameDate.Day > 25))) return 0;
    // Past 10 appearances, two times in three another club is sought; otherwise, and at 9 or 10
    // appearances, the user's own club makes the offer.
    if (appearances > 10 && Rand(1, 3) <= 2)
        MakeStoredOffer(0, 0);
    else
        MakeStoredOffer(gMyClubId, 0);
    return 0;
}

// The row gets a new id from SQLite, but m_Id is not updated. Reload the offer through
// SelectContracts before updating or deleting it by id.
int TContractOffer::InsertOfferIntoDb()
{
    WriteLog("InsertOfferIntoDb");
    gDB.Query("BEGIN;");
    gDB.Query("DELETE FROM contractoffer WHERE id = " + Str(m_Id));
    std::string values;
    // The INSERT names no columns, so these values must stay in the order of the CREATE TABLE
    // statement, after the id.
    for (int value : {m_PlayerId, m_ClubId, m_Length, m_Wage, m_Bonus_Goal, m_Bonus_Assist, m_Bonus_CleanSheet,
                      m_NegLength, m_NegWage, m_NegBonus_Goal, m_NegBonus_Assist, m_NegBonus_CleanSheet, m_OfferCount,
                      m_Delay, m_Loan})
        values += (values.empty() ? "" : ", ") + Str(value);
    gDB.Query("INSERT INTO contractoffer VALUES(NULL, " + values + ")");
    gDB.Query("COMMIT;");
    return 0;
}

// Matches the row by m_Id, so the offer must have been loaded from the table. If the row is gone,
// nothing is written.
int TContractOffer::UpdateOfferInDb()
{
    WriteLog("UpdateOfferInDb:");
    gDB.Query("BEGIN;");
    gDB.Query("UPDATE contractoffer SET playerid = " + Str(m_PlayerId) + ", clubid=" + Str(m_ClubId) +
              ", length=" + Str(m_Length) + ", wage=" + Str(m_Wage) + ", bonus_goal=" + Str(m_Bonus_Goal) +
              ", bonus_assist=" + Str(m_Bonus_Assist) + ", bonus_cleansheet=" + Str(m_Bonus_CleanSheet) +
              ", neg_length=" + Str(m_NegLength) + ", neg_wage=" + Str(m_NegWage) +
              ", neg_bonus_goal=" + Str(m_NegBonus_Goal) + ", neg_bonus_assist=" + Str(m_NegBonus_Assist) +
              ", neg_bonus_cleansheet=" + Str(m_NegBonus_CleanSheet) + ", offercount=" + Str(m_OfferCount) +
              ", delay=" + Str(m_Delay) + ", loan=" + Str(m_Loan) + "  WHERE id=" + Str(m_Id));
    gDB.Query("COMMIT;");
    return 0;
}

int TContractOffer::UpdateDelay()
{
    WriteLog("Update delay");
    SelectContracts(1, 1);
    // Outside the window, a player earning more than 100 loses his permanent offers. His loan
    // offers are kept, and their delay does not move in the meantime.
    const bool withdraw = !IsTransferWindowMonth() && GetDbInt("wage", "personcontract", gMyPersonId) > 100;
    // A copy, so that every offer is visited once while deletions shrink the list.
    const std::vector<TContractOfferPtr> offers = gContractOfferList;
    for (const TContractOfferPtr& offer : offers) {
        if (withdraw) {
            if (offer->m_Loan == 0) offer->DeleteContractOffer();
            continue;
        }
        offer->m_Delay -= 1;
        offer->UpdateOfferInDb();
        // An offer stored with delay 0 lapses on the seventh call, when it reaches -7. One set to
        // 2 by Negotiate is due again after two calls and lapses on the ninth.
        if (offer->m_Delay < -6) offer->ContractTimeOut();
    }
    return 0;
}

int TContractOffer::ContractTimeOut()
{
    // Deleting the offer takes it out of the list, which may hold the last reference; this one
    // keeps the object alive until the method returns.
    const auto self = weak_from_this().lock();
    const std::string key =
        m_Loan ? "CNEWS_TRANSFER_LOANCONTRACTTIMEOUT" : "CNEWS_TRANSFER_CONTRACTTIMEOUT";
    const int type = m_PlayerId == gMyPersonId ? CNEWSTYPE_PERSONAL : CNEWSTYPE_TRANSFERS;
    TNewsItem::Create(type, key, m_PlayerId, m_ClubId, 0, 0, std::nullopt, 0, 0, 0, 0, 0.0f, MyNewspaperName(), 1);
    DeleteContractOffer();
    return 0;
}

int TContractOffer::DeleteContractOffer()
{
    WriteLog("DeleteContractOffer");
    gDB.Query("BEGIN;");
    gDB.Query("DELETE FROM contractoffer WHERE id = " + Str(m_Id));
    // Clears the player's whole shortlist, not just this club's entry, so the other clubs on it no
    // longer bring offers through CheckForOffers.
    gDB.Query("DELETE FROM shortlist WHERE playerid = " + Str(m_PlayerId));
    gDB.Query("COMMIT;");
    // Compares addresses, so just this object leaves the list. That can destroy it, which is why
    // no member is touched afterwards and why callers that go on need a reference of their own.
    std::erase_if(gContractOfferList, [this](const TContractOfferPtr& offer) { return offer.get() == this; });
    return 0;
}

int TContractOffer::AcceptOffer()
{
    WriteLog("AcceptOffer");
    const auto self = weak_from_this().lock(); // the list may hold the last reference
    // Signing comes first, while the offer's row is still stored; the next call drops the offers
    // of all players along with the table.
    SignContract();
    SetUpContractOfferDatabase();
    gContractOfferList.clear();
    // m_PlayerId is read after the list was cleared, which works because self still holds the
    // object.
    gDB.Query("DELETE FROM shortlist WHERE playerid = " + Str(m_PlayerId));
    return 0;
}

int TContractOffer::CheckContractButton()
{
    WriteLog("Check Contract button");
    // Leaves just the due offers of the user's player in gContractOfferList, so an offer waiting
    // out its delay does not bring the button up.
    const int due = SelectContracts(0, 1);
    if (gh_navpanel_btn_contract) {
        gh_navpanel_btn_contract->Hide();
        if (due > 0) gh_navpanel_btn_contract->Show();
    }
    CheckNewspaperButton();
    return 0;
}

int TContractOffer::Negotiate()
{
    const auto self = weak_from_this().lock(); // the screen's reject may drop the last reference
    m_OfferCount += 1;
    // The count starts at 1 and the limit is drawn anew as 3, 4 or 5. The first two rounds
    // therefore never end the talks, the third does so one time in three, the fourth two in three,
    // and the fifth for certain.
    if (m_OfferCount > Rand(1, 3) + 2) {
        ClubCancelNegotiations();
        return 0;
    }
    if (m_NegLength > 0 && m_NegLength != m_Length) m_Length = m_NegLength;
    // A negative figure means nothing was asked for, while 0 is a real request. A lower wage than
    // offered is accepted at once.
    if (m_NegWage >= 0 && m_NegWage != m_Wage) {
        if (m_NegWage < m_Wage) {
            m_Wage = m_NegWage;
        } else if (Rand(1, 4) <= 3) {  // three times in four the club raises, else the wage stays
            // Clubs with a financial status above 85 raise by 10 to 20 percent, others by 5 to 10.
            // The raise stops at the figure asked for: 10000 raised by 15% is 11500, but a request
            // of 11000 gives 11000.
            const float percent = GetDbInt("financialstatus", "club", m_ClubId) > 85 ? RndF(10.0f, 20.0f)
                                                                                        : RndF(5.0f, 10.0f);
            float wage = static_cast<float>(m_Wage);
            AdjustFloatByPercent(wage, percent);
            m_Wage = std::min(static_cast<int>(wage), m_NegWage);
        }
    }
    // Resetting the requests to -1 keeps the next round from applying them again.
    m_NegLength = m_NegWage = m_NegBonus_Goal = m_NegBonus_Assist = m_NegBonus_CleanSheet = -1;
    // Hides the offer from the due list until UpdateDelay has run twice. It has to be set before
    // the row is written below.
    m_Delay = 2;
    UpdateOfferInDb();
    OpenOfferPerson();
    return 0;
}

int TContractOffer::ClubCancelNegotiations()
{
    const auto self = weak_from_this().lock();
    const std::string newspaper = MyNewspaperName();
    TNewsItem::Create(CNEWSTYPE_TRANSFERS, "CNEWS_TRANSFER_CONTRACTCANCELBYCLUB", m_PlayerId, m_ClubId, 0, 0,
                      std::nullopt, 0, 0, 0, 0, 0.0f, newspaper, 1);
    // The user's player gets the same news a second time under the personal type.
    if (m_PlayerId == gMyPersonId)
        TNewsItem::Create(CNEWSTYPE_PERSONAL, "CNEWS_TRANSFER_CONTRACTCANCELBYCLUB", m_PlayerId, m_ClubId, 0, 0,
                          std::nullopt, 0, 0, 0, 0, 0.0f, newspaper, 1);
    // Rejecting comes after the news, which needs the offer's player and club.
    ButtonRejectContract();
    return 0;
}

// Ignores the delay, so an offer that is not yet due counts as well.
int TContractOffer::CheckContractsForOffer(int personId, int clubId)
{
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT id FROM contractoffer WHERE playerid = " + Str(personId) +
                                          " AND clubid = " + Str(clubId));
    const int found = gDB.StepQuery(stmt) == CSQL_ROW ? 1 : 0;
    gDB.FinalizeQuery(stmt);
    return found;
}
