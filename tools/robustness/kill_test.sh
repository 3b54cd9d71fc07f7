#!/usr/bin/env bash
# Kills a game that saves on every frame (a held settings slider swept to and fro) with
# SIGKILL at random moments, and checks after each kill that both save files are whole,
# valid and hold either the old or the new bytes, never a mixture or a cut file.
#   tools/robustness/kill_test.sh [KILLS]      (20 by default)
# BLINDSPOT names the program to run (default: build/blindspot). Exit 1 at the first
# damaged file, with the round and what was found.
set -euo pipefail
cd "$(dirname "$0")/../.."
blindspot=${BLINDSPOT:-build/blindspot}
kills=${1:-20}
[[ $kills =~ ^[0-9]+$ ]] || { echo "usage: $0 [KILLS]" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data=$work/data
mkdir "$data"

# Splash seen and consent given, so the game opens on the start screen.
printf '\x00\x01\x00\x00\x80\x3f\x00\x00\x80\x3f\x01' > "$data/Settings.data"

# Start screen -> lobby -> settings panel, then hold the sound slider and sweep it between
# two places, one move a frame, for longer than any round lasts.
left=650 right=900
{
  echo "2 tap press_area"
  echo "40 tap lobby_settings"
  echo "50 hold game_sound_bar 50000"
  for ((f = 51; f < 50000; f += 2)); do
    echo "$f move $right 270"
    echo "$((f + 1)) move $left 270"
  done
} > "$work/sweep.script"

# The settings bytes a save can hold: the sound level where the finger first lands, at
# either end of the sweep, or the level the file had before the first save.
settings_at() {  # NAME [X] -> the settings file after a short hold that ends at X
  local dir=$work/ref_$1
  mkdir -p "$dir"
  cp "$data/Settings.data" "$data/GameData.data" "$dir/"
  {
    printf '2 tap press_area\n40 tap lobby_settings\n50 hold game_sound_bar 10\n'
    [[ -n ${2:-} ]] && printf '51 move %s 270\n' "$2"
  } > "$work/ref.script"
  "$blindspot" --headless --data-dir "$dir" --script "$work/ref.script" > /dev/null
  cp "$dir/Settings.data" "$work/settings_$1"
}
# A first run writes the progress file with consent given.
printf '\x00\x00\x00\x16\x43\x00\x80\x1d\x44' > "$work/head"
{ cat "$work/head"; head -c 8 /dev/zero; printf '\x01'; head -c 12 /dev/zero; head -c $((29 * 13)) /dev/zero; printf '\x00\x00\x01'; } > "$data/GameData.data"
cp "$data/GameData.data" "$work/progress"
cp "$data/Settings.data" "$work/settings_start"
settings_at centre
settings_at left $left
settings_at right $right
if cmp -s "$work/settings_left" "$work/settings_right"; then
  echo "the sweep does not change the settings; nothing would be tested" >&2
  exit 1
fi

valid_settings() {
  local f
  for f in "$work"/settings_{start,centre,left,right}; do
    cmp -s "$1" "$f" && return 0
  done
  return 1
}

changed=0
cp "$data/Settings.data" "$work/previous"
for ((round = 1; round <= kills; ++round)); do
  "$blindspot" --headless --data-dir "$data" --script "$work/sweep.script" > /dev/null 2>&1 &
  pid=$!
  # The game reaches the slider after ~0.1 s; kill it somewhere in the next 0.4 s.
  sleep "0.$(printf '%03d' $((100 + RANDOM % 400)))"
  kill -KILL "$pid" 2> /dev/null || true
  wait "$pid" 2> /dev/null || true
  if ! valid_settings "$data/Settings.data"; then
    echo "round $round: Settings.data is damaged:" >&2
    od -An -tx1 "$data/Settings.data" >&2
    exit 1
  fi
  cmp -s "$data/Settings.data" "$work/previous" || ((++changed))
  cp "$data/Settings.data" "$work/previous"
  if ! cmp -s "$data/GameData.data" "$work/progress"; then
    echo "round $round: GameData.data is damaged ($(stat -c %s "$data/GameData.data") bytes)" >&2
    exit 1
  fi
done
# The next start removes the temporary files that the kills left behind.
"$blindspot" --headless --data-dir "$data" --frames 1 > /dev/null
left_over=$(find "$data" -name '.*.blindspot-tmp-*' | wc -l)
if ((left_over)); then
  echo "$left_over temporary files left after a clean start" >&2
  exit 1
fi
echo "$kills kills: both files whole and valid after every one; the settings had changed since the kill before in $changed"
