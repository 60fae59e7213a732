// The match player's actions that come with the kicks, contacts and rules of play: until then each logs
// once and gives the neutral answer (no foul, no fall, the positions unchanged).
#include "data/Person.h"
#include "players/PlayerMatch.h"
#include "players/TPlayer.h"

// ---- contacts, fouls and encroachment ----

void TPlayer::CheckCollisions() { LogPending("TPlayer::CheckCollisions"); }
void TPlayer::CheckEncroachmentAll() { LogPending("TPlayer::CheckEncroachmentAll"); }
int TPlayer::CheckEncroachment()
{
    LogPending("TPlayer::CheckEncroachment");
    return 0;
}

// ---- replay frames, energy and calling ----

void TPlayer::AddReplayFrame(int) { LogPending("TPlayer::AddReplayFrame"); }
int TPlayer::UpdateEnergy()
{
    LogPending("TPlayer::UpdateEnergy");
    return 0;
}
int TPlayer::DoCall()
{
    LogPending("TPlayer::DoCall");
    return 0;
}
int TPlayer::CheckShotStat()
{
    LogPending("TPlayer::CheckShotStat");
    return 0;
}

// ---- offside, restart positions and falls ----

namespace {
int gAllPlayersInPositionAnswer = 0;
}
void SetAllPlayersInPositionAnswer(int answer) { gAllPlayersInPositionAnswer = answer; }
int TPlayer::CheckAllPlayersInPosition()
{
    LogPending("TPlayer::CheckAllPlayersInPosition");
    return gAllPlayersInPositionAnswer;
}
int TPlayer::SetTunnelPositions(int)
{
    LogPending("TPlayer::SetTunnelPositions");
    return 0;
}
int TPlayer::GetTunnelPosition(float&, float&, int)
{
    LogPending("TPlayer::GetTunnelPosition");
    return 0;
}
int TPlayer::GetHuddlePosition(float&, float&)
{
    LogPending("TPlayer::GetHuddlePosition");
    return 0;
}
int TPlayer::QuickSetPositions()
{
    LogPending("TPlayer::QuickSetPositions");
    return 0;
}
int TPlayer::FallOver(int)
{
    LogPending("TPlayer::FallOver");
    return 0;
}
int TPlayer::UpdateOffsideAll(int)
{
    LogPending("TPlayer::UpdateOffsideAll");
    return 0;
}
int TPlayer::ResetOffsideAll()
{
    LogPending("TPlayer::ResetOffsideAll");
    return 0;
}
int TPlayer::UpdateOffSide(int)
{
    LogPending("TPlayer::UpdateOffSide");
    return 0;
}
int TPlayer::GetLocalPlayerOffside()
{
    LogPending("TPlayer::GetLocalPlayerOffside");
    return 0;
}
int TPlayer::CheckCentrePositions(int)
{
    LogPending("TPlayer::CheckCentrePositions");
    return 0;
}
