#!/usr/bin/env bash
# Runs a command under a virtual X server of its own (1280x1024, 24 bits, Mesa's software OpenGL): the server
# picks a free display itself, so any number of these can start at once. -noreset keeps the server up when
# the command closes its last window and opens another. The command's exit status is this script's.
set -uo pipefail
scratch=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
server=$!
stop() {
  kill "$server" 2>/dev/null
  wait "$server" 2>/dev/null
  rm -rf "$scratch"
}
trap stop EXIT
trap 'exit 130' INT TERM
# The server writes its display number, then a newline, once it accepts clients.
display=""
for _ in $(seq 1 300); do
  if read -r display <"$scratch/display" 2>/dev/null; then break; fi
  display=""
  if ! kill -0 "$server" 2>/dev/null; then
    echo "with-xvfb: the X server did not start:" >&2
    cat "$scratch/xvfb.log" >&2
    exit 1
  fi
  sleep 0.05
done
if [ -z "$display" ]; then
  echo "with-xvfb: the X server gave no display in 15 s" >&2
  exit 1
fi
# LeakSanitizer's stop-the-world crashes now and then ("Tracer caught signal 11") while the software renderer's
# threads run, most often on a loaded machine: the window tests run without the leak check, which every other
# test keeps.
DISPLAY=":$display" LIBGL_ALWAYS_SOFTWARE=1 ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$@"
