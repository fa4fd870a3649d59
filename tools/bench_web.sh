#!/usr/bin/env bash
# Builds the page and measures it in headless chromium (tests/web/bench.mjs): start-up cold
# and warm, bytes of the first visit, a drawn lehnga frame, the heap, CPU while idle.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh browser
tools/web.sh --build-only
exec node tests/web/bench.mjs
