// Encroachment at restarts: the players held back from the ball or its box, their destinations moved clear
// of the spot, the human taker kept near it, and everybody still on his spot before a penalty against the
// human keeper.
#include <cmath>

#include "base/ProgramValues.h"
#include "base/UserIdentity.h"
#include "data/Person.h"
#include "match/MatchEngine.h"
#include "match/MatchGeometry.h"
#include "match/TBall.h"
#include "players/TPlayer.h"

namespace {

constexpr float kOnSpotYards = 0.1f;
constexpr float kStillSpeed = 0.1f;

bool IsTakerOrBuddy(const TPlayer& player, const TBall& ball)
{
    if (!player.m_Person) return false;
    const int id = player.m_Person->m_Id;
    return id == ball.m_iSetPieceTaker || id == ball.m_iSetPieceBuddy;
}

bool IsTaker(const TPlayer& player, const TBall& ball)
{
    return player.m_Person && player.m_Person->m_Id == ball.m_iSetPieceTaker;
}

// On his spot: within a tenth of a yard of his destination and all but still.
bool OnHisSpot(const TPlayer& player)
{
    return GetDistance2D(player.GetX(), player.GetZ(), player.m_desX, player.m_desZ) <= ScaleByPitch(kOnSpotYards) &&
           player.GetSpeed() < kStillSpeed;
}

// While every player is checked in turn, nothing the checks change moves the ball's holder, his state or the
// ball's control: whether he is a keeper holding it is asked once for them all.
struct THolderAnswer {
    bool pass = false;
    int holderId = 0;
    bool holds = false;
};
THolderAnswer gHolderAnswer;

bool KeeperHoldsBall(int holderId)
{
    THolderAnswer& kept = gHolderAnswer;
    if (kept.pass && kept.holderId == holderId) return kept.holds;
    TPlayer* const holder = TPlayer::PlayerById(holderId);
    const bool holds = holder && holder->CheckKeeperHoldingBall();
    if (kept.pass) kept.holderId = holderId, kept.holds = holds;
    return holds;
}

// In open play only a keeper holding the ball holds the others back, and the restart's taker and buddy
// until the restart is ready; nobody is moved clear.
void OpenPlayEncroachment(TPlayer& player, const TBall& ball)
{
    player.m_Encroaching = 0;
    const int holder = ball.m_iControlledBy;
    if (holder > 0 && (!player.m_Person || holder != player.m_Person->m_Id) && !player.IsKeeper() &&
        KeeperHoldsBall(holder)) {
        player.m_Encroaching = 1;
        player.ResetQuickKick();
    }
    if (ball.m_bSetPieceReady == 0 && IsTakerOrBuddy(player, ball) && !(player.IsKeeper() && player.m_controller == 0))
        player.m_Encroaching = 1;
}

} // namespace

void TPlayer::CheckEncroachmentAll()
{
    gHolderAnswer = {true, 0, false};
    // Nothing a player's check changes moves the ball or the play status.
    const TBall* const ball = TBall::FindActiveBall();
    if (gMatchEngine && ball && gMatchEngine->PlayStatus == 1) {
        ForEachPlayer([ball](TPlayer& player) {
            OpenPlayEncroachment(player, *ball);
            return false;
        });
    } else {
        ForEachPlayer([](TPlayer& player) {
            player.CheckEncroachment();
            return false;
        });
    }
    gHolderAnswer = {};
}

int TPlayer::CheckEncroachment()
{
    m_Encroaching = 0;
    const TBall* const active = TBall::FindActiveBall();
    if (!gMatchEngine || !active) return 0;
    const TMatchEngine& e = *gMatchEngine;
    if (e.PlayStatus == 1) {
        OpenPlayEncroachment(*this, *active);
        return 0;
    }
    const TBall& ball = *active;
    const bool ready = ball.m_bSetPieceReady != 0;
    const bool taker = IsTaker(*this, ball);
    const auto runUp = [&] {
        if (!taker || !ready || m_kickpower != 0) return;
        if (m_DistanceToBall < 2.5f) MoveYardsClear(2.5f);
        if (m_DistanceToBall > 6.0f) TrapYardsClear(6.0f);
    };
    switch (e.PlayStatus) {
    case 2:
    case 8: break;
    case 3:
        if (!taker || !ready) m_Encroaching = 1;
        runUp();
        break;
    case 4:
        if (!taker) MoveYardsClear(10.0f);
        runUp();
        break;
    case 5:
        if (!IsTakerOrBuddy(*this, ball)) MoveYardsClear(10.0f);
        runUp();
        break;
    case 7:
        if (!IsTakerOrBuddy(*this, ball)) MoveYardsClear(10.0f);
        m_Encroaching = 1;
        break;
    case 9: m_Encroaching = 1; break;
    default: {
        // A penalty, in a match or a shoot-out: everybody but the taker and the keepers out of the box.
        if (!taker && !IsKeeper()) {
            MoveYardsClear(11.0f);
            const float z = float(int(GetZ()));
            const float yard = ScaleByPitch(1);
            if (ball.m_iSetPieceZ < 0) {
                const float edge = float(e.PenBoxD2) + yard;
                if (z < edge || m_desZ < edge) {
                    m_desZ = edge;
                    m_Encroaching = 1;
                }
            } else {
                const float edge = float(e.PenBoxD1) - yard;
                if (z > edge || m_desZ > edge) {
                    m_desZ = edge;
                    m_Encroaching = 1;
                }
            }
        }
        runUp();
        break;
    }
    }
    if (!ready && IsTakerOrBuddy(*this, ball) && !(IsKeeper() && m_controller == 0)) m_Encroaching = 1;
    // Before a penalty against the human keeper everybody must stand still on his spot.
    if (e.localPlayer && e.localPlayer->IsKeeper() && (e.PlayStatus == 6 || e.PlayStatus == 10) && !ready &&
        !OnHisSpot(*this))
        m_Encroaching = 1;
    return 0;
}

int TPlayer::MoveYardsClear(float yards)
{
    const TBall* const active = TBall::FindActiveBall();
    if (!gMatchEngine || !active) return 0;
    const TMatchEngine& e = *gMatchEngine;
    const TBall& ball = *active;
    const bool human = m_controller == 0;
    const float x = float(int(human ? GetX() : m_desX)), z = float(int(human ? GetZ() : m_desZ));
    const float need = radius + ScaleByPitch(yards);
    const float spotX = float(ball.m_iSetPieceX), spotZ = float(ball.m_iSetPieceZ);
    const float d = GetDistance2D(x, z, spotX, spotZ);
    if (d >= need) return 0;
    const float a = std::atan2(spotZ - z, spotX - x) * 180.0f / float(M_PI) + 180.0f;
    const float push = (need - d) * 2;
    m_desX = x + std::cos(a * float(M_PI) / 180.0f) * push;
    m_desZ = z + std::sin(a * float(M_PI) / 180.0f) * push;
    if (!human) return 0;
    const bool penaltyWaiting = (e.PlayStatus == 6 || e.PlayStatus == 10) && ball.m_bSetPieceReady == 0;
    if (penaltyWaiting || active->GetSpeed() > 1.0f || m_state == CSTATE_SENTOFF) return 0;
    if (PlayerOnFeet() && e.PlayStatus != 7) SmoothGroove(m_desX, m_desZ, 0.05f);
    return 0;
}

int TPlayer::TrapYardsClear(float yards)
{
    const TBall* const active = TBall::FindActiveBall();
    if (m_controller != 0 || !active) return 0;
    const float x = float(int(GetX())), z = float(int(GetZ()));
    const float need = radius + ScaleByPitch(yards);
    const float spotX = float(active->m_iSetPieceX), spotZ = float(active->m_iSetPieceZ);
    const float d = GetDistance2D(x, z, spotX, spotZ);
    if (d <= need) return 0;
    const float a = std::atan2(spotZ - z, spotX - x) * 180.0f / float(M_PI) + 180.0f;
    const float push = (need - d) * 2;
    m_desX = x + std::cos(a * float(M_PI) / 180.0f) * push;
    m_desZ = z + std::sin(a * float(M_PI) / 180.0f) * push;
    if (PlayerOnFeet()) SmoothGroove(m_desX, m_desZ, 0.1f);
    return 0;
}
