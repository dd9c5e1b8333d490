#!/usr/bin/env bash
# Installs what is missing, builds, and starts the manager.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
bin="${ZQ_BUILD_DIR:-$root/build}/bin"
cd "$bin"
exec ./WJB1000 "$@"
