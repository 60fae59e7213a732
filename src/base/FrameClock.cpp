// The frame clock and the frame-time factor.
#include "base/FrameClock.h"

#include "base/ProgramValues.h"

int gMillisecs = 0;
int gUpdateStepMs = 1000 / 60;

double GetTimeFactor() { return cGameSpeed / (1000.0 / double(gUpdateStepMs)); }
