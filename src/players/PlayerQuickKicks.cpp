// The assisted aim of kicks (the user's pass target, the quick pass, cross and shot with their powers) and the
// airborne actions of outfield players: slide tackles, jumping and diving headers.
#include <algorithm>
#include <cmath>
#include <limits>

#include "data/FixtureData.h"
#include "data/Person.h"
#include "match/Match.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "players/PlayerMatch.h"
#include "players/TPlayer.h"

namespace {

const double kRadians = 3.14159265358979323846 / 180.0;

// The match time of the last search for the user's pass target, shared by every player.
int gLastQuickPassSearch = -1000000;

int PersonId(const TPlayer& player) { return player.m_Person ? player.m_Person->m_Id : 0; }

// Without a person the ability is 0, so the formulas that use it fall back to their lowest or
// least accurate result.
float Ability(const TPlayer& player, float TPerson::*field) { return player.m_Person ? (*player.m_Person).*field : 0.0f; }

// Goes from world units to yards, the reverse of ScaleByPitch: at a scale of 2, 30 units are 15
// yards. A missing engine or a scale of 0 counts as 1, which avoids a division by 0.
float Yards(float units)
{
    const float scale = gMatchEngine && gMatchEngine->pitchscale != 0 ? gMatchEngine->pitchscale : 1.0f;
    return units / scale;
}

// Cut to whole degrees toward 0, so the aim of a kick can be off by almost a degree.
int HeadingTo(float fromX, float fromZ, float toX, float toZ) { return int(-GetBearing(fromX, fromZ, toX, toZ)); }

int Challenge() { return gMatchEngine ? gMatchEngine->challenge_type : 0; }

bool HumanControlled(const TPlayer& player) { return player.m_controller == 0; }

} // namespace

// Finds the team-mate the stick points at and keeps his id in m_iQuickPassId for QuickPass. The
// search runs at most every 100 milliseconds for a player who has a target, on a clock the players
// share. A player without a target does not wait for it.
int TPlayer::UpdateQuickPassId()
{
    if (!gMatchEngine || !joydevice) return 0;
    const TMatchEngine& e = *gMatchEngine;
    const TJoyDevice& jd = *joydevice;
    if (e.PlayStatus == 6 || e.PlayStatus == 10) {
        m_iQuickPassId = 0;
        return 0;
    }
    const int now = gMatchMillisecs;
    // A clock set back (a new match) searches at once.
    bool search = m_iQuickPassId == 0 || now >= gLastQuickPassSearch + 100 || now < gLastQuickPassSearch;
    // Outside play status 1 the target is held while the kick power lies between 0 and 8, so it
    // does not jump to another player as the kick starts.
    if (search && e.PlayStatus != 1 && m_kickpower > 0 && m_kickpower < 8) search = false;
    if (search) {
        gLastQuickPassSearch = now;
        int bestAngle = 360;
        int bestDistance = std::numeric_limits<int>::max();
        int target = 0;
        // A stick close to its centre gives no reliable direction, so the way he faces stands in
        // for it.
        const float aim = jd.inputvectorlength < 0.2f ? float(m_facing) : jd.direction2;
        const float px = GetX(), pz = GetZ();
        ForEachPlayer([&](TPlayer& mate) {
            if (&mate == this || mate.m_team != m_team || mate.m_state == CSTATE_SENTOFF || !mate.m_Person) return false;
            const int h = HeadingTo(px, pz, mate.GetX(), mate.GetZ());
            const int d = int(GetDistance2D(px, pz, mate.GetX(), mate.GetZ()));
            const int a = int(GetAngleBetween(aim, float(h), 1));
            // A mate more than 10 degrees nearer the aim wins outright, and within 10 degrees
            // either way the closer one wins. Against a best of 30 degrees at 20 units, one at 35
            // degrees and 12 units takes over, and so does one at 15 degrees and 40 units.
            if (a < bestAngle - 10 || (a < bestAngle + 10 && d < bestDistance)) {
                target = mate.m_Person->m_Id;
                bestAngle = a;
                bestDistance = d;
            }
            return false;
        });
        m_iQuickPassId = target;
    }
    if (m_iQuickPassId != 0 && !e.SetPiece()) {
        const TPlayerPtr target = SelectPlayerById(m_iQuickPassId);
        const bool centred = std::fabs(jd.axis_x) + std::fabs(jd.axis_y) < 0.5f;
        const bool aside = target && GetAngleBetween(jd.direction2, float(HeadingTo(GetX(), GetZ(), target->GetX(), target->GetZ())), 1) > 45;
        // In running play a centred stick, or one more than 45 degrees off the target, drops him.
        // QuickPass then plays the ball along the stick or crosses it.
        if (!target || centred || aside) m_iQuickPassId = 0;
    }
    return 0;
}

// Returns the heading of the pass in whole degrees and leaves its power in m_kickpower. It may
// hand over to QuickCross, which answers the same way.
int TPlayer::QuickPass()
{
    WriteLog("QuickPass");
    TBall* ball = ActiveBall();
    if (!gMatchEngine || !ball) return 0;
    const bool computer = !HumanControlled(*this);
    // The computer prefers a cross from a wide place even with a target, while a user crosses from
    // there only when he has none.
    if (computer && CheckCrossZone()) return QuickCross();
    if (m_iQuickPassId == 0) {
        if (!computer || m_kicktype != 6) {
            if (CheckCrossZone()) return QuickCross();
            WriteLog("QuickKnock");
            m_kickpower = 8;
            return joydevice ? int(joydevice->direction2) : int(m_kickdirection);
        }
        // A computer's header pass without a target goes to the nearest free team-mate.
        float best = ScaleByPitch(120);
        const float px = GetX(), pz = GetZ();
        ForEachPlayer([&](TPlayer& mate) {
            if (&mate == this || mate.m_team != m_team || !mate.m_Person || !mate.PlayerOnFeet()) return false;
            if (mate.SelectionNo() >= 11 || mate.m_state == CSTATE_SENTOFF) return false;
            // A free mate has nobody on his goal side and no opponent within 4. A marked one is
            // still accepted when he is more than 50 from his own goal, where losing the ball
            // costs less.
            const bool free = !mate.m_GoalSide && mate.m_DistToNearestOpponent > 4;
            if (!free && mate.m_DistanceToGoalOwn <= 50) return false;
            const float d = GetDistance2D(px, pz, mate.GetX(), mate.GetZ());
            if (d < best) {
                best = d;
                m_iQuickPassId = mate.m_Person->m_Id;
            }
            return false;
        });
    }
    // Stored on the ball so that MoveAndGroove can tell the intended receiver and steer him to it.
    ball->m_iBallQuickPassId = m_iQuickPassId;
    const TPlayerPtr receiver = m_iQuickPassId != 0 ? SelectPlayerById(m_iQuickPassId) : nullptr;
    if (!receiver) return 0;

    const TPlayer& r = *receiver;
    float ax = r.GetMetaX(), az = r.GetMetaZ();
    const bool inBoxAttacked = r.PlayerInBox() && r.m_DistanceToGoalOpp < r.m_DistanceToGoalOwn;
    const bool metaBehind = (az - r.GetZ()) * float(r.GetShootingDirection()) < 0;
    // The pass normally leads the receiver to his predicted place. It goes to his feet when he is
    // in the box he attacks, or when that place lies back toward his own goal: with direction 1, a
    // marker at z 10 and the player at z 12 give -2.
    if (inBoxAttacked || metaBehind) ax = r.GetX(), az = r.GetZ();
    r.ValidatePitchPosition(ax, az, 4);

    const float d = GetDistance2D(ball->GetX(), ball->GetZ(), ax, az);
    const float top = ball->TopSpeed > 0 ? ball->TopSpeed : 1.0f;
    float power = m_kickpower;
    // With a distance of 40 and a top speed of 2 the base is 20: type 2 makes it 26, type 3 keeps
    // 20 and type 6 makes 28, capped at 32. Other types keep the power they were charged with, and
    // none goes below 16.
    if (m_kicktype == 2) power = std::max(20.0f, d / top * 1.3f);
    else if (m_kicktype == 3) power = d / top;
    else if (m_kicktype == 6) power = std::min(32.0f, d / top * 1.4f);
    m_kickpower = std::max(power, 16.0f);
    // The ball's run along the ground is stopped, so its old motion does not mix with the pass.
    // Its vertical speed is kept.
    ball->vecVelocity.X = 0;
    ball->vecVelocity.Z = 0;
    return HeadingTo(ball->GetX(), ball->GetZ(), ax, az);
}

int TPlayer::CheckCrossZone()
{
    if (!gMatchEngine) return 0;
    const TMatchEngine& e = *gMatchEngine;
    const float limit = HumanControlled(*this) ? 19.0f : 14.0f;
    const float x = GetX();
    // Wide of the penalty box and close to the attacked byline, within 19 for a user and 14 for
    // the computer.
    return (x < e.PenBoxL || x > e.PenBoxR) && GetDistanceToByline(1) < limit ? 1 : 0;
}

int TPlayer::QuickCross()
{
    WriteLog("QuickCross");
    TBall* ball = ActiveBall();
    if (!gMatchEngine) return 0;
    const TMatchEngine& e = *gMatchEngine;
    const int direction = GetShootingDirection();
    // The cross is aimed at the middle of the pitch's width, 12 yards in front of the attacked
    // goal.
    const float aimZ = float(int(direction >= 0 ? e.GoalLine1 - ScaleByPitch(12) : e.GoalLine2 + ScaleByPitch(12)));
    const float aimX = 0;
    const float d = Yards(GetDistance2D(GetX(), GetZ(), aimX, aimZ));
    float heading = float(HeadingTo(GetX(), GetZ(), aimX, aimZ));
    if (!HumanControlled(*this)) {
        m_kicktype = 3;
        // The computer hits 75 to 95 percent of the distance, then adds an error to power and
        // heading. Under play status 4 the error is much wider, up to 100 in power and 10 degrees
        // either way.
        m_kickpower = d * RndF(0.75f, 0.95f);
        if (e.PlayStatus == 4) {
            m_kickpower += float(Rand(-20, 100));
            heading += float(Rand(-10, 10));
        } else {
            m_kickpower += float(Rand(-2, 2));
            heading += float(Rand(-5, 5));
        }
    } else if (m_kicktype == 2 || m_kicktype == 6) {
        // A user's kick type sets how hard the same cross is struck: from 20 yards the power is 40
        // here, 30 for types 3 and 7, and 20 for the rest.
        m_kickpower = d * 2.0f;
    } else if (m_kicktype == 3 || m_kicktype == 7) {
        m_kickpower = d * 1.5f;
    } else {
        m_kickpower = d * 1.0f;
    }
    m_kickpower = std::max(m_kickpower, 10.0f);
    // A value of -1 marks a cross, which has no single receiver. QuickShot uses -2 in the same
    // way.
    if (ball) ball->m_iBallQuickPassId = -1;
    return int(heading);
}

// Picks the aim, the kick type and then the power, in that order, since the power depends on both.
// Wide of the box or under play status 4 it crosses instead, unless the player is heading the
// ball.
int TPlayer::QuickShot()
{
    TBall* ball = ActiveBall();
    if (!gMatchEngine || !ball) return 0;
    TMatchEngine& e = *gMatchEngine;
    const bool heading = PlayerHeading() != 0;
    if ((CheckCrossZone() || e.PlayStatus == 4) && !heading) return QuickCross();
    WriteLog("QuickShot");
    float aimX = float(GetGoalX());
    const float aimZ = float(GetGoalZ(1));
    const int direction = GetShootingDirection();
    const bool penalty = e.PlayStatus == 6 || e.PlayStatus == 10;

    if (!HumanControlled(*this)) {
        if (!heading && m_DistanceToGoalOpp < 35 && e.PlayStatus != 5) {
            const bool considered = penalty ? Rand(1, 3) == 1 : true;
            // In play the computer shoots at full power from under 15, and half of the time from
            // 15 to 35. At a penalty a one in three chance comes before that.
            if (considered && (m_DistanceToGoalOpp < 15 || Rand(1, 2) == 1)) {
                m_kicktype = 2;
                m_kickpower = 100;
            }
            const int opponents = GetOpponentTeam();
            ForEachPlayer([&](TPlayer& keeper) {
                if (keeper.m_team != opponents || !keeper.IsKeeper()) return false;
                if (!keeper.KeeperDiving()) {
                    // The opposing keeper can overrule the choice just made. If he is well off his
                    // line and nearer the goal than the shooter, a lob follows with a chance that
                    // grows with flair: a flair of 100 needs a roll under 100 out of 200. If he is
                    // already diving, type 1 is used.
                    if (keeper.m_DistanceToGoalOwn > 12 && keeper.m_DistanceToGoalOwn < m_DistanceToGoalOpp &&
                        float(Rand(1, 200)) < Ability(*this, &TPerson::m_AbFlairF))
                        m_kicktype = 3;
                } else {
                    m_kicktype = 1;
                }
                return false;
            });
        }
        if (penalty) {
            const int side = Rand(0, 1);
            // The pivots are moved to the chosen side before one of them is read for the aim.
            UpdateGoalPivots(side, int(ScaleByPitch(float(Rand(1, 2)))));
        }
        const TEntityPtr& pivot = direction >= 0 ? e.goal1pivot : e.goal2pivot;
        if (pivot) aimX = EntityX(pivot, 1);
        const float inside = ScaleByPitch(0.5f);
        // Close in and between the posts, the computer shoots straight ahead rather than at the
        // pivot.
        if (GetX() > e.GoalPostL + inside && GetX() < e.GoalPostR - inside && m_DistanceToGoalOpp < 12) aimX = GetX();
    } else if (joydevice) {
        const TJoyDevice& jd = *joydevice;
        // A stick almost let go means a lob at the middle of the goal, since aimX still holds the
        // goal's centre.
        if (jd.inputvectorlength < 0.5f && !heading) {
            m_kicktype = 3;
            WriteLog("Cheeky Lob!");
        } else {
            const float reach = float(e.GoalPostR) - ScaleByPitch(0.5f);
            bool drive = false;
            // The camera decides which stick axis runs across the goal and which way counts as
            // forward. A full push aims half a yard inside the post and half a push halfway there.
            // With direction 1, a positive axis_y drives the ball by default, while camera
            // direction 3 needs a negative one.
            switch (e.GetCamDirection()) {
            case 1:
                aimX = reach * jd.axis_y;
                drive = (direction == -1 && jd.axis_x > 0) || (direction == 1 && jd.axis_x < 0);
                break;
            case 3:
                aimX = reach * jd.axis_x;
                drive = (direction == 1 && jd.axis_y < 0) || (direction == -1 && jd.axis_y > 0);
                break;
            case 4:
                aimX = reach * jd.axis_x;
                drive = jd.axis_y > 0;
                break;
            default:
                aimX = reach * jd.axis_x;
                drive = (direction == -1 && jd.axis_y < 0) || (direction == 1 && jd.axis_y > 0);
                break;
            }
            if (drive) m_kicktype = 2;
        }
        // Comes last, so for these device types it replaces a lob or a drive chosen above.
        if (jd.DeviceType == 2 || jd.DeviceType == 3) m_kicktype = 1;
    }
    // Has to run after the type is chosen and before the power is worked out, because header types
    // have their own power.
    if (heading) ConvertKickToHeader();

    const float d = Yards(GetDistance2D(GetX(), GetZ(), aimX, aimZ));
    switch (m_kicktype) {
    case 3: m_kickpower = d * 0.6f; break;
    case 2: m_kickpower = 100; break;
    // Poor shooting overhits the ball: the factor lies between 1 and 1 + (150 - shooting) / 50, so
    // up to 2 with a shooting of 100 and up to 3 with 50.
    case 1: m_kickpower = d * (1 + RndF(0, (150 - Ability(*this, &TPerson::m_AbShootingF)) / 50)); break;
    case 5:
    case 6:
    case 7: m_kickpower = d * 3.0f; break;
    default: break;
    }
    m_kickpower = std::max(m_kickpower, 20.0f);

    // This near his own byline the shot is a clearance: the power is fixed, kicks become type 3
    // and header type 5 becomes 7.
    if (GetDistanceToByline(0) < 50) {
        m_kickpower = IsKeeper() ? 100.0f : 80.0f;
        if (m_kicktype >= 1 && m_kicktype <= 3) {
            m_kicktype = 3;
            WriteLog("QuickShotHoof");
        } else if (m_kicktype == 5) {
            m_kicktype = 7;
            WriteLog("Shot Hoof Header");
        } else if (m_kicktype == 7) {
            WriteLog("Lob Hoof Header");
        }
    }
    ball->m_iBallQuickPassId = -2;
    // Within 35 of his own goal, the aim is scattered by up to 15 yards to either side.
    if (m_DistanceToGoalOwn < 35) aimX += float(int(ScaleByPitch(float(Rand(-15, 15)))));
    return HeadingTo(GetX(), GetZ(), aimX, aimZ);
}

// A cheap gate in front of JumpOrSlideRest. It must let through whatever that method could act on,
// so a distance or kick type widened there has to be widened here too, or the new case is not
// reached.
TBall* TPlayer::JumpOrSlideBall() const
{
    if (!gMatchEngine || !joydevice || gMatchEngine->PlayStatus != 1 || m_state == CSTATE_DRIBBLING) return nullptr;
    TBall* ball = ActiveBall();
    if (!ball || !PlayerOnFeet()) return nullptr;
    // Keepers skip the outfield tests, as CheckKeeperDiveCPU makes its own decision.
    if (IsKeeper()) return ball;
    // Nothing below can follow without a falling ball over a spot to head at, a computer player close
    // enough to slide at a carrier, or a user's held lob: the rest is asked only then.
    const bool overSpot = ball->vecVelocity.Y < 0 && (ball->m_iJumpSpotX != 0 || ball->m_iJumpSpotZ != 0 ||
                                                      ball->m_iDiveSpotX != 0 || ball->m_iDiveSpotZ != 0);
    const bool maySlide = HumanControlled(*this) ? m_kicktype == 3
                                                 : ball->m_iControlledBy > 0 && m_DistanceToBall > 1 &&
                                                       m_DistanceToBall < 4 && m_DistanceToMetaBall < 2;
    return overSpot || maySlide ? ball : nullptr;
}

int TPlayer::CheckJumpOrSlide()
{
    TBall* const ball = JumpOrSlideBall();
    if (!ball) return 0;
    if (IsKeeper()) {
        CheckKeeperDiveCPU();
        return 0;
    }
    return JumpOrSlideRest(*ball);
}

// Expects the engine and the device to exist, as JumpOrSlideBall has checked. It tries a slide
// first, then a jumping header, then a diving one, and starts at most one of them.
int TPlayer::JumpOrSlideRest(TBall& live)
{
    TBall* const ball = &live;
    const TMatchEngine& e = *gMatchEngine;
    const int challenge = Challenge();
    // Folds the challenges into three cases: 1 for types 7 and 8, 2 for 5 and 6, and 0 for the
    // rest. Any case but 0 lifts the limits on the ball's height and distance for a slide, and 2
    // bars the user's slide.
    const int c = challenge == 7 || challenge == 8 ? 1 : (challenge == 5 || challenge == 6 ? 2 : 0);
    if (CheckEitherKeeperHasBall()) return 0;
    const int id = PersonId(*this);
    const int now = gMatchMillisecs;
    // Keeps a player from going for the ball he has just kicked, until half a second after the
    // ball's m_iCurlCountDown.
    const bool ownKickJustNow = id != 0 && ball->m_iLastKickedBy == id && now < ball->m_iCurlCountDown + 500;
    if (ownKickJustNow && c == 0) return 0;

    const bool human = HumanControlled(*this);
    const TJoyDevice& jd = *joydevice;
    // The head's distance and height need its joint's pose: read only when a header can follow.
    const auto hd = [&] { return m_Head ? Yards(EntityDistance(m_Head, ball->mesh)) : 1e9f; };
    const auto headY = [&] { return m_Head ? EntityY(m_Head, 1) : GetY() + m_height; };
    const bool jumpSpot = ball->m_iJumpSpotX != 0 || ball->m_iJumpSpotZ != 0;
    const float dj = Yards(GetDistance2D(GetX(), GetZ(), float(ball->m_iJumpSpotX), float(ball->m_iJumpSpotZ)));
    const bool kickHeld = m_kicktype >= 1 && m_kicktype <= 3;

    if ((ball->GetY() < m_height && m_DistanceToBall < 20) || c != 0) {
        if (!human) {
            // In team mode the computer does not slide for team-mates of the user's player.
            const bool teamOfUser = e.teammode == 1 && e.localPlayer && e.localPlayer->m_team == m_team;
            // The carrier is looked up only for a player close enough to slide at him.
            const bool near = !teamOfUser && m_DistanceToBall > 1 && m_DistanceToBall < 4 && m_DistanceToMetaBall < 2 &&
                              GetSpeed() > 3;
            const TPlayer* carrier = near && ball->m_iControlledBy > 0 ? PlayerById(ball->m_iControlledBy) : nullptr;
            if (near && carrier && carrier->m_team != m_team) {
                const float limit = ball->BallInBox() ? 5.0f : 7.0f;
                const float heading = GetMyDirection();
                // The run must point at the ball's predicted place or, from closer than 2, at the
                // ball itself, within 7 degrees or within 5 in the box, where a mistimed tackle
                // costs more.
                const bool aimed = GetAngleBetween(heading, float(m_DirectionToMetaBall), 1) < limit ||
                                   (GetAngleBetween(heading, float(m_DirectionToBall), 1) < limit && m_DistanceToBall < 2);
                const TPlayer& cr = *carrier;
                // At least 120 degrees between the two facings means a tackle from the front: 10
                // against 170 passes, while 10 against 20 would be from behind.
                const bool facing = GetAngleBetween(float(m_facing), float(cr.m_facing), 1) >= 120;
                if (aimed && Yards(GetDistance2D(GetX(), GetZ(), cr.GetX(), cr.GetZ())) >= 1.5f && cr.PlayerOnFeet() &&
                    cr.m_DistanceToBall <= m_DistanceToBall && facing) {
                    Slide();
                    return 0;
                }
            }
        } else if (m_kicktype == 3 && jd.Kicking() == 0 && c != 2 &&
                   (ball->m_iLastKickedBy != id || now > ball->m_iCurlCountDown + 500 || c == 1)) {
            Slide();
            return 0;
        }
    }

    const bool falling = ball->vecVelocity.Y < 0;
    // The ball must be falling and more than half a yard above his head, with the jump spot less
    // than a yard away. hd() is tested last because it needs the pose of the joint.
    if (jumpSpot && falling && (!human || kickHeld) && dj < 1 && ball->GetY() - headY() > ScaleByPitch(0.5f) &&
        hd() < 5) {
        JumpHeader();
        return 0;
    }

    const bool diveSpot = ball->m_iDiveSpotX != 0 || ball->m_iDiveSpotZ != 0;
    const float speed = ball->GetSpeed();
    // A dive suits a fast, flat ball on its way down. The computer asks for more than 80 percent
    // of top speed, while for a user more than 5 is enough.
    if (speed > 5 && std::fabs(ball->vecVelocity.Y) < 8 && diveSpot && falling && (speed > 0.8f * ball->TopSpeed || human)) {
        const float towardSpot = float(HeadingTo(GetX(), GetZ(), float(ball->m_iDiveSpotX), float(ball->m_iDiveSpotZ)));
        // He must face the dive spot to within 45 degrees, and the ball must travel more than 20
        // degrees off his own facing, so he does not dive after a ball going his way.
        if (GetAngleBetween(float(m_facing), towardSpot, 1) < 45 &&
            GetAngleBetween(float(m_facing), ball->GetMyDirection(), 1) > 20 && (!human || kickHeld)) {
            const float d = hd();
            if (d > 0.75f && d < 1.75f && std::fabs(ball->GetY() - headY()) < ScaleByPitch(0.5f)) DiveHeader();
        }
    }
    return 0;
}

int TPlayer::Slide()
{
    WriteLog("Slide");
    m_state = CSTATE_SLIDING;
    MyAnimSeq = CANIM_SLIDETACKLE;
    const float speed = gMatchEngine ? gMatchEngine->cSlideSpeed : 1.0f;
    // Three quarters of the slide speed are certain and tackling earns the rest: a slide speed of
    // 2 and a tackling of 50 give 1.5 + 0.5 / 100 * 50 = 1.75. It multiplies the present run, so a
    // standing player does not move.
    const float factor = speed * 0.75f + (speed - 0.75f * speed) / 100 * Ability(*this, &TPerson::m_AbTacklingF);
    vecVelocity.X *= factor;
    vecVelocity.Z *= factor;
    m_fallcount = gMatchMillisecs;
    ResetQuickKick();
    return 0;
}

int TPlayer::JumpHeader()
{
    WriteLog("JumpHeader");
    TBall* ball = ActiveBall();
    if (!gMatchEngine || !ball) return 0;
    // The computer has to choose its type of header before the jump. A user's type is already set
    // by his kick input.
    if (!HumanControlled(*this)) GetHeaderTypeCPU();
    const TMatchEngine& e = *gMatchEngine;
    const float heading = Ability(*this, &TPerson::m_AbHeadingF);
    const float b = GetBearing(GetX(), GetZ(), float(ball->m_iJumpSpotX), float(ball->m_iJumpSpotZ));
    // Half the jump is certain and heading earns the rest: a height of 8 and a heading of 50 give
    // 4 + 2 = 6. The speed toward the spot is built the same way.
    vecVelocity.Y = 0.5f * e.cJumpHeight + 0.5f * e.cJumpHeight / 100 * heading;
    const float s = 0.5f * e.cDiveSpeed + 0.5f * e.cDiveSpeed / 100 * heading;
    // The run is replaced, not added to, so he travels straight at the jump spot whatever way he
    // was moving.
    vecVelocity.X = s * std::cos(-b * kRadians);
    vecVelocity.Z = s * std::sin(-b * kRadians);
    // Raised one unit at once, so MoveAndGroove treats him as airborne and applies gravity from
    // the next step.
    PositionEntity(mesh, GetX(), GetY() + 1.0f, GetZ());
    m_state = CSTATE_JUMPINGHEADER;
    MyAnimSeq = CANIM_JUMPINGHEADER;
    WriteLog("CANIM_JUMPINGHEADER");
    return 0;
}

int TPlayer::JumpHeader2()
{
    MyAnimSeq = CANIM_JUMPINGHEADER2;
    // A new lift, a fifth of the full jump, is given near the ground alone. Higher up just the
    // animation changes and the flight goes on.
    if (GetY() < 1) {
        vecVelocity.Y = 0.2f * (gMatchEngine ? gMatchEngine->cJumpHeight : 0.0f);
        PositionEntity(mesh, GetX(), GetY() + 1.0f, GetZ());
    }
    return 0;
}

int TPlayer::DiveHeader()
{
    WriteLog("DiveHeader");
    TBall* ball = ActiveBall();
    if (!gMatchEngine || !ball) return 0;
    if (!HumanControlled(*this)) GetHeaderTypeCPU();
    const TMatchEngine& e = *gMatchEngine;
    const float b = GetBearing(GetX(), GetZ(), float(ball->m_iDiveSpotX), float(ball->m_iDiveSpotZ));
    // Built like the jump's speed toward its spot, but with no upward part, so he stays low.
    // MoveAndGroove caps the dive at 1.2 times his top speed.
    const float s = 0.5f * e.cDiveSpeed + 0.5f * e.cDiveSpeed / 100 * Ability(*this, &TPerson::m_AbHeadingF);
    vecVelocity.X = s * std::cos(-b * kRadians);
    vecVelocity.Z = s * std::sin(-b * kRadians);
    m_state = CSTATE_DIVINGHEADER;
    MyAnimSeq = CANIM_DIVINGHEADER;
    m_fallcount = gMatchMillisecs;
    WriteLog("CANIM_DIVINGHEADER");
    return 0;
}

int TPlayer::GetHeaderTypeCPU()
{
    // Near either goal the header is a shot, which QuickShot can turn into a clearance at his own
    // end. In between it is a pass.
    if (m_DistanceToGoalOpp < 24 || m_DistanceToGoalOwn < 30) {
        m_kicktype = 5;
        // A small power above 0 that marks the header as pending. QuickShot and QuickPass work out
        // the real power when the ball is struck.
        m_kickpower = 1.0f;
        WriteLog("Header Shoot");
    } else {
        m_kicktype = 6;
        m_kickpower = 1.0f;
        WriteLog("Header Pass");
    }
    return 0;
}
