// What the match players read of the running match: the engine, the active ball and the frame-time factor,
// and the one-time log line of a behaviour still to come.
#pragma once
#include <string>

#include "match/MatchEngine.h"
#include "match/TBall.h"

// The active ball, null when there is none. Inline: the steps ask for it several times a player.
inline TBall* ActiveBall() { return TBall::FindActiveBall(); }
// The engine's play status, 0 without an engine.
int PlayStatusNow();
// The frame-time factor of one step.
float StepFactor();
