#!/usr/bin/env bash
# Screenshots of every room and panel, made headless through touch scripts:
#   tools/gallery/make_gallery.sh [OUT_DIR]        (docs/gallery/screens by default)
# BLINDSPOT names the program to run (default: build/blindspot). Each shot runs in a fresh
# data directory of its own. With COLOUR_CHECK=1 every shot also gets a greyscale and a
# deuteranopia copy beside it (needs python3-pil), for checking that nothing is told apart
# by colour alone.
set -euo pipefail
cd "$(dirname "$0")/../.."
blindspot=${BLINDSPOT:-build/blindspot}
out=${1:-docs/gallery/screens}
scripts=tools/gallery/scripts
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null

# shot NAME FRAMES [OPTION...]
shot() {
  local name=$1 frames=$2
  shift 2
  rm -rf "$work/data"
  "$blindspot" --headless --data-dir "$work/data" --frames "$frames" --screenshot "$out/$name.png" "$@" >/dev/null
  echo "$out/$name.png"
}

# The frame a golden replay ends in, from its outcome line.
outcome_frame() { sed -n 's/^# outcome: [a-z]* at frame \([0-9]*\),.*/\1/p' "$1"; }

shot 01_splash 100
shot 02_notice_start 240
shot 02_notice_start_keys 240 --script "$scripts/notice_keys.script"
shot 02_notice_start_pad 240 --script "$scripts/notice_pad.script"
shot 03_notice_end 780 --script "$scripts/notice_end.script"
shot 03_notice_end_held 420 --script "$scripts/notice_held_to_end.script"
shot 04_start_screen 362 --script "$scripts/first_start_to_lobby.script"
shot 04_start_screen_keys 362 --script "$scripts/start_screen_keys.script"
shot 05_lobby 420 --script "$scripts/first_start_to_lobby.script"
shot 06_lobby_settings 420 --script "$scripts/lobby_settings.script"
shot 07_lobby_rights 420 --script "$scripts/lobby_rights.script"
shot 08_level_map_story 440 --script "$scripts/level_map_story.script"
shot 09_level_map 452 --script "$scripts/level_map.script"
shot 10_level_panel 466 --script "$scripts/level_panel.script"
shot 11_detail_panel 470 --script "$scripts/detail_panel.script"
shot 11_detail_panel_pad 470 --script "$scripts/detail_panel_pad.script"
shot 12_level_1_hint 45 --level 1
shot 12_level_1_hint_keys 45 --level 1 --script "$scripts/hint_keys.script"
# The first start of each level that brings in a kind of light opens its page.
for level in 5 6 7 11 13 15; do
  shot "$(printf '12_introduced_in_level_%02d' "$level")" 45 --level "$level"
done
shot 13_level_3_walking 90 --level 3 --script "$scripts/steer_level_3.script"
shot 13_level_3_walking_keys 90 --level 3 --script "$scripts/steer_level_3_keys.script"
shot 13_held_joystick_over_agent 70 --level 18 --script "$scripts/held_joystick_over_agent.script"
shot 14_pause_panel 70 --level 2 --script "$scripts/pause_panel.script"
shot 14_pause_panel_keys_again 90 --level 2 --script "$scripts/pause_panel_keys.script"
fail=$(($(tools/gallery/first_failed_frame.sh "$blindspot" 4 "$scripts/caught_level_4.script")))
shot 15_caught_moment $((fail + 2)) --level 4 --script "$scripts/caught_level_4.script"
shot 16_caught_panel_coming $((fail + 18)) --level 4 --script "$scripts/caught_level_4.script"
shot 17_caught_panel $((fail + 60)) --level 4 --script "$scripts/caught_level_4.script"
fail=$(($(tools/gallery/first_failed_frame.sh "$blindspot" 2 "$scripts/caught_level_2.script" 1500)))
shot 18_caught_near_edge $((fail + 60)) --level 2 --script "$scripts/caught_level_2.script"
fail=$(($(tools/gallery/first_failed_frame.sh "$blindspot" 5 "$scripts/caught_level_5.script")))
shot 18_caught_by_interaction_light $((fail + 1)) --level 5 --script "$scripts/caught_level_5.script"
for level in 1 30; do
  replay=$(printf 'tests/replays/level_%02d.script' "$level")
  shot "$(printf '19_accomplished_level_%02d' "$level")" $(($(outcome_frame "$replay") + 45)) --level "$level" --script "$replay"
done
# Level 1's replay with the agent waiting 24 s (two of its light's cycles) after the first
# page: two stars, and the time of the third.
awk '/^#/ {next} $1 + 0 >= 35 {$1 = $1 + 1440} {print}' tests/replays/level_01.script >"$work/slow_level_01.script"
shot 19_accomplished_two_stars $(($(outcome_frame tests/replays/level_01.script) + 1440 + 45)) --level 1 \
  --script "$work/slow_level_01.script"
# The pause panel's map of the whole maze: the first level, a middle one and the last.
shot 20_map_level_01 70 --level 1 --script "$scripts/map_level_1.script"
for level in 16 30; do
  shot "$(printf '20_map_level_%02d' "$level")" 70 --level "$level" --script "$scripts/map.script"
done

if [[ ${COLOUR_CHECK:-0} == 1 ]]; then
  shots=()
  for png in "$out"/*.png; do
    [[ $png == *.grey.png || $png == *.deutan.png ]] || shots+=("$png")
  done
  /usr/bin/python3 tools/gallery/colour_check.py "${shots[@]}"
fi
