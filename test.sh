#!/usr/bin/env bash
# Builds the game with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test; while the tests run,
# the fuzz targets (clang) and the benchmarks (Release) build in trees of their own and run briefly. Each phase
# names itself when it fails, and the script then fails.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
jobs=$(nproc)
# A compiler cache, when installed, serves every tree and every clone of the tree (paths taken from the root).
if command -v ccache >/dev/null; then
  export CMAKE_C_COMPILER_LAUNCHER=${CMAKE_C_COMPILER_LAUNCHER:-ccache}
  export CMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER:-ccache}
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
fi
# Each phase's heading, with the time the one before it took.
phase_start=$SECONDS
phase() {
  [ -n "${phase_name:-}" ] && echo "== $phase_name took $((SECONDS - phase_start)) s"
  phase_name=$1
  phase_start=$SECONDS
  [ -n "$phase_name" ] && echo "== $phase_name"
  return 0
}
mkdir -p build
logs=build/test-logs
rm -rf "$logs"
mkdir -p "$logs"

# The fuzz and benchmark trees write the same data into game/ as this one (worlds, pictures, sounds): they
# do so first, one after the other, not while the tests read it; the sanitizer tree then builds on the files
# the tests read (a generator built another way may write other bytes, and the program embeds some).
phase "Data of the fuzz and benchmark trees (build/fuzz, build/bench)"
KORVANE_FUZZ_JOBS=$jobs ./scripts/run-fuzzers.sh --data-only
./scripts/bench-smoke.sh --data-only "$jobs"

phase "Sanitizer build (build/test)"
# The benchmarks build in the Release tree only.
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKORVANE_SANITIZE=ON -DKORVANE_BENCH=OFF >/dev/null
cmake --build build/test -j "$jobs"

# While the tests run, at a lower priority and in a process group of their own: the fuzz targets, a few
# thousand executions each on its seed corpus under ASan and UBSan; then the benchmarks, which measure the
# optimised build, each run once briefly; then the match figures, seeded whole matches in the optimised build.
setsid -w nice -n 10 bash -c '
  KORVANE_FUZZ_JOBS=$1 ./scripts/run-fuzzers.sh 2000 >"$2/fuzz.log" 2>&1 || { echo fuzz >"$2/failed"; exit 1; }
  echo "== Fuzz build and runs took $SECONDS s" >>"$2/fuzz.log"
  start=$SECONDS
  ./scripts/bench-smoke.sh "$1" >"$2/bench.log" 2>&1 || { echo bench >"$2/failed"; exit 1; }
  echo "== Benchmark build and smoke runs took $((SECONDS - start)) s" >>"$2/bench.log"
  ./scripts/match-figures.sh "$1" >"$2/figures.log" 2>&1 || { echo "match figures" >"$2/failed"; exit 1; }
' _ "$jobs" "$logs" &
background_pid=$!
trap 'kill -- -"$background_pid" 2>/dev/null || true' EXIT

phase "Tests (build/test); the fuzz and benchmark trees build alongside"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Tests under tests/display/ (label "display") each run under a virtual X server of their own with Mesa's
# software OpenGL (scripts/with-xvfb.sh is their launcher); every other test needs no display.
tests_ok=1
# A test that fails on a loaded machine (a window test's frames timed against its clock) is run up to twice
# more, and fails the phase only when all three runs fail. The window tests run without the leak check
# (scripts/with-xvfb.sh says why).
ctest --test-dir build/test --output-on-failure -j "$jobs" --timeout 900 --repeat until-pass:3 || tests_ok=0

phase "Rest of the fuzz targets (build/fuzz), benchmark smoke runs and match figures (build/bench)"
background_ok=1
wait "$background_pid" || background_ok=0
trap - EXIT
phase ""
[ -f "$logs/fuzz.log" ] && cat "$logs/fuzz.log"
[ -f "$logs/bench.log" ] && cat "$logs/bench.log"
[ -f "$logs/figures.log" ] && cat "$logs/figures.log"
if [ "$tests_ok" -eq 0 ]; then
  echo "FAILED: the tests (see above)." >&2
  exit 1
fi
if [ "$background_ok" -eq 0 ]; then
  echo "FAILED: $(cat "$logs/failed" 2>/dev/null || echo "the fuzz or benchmark phase") (log above, in $logs/)." >&2
  exit 1
fi
echo "All tests, fuzz runs and benchmark smoke runs finished."
