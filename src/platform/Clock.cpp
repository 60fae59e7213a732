// The program clock.
#include "platform/Clock.h"

#include <chrono>
#include <thread>

namespace {
const auto kProgramStart = std::chrono::steady_clock::now();
bool gStepped = false;
int64_t gSteppedNow = 0;
// Keeps the clock running on from the stepped time once stepping ends, so it never goes back.
int64_t gOffset = 0;

int64_t RealMilliSecs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - kProgramStart)
               .count() +
           gOffset;
}
}

int64_t MilliSecs()
{
    return gStepped ? gSteppedNow : RealMilliSecs();
}

void Delay(int milliseconds)
{
    if (gStepped) {
        if (milliseconds > 0) gSteppedNow += milliseconds;
        return;
    }
    if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void SetSteppedClock(bool on)
{
    // Stepping starts from the current reading. The guard keeps a second call with true from
    // throwing away the steps made so far.
    if (on && !gStepped) gSteppedNow = RealMilliSecs();
    if (!on && gStepped) {
        const int64_t real = RealMilliSecs();
        // If the steps reached 5000 while real time reads 1200, the offset grows by 3800 and the
        // next reading is 5000. When real time is already ahead nothing is added, and the clock
        // jumps forward to it.
        if (gSteppedNow > real) gOffset += gSteppedNow - real;
    }
    gStepped = on;
}

void StepClock(int64_t milliseconds)
{
    if (gStepped && milliseconds > 0) gSteppedNow += milliseconds;
}
