# Sourced by the web build scripts: emscripten with a configuration and cache of our own (the
# packaged one is frozen and read-only), Debian's Node.js modules on Node's path, and the
# folder in the user's home where the WebAssembly libraries are kept between builds and clones.
# shellcheck shell=bash
emscripten_root=/usr/share/emscripten
emscripten_version=$(dpkg-query -W -f='${Version}' emscripten)
web_cache="${DRESSUP_WEB_CACHE:-$HOME/.cache/dressup-web}"
em_home="$web_cache/emscripten-$emscripten_version"
export EM_CONFIG="$em_home/config.py"
export NODE_PATH=/usr/share/nodejs
web_jobs=$(nproc)
[ "$web_jobs" -gt 8 ] && web_jobs=8

prepare_emscripten() {
  [ -f "$EM_CONFIG" ] && [ -f "$em_home/cache/sysroot_install.stamp" ] && return 0
  echo "Preparing emscripten's cache in $em_home"
  rm -rf "$em_home.tmp"
  mkdir -p "$em_home.tmp"
  cp -a "$emscripten_root/cache" "$em_home.tmp/cache"
  sed -e "s|^FROZEN_CACHE = .*|FROZEN_CACHE = False|" "$emscripten_root/.emscripten" >"$em_home.tmp/config.py"
  printf "\nCACHE = '%s/cache'\n" "$em_home" >>"$em_home.tmp/config.py"
  rm -rf "$em_home"
  mv "$em_home.tmp" "$em_home"
}
