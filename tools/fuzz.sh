#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each over its seed corpus and then for
# RUNS new inputs (default 3000; `tools/fuzz.sh 0` runs until stopped). New inputs that
# found new paths are kept in build/fuzz/corpus-*, crashes in build/fuzz/crash-*.
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-3000}"
tools/setup.sh
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DDRESSUP_FUZZ=ON -DDRESSUP_APP=OFF -DDRESSUP_TESTS=OFF -DDRESSUP_BENCH=OFF \
  -DDRESSUP_SANITIZE=address,undefined >/dev/null
cmake --build build/fuzz --target fuzz_save_load fuzz_script fuzz_outfits -j "$(nproc)"
for target in save_load script outfits; do
  seeds="fuzz/corpus/${target%_load}"
  work="build/fuzz/corpus-$target"
  mkdir -p "$work"
  args=(-max_len=4096 -timeout=10 -artifact_prefix="build/fuzz/crash-$target-")
  [ "$runs" != "0" ] && args+=(-runs="$runs")
  echo "fuzzing $target"
  build/fuzz/fuzz/fuzz_"$target" "${args[@]}" "$work" "$seeds" 2>&1 | tail -n 3
done
