#!/usr/bin/env bash
# Builds the game and its data, then starts it in its program folder.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build/run -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVANE_TESTS=OFF -DKORVANE_BENCH=OFF >/dev/null
cmake --build build/run
cd game
exec ../build/run/bin/korvane "$@"
