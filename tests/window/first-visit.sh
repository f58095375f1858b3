#!/usr/bin/env bash
# A new user's first visit, in a real window with the mouse: consent, play, an island, a room, move something, Escape
# back home, close. After a second launch the thing is where it was put.
# Needs a display. usage: [SHOTS=DIR] first-visit.sh BUILD_DIR, which also leaves a picture of each step in DIR.
set -euo pipefail
bin=$(realpath "$1")/bin
scratch=$(mktemp -d)
data=$scratch/data
room=Apartment_Kitchen
thing=HoneyPot
pid=
trap '[ -z "$pid" ] || kill -KILL "$pid"; rm -rf "$scratch"' EXIT
export SDL_AUDIODRIVER=dummy LANG=C LANGUAGE=

taken=0
shot() {
  [ -n "${SHOTS:-}" ] || return 0
  taken=$((taken + 1))
  import -window root "$SHOTS/$(printf %02d $taken)-$1.png"
}

# fail, where, await, loads and has_loaded, shared with the scripts that play by touch.
source "$(dirname "$0")/touches.bash"
is_stored() { grep -qs "$1" "$data/settings.json"; }
point() { xdotool mousemove --window "$window" $1 sleep 0.1; }
click() { point "$1" && xdotool mousedown 1 sleep 0.05 mouseup 1 sleep 0.2; }

# Repeats an action, as a child would, until the next scene has loaded.
# usage: change_scene COMMAND...
change_scene() {
  local next=$(($(loads) + 1))
  for _ in $(seq 10); do
    "$@"
    for _ in $(seq 50); do
      sleep 0.2
      if has_loaded $next; then return; fi
    done
  done
  fail "no new scene after: $*"
}

# usage: launch NUMBER_ON_THE_LAUNCH_COUNTER
launch() {
  "$bin/lumo-world" --data-dir "$data" 2>>"$scratch/said" &
  pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Lumo World$') || fail "no window"
  await "the home screen" is_stored "\"COUNT\":$1"
  sleep 1
}

close() {
  kill -TERM "$pid"
  wait "$pid" || { pid= && fail "it did not close in good order"; }
  pid=
}

go_to_the_room() {
  for target in "$play" "$island" "$card"; do
    change_scene click "$target"
    sleep 1.5
    shot scene
  done
}

# usage: drag "X Y" PIXELS_TO_THE_RIGHT
drag() {
  point "$1"
  xdotool mousedown 1 sleep 0.5
  for _ in $(seq 10); do xdotool mousemove_relative -- $(($2 / 10)) 0 sleep 0.05; done
  xdotool sleep 0.5 mouseup 1 sleep 1.5
}

# usage: expect_near "X Y" X WHEN
expect_near() {
  local miss=$((${1% *} - $2))
  [ "${miss#-}" -le 25 ] || fail "$3, the $thing is at $1 and not at x = $2"
}

mkdir "$data"
agree=$(where Agree "wait 5")
confirm=$(where Confirm "wait 5")
play=$(where Canvas/Play "open HomeScreen")
island=$(where Islands/Apartment "open SelectionScreen")
card=$(where $room "open Apartment_Selection")
start=$(where $thing "open $room")

launch 6
shot consent
click "$agree"
click "$confirm"
shot consented
await "the consent" is_stored CONSENT_AGREEMENT
go_to_the_room
drag "$start" 200
shot moved
# Back to the island, the map and home. The advertisement card comes at most once a minute: where none came, the
# Escape meant to close it goes back a scene too.
backs=0
while [ $backs -lt 3 ]; do
  change_scene xdotool key Escape
  backs=$((backs + 1))
  sleep 0.5
  shot escaped
  before=$(loads)
  xdotool key Escape
  for _ in $(seq 15); do
    sleep 0.2
    if [ "$(loads)" -gt "$before" ]; then
      backs=$((backs + 1))
      break
    fi
  done
done
close
put=$(where $thing "open $room")
expect_near "$put" $((${start% *} + 200)) "after the first visit"

# It can only be moved from there if the second launch shows it there.
launch 7
shot relaunched
go_to_the_room
drag "$put" -100
shot moved-again
close
expect_near "$(where $thing "open $room")" $((${put% *} - 100)) "after closing the window in the room"
if grep error "$scratch/said"; then fail "the game reported errors"; fi
