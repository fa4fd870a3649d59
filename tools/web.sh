#!/usr/bin/env bash
# Builds the game for the browser (WebAssembly) into build/web/ and serves it on
# http://127.0.0.1:8080/ (PORT=N for another port). `tools/web.sh --build-only` only builds.
# The libraries come from Debian's source packages, built once into a cache in the home folder
# (tools/web/deps.sh), so later builds and fresh clones on this machine reuse them.
set -euo pipefail
cd "$(dirname "$0")/.."
build_only=0
for a in "$@"; do
  case "$a" in
    --build-only) build_only=1 ;;
    -h|--help) sed -n '2,5p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "tools/web.sh: unknown option '$a' (only --build-only)" >&2; exit 2 ;;
  esac
done
tools/setup.sh web
source tools/web/env.sh
prefix=$(tools/web/deps.sh | tail -1)

mkdir -p build
objects=build/web-obj
site=build/web
emcmake cmake -S . -B "$objects" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDRESSUP_TESTS=OFF -DDRESSUP_BENCH=OFF \
  -DDRESSUP_WEB_DEPS="$prefix" >"$objects.log" 2>&1 || { tail -30 "$objects.log" >&2; exit 1; }
cmake --build "$objects" -j "$web_jobs" --target dressup
python3 tools/web/assemble.py "$objects" "$site"
[ "$build_only" = 1 ] && exit 0
exec python3 tools/web/serve.py --port "${PORT:-8080}" "$site"
