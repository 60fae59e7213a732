// How much a benchmark does: test.sh's smoke runs set KORVANE_BENCH_SMOKE=1, which gives every benchmark
// one iteration and lets those that play whole seasons play a few days only.
#pragma once
#include <cstdlib>
#include <string>

inline bool BenchSmokeRun()
{
    const char* smoke = std::getenv("KORVANE_BENCH_SMOKE");
    return smoke && std::string(smoke) == "1";
}

// The fixed iteration count n, or 1 in a smoke run.
inline int BenchIterations(int n) { return BenchSmokeRun() ? 1 : n; }

// The presses a season benchmark may make: at most n, or a few in a smoke run.
inline int BenchPresses(int n) { return BenchSmokeRun() ? 5 : n; }
