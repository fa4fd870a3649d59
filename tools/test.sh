#!/usr/bin/env bash
# Builds everything and runs the test suite. `tools/test.sh debug` runs it in the build with
# AddressSanitizer and UndefinedBehaviorSanitizer, `tools/test.sh tsan` the tests that cross
# threads under ThreadSanitizer, `tools/test.sh web` the browser build's page in headless
# chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
if [ "$preset" = web ]; then
  tools/setup.sh browser
  tools/web.sh --build-only
  # The desktop's headless screenshot is what the page's main menu is held to.
  cmake --preset release >/dev/null
  cmake --build --preset release -j "$(nproc)" --target dressup
  exec node --test --test-concurrency=1 tests/web/*.test.mjs
fi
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
