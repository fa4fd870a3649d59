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
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
if [ "$preset" = tsan ]; then
  # Only the engine and the ad manager cross threads (the main-thread executor and the ad
  # network's initialisation).
  cmake --build --preset tsan -j "$jobs" --target test_platform test_ads
  ctest --preset tsan -R '^(platform|ads)$'
else
  cmake --build --preset "$preset" -j "$jobs" --target all_tests
  ctest --preset "$preset" -j "$jobs"
fi
