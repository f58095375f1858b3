#!/usr/bin/env bash
# The processor time of the real program in a window, in the kitchen at rest: first with nobody in it, then with six
# characters who only breathe and blink. Prints "idle_cpu_pct N %" and "busy_cpu_pct N %".
# Needs a display; `./tool bench cpu` runs it under Xvfb. usage: cpu.sh BUILD_DIR [SECONDS]
set -euo pipefail
bin=$(realpath "$1")/bin
seconds=${2:-10}
scratch=$(mktemp -d)
data=$scratch/data
trap 'exec 3>&- || true; [ -z "$pid" ] || kill -KILL "$pid"; rm -rf "$scratch"' EXIT
source "$(dirname "$0")/../window/touches.bash"
room=Apartment_Kitchen

ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }

# Per cent of one core, the whole process, over the seconds.
usage() {
  local before
  before=$(ticks)
  sleep "$seconds"
  echo $((($(ticks) - before) * 100 / $(getconf CLK_TCK) / seconds))
}

# usage: measure NAME
measure() {
  launch
  go_to $room Apartment
  # In December it snows, until the button at the top right stops it. The developer's tool, whose calendar stands in
  # June, cannot tell where that button is.
  if [ "$(date +%m)" = 12 ]; then tap "1156 40"; fi
  sleep 3 # until what the room's opening set going has stopped
  echo "$1 $(usage) %"
  close
}

# The developer's tool agrees as the parents would, and saves the room as it ships.
mkdir "$data"
printf 'open %s\nreturn\n' $room | "$bin/lumo-tool" play - --data-dir "$data" >/dev/null
measure idle_cpu_pct

steps=("open $room" "tap DrawerButton" "wait 1")
cast=(Maya Tom Rose Otto Kai KidsTab Mia)
for i in "${!cast[@]}"; do
  if [ "${cast[i]}" = KidsTab ]; then steps+=("tap KidsTab" "wait 1"); else steps+=("drag ${cast[i]} to $((6 + 3 * i)),-5" "wait 1"); fi
done
printf '%s\n' "${steps[@]}" "tap DrawerButton" "wait 3" "return" | "$bin/lumo-tool" play - --data-dir "$data" >/dev/null
echo "six characters in the $room" >&2
measure busy_cpu_pct
