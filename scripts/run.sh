#!/usr/bin/env bash
# Installs what is missing, builds what the manager needs and starts it beside
# a demo scale.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
# The three programs (the manager starts the other two), the scale library
# stand-in they load and the emulator; the tests are left to scripts/test.sh.
"$root/scripts/build.sh" WJB1000 ZQWJBLabel LQZ515 zqslabelscale scalesim
bin="${ZQ_BUILD_DIR:-$root/build}/bin"
cd "$bin"
# The demo scale, stopped with the manager; what reaches it is in $bin/scalesim-data/127.0.0.2/.
"$root/scripts/demo-scale.sh" "$bin" &
sim=$!
trap 'kill "$sim" 2>/dev/null || true; wait "$sim" 2>/dev/null || true' EXIT
./WJB1000 "$@"
