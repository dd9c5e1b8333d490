#!/usr/bin/env bash
# Configures and builds everything into build/ (programs in build/bin).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZQ_BUILD_DIR:-$root/build}
jobs=${ZQ_JOBS:-$(nproc)}
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=${ZQ_BUILD_TYPE:-RelWithDebInfo} ${ZQ_CMAKE_ARGS:-} >/dev/null
cmake --build "$build" -j "$jobs"
