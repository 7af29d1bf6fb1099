#!/usr/bin/env bash
# Plays the real game with a real mouse, from the title screen to the first hay in the trolley, and
# leaves through the exit popups. Run it under xvfb-run, with the game's path.
set -euo pipefail

game=$(realpath "$1")
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; cat "$scratch/log"; rm -rf "$scratch"' EXIT
cd /

# Without a display it says so in one line, and fails.
if env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME="$scratch" "$game" 2>"$scratch/log"; then exit 1; fi
[ "$(grep -c '^plimbury: no display' "$scratch/log")" = 1 ]

# Half size, so that a game point (x, y) is the window's (x / 2, 320 - y / 2). There is no audio device.
XDG_DATA_HOME="$scratch" SDL_AUDIODRIVER=none "$game" --size 568x320 2>"$scratch/log" &
pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Plimbury$')
xdotool windowfocus "$window"

point_at() { xdotool mousemove --window "$window" $(($1 / 2)) $((320 - $2 / 2)) sleep 0.1; }
click() { point_at "$1" "$2" && xdotool click 1; }
drag() { point_at "$1" "$2" && xdotool mousedown 1 sleep 0.1 && point_at "$3" "$4" && xdotool mouseup 1; }
has_logged() { [ "$(grep -c "$1" "$scratch/log")" -ge "${2:-1}" ]; }
has_ended() { ! kill -0 "$pid" 2>/dev/null; }
# Sliding off the play button still presses it, but chooses no thumbnail once the list is there.
play_level_one() { drag 570 103 570 320 && click 216 451; }
say_yes() { click 751 266; }
leave() { xdotool key Escape sleep 1.2 && say_yes; }

# Repeats a gesture until its result shows, so that a slow machine only takes longer.
keep_trying() {
    for _ in $(seq 100); do
        eval "$2" && return
        eval "$1" || true
        sleep 0.4
    done
    echo "never saw: $2" && return 1
}

keep_trying : "has_logged 'firebaseEvent Below60'"
keep_trying play_level_one "has_logged Cow_Cleanning_View_Start"
keep_trying "drag 481 372 683 140" "has_logged 'vibrate 35'"
keep_trying leave has_ended
wait "$pid"
has_logged 'playing silently'
grep -q '"First_Time": true' "$scratch/plimbury/settings.json"
