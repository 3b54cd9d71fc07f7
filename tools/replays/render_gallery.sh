#!/usr/bin/env bash
# Draws the mazes of a few levels for the README's gallery: docs/gallery/level_NN.png.
#   tools/replays/render_gallery.sh [LEVEL...]     (levels 1, 7, 13, 19 and 30 by default)
# BLINDSPOT names the program to run (default: build/blindspot). A level that cannot be
# drawn (one without its description yet) is reported and skipped; the script then ends
# with status 1.
set -euo pipefail
cd "$(dirname "$0")/../.."
blindspot=${BLINDSPOT:-build/blindspot}
if (($# == 0)); then set -- 1 7 13 19 30; fi

mkdir -p docs/gallery
status=0
for level in "$@"; do
  if ! "$blindspot" --render-level "$level" "$(printf 'docs/gallery/level_%02d.png' "$level")"; then
    status=1
  fi
done
exit $status
