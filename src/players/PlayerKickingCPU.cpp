// The computer's choice of what to do with the ball: pass, knock-on, clearance, cross or shot, at set pieces
// too. It only writes the player's pending kick and releases his kick controls; the next touch kicks.
#include <algorithm>
#include <cmath>

#include "data/FixtureData.h"
#include "data/Person.h"
#include "match/Match.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "players/PlayerKicking.h"
#include "players/PlayerMatch.h"
#include "players/TPlayer.h"

namespace {

// UpdateJoyDeviceKickingCPU picks by player state and play status which choices to try, and the
// first to return 1 ends the search. A choice leaves a type and a power of 0 or 1, below the
// limits under which KickBall, with assistance on, finds the direction itself at the next touch.
// The kick-off is the exception and kicks the ball at once. Passes and crosses also record the
// receiver in m_iQuickPassId.
int PersonId(const TPlayer& player) { return player.m_Person ? player.m_Person->m_Id : 0; }

float Ability(const TPlayer& player, float TPerson::*field) { return player.m_Person ? (*player.m_Person).*field : 0.0f; }

// Gives 0 without a fixture, so the tests for types 6 and 8 fail.
int MatchType() { return gMatchEngine && gMatchEngine->fixture ? gMatchEngine->fixture->m_MatchType : 0; }

float Yards(float units)
{
    const float scale = gMatchEngine && gMatchEngine->pitchscale != 0 ? gMatchEngine->pitchscale : 1.0f;
    return units / scale;
}

float HeadingTo(float fromX, float fromZ, float toX, float toZ) { return -GetBearing(fromX, fromZ, toX, toZ); }

} // namespace

int TPlayer::UpdateJoyDeviceKickingCPU()
{
    // Runs before any early return, so no control stays held from the step before.
    ResetKickButtons();
    TBall* ball = ActiveBall();
    if (!gMatchEngine || !ball) return 0;
    TMatchEngine& e = *gMatchEngine;
    switch (m_state) {
    case CSTATE_FORMATION:
    case CSTATE_COVERING: m_kickpower = 0; break;
    case CSTATE_CHASING:
        m_kickpower = 0;
        CheckKnocking();
        break;
    case CSTATE_DRIBBLING:
        if (IsKeeper() && ball->m_iHeld != 0) {
            // A keeper who caught the ball at 10000 acts once the clock passes 13000. In match
            // type 8 he shoots without waiting.
            if (gMatchMillisecs > ball->m_iHeld + 3000) {
                if (MatchType() == 6) CheckQuickPassCPU(1);
                else CheckKeeperKickCPU();
            } else if (MatchType() == 8) {
                QuickShotCPU();
            }
        } else if (!IsKeeper() && m_kicktype == 0 && TouchingBall(*this)) {
            // Order is priority: clear, shoot, cross, pass, and only then knock on. The test for
            // type 0 above keeps a choice already pending from being replaced before its touch.
            if (!CheckHoofItCPU() && !CheckShootCPU() && !CheckCrossItCPU() && !CheckQuickPassCPU(0)) CheckKnocking();
        }
        break;
    case CSTATE_SETPIECE:
        if (!ball->m_bSetPieceReady || e.PlayStatus == 1) break;
        switch (e.PlayStatus) {
        case 2:
            // The first call only asks for the throwing animation. The pass is chosen once the
            // mesh plays it and stands at time 0.
            if (AnimSeq(mesh) == CANIM_THROWLIFT) {
                if (AnimTime(mesh) == 0) CheckQuickPassCPU(1);
            } else {
                MyAnimSeq = CANIM_THROWLIFT;
            }
            break;
        case 3: CheckHoofItCPU(); break;
        case 4: QuickShotCPU(); break;
        case 5:
            // Nearer than 35 he shoots about 19 times in 20; a keeper, or a taker beyond 65,
            // always does. The rest try CheckShootCPU and then a forced pass.
            if ((m_DistanceToGoalOpp < 35 && Rand(1, 20) > 1) || IsKeeper() || m_DistanceToGoalOpp > 65) QuickShotCPU();
            else if (!CheckShootCPU()) CheckQuickPassCPU(1);
            break;
        case 6:
        case 10: CheckShootCPU(); break;
        case 7: {
            // Only the taker goes on, and only when everyone is in position, so this may pass many
            // times without a kick.
            if (ball->m_iSetPieceTaker != PersonId(*this) || !CheckAllPlayersInPosition()) break;
            const TPlayerPtr buddy = ball->m_iSetPieceBuddy > 0 ? SelectPlayerById(ball->m_iSetPieceBuddy) : nullptr;
            if (!buddy) break;
            // The kick-off goes along the bearing itself, the one kick not aimed by its negation.
            m_kickdirection = GetBearing(GetX(), GetZ(), buddy->GetX(), buddy->GetZ());
            m_kickpower = 0.5f * ball->cKnockPower;
            ball->Kick(*this, 2, 0);
            break;
        }
        case 8: e.QuickSet = 0; break;
        default: break;
        }
        break;
    default: break;
    }
    return 0;
}

// The lowest m_PassPotential wins. Returns 1 only when a pass is pending; the shot taken for want
// of a receiver returns 0.
int TPlayer::CheckQuickPassCPU(int forced)
{
    if (!gMatchEngine || !joydevice) return 0;
    const TMatchEngine& e = *gMatchEngine;
    TPlayer* best = nullptr;
    TPlayer* reserve = nullptr;
    // The best potentials are kept truncated; each candidate's own is compared whole.
    int bestPotential = 1 << 30, reservePotential = 1 << 30;
    TSightLines sight(*this);
    ForEachPlayer([&](TPlayer& candidate) {
        if (candidate.m_team != m_team || candidate.m_state == CSTATE_SENTOFF || !candidate.m_Person) return false;
        // The passer competes too: if his own potential is the best and the pass is not forced, he
        // keeps the ball.
        const bool passer = &candidate == this;
        const int selection = candidate.SelectionNo();
        if (!passer && (selection < 1 || selection > 10)) return false;
        const float p = candidate.m_PassPotential;
        // Unless forced the reserve is never passed to and only those seen count: one who would not be the
        // best changes nothing, seen or not, and is not looked for.
        if (!passer && !forced) {
            if (!(p < float(bestPotential))) return false;
            if (!(sight.CanSee(candidate.meta_entity) && sight.CanSee(candidate.mesh))) return false;
        }
        // A best of 12.7 is stored as 12, so a later 12.3 does not replace it but may still become
        // the reserve.
        if (p < float(bestPotential)) {
            // The beaten best becomes the reserve, which a forced pass falls back on when the
            // passer himself comes first.
            reserve = best;
            reservePotential = bestPotential;
            best = &candidate;
            bestPotential = int(p);
        } else if (p < float(reservePotential)) {
            reserve = &candidate;
            reservePotential = int(p);
        }
        return false;
    });
    TPlayer* receiver = best;
    if (receiver == this) {
        if (!forced) return 0;
        receiver = reserve;
        if (!receiver) {
            QuickShotCPU();
            return 0;
        }
    }
    if (!receiver || receiver == this) return 0;

    m_desX = receiver->GetX();
    m_desZ = receiver->GetZ();
    const float d = Yards(GetDistance2D(GetX(), GetZ(), receiver->GetX(), receiver->GetZ()));
    m_kicktype = 2;
    if (d > 40 || e.PlayStatus == 2) {
        m_kicktype = 3;
    } else {
        int nearestId = 0;
        const float midX = (GetX() + receiver->GetX()) / 2, midZ = (GetZ() + receiver->GetZ()) / 2;
        const int nearest = e.GetDistanceToNearestPlayer(midX, midZ, 0, nearestId, GetOpponentTeam(), 0, 0);
        const float skill = Ability(*this, &TPerson::m_AbFlairF) + Ability(*this, &TPerson::m_AbPassingF);
        // An opponent near the midpoint turns the pass into a lob. At 30 yards one nearer than 5
        // is enough; at 18 he must be nearer than 3 and the passer's flair and passing must add up
        // to more than 180.
        if (float(nearest) < d / 6 && (skill > 180 || d > 25)) m_kicktype = 3;
    }
    m_iQuickPassId = PersonId(*receiver);
    // Below KickBall's limit of 8, so with assistance on QuickPass sets the direction at the
    // touch.
    m_kickpower = 1.0f;
    joydevice->ResetKicks();
    WriteLog("PassingTo:" + std::to_string(m_iQuickPassId));
    return 1;
}

int TPlayer::CheckKnocking()
{
    if (!gMatchEngine || !gMatchEngine->cDribblingAdvanced) return 0;
    // A knock-on already pending stands and is not aimed again.
    if (m_kicktype == 4) return 1;
    const TMatchEngine& e = *gMatchEngine;
    const float x = GetX(), z = GetZ(), metaX = GetMetaX(), metaZ = GetMetaZ();
    // Compares the point ahead of him with his position, so only a run towards a line counts, not
    // one along or away from it.
    bool knock = (metaX > x && metaX > e.SideLineR - ScaleByPitch(3)) || (metaX < x && metaX < e.SideLineL + ScaleByPitch(3));
    if ((metaZ < z && metaZ < e.GoalLine2 + ScaleByPitch(5)) || (metaZ > z && metaZ > e.GoalLine1 - ScaleByPitch(5))) {
        knock = true;
        const bool first = Rand(1, 2) == 1;
        m_kickdirection = z >= 0 ? (first ? 340.0f : 20.0f) : (first ? 200.0f : 160.0f);
    }
    if (!knock) return 0;
    // Set before the alternatives, since a clearance or pass that succeeds replaces it with its
    // own type.
    m_kicktype = 4;

    // Near the byline at his own end only the clearance is tried; if that declines, he knocks on
    // without looking for a pass.
    if (GetDistanceToByline(0) < 7) {
        if (CheckHoofItCPU()) return 1;
    } else if (m_DistToNearestOpponent < 7) {
        if (CheckQuickPassCPU(0)) return 1;
    } else if (GetDistanceToByline(1) < 10 && std::fabs(x) < ScaleByPitch(10)) {
        QuickShotCPU();
        return 0;
    }
    m_kickpower = 0;
    WriteLog("Check Knock");
    const bool forward = GetRunningDirection() == GetShootingDirection();
    const float goalZ = float(GetGoalZ(forward ? 1 : 0));
    // Aims at the goal he is running towards, up to 10 degrees off either way.
    m_kickdirection = HeadingTo(x, z, float(GetGoalX()), goalZ) + RndF(-10, 10);
    return 1;
}

int TPlayer::CheckHoofItCPU()
{
    if (!gMatchEngine) return 0;
    const bool near = GetDistanceToByline(0) < 25 && MatchType() != 6;
    // Near his own byline he clears when an opponent is within 7, in status 3, or if he is the
    // keeper. Match type 6 rules it out.
    if (near && (m_DistToNearestOpponent < 7 || gMatchEngine->PlayStatus == 3 || IsKeeper())) {
        WriteLog("HOOF");
        QuickShotCPU();
        return 1;
    }
    return 0;
}

int TPlayer::CheckCrossItCPU()
{
    WriteLog("CheckCrossItCPU");
    if (!gMatchEngine || !CheckCrossZone()) return 0;
    WriteLog("In Cross Zone");
    m_iQuickPassId = 0;
    const float px = float(GetGoalX());
    // The spot 11 yards out in front of the goal attacked, where a cross is met.
    const float pz = float(int(float(GetGoalZ(1)) - float(GetShootingDirection()) * ScaleByPitch(11)));
    int mate = 0;
    const int distance = gMatchEngine->GetDistanceToNearestPlayer(px, pz, 0, mate, m_team, PersonId(*this), 0);
    m_iQuickPassId = mate;
    // Within 10 of the byline he crosses even with no mate near the spot; m_iQuickPassId may then
    // be 0.
    if ((mate != 0 && distance < 20) || GetDistanceToByline(1) < 10) {
        m_kicktype = 3;
        m_kickpower = 0;
        if (joydevice) joydevice->ResetKicks();
        WriteLog("Cross It");
        return 1;
    }
    return 0;
}

int TPlayer::CheckShootCPU()
{
    if (!gMatchEngine) return 0;
    const TMatchEngine& e = *gMatchEngine;
    if (m_DistanceToGoalOpp < 25 || e.PlayStatus == 6 || e.PlayStatus == 10) {
        QuickShotCPU();
        return 1;
    }
    const int inset = int(ScaleByPitch(1));
    // Alternates every 200 ms: 1000 gives 1, 1200 gives 0. A keeper standing off centre overrides
    // it, so the shot goes to the other side.
    int side = (gMatchMillisecs / 200) % 2;
    int k = 0;
    const int opponents = GetOpponentTeam();
    ForEachPlayer([&](TPlayer& keeper) {
        if (keeper.m_team != opponents || !keeper.IsKeeper() || keeper.m_state == CSTATE_SENTOFF) return false;
        k = int(GetDistance2D(GetX(), GetZ(), keeper.GetMetaX(), keeper.GetMetaZ()));
        if (keeper.GetX() < -inset) side = 1;
        else if (keeper.GetX() > inset) side = 0;
        return true;
    });
    UpdateGoalPivots(side, inset);
    // k stays 0 when no keeper is found, which counts as an open goal.
    if (k == 0 || float(k) < ScaleByPitch(10)) {
        QuickShotCPU();
        return 1;
    }
    const int n = e.cDribblingAdvanced == 1 ? 1000 : 3000;
    const float range = float(e.cMaxShootingDistance);
    bool shoot = m_DistanceToGoalOpp < range / 2.5f;
    // With a range of 40 he always wants to shoot below 16. From there to 40 it is a draw at each
    // call: ability 60 wins 59 times in 3000, or in 1000 when cDribblingAdvanced is 1.
    if (!shoot && m_DistanceToGoalOpp < range && float(Rand(1, n)) < Ability(*this, &TPerson::m_AbShootingF) && !CleanThrough())
        shoot = true;
    if (!shoot) return 0;
    const TEntityPtr& pivot = GetShootingDirection() >= 0 ? e.goal1pivot : e.goal2pivot;
    // The pivot was moved to the chosen corner by UpdateGoalPivots above, so sight is tested to
    // where he would aim. Without a pivot the test is skipped.
    if (pivot && !CanSeeEntity(pivot)) return 0;
    QuickShotCPU();
    return 1;
}

int TPlayer::UpdateGoalPivots(int side, int inset)
{
    if (!gMatchEngine || (side != 0 && side != 1)) return 0;
    const TMatchEngine& e = *gMatchEngine;
    // The inset moves the mark inside the post: side 0 is next to GoalPostL, side 1 next to
    // GoalPostR. Both goals get the same side.
    const float x = side == 0 ? float(e.GoalPostL + inset) : float(e.GoalPostR - inset);
    if (e.goal1pivot) PositionEntity(e.goal1pivot, x, GetY(), float(e.GoalLine1));
    if (e.goal2pivot) PositionEntity(e.goal2pivot, x, GetY(), float(e.GoalLine2));
    return 0;
}

int TPlayer::QuickShotCPU()
{
    WriteLog("QuickShotCPU");
    // A power of 1 is under KickBall's limit of 16, so with assistance on the shot is aimed by
    // QuickShot and then raised to at least 16.
    m_kickpower = 1.0f;
    m_kicktype = 1;
    if (joydevice) joydevice->ResetKicks();
    return 0;
}
