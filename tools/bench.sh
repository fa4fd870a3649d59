#!/usr/bin/env bash
# Builds and runs every benchmark of the project, then prints one table of each figure with
# its goal and its ratio to the baseline measured in the same run.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake --preset release >/dev/null
mapfile -t programs < <(cd bench && ls bench_*.cpp | sed 's/\.cpp$//')
cmake --build --preset release -j "$(nproc)" --target "${programs[@]}"
out=build/release/bench-results
mkdir -p "$out"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
for p in "${programs[@]}"; do
  echo "running $p"
  "build/release/bench/$p" --benchmark_out="$out/$p.json" --benchmark_out_format=json >/dev/null
done
python3 tools/bench_table.py "$out"
