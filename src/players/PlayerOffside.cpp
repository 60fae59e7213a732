// The rules and placements the referee asks of the players around restarts: the offside flags, whether
// everybody stands at his place, the tunnel line-up and the shoot-out huddle, the instant placement for a set
// piece, the spreading at a kick-off, and a player's fall.
#include <algorithm>
#include <cmath>
#include <string>

#include "base/ProgramValues.h"
#include "base/UserIdentity.h"
#include "data/FixtureData.h"
#include "data/LoadSave.h"
#include "data/Person.h"
#include "match/Match.h"
#include "match/MatchEngine.h"
#include "match/MatchGeometry.h"
#include "match/TBall.h"
#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/Scene3D.h"
#include "players/PlayerMatch.h"
#include "players/TPlayer.h"

namespace {

int MatchType() { return gMatchEngine && gMatchEngine->fixture ? gMatchEngine->fixture->m_MatchType : 0; }

float Yards(float yards) { return ScaleByPitch(yards); }

// In his own half by his shooting direction.
bool InOwnHalf(const TPlayer& player)
{
    const int direction = player.GetShootingDirection();
    // Direction 1 attacks toward positive z. A player exactly on z 0 is in neither half, so he is
    // not protected from offside by standing in his own.
    return (direction == 1 && player.GetZ() < 0) || (direction == -1 && player.GetZ() > 0);
}

// Whether an outfield defender of the other side, in his own half, stands at most d yards from his own byline.
bool DefenderWithin(const TPlayer& attacker, float d)
{
    bool found = false;
    ForEachPlayer([&](TPlayer& other) {
        if (other.m_team == attacker.m_team || other.m_team == 0) return false;
        // On the pitch and an outfield player: numbers 1 to 10, not sent off.
        const int selection = other.SelectionNo();
        if (selection < 1 || selection > 10 || other.m_state == CSTATE_SENTOFF || !InOwnHalf(other)) return false;
        if (other.GetDistanceToByline(0) <= d) found = true;
        // Returning true ends the walk, so the search stops at the first defender who fits.
        return found;
    });
    return found;
}

void PlaceBody(TPlayer& player, float px, float pz)
{
    PositionEntity(player.mesh, px, 0, pz);
    ResetEntity(player.mesh);
}

} // namespace

// A kick of 0 refreshes the current flags alone. Any other value also clears the flags of the last
// kick, and 1 sets them anew for those who are offside.
int TPlayer::UpdateOffsideAll(int kick)
{
    ForEachPlayer([kick](TPlayer& player) {
        player.UpdateOffSide(kick);
        return false;
    });
    return 0;
}

int TPlayer::ResetOffsideAll()
{
    ForEachPlayer([](TPlayer& player) {
        player.m_OffSide = 0;
        player.m_OffSideWhenKicked = 0;
        return false;
    });
    return 0;
}

// The flags are cleared before the tests, so each early return leaves the player onside. With kick
// at 0, m_OffSideWhenKicked keeps what the last kick found, which lets it outlive his later
// movement.
int TPlayer::UpdateOffSide(int kick)
{
    m_OffSide = 0;
    if (kick) m_OffSideWhenKicked = 0;
    if (!gMatchEngine) return 0;
    const TMatchEngine& e = *gMatchEngine;
    if (e.PlayStatus == 9 || e.PlayStatus == 2) return 0;
    // Only the attacking side is ever offside: the rest is asked of its players alone.
    if (m_team != e.m_iAttackingTeam) return 0;
    const TBall* ball = TBall::FindActiveBall();
    if (ball && m_Person && ball->m_iLastTouchedBy == m_Person->m_Id) return 0;
    const int matchType = MatchType();
    if (matchType == 6) return 0;
    if (matchType == 7 && (e.GetKeeperId(1) == gMyPersonId || e.GetKeeperId(2) == gMyPersonId)) return 0;
    if (m_GoalSide != 0 || InOwnHalf(*this)) return 0;
    // The attacker gets a margin before the fraction is cut off: at 10.2 from the byline he has
    // int(11.7) = 11, so a defender 11 or less from that line plays him onside.
    const int d = int(GetDistanceToByline(1) + 1.5f);
    if (DefenderWithin(*this, float(d))) return 0;
    m_OffSide = 1;
    if (kick == 1) {
        m_OffSideWhenKicked = 1;
        // The place is recorded at the kick, in whole units, because he runs on afterwards.
        m_OffSideWhenKicked_X = int(GetX());
        m_OffSideWhenKicked_Z = int(GetZ());
    }
    return 0;
}

// Answers for the player's present place without touching the flags, and without UpdateOffSide's
// margin or its exemptions. At 10.2 from the byline with the last defender at 10.5 this gives 1,
// while UpdateOffSide finds him onside.
int TPlayer::GetLocalPlayerOffside()
{
    if (m_GoalSide != 0 || InOwnHalf(*this)) return 0;
    const int d = int(GetDistanceToByline(1));
    return DefenderWithin(*this, float(d)) ? 0 : 1;
}

// Gives 0 as soon as one outfield player is more than 3 yards from his destination. The taker and
// his buddy are left out, so they do not hold up the restart, and so are players sent off, numbers
// from 11 up and players without a person.
int TPlayer::CheckAllPlayersInPosition()
{
    const TBallPtr ball = TBall::SelectActiveBall();
    const int taker = ball ? ball->m_iSetPieceTaker : 0;
    const int buddy = ball ? ball->m_iSetPieceBuddy : 0;
    const float near = Yards(3);
    int all = 1;
    ForEachPlayer([&](TPlayer& player) {
        if (player.m_state == CSTATE_SENTOFF || player.SelectionNo() >= 11 || !player.m_Person) return false;
        if (player.m_Person->m_Id == taker || player.m_Person->m_Id == buddy) return false;
        if (GetDistance2D(player.GetX(), player.GetZ(), player.m_desX, player.m_desZ) > near) all = 0;
        return all == 0;
    });
    return all;
}

// Gives the n-th outfield player of a side by selection number. When the side has fewer than n,
// the last one found is given again, and null comes back when it has none. The shared list of game
// objects stays sorted this way afterwards.
TPlayerPtr TPlayer::SelectPenaltyTaker(int side, int n)
{
    if (!gGameObjects) return nullptr;
    gPlayerSortMode = CSORT_SELECTIONNO;
    gGameObjects->sort([](const TGameObjectPtr& a, const TGameObjectPtr& b) {
        const auto* pa = dynamic_cast<const TPlayer*>(a.get());
        const auto* pb = dynamic_cast<const TPlayer*>(b.get());
        if (!pa || !pb) return false;
        return pb->Compare(*pa) < 0;
    });
    // Has to follow the sort, as it reports the new order of the shared list.
    GameObjectsReordered();
    TPlayerPtr taker;
    int count = 0;
    for (const TGameObjectPtr& object : *gGameObjects) {
        const TPlayerPtr player = std::dynamic_pointer_cast<TPlayer>(object);
        if (!player || player->m_team != side) continue;
        const int selection = player->SelectionNo();
        if (selection < 1 || selection > 10) continue;
        taker = player;
        if (++count >= n) break;
    }
    return taker;
}

int TPlayer::SetTunnelPositions(int half)
{
    WriteLog("SetTunnelPositions()");
    ForEachPlayer([half](TPlayer& player) {
        player.GetTunnelPosition(player.m_desX, player.m_desZ, half);
        PlaceBody(player, player.m_desX, player.m_desZ);
        // A throw cut off by the whistle would hold him still for ever: its second half starts only in play.
        if (player.PlayerThrowing() || player.MyAnimSeq == player.CANIM_THROWIN) {
            player.MyAnimSeq = player.CANIM_STAND;
            Animate(player.mesh, 1, 1.0f, player.CANIM_STAND, 0);
        }
        return false;
    });
    return 0;
}

int TPlayer::GetTunnelPosition(float& px, float& pz, int half)
{
    if (!gMatchEngine) return 0;
    const TMatchEngine& e = *gMatchEngine;
    // The teams stand on opposite sides of z 0 and swap for half 2, when team 1 takes the positive
    // side.
    const bool positive = half == 2 ? m_team == 1 : m_team != 1;
    pz = positive ? Yards(1.25f) : -Yards(1.25f);
    // The answer depends on where he is now: from more than 4 yards off the middle he is sent to
    // the touchline first, and a later call from there gives his place in the queue.
    if (std::fabs(GetZ()) > Yards(4)) {
        // He first walks to the touchline.
        px = float(e.SideLineL);
        return 0;
    }
    const float queue = MatchType() == 6 ? 12.0f : 40.0f;
    // The queue leads away from the pitch by number: number 3 stands 40 + 4 * 1.5 = 46 yards
    // outside the left line, or 18 yards in match type 6.
    px = float(e.SideLineL) - Yards(queue) - float(SelectionNo() + 1) * Yards(1.5f);
    return 0;
}

int TPlayer::GetHuddlePosition(float& px, float& pz)
{
    if (!gMatchEngine) return 0;
    const float sign = m_team == 1 ? -1.0f : 1.0f;
    // The keeper waits 16 yards to the side and a yard behind the goal line. The others line up 15
    // yards from the middle, two yards apart by number, so number 3 is 8 yards out on his team's
    // side.
    if (IsKeeper()) {
        px = sign * Yards(16);
        pz = float(gMatchEngine->GoalLine1) + Yards(1);
        return 0;
    }
    px = sign * float(SelectionNo() + 1) * Yards(2);
    pz = Yards(15);
    return 0;
}

// Does nothing while a player is lying down: no one is moved and QuickSet stays as it was.
int TPlayer::QuickSetPositions()
{
    WriteLog("Player: QuickSetPositions");
    const TBallPtr ball = TBall::SelectActiveBall();
    WriteLog("Taker: " + std::to_string(ball ? ball->m_iSetPieceTaker : 0));
    if (!gMatchEngine) return 0;
    bool anyoneDown = false;
    ForEachPlayer([&](TPlayer& player) {
        // A plain assignment is enough, since the walk stops at the first player who is down and
        // his answer stands.
        anyoneDown = player.m_state == CSTATE_FALLEN;
        return anyoneDown;
    });
    if (anyoneDown) return 0;
    const TMatchEngine& e = *gMatchEngine;
    const bool challenge = MatchType() == 8;
    ForEachPlayer([&](TPlayer& player) {
        player.m_positioningtime = 0;
        player.m_Encroaching = 0;
        player.vecVelocity.SetXYZ(0, 0, 0);
        player.m_kickpower = 0;
        player.m_kicktype = 0;
        player.MyAnimSeq = player.CANIM_STAND;
        Animate(player.mesh, 1, 1.0f, player.CANIM_STAND, 0);
        if (player.m_state != CSTATE_SENTOFF && !challenge) {
            // Done before the destination is worked out, so a player left outside the touchline
            // starts from the pitch. The encroachment check and the final correction then work on
            // that new destination. A player sent off, or anybody in match type 8, goes to the
            // destination he already has.
            if (player.GetX() < float(e.SideLineL)) PositionEntity(player.mesh, float(e.SideLineL), 0, player.GetZ());
            player.UpdateDestination();
            player.CheckEncroachment();
            player.ValidatePitchPosition(player.m_desX, player.m_desZ, 4);
        }
        PlaceBody(player, player.m_desX, player.m_desZ);
        return false;
    });
    gMatchEngine->QuickSet = 1;
    return 0;
}

// Starts the fall and keeps 30 percent of his run, so he carries on a little. A kind other than 0
// may also injure him. The cry is left out while its channel is still playing.
int TPlayer::FallOver(int kind)
{
    WriteLog("FallOver:" + (m_Person ? m_Person->m_LastName : std::string()));
    if (gMatchEngine && !ChannelPlaying(gMatchEngine->channelCalling))
        PlaySound(gMatchEngine->soundOof, gMatchEngine->channelCalling);
    m_state = CSTATE_FALLEN;
    MyAnimSeq = CANIM_FALL;
    m_fallcount = gMatchMillisecs;
    ResetKickButtons();
    ResetQuickKick();
    vecVelocity.X *= 0.3;
    vecVelocity.Z *= 0.3;
    if (kind != 0) DoPossibleInjury();
    return 0;
}

int TPlayer::CheckCentrePositions(int)
{
    // Three yards cut to a whole number, the gap kept from the halfway line.
    const float m = float(int(Yards(3)));
    const int direction = GetShootingDirection();
    const auto ownHalf = [&] {
        if (direction == 1) m_desZ = std::min(m_desZ, -m);
        if (direction == -1) m_desZ = std::max(m_desZ, m);
    };
    // Applied before and after MoveYardsClear, because moving clear can push him back over the
    // halfway line.
    ownHalf();
    MoveYardsClear(11.0f);
    ownHalf();
    // Players within 2 yards of the middle are spread by number: number 8 goes 3 yards to the
    // right, number 2 goes 3 to the left and number 5 stays.
    if (!IsKeeper() && -Yards(2) < m_desX && m_desX < Yards(2)) m_desX += float(SelectionNo() - 5) * Yards(1);
    return 0;
}
