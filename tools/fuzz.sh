#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, the game's libraries instrumented too, and runs
# each over its seed corpus and then for RUNS new inputs (default 3000; `tools/fuzz.sh 0`
# runs until stopped). A second argument names one target (save_load, save_round_trip,
# prefs, ad_settings, outfits, script); without it every target runs in turn. New inputs that found
# new paths are kept in build/fuzz/corpus-*, crashes in build/fuzz/crash-*. Each run ends
# with libFuzzer's summary line: edges covered (cov) and inputs per second (exec/s). An input
# that takes more than per_input_seconds is a find, as a crash is.
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-3000}"
only="${2:-}"
tools/setup.sh
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DDRESSUP_FUZZ=ON -DDRESSUP_APP=OFF -DDRESSUP_TESTS=OFF -DDRESSUP_BENCH=OFF \
  -DDRESSUP_SANITIZE=address,undefined >/dev/null
cmake --build build/fuzz --target fuzz_all -j "$(nproc)"
# The targets write and flush a data folder for every input: in memory that is many times
# quicker than on a disk.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
# Long enough for a file far larger and deeper than any the game writes.
max_len=262144
# A read is linear in the file's size: no input of max_len bytes takes near this many
# seconds, so an input that does is a find (kept as build/fuzz/crash-*-timeout-*), as a crash
# is.
per_input_seconds=10
# Large seeds of the shapes that make a reader work hardest (many small objects, many keys,
# one key again and again, nesting at the limit), generated here rather than kept in the
# repository: a reader that is slower than linear meets them at once. They are a quarter of
# max_len, so that a round trip of one through the sanitized build stays well inside the
# time-out on a slow machine.
seed_len=$((max_len / 4))
large=build/fuzz/seeds-large
mkdir -p "$large"
python3 - "$large" "$seed_len" <<'PY'
import sys
folder, size = sys.argv[1], int(sys.argv[2]) - 64
def fill(head, unit, tail):
    parts, used, i = [], len(head) + len(tail), 0
    while used + len(unit(i)) + 1 <= size:
        parts.append(unit(i))
        used += len(parts[-1]) + 1
        i += 1
    return head + ",".join(parts) + tail
seeds = {
    "small_objects.json": fill("[", lambda i: "{}", "]"),
    "players.json": fill('{"Players": [', lambda i: "{}", "]}"),
    "many_keys.json": fill("{", lambda i: f'"k{i}": {{}}', "}"),
    "one_key_again.json": fill("{", lambda i: '"Coins": 1', "}"),
    "deep_again.json": fill("[", lambda i: "[" * 63 + "0" + "]" * 63, "]"),
}
for name, text in seeds.items():
    with open(f"{folder}/{name}", "w") as f:
        f.write(text)
PY
for target in save_load save_round_trip prefs ad_settings outfits script; do
  [ -n "$only" ] && [ "$only" != "$target" ] && continue
  case "$target" in
    save_*) seeds=fuzz/corpus/save ;;
    *) seeds="fuzz/corpus/$target" ;;
  esac
  work="build/fuzz/corpus-$target"
  mkdir -p "$work"
  extra=("$large")
  [ "$target" = script ] && extra=()
  args=(-max_len=$max_len -timeout=$per_input_seconds -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="build/fuzz/crash-$target-")
  [ "$runs" != "0" ] && args+=(-runs="$runs")
  log="build/fuzz/log-$target.txt"
  echo "fuzzing $target"
  if ! build/fuzz/fuzz/fuzz_"$target" "${args[@]}" "$work" "$seeds" "${extra[@]}" >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "fuzz_$target failed (whole output in $log)"
    exit 1
  fi
  grep -E "INITED|DONE|stat::number_of_executed_units|stat::average_exec_per_sec|stat::peak_rss_mb" "$log"
done
