#!/usr/bin/env bash
# Builds and runs every benchmark of the project, then prints one table of each figure with
# its goal and its ratio to the baseline measured in the same run. The window figures run in
# a window: on the display there is, or on an Xvfb server started here when there is none
# (the table's first line says which).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake --preset release >/dev/null
mapfile -t programs < <(cd bench && ls bench_*.cpp | sed 's/\.cpp$//')
cmake --build --preset release -j 8 --target "${programs[@]}"
out=build/release/bench-results
mkdir -p "$out"
export SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER
xvfb=""
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  # A display number nobody uses, for a server of our own.
  for n in $(seq 90 140); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then break; fi
  done
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill "$xvfb" 2>/dev/null || true' EXIT
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
  export DISPLAY=":$n"
  where="in a window on Xvfb $DISPLAY (started by tools/bench.sh: there was no display)"
else
  where="in a window on the display ${DISPLAY:-$WAYLAND_DISPLAY}"
fi
echo "$where" > "$out/where.txt"
for p in "${programs[@]}"; do
  echo "running $p"
  "build/release/bench/$p" --benchmark_out="$out/$p.json" --benchmark_out_format=json >/dev/null
done
python3 tools/bench_table.py "$out"
tools/bench_web.sh  # the browser build's page, in headless chromium
