#!/usr/bin/env bash
# Plays the scripted runs of tests/e2e/golden/ headless and keeps their dumps and data files,
# normalised, so that two builds can be held against each other: record before a change,
# record after it, compare.
#
#   tools/golden_runs.sh record DIR [PROGRAM]   # PROGRAM defaults to build/release/dressup
#   tools/golden_runs.sh compare DIR_A DIR_B    # exit 1 and the differences when they differ
#
# A script's `#! args ...` lines are extra program flags, `#! save {...}` a save file written
# before the run, and `{out}` in it the run's own folder. (tools/golden_scripts.py writes them.)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
scripts="$root/tests/e2e/golden"

record() {
  local dir program
  dir="$(mkdir -p "$1" && cd "$1" && pwd)"
  program="$(realpath "${2:-$root/build/release/dressup}")"
  export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
  for script in "$scripts"/*.txt; do
    local name out args save
    name="$(basename "$script" .txt)"
    out="$dir/$name"
    rm -rf "$out" && mkdir -p "$out/data"
    args="$(sed -n 's/^#! args //p' "$script")"
    save="$(sed -n 's/^#! save //p' "$script")"
    [[ -n "$save" ]] && printf '%s' "$save" >"$out/data/SavedGame.json"
    sed "s|{out}|$out|g" "$script" | grep -v '^#!' >"$out/script.txt"
    local rc=0
    # shellcheck disable=SC2086
    "$program" --headless --data-dir "$out/data" $args --script "$out/script.txt" >"$out/stdout.txt" 2>&1 || rc=$?
    echo "$rc" >"$out/exit_code"
    python3 "$root/tools/golden_normalise.py" "$out"
    echo "$name: exit $rc$(python3 "$root/tools/golden_normalise.py" --result "$out")"
  done
}

case "${1:-}" in
  record) shift; record "$@" ;;
  compare)
    shift
    diff -r -x stdout.txt -x script.txt "$1" "$2" && echo "identical: $(ls "$1" | wc -l) runs" ;;
  *) sed -n '2,10p' "$0"; exit 2 ;;
esac
