#!/usr/bin/env bash
# Builds the game with AddressSanitizer and UndefinedBehaviorSanitizer, runs every test, then runs each
# benchmark once briefly as a smoke run.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
jobs=$(nproc)
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKORVANE_SANITIZE=ON >/dev/null
cmake --build build/test -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Tests under tests/display/ (label "display") run one at a time, each under xvfb-run with Mesa's software
# OpenGL (tests/CMakeLists.txt makes xvfb-run their launcher); every other test needs no display.
ctest --test-dir build/test --output-on-failure -j "$jobs" --timeout 600

# Fuzz targets: a few thousand executions each on its seed corpus, under ASan and UBSan.
./scripts/run-fuzzers.sh 2000

# Benchmarks measure the optimised build; here each runs once, briefly (KORVANE_BENCH_SMOKE: one iteration,
# a few days of a season).
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVANE_TESTS=OFF >/dev/null
cmake --build build/bench -j "$jobs" --target benchmarks
for bench in build/bench/bench/bench_*; do
  [ -x "$bench" ] || continue
  echo "Smoke run: $bench"
  KORVANE_BENCH_SMOKE=1 "$bench" --benchmark_min_time=0.01 >/dev/null
done
echo "All tests and benchmark smoke runs finished."
