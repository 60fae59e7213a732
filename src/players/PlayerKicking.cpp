// Kicking the ball: the power charged while a kick control is held, the release at the next touch by body
// part, first touches and dribbles, the keeper's catch or parry, standing tackles, the curl and dip the
// kicker adds after his kick, the free-kick wall turned by the keeper, and the reset of every kick.
#include "players/PlayerKicking.h"

#include <algorithm>
#include <cmath>

#include "data/FixtureData.h"
#include "data/Person.h"
#include "match/Match.h"
#include "platform/Log.h"
#include "players/PlayerMatch.h"
#include "players/TPlayer.h"

// Each CheckKick call first charges the pending kick from the held controls, then asks which body
// part touches the ball. Without a touch, the last kicker may still bend the ball, or a player
// without it may tackle; with one, KickBall releases the kick or the touch becomes a dribble,
// deflection or save. The pending kick is m_kicktype, m_kickpower and m_kicktime, which any step
// may set or clear before the touch. Types 1, 2 and 3 are shot, pass and lob, 4 is the knock-on,
// and 5, 6 and 7 are the headed forms of 1, 2 and 3.
std::function<TEntityPtr(TPlayer&)> gScriptedTouch;

TEntityPtr TouchingBall(TPlayer& player) { return gScriptedTouch ? gScriptedTouch(player) : player.CheckTouchingBall(); }

namespace {

const double kDegrees = 180.0 / 3.14159265358979323846;

int PersonId(const TPlayer& player) { return player.m_Person ? player.m_Person->m_Id : 0; }

// A player without a person has id 0, and so does not control a ball whose m_iControlledBy is 0.
bool Controls(const TBall& ball, const TPlayer& player)
{
    return ball.m_iControlledBy > 0 && ball.m_iControlledBy == PersonId(player);
}

float Ability(const TPlayer& player, float TPerson::*field) { return player.m_Person ? (*player.m_Person).*field : 0.0f; }

std::string Name(const TPlayer& player) { return player.m_Person ? player.m_Person->m_LastName : std::string(); }

// Falls back to a scale of 1 without an engine or with a zero scale, which would otherwise divide
// by zero.
float Yards(float units)
{
    const float scale = gMatchEngine && gMatchEngine->pitchscale != 0 ? gMatchEngine->pitchscale : 1.0f;
    return units / scale;
}

// The curl limit of a kicker: a quarter of the most for no flair, the most for full flair.
float CurlLimit(const TPlayer& player, const TBall& ball)
{
    const float most = ball.cCurlMax;
    // With cCurlMax 8 and flair 50 the limit is 2 + 6 / 100 * 50 = 5.
    return most * 0.25f + (most - most * 0.25f) / 100 * Ability(player, &TPerson::m_AbFlairF);
}

} // namespace

// Leaves m_kickdirection and m_iQuickPassId as they are; ResetKicksAll clears the latter itself.
int TPlayer::ResetQuickKick()
{
    m_kicktime = 0;
    m_kicktype = 0;
    m_kickpower = 0;
    return 0;
}

int TPlayer::ResetKicksAll()
{
    WriteLog("ResetKicksAll");
    ForEachPlayer([](TPlayer& player) {
        player.ResetQuickKick();
        player.ResetKickButtons();
        player.m_iQuickPassId = 0;
        return false;
    });
    return 0;
}

int TPlayer::CheckKick()
{
    TBall* ball = ActiveBall();
    if (!gMatchEngine || !ball || !joydevice) return 0;
    TMatchEngine& e = *gMatchEngine;
    TJoyDevice& jd = *joydevice;
    const int now = gMatchMillisecs;
    const int id = PersonId(*this);
    // No pending kick outlives this in status 7, so the computer's kick-off calls Kick on the ball
    // itself.
    if (e.PlayStatus == 7 || m_Encroaching) {
        ResetQuickKick();
        return 0;
    }

    // With several controls held each charges in turn and the last one names the kick.
    if (jd.b_shooting || jd.b_passing || jd.b_lobbing) {
        const float t = StepFactor(), s = e.powerbarspeed;
        if (jd.b_shooting) {
            m_kicktype = 1;
            m_kicktime = now;
            // Growth compounds: at speed 0.1 and a step of 1 a shot goes 0, 3, 6.3, while a pass
            // or lob, with half the rate and a smaller base, goes 0, 2, 4.1.
            m_kickpower += (m_kickpower * s + 3.0f) * t;
        }
        if (jd.b_passing) {
            m_kicktype = 2;
            m_kickpower += ((s / 2) * m_kickpower + 2.0f) * t;
            m_kicktime = now;
        }
        if (jd.b_lobbing) {
            m_kicktype = 3;
            m_kickpower += ((s / 2) * m_kickpower + 2.0f) * t;
            m_kicktime = now;
        }
    }
    // A knock-on gives way to a shot, pass or lob already pending, and sets neither power nor
    // time.
    if (jd.b_knocking && m_kicktype == 0) m_kicktype = 4;

    if (jd.b_calling) {
        if (ball->m_iSetPieceTaker == id && id != 0) WriteLog("CheckKick:Calling");
        ResetQuickKick();
    }
    // Only a keeper is ever asked for a back pass.
    if (IsKeeper() && CheckBackPass()) QuickShotCPU();
    if (m_kickpower >= 100) {
        m_kickpower = 100;
        // At full power the controls are released for the player on the ball, so the release test
        // below can pass while he still holds the button. Without the ball he just stays at 100.
        if (Controls(*ball, *this)) jd.ResetKicks();
    }

    const TEntityPtr part = TouchingBall(*this);
    if (!part) {
        const int quickId = ball->m_iBallQuickPassId;
        // Only the last toucher may bend the ball, and only until cCurlTime has run out. A
        // positive m_iBallQuickPassId names a receiver, so a pass aimed at a player is not bent.
        if (ball->m_iLastKickType != 4 && ball->m_iMatchPlayStatusWhenKicked != 3 && quickId != -1 && quickId <= 0 &&
            now <= ball->m_iCurlCountDown + ball->cCurlTime && id != 0 && ball->m_iLastTouchedBy == id) {
            // In team mode 1 the shared device bends every kick by the local player's side,
            // whoever took it, and the other side's kicks are bent by ApplyCurlCOM.
            if (e.teammode == 1 && e.localPlayer) {
                if (m_team == e.localPlayer->m_team) {
                    const std::shared_ptr<TJoyDevice> global = e.GetGlobalJoyDevice();
                    if (global && global->inputvectorlength > 0.5f) ApplyCurl(*ball, *global);
                } else {
                    ApplyCurlCOM(*ball);
                }
            } else if (m_controller == 0) {
                if (jd.inputvectorlength > 0.5f) ApplyCurl(*ball, jd);
            } else {
                ApplyCurlCOM(*ball);
            }
        }
        // The curl moves only the ball: whether he heads is asked after it, and only of one without the ball
        // for whom the block tackle, the jump or slide or the reset could change anything (with no kick
        // pending, no block tackle is tried and the reset leaves the kick as it is).
        const bool idle = m_kicktype == 0 && m_kickpower == 0 && !std::signbit(m_kickpower) && m_kicktime == 0 &&
                          !JumpOrSlideBall();
        if (!Controls(*ball, *this) && !idle && PlayerHeading() == 0) {
            CheckBlockTackle();
            CheckJumpOrSlide();
            // A kick charged at 5000 waits for the ball until 6000 and is dropped after that. It
            // is also dropped within 500 ms of m_ChangeTime, which a block tackle sets, and at
            // once for a keeper.
            if (now - m_kicktime > 1000 || now < m_ChangeTime + 500 || IsKeeper()) ResetQuickKick();
        }
        return 0;
    }

    const bool heading = PlayerHeading() != 0;
    // A save comes before any pending kick. On a back pass the keeper falls through to the
    // ordinary release or dribble instead.
    if (e.PlayStatus == 1 && IsKeeper() && !CheckKeeperHoldingBall() && !CheckBackPass()) {
        CheckCatchOrParry(*ball);
        return 0;
    }
    // A player on the ball kicks when he lets go of the control. One who does not control it yet
    // kicks at the first touch even with the control held, as does one who is heading.
    const bool release = m_kicktype != 0 && (jd.Kicking() == 0 || !Controls(*ball, *this) || heading);
    if (!release) {
        CheckDribbleOrDeflect(*ball);
        return 0;
    }
    if (part == m_Head) {
        ConvertKickToHeader();
        KickBall();
    } else if (part == m_RightHand || part == m_LeftHand) {
        WriteLog(part == m_RightHand ? "RHand" : "LHand");
        // The hands send the ball off only for a thrower or a keeper; for others the touch is a
        // deflection or a dribble, and the kick stays pending.
        if (PlayerThrowing() || IsKeeper()) KickBall();
        else if (heading) ball->Deflect(*this);
        else CheckDribbleOrDeflect(*ball);
    } else if (part == m_RightLeg || part == m_LeftLeg || part == m_RightFoot || part == m_LeftFoot) {
        WriteLog(part == m_RightLeg ? "RLeg" : part == m_LeftLeg ? "LLeg" : part == m_RightFoot ? "RFoot" : "LFoot");
        if (!heading) KickBall();
        else ball->Deflect(*this);
    } else {
        WriteLog(part == m_Hips ? "Hips" : part == m_Neck ? "Neck" : "Spine");
        // Hips, neck and spine never release the kick, which waits for a later touch by head or
        // leg.
        if (!heading) CheckDribbleOrDeflect(*ball);
        else ball->Deflect(*this);
    }
    return 0;
}

// Works only in status 5, for the keeper of the side not attacking, while he holds the chase
// control.
int TPlayer::CheckWall()
{
    if (!gMatchEngine || !joydevice) return 0;
    TMatchEngine& e = *gMatchEngine;
    if (e.PlayStatus != 5 || !IsKeeper() || m_team == e.m_iAttackingTeam || !joydevice->b_chasing) return 0;
    e.WallOffset += joydevice->axis_x;
    // The push has been spent on the wall, so later readers of this device see no stick input.
    joydevice->inputvectorlength = 0;
    return 0;
}

// In status 2 the type is kept, so a throw stays a pass or lob though the ball may touch the head.
// Types 0 and 4 have no headed form and pass through.
int TPlayer::ConvertKickToHeader()
{
    if (PlayStatusNow() == 2) return 0;
    if (m_kicktype == 1) m_kicktype = 5;
    else if (m_kicktype == 3) m_kicktype = 7;
    else if (m_kicktype == 2) m_kicktype = 6;
    return 0;
}

int TPlayer::CheckDribbleOrDeflect(TBall& ball)
{
    WriteLog("CheckDribbleOrDeflect");
    if (PlayStatusNow() != 1) return 0;
    if (m_state == CSTATE_SLIDING) {
        ball.Dribble(*this, 1);
        return 0;
    }
    const int id = PersonId(*this);
    // It is a first touch only if he neither controls the ball nor was the last to touch it;
    // otherwise the dribble goes on.
    if (ball.m_iControlledBy != id && ball.m_iLastTouchedBy != id) {
        const int lastId = ball.m_iLastTouchedBy;
        if (lastId > 0 && lastId != id && ball.GetSpeed() > 2.0f && m_Person) {
            const TPlayerPtr last = SelectPlayerById(lastId);
            const bool fromMate = last && last->m_team == m_team;
            // A fast ball raises ability 15 when it did not come from a team mate, or when it did
            // but the nearest opponent is more than 4 away. A last toucher who cannot be found
            // counts as no team mate.
            if (!fromMate || m_DistToNearestOpponent > 4) m_Person->AddAbility(15, 0.3f);
        }
        WriteLog("Drib: First Touch");
        ball.Dribble(*this, 1);
    } else {
        WriteLog("Drib");
        ball.Dribble(*this, 0);
    }
    return 0;
}

int TPlayer::CheckCatchOrParry(TBall& ball)
{
    if (PlayStatusNow() != 1) return 0;
    // For 150 ms after m_kicktime the keeper leaves alone a ball he touched last, so his own kick
    // is not caught as it goes. KickBall keeps m_kicktime for this when it clears the type and
    // power.
    if (ball.m_iLastTouchedBy == PersonId(*this) && gMatchMillisecs < m_kicktime + 150) return 0;
    const float d = Yards(GetDistance2D(GetX(), GetZ(), float(ball.m_iPosWhenKickedX), float(ball.m_iPosWhenKickedZ)));
    // A ball kicked from under 2 yards is caught at any speed.
    if (d < 2.0f) {
        ball.CatchIt(*this);
        return 0;
    }
    float low = 0.75f, high = 0.9f;
    if (MyAnimSeq == CANIM_GK_CATCH_LOW) low = 0.9f, high = 1.0f;
    if (m_state == CSTATE_JUMPING) low = 0.5f, high = 0.8f;
    // The later tests override the earlier, so a dive wins over the low catch. Its two ends are
    // equal, which leaves ability without effect.
    if (m_state == CSTATE_DIVING) low = 0.6f, high = 0.6f;
    low *= ball.TopSpeed;
    high *= ball.TopSpeed;
    if (d < 8) {
        low *= 0.5f;
        high *= 0.5f;
    } else if (d < 18) {
        low *= 0.75f;
        high *= 0.75f;
    }
    // With TopSpeed 10, a standing keeper and a kick from 5 yards, low is 3.75 and high 4.5; at
    // ability 50 the limit is 4.125, and a faster ball is parried. The ability read is
    // m_AbShootingF.
    const float limit = low + (high - low) / 100 * Ability(*this, &TPerson::m_AbShootingF);
    if (ball.GetSpeed() > limit) ball.Parry(*this);
    else ball.CatchIt(*this);
    return 0;
}

// Settles direction and power from the pending type, kicks, then clears type and power.
int TPlayer::KickBall()
{
    TBall* ball = ActiveBall();
    if (!gMatchEngine || !ball) return 0;
    TMatchEngine& e = *gMatchEngine;
    if (m_state == CSTATE_SLIDING) {
        ResetQuickKick();
        return 0;
    }
    WriteLog("KickBall:" + Name(*this) + " power " + std::to_string(int(m_kickpower)) + " type " +
             std::to_string(m_kicktype));
    const bool assist = e.autopass != 0 || m_controller == 2;
    // A first-time kick loses its charge, so with assistance on it falls under the limits below
    // and is aimed for him. An m_controller of 2 keeps its power.
    if (m_controller != 2 && !Controls(*ball, *this)) m_kickpower = 0;

    m_iQuickPassing = 0;
    bool assistedPass = false;
    switch (m_kicktype) {
    case 1:
        // A light shot is a request for aim: with assistance, power 12 goes where QuickShot says,
        // while power 20 keeps the player's own direction.
        if (m_kickpower < 16 && assist) {
            m_kickdirection = float(QuickShot());
            m_iQuickPassing = 1;
        }
        if (m_kicktype == 1) m_kickpower = std::max(m_kickpower, 16.0f);
        break;
    case 2:
    case 3:
        // Passes and lobs have a lower limit than shots, so a charge of 8 already goes his own
        // way.
        if (m_kickpower < 8 && assist) {
            m_kickdirection = float(QuickPass());
            assistedPass = true;
            m_iQuickPassing = 1;
        }
        break;
    // Headers are aimed whatever the charge or assistance setting.
    case 5:
        m_kickdirection = float(QuickShot());
        m_iQuickPassing = 1;
        break;
    case 6:
        m_kickdirection = float(QuickPass());
        assistedPass = true;
        m_iQuickPassing = 1;
        break;
    case 7:
        m_kickdirection = float(QuickShot());
        // A headed lob is aimed like a shot but counts as a pass, so control may move to its
        // receiver below.
        assistedPass = true;
        m_iQuickPassing = 1;
        break;
    default: break;
    }
    m_kickpower = std::max(m_kickpower, 8.0f);
    if (IsKeeper()) {
        const bool challenge = e.fixture && e.fixture->m_MatchType == 8;
        // In match type 8 the keeper's kick is fixed at 15 and his charge is ignored; elsewhere it
        // is at least 30.
        m_kickpower = challenge ? 15.0f : std::max(m_kickpower, 30.0f);
    }

    // Must come before type and power are cleared, as must the kick itself.
    CheckShotStat();
    ball->Kick(*this, m_kicktype, 0);
    m_kicktype = 0;
    m_kickpower = 0;
    if (e.localPlayer && e.localPlayer->joydevice) e.localPlayer->joydevice->b_calling = 0;

    if (e.teammode == 1 && assistedPass && e.localPlayer.get() == this && ball->m_iBallQuickPassId > 0) {
        const TPlayerPtr receiver = SelectPlayerById(ball->m_iBallQuickPassId);
        if (receiver && !receiver->IsKeeper()) {
            ChangeLocalPlayer(receiver, 0);
            // A time in the future stretches the receiver's wait: CheckKick drops his pending kick
            // after 1500 ms instead of 1000.
            receiver->m_kicktime = gMatchMillisecs + 500;
        }
    }
    return 0;
}

// Needs a pending kick, a side that is not attacking and an opponent on the ball within reach.
// Ends in a foul, a won ball or nothing.
int TPlayer::CheckBlockTackle()
{
    if (m_kicktype == 0) return 0;
    TBall* ball = ActiveBall();
    if (!gMatchEngine || !ball || !m_Person || !joydevice) return 0;
    TMatchEngine& e = *gMatchEngine;
    const int id = PersonId(*this);
    if (e.PlayStatus != 1 || e.m_iAttackingTeam == m_team) return 0;
    if (IsKeeper() && KeeperDiving()) return 0;
    if (ball->m_iControlledBy <= 0 || ball->m_iControlledBy == id) return 0;
    if (m_DistanceToBall >= 1.5f * ball->cTouchingFeetWithBall || ball->m_iMatchPlayStatusWhenKicked == 7) return 0;
    const TPlayerPtr carrier = SelectPlayerById(ball->m_iControlledBy);
    if (!carrier || !carrier->m_Person) return 0;
    TPlayer& c = *carrier;
    const float a1 = GetAngleBetween(float(m_facing), float(c.m_facing), 1);
    const float towardCarrier = -GetBearing(GetX(), GetZ(), c.GetX(), c.GetZ());
    const float a2 = GetAngleBetween(float(m_facing), towardCarrier, 1);
    // The carrier must be in the half circle ahead of the tackler.
    if (a2 > 90) return 0;
    const TPerson& me = *m_Person;
    const TPerson& other = *c.m_Person;

    // Control is taken before KickBall, which treats a player without the ball as kicking first
    // time. Type 4 keeps the direction set here, and the power of 0 is raised to KickBall's
    // minimum.
    const auto winBall = [&]() {
        ball->m_iControlledBy = id;
        m_kicktype = 4;
        m_kickpower = 0;
        m_kickdirection = GetMyDirection();
        joydevice->ResetKicks();
    };
    // Facing almost the same way with the carrier nearer the ball means a tackle from behind. It
    // is a foul when the tackler is stronger or more aggressive, but never when the carrier is in
    // the box.
    if (a1 < 10 && c.m_DistanceToBall < m_DistanceToBall &&
        (other.m_AbStrengthF < me.m_AbStrengthF || other.m_AbAggression < me.m_AbAggression) && !c.PlayerInBox()) {
        WriteLog("BlockTackle Foul:" + me.m_LastName);
        c.FallOver(0);
        winBall();
        KickBall();
        m_ChangeTime = gMatchMillisecs;
        e.SetUpFreeKick(int(c.GetX()), int(c.GetZ()), 1, m_team, 1);
        m_Person->AddAbility(19, 1.0f);
        return 0;
    }
    // Head on, above 135 degrees, the tackle wins whatever the strengths. From the side it needs
    // tackling above the carrier's strength: at 90 degrees, 70 beats 60. At 45 or less there is no
    // fair tackle.
    if ((a1 > 135 || (a1 > 45 && other.m_AbStrengthF < me.m_AbTacklingF)) && c.m_DistanceToBall < 1.75f &&
        c.m_team != m_team && c.PlayerOnFeet() && ball->GetY() < m_height / 2) {
        WriteLog("BlockTackle:" + me.m_LastName);
        if (other.m_AbStrengthF < me.m_AbStrengthF) c.FallOver(0);
        winBall();
        m_Person->m_MatchTackles += 1;
        m_Person->AddAbility(1, 0.5f);
        KickBall();
        m_ChangeTime = gMatchMillisecs;
    }
    return 0;
}

int TPlayer::ApplyCurlCOM(TBall& ball)
{
    if (!gMatchEngine || m_DistanceToGoalOwn < 50) return 0;
    const TMatchEngine& e = *gMatchEngine;
    const float m = CurlLimit(*this, ball);
    const float lineZ = float(GetGoalZ(1));
    // intercept_CD is the place along the line from GoalPostL to GoalPostR where the ball's path
    // meets it: below 0 is outside the first post, 1 or more outside the second.
    const auto cross = GetSegmentIntersection(ball.GetX(), ball.GetZ(), ball.GetMetaX(), ball.GetMetaZ(),
                                              float(e.GoalPostL), lineZ, float(e.GoalPostR), lineZ);
    int side = 0;
    if (cross->intercept_CD < 0) side = -1;
    else if (cross->intercept_CD >= 1) side = 1;
    if (GetGoalZ(1) == e.GoalLine1) side = -side;
    if (side == 0 && cross->intercept_CD >= 0 && cross->intercept_CD < 1) {
        // A ball on target gets a side by the clock, changing each second: 3000 gives -1, 4000
        // gives 0 and no curl, 5000 gives 1.
        side = (gMatchMillisecs / 1000) % 3 - 1;
        WriteLog("aim:" + std::to_string(side));
    }
    const float t = StepFactor();
    // The limit is tested before the step, so the curl can end up to one step beyond m.
    if (side == -1 && ball.m_fCurlAmount > -m) ball.m_fCurlAmount -= ball.cCurlInc * t;
    else if (side == 1 && ball.m_fCurlAmount < m) ball.m_fCurlAmount += ball.cCurlInc * t;
    return 0;
}

int TPlayer::ApplyCurl(TBall& ball, const TJoyDevice& device)
{
    if (ball.m_iBallQuickPassId == -2 || (ball.m_iLastKickType >= 4 && ball.m_iLastKickType <= 7)) return 0;
    const int kickedAt = ball.m_iMatchPlayStatusWhenKicked;
    float r = device.direction - ball.direction;
    // From these set pieces the stick counts by its own angle, not against the ball's flight:
    // axis_x 1 with axis_y 0 gives 90, axis_y -1 gives 0.
    if (kickedAt == 3 || kickedAt == 4 || kickedAt == 5 || kickedAt == 6 || kickedAt == 10)
        r = 90 + float(std::atan2(double(device.axis_y), double(device.axis_x)) * kDegrees);
    NormaliseAngle(r);
    float m = CurlLimit(*this, ball);
    if (kickedAt == 3) m /= 2;
    const float t = StepFactor();
    // The ranges overlap, so one push can do two things: at 30 it lowers the ball and adds curl,
    // at 0 it only lowers it. m scales the vertical change but does not cap it.
    if (r >= 315 || r <= 45) ball.vecVelocity.Y -= 0.3 * m * t;
    if (r >= 135 && r <= 225) ball.vecVelocity.Y += 0.25 * m * t;
    if (r >= 190 && r <= 350 && ball.m_fCurlAmount > -m) ball.m_fCurlAmount -= ball.cCurlInc * t;
    if (r >= 10 && r <= 170 && ball.m_fCurlAmount < m) ball.m_fCurlAmount += ball.cCurlInc * t;
    return 0;
}
