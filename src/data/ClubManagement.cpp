// The computer's team management: captain, set-piece takers, the starting eleven from the formation and the
// bench; in a 3D match its substitutions and formation changes; and the position a club most needs.
#include <algorithm>

#include "base/CareerOptions.h"
#include "base/Localisation.h"
#include "base/TextHelpers.h"
#include "base/UserIdentity.h"
#include "data/Club.h"
#include "data/ClubLinks.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "players/TPlayer.h"
#include "shell/ScreenMessage.h"

namespace {

// The sort reads its key and side from two globals, which stay set after the call, and it reorders
// the squad list itself. A walk that follows depends on the order left here, so nothing may sort
// in between.
void SortSquad(TPersonList& squad, int mode, int side)
{
    gPersonSortMode = mode;
    gPersonSortSide = side;
    SortPersonList(squad, false);
}

// Gives selection number n to the best-sorted unselected member who may play; false when nobody may.
bool PickUnselected(TPersonList& squad, int n, int nationalTeam)
{
    for (const TPersonPtr& p : squad) {
        // 99 means not yet selected, so the numbers must be reset to 99 before a fresh pick. The
        // first hit wins, which makes the current sort order the whole ranking.
        if (p->m_SelectionNo == 99 && p->ElegibleToPlay(0, nationalTeam) == 1) {
            p->m_SelectionNo = n;
            return true;
        }
    }
    return false;
}

std::string WithClubName(const std::string& key, const std::string& club)
{
    std::string text = GetLocaleText(key);
    const std::string placeholder = "$club";
    // The search resumes behind the inserted name, so a club whose own name contained the
    // placeholder would not be expanded again and the loop always ends.
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + club.size()))
        text.replace(at, placeholder.size(), club);
    return text;
}

// Neighbouring positions a substitute may cover, by the position of the player going off.
std::vector<int> NeighbourPositions(int position)
{
    switch (position) {
    case 2: return {3, 4};
    case 3: return {2, 4};
    case 4: return {3, 5};
    case 5: return {4, 6};
    case 6: return {6, 7};
    case 7: return {6, 8};
    case 8: return {7};
    default: return {};
    }
}

} // namespace

// Scores the eleven by age plus half of the better of two pairs of traits, and marks the highest.
// Age 30, aggression 60, determination 80, intelligence 50 and ego 70 give 30 + 40 + 35 = 105.
// Returns the captain's id, or 0 without one.
int TClub::SelectCaptain()
{
    if (!l_Squad) return 0;
    TPersonPtr captain;
    int best = 0;
    for (const TPersonPtr& p : *l_Squad) {
        // Cleared before the selection test, so a former captain now on the bench loses the mark
        // too.
        p->m_MatchCaptain = 0;
        if (p->m_SelectionNo < 0 || p->m_SelectionNo > 10) continue;
        const int score = p->GetAge() + std::max(p->m_AbAggression / 2, p->m_AbDetermination / 2) +
                          std::max(p->m_Intelligence / 2, p->m_Ego / 2);
        // On a tie the member earlier in the list stays captain.
        if (score > best) {
            best = score;
            captain = p;
        }
    }
    if (!captain) return 0;
    captain->m_MatchCaptain = 1;
    return captain->m_Id;
}

// Numbers the squad in stages that each take the best person still at 99: 0 the keeper, then the
// formation's cells from defence to attack, 11 to 15 the bench, 16 and up the rest. The order
// matters, because each pick shrinks the choice of the next. The squad list stays in the order of
// the last sort.
int TClub::ComPickTeam(int write)
{
    if (!l_Squad) {
        WriteLog("Not l_Squad");
        return 0;
    }
    WriteLog("ComPickTeam");
    TPersonList& squad = *l_Squad;
    for (const TPersonPtr& p : squad) {
        p->m_SelectionNo = 99;
        p->m_FreeKickOrder = p->m_CornerOrder = p->m_PenaltyOrder = 99;
    }
    // Free kicks, corners and penalties are ranked one after the other over the whole squad,
    // before the eleven is known. Each gets orders 1 to 5; everyone else keeps 99.
    for (int mode : {34, 35, 36}) {
        SortSquad(squad, mode, gPersonSortSide);
        int order = 1;
        for (const TPersonPtr& p : squad) {
            if (order > 5) break;
            // An injured member is passed over without using up an order, so the five places go to
            // the next ones.
            if (p->m_InjuryLength != 0) continue;
            int& slot = mode == 34 ? p->m_FreeKickOrder : mode == 35 ? p->m_CornerOrder : p->m_PenaltyOrder;
            slot = order++;
        }
    }
    WriteLog("Pick keeper");
    SortSquad(squad, CFORMPOS_GOALKEEPER, CFORMSIDE_NONE);
    int n = PickUnselected(squad, 0, m_NationalTeam) ? 1 : 0;
    WriteLog("Pick 1st team");
    const TFormation grid = m_Formation ? *m_Formation : TFormation();
    static const int kKindByRow[5] = {CFORMPOS_DEFENCE, CFORMPOS_DEFENSIVEMIDFIELD, CFORMPOS_MIDFIELD,
                                      CFORMPOS_ATTACKINGMIDFIELD, CFORMPOS_ATTACK};
    // Cells run row by row from defence forward, so low numbers land at the back: four defensive
    // cells normally take 1 to 4. CheckComManagement relies on this when it reads numbers below 5
    // as defenders and 8 to 10 as attackers.
    for (int cell = 0; cell < CFORMATION_CELLS; ++cell) {
        if (grid.m_TacPos[static_cast<size_t>(cell)] != 1) continue;
        const int column = cell % CFORMATION_COLUMNS;
        // Columns 0 and 1 count as left, 2 to 4 as centre, the others as right.
        const int side = column < 2 ? CFORMSIDE_LEFT : column < 5 ? CFORMSIDE_CENTRE : CFORMSIDE_RIGHT;
        SortSquad(squad, kKindByRow[cell / CFORMATION_COLUMNS], side);
        // The number advances only when somebody took it, so the eleven has no gaps.
        if (PickUnselected(squad, n, m_NationalTeam)) ++n;
    }
    WriteLog("Pick subs");
    static const int kBenchKinds[5] = {CFORMPOS_GOALKEEPER, CFORMPOS_DEFENCE, CFORMPOS_MIDFIELD, CFORMPOS_ATTACK,
                                       CFORMPOS_ANY};
    const int size = static_cast<int>(squad.size());
    // 11 is sorted for a keeper, 12 a defender, 13 a midfielder, 14 an attacker and 15 anyone.
    // From 16 on the order of 15 is kept. Members who may not play stay at 99.
    for (int number = 11; number < size; ++number) {
        if (number < 16) SortSquad(squad, kBenchKinds[number - 11], CFORMSIDE_NONE);
        PickUnselected(squad, number, m_NationalTeam);
    }
    if (write != 0) UpdateSquadSelectionNos();
    return 0;
}

// Finds the thinnest position by raising a required depth n from 1 to 5 and taking the first count
// that falls short. With two of everything but one centre back, depth 1 passes and depth 2 asks
// for position 3, side 2.
int TClub::UpdateRequiredPosition()
{
    if (!l_Squad) return 0;
    int keepers = 0, centreBacks = 0, leftBacks = 0, rightBacks = 0, holding = 0;
    int leftMid = 0, centreMid = 0, rightMid = 0, attackingMid = 0, forwards = 0;
    // The second pass counts second positions, so one person can fill two needs.
    for (int pass = 0; pass < 2; ++pass) {
        for (const TPersonPtr& p : *l_Squad) {
            const int position = pass == 0 ? p->m_Position : p->m_SecondPosition;
            const int side = p->m_Side;
            switch (position) {
            case 1: ++keepers; break;
            case 2: ++centreBacks; break;
            case 3:
                if (IsSideCentre(side)) ++centreBacks;
                if (IsSideLeft(side)) ++leftBacks;
                if (IsSideRight(side)) ++rightBacks;
                break;
            case 4:
            case 5:
            case 6:
                // Positions 4 and 6 have a count of their own and also count by side with the
                // other midfielders.
                if (position == 4) ++holding;
                if (position == 6) ++attackingMid;
                if (IsSideLeft(side)) ++leftMid;
                if (IsSideCentre(side)) ++centreMid;
                if (IsSideRight(side)) ++rightMid;
                break;
            case 7:
            case 8: ++forwards; break;
            default: break;
            }
        }
    }
    for (int n = 1; n <= 5; ++n) {
        // The order of the entries settles which need comes first at equal depth. Holding and
        // attacking midfielders are compared with n - 1, so they are first asked for at depth 2.
        // In the back and midfield entries side 0 is left, 1 right and 2 centre.
        const std::pair<bool, std::pair<int, int>> tests[] = {
            {keepers < n, {1, 0}},      {centreBacks < n, {3, 2}}, {centreMid < n, {5, 2}},
            {forwards < n, {7, 2}},     {leftBacks < n, {3, 0}},   {rightBacks < n, {3, 1}},
            {leftMid < n, {5, 0}},      {rightMid < n, {5, 1}},    {holding < n - 1, {4, 2}},
            {attackingMid < n - 1, {6, 2}},
        };
        for (const auto& [holds, need] : tests) {
            if (!holds) continue;
            m_Pos_Priority = need.first;
            m_Side_Priority = need.second;
            return 0;
        }
    }
    // With every depth met, the priorities keep their previous values.
    return 0;
}

// One round of match management: substitutions first, then cover for a dismissed defender, then
// the formation. The match is refreshed once at the end for all of it.
int TClub::CheckComManagement(int goalsFor, int goalsAgainst, int possessionFor, int possessionAgainst)
{
    WriteLog("CheckComManagement");
    if (!l_Squad) return 0;
    // Must come before the first SubPerson, whose swap works on the ball state stored here.
    StoreMatchBallState();
    const TClubMatchView& match = gClubMatchView;
    bool substituted = false;
    std::string lastText;
    // A copy: a substitution changes numbers, not the list, but the walk must not depend on that.
    const TPersonList squad = *l_Squad;
    for (const TPersonPtr& p : squad) {
        // Tested for each person, because SubPerson raises m_SubsUsed during this walk.
        if (!p->m_Player || m_SubsUsed >= 3 || match.playStatus == 8) continue;
        // Only the eleven can go off, and a dismissed player cannot be replaced.
        if (p->m_SelectionNo >= 11 || p->m_MatchYellows >= 2 || p->m_MatchReds > 0) continue;
        // Injury or the player's own request counts at any minute and for the keeper too; the
        // tests below do neither.
        bool off = p->m_MatchInjured != 0 || p->m_Player->m_SubMeRequest != 0;
        if (!off && p->m_SelectionNo != 0 && ((m_SubsUsed < 2 && match.half == 2) || match.minute > 55)) {
            const float energy = p->m_EnergyF;
            const int rating = p->m_MatchRating;
            if (p->m_MatchSubbedOn == -1) {
                // The worse the rating, the more energy is demanded. At t = 20, energy 50 with
                // rating 4 goes off, since 50 < 60 and 4 < 5. For the user's own player on
                // difficulty 1, t is 10 and the same figures keep him on.
                float t = 20;
                if (p->m_Id == gMyPersonId && gMyPersonId != 0) t = gDifficulty == 1 ? 10.0f : gDifficulty == 2 ? 15.0f : 20.0f;
                off = energy < t || (energy < 2 * t && rating < 6) || (energy < 3 * t && rating < 5) ||
                      (energy < 4 * t && rating < 4);
            } else {
                // Somebody who came on as a substitute is held to a much lower bar. This also
                // covers one brought on earlier in this same walk.
                off = energy < 5 || rating < 3;
            }
            if (!off && p->m_AbAggression > 60 && p->m_MatchYellows >= 1) off = Rand(1, 30) == 1;
        }
        if (!off) continue;
        const std::string text = SubPerson(p);
        if (!text.empty()) {
            lastText = text;
            substituted = true;
        }
    }
    // A defender sent off: an attacker drops into his place.
    for (const TPersonPtr& p : *l_Squad) {
        // After the switch the dismissed player holds a number from 8 to 10, so the next round
        // does not move anyone for him again.
        if (!p->m_Player || p->m_SelectionNo >= 5 || p->m_MatchReds == 0) continue;
        if (p->m_SelectionNo >= 1) {
            for (const TPersonPtr& q : *l_Squad) {
                if (q->m_SelectionNo > 7 && q->m_SelectionNo <= 10 && q->m_MatchReds == 0) {
                    SwitchPositions(p->m_SelectionNo, q->m_SelectionNo);
                    break;
                }
            }
        }
        break;
    }
    if (substituted) {
        TScreenMessage::Create(WithClubName("CMESSAGE_SUBSTITUTION", m_Name) + "  " + lastText, 10, 3,
                               match.screenWidth, possessionFor < possessionAgainst ? 130 : 100, 0, 0, -2);
    }
    const bool changed = CheckComTacticalChange(goalsFor, goalsAgainst, possessionFor, possessionAgainst) == 1;
    if (substituted || changed) RefreshMatchAfterClubChange();
    return 0;
}

// Exchanges two selection numbers in one walk. The else matters: without it a person just changed
// from a to b would be changed straight back.
int TClub::SwitchPositions(int a, int b)
{
    if (!l_Squad) return 0;
    for (const TPersonPtr& p : *l_Squad) {
        if (p->m_SelectionNo == a) p->m_SelectionNo = b;
        else if (p->m_SelectionNo == b) p->m_SelectionNo = a;
    }
    return 0;
}

// Replaces a player from the bench, trying the same position, then a neighbouring one, then keeper
// for keeper or outfielder for outfielder, then anybody. Returns the text for the screen message,
// or an empty string with nothing changed when the bench is empty.
std::string TClub::SubPerson(const TPersonPtr& off)
{
    WriteLog("SubPerson");
    if (!l_Squad || !off) return "";
    TPersonList bench;
    for (const TPersonPtr& p : *l_Squad) {
        if (p->m_SelectionNo >= 11 && p->m_SelectionNo <= 15) bench.push_back(p);
    }
    auto first = [&bench](auto test) -> TPersonPtr {
        for (const TPersonPtr& p : bench) {
            if (test(*p)) return p;
        }
        return nullptr;
    };
    TPersonPtr on = first([&](const TPerson& p) { return p.m_Position == off->m_Position; });
    if (!on) {
        const std::vector<int> near = NeighbourPositions(off->m_Position);
        on = first([&](const TPerson& p) { return std::find(near.begin(), near.end(), p.m_Position) != near.end(); });
    }
    if (!on) {
        const bool keeper = off->m_Position == 1;
        on = first([&](const TPerson& p) { return keeper ? p.m_Position == 1 : p.m_Position != 1; });
    }
    if (!on) on = first([](const TPerson&) { return true; });
    if (!on) return "";
    const int minute = gClubMatchView.minute;
    const int side = off->m_Player ? off->m_Player->m_team : 0;
    const int number = off->m_SelectionNo;
    ++m_SubsUsed;
    // 101, 102 or 103 puts him outside both the eleven and the bench, so he cannot be chosen
    // again. His old number was saved above for the man coming on.
    off->m_SelectionNo = 100 + m_SubsUsed;
    off->m_MatchSubbedOff = minute;
    off->UpdateDatabase(1);
    AddClubMatchStat(19, side, off->GetKnownName(), -1);
    on->m_SelectionNo = number;
    on->m_MatchSubbedOn = minute;
    on->m_MatchAppearance = 1;
    on->UpdateDatabase(1);
    AddClubMatchStat(12, side, on->GetKnownName(), -1);
    SwapMatchBallState(*off, *on);
    return off->GetInitialDotLastName() + " < " + on->GetInitialDotLastName();
}

// Chooses a direction from score, minute and possession, and returns 1 only if the formation
// really changed. Nothing happens before minute 25 or within 25 minutes of the last change.
int TClub::CheckComTacticalChange(int goalsFor, int goalsAgainst, int possessionFor, int possessionAgainst)
{
    const int minute = gClubMatchView.minute;
    if (!m_Formation || minute < 25 || minute < m_LastTacticalChange + 25) return 0;
    const int before = m_Formation->m_Id;
    // A lead after minute 70 is defended only when the opponent has over 10 more possession: 42
    // against 55 qualifies, 46 against 55 does not.
    if (goalsFor > goalsAgainst && minute > 70) {
        if (possessionAgainst - possessionFor > 10) GoDefensive();
    } else if (goalsAgainst - goalsFor >= 2 || (goalsFor < goalsAgainst && minute > 60)) {
        if (possessionAgainst - possessionFor > 10) GoAttacking();
        else GoModerate();
    } else {
        if (possessionFor - possessionAgainst > 10) return 0;
        if (minute > 50) GoModerate();
    }
    // The Go methods often leave the formation alone, so comparing ids tells whether to report a
    // change and restart the waiting time.
    if (m_Formation->m_Id == before) return 0;
    m_LastTacticalChange = minute;
    TScreenMessage::Create(WithClubName("CMESSAGE_FORMATION", m_Name) + " (" + m_Formation->m_Name + ")", 10, 3,
                           gClubMatchView.screenWidth, possessionFor < possessionAgainst ? 190 : 160, 0, 0, -2);
    return 1;
}

// One draw serves as both the chance and the formation to load. With three defenders 1 draw in 11
// acts, with four 3 in 11; otherwise nothing changes.
int TClub::GoAttacking()
{
    if (!m_Formation) return 0;
    const int draw = Rand(1, 11);
    const int defenders = m_Formation->m_Defenders;
    if ((draw == 1 && defenders == 3) || ((draw == 3 || draw == 4 || draw == 7) && defenders == 4))
        m_Formation->Load(draw);
    return 0;
}

int TClub::GoModerate()
{
    if (!m_Formation) return 0;
    const int draw = Rand(1, 11);
    const int defenders = m_Formation->m_Defenders;
    if ((draw == 2 && defenders == 3) ||
        ((draw == 5 || draw == 6 || draw == 7 || draw == 9 || draw == 10) && defenders == 4))
        m_Formation->Load(draw);
    return 0;
}

// Three defenders act on 5 draws in 11 and four on 3; with five or more only draw 11 loads
// anything.
int TClub::GoDefensive()
{
    if (!m_Formation) return 0;
    const int draw = Rand(1, 11);
    const int defenders = m_Formation->m_Defenders;
    if (((draw == 5 || draw == 6) && defenders == 3) || ((draw == 8 || draw == 10) && defenders < 5) || draw == 11)
        m_Formation->Load(draw);
    return 0;
}

int TClub::KeeperConcedes()
{
    // For the keeper, number 0, this counter holds the goals let in.
    if (TPersonPtr keeper = SelectPersonFromSquadBySelectionNo(0)) ++keeper->m_MatchGoals;
    return 0;
}

int TClub::UpdateMatchRatingAll(int minute, int score1, int score2, int side)
{
    if (!l_Squad) return 0;
    for (const TPersonPtr& p : *l_Squad) p->UpdateMatchRating(minute, score1, score2, side);
    return 0;
}
