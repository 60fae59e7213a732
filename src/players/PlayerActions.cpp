// The match player's actions that come with the kicks, contacts and rules of play: until then each logs
// once and gives the neutral answer (no foul, no fall, the positions unchanged).
#include "data/Person.h"
#include "players/PlayerMatch.h"
#include "players/TPlayer.h"

// ---- contacts, fouls and encroachment ----

void TPlayer::CheckCollisions() { LogPending("TPlayer::CheckCollisions"); }
int TPlayer::DoPossibleInjury()
{
    LogPending("TPlayer::DoPossibleInjury");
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
