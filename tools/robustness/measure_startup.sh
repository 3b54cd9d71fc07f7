#!/usr/bin/env bash
# Measures, in a window under Xvfb, the time from process start to the first presented
# frame and the resident memory: through five seconds of a first start (the splash and
# the start screen), and through a play of level 1 (its golden replay; a window runs on
# the screen's clock, so the replay plays level 1 but need not win it).
#   tools/robustness/measure_startup.sh [RUNS] [RENDER_DRIVER]   (5 runs, the default driver)
# BLINDSPOT names the program to run (default: build/blindspot). Needs Xvfb (package xvfb).
set -euo pipefail
cd "$(dirname "$0")/../.."
blindspot=${BLINDSPOT:-build/blindspot}
runs=${1:-5}
driver=${2:-}
command -v Xvfb > /dev/null || { echo "needs Xvfb: apt-get install xvfb" >&2; exit 2; }
work=$(mktemp -d)
display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp > /dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2> /dev/null; rm -rf "$work"' EXIT
sleep 1

for ((run = 1; run <= runs; ++run)); do
 for play in "--frames 300" "--level 1 --script tests/replays/level_01.script"; do
  rm -rf "$work/data"
  start=$(date +%s%N)
  # shellcheck disable=SC2086
  env DISPLAY="$display" SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null BLINDSPOT_STARTUP_REPORT=1 \
    ${driver:+SDL_RENDER_DRIVER=$driver} \
    "$blindspot" --data-dir "$work/data" $play 2> "$work/report" > /dev/null || true
  first=$(grep -m1 '^startup: frame 0 ' "$work/report" | sed 's/.* at \([0-9]*\) ns.*/\1/')
  peak=$(grep '^startup:' "$work/report" | tail -1 | sed 's/.*peak \([0-9]*\) kB.*/\1/')
  rss0=$(grep -m1 '^startup: frame 0 ' "$work/report" | sed 's/.*resident \([0-9]*\) kB.*/\1/')
  echo "run $run, ${play%% *}: first frame $(((first - start) / 1000000)) ms, resident $((rss0 / 1024)) MB then, peak $((peak / 1024)) MB"
 done
done
