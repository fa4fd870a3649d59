#!/usr/bin/env bash
# Builds everything and runs the test suite. `tools/test.sh debug` runs it in the build with
# AddressSanitizer and UndefinedBehaviorSanitizer, `tools/test.sh tsan` the tests that cross
# threads under ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
tools/setup.sh
jobs=$(nproc)
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$jobs"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
ctest --preset "$preset" -j "$jobs"
