#!/usr/bin/env bash
# tools/fuzz.sh TARGET [SECONDS]: builds the fuzzing programs and feeds one of them damaged input, by default for ten
# minutes. The corpus grows in build/fuzz/corpus/TARGET from tests/fuzz/seeds/TARGET; a finding is written to
# build/fuzz/findings/TARGET, to be kept in tests/fuzz/regressions/TARGET once it is mended.
LUMO_PRESET=fuzz
source "$(dirname "$0")/build.sh"
target=${1:?"a target: scene, palette, character, settings, texts, promotion or oversized"}
build "lumo-fuzz-$target"
work=$root/build/$preset
mkdir -p "$work/corpus/$target" "$work/findings/$target"
cd "$work/findings/$target"
# The game keeps what it loads for the whole run, so leaks are not looked for.
ASAN_OPTIONS=detect_leaks=0 exec "$bin/lumo-fuzz-$target" -max_total_time="${2:-600}" -timeout=30 -rss_limit_mb=4096 \
  -print_final_stats=1 "$work/corpus/$target" "$root/tests/fuzz/seeds/$target"
