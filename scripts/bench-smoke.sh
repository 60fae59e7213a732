#!/usr/bin/env bash
# Builds the benchmarks in the Release tree (build/bench) and runs each once, briefly, as a smoke run
# (KORVANE_BENCH_SMOKE: one iteration, a few days of a season), the given number at once (nproc unless
# given). Each run's output is kept apart and shown when it fails. With --data-only it builds only the tree's
# data (korvane_data) and stops.
set -euo pipefail
cd "$(dirname "$0")/.."
data_only=0
if [ "${1:-}" = "--data-only" ]; then
  data_only=1
  shift
fi
jobs=${1:-$(nproc)}
# The window benchmarks (match, match screen, club screens, ...) need a display: without one the whole smoke
# run goes under a virtual X server of its own, so that they run rather than skip.
if [ "$data_only" -eq 0 ] && [ -z "${DISPLAY:-}" ] && command -v Xvfb >/dev/null; then
  exec scripts/with-xvfb.sh "$PWD/scripts/bench-smoke.sh" "$jobs"
fi
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVANE_TESTS=OFF >/dev/null
if [ "$data_only" -eq 1 ]; then
  cmake --build build/bench -j "$jobs" --target korvane_data
  exit 0
fi
cmake --build build/bench -j "$jobs" --target benchmarks
out=build/bench/smoke
rm -rf "$out"
mkdir -p "$out"
smoke() {
  local bench=$1 name
  name=$(basename "$bench")
  local start=$SECONDS
  if KORVANE_BENCH_SMOKE=1 "$bench" --benchmark_min_time=0.01 >"$out/$name.log" 2>&1; then
    echo "Smoke run: $name ($((SECONDS - start)) s)"
  else
    echo "Smoke run FAILED: $name" >&2
    tail -40 "$out/$name.log" >&2
    return 1
  fi
}
export -f smoke
export out
find build/bench/bench -maxdepth 1 -name 'bench_*' -type f -executable | sort |
  xargs -P "$jobs" -I{} bash -c 'smoke "$1"' _ {}
