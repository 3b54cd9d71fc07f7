#!/usr/bin/env bash
# Builds Blindspot and plays it, or runs every test:
#   ./run.sh [game options]    build and play (see ./run.sh --help)
#   ./run.sh test              build and run every test
#   ./run.sh bench             build optimised and run the benchmarks
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake ninja-build g++ pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev
          libbox2d-dev libopenal-dev libgtest-dev libgmock-dev libbenchmark-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  if [[ $(id -u) -eq 0 ]]; then
    echo "Installing ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
  else
    echo "Blindspot needs these Debian packages. Install them with:"
    echo "  sudo apt-get install -y ${missing[*]}"
    exit 1
  fi
fi

build() {
  local dir=$1 type=$2
  local werror=OFF
  [[ -n ${CI:-} ]] && werror=ON
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" -DBLINDSPOT_WERROR="$werror" > /dev/null
  cmake --build "$dir"
}

case ${1:-} in
  test)
    build build RelWithDebInfo
    # Tests run headless: no display, no audio device.
    export SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
    ctest --test-dir build --output-on-failure -j "$(nproc)"
    ;;
  bench)
    build build-release Release
    export SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software ALSOFT_DRIVERS=null
    ./build-release/blindspot_bench "${@:2}"
    ;;
  *)
    build build RelWithDebInfo
    exec ./build/blindspot "$@"
    ;;
esac
