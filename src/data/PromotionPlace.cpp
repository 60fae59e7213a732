// Promotion places: the records, their shared list and the continental entries they hand out.
#include "data/PromotionPlace.h"

#include <string>

#include "career/FixtureFunctions.h"
#include "data/Club.h"
#include "data/ClubQueries.h"
#include "data/Competition.h"
#include "data/FixtureData.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "platform/Log.h"
#include "platform/Random.h"

// Hands out entries to continental competitions by writing a competition's id into the club column
// continentalcompetition1, where 0 means the club is still free. DoContinentalPromotionsAll walks
// the shared list and lets DoContinentalPromotion find a club in the parent competition's
// standings or last-round ties; FakeContinentalPromotion instead draws one from a nation's clubs
// by strength and chance. A club that has an entry is passed over afterwards, so the order in
// which places are handled decides who gets what. The helpers work through the shared lists
// gLeagueList, gFixtureList and gClubList, whose contents change during a run.
std::vector<std::shared_ptr<TPromotionPlace>> gPromotionPlaceList;

namespace {

std::string Str(int value) { return std::to_string(value); }

// A team that can take an entry: a real club without one.
bool FreeForEntry(int club) { return club > 0 && GetDbInt("continentalcompetition1", "club", club) == 0; }

// Overwrites whatever the column holds, so each caller asks FreeForEntry first.
void Enter(int club, int target) { SetDbInt("club", "continentalcompetition1", target, club); }

// The first club without an entry in group 1 of the competition's standings; 0 when none.
int FirstFreeInTable(int competitionId)
{
    // Refills the shared gLeagueList. The first free row wins, so the result rests on the order in
    // which the standings are selected.
    SelectLeagueTable(competitionId, 1, 1);
    for (const auto& row : gLeagueList) {
        if (FreeForEntry(row->m_ClubId)) return row->m_ClubId;
    }
    return 0;
}

// The fixture that decides each tie of the last round: its replay, else its second leg, else its match.
TFixtureList DecidingFixtures(int competitionId)
{
    SelectFixtures(competitionId, 0, 9999, 99, 99, 1, -1);
    const int lastRound = GetLastRound(competitionId);
    TFixtureList deciding;
    for (const auto& first : gFixtureList) {
        // Each tie is entered once, through its opening match; legs 2 and 3 are reached only by
        // the inner loop. A tie with legs 1, 2 and 3 yields leg 3, one with legs 1 and 2 yields
        // leg 2, and a single match finds only itself and is kept.
        if (first->m_Round != lastRound || first->m_Leg >= 2) continue;
        std::shared_ptr<TFixture> replay, secondLeg;
        for (const auto& other : gFixtureList) {
            if (other->m_Round != lastRound) continue;
            // The teams are compared both ways round because the home side may change between the
            // matches of a tie.
            const bool sameTie = (other->m_HomeTeam == first->m_HomeTeam && other->m_AwayTeam == first->m_AwayTeam) ||
                                 (other->m_HomeTeam == first->m_AwayTeam && other->m_AwayTeam == first->m_HomeTeam);
            if (!sameTie) continue;
            if (other->m_Leg == 3 && !replay) replay = other;
            if (other->m_Leg == 2 && !secondLeg) secondLeg = other;
        }
        deciding.push_back(replay ? replay : (secondLeg ? secondLeg : first));
    }
    return deciding;
}

} // namespace

std::shared_ptr<TPromotionPlace> TPromotionPlace::Create(int id, int parentId, int place, int promotionToId,
                                                         int addToList)
{
    auto promotionPlace = std::make_shared<TPromotionPlace>();
    promotionPlace->m_Id = id;
    promotionPlace->m_ParentId = parentId;
    promotionPlace->m_Place = place;
    promotionPlace->m_PromotionToId = promotionToId;
    if (addToList != 0) gPromotionPlaceList.push_back(promotionPlace);
    return promotionPlace;
}

// Gives null when no row has the id. The record is built with addToList 0, so looking a place up
// leaves the shared list as it was.
std::shared_ptr<TPromotionPlace> TPromotionPlace::SelectPromotionPlace(int id)
{
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT * FROM promotionplaces WHERE id = " + Str(id));
    std::shared_ptr<TPromotionPlace> place;
    if (gDB.StepQuery(stmt) == CSQL_ROW) {
        place = Create(gDB.PInt(stmt, "id"), gDB.PInt(stmt, "parentid"), gDB.PInt(stmt, "place"),
                       gDB.PInt(stmt, "promotiontoid"), 0);
    }
    gDB.FinalizeQuery(stmt);
    return place;
}

int TPromotionPlace::DoContinentalPromotionsAll()
{
    if (gPromotionPlaceList.empty()) return 0;
    WriteLog("DoContinentalPromotionsAll");
    // The places run queries that may refill the shared list; walk a copy.
    const auto places = gPromotionPlaceList;
    for (const auto& place : places) {
        const auto target = TCompetition::SelectCompetition(place->m_PromotionToId);
        // The filter is on the competition being entered, not on the parent: only targets with
        // level 0 and locale 1 are filled here.
        if (target->m_Level == 0 && target->m_Locale == 1) place->DoContinentalPromotion();
    }
    return 0;
}

// Enters at most one club for this place. The result is 0 whether or not a club was found; only
// the log tells the difference.
int TPromotionPlace::DoContinentalPromotion()
{
    const auto parent = TCompetition::SelectCompetition(m_ParentId);
    const std::string id = Str(m_Id);
    switch (m_Place) {
    case CQUAL_ALL_TEAMS: WriteLog(">>CQUAL_ALL_TEAMS! " + id); return 0;
    case CQUAL_TEAMS_NOT_IN_CONTINENTAL_COMPS: WriteLog(">>CQUAL_TEAMS_NOT_IN_CONTINENTAL_COMPS! " + id); return 0;
    case CQUAL_CLUBS_IN_CONTINENTAL_COMPS: WriteLog(">>CQUAL_CLUBS_IN_CONTINENTAL_COMPS! " + id); return 0;
    case CQUAL_ALL_TEAMS_BY_REGION: WriteLog(">>CQUAL_ALL_TEAMS_BY_REGION! " + id); return 0;
    default: break;
    }

    bool entered = false;
    if (m_Place == CQUAL_HIGHEST_TEAM_NOT_IN_CONTINENTAL_COMP) {
        WriteLog(">>CQUAL_HIGHEST_TEAM_NOT_IN_CONTINENTAL_COMP! " + id);
        const int club = FirstFreeInTable(m_ParentId);
        if (club != 0) {
            Enter(club, m_PromotionToId);
            entered = true;
        }
    } else if (m_Place >= CQUAL_ALL_WINNING_TEAMS && m_Place <= CQUAL_WINNING_TEAM_ELSE_HIGHEST_IN_LEAGUE) {
        // The range test above relies on these four values being neighbours in the enumeration;
        // the default label stands for the fourth.
        switch (m_Place) {
        case CQUAL_ALL_WINNING_TEAMS: WriteLog(">>CQUAL_ALL_WINNING_TEAMS! " + id); break;
        case CQUAL_ALL_LOSING_TEAMS: WriteLog(">>CQUAL_ALL_LOSING_TEAMS! " + id); break;
        case CQUAL_WINNING_TEAM_ELSE_LOSING: WriteLog(">>CQUAL_WINNING_TEAM_ELSE_LOSING! " + id); break;
        default: WriteLog(">>CQUAL_WINNING_TEAM_ELSE_HIGHEST_IN_LEAGUE! " + id); break;
        }
        // The returned list holds its own shared pointers, so its fixtures outlive any later
        // refill of gFixtureList.
        const TFixtureList deciding = DecidingFixtures(m_ParentId);
        if (m_Place == CQUAL_WINNING_TEAM_ELSE_LOSING) {
            WriteLog("SelectFixtures:" + Str(m_ParentId) + "   Count:" + Str(static_cast<int>(gFixtureList.size())));
        }
        for (const auto& fixture : deciding) {
            const int winner = fixture->GetWinningTeam();
            const int loser = fixture->GetLosingTeam();
            // Only CQUAL_ALL_LOSING_TEAMS looks at the loser first; the other three values begin
            // with the winner.
            const int first = m_Place == CQUAL_ALL_LOSING_TEAMS ? loser : winner;
            if (FreeForEntry(first)) {
                if (m_Place == CQUAL_WINNING_TEAM_ELSE_LOSING) WriteLog("Winners:" + Str(first));
                Enter(first, m_PromotionToId);
                entered = true;
                break;
            }
            // If the winner already has an entry and the loser has none, the loser gets it; if
            // both have one, the search goes on to the league below.
            if (m_Place == CQUAL_WINNING_TEAM_ELSE_LOSING) {
                if (FreeForEntry(loser)) {
                    WriteLog("Losers:" + Str(loser));
                    Enter(loser, m_PromotionToId);
                    entered = true;
                    break;
                }
                WriteLog("Next Highest In League:" + Str(loser));
            }
            // This fallback serves all four values. The next tie is looked at only when the top
            // division of the parent's nation has no free club either.
            const int topDivision = TCompetition::GetTopDivisionByNationId(parent->m_Based);
            const int club = FirstFreeInTable(topDivision);
            if (club != 0) {
                Enter(club, m_PromotionToId);
                entered = true;
                break;
            }
        }
    } else {
        WriteLog(">>CQUAL_PLACE! " + id);
        SelectLeagueTable(m_ParentId, 1, 1);
        int row = 0;
        for (const auto& standing : gLeagueList) {
            // Rows count from 1, and m_Place itself moves down the table. With place 4 and the
            // club in row 4 already entered, m_Place becomes 5, and the next pass raises row to 5
            // and tries that club.
            if (++row != m_Place) continue;
            if (FreeForEntry(standing->m_ClubId)) {
                Enter(standing->m_ClubId, m_PromotionToId);
                entered = true;
                break;
            }
            ++m_Place;  // the next row down is tried
        }
    }
    if (!entered) WriteLog(">>NEWFUBAR! " + id);
    return 0;
}

int TPromotionPlace::FakeContinentalPromotion()
{
    const auto parent = TCompetition::SelectCompetition(m_ParentId);
    // Goes on only for a parent with level 0 and locale 0 whose m_Simulate is not 1.
    if (parent->m_Level != 0 || parent->m_Locale != 0 || parent->m_Simulate == 1) return 0;
    WriteLog(parent->m_Name);
    // The walk below reads gClubList, so it must hold this nation's clubs alone, in the strength
    // order of the query.
    gClubList.clear();
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT id, strength FROM club WHERE nation=" + Str(parent->m_Based) +
                                          " ORDER BY strength DESC");
    while (gDB.StepQuery(stmt) == CSQL_ROW) TClub::CreateQuick(gDB.PInt(stmt, "id"), gDB.PInt(stmt, "strength"), -1, 1, 0);
    gDB.FinalizeQuery(stmt);

    // One walk from the strongest club down: each club without an entry is taken with 1 chance in 2.
    const auto walk = [this]() {
        for (const auto& club : gClubList) {
            // The draw comes first, so a club that loses it costs no query. Among free clubs the
            // strongest is taken with chance 1/2, the second 1/4, the third 1/8; with just three
            // free, a walk ends empty 1 time in 8.
            if (Rand(1, 2) == 1 && FreeForEntry(club->m_Id)) {
                Enter(club->m_Id, m_PromotionToId);
                return true;
            }
        }
        return false;
    };

    const std::string id = Str(m_Id);
    bool entered = false;
    switch (m_Place) {
    case CQUAL_ALL_TEAMS: WriteLog(">>CQUAL_ALL_TEAMS! " + id); return 0;
    case CQUAL_TEAMS_NOT_IN_CONTINENTAL_COMPS: WriteLog(">>CQUAL_TEAMS_NOT_IN_CONTINENTAL_COMPS!!! " + id); return 0;
    case CQUAL_CLUBS_IN_CONTINENTAL_COMPS: WriteLog(">>CQUAL_CLUBS_IN_CONTINENTAL_COMPS!!! " + id); return 0;
    case CQUAL_ALL_TEAMS_BY_REGION: WriteLog(">>CQUAL_ALL_TEAMS_BY_REGION!!! " + id); return 0;
    case CQUAL_HIGHEST_TEAM_NOT_IN_CONTINENTAL_COMP:
        WriteLog(">>CQUAL_HIGHEST_TEAM_NOT_IN_CONTINENTAL_COMP!!! " + id);
        entered = walk();
        break;
    case CQUAL_ALL_WINNING_TEAMS:
    case CQUAL_ALL_LOSING_TEAMS: {
        WriteLog((m_Place == CQUAL_ALL_WINNING_TEAMS ? ">>CQUAL_ALL_WINNING_TEAMS:" : ">>CQUAL_ALL_LOSING_TEAMS:") +
                 parent->m_Name);
        // The team count sets the number of tries, not of entries, as the loop stops at the first
        // success. With one free club and 4 walks the chance of an entry is 15/16.
        const int walks = GetNoofTeamsInRound(m_ParentId, 0);
        for (int i = 0; i < walks && !entered; ++i) entered = walk();
        break;
    }
    case CQUAL_WINNING_TEAM_ELSE_LOSING:
        WriteLog(">>CQUAL_WINNING_TEAM_ELSE_LOSING:" + parent->m_Name);
        entered = walk();
        break;
    case CQUAL_WINNING_TEAM_ELSE_HIGHEST_IN_LEAGUE:
        WriteLog(">>CQUAL_WINNING_TEAM_ELSE_HIGHEST_IN_LEAGUE!!! " + id);
        entered = walk();
        break;
    // Plain table positions land here. The number itself does not steer the draw: place 1 and
    // place 4 get the same single walk.
    default:
        WriteLog(">>QUAL_PLACE:" + parent->m_Name);
        entered = walk();
        break;
    }
    // Reached with entered still false when each draw failed, no club was free or the nation has
    // no clubs.
    if (!entered) WriteLog(">>>>>>>>>>>>>>>>> FUBAR!!! Id: " + id + " Place: " + Str(m_Place));
    return 0;
}
