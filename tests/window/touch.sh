#!/usr/bin/env bash
# Ten fingers on a touch screen, in a real window: a new user agrees, goes into the kitchen, and carries ten things at
# once; once the window is closed, each is saved where it was put.
# Needs a display. usage: touch.sh BUILD_DIR
set -euo pipefail
bin=$(realpath "$1")/bin
scratch=$(mktemp -d)
data=$scratch/data
trap 'exec 3>&- || true; [ -z "$pid" ] || kill -KILL "$pid"; rm -rf "$scratch"' EXIT
source "$(dirname "$0")/touches.bash"
room=Apartment_Kitchen
things=(HoneyPot Jar Tin Salt Teapot Bowl Teacup SoupPot Ladle Kettle)

# All ten fingers go down, move right together in small steps, and lift.
# usage: carry_all PIXELS_TO_THE_RIGHT
carry_all() {
  local i step x y
  for i in "${!things[@]}"; do finger down $((i + 1)) "${starts[i]}"; done
  sleep 0.5
  for step in $(seq 10); do
    for i in "${!things[@]}"; do
      read -r x y <<<"${starts[i]}"
      finger move $((i + 1)) "$((x + $1 * step / 10)) $y"
    done
    sleep 0.05
  done
  sleep 0.3
  for i in "${!things[@]}"; do
    read -r x y <<<"${starts[i]}"
    finger up $((i + 1)) "$((x + $1)) $y"
  done
  sleep 2
}

mkdir "$data"
agree=$(where Agree "wait 5")
confirm=$(where Confirm "wait 5")
starts=()
for thing in "${things[@]}"; do starts+=("$(where $thing "open $room")"); done

launch
tap "$agree"
tap "$confirm"
await "the consent" grep -qs CONSENT_AGREEMENT "$data/settings.json"
go_to $room Apartment
carry_all 100
close

moved=0
for i in "${!things[@]}"; do
  read -r x _ <<<"${starts[i]}"
  read -r now _ <<<"$(where ${things[i]} "open $room")"
  miss=$((now - x - 100))
  if [ "${miss#-}" -le 25 ]; then moved=$((moved + 1)); else echo "touch.sh: ${things[i]} is at x = $now, from $x" >&2; fi
done
[ $moved = ${#things[@]} ] || fail "only $moved of the ${#things[@]} things were carried by the ten fingers"
if grep error "$scratch/said"; then fail "the game reported errors"; fi
