// What a match player asks of the pitch: his sides and goals, distances and directions to the ball, goals and
// lines, keepers holding the ball, destinations kept on the pitch, and what he is doing (on his feet,
// kicking, heading, throwing, celebrating, diving, in a box, walking or running).
#include <algorithm>
#include <cmath>

#include "base/FrameClock.h"
#include "data/Club.h"
#include "data/Person.h"
#include "match/Match.h"
#include "match/MatchEngine.h"
#include "players/PlayerMatch.h"
#include "players/TPlayer.h"

// Answers questions about position and posture for the rest of the player code, from the match
// engine, the active ball and the mesh's animation. Coordinates and pitch lines stay in scaled
// units, while the distance methods divide by the pitch scale and so give yards. Which goal is
// whose comes from GetShootingDirection, which GetGoalZ and the methods built on it follow when
// the half changes. Most methods only read, but CheckKeeperHoldingBall and PlayerCelebrating may
// change m_state, and the nearest-opponent search leaves its man in m_NearestOpponentAheadId.
int PlayStatusNow() { return gMatchEngine ? gMatchEngine->PlayStatus : 0; }

float StepFactor() { return float(GetTimeFactor()); }

namespace {

// The distances below are divided by this, so a missing engine or a zero scale becomes 1 instead
// of a division by zero.
float Scale() { return gMatchEngine && gMatchEngine->pitchscale != 0 ? gMatchEngine->pitchscale : 1.0f; }

bool PersonControls(const TBall* ball, const TPlayer& player)
{
    // The test for an id above 0 keeps a ball nobody controls from matching a person whose id is
    // 0.
    return ball && player.m_Person && ball->m_iControlledBy > 0 && ball->m_iControlledBy == player.m_Person->m_Id;
}

} // namespace

// Mode 0 measures to where the ball is, mode 1 to its resting point. No ball or another mode gives
// 0, which a caller cannot tell from standing on the ball.
float TPlayer::GetDistanceToBall(int mode) const
{
    const TBall* ball = ActiveBall();
    if (!ball) return 0.0f;
    if (mode == 0) return DistanceToBallFrom(GetX(), GetZ(), ball->GetX(), ball->GetZ());
    if (mode == 1) return DistanceToBallFrom(GetX(), GetZ(), ball->GetMetaX(), ball->GetMetaZ());
    return 0.0f;
}

float TPlayer::DistanceToBallFrom(float x, float z, float toX, float toZ) { return GetDistance2D(x, z, toX, toZ) / Scale(); }

float TPlayer::GetDistanceFromGoal(int which) const { return DistanceFromGoalAt(which, GetX(), GetZ()); }

float TPlayer::DistanceFromGoalAt(int which, float x, float z) const
{
    return GetDistance2D(x, z, float(GetGoalX()), float(GetGoalZ(which))) / Scale();
}

int TPlayer::GetDirectionToBall(int mode) const
{
    const TBall* ball = ActiveBall();
    if (!ball) return 0;
    if (mode == 0) return DirectionToBallFrom(GetX(), GetZ(), ball->GetX(), ball->GetZ());
    if (mode == 1) return DirectionToBallFrom(GetX(), GetZ(), ball->GetMetaX(), ball->GetMetaZ());
    return 0;
}

int TPlayer::DirectionToBallFrom(float x, float z, float toX, float toZ)
{
    // A bearing clear inside degree k truncates to -k without the arctangent.
    const int k = ClearWholeDegree(double(toX - x), double(toZ - z));
    // The cast cuts toward zero, so a bearing of 37.8 gives -37, the same answer as the shortcut
    // with k = 37. A negative k means the shortcut could not decide.
    return k >= 0 ? -k : int(-GetBearing(x, z, toX, toZ));
}

int TPlayer::GetGoalX() const { return 0; }

// 1 asks for the goal he attacks, 0 for the one he defends. Team 1 in the first half shoots in
// direction 1, so 1 gives GoalLine1, the line with the higher z, and 0 gives GoalLine2.
int TPlayer::GetGoalZ(int which) const
{
    if (!gMatchEngine) return 0;
    const int direction = GetShootingDirection();
    if (direction == 0) return 0;
    if (which == 1) return direction > 0 ? gMatchEngine->GoalLine1 : gMatchEngine->GoalLine2;
    if (which == 0) return direction > 0 ? gMatchEngine->GoalLine2 : gMatchEngine->GoalLine1;
    return 0;
}

int TPlayer::GetGoalside() const
{
    const TBall* ball = ActiveBall();
    if (!ball || !gMatchEngine) return 0;
    return GoalsideAt(GetZ(), ball->GetZ());
}

int TPlayer::GoalsideAt(float z, float ballZ) const
{
    if (!gMatchEngine) return 0;
    // Half 3 uses one test for both teams, whatever direction they shoot in.
    if (gMatchEngine->half == 3) return z < ballZ ? 1 : 0;
    const bool below = GetShootingDirection() > 0;
    if (m_team != 1 && m_team != 2) return 0;
    // A side shooting toward higher z defends the lower goal, so its player is goalside when his z
    // is below the ball's. Level with the ball is not goalside.
    return (below ? z < ballZ : z > ballZ) ? 1 : 0;
}

std::shared_ptr<TClub> TPlayer::GetClub() const
{
    if (!gMatchEngine) return nullptr;
    if (m_team == 1) return gMatchEngine->Club1;
    if (m_team == 2) return gMatchEngine->Club2;
    return nullptr;
}

int TPlayer::GetShootingDirection() const
{
    if (!gMatchEngine || (m_team != 1 && m_team != 2)) return 0;
    // In half 3 the direction follows the attacking team, not the team number, so it turns round
    // whenever m_iAttackingTeam changes.
    if (gMatchEngine->half == 3) return m_team == gMatchEngine->m_iAttackingTeam ? 1 : -1;
    const int firstHalf = m_team == 1 ? 1 : -1;
    return gMatchEngine->half == 2 ? -firstHalf : firstHalf;
}

int TPlayer::GetRunningDirection() const { return GetMyDirection() >= 180 ? 1 : -1; }

float TPlayer::GetDistanceToByline(int which) const
{
    // Measured along z alone: a player out by the corner is as near the byline as one in front of
    // the posts.
    return std::fabs(float(GetGoalZ(which)) - GetZ()) / Scale();
}

float TPlayer::GetDistanceToSideLine(int which) const
{
    if (!gMatchEngine) return 0.0f;
    const float line = float(which == 0 ? gMatchEngine->SideLineR : gMatchEngine->SideLineL);
    return std::fabs(line - GetX()) / Scale();
}

int TPlayer::GetOpponentTeam() const { return m_team == 1 ? 2 : (m_team == 2 ? 1 : 0); }

// More than a question: a keeper found holding the ball in his box is also put into the dribbling
// state. One who is still diving, landing or getting up keeps his state, so the save is not cut
// short.
int TPlayer::CheckKeeperHoldingBall()
{
    const TBall* ball = ActiveBall();
    if (!IsKeeper() || PlayStatusNow() != 1 || !PersonControls(ball, *this)) return 0;
    if (!PlayerInBox()) return 0;
    if (!KeeperDiving()) m_state = CSTATE_DRIBBLING;
    return 1;
}

int TPlayer::CheckEitherKeeperHasBall()
{
    const TBall* ball = ActiveBall();
    if (!ball || ball->m_iControlledBy <= 0) return 0;
    // Without a handle: the steps ask this many times each.
    const TPlayer* holder = PlayerById(ball->m_iControlledBy);
    return holder && holder->IsKeeper() ? 1 : 0;
}

// A 1 makes CheckKeeperDiveCPU give up the save. It comes from where the keeper stands or from who
// kicked the ball last.
int TPlayer::CheckBackPass() const
{
    const TBall* ball = ActiveBall();
    if (!IsKeeper() || PlayStatusNow() != 1 || !ball || !gMatchEngine) return 0;
    const TMatchEngine& e = *gMatchEngine;
    const float margin = ScaleByPitch(2), x = GetX(), z = GetZ();
    // The margin shrinks the box by two yards at its sides and front, so a keeper one yard inside
    // an edge already counts as outside.
    if (x < e.PenBoxL + margin || x > e.PenBoxR - margin) return 1;
    if (z > e.PenBoxD2 - margin && z < e.PenBoxD1 + margin) return 1;
    const int kickType = ball->m_iLastKickType;
    if (kickType == 5 || kickType == 6 || kickType == 7) return 0;
    const TPlayerPtr kicker = SelectPlayerById(ball->m_iLastKickedBy);
    // His own last kick does not count, nor does one whose kicker cannot be found.
    return kicker && kicker.get() != this && kicker->m_team == m_team ? 1 : 0;
}

int TPlayer::ValidatePitchPosition(float& px, float& pz, int margin) const
{
    if (!gMatchEngine) return 0;
    const TMatchEngine& e = *gMatchEngine;
    // The plain reads first: asked twice a step for every player.
    if (m_state == CSTATE_SENTOFF || e.PlayStatus == 9 || e.PlayStatus == 7 || e.challenge_type == 2) return 0;
    if (IsKeeper() || (m_Person && m_Person->m_MatchInjured)) return 0;
    // Whoever controls the ball at a set piece may stand on or behind a line, so his destination
    // is left as it is.
    if (e.SetPiece() && PersonControls(ActiveBall(), *this)) return 0;
    // ScaleByPitch's product with the engine there.
    const float m = float(margin) * e.pitchscale;
    // std::clamp needs its lower bound not to exceed the upper. The max keeps that true when the
    // margin is wider than half the pitch.
    px = std::clamp(px, e.SideLineL + m, std::max(e.SideLineL + m, e.SideLineR - m));
    pz = std::clamp(pz, e.GoalLine2 + m, std::max(e.GoalLine2 + m, e.GoalLine1 - m));
    return 0;
}

int TPlayer::CleanThrough() const
{
    bool found = false;
    float nearest = 0;
    const int opponents = GetOpponentTeam();
    ForEachPlayer([&](TPlayer& other) {
        if (other.m_team != opponents || other.IsKeeper() || other.SelectionNo() >= 11) return false;
        const float distance = float(int(other.m_DistanceToGoalOwn));
        if (!found || distance < nearest) nearest = distance;
        found = true;
        return false;
    });
    if (!found) return 0;
    // An opponent up to a yard and a half nearer the goal still counts as level. From 20, a
    // defender at 19.4 is cut to 19, which is above 18.5, so the way is clear; one at 18 blocks
    // it. With no outfield opponent found the answer is 0.
    return nearest > m_DistanceToGoalOpp - 1.5f ? 1 : 0;
}

float TPlayer::GetDistanceOfNearestOpponentAhead(const std::vector<TPlayerPlace>& places)
{
    float px = 0, pz = 0;
    GetXZ(px, pz);
    return GetDistanceOfNearestOpponentAheadAt(places, px, pz);
}

// The list is not filtered by team, so it must hold opponents only, and each needs a person
// because his id is read without a test.
float TPlayer::GetDistanceOfNearestOpponentAheadAt(const std::vector<TPlayerPlace>& places, float px, float pz)
{
    m_NearestOpponentAheadId = 0;
    float best = 9999999.0f;
    // The best's squared distance: a larger square cannot round to a smaller distance, so it needs no root.
    double bestSquare = HUGE_VAL;
    const float ownAhead = m_DistanceToGoalOpp;
    for (const TPlayerPlace& place : places) {
        const TPlayer& other = *place.player;
        // Ahead means nearer the goal this player attacks; an opponent at the same distance is
        // skipped.
        if (other.m_DistanceToGoalOwn >= ownAhead) continue;
        const double dx = double(place.x - px), dz = double(place.z - pz);
        const double square = dx * dx + dz * dz;
        if (square > bestSquare) continue;
        const float distance = float(std::sqrt(square));
        if (distance < best) {
            best = distance;
            bestSquare = square;
            m_NearestOpponentAheadId = other.m_Person->m_Id;
        }
    }
    // With nobody ahead this is the huge starting value divided by the scale, so an id of 0 is the
    // surer sign of none.
    return best / Scale();
}

// ---- what he is doing ----

int TPlayer::PlayerOnFeet() const
{
    switch (m_state) {
    case CSTATE_FALLEN:
    case CSTATE_SLIDING:
    case CSTATE_JUMPINGHEADER:
    case CSTATE_DIVINGHEADER:
    case CSTATE_DIVING:
    case CSTATE_JUMPING:
    case CSTATE_CATCHING: return 0;
    default: return 1;
    }
}

int TPlayer::PlayerGettingUp() const
{
    // The test against 0 keeps an unset sequence from matching an animation constant that is
    // itself 0.
    return (MyAnimSeq == CANIM_DIVEGETUP || MyAnimSeq == CANIM_SLIDEGETUP || MyAnimSeq == CANIM_GK_DIVEGETUP_R ||
            MyAnimSeq == CANIM_GK_DIVEGETUP_L) && MyAnimSeq != 0
               ? 1
               : 0;
}

int TPlayer::PlayerKicking() const
{
    const int seq = AnimSeq(mesh);
    return seq != 0 && (seq == CANIM_LONGKICK_R || seq == CANIM_LONGKICK_L || seq == CANIM_SHORTKICK_R ||
                        seq == CANIM_SHORTKICK_L)
               ? 1
               : 0;
}

int TPlayer::PlayerHeading() const
{
    const int seq = AnimSeq(mesh);
    if (seq != 0 && (seq == CANIM_JUMPINGHEADER || seq == CANIM_JUMPINGHEADER2 || seq == CANIM_DIVINGHEADER ||
                     seq == CANIM_DIVEGETUP))
        return 1;
    if (m_state == CSTATE_JUMPINGHEADER || m_state == CSTATE_DIVINGHEADER) return 1;
    // Anyone more than half a yard off the ground counts as heading, whatever his state or
    // animation.
    return GetY() > ScaleByPitch(0.5f) ? 1 : 0;
}

int TPlayer::PlayerThrowing() const
{
    const int seq = AnimSeq(mesh);
    if (CANIM_THROWLIFT == 0) return 0;
    if (seq == CANIM_THROWLIFT) return 1;
    // The throw itself counts only once its animation has moved past its start.
    if (seq == CANIM_THROWIN && AnimTime(mesh) > 0) return 1;
    return MyAnimSeq == CANIM_THROWLIFT ? 1 : 0;
}

int TPlayer::PlayerCelebrating()
{
    const int seq = AnimSeq(mesh);
    if (seq == 0 || (seq != CANIM_CELEBRATE1 && seq != CANIM_CELEBRATE2 && seq != CANIM_CELEBRATE3 && seq != CANIM_CELEBRATE4))
        return 0;
    const int since = gMatchEngine ? gMatchEngine->iCelebrationTime : 0;
    // He returns to formation only when the animation has stopped and ten seconds have passed:
    // with a celebration time of 60000, not before the clock exceeds 70000.
    if (!Animating(mesh) && gMatchMillisecs > since + 10000) {
        m_state = CSTATE_FORMATION;
        return 0;
    }
    return 1;
}

int TPlayer::KeeperDiving() const
{
    // Catches, landings and getting up count too, so callers that use this to block a second save
    // wait until the first is wholly over.
    if (m_state == CSTATE_DIVING || m_state == CSTATE_JUMPING || m_state == CSTATE_CATCHING) return 1;
    const int seq = AnimSeq(mesh);
    if (seq == 0) return 0;
    return seq == CANIM_GK_JUMP || seq == CANIM_GK_JUMPLAND || seq == CANIM_GK_DIVE_R || seq == CANIM_GK_DIVE_L ||
                   seq == CANIM_GK_DIVEGETUP_R || seq == CANIM_GK_DIVEGETUP_L || seq == CANIM_GK_CATCH_LOW
               ? 1
               : 0;
}

int TPlayer::PlayerInBox() const
{
    if (!gMatchEngine) return 0;
    const TMatchEngine& e = *gMatchEngine;
    const float x = GetX(), z = GetZ();
    // Both boxes count, edges included, so a keeper in the far box is also in a box.
    return x >= e.PenBoxL && x <= e.PenBoxR && (z <= e.PenBoxD2 || z >= e.PenBoxD1) ? 1 : 0;
}

int TPlayer::PlayerWalkOrRun() const
{
    const int seq = AnimSeq(mesh);
    if (seq == 0) return 0;
    return seq == CANIM_WALK || seq == CANIM_RUN || seq == CANIM_SPRINT || seq == CANIM_GK_WALK || seq == CANIM_GK_RUN ||
                   seq == CANIM_GK_SPRINT || seq == CANIM_GK_BALLWALK
               ? 1
               : 0;
}

int TPlayer::ResetKickButtons()
{
    if (!joydevice) return 0;
    joydevice->b_shooting = 0;
    joydevice->b_passing = 0;
    joydevice->b_lobbing = 0;
    joydevice->b_knocking = 0;
    return 0;
}
