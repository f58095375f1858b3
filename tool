#!/usr/bin/env bash
# The developer's tool: ./tool --help
source "$(dirname "$0")/tools/build.sh"
# The processor measurements of bench drive the real program in a window, with touches.
if [[ ${1:-} == bench ]]; then build lumo-tool lumo-world lumo-touch-driver; else build lumo-tool; fi
exec "$bin/lumo-tool" "$@"
