// The 3D match's entry and its fixed-timestep loop.
#pragma once

// The fixed step of the match in whole milliseconds: 1000 / cUpdatesPerSec.
extern int gUpdateStepMs;
// Milliseconds between the previous pass of the running loop and this one.
extern int gFrameElapsedMs;
// Elapsed milliseconds not yet run as steps; emptied whenever play resumes.
extern int gStepAccumulatorMs;
