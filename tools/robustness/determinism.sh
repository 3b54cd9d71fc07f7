#!/usr/bin/env bash
# Runs one script RUNS times, each in a fresh data folder, and checks that every run ends
# with the same state_hash and byte-identical save files.
#   tools/robustness/determinism.sh [RUNS] [LEVEL]      (100 runs of level 1's golden replay)
# BLINDSPOT names the program to run (default: build/blindspot).
set -euo pipefail
cd "$(dirname "$0")/../.."
blindspot=${BLINDSPOT:-build/blindspot}
runs=${1:-100}
level=${2:-1}
script=$(printf 'tests/replays/level_%02d.script' "$level")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for ((run = 1; run <= runs; ++run)); do
  mkdir "$work/$run"
  "$blindspot" --headless --print-state --level "$level" --data-dir "$work/$run" --script "$script" |
    grep -o '"state_hash": "[0-9a-f]*"' > "$work/$run/hash"
  if ((run > 1)); then
    for f in hash Settings.data GameData.data; do
      cmp -s "$work/1/$f" "$work/$run/$f" || { echo "run $run: $f differs from run 1" >&2; exit 1; }
    done
    rm -rf "${work:?}/$run"
  fi
done
echo "$runs runs of $script: one $(cat "$work/1/hash"), identical save files"
