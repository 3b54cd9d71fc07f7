#!/usr/bin/env bash
# Prints the number of frames after which a scripted run of a level has failed:
#   first_failed_frame.sh PROGRAM LEVEL SCRIPT [LIMIT]
# A binary search over --frames; exits with status 1 when the run has not failed by LIMIT
# frames (600 by default).
set -euo pipefail
program=$1 level=$2 script=$3 limit=${4:-600}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

failed_after() {
  rm -rf "$data/run"
  "$program" --headless --data-dir "$data/run" --level "$level" --script "$script" --frames "$1" --print-state |
    grep -q '"PlayerGameStatus": *2'
}

failed_after "$limit" || { echo "level $level: not failed within $limit frames" >&2; exit 1; }
low=1 high=$limit
while ((low < high)); do
  mid=$(((low + high) / 2))
  if failed_after "$mid"; then high=$mid; else low=$((mid + 1)); fi
done
echo "$low"
