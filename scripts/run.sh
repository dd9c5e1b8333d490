#!/usr/bin/env bash
# Installs what is missing, builds, and starts the manager beside a demo scale.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
bin="${ZQ_BUILD_DIR:-$root/build}/bin"
cd "$bin"
# One emulated scale on 127.0.0.2 (port ZQSCALE_TCP_PORT or 5077), stopped with the manager.
./scalesim --scale 127.0.0.2 --dir "$bin/scalesim" &
sim=$!
trap 'kill "$sim" 2>/dev/null || true; wait "$sim" 2>/dev/null || true' EXIT
./WJB1000 "$@"
