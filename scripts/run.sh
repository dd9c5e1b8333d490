#!/usr/bin/env bash
# Installs what is missing, builds what the manager needs and starts it beside
# a demo scale.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
# The three programs (the manager starts the other two), the scale library
# stand-in they load and the emulator; the tests are left to scripts/test.sh.
"$root/scripts/build.sh" WJB1000 ZQWJBLabel LQZ515 zqslabelscale scalesim
# ZQ_BUILD_DIR may be relative, to where this was started, as for build.sh.
bin=$(cd "${ZQ_BUILD_DIR:-$root/build}/bin" && pwd)
cd "$bin"
# The demo scale, stopped with the manager; what reaches it is in
# $bin/scalesim-data/127.0.0.2/. Its lines go to the terminal as it prints
# them; the manager starts only once it serves its scale.
log=$(mktemp)
"$root/scripts/demo-scale.sh" "$bin" >"$log" 2>&1 &
sim=$!
tail -n +1 -f --pid="$sim" "$log" &
shown=$!
trap 'kill "$sim" 2>/dev/null || true; wait "$sim" 2>/dev/null || true; kill "$shown" 2>/dev/null || true; rm -f "$log"' EXIT
for _ in $(seq 200); do
  grep -q '^scalesim: scale ' "$log" && break
  if ! kill -0 "$sim" 2>/dev/null; then
    sleep 0.2  # its last lines shown
    echo "run.sh: the demo scale could not start (its reason is above); the manager was not started." >&2
    exit 1
  fi
  sleep 0.1
done
if ! grep -q '^scalesim: scale ' "$log"; then
  echo "run.sh: the demo scale did not start within 20 s; the manager was not started." >&2
  exit 1
fi
./WJB1000 "$@"
