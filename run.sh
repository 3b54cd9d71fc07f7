#!/usr/bin/env bash
# Builds Blindspot and plays it, or runs every test:
#   ./run.sh [game options]    build the game alone, optimised, and play (see ./run.sh --help)
#   ./run.sh test              build everything and run every test
#   ./run.sh bench             build optimised and run the benchmarks
#   ./run.sh fuzz [SECONDS]    build the fuzz targets (save files, play, scripts, command
#                              line, level texts) with clang, ASan and UBSan and run each for SECONDS
#                              (600 by default)
#   ./run.sh web [PORT]        build the web version and serve it on localhost (port 8080)
#   ./run.sh web-test          build the web version and run its tests in headless chromium
set -euo pipefail
cd "$(dirname "$0")"

need_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  ((${#missing[@]})) || return 0
  if [[ $(id -u) -eq 0 ]]; then
    echo "Installing ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
  else
    echo "Blindspot needs these Debian packages. Install them with:"
    echo "  sudo apt-get install -y ${missing[*]}"
    exit 1
  fi
}

need_packages cmake ninja-build g++ pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev \
  libbox2d-dev libopenal-dev libvorbis-dev libgtest-dev libgmock-dev libbenchmark-dev

# build DIR TYPE [TARGET...]: everything, or only the targets named.
build() {
  local dir=$1 type=$2
  shift 2
  local werror=OFF
  [[ -n ${CI:-} ]] && werror=ON
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" -DBLINDSPOT_WERROR="$werror" > /dev/null
  if (($#)); then cmake --build "$dir" --target "$@"; else cmake --build "$dir"; fi
}

case ${1:-} in
  test)
    build build RelWithDebInfo
    # Tests run headless: no display, no audio device.
    export SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
    ctest --test-dir build --output-on-failure -j "$(nproc)"
    ;;
  fuzz)
    need_packages clang libclang-rt-14-dev
    seconds=${2:-600}
    [[ $seconds =~ ^[0-9]+$ ]] || { echo "usage: ./run.sh fuzz [SECONDS]" >&2; exit 2; }
    CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBLINDSPOT_FUZZ=ON > /dev/null
    targets=(loaders play script command_line level_text)
    cmake --build build-fuzz --target $(printf 'blindspot_%s_fuzzer ' "${targets[@]}")
    export SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
    # New finds go to a working corpus beside the build; the committed seeds stay as they are.
    for target in "${targets[@]}"; do
      corpus=build-fuzz/corpus-$target
      mkdir -p "$corpus" build-fuzz/findings-$target
      # The save-file seeds feed the loaders and play; the others have seeds of their own.
      seeds=fuzz/corpus
      [[ $target != loaders && $target != play ]] && seeds=fuzz/corpus_$target
      cp -n "$seeds"/* "$corpus/"
      ./build-fuzz/blindspot_${target}_fuzzer -max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 \
        -artifact_prefix=build-fuzz/findings-$target/ -print_final_stats=1 "$corpus"
    done
    ;;
  bench)
    build build-release Release blindspot_bench
    export SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software ALSOFT_DRIVERS=null
    ./build-release/blindspot_bench "${@:2}"
    ;;
  web)
    need_packages emscripten dpkg-dev
    exec web/serve.sh "${@:2}"
    ;;
  web-test)
    need_packages emscripten dpkg-dev chromium
    exec web/test.sh
    ;;
  *)
    # Playing needs the game alone: the tests and the benchmarks wait for ./run.sh test.
    build build-release Release blindspot
    exec ./build-release/blindspot "$@"
    ;;
esac
