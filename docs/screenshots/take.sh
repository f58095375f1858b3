#!/usr/bin/env bash
# Takes the pictures of the README again, each on a first visit. usage: docs/screenshots/take.sh [NAME...]
# A picture is a name and the steps of a script for `./tool play` (see `./tool play --help`), separated by ";".
# To show one more room, add a line.
shots=(
  "kitchen: open Apartment_Kitchen; wait 2; tap DrawerButton; wait 1.5"
  "home: open HomeScreen; wait 2"
  "map: open SelectionScreen; wait 2"
  "bedroom: open Apartment_Bedroom; wait 2"
  "classroom: open School_Classroom; wait 2"
  "museum: open Museum_Gallery; wait 2"
  "creator: open CharacterCreator; wait 2"
  "beach: open Beach_Shore; wait 2"
  "underwater: open Beach; wait 2"
  "garden: open Garden_Lawn; wait 2"
  "pool: open Pool_Deck; wait 2"
  "bank: open Bank_Hall; wait 2"
  "office: open Office_Desks; wait 2"
)
size=1280x720

source "$(dirname "$0")/../../tools/build.sh"
install_packages docs
build lumo-tool
out=$root/docs/screenshots
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

for shot in "${shots[@]}"; do
  name=${shot%%:*}
  if (($#)) && [[ " $* " != *" $name "* ]]; then continue; fi
  echo "$name.png"
  IFS=';' read -ra steps <<<"${shot#*:}"
  printf '%s\n' "${steps[@]}" "shot $scratch/$name.png" | sed 's/^ *//' |
    "$bin/lumo-tool" play - --size "$size" --seed 1 --data-dir "$scratch/$name"
  optipng -quiet -strip all -o2 "$scratch/$name.png"
  mv "$scratch/$name.png" "$out/$name.png"
done
