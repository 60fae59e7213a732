// Where each match player heads: the destination chosen by his state (formation place, the ball, cover,
// set pieces, the wall, celebrations, the way off), and the computer's running toward it written into his
// controller as a stick direction, stick length and sprint.
#include <algorithm>
#include <cmath>

#include "base/FrameClock.h"
#include "data/Club.h"
#include "data/FixtureData.h"
#include "data/Formation.h"
#include "data/Person.h"
#include "match/Match.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "players/PlayerMatch.h"
#include "players/TPlayer.h"

namespace {

const double kRad = 3.14159265358979323846 / 180.0;

int PersonId(const TPlayer& player) { return player.m_Person ? player.m_Person->m_Id : 0; }

// Falls back to 1 when there is no engine or the pitch scale is zero, so callers can divide by it
// without a check.
float Scale() { return gMatchEngine && gMatchEngine->pitchscale != 0 ? gMatchEngine->pitchscale : 1.0f; }

// Brings a heading into the range 0 to 360: 725 becomes 5, and -90 becomes 270. The test is
// written as a negation so that a NaN also takes the fmod branch and stays NaN.
float NormalisedHeading(float heading)
{
    // fmod leaves an angle under 360 either way as it is.
    if (!(std::fabs(heading) < 360.0f)) heading = std::fmod(heading, 360.0f);
    return heading < 0 ? heading + 360.0f : heading;
}

} // namespace

// Works in three steps: the state picks a target or runs out its timer, the play status may then
// change the state or call MakeWay, and the target is validated last. A state changed here, by
// timer or by card, gets its own destination on the next call, because the switch has already run.
int TPlayer::UpdateDestination()
{
    if (!gMatchEngine) return 0;
    TMatchEngine& e = *gMatchEngine;
    // Cleared on each call and set again by GetWallLocation, so the flag holds just while the
    // player is being sent to the wall.
    m_InWall = 0;
    const int now = gMatchMillisecs;
    switch (m_state) {
    case CSTATE_FALLEN:
        if (m_fallcount + e.cFallWait < now) m_state = CSTATE_FORMATION;
        break;
    case CSTATE_SLIDING: {
        const float tackling = m_Person ? m_Person->m_AbTacklingF : 0;
        // A better tackler gets up sooner: rating 0 waits the full cSlideWait and rating 100 waits
        // half of it. With a wait of 1000 and a rating of 80 he is up after 600.
        if (m_fallcount + (e.cSlideWait - e.cSlideWait * 0.5f / 100 * tackling) < now) m_state = CSTATE_FORMATION;
        break;
    }
    case CSTATE_JUMPINGHEADER:
    case CSTATE_JUMPING:
    case CSTATE_COMMISERATE: break;
    case CSTATE_DIVINGHEADER:
        if (m_fallcount + e.cSlideWait < now) m_state = CSTATE_FORMATION;
        break;
    case CSTATE_DIVING: {
        const float heading = m_Person ? m_Person->m_AbHeadingF : 0;
        // The same shortening as for a slide, driven here by the heading rating. The keeper check
        // below runs whether or not the dive has ended.
        if (m_fallcount + (e.cSlideWait - e.cSlideWait * 0.5f / 100 * heading) < now) m_state = CSTATE_FORMATION;
        CheckKeeperHoldingBall();
        break;
    }
    case CSTATE_CATCHING:
        if (AnimTime(mesh) == 0) m_state = CSTATE_FORMATION;
        CheckKeeperHoldingBall();
        break;
    case CSTATE_CHASING: {
        const TBall* ball = ActiveBall();
        if (!ball) break;
        if (ball->m_iControlledBy < 1) {
            // A loose ball below his height, or one whose jump spot coordinates add up to zero, is
            // met by interception. A higher ball sends him to the jump spot when an opponent is
            // within 6.5, and otherwise to the ball's meta position.
            if (ball->GetY() < m_height || ball->m_iJumpSpotX + ball->m_iJumpSpotZ == 0) {
                GetIntercept(*ball, m_desX, m_desZ);
            } else if (m_DistToNearestOpponent <= 6.5f) {
                m_desX = float(ball->m_iJumpSpotX);
                m_desZ = float(ball->m_iJumpSpotZ);
            } else {
                m_desX = ball->GetMetaX();
                m_desZ = ball->GetMetaZ();
            }
        } else {
            GetCoveringLocation(1);
        }
        break;
    }
    case CSTATE_COVERING: GetCoveringLocation(0); break;
    case CSTATE_DRIBBLING:
        // A keeper holding the ball gets a path after he has held it for over a second, and then
        // just while he is within 15 of the byline. Until then his old destination stands.
        if (!CheckKeeperHoldingBall()) FindPath();
        else if (const TBall* ball = ActiveBall();
                 ball && ball->m_iHeld > 0 && now > ball->m_iHeld + 1000 && GetDistanceToByline(0) < 15)
            FindPath();
        break;
    case CSTATE_SETPIECE:
        if (!PlayerOnFeet() && m_fallcount + e.cFallWait < now) {
            MyAnimSeq = CANIM_STAND;
            WriteLog("GetUp");
        }
        // In status 8 the attacking side alone goes to the spot, while the other side keeps its
        // formation. In other statuses whoever is in this state goes to the spot.
        if (e.PlayStatus == 8) {
            if (m_team == e.m_iAttackingTeam) GetSetPieceLocation();
            else GetFormationLocation();
        } else {
            GetSetPieceLocation();
        }
        break;
    case CSTATE_CELEBRATE: GetCelebrateLocation(); break;
    case CSTATE_SENTOFF:
        // The target lies 15 scaled yards outside the left touchline. Returning here skips
        // ValidatePitchPosition, which would otherwise be applied to a place that is meant to be
        // off the pitch.
        m_desX = e.SideLineL - ScaleByPitch(15);
        m_desZ = 0;
        return 0;
    default: GetFormationLocation(); break;
    }
    // Injury and cards take effect while the status is not 1. Two yellows count like a red. A
    // fallen player is not sent off for injury, and a sliding one not for cards, until that state
    // has ended.
    if (e.PlayStatus != 1) {
        if (m_Person && m_Person->m_MatchInjured && m_state != CSTATE_FALLEN) m_state = CSTATE_SENTOFF;
        if (m_Person && m_state != CSTATE_SLIDING && (m_Person->m_MatchReds > 0 || m_Person->m_MatchYellows > 1))
            m_state = CSTATE_SENTOFF;
    } else {
        MakeWay();
    }
    ValidatePitchPosition(m_desX, m_desZ, 0);
    return 0;
}

int TPlayer::GetFormationLocation()
{
    if (!gMatchEngine || !m_Person) return 0;
    if (IsKeeper()) return GetKeeperLocation();
    // During play the place is refreshed at intervals set by the positioning rating: 100 gives 500
    // ms and 50 gives 1000 ms. In between the previous destination stays, so a weaker positioner
    // reacts later. Other statuses refresh on each call.
    if (gMatchEngine->PlayStatus == 1 &&
        gMatchMillisecs < m_positioningtime + int((150 - m_Person->m_AbPositioningF) * 10))
        return 0;
    return TakeFormationPlace();
}

int TPlayer::TakeFormationPlace()
{
    TMatchEngine& e = *gMatchEngine;
    // Stamped before the checks below, so a call that finds no club, formation or ball also uses
    // up the interval.
    m_positioningtime = gMatchMillisecs;
    TBall* ball = ActiveBall();
    const auto club = GetClub();
    if (!club || !club->m_Formation || !ball) return 0;
    const TFormation& formation = *club->m_Formation;

    // The formation lookup takes z with its sign turned, hence the minus here and on the set-piece
    // z values below.
    const int ballX = int(ball->GetMetaX()), ballZ = int(-ball->GetMetaZ());
    // A side in possession still takes its defending shape when matchstatus is 1 and the ball is
    // within 35 scaled yards of its own goal line.
    int attacking = m_team == e.m_iAttackingTeam &&
                            (std::fabs(ball->GetZ() - GetGoalZ(0)) > ScaleByPitch(35) || e.matchstatus != 1)
                        ? 1
                        : 0;
    int flip = 0;
    if (e.half == 1) flip = m_team == 2 ? 1 : 0;
    else if (e.half == 2) flip = m_team == 1 ? 1 : 0;
    const int selectionNo = m_Person->m_SelectionNo;
    const int direction = GetShootingDirection();
    auto place = [&](float bx, float bz, int possession) {
        formation.GetPlayerXY(selectionNo, bx, bz, e.PitchWidth, e.PitchLength, flip, possession, m_desX, m_desZ,
                              e.formation);
    };

    switch (e.PlayStatus) {
    case 1: {
        float bx = float(ballX), bz = float(ballZ);
        // With the ball in a keeper's hands both sides take the shape for a ball on the centre
        // spot.
        if (CheckEitherKeeperHasBall()) bx = bz = 0;
        if (e.challenge_type == 4 || e.challenge_type == 6) {
            attacking = 0;
            // Holds the ball used for the shape at or beyond 17 scaled yards short of GoalLine1.
            // With that line at 50 and a scale of 1, a ball at z 10 gives bz -10, which is lowered
            // to -33.
            bz = std::min(bz, float(int(-(e.GoalLine1 - ScaleByPitch(17)))));
        }
        place(bx, bz, attacking);
        // Each step starts from the destination left by the one before. Marking therefore measures
        // from the place after any dash, and the offside trap has the last word on z.
        CheckDashSpace();
        CheckMarking(attacking);
        CheckOffsideTrap(attacking);
        break;
    }
    case 2:
        place(float(ballX), float(-ball->m_iSetPieceZ), attacking);
        // The two players nearest the ball come halfway to it: a place at x 20 with the ball at 40
        // becomes 30.
        if (m_DistanceOrder < 3) {
            m_desX += (ball->GetX() - m_desX) / 2;
            m_desZ += (ball->GetZ() - m_desZ) / 2;
        }
        Motion();
        CheckMarking(attacking);
        break;
    case 3:
        place(0, 0, attacking);
        CheckDashSpace();
        CheckMarking(attacking);
        CheckOffsideTrap(attacking);
        break;
    case 4:
        if (!m_Encroaching) place(0, float(-ball->m_iSetPieceZ), attacking);
        // Halving x draws the shape in toward the middle of the pitch, so 30 becomes 15.
        m_desX /= 2;
        Motion();
        m_desZ += ScaleByPitch(5) * direction * (attacking ? 1 : -1);
        CheckMarking(attacking);
        break;
    case 5: {
        // The shape is taken as if the ball lay 30 yards further on for the attackers and 30 yards
        // nearer their own goal for the defenders. For a side shooting toward positive z with the
        // spot at 10 and a scale of 1, that is 40 or -20.
        const int z = int(ball->m_iSetPieceZ + ScaleByPitch(30) * direction * (attacking ? 1 : -1));
        if (!m_Encroaching) place(0, float(-z), attacking);
        Motion();
        CheckMarking(attacking);
        if (!attacking) {
            const float d = GetDistance2D(float(ball->m_iSetPieceX), float(ball->m_iSetPieceZ), float(GetGoalX()),
                                          float(GetGoalZ(0))) / Scale();
            // The wall grows as the spot gets closer to goal. At 45 yards numbers 9 and 10 join,
            // and under 30 yards 6 to 10 all do. It comes after marking, so a place in the wall
            // replaces a marking target.
            const bool joins = (selectionNo == 10 && d < 60) || (selectionNo == 9 && d < 50) || (selectionNo == 8 && d < 40) ||
                               (selectionNo == 7 && d < 35) || (selectionNo == 6 && d < 30);
            if (joins) GetWallLocation();
        }
        CheckEncroachment();
        break;
    }
    case 6:
        if (!m_Encroaching) place(float(ball->m_iSetPieceX), float(-ball->m_iSetPieceZ), attacking);
        break;
    case 7:
        // A player still outside the pitch first heads for the touchline at the tunnel's z. Once
        // he is within 4 scaled yards of the line, or past it, he gets his centre position.
        if (GetX() >= e.SideLineL - ScaleByPitch(4)) {
            place(0, 0, 0);
            CheckCentrePositions(0);
        } else {
            GetTunnelPosition(m_desX, m_desZ, e.half);
            m_desX = float(e.SideLineL);
        }
        break;
    case 8:
        // Passed without the sign change, this puts the ball 10 yards on the player's own side of
        // halfway.
        place(0, float(int(10 * e.pitchscale * direction)), 0);
        CheckCentrePositions(0);
        break;
    case 9: GetTunnelPosition(m_desX, m_desZ, e.half); break;
    case 10: GetHuddlePosition(m_desX, m_desZ); break;
    default: break;
    }
    return 0;
}

int TPlayer::GetSetPieceLocation()
{
    const TBall* ball = ActiveBall();
    if (!gMatchEngine || !ball) return 0;
    const TMatchEngine& e = *gMatchEngine;
    const float spotX = float(ball->m_iSetPieceX), spotZ = float(ball->m_iSetPieceZ);
    if (e.PlayStatus == 2) {
        m_desX = spotX + (spotX < 0 ? -ScaleByPitch(0.4f) : ScaleByPitch(0.4f));
        m_desZ = spotZ;
        return 0;
    }
    // The bearing runs from the attacked goal to the spot, so adding r along it places him behind
    // the ball with the goal in front of him. It is cut to whole degrees.
    float a = float(int(GetBearing(float(GetGoalX()), float(GetGoalZ(1)), spotX, spotZ)));
    float r = ScaleByPitch(4);
    // With a second man named, the taker stands 1 yard away and the second man 2.5 yards to the
    // positive x side, so the two don't share one place.
    if (ball->m_iSetPieceBuddy != 0) {
        if (ball->m_iSetPieceTaker == PersonId(*this)) {
            r = ScaleByPitch(1);
            a = float(int(GetBearing(e.PitchWidth, float(int(GetGoalZ(1) / 2)), spotX, spotZ)));
        } else if (ball->m_iSetPieceBuddy == PersonId(*this)) {
            r = ScaleByPitch(2.5f);
            a = float(int(GetBearing(-e.PitchWidth, 0, spotX, spotZ)));
        }
    }
    m_desX = spotX + r * float(std::cos(a * kRad));
    m_desZ = spotZ + r * float(std::sin(a * kRad));
    return 0;
}

int TPlayer::GetWallLocation()
{
    const TBall* ball = ActiveBall();
    if (!gMatchEngine || !ball) return 0;
    const float spotX = float(ball->m_iSetPieceX), spotZ = float(ball->m_iSetPieceZ);
    // The angle runs from his own goal to the spot. Subtracting 10.5 scaled yards along it puts
    // the wall between ball and goal, and WallOffset swings the whole wall sideways.
    const float a = float(std::atan2(spotZ - GetGoalZ(0), spotX - GetGoalX()) / kRad) + gMatchEngine->WallOffset;
    float offset = 0;
    // From one end the order is 6, 8, 10, 9, 7. Steps of 5 degrees at 10.5 yards leave about 0.9
    // yards between neighbours.
    switch (SelectionNo()) {
    case 6: offset = 10; break;
    case 7: offset = -10; break;
    case 8: offset = 5; break;
    case 9: offset = -5; break;
    default: break;
    }
    m_desX = spotX - ScaleByPitch(10.5f) * float(std::cos((a + offset) * kRad));
    m_desZ = spotZ - ScaleByPitch(10.5f) * float(std::sin((a + offset) * kRad));
    m_InWall = 1;
    return 0;
}

int TPlayer::GetCelebrateLocation()
{
    if (!gMatchEngine) return 0;
    TMatchEngine& e = *gMatchEngine;
    const TBall* ball = ActiveBall();
    if (IsKeeper() && e.half != 3) return GetKeeperLocation();
    const int difference = m_team == 1 ? e.matchscore1 - e.matchscore2 : e.matchscore2 - e.matchscore1;
    // Level or ahead is enough to celebrate, and so is one goal down before minute 65. At 1-2 in
    // minute 70 the computer's players return to formation, except in half 3.
    const bool feelsLikeIt = difference >= 0 || (difference == -1 && e.matchmin < 65);
    const TPlayerPtr scorer = ball ? SelectPlayerById(ball->m_iControlledBy) : nullptr;
    const int matchType = e.fixture ? e.fixture->m_MatchType : 0;
    if (!scorer || scorer->m_team != m_team || matchType >= 6 || !(m_controller == 0 || e.half == 3 || feelsLikeIt))
        return GetFormationLocation();
    if (scorer.get() == this) {
        if (e.half == 3) {
            m_desX = 0;
            m_desZ = float(e.PenBoxD1);
        } else {
            m_desX = float(GetX() >= 0 ? e.SideLineR : e.SideLineL);
            m_desZ = GetShootingDirection() * ScaleByPitch(50);
        }
        // A celebration is chosen once, while m_Celebrate is zero. For a human the last pressed
        // button in this list wins, and with none pressed the value stays zero and the next call
        // asks again.
        if (SelectionNo() > 0 && m_Celebrate == 0) {
            if (m_controller != 0) {
                m_Celebrate = GetRandomCelebration();
            } else if (joydevice) {
                if (joydevice->b_passing) m_Celebrate = CANIM_CELEBRATE1;
                if (joydevice->b_sprinting) m_Celebrate = CANIM_CELEBRATE2;
                if (joydevice->b_shooting) m_Celebrate = CANIM_CELEBRATE3;
                if (joydevice->b_lobbing) m_Celebrate = CANIM_CELEBRATE4;
                MyAnimSeq = m_Celebrate;
            }
        }
    } else {
        m_desX = scorer->GetX();
        m_desZ = scorer->GetZ();
        // Teammates join in for CANIM_CELEBRATE4 alone, once the scorer is performing it and they
        // are within 5 scaled yards of him.
        if (scorer->m_Celebrate != 0 && scorer->MyAnimSeq == scorer->m_Celebrate && m_Celebrate == 0 &&
            GetDistance2D(GetX(), GetZ(), scorer->GetX(), scorer->GetZ()) < ScaleByPitch(5) &&
            scorer->m_Celebrate == scorer->CANIM_CELEBRATE4)
            m_Celebrate = CANIM_CELEBRATE4;
    }
    // CANIM_CELEBRATE2 starts at once, wherever he is. The others wait until he is within 10
    // scaled yards of his target.
    if (!PlayerCelebrating() && m_Celebrate != 0) {
        if (m_Celebrate == CANIM_CELEBRATE2) MyAnimSeq = m_Celebrate;
        else if (GetDistance2D(GetX(), GetZ(), m_desX, m_desZ) < ScaleByPitch(10)) MyAnimSeq = m_Celebrate;
    }
    return 0;
}

int TPlayer::GetRandomCelebration()
{
    switch (Rand(1, 4)) {
    case 1: return CANIM_CELEBRATE1;
    case 2: return CANIM_CELEBRATE2;
    case 3: return CANIM_CELEBRATE3;
    default: return CANIM_CELEBRATE4;
    }
}

int TPlayer::ResetCelebrations()
{
    // Resets everyone on the pitch, not just this player, and overwrites a sent-off state too.
    // UpdateDestination puts that state back from the cards or injury while the status is not 1.
    for (const TPlayerPtr& player : AllPlayers()) {
        player->m_Celebrate = 0;
        player->MyAnimSeq = 0;
        player->m_state = CSTATE_FORMATION;
        Animate(player->mesh, 0, 1.0f, 0, 0);
    }
    return 0;
}

int TPlayer::GetCoveringLocation(int closeIn)
{
    const TBall* ball = ActiveBall();
    if (!ball) return 0;
    const float gx = float(GetGoalX()), gz = float(GetGoalZ(0));
    const float metaX = ball->GetMetaX(), metaZ = ball->GetMetaZ();
    const float D = GetDistance2D(gx, gz, metaX, metaZ);
    const float a = float(std::atan2(metaZ - gz, metaX - gx) / kRad);
    // Dividing D by f sets how far from goal he stands. Between 19 and 28.5 yards out f is D / 19,
    // which keeps him 19 yards from goal. Beyond that f stops at 1.5, so a ball at 45 yards is
    // covered from 30.
    float f = std::clamp(D / ScaleByPitch(19), 1.0f, 1.5f);
    const TPlayer* const holder = ball->m_iControlledBy > 0 ? PlayerById(ball->m_iControlledBy) : nullptr;
    if (holder && (closeIn == 1 || m_DistanceToGoalOwn > 50)) {
        f = 1.1f;
        if (!holder->PlayerOnFeet()) {
            f = 1.0f;
        } else {
            const float toGoal = GetBearing(ball->GetX(), ball->GetZ(), gx, gz);
            const float toMe = GetBearing(ball->GetX(), ball->GetZ(), GetX(), GetZ());
            // The angle at the ball between his goal and himself. The better he already blocks
            // that line, the closer he goes: at 10 degrees f is 1.01, at 40 it is 1.06.
            const int angle = int(GetAngleBetween(toGoal, toMe, 1));
            if (angle < 15) f = 1.01f;
            else if (angle < 25) f = 1.02f;
            else if (angle < 35) f = 1.04f;
            else if (angle < 45) f = 1.06f;
        }
        // Order decides here: being nearer the ball than its holder sets 1.01 even after a slow
        // holder gave 1.0, and a block below overrides both.
        if (holder->GetSpeed() < 2.0f) f = 1.0f;
        if (m_DistanceToBall < holder->m_DistanceToBall) f = 1.01f;
    }
    if (CheckBlocking()) f = 1.0f;
    m_desX = gx + (D / f) * float(std::cos(a * kRad));
    m_desZ = gz + (D / f) * float(std::sin(a * kRad));
    return 0;
}

int TPlayer::CheckBlocking()
{
    const TBall* ball = ActiveBall();
    if (!gMatchEngine || !ball || gMatchEngine->PlayStatus != 1 || m_team == gMatchEngine->m_iAttackingTeam) return 0;
    // More than a test: success also loads a kick of type 2 with power 10.
    // UpdateJoyDeviceRunningCPU then pushes the stick fully while that power is pending.
    if (m_DistanceToBall < 2.5f && m_GoalSide && ball->m_iControlledBy > 0) {
        m_kicktype = 2;
        m_kickpower = 10.0f;
        return 1;
    }
    return 0;
}

int TPlayer::UpdateJoyDeviceRunningCPU()
{
    if (!gMatchEngine || !joydevice) return 0;
    const TMatchEngine& e = *gMatchEngine;
    TJoyDevice& jd = *joydevice;
    float px = 0, pz = 0;
    GetXZ(px, pz);
    const float distance = GetDistance2D(px, pz, m_desX, m_desZ) / Scale();
    // The bearing reads only the two offsets: the same bits give the same heading.
    const float offsetX = m_desX - px, offsetZ = m_desZ - pz;
    const uint64_t offsets = FloatBits(offsetX, offsetZ);
    if (!m_RunHeadingKept || offsets != m_RunOffsetBits) {
        // Headings turn the opposite way to bearings, so a bearing of 90 is stored as 270.
        m_RunHeading = NormalisedHeading(-GetBearing(px, pz, m_desX, m_desZ));
        m_RunOffsetBits = offsets;
        m_RunHeadingKept = true;
    }
    jd.direction = m_RunHeading;
    // A computer player's aim follows his stick, as a keyboard's or joypad's does: it gives his kick heading
    // and his facing while a kick is pending. A human keeps his own aim while the computer runs for him.
    if (m_controller != 0) jd.direction2 = jd.direction;
    // Under a quarter yard the stick rests, which stops him jittering around his target. Beyond
    // that it grows with distance: 1.5 yards gives 0.4, and 3.75 or more gives full length.
    jd.inputvectorlength = distance < 0.25f ? 0.0f : std::clamp(distance / 3.75f, 0.25f, 1.0f);
    jd.b_sprinting = 0;
    const TBall* ball = e.PlayStatus == 1 ? ActiveBall() : nullptr;
    if (ball) {
        if (ball->m_iControlledBy < 1) {
            // For a loose ball the nearest player alone sprints, and not when he is close and well
            // ahead of the opponent. At 4.5 from the ball he sprints with an opponent at 8 but not
            // at 10. Within 4 he holds back if the ball is about to change direction by over 15
            // degrees.
            if (m_DistanceOrder == 1 && (m_DistanceToBall > 5 || m_DistanceToBall > m_DistToNearestOpponent / 2) &&
                !(m_DistanceToBall < 4 &&
                  GetAngleBetween(float(m_DirectionToBall), float(m_DirectionToMetaBall), 1) > 15))
                jd.b_sprinting = 1;
        } else if (m_team == e.m_iAttackingTeam) {
            if (ball->m_iControlledBy == PersonId(*this) && e.SpotOnPitch(GetMetaX(), GetMetaZ(), 0)) {
                if (m_DistToNearestOpponentGoalside > 12 || (m_DistToNearestOpponent < 5 && m_DistanceToBall > 0.25f))
                    jd.b_sprinting = 1;
                // These two tests come after the sprint is granted and cancel it: when the ball is
                // well off his facing, and when he is central and near goal.
                if (GetAngleBetween(float(m_facing), float(m_DirectionToBall), 1) > 60) jd.b_sprinting = 0;
                if (m_DistanceToGoalOpp < 25 && std::fabs(px) < ScaleByPitch(16)) jd.b_sprinting = 0;
            }
        } else if (m_DistanceOrder < 3) {
            jd.b_sprinting = 1;
        }
        // A long run overrides the cancellations above.
        if (distance > 30) jd.b_sprinting = 1;
    }
    if (m_state == CSTATE_SENTOFF) jd.b_sprinting = 1;
    if (m_kickpower != 0) jd.inputvectorlength = 1.0f;
    return 0;
}
