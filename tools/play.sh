#!/usr/bin/env bash
# Builds the game and opens it in a window. Extra arguments go to the game
# (for example --headless --script FILE).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target dressup
exec build/release/dressup "$@"
