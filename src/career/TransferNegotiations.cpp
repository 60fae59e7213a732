// Transfer negotiations between the simulated clubs: each day every buying club moves its first shortlisted
// player one stage on (bid, the selling club's answer, the player's answer, completion).
#include "career/Transfers.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/MoneyHelpers.h"
#include "base/UserIdentity.h"
#include "career/ContractOffer.h"
#include "career/NewsItem.h"
#include "data/PreparedStatements.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "shell/MoneyHelpers.h"
#include "shell/Newspaper.h"

namespace {

// A bid above this makes news wherever the clubs play.
const int kNewsworthyOffer = 5000000;

// A copy of one shortlist row as it stood before the day's changes; buyer and player together
// identify the row.
struct TShortListRow {
    int clubId = 0;        // the buyer
    int playerId = 0;
    int playerClubId = 0;  // the seller, as when the player was shortlisted
    // 0 bid, 2 the selling club's answer, 4 the player's answer, 5 completion; 1 and 3 only let a
    // day pass. Without refusals a deal takes six runs from its bid to its completion.
    int stage = 0;
    int offer = 0;
    // Counts the selling club's refusals up to stage 2, is set to 0 when it accepts, and then
    // counts the player's refusals.
    int rejections = 0;
};

struct TClubFigures {
    int division = 0;
    int strength = 0;
    int financialStatus = 0;
};

// The club figures the day's decisions read, each club looked up once a day.
class TClubCache {
public:
    TClubCache() { m_Stmt = gDB.PrepareQuery("SELECT division, strength, financialstatus FROM club WHERE id = ?1"); }
    ~TClubCache() { gDB.FinalizeQuery(m_Stmt); }
    // The object owns its prepared statement, and a copy would finalize it a second time.
    TClubCache(const TClubCache&) = delete;
    TClubCache& operator=(const TClubCache&) = delete;

    const TClubFigures& Get(int clubId)
    {
        const auto found = m_Clubs.find(clubId);
        if (found != m_Clubs.end()) return found->second;
        // The entry is made before the query runs, so a club without a row is remembered with
        // zeros and not looked up again. Map references stay valid while further clubs are added.
        TClubFigures& club = m_Clubs[clubId];
        // SQLite refuses new bindings on a statement that has been stepped and not reset, so the
        // reset comes first.
        gDB.ResetQuery(m_Stmt);
        gDB.Bind(m_Stmt, 1, std::to_string(clubId));
        if (gDB.StepQuery(m_Stmt) == CSQL_ROW) {
            club.division = gDB.PInt(m_Stmt, "division");
            club.strength = gDB.PInt(m_Stmt, "strength");
            club.financialStatus = gDB.PInt(m_Stmt, "financialstatus");
        }
        return club;
    }

private:
    sqlite3_stmt* m_Stmt = nullptr;
    std::map<int, TClubFigures> m_Clubs;
};

struct TPlayerFigures {
    int value = 0;  // the transfer value from his rank
    int position = 0;
    int confidence = 0;
};

class TPlayerReader {
public:
    TPlayerReader()
    {
        // The left join keeps a player who has no personhealth row, so his value and position are
        // still read.
        m_Stmt = gDB.PrepareQuery("SELECT p.globalrankF AS globalrankF, p.position AS position, h.confidence AS "
                                  "confidence FROM person p LEFT JOIN personhealth h ON h.id = p.id WHERE p.id = ?1");
    }
    ~TPlayerReader() { gDB.FinalizeQuery(m_Stmt); }
    TPlayerReader(const TPlayerReader&) = delete;
    TPlayerReader& operator=(const TPlayerReader&) = delete;

    TPlayerFigures Get(int playerId)
    {
        // An unknown player comes back with all figures 0.
        TPlayerFigures player;
        gDB.ResetQuery(m_Stmt);
        gDB.Bind(m_Stmt, 1, std::to_string(playerId));
        if (gDB.StepQuery(m_Stmt) == CSQL_ROW) {
            player.value = GetBandedAmount(gDB.PInt(m_Stmt, "globalrankF"));
            player.position = gDB.PInt(m_Stmt, "position");
            player.confidence = gDB.PInt(m_Stmt, "confidence");
        }
        return player;
    }

private:
    sqlite3_stmt* m_Stmt = nullptr;
};

// A change to the shortlist: ?1 the buyer, ?2 the player, ?3 a value.
struct TShortListChange {
    std::string sql;
    int club = 0;
    int player = 0;
    int value = 0;
};

// Begins with a space because it is appended directly to the head of a statement. It uses ?1 and
// ?2, which leaves ?3 for the value a head may set.
const char* const kRowCondition = " WHERE clubid = ?1 AND playerid = ?2";

TShortListChange RowChange(const std::string& head, const TShortListRow& row, int value = 0)
{
    return {head + kRowCondition, row.clubId, row.playerId, value};
}

// The day's changes in their order, each form prepared once and its values bound.
void RunShortListChanges(const std::vector<TShortListChange>& changes)
{
    // One transaction for the whole day. The order of the changes matters, since a later one may
    // delete a row that an earlier one has just moved on.
    gDB.Query("BEGIN;");
    for (const TShortListChange& change : changes) {
        sqlite3_stmt* stmt = personsql::Statements().Prepared(change.sql);
        if (!stmt) continue;
        const int values[] = {change.club, change.player, change.value};
        // The count is the highest parameter number in the text, so a form without ?3 gets two
        // values, and one naming only ?2 still has the player bound in the right place.
        const int count = sqlite3_bind_parameter_count(stmt);
        for (int i = 0; i < count && i < 3; ++i) sqlite3_bind_int(stmt, i + 1, values[i]);
        gDB.StepQuery(stmt);
        gDB.ResetQuery(stmt);
    }
    gDB.Query("COMMIT;");
}

// The rows the day handles: a row counts only when its buyer comes after every buyer handled so far, so
// with the rows grouped by buyer in ascending order each club handles its first row.
std::vector<TShortListRow> RowsToHandle()
{
    std::vector<TShortListRow> rows;
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT * FROM shortlist");
    bool anyHandled = false;
    int lastClub = 0;
    while (gDB.StepQuery(stmt) == CSQL_ROW) {
        const int club = gDB.PInt(stmt, "clubid");
        // With buyers read as 3, 3, 5 the first and third rows are kept. The flag lets the very
        // first row through whatever its club id.
        if (anyHandled && club <= lastClub) continue;
        anyHandled = true;
        lastClub = club;
        TShortListRow row;
        row.clubId = club;
        row.playerId = gDB.PInt(stmt, "playerid");
        row.playerClubId = gDB.PInt(stmt, "playerclubid");
        row.stage = gDB.PInt(stmt, "stage");
        row.offer = gDB.PInt(stmt, "offer");
        row.rejections = gDB.PInt(stmt, "rejections");
        rows.push_back(row);
    }
    gDB.FinalizeQuery(stmt);
    return rows;
}

// The position group a selling club must keep covered: sweepers count with defenders, strikers with forwards.
std::string PositionGroupCondition(int position)
{
    switch (position) {
    case 1: return " AND position = 1";
    case 2:
    case 3: return " AND (position = 2 OR position = 3 OR secondposition = 2 OR secondposition = 3)";
    case 4:
    case 5:
    case 6: {
        const std::string code = std::to_string(position);
        return " AND (position = " + code + " OR secondposition = " + code + ")";
    }
    case 7:
    case 8: return " AND (position = 7 OR secondposition = 7 OR position = 8 OR secondposition = 8)";
    // No condition for an unknown position; SellingClubCanSpare then answers 0.
    default: return "";
    }
}

int ClampToInt(double value)
{
    // Converting a double outside the range of int is undefined in C++, so both ends are cut off
    // before the cast.
    if (value > 2147483647.0) return 2147483647;
    if (value < -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(value);
}

} // namespace

int GetOpeningBid(int value, int strength, int financialStatus)
{
    int offer = ClampToInt(static_cast<double>(value) * 0.75);
    // A club whose finances stray far from its strength bids by its strength.
    const bool inLine = financialStatus >= 0.75 * strength && financialStatus <= 1.25 * strength;
    // x / 5 is the percentage added to three quarters of the value. Value 1000000, strength 60,
    // status 50: the status lies within 45 to 75, so x is 50 and 750000 grows by 10 percent to
    // 825000 before rounding. A status of 80 lies outside, x is 60 and the bid is 840000.
    const int x = inLine ? financialStatus : strength;
    offer = ClampToInt(offer + (x / 5.0) * (offer / 100));
    RoundMoney(offer);
    return offer;
}

int GetRaisedBid(int offer)
{
    // Adds a fifth: 825000 becomes 990000 before rounding. The sum is made in double so that a
    // very large offer reaches the clamp instead of overflowing.
    int raised = ClampToInt(static_cast<double>(offer) + offer / 5);
    RoundMoney(raised);
    return raised;
}

int SellingClubCanSpare(int sellingClubId, int playerId, int position)
{
    const std::string group = PositionGroupCondition(position);
    // Without a position group there is nothing to count, and the sale is refused.
    if (group.empty()) return 0;
    // One statement for each position group, prepared once; the club and the player bound.
    sqlite3_stmt* stmt = personsql::Statements().Prepared(
        "SELECT count() AS n FROM person WHERE classification = 0 AND club = ?1 AND id <> ?2" + group);
    if (!stmt) return 0;
    sqlite3_bind_int(stmt, 1, sellingClubId);
    sqlite3_bind_int(stmt, 2, playerId);
    int others = 0;
    if (gDB.StepQuery(stmt) == CSQL_ROW) others = gDB.PInt(stmt, "n");
    gDB.ResetQuery(stmt);
    // Two others must remain in the group, so a club with three defenders and sweepers can sell
    // one and a club with two cannot. Players whose second position fits count as well.
    return others >= 2 ? 1 : 0;
}

int UpdateTransferNegotiations()
{
    WriteLog("Updating transfer negotiations");

    // The ids are collected and the query finalized before any contract is signed, so signing
    // doesn't run while the query is still open.
    std::vector<int> listed;
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT id FROM personcontract WHERE transferlisted = 1 AND id <> " +
                                          std::to_string(gMyPersonId) + " ORDER BY RANDOM() LIMIT 3");
    while (gDB.StepQuery(stmt) == CSQL_ROW) listed.push_back(gDB.PInt(stmt, "id"));
    gDB.FinalizeQuery(stmt);
    // The club argument is 0 here, where the negotiations below pass the buyer. A player for whom
    // no offer is created is skipped.
    for (int id : listed)
        if (auto offer = TContractOffer::CreateContractOffer(id, 0, 0)) offer->SignContract();

    const int myDivision = GetDbInt("division", "club", gMyClubId);
    const std::vector<TShortListRow> rows = RowsToHandle();
    TClubCache clubs;
    TPlayerReader players;
    // Shortlist changes are collected and run after the loop, so each decision works on the rows
    // as read at the start.
    std::vector<TShortListChange> statements;
    // Players who agreed to a move in this run. Rows of rival buyers are already in memory, so
    // deleting them from the table alone would not stop a second agreement today.
    std::set<int> agreed;
    std::vector<std::shared_ptr<TContractOffer>> completions;
    std::vector<std::shared_ptr<TContractOffer>> offersForMe;

    for (const TShortListRow& row : rows) {
        if (row.stage == 1 || row.stage == 3) {
            statements.push_back(RowChange("UPDATE shortlist SET stage = stage + 1", row));
            continue;
        }
        // A row with a stage outside 0 to 5 stays in the table unchanged.
        if (row.stage < 0 || row.stage > 5) continue;
        const TClubFigures buyer = clubs.Get(row.clubId);
        const TClubFigures seller = clubs.Get(row.playerClubId);
        const TPlayerFigures player = players.Get(row.playerId);
        const bool isMe = row.playerId == gMyPersonId;
        const bool myClubInvolved = gMyClubId == row.clubId || gMyClubId == row.playerClubId;
        // Takes the offer as a parameter because an opening bid is not yet in row.offer when its
        // news is decided.
        auto newsworthy = [&](int offer) {
            return offer > kNewsworthyOffer || buyer.division == myDivision || seller.division == myDivision;
        };
        auto news = [&](int type, const char* key, int amount, int number, bool paper) {
            // The newspaper comes from the nation of the user's club and is looked up only when
            // the item asks for it.
            const std::string text = paper ? GetNewspaperName(GetDbInt("nation", "club", gMyClubId)) : "";
            TNewsItem::Create(type, key, row.playerId, row.playerClubId, row.clubId, 0, std::nullopt, amount, number,
                              0, 0, 0.0f, text, 1);
        };
        // Stricter than newsworthy alone: the user's club must be the buyer or the seller. The
        // answers at stages 2 and 4 use it, while opening bids and completions need only
        // newsworthy.
        const bool worldNews = newsworthy(row.offer) && myClubInvolved;

        switch (row.stage) {
        case 0: {
            if (row.rejections == 0) {
                // One time in three the row stays at stage 0 and is tried again on the next run. A
                // raised bid after a refusal has no such delay.
                if (Rand(1, 3) == 1) break;  // no bid today
                const int offer = GetOpeningBid(player.value, buyer.strength, buyer.financialStatus);
                statements.push_back(RowChange("UPDATE shortlist SET stage = stage + 1, offer = ?3", row, offer));
                if (newsworthy(offer)) {
                    news(CNEWSTYPE_TRANSFERS, "CNEWS_TRANSFER_OFFER1", offer, 0, true);
                    if (isMe) news(CNEWSTYPE_PERSONAL, "CNEWS_TRANSFER_OFFER1", offer, 0, true);
                }
            } else {
                statements.push_back(
                    RowChange("UPDATE shortlist SET stage = stage + 1, offer = ?3", row, GetRaisedBid(row.offer)));
            }
            break;
        }
        case 2: {
            bool accepted = false;
            // Each refusal raises the confidence limit up to which the club sells. A player with
            // confidence 60 is refused at 0 and 1 rejections and let go at 2.
            switch (row.rejections) {
            case 0: accepted = player.confidence <= 25; break;
            case 1: accepted = player.confidence <= 50; break;
            case 2: accepted = player.confidence <= 75; break;
            case 3: accepted = Rand(0, 1) == 1; break;
            default: accepted = true; break;
            }
            // A bid above his value overrides the confidence test. With value 1000000 and bids of
            // 825000, 990000 and 1188000, rounding aside, the third one does.
            if (row.offer > player.value) accepted = true;
            // The two vetoes come last so that even a high bid cannot pass them: the user needs 10
            // starts in his career, and the club must be able to spare the player. The squad is
            // counted only when the bid would otherwise succeed.
            if (isMe && GetDbInt("started", "personstatscareer", row.playerId) < 10) accepted = false;
            if (accepted && !SellingClubCanSpare(row.playerClubId, row.playerId, player.position)) accepted = false;
            if (accepted) {
                // The count restarts because stage 4 uses the same column for the player's own
                // refusals.
                statements.push_back(RowChange("UPDATE shortlist SET stage = stage + 1, rejections = 0", row));
                if (worldNews) news(CNEWSTYPE_TRANSFERS, "CNEWS_TRANSFER_OFFERACCEPT", 0, 0, true);
                if (isMe) {
                    // The user answers the move himself, as a contract offer.
                    news(CNEWSTYPE_PERSONAL, "CNEWS_TRANSFER_OFFERACCEPT", 0, 0, true);
                    if (auto offer = TContractOffer::CreateContractOffer(row.playerId, row.clubId, 0))
                        offersForMe.push_back(offer);
                    // Runs after the update above and removes the row, so the user's move never
                    // reaches stage 4 through this buyer. Rows of other buyers for him stay.
                    statements.push_back({"DELETE FROM shortlist WHERE playerid = ?2 AND clubid = ?1", row.clubId,
                                          row.playerId});
                }
            } else if (row.rejections >= 2) {
                statements.push_back(RowChange("DELETE FROM shortlist", row));
                if (worldNews) news(CNEWSTYPE_TRANSFERS, "CNEWS_TRANSFER_OFFERCANCEL", 0, 0, true);
                if (isMe) news(CNEWSTYPE_PERSONAL, "CNEWS_TRANSFER_OFFERCANCEL", 0, 0, true);
            } else {
                // Back to stage 0 for a higher bid.
                statements.push_back(
                    RowChange("UPDATE shortlist SET stage = stage - 2, rejections = rejections + 1", row));
                if (worldNews) news(CNEWSTYPE_TRANSFERS, "CNEWS_TRANSFER_OFFERREJECT", 0, 0, true);
                if (isMe) news(CNEWSTYPE_PERSONAL, "CNEWS_TRANSFER_OFFERREJECT", 0, 0, true);
            }
            break;
        }
        case 4: {
            // He joins a club more than 20 points stronger, or a weaker one when his confidence is
            // below the gap. With buyer 50 and seller 70, confidence 15 agrees and 20 does not.
            const bool agrees = agreed.count(row.playerId) == 0 &&
                                (buyer.strength - seller.strength > 20 ||
                                 player.confidence < seller.strength - buyer.strength);
            if (agrees) {
                statements.push_back(RowChange("UPDATE shortlist SET stage = stage + 1", row));
                // Rivals lose their rows for him. Changes queued for those rows later in this run
                // then match nothing.
                statements.push_back(
                    {"DELETE FROM shortlist WHERE playerid = ?2 AND clubid <> ?1", row.clubId, row.playerId});
                agreed.insert(row.playerId);
                if (worldNews) news(CNEWSTYPE_TRANSFERS, "CNEWS_TRANSFER_CONTRACTAGREED", row.offer, Rand(3, 5), true);
            } else if (row.rejections > 2) {
                statements.push_back(RowChange("DELETE FROM shortlist", row));
                if (worldNews) news(CNEWSTYPE_TRANSFERS, "CNEWS_TRANSFER_CONTRACTCANCEL", 0, 0, true);
            } else {
                statements.push_back(
                    RowChange("UPDATE shortlist SET stage = stage - 1, rejections = rejections + 1", row));
            }
            break;
        }
        case 5: {
            // Clears the player from the lists of all buyers; ?1 is not used in this form.
            statements.push_back({"DELETE FROM shortlist WHERE playerid = ?2", row.clubId, row.playerId});
            // The user gets no contract here, since his moves go out as offers at stage 2.
            if (!isMe)
                if (auto offer = TContractOffer::CreateContractOffer(row.playerId, row.clubId, 0))
                    completions.push_back(offer);
            if (newsworthy(row.offer)) news(CNEWSTYPE_TRANSFERS, "CNEWS_TRANSFER_COMPLETE", row.offer, 0, false);
            break;
        }
        default: break;
        }
    }

    // Offers and contracts are carried out after all decisions, so no choice in the loop sees
    // their effects. The shortlist changes follow in one transaction.
    for (const auto& offer : offersForMe) offer->InsertOfferIntoDb();
    for (const auto& offer : completions) offer->SignContract();
    RunShortListChanges(statements);
    return 0;
}
