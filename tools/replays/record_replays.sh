#!/usr/bin/env bash
# Records the bot's winning runs as the golden replays tests/replays/level_NN.script, each
# from a fresh data directory at 60 frames per second.
#   tools/replays/record_replays.sh [LEVEL...]     (all 30 levels by default)
# BLINDSPOT names the program to run (default: build/blindspot). A level that the bot does
# not win keeps its old replay; the script then ends with status 1.
set -euo pipefail
cd "$(dirname "$0")/../.."
blindspot=${BLINDSPOT:-build/blindspot}
if (($# == 0)); then set -- $(seq 1 30); fi

status=0
for level in "$@"; do
  name=$(printf 'level_%02d.script' "$level")
  data=$(mktemp -d)
  recording=$(mktemp)
  if "$blindspot" --headless --data-dir "$data" --autoplay "$level" --record "$recording"; then
    mv "$recording" "tests/replays/$name"
  else
    echo "level $level: not won; tests/replays/$name left as it was" >&2
    rm -f "$recording"
    status=1
  fi
  rm -rf "$data"
done
exit $status
