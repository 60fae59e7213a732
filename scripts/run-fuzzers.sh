#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, ASan, UBSan) in build/fuzz and runs each on its seed corpus
# and the shipped files it reads (game/, the generated ones made by the data build first) for the given number
# of executions (2000 unless given), and for at most the given seconds when a second number is given. New
# inputs go to a scratch folder, never the seeds. With --data-only it builds only the tree's data
# (korvane_data) and stops. KORVANE_FUZZ_ONLY names the one target to run.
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
cmake --build build/fuzz -j "$jobs" --target korvane_data fuzzers
seconds=${2:-0}

# The shipped files a target starts from, as globs under game/.
shipped_seeds() {
  case $1 in
    B3DFuzz) echo "Media/*/*.b3d Media/*/*/*.b3d" ;;
    PixmapFuzz) echo "Skin/Graphics/Buttons/*.png Media/Pitch/*.png Media/Player/*.jpg Media/Stadiums/Small/*.jpg" ;;
    OggVorbisFuzz) echo "Skin/Sounds/*.ogg Media/Sounds/Match/*.ogg" ;;
    HorseIniFuzz) echo "Media/Horse/Horse.ini" ;;
    NewspaperFuzz) echo "Languages/en/Newspaper/*.txt Media/Newspapers/*.txt" ;;
    RunOnceCompsFuzz) echo "Settings/RunOnceComps.ini" ;;
    HelpPageFuzz) echo "Languages/en/Help/*.txt" ;;
    BallWeatherFuzz) echo "Settings/Engine.ini" ;;
  esac
}
# The longest input: the binary formats need room for their headers.
max_length() {
  case $1 in
    B3DFuzz | PixmapFuzz | OggVorbisFuzz) echo 16384 ;;
    BallWeatherFuzz) echo 8192 ;;
    CareerSaveFuzz) echo 65536 ;;
    *) echo 4096 ;;
  esac
}
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# Absolute paths: some targets change into a folder of their own to read files by the game's relative names.
root=$PWD
cd build/fuzz
for seeds in "$root"/fuzz/corpus/*/; do
  target=$(basename "$seeds")
  if [ -n "${KORVANE_FUZZ_ONLY:-}" ] && [ "$target" != "$KORVANE_FUZZ_ONLY" ]; then continue; fi
  max_len=$(max_length "$target")
  mkdir -p "$scratch/$target" "$scratch/$target.shipped"
  for pattern in $(shipped_seeds "$target"); do
    for file in "$root"/game/$pattern; do
      if [ -f "$file" ] && [ "$(stat -c %s "$file")" -le "$max_len" ]; then cp "$file" "$scratch/$target.shipped/"; fi
    done
  done
  limit=()
  if [ "$seconds" -gt 0 ]; then limit=(-max_total_time="$seconds"); fi
  echo "Fuzzing $target for $runs executions${limit:+ or $seconds s}"
  ./fuzz/"$target" -runs="$runs" "${limit[@]}" -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 "$scratch/$target" "$seeds" "$scratch/$target.shipped" 2>"$scratch/$target.log" ||
    { tail -60 "$scratch/$target.log"; exit 1; }
  grep -E "stat::number_of_executed_units|Done" "$scratch/$target.log" | tr '\n' ' '
  echo
done
