// Figures of a squad (ratings, energy, consistency, personality and harmony, the numbers selected) and the
// checks that concern the user's player around a match.
#include <cmath>

#include "base/UserIdentity.h"
#include "career/NewsItem.h"
#include "data/Club.h"
#include "data/ClubLinks.h"
#include "data/PersonLinks.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "platform/Log.h"

// Scores how near the squad's average ego, intelligence and flamboyance lie to 50, up to 100 for a
// perfect match. Averages of 70, 40 and 50 deviate by 30 in all, so 120 / 3 * 2 gives 80. Without
// a squad the answer is a neutral 50.
int TClub::CalculatePersonalityBalance() const
{
    if (!l_Squad) return 50;
    int ego = 0, intelligence = 0, flamboyance = 0;
    for (const TPersonPtr& p : *l_Squad) {
        ego += p->m_Ego;
        intelligence += p->m_Intelligence;
        flamboyance += p->m_Flamboyance;
    }
    // An empty squad divides by 1 rather than 0, and a sum of zero or less counts as 1.
    const float count = l_Squad->empty() ? 1.0f : static_cast<float>(l_Squad->size());
    auto average = [count](int sum) { return static_cast<float>(sum <= 0 ? 1 : sum) / count; };
    const float deviation = std::fabs(50 - average(ego)) + std::fabs(50 - average(intelligence)) +
                            std::fabs(50 - average(flamboyance));
    // The floor of 1 keeps the score from going negative when the three deviations add up to 150
    // or more; the result then truncates to 0.
    const float v = std::max(150 - deviation, 1.0f);
    return static_cast<int>(v / 3 * 2);
}

// Plain average of one trait: 1 is ego, 2 intelligence, 3 flamboyance. Another trait number adds
// nothing and yields 0, while a missing or empty squad yields 50.
float TClub::GetPersonalityBalance(int trait) const
{
    if (!l_Squad || l_Squad->empty()) return 50;
    float sum = 0;
    for (const TPersonPtr& p : *l_Squad) {
        if (trait == 1) sum += static_cast<float>(p->m_Ego);
        else if (trait == 2) sum += static_cast<float>(p->m_Intelligence);
        else if (trait == 3) sum += static_cast<float>(p->m_Flamboyance);
    }
    return sum / static_cast<float>(l_Squad->size());
}

// Harmony is the mean of the three trait averages themselves, not their distance from 50, so it
// rises with the traits. It becomes 50 when there is no squad.
int TClub::UpdateHarmony()
{
    m_Harmony = (GetPersonalityBalance(1) + GetPersonalityBalance(3) + GetPersonalityBalance(2)) / 3;
    return 0;
}

// Besides returning the average, this stores in each counted player the rating for the place he is
// selected in, so a call changes the squad.
float TClub::GetAverageRatingOfTeam()
{
    if (!l_Squad) return 0;
    const TFormation formation = m_Formation ? *m_Formation : TFormation();
    int total = 0;
    for (const TPersonPtr& p : *l_Squad) {
        if (p->m_SelectionNo >= 11) continue;
        const float r = p->GetRatingByPosition(formation.GetPosFromSelectionNo(p->m_SelectionNo),
                                               formation.GetSideFromSelectionNo(p->m_SelectionNo));
        p->m_SelectionRating = r;
        // The running total is cut to a whole number after each player: 70.6 twice gives 70, then
        // 140.
        total = static_cast<int>(static_cast<float>(total) + r);
    }
    // The divisor is 11 however many are selected, so gaps pull the figure down: ten players at 66
    // average 60. The division drops the fraction.
    return static_cast<float>(total / 11);
}

float TClub::GetAverageEnergyOfTeam() const
{
    if (!l_Squad) return 0;
    int total = 0;
    for (const TPersonPtr& p : *l_Squad) {
        if (p->m_SelectionNo < 11) total = static_cast<int>(static_cast<float>(total) + p->m_EnergyF);
    }
    return static_cast<float>(total / 11);
}

// Uses the same fixed divisor of 11 as the rating and energy averages, so an incomplete eleven
// lowers the result.
float TClub::GetAverageConsistencyOfTeam() const
{
    if (!l_Squad) return 0;
    int total = 0;
    for (const TPersonPtr& p : *l_Squad) {
        if (p->m_SelectionNo < 11) total += p->m_AbConsistency;
    }
    return static_cast<float>(total / 11);
}

int TClub::CountFirstTeam() const
{
    int count = 0;
    if (l_Squad) {
        for (const TPersonPtr& p : *l_Squad) count += p->m_SelectionNo < 11 ? 1 : 0;
    }
    return count;
}

// Substitutes hold selection numbers 11 to 15; the numbers below 11 are the first team.
int TClub::CountSubs() const
{
    int count = 0;
    if (l_Squad) {
        for (const TPersonPtr& p : *l_Squad) count += p->m_SelectionNo >= 11 && p->m_SelectionNo <= 15 ? 1 : 0;
    }
    return count;
}

int TClub::CheckSquadForEligibility()
{
    WriteLog("CheckSquadForEligibility");
    if (!l_Squad) return 0;
    for (const TPersonPtr& p : *l_Squad) {
        // Only selected players, numbered below 16, are tested. 99 lies outside both the eleven
        // and the bench, so the place becomes vacant and nobody is moved up into it here.
        if (p->m_SelectionNo < 16 && p->ElegibleToPlay(0, m_NationalTeam) == 0) p->m_SelectionNo = 99;
    }
    return 0;
}

// Puts the user's player into a first-team slot chosen from his position and side, swapping with
// whoever holds it. He also goes first in the free kick, corner and penalty orders.
int TClub::PutHumanPlayerInTrainingTeam()
{
    if (!l_Squad) return 0;
    TPersonPtr me;
    for (const TPersonPtr& p : *l_Squad) {
        if (p->m_Id == gMyPersonId && gMyPersonId != 0) {
            me = p;
            p->m_FreeKickOrder = p->m_CornerOrder = p->m_PenaltyOrder = 0;
        } else if (p->m_Club == gMyClubId) {
            // Only team-mates from the user's own club go to the back of the orders; players of
            // other clubs in this squad keep theirs.
            p->m_FreeKickOrder = p->m_CornerOrder = p->m_PenaltyOrder = 99;
        }
    }
    if (!me) return 0;
    // Sides 0, 3 and 4 take the left-hand slot of a pair. A player of position 5 on side 0 gets
    // slot 5, on another side outside these three slot 7.
    const bool left = me->m_Side == 0 || me->m_Side == 3 || me->m_Side == 4;
    int slot = -1;
    switch (me->m_Position) {
    case 1: slot = 0; break;
    case 2:
    case 3: slot = left ? 2 : 3; break;
    case 4:
    case 5:
    case 6: slot = left ? 5 : 7; break;
    case 7:
    case 8: slot = 9; break;
    // An unknown position leaves the selection alone, though the set-piece orders have already
    // changed.
    default: return 0;
    }
    // His old number is kept before it is overwritten, as the displaced player takes it: moving
    // from 13 to slot 9 sends the holder of 9 to 13.
    const int former = me->m_SelectionNo;
    for (const TPersonPtr& p : *l_Squad) {
        if (p != me && p->m_SelectionNo == slot) p->m_SelectionNo = former;
    }
    me->m_SelectionNo = slot;
    return 0;
}

int TClub::CheckIfSelectedForMatch()
{
    if (gMyClassification != 0) return 0;
    const TPersonPtr me = gMyPersonId != 0 ? SelectPersonFromSquadById(gMyPersonId) : nullptr;
    if (!me) {
        // Only a national team asks the question, and only the answer 0 simulates the match.
        if (m_NationalTeam && AskClubQuestion("CMESSAGE_PREMATCH_NOTSELECTED") == 0) SimulateUnwatchedMatch();
        return 0;
    }
    if (me->m_Alcohol > 90) {
        ShowPersonMessage("CMESSAGE_PREMATCH_DRUNK", "");
        ChangeClubRelationship(1, -10);
    }
    // Outside 0 to 15 he is not in the match squad. The reasons are tested separately, so several
    // messages may appear, or none; a starter, 0 to 10, gets no selection message.
    if (me->m_SelectionNo < 0 || me->m_SelectionNo > 15) {
        if (me->GetCurrentBan() > 0) ShowPersonMessage("CMESSAGE_PREMATCH_BANNED", "");
        if (me->m_Confidence < 40) ShowPersonMessage("CMESSAGE_PREMATCH_CONFIDENCE", "");
        if (GetDbFloat("relationship", "relations", 1) < 20) ShowPersonMessage("CMESSAGE_PREMATCH_BOSSRELATIONSHIP", "");
    } else if (me->m_SelectionNo >= 11) {
        ShowPersonMessage("CMESSAGE_PREMATCH_ONBENCH", "");
    }
    return 0;
}

int TClub::SetInternationalSelection(int julianDay)
{
    if (!l_Squad) return 0;
    // The batch spans the whole squad. If one is already open, this joins it and the outer commit
    // ends it.
    gDB.Query("BEGIN;");
    for (const TPersonPtr& p : *l_Squad) {
        p->m_InternationalSelection = julianDay;
        p->UpdateStats(0, 3);
        if (p->m_Id == gMyPersonId && gMyPersonId != 0) {
            TNewsItem::Create(4, "CNEWS_INTSELECTION", gMyPersonId, 0, 0, 0, std::nullopt, 0, 0, 0, 3, 0.0f, "", 1);
        }
    }
    gDB.Query("COMMIT;");
    return 0;
}
