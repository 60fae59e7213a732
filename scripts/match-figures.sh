#!/usr/bin/env bash
# Plays the match figures' seeded whole matches with the Release tree's match_figures (build/bench, built by
# scripts/bench-smoke.sh), the given number of workers at once (nproc unless given), and prints the
# per-match averages beside their ranges. It fails when a match does not reach full time, when the same seed
# plays differently in two processes (steps or event log), when an average the shipped tuning
# holds is out of its range, or (with KORVANE_FIGURES_STRICT=1) when any average is out of its range.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${1:-$(nproc)}
program=build/bench/bench/match_figures
if [ ! -x "$program" ]; then
  cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVANE_TESTS=OFF >/dev/null
  cmake --build build/bench -j "$jobs" --target match_figures
fi
start=$SECONDS
"$program" --matches "${KORVANE_FIGURES_MATCHES:-100}" --jobs "$jobs" --strict "${KORVANE_FIGURES_STRICT:-0}"
echo "Match figures took $((SECONDS - start)) s"
