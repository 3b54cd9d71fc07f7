#!/usr/bin/env bash
# Builds the web build's libraries (Box2D, FreeType, SDL2, SDL2_image, SDL2_ttf, Ogg and
# Vorbis) from Debian's source packages with Emscripten, into a cache outside the checkout,
# and prints the install prefix on its last line. Each library is built once for its
# source version and build flags; when one changes, it and the libraries after it are
# built again.
#   BLINDSPOT_WEB_CACHE   the cache folder (default ~/.cache/blindspot-web)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/toolchain.sh"

cache=${BLINDSPOT_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/blindspot-web}
# One prefix per Emscripten version.
key=emscripten-$(emcc --version | head -1 | sha256sum | cut -c1-12)
prefix=$cache/$key/prefix
work=$cache/$key/work

# Source entries are not configured on a Debian machine by default: add them beside the
# binary ones.
if ! apt-get source --print-uris -qq libsdl2 2>/dev/null | grep -q '\.dsc'; then
  if [[ $(id -u) -ne 0 ]]; then
    echo "The web build needs Debian's source packages. As root, add 'deb-src' entries beside"
    echo "the 'deb' ones in /etc/apt and run apt-get update."
    exit 1
  fi
  echo "Adding Debian's source entries" >&2
  if [[ -f /etc/apt/sources.list.d/debian.sources ]]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
      > /etc/apt/sources.list.d/blindspot-deb-src.sources
  else
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list > /etc/apt/sources.list.d/blindspot-deb-src.list
  fi
  apt-get update -qq
fi

packages=(box2d freetype libsdl2 libsdl2-image libsdl2-ttf libogg libvorbis)
# The source version of each, as its .dsc file's name; one question to apt for all.
declare -A dsc
while read -r name; do
  for package in "${packages[@]}"; do
    [[ $name == "${package}_"* ]] && dsc[$package]=$name
  done
done < <(apt-get source --print-uris -qq "${packages[@]}" | grep -o "[^/']*\.dsc")

# Once a library is built again, so is every library after it, which may build on it.
rebuild=false

# One library: its Debian source package and its CMake options.
library() {
  local package=$1 stamp log dir
  shift
  stamp="${dsc[$package]} $*"
  if ! $rebuild && [[ -f $prefix/.built/$package && $(< "$prefix/.built/$package") == "$stamp" ]]; then
    return
  fi
  rebuild=true
  echo "Building ${dsc[$package]//%2b/+} for the web into $prefix (once)" >&2
  rm -rf "$work/$package"
  mkdir -p "$work/$package" "$prefix/.built"
  log=$work/$package/build.log
  (cd "$work/$package" && apt-get source -qq "$package") > "$log" 2>&1 || { tail -20 "$log" >&2; exit 1; }
  dir=$(find "$work/$package" -mindepth 1 -maxdepth 1 -type d | head -1)
  {
    web_cmake -S "$dir" -B "$work/$package/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
      -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" "$@" &&
      cmake --build "$work/$package/build" &&
      cmake --install "$work/$package/build"
  } >> "$log" 2>&1 || { tail -30 "$log" >&2; echo "The whole log: $log" >&2; exit 1; }
  echo "$stamp" > "$prefix/.built/$package"
  rm -rf "$work/$package"
}

library box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF
library freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
  -DFT_DISABLE_BROTLI=ON
# SDL's configure alone takes minutes: the reason for the cache.
library libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
library libsdl2-image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF
library libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
library libogg -DINSTALL_DOCS=OFF -DBUILD_TESTING=OFF
library libvorbis -DBUILD_TESTING=OFF

# Libraries of other Emscripten versions are of no more use.
find "$cache" -mindepth 1 -maxdepth 1 -type d -name 'emscripten-*' ! -name "$key" -exec rm -rf {} +
echo "$prefix"
