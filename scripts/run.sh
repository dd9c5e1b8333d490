#!/usr/bin/env bash
# Installs what is missing, builds, and starts the manager beside a demo scale.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
bin="${ZQ_BUILD_DIR:-$root/build}/bin"
cd "$bin"
# The demo scale, stopped with the manager; what reaches it is in $bin/scalesim-data/127.0.0.2/.
"$root/scripts/demo-scale.sh" "$bin" &
sim=$!
trap 'kill "$sim" 2>/dev/null || true; wait "$sim" 2>/dev/null || true' EXIT
./WJB1000 "$@"
