#!/usr/bin/env bash
# Builds the web version into build-web/site: the page, the game's wasm, its data and the
# service worker, with brotli and gzip copies of the files they shrink. BLINDSPOT_WEB_BUILD
# names another build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
source web/toolchain.sh
prefix=$(web/deps.sh | tail -1)
dir=${BLINDSPOT_WEB_BUILD:-build-web}
werror=OFF
[[ -n ${CI:-} ]] && werror=ON
# A build configured against other libraries starts afresh.
if [[ -f $dir/CMakeCache.txt ]] && ! grep -qx "CMAKE_FIND_ROOT_PATH:[A-Z]*=$prefix" "$dir/CMakeCache.txt"; then
  rm -f "$dir/CMakeCache.txt"
fi
web_cmake -S web -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBLINDSPOT_WERROR="$werror" \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" > /dev/null
cmake --build "$dir"
node web/precompress.mjs "$dir/site"
