#!/usr/bin/env bash
# Builds the web version and runs its tests in Debian's chromium, headless, with a touch
# screen (./run.sh web-test). Screenshots and figures go to build-web/test-output/.
set -euo pipefail
cd "$(dirname "$0")/.."
web/build.sh
export BLINDSPOT_WEB_BUILD=$PWD/${BLINDSPOT_WEB_BUILD:-build-web}

# playwright-core from the npm registry, kept beside the web libraries; it drives the
# browser that is installed, and never downloads one of its own.
version=1.66.1
tools=${BLINDSPOT_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/blindspot-web}/node-$version
if [[ ! -f $tools/node_modules/playwright-core/package.json ]]; then
  command -v npm > /dev/null || { echo "The web tests need npm (Node.js's package manager)" >&2; exit 1; }
  echo "Installing playwright-core $version into $tools" >&2
  mkdir -p "$tools"
  PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm install --prefix "$tools" --no-audit --no-fund --silent "playwright-core@$version"
fi
export NODE_PATH=$tools/node_modules
node --test web/tests/
