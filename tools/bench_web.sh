#!/usr/bin/env bash
# Builds the page and a bare SDL2 page beside it (one PNG drawn, the same emscripten and SDL2
# libraries, tests/web/bare), then measures both in headless chromium (tests/web/bench.mjs):
# bytes to the first frame and of the whole first visit counted at the server, the first
# frame cold, warm and on a slow phone connection, studio and judging frames at 1170 x 2532 as
# the page draws them and drawn whole, beside the bare page's full-screen picture at that size,
# the heap over several battles, CPU while idle.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh browser
tools/web.sh --build-only
source tools/web/env.sh
prefix=$(tools/web/deps.sh | tail -1)
bare=build/web-bare
rm -rf "$bare"
mkdir -p "$bare"
emcc -O3 tests/web/bare/bare.c -o "$bare/bare.js" -I"$prefix/include/SDL2" -I"$prefix/include" \
  "$prefix/lib/libSDL2_image.a" "$prefix/lib/libSDL2.a" \
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 --pre-js tests/web/bare/pre.js \
  --preload-file src/app/web/page/icon-512.png@/picture.png
cp tests/web/bare/index.html "$bare/"
for f in "$bare"/*; do gzip -9 -n -k "$f"; done
exec node tests/web/bench.mjs
