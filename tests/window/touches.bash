# Sourced by the scripts that play the real program in a window with touches, which go into its queue of events as a
# touch screen's driver would put them there (TouchDriver.cpp). Set bin, scratch and data first.
# shellcheck shell=bash
width=1280 height=720
pid=
export SDL_AUDIODRIVER=dummy LANG=C LANGUAGE=

fail() {
  echo "$(basename "$0"): $*" >&2
  exit 1
}

# The pixel at which to touch something after some steps, which the developer's tool plays on a copy of the data.
# usage: where NAME STEP...
where() {
  rm -rf "$scratch/copy"
  cp -r "$data" "$scratch/copy"
  printf '%s\n' "${@:2}" "where $1" | "$bin/lumo-tool" play - --data-dir "$scratch/copy" --size ${width}x$height
}

loads() {
  local count
  count=$(grep -c Time_to_load_in_secs "$data/analytics.jsonl" 2>/dev/null) || true
  echo "${count:-0}"
}
# How often the program was started, as its settings count it.
launches() { grep -so '"COUNT":[0-9]*' "$data/settings.json" || true; }
has_loaded() { [ "$(loads)" -ge "$1" ]; }

# usage: await WHAT COMMAND...
await() {
  for _ in $(seq 300); do
    "${@:2}" && return
    sleep 0.2
  done
  fail "waited in vain for $1"
}

# usage: finger down|move|up N "X Y", in pixels from the top left
finger() {
  local at=($3)
  awk -v kind="$1" -v n="$2" -v x="${at[0]}" -v y="${at[1]}" -v w=$width -v h=$height \
    'BEGIN { printf "%s %d %.5f %.5f\n", kind, n, x / w, y / h }' >&3
}

tap() {
  finger down 0 "$1"
  sleep 0.1
  finger up 0 "$1"
  sleep 0.3
}

# Taps, as a child would, until the next scene has loaded.
change_scene() {
  local next=$(($(loads) + 1))
  for _ in $(seq 10); do
    tap "$1"
    for _ in $(seq 50); do
      sleep 0.2
      if has_loaded $next; then return; fi
    done
  done
  fail "no new scene after a tap at $1"
}

# Starts the program, which takes touches from then on, and waits for its first screen.
launch() {
  local before
  before=$(launches)
  rm -f "$scratch/touches"
  mkfifo "$scratch/touches"
  LUMO_TOUCHES=$scratch/touches LD_PRELOAD=$bin/lumo-touch-driver.so \
    "$bin/lumo-world" --data-dir "$data" 2>>"$scratch/said" &
  pid=$!
  exec 3>"$scratch/touches"
  timeout 20 xdotool search --sync --onlyvisible --name '^Lumo World$' >/dev/null || fail "no window"
  await "the first screen" eval '[ "$(launches)" != "$before" ]'
  sleep 1
}

close() {
  exec 3>&-
  kill -TERM "$pid"
  wait "$pid" || { pid= && fail "it did not close in good order"; }
  pid=
}

# From the home screen, through the map and the island, into a room, and past its loading screen.
# usage: go_to ROOM ISLAND
go_to() {
  local target
  for target in "$(where Canvas/Play "open HomeScreen")" "$(where "Islands/$2" "open SelectionScreen")" \
    "$(where "$1" "open $2_Selection")"; do
    change_scene "$target"
    sleep 1.5
  done
  sleep 4
}
