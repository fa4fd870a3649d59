#!/usr/bin/env bash
# Builds the libraries the game links for the web (zlib, SDL2, SDL2_image, FreeType, HarfBuzz,
# SDL2_ttf, SDL2_mixer with its Ogg Vorbis reader, OpenSSL's libcrypto cut down to what the
# game uses) and copies the header-only ones (nlohmann-json, GLM), all from Debian's own source
# packages, into a prefix in the user's cache keyed by their versions. A prefix that is already
# there is reused. Prints the prefix on its last line.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/env.sh"
prepare_emscripten

sources=(zlib libsdl2 libsdl2-image freetype harfbuzz libsdl2-ttf libsdl2-mixer openssl nlohmann-json3 glm)
declare -A desktop_package=([zlib]=zlib1g-dev [libsdl2]=libsdl2-dev [libsdl2-image]=libsdl2-image-dev [freetype]=libfreetype-dev
  [harfbuzz]=libharfbuzz-dev [libsdl2-ttf]=libsdl2-ttf-dev [libsdl2-mixer]=libsdl2-mixer-dev [openssl]=libssl-dev
  [nlohmann-json3]=nlohmann-json3-dev [glm]=libglm-dev)

# A private apt configuration: the machine's Debian source list with source entries added,
# and lists of its own. No system file is changed.
apt_home="$web_cache/apt"
mkdir -p "$apt_home/lists/partial" "$apt_home/archives/partial"
list="$apt_home/debian.sources"
apt_opts=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt_home/parts"
          -o "Dir::State::Lists=$apt_home/lists" -o "Dir::Cache=$apt_home/cache" -o Debug::NoLocking=1 -o APT::Sandbox::User=root)
if [ ! -f "$apt_home/parts/debian.sources" ]; then
  mkdir -p "$apt_home/parts"
  system=/etc/apt/sources.list.d/debian.sources
  if [ -f "$system" ]; then
    sed -e 's/^Types: deb$/Types: deb deb-src/' "$system" >"$list"
  else
    grep -E '^deb ' /etc/apt/sources.list | sed -e 's/^deb /deb-src /' >"$apt_home/parts/debian.list"
  fi
  [ -f "$list" ] && cp "$list" "$apt_home/parts/debian.sources"
fi
# The source versions Debian offers for a package, newest first, with the one the desktop
# build's -dev package came from put first when it is still offered.
source_versions() {
  local offered installed
  offered=$(apt-cache "${apt_opts[@]}" showsrc --only-source "$1" 2>/dev/null | sed -n 's/^Version: //p' | sort -Vr)
  installed=$(dpkg-query -W -f='${source:Version}' "${desktop_package[$1]}" 2>/dev/null || true)
  if [ -n "$installed" ] && grep -qxF "$installed" <<<"$offered"; then
    printf '%s\n' "$installed"
    grep -vxF "$installed" <<<"$offered" || true
  else
    printf '%s\n' "$offered"
  fi
}
# sed reads to the end: with pipefail, head leaving early would fail the pipe (SIGPIPE).
source_version() { source_versions "$1" | sed -n 1p; }
if [ -z "$(source_version libsdl2)" ]; then
  echo "Reading Debian's source lists"
  apt-get "${apt_opts[@]}" update -qq
fi

# The recipe is this script without its comments, so that rewording one rebuilds nothing.
key_text="emscripten $emscripten_version; recipe $(grep -v '^ *#' "$here/deps.sh" | sha256sum | cut -c1-16)"
declare -A version
for s in "${sources[@]}"; do
  version[$s]=$(source_version "$s")
  [ -n "${version[$s]}" ] || { echo "web deps: Debian has no source package $s" >&2; exit 1; }
  key_text+="; $s ${version[$s]}"
done
key=$(printf '%s' "$key_text" | sha256sum | cut -c1-16)
prefix="$web_cache/deps-$key"
# One build of a key at a time: another clone or CI building the same key waits here, then
# takes what the first one built.
exec 9>"$web_cache/deps-$key.lock"
flock 9
if [ -f "$prefix/versions.txt" ]; then
  echo "$prefix"
  exit 0
fi

echo "Building the web libraries into $prefix ($key_text)"
work="$web_cache/work-$key"
rm -rf "$work" "$prefix.tmp"
mkdir -p "$work" "$prefix.tmp/include" "$prefix.tmp/lib"
cd "$work"
# The mirror may have dropped an older version the lists still name: the next one is taken.
for s in "${sources[@]}"; do
  fetched=""
  for v in $(source_versions "$s"); do
    if apt-get "${apt_opts[@]}" source -qq "$s=$v" >/dev/null 2>"$work/$s.fetch.log"; then
      fetched=$v
      break
    fi
  done
  [ -n "$fetched" ] || { cat "$work/$s.fetch.log" >&2; exit 1; }
  [ "$fetched" = "${version[$s]}" ] || key_text="${key_text/"$s ${version[$s]}"/"$s $fetched"}"
done
folder() { find "$work" -maxdepth 1 -mindepth 1 -type d -name "$1-[0-9]*" | sed -n 1p; }

cm() {  # cmake project folder, build folder, options... (build_type=MinSizeRel cm ... for size)
  local src="$1" build="$2"
  shift 2
  emcmake cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE="${build_type:-Release}" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_INSTALL_PREFIX="$prefix.tmp" -DCMAKE_PREFIX_PATH="$prefix.tmp" \
    -DCMAKE_FIND_ROOT_PATH="$prefix.tmp" "$@" >"$build.log" 2>&1 || { tail -40 "$build.log" >&2; exit 1; }
  cmake --build "$build" -j "$web_jobs" >>"$build.log" 2>&1 || { tail -40 "$build.log" >&2; exit 1; }
  cmake --install "$build" >>"$build.log" 2>&1 || { tail -40 "$build.log" >&2; exit 1; }
}

# libcrypto first, in the background: it is the longest, and plain make runs it beside the rest.
# The game asks it for SHA-256 alone, through a provider that carries every algorithm built in,
# so what it never uses is left out: a fifth of the page's program was ciphers, keys and their
# error texts.
unused_crypto=(aria bf blake2 camellia cast chacha cmac cms cmp comp ct des dh dsa ec ec2m idea md4 mdc2 ocb
  ocsp poly1305 psk rc2 rc4 rfc3779 rmd160 scrypt seed siphash siv sm2 sm3 sm4 srp srtp ts whirlpool
  legacy deprecated err autoerrinit autoload-config filenames)
(
  cd "$(folder openssl)"
  emconfigure ./Configure linux-generic32 no-asm no-threads no-shared no-dso no-engine no-tests \
    no-async no-sock no-ui-console "${unused_crypto[@]/#/no-}" --prefix="$prefix.tmp" >"$work/openssl.log" 2>&1
  # emconfigure has set CC=emcc already; a cross prefix would make it "ememcc".
  sed -i 's/^CROSS_COMPILE=.*/CROSS_COMPILE=/' Makefile
  emmake make -j "$web_jobs" build_generated libcrypto.a >>"$work/openssl.log" 2>&1
  cp libcrypto.a "$prefix.tmp/lib/"
  cp -r include/openssl "$prefix.tmp/include/"
) &
crypto=$!

# zlib's CMake project wants the Windows resource Debian leaves out: its own configure instead.
(
  cd "$(folder zlib)"
  emconfigure ./configure --static --prefix="$prefix.tmp" >"$work/zlib.log" 2>&1
  emmake make -j "$web_jobs" libz.a >>"$work/zlib.log" 2>&1
  cp libz.a "$prefix.tmp/lib/"
  cp zlib.h zconf.h "$prefix.tmp/include/"
) || { tail -40 "$work/zlib.log" >&2; exit 1; }
cm "$(folder libsdl2)" "$work/b-sdl2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
cm "$(folder libsdl2-image)" "$work/b-image" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
  -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  $(for f in AVIF BMP GIF JPG JXL LBM PCX PNM QOI TGA TIF WEBP XCF XPM XV; do printf -- '-DSDL2IMAGE_%s=OFF ' "$f"; done)
# FreeType reads compressed fonts with the zlib above, as Debian's does (without it, it would
# compile in a copy of its own whose names clash with zlib's).
cm "$(folder freetype)" "$work/b-freetype" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
# HarfBuzz on that FreeType shapes the labels' scripts (Devanagari's conjuncts and vowel signs)
# inside SDL2_ttf, as Debian's SDL2_ttf does. Built for size: a label is shaped once and kept,
# and at full speed it is a large part of the program the first visit waits for.
build_type=MinSizeRel cm "$(folder harfbuzz)" "$work/b-harfbuzz" -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF \
  -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF
cm "$(folder libsdl2-ttf)" "$work/b-ttf" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF
# The effects are WAV, the music loops Ogg Vorbis, read by the stb_vorbis the mixer carries.
cm "$(folder libsdl2-mixer)" "$work/b-mixer" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_VORBIS=STB \
  -DSDL2MIXER_SAMPLES=OFF $(for f in OPUS FLAC MOD MIDI MP3 CMD WAVPACK; do printf -- '-DSDL2MIXER_%s=OFF ' "$f"; done)
# The libraries' own headers, ahead of the old SDL headers in emscripten's sysroot.
for s in libsdl2-image libsdl2-ttf; do cp "$(folder "$s")"/SDL_*.h "$prefix.tmp/include/SDL2/"; done
cp "$(folder libsdl2-mixer)"/include/SDL_mixer.h "$prefix.tmp/include/SDL2/"
cp -r "$(folder nlohmann-json3)/include/nlohmann" "$prefix.tmp/include/"
cp -r "$(folder glm)/glm" "$prefix.tmp/include/"
wait "$crypto" || { tail -40 "$work/openssl.log" >&2; exit 1; }

printf '%s\n' "$key_text" | tr ';' '\n' | sed 's/^ //' >"$prefix.tmp/versions.txt"
rm -rf "$prefix"
mv "$prefix.tmp" "$prefix"
rm -rf "$work"
echo "$prefix"
