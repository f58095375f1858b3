#!/usr/bin/env bash
# The installed program, with its menu entry and its description for software centres, starts from anywhere, says in
# one line why it cannot, and ends in good order on a signal.
# Needs a display. usage: program.sh BUILD_DIR
set -euo pipefail
scratch=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || kill -KILL "$pid"; rm -rf "$scratch"' EXIT

fail() {
  echo "program.sh: $*" >&2
  exit 1
}

# usage: refuses WORD COMMAND...
refuses() {
  if timeout 20 "${@:2}" 2>"$scratch/said"; then fail "started although it should have complained of: $1"; fi
  [ "$(wc -l <"$scratch/said")" = 1 ] && grep -q "$1" "$scratch/said" || fail "expected '$1', got: $(<"$scratch/said")"
}

cmake --install "$1" --prefix "$scratch/usr" >/dev/null
# What software centres and menus read of it comes with it.
desktop-file-validate "$scratch/usr/share/applications/lumo-world.desktop" || fail "no valid desktop entry"
appstreamcli validate --no-net "$scratch"/usr/share/metainfo/*.metainfo.xml >/dev/null || fail "no valid metainfo"
cd /
game=("$scratch/usr/bin/lumo-world" --data-dir "$scratch/data")
export SDL_AUDIODRIVER=none-at-all

[[ $("${game[@]}" --version) == "Lumo World "* ]] || fail "no version"
[[ $("${game[@]}" --help) == *--fullscreen* ]] || fail "no help"

for signal in TERM INT; do
  env --default-signal "${game[@]}" &
  pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Lumo World$') || fail "no window"
  for size in "800 600" "1260 540" "500 700"; do
    xdotool windowsize "$window" $size sleep 0.3
  done
  kill -"$signal" "$pid"
  timeout 20 tail --pid="$pid" -s 0.1 -f /dev/null || fail "still running after SIG$signal"
  wait "$pid" || { pid= && fail "SIG$signal did not end it in good order"; }
  pid=
done

refuses display env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR "${game[@]}"
truncate -s -100 "$scratch/usr/share/lumo-world/apartment.pack"
refuses apartment "${game[@]}"
rm "$scratch/usr/share/lumo-world/apartment.pack"
refuses apartment "${game[@]}"
