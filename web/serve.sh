#!/usr/bin/env bash
# Builds the web version and serves it on localhost (./run.sh web [PORT]).
set -euo pipefail
cd "$(dirname "$0")/.."
web/build.sh
exec node web/serve.mjs "${BLINDSPOT_WEB_BUILD:-build-web}/site" --port "${1:-8080}"
