#!/usr/bin/env bash
# On screens from 640 by 480 to 3840 by 2160, with a window manager and without: the window, with its frame, lies inside
# the screen and the picture fills it; full screen, it covers the screen and the picture is drawn over all of it.
# Starts displays of its own. usage: screens.sh BUILD_DIR
set -euo pipefail
bin=$(realpath "$1")/bin
scratch=$(mktemp -d)
pids=()
trap 'for p in "${pids[@]}"; do kill -KILL "$p" 2>/dev/null || true; done; rm -rf "$scratch"' EXIT
export SDL_AUDIODRIVER=dummy LANG=C LANGUAGE=

fail() {
  echo "screens.sh: $*" >&2
  exit 1
}

# usage: await WHAT COMMAND...
await() {
  for _ in $(seq 150); do
    "${@:2}" >/dev/null 2>&1 && return
    sleep 0.2
  done
  fail "never $1"
}

# How much a part of the screen varies: nothing drawn there is one flat colour. usage: varies FILE WxH+X+Y
varies() {
  local spread
  spread=$(convert "$1" -crop "$2" +repage -colorspace Gray -format '%[fx:standard_deviation]' info:)
  awk -v s="$spread" 'BEGIN { exit !(s > 0.02) }'
}

# Each quarter of the window shows something. usage: drawn_whole WINDOW WHAT
drawn_whole() {
  local x y w h
  eval "$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {print "x=" $NF} /Absolute upper-left Y/ {print "y=" $NF}
    /Width:/ {print "w=" $NF} /Height:/ {print "h=" $NF}')"
  import -window root "$scratch/screen.png"
  local half_w=$((w / 2)) half_h=$((h / 2))
  for corner in "0 0" "$half_w 0" "0 $half_h" "$half_w $half_h"; do
    read -r cx cy <<<"$corner"
    varies "$scratch/screen.png" "${half_w}x${half_h}+$((x + cx))+$((y + cy))" ||
      fail "on $2 the quarter of the window at $cx,$cy is not drawn"
  done
}

# usage: try WIDTH HEIGHT MANAGER(yes or no) MODE(window or full)
try() {
  local width=$1 height=$2 what="$1x$2 with${3/yes/} a window manager, $4"
  what=${what/withno/without}
  local display
  exec {fd}<> <(:)
  Xvfb -displayfd "$fd" -screen 0 "${width}x${height}x24" -nolisten tcp >/dev/null 2>&1 &
  pids+=($!)
  read -r -u "$fd" display
  exec {fd}>&-
  export DISPLAY=:$display
  if [ "$3" = yes ]; then
    openbox >/dev/null 2>&1 &
    pids+=($!)
    await "a window manager on $what" xprop -root _NET_SUPPORTING_WM_CHECK
  fi
  local args=(--data-dir "$scratch/data-$display")
  [ "$4" = full ] && args+=(--fullscreen)
  "$bin/lumo-world" "${args[@]}" &
  local game=$!
  pids+=($game)
  local window
  window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Lumo World$' | head -1) || fail "no window on $what"
  sleep 4  # for the home screen to be drawn
  local x y w h
  eval "$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {print "x=" $NF} /Absolute upper-left Y/ {print "y=" $NF}
    /Width:/ {print "w=" $NF} /Height:/ {print "h=" $NF}')"
  if [ "$4" = full ]; then
    [ "$x,$y,$w,$h" = "0,0,$width,$height" ] || fail "on $what the window is ${w}x$h at $x,$y"
  else
    # The frame is the window manager's; what matters is that the game, title bar and all, can be reached.
    ((x >= 0 && y >= 0 && x + w <= width && y + h <= height)) || fail "on $what the window is ${w}x$h at $x,$y"
    ((w * 3 >= h * 4 - 4 && w * 9 <= h * 21 + 9)) || fail "on $what the window is ${w}x$h"
  fi
  drawn_whole "$window" "$what"
  if [ "$4" = window ]; then
    # Drawn whole again at its new size, which the buffer it is drawn in may learn only as it is shown.
    # Larger where the screen has room, or the buffer need not grow.
    if ((x + w * 5 / 4 <= width && y + h * 5 / 4 <= height)); then
      xdotool windowsize "$window" $((w * 5 / 4)) $((h * 5 / 4))
    else
      xdotool windowsize "$window" $((w * 4 / 5)) $((h * 3 / 5))
    fi
    sleep 2
    kill -0 "$game" 2>/dev/null || fail "the game ended as its window changed size on $what"
    drawn_whole "$window" "$what, once its size changed"
  fi
  kill -TERM "$game"
  wait "$game" || fail "the game did not end in good order on $what"
  for p in "${pids[@]}"; do kill -KILL "$p" 2>/dev/null && wait "$p" 2>/dev/null || true; done
  pids=()
}

for manager in yes no; do
  for screen in "640 480" "1280 720" "3840 2160"; do
    for mode in window full; do
      # Without a window manager nothing frames or places a window; only full screen is asked to fit there.
      [ "$manager" = no ] && [ "$mode" = window ] && continue
      # shellcheck disable=SC2086
      try $screen "$manager" "$mode"
    done
  done
done
