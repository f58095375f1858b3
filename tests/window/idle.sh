#!/usr/bin/env bash
# The game sleeps between frames, and while its window is hidden or has lost the focus it neither steps nor draws
# unprompted: it then takes almost no processor time. Hiding the window is what a window manager does when the game is
# minimised.
# Needs a display. usage: idle.sh BUILD_DIR
set -euo pipefail
bin=$(realpath "$1")/bin
scratch=$(mktemp -d)
pid=
other=
trap '[ -z "$pid" ] || kill -KILL "$pid"; [ -z "$other" ] || kill "$other"; rm -rf "$scratch"' EXIT
export SDL_AUDIODRIVER=dummy LANG=C LANGUAGE=
seconds=${IDLE_SECONDS:-5}

fail() {
  echo "idle.sh: $*" >&2
  exit 1
}

# Processor time of the whole process, and of its main thread alone, in clock ticks.
ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
main_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/task/$pid/stat"; }

# Per cent of one core over some seconds: the whole process, then its main thread.
# usage: usage LABEL
usage() {
  local hertz all main
  hertz=$(getconf CLK_TCK)
  all=$(ticks) main=$(main_ticks)
  sleep "$seconds"
  all=$((($(ticks) - all) * 100 / hertz / seconds))
  main=$((($(main_ticks) - main) * 100 / hertz / seconds))
  echo "idle.sh: $1: $all% of a core, $main% on the main thread" >&2
  echo "$all $main"
}

"$bin/lumo-world" --data-dir "$scratch/data" 2>>"$scratch/said" &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Lumo World$') || fail "no window"
sleep 8 # past the first scene's loading

read -r shown_all shown_main < <(usage "shown")
# With a frame every 1/60 s and time to spare, the main thread spends most of its time asleep.
[ "$shown_main" -lt 90 ] || fail "the main thread is busy ${shown_main}% of the time while nothing happens"

# Another window takes the focus, and the game pauses where it can still be seen.
xlogo -name lumo-idle-other 2>/dev/null &
other=$!
other_window=$(timeout 20 xdotool search --sync --onlyvisible --classname lumo-idle-other) || fail "no other window"
xdotool windowfocus --sync "$other_window"
sleep 1
read -r unfocused_all _ < <(usage "without focus")
[ "$unfocused_all" -le 2 ] || fail "it takes ${unfocused_all}% of a core without focus"
kill "$other"
other=

xdotool windowfocus --sync "$window" windowunmap --sync "$window"
sleep 1
read -r hidden_all _ < <(usage "hidden")
[ "$hidden_all" -le 2 ] || fail "it takes ${hidden_all}% of a core while hidden"
[ "$hidden_all" -lt "$shown_all" ] || [ "$shown_all" -eq 0 ] || fail "hiding it saved nothing"

# Without a window manager nobody hands the focus back, as a click would.
xdotool windowmap --sync "$window" windowfocus --sync "$window"
sleep 1
read -r back_all _ < <(usage "shown again")
[ "$back_all" -gt "$hidden_all" ] || fail "it did not take up drawing again"

kill -TERM "$pid"
wait "$pid" || { pid= && fail "it did not close in good order"; }
pid=
