// The 3D match's entry and its fixed-timestep loop.
#include "match/Match.h"

int gUpdateStepMs = 1000 / 60;
int gFrameElapsedMs = 0;
int gStepAccumulatorMs = 0;
