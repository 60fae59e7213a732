// The frame clock and the frame-time factor every moving thing of the match, the races and the fades reads.
#pragma once

// Milliseconds since gStartMillis, set at the start of every RenderFrame (shell/Draw.cpp).
extern int gMillisecs;
// The fixed step of the match in whole milliseconds: 1000 / cUpdatesPerSec.
extern int gUpdateStepMs;
// cGameSpeed / (1000 / gUpdateStepMs): the factor that scales each step's movement, fades and turns.
double GetTimeFactor();
