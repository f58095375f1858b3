#!/usr/bin/env bash
# The developer's tool: ./tool --help
source "$(dirname "$0")/tools/build.sh"
build lumo-tool
exec "$bin/lumo-tool" "$@"
