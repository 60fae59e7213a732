// Substitutions of the simulated match: a player taken off and the best-fitting unused substitute of his
// club brought on in his place, at most three a club.
#include "career/SimulatedSubs.h"

#include <string>

#include "career/SimulatedMatch.h"
#include "data/Club.h"
#include "data/Formation.h"
#include "data/Person.h"
#include "match/MatchEngine.h"
#include "platform/Log.h"

namespace {

// Attack is the one code that takes two position numbers, 7 and 8. Position 2 answers to no code.
bool PositionFits(int position, int positionCode)
{
    switch (positionCode) {
    case CFORMPOS_GOALKEEPER: return position == 1;
    case CFORMPOS_DEFENCE: return position == 3;
    case CFORMPOS_DEFENSIVEMIDFIELD: return position == 4;
    case CFORMPOS_MIDFIELD: return position == 5;
    case CFORMPOS_ATTACKINGMIDFIELD: return position == 6;
    case CFORMPOS_ATTACK: return position == 7 || position == 8;
    default: return false;  // nobody is wanted for a place off the grid
    }
}

} // namespace

// The secondary position counts as much as the primary: a player with 5 and 3 suits both midfield
// and defence.
int FitsPositionCode(const TPerson& person, int positionCode)
{
    return PositionFits(person.m_Position, positionCode) || PositionFits(person.m_SecondPosition, positionCode);
}

// Sides 0, 1 and 2 suit only left, right and centre; 3 is left or right, 4 left or centre, 5
// centre or right, and 6 suits all three.
int FitsSideCode(const TPerson& person, int sideCode)
{
    const int side = person.m_Side;
    switch (sideCode) {
    case CFORMSIDE_LEFT: return side == 0 || side == 3 || side == 4 || side == 6;
    case CFORMSIDE_CENTRE: return side == 2 || side == 4 || side == 5 || side == 6;
    case CFORMSIDE_RIGHT: return side == 1 || side == 3 || side == 5 || side == 6;
    default: return 0;
    }
}

int DoSub(TPerson& leaving, TClub& club, int minute, int live, int side)
{
    // Refused before anything changes, so the player keeps his place number.
    if (club.m_SubsUsed >= kMaxSubstitutions) return 0;
    WriteLog("DoSub: " + std::to_string(club.m_Id));
    WriteLog("Player: " + std::to_string(leaving.m_Id));
    const TFormation formation = club.m_Formation ? *club.m_Formation : TFormation();
    // Both codes are looked up by the leaving player's place number, so they must be read before
    // that number is overwritten below.
    const int requiredPosition = formation.GetPosFromSelectionNo(leaving.m_SelectionNo);
    const int requiredSide = formation.GetSideFromSelectionNo(leaving.m_SelectionNo);
    WriteLog("requiredposition = " + std::to_string(requiredPosition));
    WriteLog("requiredside = " + std::to_string(requiredSide));

    const int place = leaving.m_SelectionNo;
    // The first player off gets 100, the next 101, then 102, as m_SubsUsed goes up only once a
    // substitute has come on.
    leaving.m_SelectionNo = 100 + club.m_SubsUsed;
    leaving.m_MatchSubbedOff = minute;
    if (live && gMatchEngine) gMatchEngine->AddStat(19, side, leaving.GetKnownName(), minute);

    if (!club.l_Squad) return 0;
    // Squad order decides between equally suitable substitutes.
    const auto firstAvailable = [&](auto&& qualifies) -> TPerson* {
        for (const TPersonPtr& person : *club.l_Squad) {
            if (person && IsAvailableSub(*person) && qualifies(*person)) return person.get();
        }
        return nullptr;
    };
    // Each pass is looser than the last. For a left-sided attack place, a forward of side 0 is
    // taken here, while one of side 1 has to wait for the next pass.
    TPerson* on = firstAvailable([&](const TPerson& p) {
        return FitsPositionCode(p, requiredPosition) && FitsSideCode(p, requiredSide);
    });
    if (!on) on = firstAvailable([&](const TPerson& p) { return FitsPositionCode(p, requiredPosition) != 0; });
    // A goalkeeper fills an outfield place only when the bench holds nobody else.
    if (!on) on = firstAvailable([](const TPerson& p) { return p.m_Position != 1; });
    if (!on) on = firstAvailable([](const TPerson&) { return true; });
    // Nobody left on the bench: the club plays one short.
    if (!on) return 0;

    // Counted only now, so a player who goes off unreplaced uses up none of the three.
    ++club.m_SubsUsed;
    on->m_MatchSubbedOn = minute;
    on->m_MatchAppearance = 1;
    on->m_SelectionNo = place;
    on->m_MatchRating = 6;
    if (live && gMatchEngine) gMatchEngine->AddStat(12, side, on->GetKnownName(), minute);
    return on->m_Id;
}
