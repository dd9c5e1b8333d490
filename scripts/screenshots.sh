#!/usr/bin/env bash
# Renders each program's windows offscreen into docs/screenshots/, the pictures
# the README shows. Builds what is missing first; run it again after changing a window.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZQ_BUILD_DIR:-$root/build}
jobs=${ZQ_JOBS:-$(nproc)}
out=$root/docs/screenshots
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=${ZQ_BUILD_TYPE:-RelWithDebInfo} ${ZQ_CMAKE_ARGS:-} >/dev/null
cmake --build "$build" -j "$jobs" --target manager_shot editor_shot plutool_shot
mkdir -p "$out"
cd "$build/bin"
for shot in manager_shot editor_shot plutool_shot; do
  QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 "./$shot" "$out"
done
