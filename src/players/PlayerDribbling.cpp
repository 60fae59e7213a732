// The touches a player's destination gets after his formation or path step: the dribbler's line toward goal
// pushed off opponents and touchlines, the push itself, the drift toward the ball at restarts, runs into
// space, marking, and the back line's offside trap.
#include <algorithm>
#include <cmath>

#include "data/Club.h"
#include "data/Formation.h"
#include "data/Person.h"
#include "match/Match.h"
#include "players/PlayerMatch.h"
#include "players/TPlayer.h"

namespace {

const double kRad = 3.14159265358979323846 / 180.0;

int PersonId(const TPlayer& player) { return player.m_Person ? player.m_Person->m_Id : 0; }

float Scale() { return gMatchEngine && gMatchEngine->pitchscale != 0 ? gMatchEngine->pitchscale : 1.0f; }

// Needs an id above zero, so a player without a person is not taken for the holder of a free ball.
bool Controls(const TBall* ball, const TPlayer& player)
{
    return ball && ball->m_iControlledBy > 0 && ball->m_iControlledBy == PersonId(player);
}

} // namespace

// Multiplies once more than the exponent says, so pow(2, 2) is 8. DoRepulsion relies on this for
// its cube.
int TPlayer::pow(int base, int exponent)
{
    int result = base;
    for (int n = 0; n < exponent; ++n) result *= base;
    return result;
}

// Moves the target passed in, not the player, away from the point x, z as seen from where he
// stands. At strength 90 and a k of 3 the shift is 90 / 27, about 3.3.
int TPlayer::DoRepulsion(float x, float z, float& outX, float& outZ, double strength)
{
    const float px = GetX(), pz = GetZ();
    const float d = GetDistance2D(px, pz, x, z) / Scale();
    const double b = GetBearing(px, pz, x, z) * kRad;
    // The distance in yards over the body radius, so the push is full within one radius and falls with its cube.
    const int k = std::max(1, radius > 0 ? int(d / radius) : 1);
    const double force = strength / pow(k, 2);
    outX -= float(force * std::cos(b));
    outZ -= float(force * std::sin(b));
    return 0;
}

int TPlayer::DoDribbling()
{
    if (!gMatchEngine) return 0;
    const TMatchEngine& e = *gMatchEngine;
    const float px = GetX(), pz = GetZ();
    const float goalX = float(GetGoalX()), goalZ = float(GetGoalZ(1));
    // With a clear run the target is the goal itself and opponents are ignored. The touchline
    // pushes at the end still apply.
    if (CleanThrough()) {
        m_desX = goalX;
        m_desZ = goalZ;
    } else {
        const double toGoal = GetBearing(px, pz, goalX, goalZ) * kRad;
        m_desX = px + ScaleByPitch(5) * float(std::cos(toGoal));
        m_desZ = pz + ScaleByPitch(5) * float(std::sin(toGoal));
        const int opponents = GetOpponentTeam();
        const float near = ScaleByPitch(10);
        ForEachPlayer([&](TPlayer& other) {
            if (other.m_team != opponents || other.SelectionNo() >= 11 || other.m_state == CSTATE_SENTOFF) return false;
            const float ox = other.GetX(), oz = other.GetZ();
            // Each push is measured from his own position rather than from the moving target, so
            // the pushes add up the same in whatever order opponents come.
            if (GetDistance2D(px, pz, ox, oz) < near) DoRepulsion(ox, oz, m_desX, m_desZ, 90.0);
            return false;
        });
    }
    // Using his own z makes both pushes run purely along x. Midway between the lines they cancel
    // out, and near one of them its push dominates.
    DoRepulsion(float(e.SideLineL), pz, m_desX, m_desZ, 250.0);
    DoRepulsion(float(e.SideLineR), pz, m_desX, m_desZ, 250.0);
    return 0;
}

int TPlayer::Motion()
{
    if (IsKeeper()) return 0;
    // The drift is on for the first half of each six-second cycle: at 7000 ms he moves, at 4000 ms
    // he does not. The shared clock keeps all players in step.
    if (gMatchMillisecs % 6000 >= 3000) return 0;
    // Toward the ball: the stored direction is a heading, the negated bearing.
    const double toBall = -double(m_DirectionToBall) * kRad;
    m_desX += ScaleByPitch(5) * float(std::cos(toBall));
    m_desZ += ScaleByPitch(5) * float(std::sin(toBall));
    return 0;
}

int TPlayer::CheckDashSpace()
{
    if (!gMatchEngine || IsKeeper() || !m_Person) return 0;
    const TMatchEngine& e = *gMatchEngine;
    if (Controls(ActiveBall(), *this) || m_team != e.m_iAttackingTeam) return 0;
    const auto club = GetClub();
    if (!club || !club->m_Formation || club->m_Formation->GetRowFromSelectionNo(SelectionNo()) <= 0) return 0;
    float first = 0, second = 0;
    // Both angles lead forward, one to each side. The first tried leans toward the middle:
    // shooting toward positive z from x 20, 130 degrees cuts inside and 50 goes wide.
    if (GetShootingDirection() == 1) {
        first = m_desX > 0 ? 130.0f : 50.0f;
        second = m_desX <= 0 ? 130.0f : 50.0f;
    } else {
        first = m_desX < 0 ? 310.0f : 230.0f;
        second = m_desX >= 0 ? 310.0f : 230.0f;
    }
    const int opponents = GetOpponentTeam();
    for (const float angle : {first, second}) {
        const float x = m_desX + ScaleByPitch(10) * float(std::cos(angle * kRad));
        const float z = m_desZ + ScaleByPitch(10) * float(std::sin(angle * kRad));
        int nearestId = 0;
        // The first spot with no opponent within 5 is taken. If both are covered the formation
        // place stands.
        if (e.GetDistanceToNearestPlayer(x, z, 0, nearestId, opponents, 0, 0) > 5) {
            m_desX = x;
            m_desZ = z;
            return 0;
        }
    }
    return 0;
}

int TPlayer::CheckOffsideTrap(int attacking)
{
    if (!gMatchEngine || !m_Person) return 0;
    const int direction = GetShootingDirection();
    if (attacking == 0) {
        const auto club = GetClub();
        if (!club || !club->m_Formation || !club->l_Squad) return 0;
        const TFormation& formation = *club->m_Formation;
        const int selectionNo = SelectionNo();
        const int side = formation.GetSideFromSelectionNo(selectionNo);
        // The defending half of the trap concerns left and right backs alone, who line up with the
        // centre-backs found below.
        if (formation.GetPosFromSelectionNo(selectionNo) != CFORMPOS_DEFENCE ||
            (side != CFORMSIDE_LEFT && side != CFORMSIDE_RIGHT))
            return 0;
        // The deepest centre-back in his own half sets the line; one in the other half is no line.
        int line = 0;
        bool found = false;
        for (const auto& person : *club->l_Squad) {
            if (!person || !person->m_Player || person->m_SelectionNo >= 11) continue;
            const int n = person->m_SelectionNo;
            if (formation.GetPosFromSelectionNo(n) != CFORMPOS_DEFENCE ||
                formation.GetSideFromSelectionNo(n) != CFORMSIDE_CENTRE)
                continue;
            const int z = int(person->m_Player->GetZ());
            if (direction == -1 && z > line) line = z, found = true;
            if (direction == 1 && z < line) line = z, found = true;
        }
        if (!found) return 0;
        const float myZ = GetZ();
        // Acts on a full-back who is himself behind the line. Shooting toward positive z with
        // centre-backs at -30 and -22, the line is -30, so one at -36 is sent up to -30 and one at
        // -25 keeps his target.
        if ((direction == -1 && myZ > float(line)) || (direction == 1 && myZ < float(line))) m_desZ = float(line);
        return 0;
    }
    const TBall* ball = ActiveBall();
    if (attacking == 1 && m_OffSide && ball && ball->m_iControlledBy > 0 && m_NearestOpponentId > 0) {
        // An offside attacker is brought back to 5 scaled yards short of where his nearest
        // opponent is heading: 40 becomes 35 when shooting toward positive z at scale 1.
        if (const TPlayer* const opponent = PlayerById(m_NearestOpponentId))
            m_desZ = opponent->m_desZ - ScaleByPitch(5) * float(direction);
    }
    return 0;
}

int TPlayer::CheckMarking(int attacking)
{
    if (!gMatchEngine || attacking != 0 || m_NearestOpponentId <= 0 || IsKeeper()) return 0;
    const TBall* ball = ActiveBall();
    if (!ball) return 0;
    if (m_NearestOpponentId == ball->m_iSetPieceTaker || m_NearestOpponentId == ball->m_iSetPieceBuddy) return 0;
    // His own distances first: far from the ball or his goal he marks nobody, whoever the man is.
    if (m_DistanceToBall >= 50 || GetDistanceToByline(0) >= 30) return 0;
    const TPlayer* const man = PlayerById(m_NearestOpponentId);
    if (!man) return 0;
    // The man must be near the planned place, so that marking adjusts the formation instead of
    // pulling it apart.
    if (GetDistance2D(man->GetX(), man->GetZ(), m_desX, m_desZ) >= ScaleByPitch(10)) return 0;
    int nearestId = 0;
    // The returned distance is not used, just the id. Only the teammate nearest the man's
    // destination takes him, which keeps two defenders from marking the same opponent.
    gMatchEngine->GetDistanceToNearestPlayer(man->m_desX, man->m_desZ, 0, nearestId, m_team, 0, 0);
    if (nearestId != PersonId(*this)) return 0;
    m_desX = man->GetMetaX();
    // Stands 4 yards on his own goal's side of the man: with the man at z 20, shooting toward
    // positive z at scale 1, he goes to 16.
    m_desZ = man->GetMetaZ() - float(int(4 * GetShootingDirection() * gMatchEngine->pitchscale));
    // UpdateDestination has no case for this state, so its default branch keeps sending him
    // through the formation step, where marking is judged again.
    m_state = CSTATE_MARKING;
    return 0;
}
