// A match player's step: who drives his controller, the sprint reserve, then the turn, acceleration, capped
// velocity, facing, gravity and the move itself; the keeper kept on his line and the predicted-position
// marker placed ahead of him.
#include <algorithm>
#include <cmath>

#include "base/FrameClock.h"
#include "base/ProgramValues.h"
#include "data/FixtureData.h"
#include "data/Person.h"
#include "match/Match.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "players/PlayerMatch.h"
#include "players/TPlayer.h"

namespace {

// Multiplying by this turns degrees into radians and dividing turns them back: headings here are
// kept in degrees, while std::cos, std::sin and std::atan2 work in radians.
const double kRad = 3.14159265358979323846 / 180.0;

// A player without a person answers 0, the same number an id field holds when it names nobody, so
// a comparison with such a field needs its own test against 0.
int PersonId(const TPlayer& player) { return player.m_Person ? player.m_Person->m_Id : 0; }

bool Controls(const TBall* ball, const TPlayer& player)
{
    // The test above 0 keeps a ball nobody controls from matching a player without a person, whose
    // id is 0 as well.
    return ball && ball->m_iControlledBy > 0 && ball->m_iControlledBy == PersonId(player);
}

float Normalised(float angle)
{
    // fmod leaves an angle under 360 either way as it is.
    if (!(std::fabs(angle) < 360.0f)) angle = std::fmod(angle, 360.0f);
    // Brings the angle up from below 0: -450 is first cut to -90 by fmod and becomes 270 here,
    // while 725 has already become 5.
    if (angle < 0) angle += 360.0f;
    return angle;
}

// The bearing is negated to suit the velocity: a positive vecVelocity.Z lowers z in the step, so
// the angle runs against the z axis.
float HeadingTo(float fromX, float fromZ, float toX, float toZ) { return -GetBearing(fromX, fromZ, toX, toZ); }

// The cosine and sine of a heading, kept by the heading: a player's stays the same while he does not turn.
struct TCosSin {
    double c = 0, s = 0;
};
// An answer may serve another player with the same heading, so what is kept here must depend on
// the heading alone. MoveAndGroove uses the bits of the float as the key.
TKeptAnswers<TCosSin, 8> gHeadingTurns;

// The world place of a top entity just placed at (x, y, z), as its world matrix will hold it (the identity
// parent's product, which makes -0 +0), without making the matrix: false, and the place untouched, for an
// entity with a parent or a place that is not finite.
bool PlacedTopWorld(const TEntity& entity, float& x, float& y, float& z)
{
    // A joint, or an entity whose parent is still alive, has a world place that also depends on
    // another matrix, so x, y and z alone do not give it.
    if (entity.m_Kind == TEntity::JOINT || !entity.m_Parent.expired()) return false;
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) return false;
    // The additions matter for the sign of zero alone. A build mode that ignores signed zeros
    // could drop them, and the place would then differ from the matrix's.
    x += 0.0f, y += 0.0f, z += 0.0f;
    return true;
}

// The predicted-position marker ahead of a player at (x, y, z) in the world.
void PlaceMetaEntity(const TPlayer& player, float x, float y, float z)
{
    const TBall* ball = ActiveBall();
    const float s = gMatchEngine ? gMatchEngine->pitchscale : 1.0f;
    float t = 0;
    // The time is the distance to the ball at half its top speed. With a distance of 10, a pitch
    // scale of 2 and a top speed of 40 it is 20 / 20 = 1, so the marker stands one unit of time
    // ahead along the velocity. Without a ball it stays 0 and the marker sits above the player
    // himself.
    if (ball && ball->TopSpeed > 0) t = (player.m_DistanceToBall * s) / (ball->TopSpeed * 0.5f);
    PositionEntity(player.meta_entity, x + float(player.vecVelocity.X * t), y + player.m_height,
                   z - float(player.vecVelocity.Z * t));
}

int MatchType()
{
    return gMatchEngine && gMatchEngine->fixture ? gMatchEngine->fixture->m_MatchType : 0;
}

} // namespace

// Settles the stick's direction and length, the calls, the kick and the sprint reserve for this
// step. MoveAndGroove reads these fields to turn, push and cap the run, so a change to them here
// changes the motion there.
void TPlayer::Update()
{
    if (!gMatchEngine || !joydevice) return;
    TMatchEngine& e = *gMatchEngine;
    TBall* ball = ActiveBall();
    TJoyDevice& jd = *joydevice;
    UpdateDestination();
    if (m_controller == 0) {
        if (!m_Encroaching && m_state != CSTATE_SENTOFF) {
            // The call as it stood before the device is read. Comparing it with the value
            // afterwards makes a call count as new in the step in which it starts, not in the
            // steps in which it is held.
            int called = jd.b_calling;
            jd.Update(m_facing, int(GetScreenX()), int(GetScreenY()));
            if (Controls(ball, *this)) {
                jd.b_calling = 0;
                called = 0;
            }
            // With camera direction 4 the stick is read relative to a line of sight: from the
            // camera to the player when he has the ball under play status 1 or in challenges 7 and
            // 8, otherwise from the player to the ball. A stick at 350 with the ball at 40 gives
            // 390, which is normalised to 30.
            if (e.GetCamDirection() == 4) {
                if ((Controls(ball, *this) && e.PlayStatus == 1) || e.challenge_type == 7 || e.challenge_type == 8)
                    jd.direction -= GetBearing(EntityX(gCamera, 1), EntityZ(gCamera, 1), GetX(), GetZ());
                else
                    jd.direction += float(m_DirectionToBall);
                jd.direction = Normalised(jd.direction);
                if (jd.DeviceType == 0 || jd.DeviceType == 1) jd.direction2 = jd.direction;
            }
            if (e.PlayStatus == 2 && ball && ball->m_bSetPieceReady && m_state == CSTATE_SETPIECE &&
                AnimSeq(mesh) != CANIM_THROWLIFT)
                MyAnimSeq = CANIM_THROWLIFT;
            const bool newCall = jd.b_calling != 0 && called == 0;
            if (e.teammode) {
                if (newCall) SelectNewLocalPlayer();
                // A call that is not part of a chase has done its work once another player was
                // asked for, so it does not last into the steering below.
                if (!jd.b_chasing) jd.b_calling = 0;
            } else {
                if (newCall && e.PlayStatus == 1) DoCall();
                if (newCall && MatchType() == 8 && ball && !Controls(ball, *this) && e.challenge_type != 7 &&
                    e.challenge_type != 8)
                    ball->NewBallPlease();
            }
            UpdateQuickPassId();
            if (gDebug && ball && (KeyHit(8) || (jd.DeviceType == 1 && JoyHit(4)))) {
                PositionEntity(ball->mesh, GetX(), 0, GetZ());
                ball->m_iControlledBy = PersonId(*this);
            }
            // The user's keeper is checked here so that he can still dive when manual kicks are
            // on, as the block below is skipped then.
            if (IsKeeper()) CheckJumpOrSlide();
        } else {
            UpdateJoyDeviceRunningCPU();
        }
        // With manual movement or manual kicks off, the computer's routines run for the user's
        // player too, after his own input was read.
        if (!e.manualmovement) UpdateJoyDeviceRunningCPU();
        if (!e.manualkicks) {
            UpdateJoyDeviceKickingCPU();
            CheckJumpOrSlide();
        }
    } else if (m_controller == 2) {
        UpdateJoyDeviceRunningCPU();
        UpdateJoyDeviceKickingCPU();
        CheckJumpOrSlide();
    }

    // In these states the player cannot steer. A length of 0 removes the push in MoveAndGroove but
    // not the speed he already has, so he slides or flies on and slows down; a catcher keeps a
    // fifth of his push.
    switch (m_state) {
    case CSTATE_FALLEN:
    case CSTATE_COMMISERATE:
    case CSTATE_SLIDING:
    case CSTATE_JUMPINGHEADER:
    case CSTATE_DIVINGHEADER:
    case CSTATE_DIVING:
    case CSTATE_JUMPING: jd.inputvectorlength = 0; break;
    case CSTATE_CATCHING: jd.inputvectorlength *= 0.2f; break;
    default: break;
    }
    // The test against 0 keeps an unset sequence number from matching a mesh whose sequence is 0.
    if (CANIM_CELEBRATE1 != 0 && AnimSeq(mesh) == CANIM_CELEBRATE1 && AnimTime(mesh) > 25) jd.inputvectorlength = 0;
    if (ball && ball->m_iMatchPlayStatusWhenKicked == 7 && e.PlayStatus == 1) {
        // After a kick under play status 7 the players get no push for 2500 milliseconds. With a
        // kick at 10000 they still wait at 12500, and the first step after that sets the ball's
        // status to 1, which ends the wait for the others as well, since they share the ball.
        if (gMatchMillisecs > ball->m_iTimeWhenKicked + 2500) ball->m_iMatchPlayStatusWhenKicked = 1;
        else jd.inputvectorlength = 0;
    }

    CheckKick();
    CheckWall();
    m_kickdirection = jd.direction2;
    // Outside play status 2 the taker aims at the ball rather than along the stick. The test
    // against 0 keeps a missing taker from matching a player without a person.
    if (ball && e.PlayStatus != 2 && ball->m_iSetPieceTaker != 0 && ball->m_iSetPieceTaker == PersonId(*this))
        m_kickdirection = float(m_DirectionToBall);

    const float tf = StepFactor();
    // The reserve drains while he sprints under play status 1 with neither keeper holding the
    // ball. Otherwise it refills, even with sprint held, provided his energy is above 1: a stamina
    // of 72 gives (3 + 72) / 150 = 0.5 for a step factor of 1.
    if (jd.b_sprinting && e.PlayStatus == 1 && !CheckEitherKeeperHasBall())
        m_SprintTank -= e.cSprintTankRate * tf;
    else if (m_Person && m_Person->m_EnergyF > 1)
        m_SprintTank += (3 + m_Person->m_AbStaminaF) / 150 * tf;
    // MoveAndGroove reads the reserve as a percentage of the extra speed, so it has to stay
    // between 0 and 100.
    m_SprintTank = std::clamp(m_SprintTank, 0.0f, 100.0f);
}

// Works out heading, velocity, facing and height in that order on local copies of the place, then
// writes the mesh. direction is where he runs and m_facing where his body looks, and the two may
// differ. A helper that moves the mesh in between must be followed by reading px and pz again, or
// the final placing undoes its work.
void TPlayer::MoveAndGroove()
{
    if (!gMatchEngine || !joydevice || !mesh) return;
    TMatchEngine& e = *gMatchEngine;
    TBall* ball = ActiveBall();
    TJoyDevice& jd = *joydevice;
    const float tf = StepFactor();
    float px = 0, py = 0, pz = 0;
    GetXYZ(px, py, pz);
    oldx = px;
    oldy = py;
    oldz = pz;
    olddirection = direction;
    // Asked before anything moves, so it tells of the contact at the start of the step.
    const TEntityPtr touching = CheckTouchingBall();

    // With camera direction 4 the heading follows the stick at once. Otherwise he turns by a share
    // of the remaining angle: with a turning circle of 0.25, a turn from 0 to 80 goes to 20 and
    // then to 35.
    if (e.GetCamDirection() == 4) direction = jd.direction;
    else direction += GetAngleBetween(direction, jd.direction, 0) * e.cTurningCircle;

    // Nothing in the step changes who keeps goal.
    const bool keeper = IsKeeper();
    const bool holdsAsKeeper = keeper && CheckKeeperHoldingBall();
    const bool controls = Controls(ball, *this);
    // A computer's player without the ball takes no heading from it, in open play or at a set piece.
    const bool headsForBall = controls || m_controller == 0;
    if (headsForBall && ball && e.PlayStatus == 1 && !m_Encroaching && !KeeperDiving() && !holdsAsKeeper) {
        // A carrier who has lost touch with the ball runs after it. While he touches it, or it is
        // within 0.5, the stick keeps the heading so that he can dribble where he likes.
        if (controls && !touching && m_DistanceToBall > 0.5f) {
            direction = HeadingTo(px, pz, ball->GetX(), ball->GetZ());
        } else if (m_controller == 0 && e.challenge_type != 7 && e.challenge_type != 8) {
            // Receiver assistance needs a loose ball and his team attacking, and then picks whom
            // to help: anybody in team mode, otherwise the target of the quick pass or the player
            // first in order of distance.
            const bool receiver = e.receiverassistance && MatchType() < 6 && ball->m_iControlledBy < 1 &&
                                  e.m_iAttackingTeam == m_team &&
                                  (e.teammode || ball->m_iBallQuickPassId == PersonId(*this) || m_DistanceOrder == 1);
            if ((jd.b_chasing && !keeper) || (jd.b_calling && keeper) || receiver) {
                if (!controls) {
                    if (m_DistanceToBall < 2.0f) {
                        direction = HeadingTo(px, pz, ball->GetX(), ball->GetZ());
                    } else {
                        // The meeting point is stored as his destination, so it also decides
                        // whether the boost near the destination applies further down.
                        GetIntercept(*ball, m_desX, m_desZ);
                        direction = HeadingTo(px, pz, m_desX, m_desZ);
                    }
                } else if (m_Head && ball->GetY() > EntityY(m_Head, 1)) {
                    direction = HeadingTo(px, pz, float(ball->m_iJumpSpotX), float(ball->m_iJumpSpotZ));
                } else {
                    direction = HeadingTo(px, pz, ball->GetX(), ball->GetZ());
                }
            }
        }
    } else if (ball && ball->m_iSetPieceTaker == PersonId(*this) && controls && m_kickpower > 0 && !jd.Kicking() &&
               !holdsAsKeeper && !touching) {
        // A set piece taker with kick power stored and no kick input held runs up to the ball
        // until he touches it.
        direction = HeadingTo(px, pz, ball->GetX(), ball->GetZ());
    }

    double vx = vecVelocity.X, vz = vecVelocity.Z;
    float speed = float(std::sqrt(vx * vx + vz * vz));
    float a = m_AbAcceleration;
    const bool chaserNearIntercept = m_controller == 2 && m_state == CSTATE_CHASING && m_DistanceToIntercept < 5 && !e.SetPiece();
    if (keeper || chaserNearIntercept) {
        a = e.cMaxAcceleration;
    } else {
        // Acceleration fades with speed: a value of 6 is 6 from a standstill and 2 at a speed of
        // 2. Near his destination a player without the ball gets it multiplied by 2.5, and a
        // sprinter elsewhere by 0.75.
        a /= 1 + speed;
        if (GetDistance2D(px, pz, m_desX, m_desZ) < ScaleByPitch(1.5f) && !controls) a *= 2.5f;
        else if (jd.b_sprinting) a *= 0.75f;
    }
    // The inner maximum keeps the upper bound from falling below 0.1, since std::clamp has no
    // defined result with its bounds crossed.
    a = std::clamp(a, 0.1f, std::max(0.1f, e.cMaxAcceleration));
    const float L = jd.inputvectorlength;
    const TCosSin turn = gHeadingTurns.Get(FloatBits(direction), [heading = direction] {
        return TCosSin{std::cos(heading * kRad), std::sin(heading * kRad)};
    });
    vx += turn.c * L * a * tf;
    vz += turn.s * L * a * tf;
    speed = float(std::sqrt(vx * vx + vz * vz));
    if (speed >= 0.1f) {
        if (m_state != CSTATE_DIVING) {
            // Friction is a quarter of the acceleration, against the motion. A stick length under
            // 0.25 therefore cannot keep up a straight run, which is why a catcher slows down even
            // with the stick fully pushed. A diver has no friction.
            const double fx = vx / speed * a * 0.25 * tf, fz = vz / speed * a * 0.25 * tf;
            // Friction may stop a component but not reverse it: with vx at 0.02 and fx at 0.05 the
            // product is negative, so vx becomes 0.
            vx = (vx - fx) * vx <= 0 ? 0 : vx - fx;
            vz = (vz - fz) * vz <= 0 ? 0 : vz - fz;
        }
        // The order of these caps counts, as a later one replaces or changes an earlier one.
        // Sprinting fills the gap to top speed by the reserve: a top speed of 10, a jog cap of 6
        // and a reserve of 50 give 6 + 4 / 100 * 50 = 8. A keeper holding the ball and a player
        // sliding or diving ignore what was worked out before.
        float cap = m_topspeed * e.cJogSpeed;
        if (m_Person && m_Person->m_EnergyF < 2) cap = m_topspeed * e.cNoEnergySpeed;
        if (m_Person && m_Person->m_MatchInjured) cap = m_topspeed * e.cInjuryWalkSpeed;
        if (jd.b_sprinting && m_SprintTank > 0) cap += (m_topspeed - cap) / 100 * m_SprintTank;
        if (controls && m_DistanceToBall < 1.0f && !e.cDribblingAdvanced && m_Person)
            cap *= e.cDribblePace + (1 - e.cDribblePace) / 100 * m_Person->m_AbDribblingF;
        if (holdsAsKeeper) cap = m_topspeed * e.cKeeperWalkSpeed;
        if (m_state == CSTATE_SLIDING || m_state == CSTATE_DIVINGHEADER || m_state == CSTATE_DIVING) cap = m_topspeed * 1.2f;
        speed = float(std::sqrt(vx * vx + vz * vz));
        // Both components are scaled by the same factor, so the cap changes the speed and not the
        // course.
        if (speed > cap && speed > 0) {
            vx *= cap / speed;
            vz *= cap / speed;
        }
    } else {
        vx = 0;
        vz = 0;
        if (!touching && ball) direction = float(m_DirectionToBall);
    }
    vecVelocity.X = vx;
    vecVelocity.Z = vz;
    speed = float(std::sqrt(vx * vx + vz * vz));
    // The heading of the velocity, worked out only where it is asked for.
    const auto velocityHeading = [vx, vz] { return float(std::atan2(vz, vx) / kRad); };
    // Its whole degrees as int() truncates them toward 0 (from -179 to 180), clear inside a degree without the
    // arctangent.
    const auto wholeVelocityHeading = [vx, vz, &velocityHeading] {
        const int k = ClearWholeDegree(vx, vz);
        // From 180 up the heading is negative and truncation moves it toward 0: 270.5 is -89.5,
        // which int() makes -89, the same as 270 - 359. A negative k means the degree is not
        // clear, and the arctangent decides.
        if (k >= 0) return k < 180 ? k : k - 359;
        return int(velocityHeading());
    };

    if (keeper) {
        if (!KeeperDiving() && !PlayerGettingUp()) {
            // The keeper watches the ball unless a later line overrules it: he looks along his run
            // under play status 7 or 9 or when celebrating, and toward the goal he attacks when he
            // holds the ball.
            m_facing = m_DirectionToBall;
            if (e.PlayStatus == 7 || e.PlayStatus == 9 || m_state == CSTATE_CELEBRATE) m_facing = wholeVelocityHeading();
            if (holdsAsKeeper) m_facing = int(HeadingTo(px, pz, float(GetGoalX()), float(GetGoalZ(1))));
        }
    } else if (PlayerOnFeet() && !PlayerGettingUp()) {
        const int seq = AnimSeq(mesh);
        if (!PlayerCelebrating()) {
            // A pending kick's aim outranks the run's heading, which is then not worked out.
            if (m_kickpower > 0) m_facing = int(m_kickdirection);
            else if (speed > cWalkSpeed / 2) m_facing = wholeVelocityHeading();
            else m_facing = m_DirectionToBall;
        } else if (seq == CANIM_CELEBRATE2) {
            // This celebration is a run, so a player slower than 2 is set to a speed of 2 the way
            // he already faces.
            if (speed < 2) {
                vecVelocity.X = std::cos(m_facing * kRad) * 2;
                vecVelocity.Z = std::sin(m_facing * kRad) * 2;
            }
            m_facing = int(std::atan2(vecVelocity.Z, vecVelocity.X) / kRad);
        } else if (seq == CANIM_CELEBRATE3 || seq == CANIM_CELEBRATE4) {
            vecVelocity.X = 0;
            vecVelocity.Z = 0;
        }
    }
    if (PlayerThrowing()) {
        const bool left = px < 0;
        float facing = left ? 0.0f : 180.0f;
        if (e.localPlayer && e.localPlayer.get() == this) {
            facing = jd.direction;
        } else if (!e.localPlayer && m_iQuickPassId > 0 && m_iQuickPassId != PersonId(*this)) {
            if (const TPlayerPtr mate = SelectPlayerById(m_iQuickPassId))
                facing = Normalised(HeadingTo(px, pz, mate->GetX(), mate->GetZ()));
        }
        facing = Normalised(facing);
        // A thrower may turn up to 80 degrees from straight infield. On the left that range passes
        // through 0, so it is cut in two halves: 150 becomes 80 and 200 becomes 280. On the right
        // it is a plain 100 to 260.
        if (left) {
            if (facing > 80 && facing <= 180) facing = 80;
            else if (facing > 180 && facing <= 280) facing = 280;
        } else {
            facing = std::clamp(facing, 100.0f, 260.0f);
        }
        m_facing = int(facing);
        vecVelocity.X = 0;
        vecVelocity.Z = 0;
    }
    if (PlayerKicking()) m_facing = m_DirectionToBall;
    m_facing = int(Normalised(float(m_facing)));
    if (ball && !PlayerOnFeet() && e.PlayStatus == 1 && PlayerHeading() && ball->m_iControlledBy < 1) {
        if (m_Head && EntityY(m_Head, 1) > ball->GetY() && vecVelocity.Y > 0) vecVelocity.Y *= 0.25 * tf;
        const int seq = AnimSeq(mesh);
        const float toBall = GetDistance2D(px, pz, ball->GetX(), ball->GetZ());
        if (seq == CANIM_JUMPINGHEADER) {
            if (std::fabs(jd.axis_x) + std::fabs(jd.axis_y) < 0.2f) vecVelocity.X = vecVelocity.Z = 0;
            if (GetDistance2D(px, pz, float(ball->m_iJumpSpotX), float(ball->m_iJumpSpotZ)) < ScaleByPitch(1))
                SmoothGroove(float(ball->m_iJumpSpotX), float(ball->m_iJumpSpotZ), 0.1f);
            if (toBall > 1.0f) m_facing = m_DirectionToBall;
        } else if (seq == CANIM_JUMPINGHEADER2) {
            if (toBall > 0.25f) m_facing = m_DirectionToBall;
        } else if (seq == CANIM_DIVINGHEADER && AnimTime(mesh) <= 20) {
            const float diveX = float(ball->m_iDiveSpotX), diveZ = float(ball->m_iDiveSpotZ);
            if (GetDistance2D(px, pz, diveX, diveZ) < ScaleByPitch(1)) SmoothGroove(diveX, diveZ, 0.2f);
            const float toDive = HeadingTo(px, pz, diveX, diveZ);
            const bool diveSet = diveX != 0 || diveZ != 0;
            if (ball->m_iLastTouchedBy != PersonId(*this) && diveSet && m_Head &&
                GetDistance2D(EntityX(m_Head, 1), EntityZ(m_Head, 1), diveX, diveZ) < ScaleByPitch(5) &&
                GetAngleBetween(float(m_facing), toDive, 1) < 90)
                m_facing = int(toDive);
            else if (ball->m_iLastTouchedBy == PersonId(*this) && toBall > 0.5f &&
                     GetAngleBetween(float(m_facing), float(m_DirectionToBall), 1) > 90)
                m_facing = m_DirectionToBall;
        }
        // SmoothGroove moves the mesh itself, so the place is read again. The height is left alone
        // because SmoothGroove keeps it.
        px = GetX();
        pz = GetZ();
    }

    // On the first step of a jump from the ground py is 0 and gravity is skipped, so the full
    // upward speed lifts him. Once he is up, he falls at one and a half times the ball's gravity.
    if (py > 0 || vecVelocity.Y > 0) {
        if (py > 0) vecVelocity.Y -= (ball ? ball->Gravity : 0) * 1.5 * tf;
    } else {
        if (m_state == CSTATE_JUMPINGHEADER) m_state = CSTATE_FORMATION;
        if (m_state == CSTATE_JUMPING) {
            m_state = CSTATE_FORMATION;
            CheckKeeperHoldingBall();
        }
        py = 0;
        vecVelocity.Y = 0;
    }
    px += float(vecVelocity.X * tf);
    py += float(vecVelocity.Y * tf);
    pz += float(-vecVelocity.Z * tf);
    // A fall ends at 0 with the downward speed still set. The next step then takes the ground
    // branch above, which clears that speed and ends the jumping states.
    if (py < 0) py = 0;
    // Between the posts the keeper is held 0.25 inside either goal line. Outside them he may go
    // further, and the inner maximum again keeps the bounds in order.
    if (keeper && (e.PlayStatus == 1 || e.PlayStatus == 6 || e.PlayStatus == 10) && px >= e.GoalPostL &&
        px <= e.GoalPostR)
        pz = std::clamp(pz, e.GoalLine2 + ScaleByPitch(0.25f), std::max(e.GoalLine2 + ScaleByPitch(0.25f), e.GoalLine1 - ScaleByPitch(0.25f)));
    PositionEntity(mesh, px, py, pz);
    // The marker from the place just given, as the world matrix will hold it, rather than from the matrix.
    if (float wx = px, wy = py, wz = pz; meta_entity && PlacedTopWorld(*mesh, wx, wy, wz))
        PlaceMetaEntity(*this, wx, wy, wz);
    else
        UpdateMetaEntity();
    // DoAnim runs with the mesh at its new place. ValidatePitchPosition may then correct px and
    // pz, hence the second placing.
    DoAnim();
    ValidatePitchPosition(px, pz, -4);
    PositionEntity(mesh, px, py, pz);
    // The body turns with the step, not with the frame, so the joints that touch the ball stand where the step
    // put them however often the match is drawn.
    RotateEntity(mesh, 0, float(90 - m_facing), 0);
    x = px;
    y = py;
    z = pz;
}

// Draws the mesh toward a spot by a share of the distance left: 10 away at a rate of 0.1 and a
// step factor of 1 it moves 1, then 0.9. It waits until 250 milliseconds after the ball's
// m_iCurlCountDown. A place on or beyond the lines is refused outright rather than cut back to
// them.
int TPlayer::SmoothGroove(float targetX, float targetZ, float rate)
{
    const TBall* ball = ActiveBall();
    if (!gMatchEngine || !mesh) return 0;
    if (ball && gMatchMillisecs < ball->m_iCurlCountDown + 250) return 0;
    const float tf = StepFactor();
    const float nx = GetX() + (targetX - GetX()) * rate * tf, nz = GetZ() + (targetZ - GetZ()) * rate * tf;
    const TMatchEngine& e = *gMatchEngine;
    if (nx > e.SideLineL && nx < e.SideLineR && nz > e.GoalLine2 && nz < e.GoalLine1) PositionEntity(mesh, nx, GetY(), nz);
    return 0;
}

// The way through the mesh's own world place, which MoveAndGroove falls back on when
// PlacedTopWorld cannot answer.
int TPlayer::UpdateMetaEntity()
{
    if (!meta_entity || !mesh) return 0;
    PlaceMetaEntity(*this, GetX(), GetY(), GetZ());
    return 0;
}
