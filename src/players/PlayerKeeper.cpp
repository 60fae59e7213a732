// The goalkeeper: where he stands between the ball and his goal, the computer's saves (dives, catches and
// jumps), the penalty dive of a human or computer keeper, his release of a held ball, and the attacking
// side's support keeping out of the ball carrier's way.
#include <algorithm>
#include <cmath>
#include <string>

#include "data/Person.h"
#include "match/Match.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "players/PlayerMatch.h"
#include "players/TPlayer.h"

namespace {

// Steers the goalkeeper and turns the ball's predicted path into saves. GetKeeperLocation writes
// the destination in m_desX and m_desZ, and hands over to PenaltyDive once a penalty against him
// has been struck. CheckKeeperDiveCPU finds where the ball will cross a line in front of him and
// picks a dive, jump or catch, which act through m_state, MyAnimSeq and, for dives and jumps,
// vecVelocity. Those states make KeeperDiving true, and that keeps a second save from starting
// over the first. Both paths rely on the resting, jump and dive points the ball already holds.
const double kRad = 3.14159265358979323846 / 180.0;

int PersonId(const TPlayer& player) { return player.m_Person ? player.m_Person->m_Id : 0; }

// Without a person the skill is 0, so the formulas using it fall to their weakest result.
float Skill(const TPlayer& player, float TPerson::*field) { return player.m_Person ? (*player.m_Person).*field : 0.0f; }

// A save needs the predicted points: (0, 0) is "none" for the jump and dive spots.
bool SpotSet(int x, int z) { return x != 0 || z != 0; }

// The units are raw, not yards, and the mesh moves at once, before any velocity acts on it.
void Lift(TPlayer& player, float units)
{
    PositionEntity(player.mesh, player.GetX(), player.GetY() + units, player.GetZ());
}

} // namespace

int TPlayer::GetKeeperLocation()
{
    if (!gMatchEngine) return 0;
    TMatchEngine& e = *gMatchEngine;
    TBall* ball = ActiveBall();
    if (e.PlayStatus == 9) return GetTunnelPosition(m_desX, m_desZ, e.half);
    if (e.PlayStatus == 7 && GetX() < e.SideLineL - ScaleByPitch(4)) {
        GetTunnelPosition(m_desX, m_desZ, e.half);
        // Only the tunnel's z is kept: x becomes the side line, so he comes straight onto the
        // pitch.
        m_desX = float(e.SideLineL);
        e.QuickSet = 0;
        return 0;
    }
    if (!ball) return 0;
    const int kickedAt = ball->m_iMatchPlayStatusWhenKicked;
    // PenaltyDive sets no destination, so the keeper keeps his old one for as long as this branch
    // is taken.
    if (m_team != e.m_iAttackingTeam && (kickedAt == 6 || kickedAt == 10) && e.PlayStatus == 1) return PenaltyDive();

    const float gx = float(GetGoalX()), gz = float(GetGoalZ(0));
    // The middle of his own goal is the fallback, and outside open play it is where he stays.
    m_desX = gx;
    m_desZ = gz;
    // In status 10 the keeper whose side shoots toward higher z joins the huddle; the other stays
    // in his goal.
    if (e.PlayStatus == 10 && GetShootingDirection() == 1) return GetHuddlePosition(m_desX, m_desZ);
    if (e.PlayStatus != 1) return 0;

    const int id = PersonId(*this);
    const int direction = GetShootingDirection();
    const float metaX = ball->GetMetaX(), metaZ = ball->GetMetaZ();
    const float bx = ball->GetX(), bz = ball->GetZ();
    float D = GetDistance2D(gx, gz, metaX, metaZ);
    // When the resting point lies beyond a goal line, D drops to a single unit. D / f then leaves
    // him practically on his line instead of drawing him out.
    if (metaZ > e.GoalLine1 || metaZ < e.GoalLine2) D = 1.0f;
    const bool loose = ball->m_iControlledBy < 1;
    const bool nearBall = loose || m_DistanceToBall < 5;

    // A ball on its way into the goal mouth, widened a little past each post: meet it where it crosses.
    const float h = -ball->direction, reach = ScaleByPitch(ball->GetSpeed());
    const float aheadX = bx + reach * float(std::cos(h * kRad)), aheadZ = bz + reach * float(std::sin(h * kRad));
    const float widen = ScaleByPitch(0.25f);
    const TInterceptPoint mouth =
        SegmentIntersection(bx, bz, aheadX, aheadZ, e.GoalPostL - widen, gz, e.GoalPostR + widen, gz);
    if (mouth.intercept && nearBall && ball->GetShootingDirection() != direction) {
        m_desX = mouth.x;
        // The intersection is worked out on a flat plane, so its y is the pitch's z.
        m_desZ = mouth.y;
        return 0;
    }
    // A ball crossing the ten yards in front of the goal. Without a jump spot (a ball along the ground) the
    // resting point stands in for it, so the keeper never runs to the centre spot.
    if (nearBall) {
        const float frontZ = gz + ScaleByPitch(10) * float(direction);
        const TInterceptPoint front = SegmentIntersection(bx, bz, metaX, metaZ, gx, gz, gx, frontZ);
        if (front.intercept) {
            const bool jump = SpotSet(ball->m_iJumpSpotX, ball->m_iJumpSpotZ);
            m_desX = jump ? float(ball->m_iJumpSpotX) : metaX;
            m_desZ = jump ? float(ball->m_iJumpSpotZ) : metaZ;
            return 0;
        }
    }

    const float a = float(std::atan2(metaZ - gz, metaX - gx) / kRad);
    const bool within35 = D < ScaleByPitch(35);
    float f = 5.5f;
    // Skill brings the divisor down from 5.5 at 0 to 3.75 at 100, and a smaller divisor takes him
    // further out. With the resting point 20 yards from goal he stands about 3.6 yards out at
    // skill 0 and 5.3 at skill 100.
    if (within35) f = 5.5f - (5.5f - 3.75f) / 100 * Skill(*this, &TPerson::m_AbTacklingF);
    const bool jump = SpotSet(ball->m_iJumpSpotX, ball->m_iJumpSpotZ);
    const float tx = jump ? float(ball->m_iJumpSpotX) : metaX, tz = jump ? float(ball->m_iJumpSpotZ) : metaZ;
    // The nearest players and the carrier matter only within 35 yards, the nearest opponent only against a carrier.
    if (within35) {
        int nearestOwn = 0, nearestOpp = 0;
        const float dOwn = float(e.GetDistanceToNearestPlayer(tx, tz, 1, nearestOwn, m_team, 0, 1));
        const TPlayer* const carrier = loose ? nullptr : PlayerById(ball->m_iControlledBy);
        // He may leave his usual spot only if he is his side's nearest man, is first in distance
        // order, or faces a carrier who is clean through.
        if (nearestOwn == id || m_DistanceOrder == 1 || (carrier && carrier->CleanThrough())) {
            if (loose && e.SpotInBox(tx, tz)) {
                if (ball->GetSpeed() < 12 || m_DistanceToBall < 4) {
                    // A divisor of 1 sends him all the way to the resting point. A faster ball
                    // further off is met on its path by GetIntercept instead.
                    f = 1.0f;
                } else {
                    GetIntercept(*ball, m_desX, m_desZ);
                    return 0;
                }
            } else if (carrier && carrier->m_team != m_team) {
                const float dOpp = float(e.GetDistanceToNearestPlayer(tx, tz, 0, nearestOpp, GetOpponentTeam(), 0, 0));
                if (dOwn < dOpp || m_DistanceToBall < dOpp) f = 1.0f;
                else f = ball->BallInBox() ? 1.05f : 1.1f;
            }
        }
    }
    // He stands on the line from the middle of the goal to the resting point, which keeps him
    // between the two.
    m_desX = gx + (D / f) * float(std::cos(a * kRad));
    m_desZ = gz + (D / f) * float(std::sin(a * kRad));
    return 0;
}

int TPlayer::CheckKeeperDiveCPU()
{
    TBall* ball = ActiveBall();
    if (!gMatchEngine || !ball || !mesh || !ball->mesh) return 0;
    const TMatchEngine& e = *gMatchEngine;
    const int id = PersonId(*this);
    if (!PlayerInBox() || PlayerKicking() || ball->m_iControlledBy == id || KeeperDiving()) return 0;
    const float toBall = EntityDistance(ball->mesh, mesh);
    if (toBall > ScaleByPitch(7) || CheckBackPass()) return 0;
    // After his own kick he waits until 250 milliseconds past the ball's curl time, so he does not
    // save what he has just released.
    if (ball->m_iLastKickedBy == id && gMatchMillisecs < ball->m_iCurlCountDown + 250) return 0;

    const float gx = float(GetGoalX()), gz = float(GetGoalZ(0));
    float b = GetBearing(gx, gz, ball->GetX(), ball->GetZ());
    NormaliseAngle(b);
    // The save line is moved 20 raw units from the keeper toward the field, away from his own
    // goal.
    const float zo = GetShootingDirection() == 1 ? 20.0f : (GetShootingDirection() == -1 ? -20.0f : 0.0f);
    const float kx = GetX(), kz = GetZ() + zo;
    const float half = ScaleByPitch(6.5f);
    const float sideX = half * float(std::cos((b + 90) * kRad)), sideZ = half * float(std::sin((b + 90) * kRad));
    const float metaX = ball->GetMetaX(), metaZ = ball->GetMetaZ();
    const float jumpX = float(ball->m_iJumpSpotX), jumpZ = float(ball->m_iJumpSpotZ);
    const float diveX = float(ball->m_iDiveSpotX), diveZ = float(ball->m_iDiveSpotZ);
    // The nearest predicted point decides: resting 0, dive 1, jump 2, with ties going to 0. With
    // the height test, a jump also needs the ball above two yards. At distances of 30 to the
    // resting point, 25 to the dive spot and 20 to the jump spot, a ball 2.5 yards up gives 2 and
    // one at 1.5 gives 0.
    const auto saveType = [&](float x, float z, bool heightTest) {
        const float dm = GetDistance2D(x, z, metaX, metaZ), dj = GetDistance2D(x, z, jumpX, jumpZ),
                    dd = GetDistance2D(x, z, diveX, diveZ);
        int type = 0;
        if (dd < dm && dd < dj) type = 1;
        if (dj < dm && dj < dd && (!heightTest || ball->GetY() > ScaleByPitch(2))) type = 2;
        return type;
    };

    // The order of the first two ends matters: KeeperDive takes an intercept_AB of up to 0.5 as a
    // dive to the left.
    const TInterceptPoint crossing = SegmentIntersection(kx + sideX, kz + sideZ, kx - sideX, kz - sideZ, ball->GetX(),
                                                 ball->GetZ(), metaX, metaZ);
    if (crossing.intercept) {
        // Set before a save is chosen, so he moves across to the ball's line even when none
        // starts.
        m_desX = crossing.x;
        m_desZ = crossing.y;
        const float dk = GetDistance2D(kx, kz, crossing.x, crossing.y);
        const int type = saveType(crossing.x, crossing.y, true);
        if (e.SpotInBox(crossing.x, crossing.y)) {
            // He dives only for a ball he cannot reach standing, over a yard to the side, and only
            // when it is close, is no cross, and is either fast or at somebody's feet.
            if (dk > ScaleByPitch(1) && toBall < ScaleByPitch(5.5f) && !ball->Crossing() &&
                (ball->GetSpeed() > 10 || ball->m_iControlledBy > 0)) {
                WriteLog("KeeperDive: " + std::to_string(type));
                KeeperDive(crossing, type);
            } else if (type == 0) {
                WriteLog("KeeperCatchLow");
                // The higher the save, the further off the ball may be when it starts: one yard
                // for a low catch, five for a high one, six for a jump. If the test fails nothing
                // is begun, and a later call can try again.
                if (dk < ScaleByPitch(1.25f) && toBall < ScaleByPitch(1.0f)) KeeperCatchLow();
            } else if (type == 1) {
                WriteLog("KeeperCatchHigh");
                if (dk < ScaleByPitch(1.25f) && toBall < ScaleByPitch(5.0f)) KeeperCatchHigh();
            } else {
                WriteLog("KeeperJump");
                if (dk < ScaleByPitch(1.0f) && toBall < ScaleByPitch(6.0f)) KeeperJump();
            }
        }
    }
    // A ball right at him is saved whatever its line.
    if (m_DistanceToBall < 1.5f && !KeeperDiving()) {
        switch (saveType(GetX(), GetZ(), false)) {
        case 0:
            if (m_DistanceToBall < 1.1f) {
                WriteLog("Jump3_1");
                KeeperCatchLow();
            }
            break;
        case 1:
            WriteLog("Jump3_2");
            KeeperCatchHigh();
            break;
        default:
            WriteLog("Jump3_3");
            KeeperJump();
            break;
        }
    }
    return 0;
}

int TPlayer::KeeperDive(const TInterceptPoint& crossing, int saveType)
{
    if (!gMatchEngine || !mesh) return 0;
    WriteLog("KeeperDive: " + std::to_string(saveType));
    if (saveType == 1) {
        vecVelocity.Y = 5.0;
        Lift(*this, 2.0f);
    } else if (saveType == 2) {
        vecVelocity.Y = 8.5;
        Lift(*this, 2.0f);
    } else {
        vecVelocity.Y = 0;
    }
    const bool left = crossing.intercept_AB <= 0.5f;
    MyAnimSeq = left ? CANIM_GK_DIVE_L : CANIM_GK_DIVE_R;
    const float heading = float(m_facing) + (left ? -90.0f : 90.0f);
    const float k = gMatchEngine->cKeeperDiveSpeed;
    // Skill lifts the speed from half of k to all of it, and the distance scales the result. With
    // k = 20, skill 60 and a ball 5 yards off, that is 16 * 0.5 = 8.
    const float s = (k * 0.5f + (k - k * 0.5f) / 100 * Skill(*this, &TPerson::m_AbCrossingF)) * (m_DistanceToBall / 10);
    vecVelocity.X = s * std::cos(heading * kRad);
    vecVelocity.Z = s * std::sin(heading * kRad);
    m_state = CSTATE_DIVING;
    m_fallcount = gMatchMillisecs;
    if (m_Person) {
        m_Person->AddAbility(23, 1.0f);
        m_Person->AddAbility(24, 1.0f);
    }
    return 0;
}

int TPlayer::KeeperJump()
{
    if (!gMatchEngine || !mesh) return 0;
    const float h = gMatchEngine->cJumpHeight * 1.1f;
    // The upward speed runs from three quarters of h to all of it. A cJumpHeight of 10 makes h 11,
    // and skill 50 gives 9.625.
    vecVelocity.Y = 0.75f * h + (h - 0.75f * h) / 100 * Skill(*this, &TPerson::m_AbCrossingF);
    Lift(*this, 5.0f);
    m_state = CSTATE_JUMPING;
    MyAnimSeq = CANIM_GK_JUMP;
    if (m_Person) m_Person->AddAbility(24, 1.0f);
    return 0;
}

int TPlayer::KeeperCatchLow()
{
    m_state = CSTATE_CATCHING;
    MyAnimSeq = CANIM_GK_CATCH_LOW;
    return 0;
}

int TPlayer::KeeperCatchHigh()
{
    m_state = CSTATE_CATCHING;
    // It borrows the jump's animation but sets no upward speed and no lift, so he stretches
    // without leaping.
    MyAnimSeq = CANIM_GK_JUMP;
    return 0;
}

int TPlayer::PenaltyDive()
{
    // GetKeeperLocation may call this repeatedly, and the KeeperDiving test lets only one dive
    // start.
    if (!gMatchEngine || !mesh || KeeperDiving()) return 0;
    const TMatchEngine& e = *gMatchEngine;
    WriteLog("PenaltyDive: " + (m_Person ? m_Person->m_LastName : std::string()));
    const int direction = GetShootingDirection();
    const float k = e.cKeeperDiveSpeed;
    // Whether a side was picked is kept apart from the heading: facing along the pitch, one side's heading
    // is exactly 0.
    bool right = false;
    if (m_controller == 0) {
        if (!joydevice) return 0;
        const TJoyDevice& jd = *joydevice;
        const float sx = jd.axis_x, sy = jd.axis_y;
        // +1 for a stick pushed toward a right dive, -1 toward a left one, 0 centred.
        int side = 0;
        // The camera decides which stick axis runs along the goal, and the shooting direction
        // which way is his right. With the default camera, axis_x at 0.4 is a right dive in
        // direction 1 and a left one in direction -1.
        switch (gMatchEngine->GetCamDirection()) {
        case 1: side = direction == -1 ? (sy > 0) - (sy < 0) : (sy < 0) - (sy > 0); break;
        case 3: side = direction == -1 ? (sx > 0) - (sx < 0) : (sx < 0) - (sx > 0); break;
        case 4: side = (sx > 0) - (sx < 0); break;
        default: side = direction == -1 ? (sx < 0) - (sx > 0) : (sx > 0) - (sx < 0); break;
        }
        // A centred stick starts nothing and changes nothing, so the human can still choose on a
        // later call.
        if (side == 0) return 0;
        right = side > 0;
        const float heading = float(m_facing) + (right ? 90.0f : -90.0f);
        vecVelocity.Y = jd.Kicking() ? 8.0 : 1.0;
        vecVelocity.X = std::cos(heading * kRad) * k * (0.01f + jd.inputvectorlength);
        // Facing straight along the pitch the sine is close to 0 and the dive goes sideways; only
        // a turned keeper gains speed along z.
        vecVelocity.Z = std::sin(heading * kRad) * (-10.0 * direction);
    } else {
        // The side is an even draw that ignores where the kick is going. The side, the rise and
        // the sideways speed are drawn in this order, and changing it would change a seeded match.
        right = Rand(1, 2) == 1;
        const float heading = float(m_facing) + (right ? 90.0f : -90.0f);
        vecVelocity.Y = RndF(1.0f, 8.5f);
        vecVelocity.X = std::cos(heading * kRad) * RndF(5.0f, 0.7f * k);
        vecVelocity.Z = std::sin(heading * kRad) * (-10.0 * direction);
    }
    MyAnimSeq = right ? CANIM_GK_DIVE_R : CANIM_GK_DIVE_L;
    Lift(*this, 2.0f);
    m_state = CSTATE_DIVING;
    m_fallcount = gMatchMillisecs;
    return 0;
}

int TPlayer::CheckKeeperKickCPU()
{
    if (GetDistanceToByline(0) <= 16) {
        // Near his goal he keeps the ball while an opponent is close.
        if (m_DistToNearestOpponent < 10) return 0;
        // The long clearance is tried first, and the pass only if that returns 0.
        if (!CheckHoofItCPU()) CheckQuickPassCPU(0);
        return 0;
    }
    // More than 16 yards from his own byline he goes for the quick shot, however close an opponent
    // is.
    QuickShotCPU();
    return 0;
}

int TPlayer::MakeWay()
{
    // The player's own state and side first: most players are turned away before the ball is looked up.
    if (!gMatchEngine || m_state == CSTATE_DRIBBLING || m_state == CSTATE_CHASING ||
        m_team != gMatchEngine->m_iAttackingTeam)
        return 0;
    const TBall* ball = ActiveBall();
    if (!ball || IsKeeper()) return 0;
    // The push starts from the ball's position, and players already dribbling or chasing never get
    // here, so they keep their own route to it.
    DoRepulsion(ball->GetX(), ball->GetZ(), m_desX, m_desZ, 50.0);
    return 0;
}
