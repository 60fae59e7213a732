// The program clock.
#include "platform/Clock.h"

#include <chrono>
#include <thread>

namespace {
const auto kProgramStart = std::chrono::steady_clock::now();
}

int64_t MilliSecs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - kProgramStart)
        .count();
}

void Delay(int milliseconds)
{
    if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
