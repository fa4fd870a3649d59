#!/usr/bin/env bash
# Installs the Debian packages the game builds and tests with (a fresh Debian 12 machine has
# none of them). Does nothing when they are all there already. `tools/setup.sh web` adds what
# the browser build needs, `tools/setup.sh browser` also the browsers its tests drive and their
# npm packages.
set -euo pipefail
cd "$(dirname "$0")/.."
group="${1:-}"

packages=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libx11-dev
  nlohmann-json3-dev libssl-dev libglm-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fontconfig vorbis-tools fonts-noto-core fonts-noto-cjk fonts-noto-color-emoji libharfbuzz-dev
  clang libclang-rt-14-dev xvfb xauth python3
  strace  # tools/kill_loop.py kills the game at its file calls
)
if [ "$group" = web ] || [ "$group" = browser ]; then
  # emscripten for the build, dpkg-dev to unpack Debian's source packages of the libraries,
  # fontTools to cut the first screen's typefaces down to the letters it draws.
  packages+=(emscripten dpkg-dev python3-fonttools)
  command -v node >/dev/null || packages+=(nodejs)
fi
if [ "$group" = browser ]; then
  # Firefox ESR too: headless it has no WebGL, so it plays the page's path without it.
  packages+=(chromium firefox-esr)
  command -v npm >/dev/null || packages+=(npm)
fi

npm_packages() {
  # The browser tests' DevTools client, at the versions package-lock.json records; it
  # downloads no browser of its own.
  [ "$group" = browser ] || return 0
  if [ ! -f tests/web/node_modules/.package-lock.json ] ||
     ! cmp -s tests/web/package-lock.json tests/web/node_modules/.lock-installed; then
    (cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error &&
      cp package-lock.json node_modules/.lock-installed)
  fi
}

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  npm_packages
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
npm_packages
