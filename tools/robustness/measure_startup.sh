#!/usr/bin/env bash
# Measures what a player gets in a 1280 x 720 window under Xvfb (no graphics card), for
# each render driver: the time from process start to the first presented frame, the
# resident memory then and its peak, and whether the window changed its renderer on the
# way. Each run is a first start (five seconds of the splash and the start screen), a
# play of level 1 and a play of level 30 (their golden replays; a window runs on the
# screen's clock, so a replay plays its level but need not win it).
#   tools/robustness/measure_startup.sh [RUNS] [RENDER_DRIVER...]
# RUNS defaults to 3; the drivers to the game's own choice ("default"), then software and
# opengl. BLINDSPOT names the program to run (default: build/blindspot). Needs Xvfb
# (package xvfb).
set -euo pipefail
cd "$(dirname "$0")/../.."
blindspot=${BLINDSPOT:-build/blindspot}
runs=${1:-3}
shift || true
if (($# == 0)); then set -- default software opengl; fi
command -v Xvfb > /dev/null || { echo "needs Xvfb: apt-get install xvfb" >&2; exit 2; }
work=$(mktemp -d)
display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp > /dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2> /dev/null; rm -rf "$work"' EXIT
sleep 1

plays=("--frames 300" "--level 1 --script tests/replays/level_01.script" "--level 30 --script tests/replays/level_30.script")
for driver in "$@"; do
 named=$driver
 [[ $driver == default ]] && named=
 for ((run = 1; run <= runs; ++run)); do
  for play in "${plays[@]}"; do
   rm -rf "$work/data"
   start=$(date +%s%N)
   # shellcheck disable=SC2086
   env DISPLAY="$display" SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null BLINDSPOT_STARTUP_REPORT=1 \
     ${named:+SDL_RENDER_DRIVER=$named} \
     "$blindspot" --data-dir "$work/data" $play 2> "$work/report" > /dev/null || true
   first=$(grep -m1 '^startup: frame 0 ' "$work/report" | sed 's/.* at \([0-9]*\) ns.*/\1/')
   peak=$(grep '^startup:' "$work/report" | tail -1 | sed 's/.*peak \([0-9]*\) kB.*/\1/')
   rss0=$(grep -m1 '^startup: frame 0 ' "$work/report" | sed 's/.*resident \([0-9]*\) kB.*/\1/')
   # A window that gave up its renderer for another said so in one line.
   changed=no
   grep -q 'from now on' "$work/report" && changed=yes
   label=${play%% --script*}
   echo "$driver, run $run, ${label}: first frame $(((first - start) / 1000000)) ms," \
     "resident $((rss0 / 1024)) MB then, peak $((peak / 1024)) MB, renderer changed: $changed"
  done
 done
done
