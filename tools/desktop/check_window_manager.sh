#!/usr/bin/env bash
# Tries the desktop habits in a real window under a window manager, which Xvfb alone does
# not have: F11 and Alt+Enter toggle desktop fullscreen with the letterbox kept,
# --fullscreen starts in it, losing the focus, minimising or leaving the window's desktop
# pauses a level in play and it stays paused on return, a window out of sight sleeps, and
# the sound holds meanwhile and goes on after (OpenAL Soft's wave writer records what a
# device would have played); the bot's run of level 1 watched with --autoplay plays at real
# speed with a mix under -1 dBFS, and the splash is heard from its start. Then
# the habits that need a display server but no window manager: without a display the game
# says so and exits at once, without an audio device it says so once, and an install
# under a prefix, or a copy with its assets beside it, runs from anywhere with its own
# assets (and the install with its title and its icon).
# Prints one PASS or FAIL line per check with its figures, keeps its screenshots in
# BUILD_DIR/window-manager-check/, and exits 1 when any check fails.
#   tools/desktop/check_window_manager.sh [BUILD_DIR] [DISPLAY] [NO_DISPLAY]   (build, :57, :58)
# NO_DISPLAY is a display number that no server serves. Installs nothing. Needs Xvfb
# (xvfb), openbox, xdotool, xwininfo and xprop (x11-utils), xterm, import and convert
# (imagemagick), cmake, strace and python3. Not for CI: it takes about two minutes.
set -uo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
display=${2:-:57}
no_display=${3:-:58}
blindspot=$build/blindspot
monitor=tools/desktop/audio_monitor.py

missing=()
for tool in Xvfb openbox xdotool xwininfo xprop xterm import convert cmake strace python3; do
    command -v "$tool" > /dev/null || missing+=("$tool")
done
if ((${#missing[@]})); then
    echo "missing: ${missing[*]} (Debian: xvfb openbox xdotool x11-utils xterm imagemagick cmake strace python3)" >&2
    exit 2
fi
[[ -x $blindspot ]] || { echo "no program at $blindspot: build it first" >&2; exit 2; }
for d in "$display" "$no_display"; do
    if [[ -e /tmp/.X11-unix/X${d#:} ]]; then echo "display $d is in use" >&2; exit 2; fi
done

shots=$build/window-manager-check
rm -rf "$shots"
mkdir -p "$shots"
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2> /dev/null; done
    wait 2> /dev/null
    rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY=$display

failures=0
check() {  # LABEL FIGURES CONDITION...
    local label=$1 figures=$2
    shift 2
    if "$@"; then echo "PASS $label ($figures)"; else echo "FAIL $label ($figures)"; failures=$((failures + 1)); fi
}
holds() { python3 -c "import sys; sys.exit(0 if ($1) else 1)"; }
now() { date +%s.%N; }

Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do xprop -root > /dev/null 2>&1 && break; sleep 0.1; done
openbox > "$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id' && break; sleep 0.1; done
read -r screen_w screen_h < <(xwininfo -root | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
xterm -geometry 60x8+40+40 -title other-window &
pids+=($!)
other=$(timeout 10 xdotool search --sync --name '^other-window$' | head -1)

printf '[general]\ndrivers = wave\nsample-type = int16\nchannels = stereo\nfrequency = 44100\n[wave]\nfile = %s\n' \
    "$work/out.wav" > "$work/alsoft.conf"
bytes_per_second=$((44100 * 4))

game=0
window=0
watcher=0
launches=0
audio_log=
# Starts the game on a fresh data folder with the given options, waits for its window and
# watches what it plays.
launch() {
    launches=$((launches + 1))
    audio_log=$work/audio-$launches.log
    rm -rf "$work/data" "$work/out.wav"
    ALSOFT_CONF=$work/alsoft.conf ALSOFT_DRIVERS=wave "$blindspot" --data-dir "$work/data" --print-state "$@" \
        > "$work/state.json" 2> "$work/game-$launches.log" &
    game=$!
    pids+=("$game")
    python3 "$monitor" watch "$work/out.wav" "$audio_log" &
    watcher=$!
    pids+=("$watcher")
    window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Blindspot$' | head -1)
    [[ -n $window ]] || { echo "FAIL no window appeared: $(head -3 "$work/game-$launches.log")"; exit 1; }
    sleep 0.5
}
# The game's window now: a change of renderer makes it anew, so it is looked up each time,
# waiting a little while it is remade.
win() {
    local id
    for _ in $(seq 20); do
        id=$(xdotool search --pid "${program:-$game}" --name '^Blindspot$' 2> /dev/null | tail -1)
        [[ -n $id ]] && xwininfo -id "$id" > /dev/null 2>&1 && { echo "$id"; return; }
        sleep 0.1
    done
}
# Ends the game as the window manager's close would, if it still runs, and waits for its
# state.
finish() {
    kill -TERM "$game" 2> /dev/null
    wait "$game" 2> /dev/null
    kill "$watcher" 2> /dev/null
    wait "$watcher" 2> /dev/null
}
# What the device played from FROM to TO: "BYTES_PER_SECOND DBFS QUIETEST_HALF_SECOND".
audio() { python3 "$monitor" between "$audio_log" "$1" "$2"; }
audible() {  # the audio figures: written at about real time, no half second below -50 dBFS
    local rate level quietest
    read -r rate level quietest <<< "$1"
    [[ $quietest != none && $quietest != -inf ]] && holds "$rate > $bytes_per_second * 0.9 and $quietest > -50"
}
held() { local rate; read -r rate _ <<< "$1"; holds "$rate < $bytes_per_second / 50"; }  # stray bytes at most
state() { python3 -c "import json; print(json.load(open('$work/state.json'))['$1'])"; }
window_size() { xwininfo -id "$(win)" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }
focus() {
    xdotool windowactivate --sync "$1" > /dev/null 2>&1
    sleep 0.7
}
shot() { import -window root "$shots/$1.png"; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
# The share of a core the game used over SECONDS, in percent.
cpu_percent() {
    local before after
    before=$(cpu_ticks)
    sleep "$1"
    after=$(cpu_ticks)
    python3 -c "print(round(100.0 * ($after - $before) / $(getconf CLK_TCK) / $1, 2))"
}
# The view keeps 1200 x 540: in a screen of another shape, bands of one colour fill the rest.
letterbox_holds() {
    local shot=$1 view_h band
    view_h=$((screen_w * 540 / 1200))
    band=$(((screen_h - view_h) / 2))
    local top bottom middle
    top=$(convert "$shot" -crop "${screen_w}x$((band - 1))+0+0" +repage -format '%[fx:standard_deviation]' info:)
    bottom=$(convert "$shot" -crop "${screen_w}x$((band - 1))+0+$((band + view_h + 1))" +repage -format '%[fx:standard_deviation]' info:)
    middle=$(convert "$shot" -crop "${screen_w}x${view_h}+0+${band}" +repage -format '%[fx:standard_deviation]' info:)
    letterbox="bands of $band px above and below a ${screen_w}x$view_h view: spread $top, $bottom, view $middle"
    [[ $top == 0 && $bottom == 0 ]] && holds "$middle >= 0.05"
}
# Closes level 1's first hint page with Enter, so that the level plays from then on.
play_level() {
    sleep 2.5
    focus "$(win)"
    xdotool key Return
    played_from=$(now)
}

# Fullscreen by keys, and back.
launch --level 1
windowed=$(window_size)
play_level
for keys in F11 alt+Return; do
    xdotool key "$keys"
    sleep 1.5
    size=$(window_size)
    wm_state=$(xprop -id "$(win)" _NET_WM_STATE)
    shot "fullscreen-by-$keys"
    check "$keys makes the window fill the screen" "$windowed -> $size, screen ${screen_w}x$screen_h, $wm_state" \
        test "$size" = "${screen_w}x$screen_h" -a -n "$(grep FULLSCREEN <<< "$wm_state")"
    check "the letterbox holds in fullscreen after $keys" "$(letterbox_holds "$shots/fullscreen-by-$keys.png"; echo "$letterbox")" \
        letterbox_holds "$shots/fullscreen-by-$keys.png"
    xdotool key "$keys"
    sleep 1.5
    size=$(window_size)
    check "$keys again gives the window back" "$size" test "$size" = "$windowed" -a -z "$(xprop -id "$(win)" _NET_WM_STATE | grep FULLSCREEN)"
done
finish

launch --fullscreen --frames 150
size=$(window_size)
shot started-fullscreen
check "--fullscreen starts in fullscreen" "$size" test "$size" = "${screen_w}x$screen_h"
check "the letterbox holds from the start" "$(letterbox_holds "$shots/started-fullscreen.png"; echo "$letterbox")" \
    letterbox_holds "$shots/started-fullscreen.png"
wait "$game" 2> /dev/null
finish

# Another window takes the focus, the window is minimised, or the desktop it is on is left:
# the level pauses and its music holds; on return the level stays paused (its pause panel holds the music still)
# until Enter presses the panel's resume, and then both go on. A window out of sight sleeps.
# The level clock counts only the play before the loss and after the resume.
for way in focus minimise desktop; do
    launch --level 1
    play_level
    sleep 0.5
    playing_cpu=$(cpu_percent 2)
    lost=$(now)
    playing=$(audio "$(python3 -c "print($lost - 2)")" "$lost")
    if [[ $way == focus ]]; then
        xdotool windowactivate --sync "$other" > /dev/null 2>&1
        lost_by=$(now)
        sleep 3.7
    else
        if [[ $way == minimise ]]; then xdotool windowminimize --sync "$(win)"; else xdotool set_desktop 1; fi
        lost_by=$(now)
        sleep 1
        iconic=$(xprop -id "$(win)" WM_STATE | grep -c Iconic)
        asleep=$(cpu_percent 10)
    fi
    shot "$way-lost"
    returned=$(now)
    away=$(audio "$(python3 -c "print($lost_by + 0.3)")" "$returned")
    [[ $way == desktop ]] && xdotool set_desktop 0
    focus "$(win)"
    sleep 3
    shot "$way-returned"
    resumed=$(now)
    xdotool key Return
    sleep 3
    back=$(audio "$(python3 -c "print($resumed + 1)")" "$(now)")
    ended=$(now)
    finish
    clock=$(state PlayerConsumedTime)
    # The play runs from Enter to the loss, which lands between the call and its return,
    # and from the resume to the end.
    played=$(python3 -c "print(round($lost - $played_from + $ended - $resumed, 2))")
    lag=$(python3 -c "print(round($lost_by - $lost, 2))")
    if [[ $way != focus ]]; then
        check "a window out of sight ($way) sleeps (goal under 2% of a core)" \
            "WM_STATE iconic $iconic; ${asleep}% of a core over 10 s, ${playing_cpu}% while playing" \
            test "$iconic" = 1 -a "$(holds "$asleep < 2" && echo y)" = y
    fi
    check "the $way loss pauses the level, which waits on return until resumed" \
        "level clock $clock s after $played s of play (+ $lag s for the $way to land) and $(python3 -c "print(round($resumed - $lost, 1))") s away and back; LevelPaused at the end $(state LevelPaused), rooms $(state shown_rooms)" \
        test "$(state LevelPaused)" = False -a "$(state shown_rooms)" = "['Game_room']" -a "$(holds "$played - 0.5 < $clock < $played + $lag + 0.3" && echo y)" = y
    check "the level's music plays before the $way loss" "bytes a second, dBFS, quietest half second: $playing" audible "$playing"
    check "the level's music holds through the $way loss" "$away" held "$away"
    check "the level's music goes on after the resume" "$back" audible "$back"
done

# The bot's run of level 1 watched in a window: at real speed, drawn and with its sound,
# to its end and the result panel; and the mix that the device played stays clear of
# full scale.
started=$(now)
launch --autoplay 1
sleep 6
shot autoplay-watched
wait "$game" 2> /dev/null
status=$?
took=$(python3 -c "print(round($(now) - $started, 1))")
finish
# The bot's line comes before the state.
said=$(head -1 "$work/state.json")
sed -i 1d "$work/state.json"
clock=$(state PlayerConsumedTime)
check "--autoplay 1 in a window plays the level to its end at real speed" \
    "status $status, level clock $clock s, $took s from start to exit; $said" \
    test "$status" = 0 -a "$(state PlayerGameStatus)" = 1 -a "$(holds "$clock < $took < $clock + 8" && echo y)" = y
# The writer's header is WAVE_FORMAT_EXTENSIBLE, which Python's wave does not read: the
# 16-bit samples follow the data chunk's header.
peak=$(python3 -c "
import array, math
data = open('$work/out.wav', 'rb').read()
at = data.index(b'data') + 8
samples = array.array('h', data[at:at + (len(data) - at) // 2 * 2])
print(round(20 * math.log10(max(1, max(map(abs, samples))) / 32768), 2))")
check "the watched run's mix peaks under -1 dBFS" "sample peak $peak dBFS" holds "$peak < -1"

# Outside a level too: the start screen's music holds and goes on, and no pause panel
# gets in the way. First the splash, heard from its start.
launch
splash_from=$(now)
sleep 6  # the splash, then the start screen with its music
splash=$(audio "$(python3 -c "print($splash_from - 0.4)")" "$(python3 -c "print($splash_from + 2.4)")")
check "the splash is heard from its first frame" "$splash" audible "$splash"
for way in focus minimise; do
    playing=$(audio "$(python3 -c "print($(now) - 2)")" "$(now)")
    if [[ $way == focus ]]; then
        xdotool windowactivate --sync "$other" > /dev/null 2>&1
    else
        xdotool windowminimize --sync "$(win)"
    fi
    gone=$(now)
    sleep 3.5
    returned=$(now)
    away=$(audio "$(python3 -c "print($gone + 0.3)")" "$returned")
    focus "$(win)"
    sleep 3
    back=$(audio "$(python3 -c "print($returned + 1)")" "$(now)")
    check "the start screen's music plays before the $way loss" "$playing" audible "$playing"
    check "the start screen's music holds through the $way loss" "$away" held "$away"
    check "the start screen's music goes on after the $way loss" "$back" audible "$back"
done
shot start-screen-after
finish

# No display at all, and a display that no server serves: one line, and out at once.
for env in "-u DISPLAY -u WAYLAND_DISPLAY" "DISPLAY=$no_display"; do
    started=$(now)
    # shellcheck disable=SC2086
    env -u SDL_VIDEODRIVER $env "$blindspot" --data-dir "$work/data" > "$work/out.txt" 2>&1
    status=$?
    took=$(python3 -c "print(round($(now) - $started, 3))")
    lines=$(wc -l < "$work/out.txt")
    check "with $env the game says so in one line and exits with 1 within a second" \
        "status $status in $took s, $lines line: $(head -c 150 "$work/out.txt")" \
        test "$status" = 1 -a "$lines" = 1 -a -n "$(grep -e --headless "$work/out.txt")" -a "$(holds "$took < 1" && echo y)" = y
done

# No audio device (nothing but the system's own, absent here): said once, no library's
# messages, and it plays.
rm -rf "$work/data"
env -u ALSOFT_DRIVERS -u ALSOFT_CONF "$blindspot" --data-dir "$work/data" --frames 120 > /dev/null 2> "$work/game.log"
status=$?
check "without an audio device the game says so once and plays on" \
    "status $status, stderr: $(wc -l < "$work/game.log") line: $(head -c 300 "$work/game.log" | tr '\n' '|')" \
    test "$status" = 0 -a "$(grep -cx 'blindspot: no audio device; playing without sound' "$work/game.log")" = 1 \
        -a "$(grep -vc '^blindspot: ' "$work/game.log")" = 0

# An install under a prefix, started from elsewhere: its own assets, its title, its icon.
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" > "$work/install.log" 2>&1
status=$?
installed=()
for file in bin/blindspot share/blindspot/assets/images share/applications/blindspot.desktop \
    share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/blindspot.png; do
    [[ -e $prefix/$file ]] && installed+=("$file")
done
check "cmake --install puts the program, its assets, the menu entry and six icons under the prefix" \
    "status $status, ${#installed[@]} of 9 in place" test "$status" = 0 -a "${#installed[@]}" = 9
check "the menu entry starts the installed program by name with its icon" "$(grep -E '^(Exec|Icon)=' "$prefix/share/applications/blindspot.desktop" | tr '\n' ' ')" \
    test -n "$(grep -x 'Exec=blindspot' "$prefix/share/applications/blindspot.desktop")" -a -n "$(grep -x 'Icon=blindspot' "$prefix/share/applications/blindspot.desktop")"
rm -rf "$work/data"
(cd / && exec env -u BLINDSPOT_ASSETS ALSOFT_DRIVERS=null strace -f -qq -e trace=openat -o "$work/opened.txt" \
    "$prefix/bin/blindspot" --data-dir "$work/data" > /dev/null 2> "$work/game.log") &
game=$!
pids+=("$game")
window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Blindspot$' | head -1)
sleep 2
program=$(pgrep -P "$game" -x blindspot)
icon=$(xprop -id "$(win)" _NET_WM_ICON 2> /dev/null | head -c 60)
title=$(xprop -id "$(win)" WM_NAME 2> /dev/null)
shot installed
kill -TERM "$program" 2> /dev/null
wait "$game" 2> /dev/null
program=
ours=$(grep -c "\"$prefix/share/blindspot/assets/" "$work/opened.txt")
others=$(grep '/assets/' "$work/opened.txt" | grep -vc "\"$prefix/share/blindspot/assets/")
check "the installed program, started from /, reads its assets under the prefix and nowhere else" \
    "$ours files opened there, $others elsewhere" test "$ours" -gt 10 -a "$others" = 0
check "its window is titled Blindspot and has the icon" "$title; $icon" \
    test "$title" = 'WM_NAME(STRING) = "Blindspot"' -a -n "$(grep 'Icon (' <<< "$icon")"

# The program copied into a folder with its assets beside it reads those, wherever it is
# started from.
portable=$work/portable
mkdir -p "$portable"
cp "$prefix/bin/blindspot" "$portable/"
cp -r "$prefix/share/blindspot/assets" "$portable/assets"
rm -rf "$work/data"
(cd / && env -u BLINDSPOT_ASSETS strace -f -qq -e trace=openat -o "$work/opened.txt" "$portable/blindspot" --headless \
    --data-dir "$work/data" --frames 30 --screenshot "$work/portable.png" > /dev/null 2>&1)
ours=$(grep -c "\"$portable/assets/" "$work/opened.txt")
others=$(grep '/assets/' "$work/opened.txt" | grep -vc "\"$portable/assets/")
check "a copy of the program with its assets beside it, started from /, reads those and no others" \
    "$ours files opened there, $others elsewhere" test "$ours" -gt 10 -a "$others" = 0

# What the windowed runs said on stderr besides, such as a change of renderer.
cat "$work"/game-*.log | grep '^blindspot: ' | sort | uniq -c | sed 's/^ *\([0-9]*\) /the game said (in \1 runs): /'
others=$(cat "$work"/game-*.log | grep -vc '^blindspot: ')
((others == 0)) || echo "and $others lines on stderr that are not the game's own"
echo "$failures failed; screenshots in $shots"
((failures == 0))
