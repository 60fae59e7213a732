// The match player's actions that come with the kicks, contacts and rules of play: until then each logs
// once and gives the neutral answer (no kick, no touch, no foul, the destination unchanged, the keeper on
// his goal line).
#include "data/Person.h"
#include "players/PlayerMatch.h"
#include "players/TPlayer.h"

// ---- kicking ----

int TPlayer::CheckCrossZone()
{
    LogPending("TPlayer::CheckCrossZone");
    return 0;
}

int TPlayer::UpdateJoyDeviceKickingCPU()
{
    LogPending("TPlayer::UpdateJoyDeviceKickingCPU");
    return 0;
}
int TPlayer::CheckKick()
{
    LogPending("TPlayer::CheckKick");
    return 0;
}
int TPlayer::CheckWall()
{
    LogPending("TPlayer::CheckWall");
    return 0;
}
int TPlayer::UpdateQuickPassId()
{
    LogPending("TPlayer::UpdateQuickPassId");
    return 0;
}
int TPlayer::CheckJumpOrSlide()
{
    LogPending("TPlayer::CheckJumpOrSlide");
    return 0;
}
int TPlayer::JumpHeader2()
{
    LogPending("TPlayer::JumpHeader2");
    return 0;
}

// ---- goalkeeping ----

int TPlayer::GetKeeperLocation()
{
    LogPending("TPlayer::GetKeeperLocation");
    m_desX = float(GetGoalX());
    m_desZ = float(GetGoalZ(0));
    return 0;
}
int TPlayer::MakeWay()
{
    LogPending("TPlayer::MakeWay");
    return 0;
}

// ---- dribbling, marking and runs ----

int TPlayer::DoDribbling()
{
    LogPending("TPlayer::DoDribbling");
    return 0;
}
int TPlayer::Motion()
{
    LogPending("TPlayer::Motion");
    return 0;
}
int TPlayer::CheckDashSpace()
{
    LogPending("TPlayer::CheckDashSpace");
    return 0;
}
int TPlayer::CheckOffsideTrap(int)
{
    LogPending("TPlayer::CheckOffsideTrap");
    return 0;
}
int TPlayer::CheckMarking(int)
{
    LogPending("TPlayer::CheckMarking");
    return 0;
}
int TPlayer::FindPath()
{
    LogPending("TPlayer::FindPath");
    return 0;
}
TEntityPtr TPlayer::CheckTouchingBall()
{
    LogPending("TPlayer::CheckTouchingBall");
    return nullptr;
}
