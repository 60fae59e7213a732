// The program clock: milliseconds since program start from a 64-bit monotonic clock.
#pragma once
#include <cstdint>

int64_t MilliSecs();
// Sleeps the calling thread for the given milliseconds.
void Delay(int milliseconds);
