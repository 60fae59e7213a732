// The 3D match's entry and its fixed-timestep loop.
#pragma once
#include <cstdint>
#include <functional>

class TFixture;

// The match clock: moves on by gUpdateStepMs (base/FrameClock.h) in every UpdateMatch and stands still while the match is halted.
// The match's timers read it, never the frame time, so a seeded match runs the same at any frame rate.
extern int gMatchMillisecs;
// Milliseconds between the previous pass of the running loop and this one.
extern int gFrameElapsedMs;
// Elapsed milliseconds not yet run as steps; emptied whenever play resumes.
extern int gStepAccumulatorMs;
// Engine.ini cMatchIn3D, read at start-up: 1 plays the user's career match in 3D, 0 simulates it.
extern int cMatchIn3D;

// The clock the match loop reads, in the program clock's milliseconds; null restores the program clock.
void SetMatchClock(std::function<int64_t()> clock);
int64_t MatchClockMs();

// One pass of the match loop by matchstatus: the steps the elapsed time holds, one frame, the window polled.
// False when the window asked to close.
bool MatchLoopPass(TFixture& fixture);
// Leaves the match: back to the career or the start screen's globe, the engine freed. Returns 0.
int EndMatchScreen();
// Readies the match screen for the kick-off. Returns 0.
int ShowKickOffScreen(TFixture* fixture);
