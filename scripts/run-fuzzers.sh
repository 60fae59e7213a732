#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, ASan, UBSan) in build/fuzz and runs each on its seed corpus
# for the given number of executions (2000 unless given). New inputs go to a scratch folder, never the seeds.
# With --data-only it builds only the tree's data (korvane_data) and stops.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-2000}
jobs=${KORVANE_FUZZ_JOBS:-6}
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKORVANE_FUZZ=ON \
  -DKORVANE_TESTS=OFF -DKORVANE_BENCH=OFF >/dev/null
if [ "$runs" = "--data-only" ]; then
  cmake --build build/fuzz -j "$jobs" --target korvane_data
  exit 0
fi
cmake --build build/fuzz -j "$jobs" --target fuzzers
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd build/fuzz
for seeds in ../../fuzz/corpus/*/; do
  target=$(basename "$seeds")
  mkdir -p "$scratch/$target"
  echo "Fuzzing $target for $runs executions"
  ./fuzz/"$target" -runs="$runs" -max_len=4096 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    "$scratch/$target" "$seeds" 2>"$scratch/$target.log" || { tail -60 "$scratch/$target.log"; exit 1; }
  grep -E "stat::number_of_executed_units|Done" "$scratch/$target.log" | tr '\n' ' '
  echo
done
