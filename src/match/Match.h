// The 3D match's entry and its fixed-timestep loop.
#pragma once

// The fixed step of the match in whole milliseconds: 1000 / cUpdatesPerSec.
extern int gUpdateStepMs;

// The state of the running match: 0 leave, 1 team selection, 2 running, 3 halted, 7 replay, 8 rematch,
// 9 kit screen.
extern int matchstatus;
