// The program clock: milliseconds since program start from a 64-bit monotonic clock.
#pragma once
#include <cstdint>

int64_t MilliSecs();
// Sleeps the calling thread for the given milliseconds.
void Delay(int milliseconds);
// Tests: a clock that moves only when stepped, and Delay steps it instead of sleeping. Off by default.
void SetSteppedClock(bool on);
void StepClock(int64_t milliseconds);
