// The process's processor time, which a busy machine stretches less than the wall clock.
#pragma once
#include <ctime>

inline double BenchCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}
