#!/usr/bin/env bash
# Renders each program's windows offscreen into docs/screenshots/, the pictures
# the README shows, in English and in Chinese. Builds what is missing first; run it again after changing a window.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZQ_BUILD_DIR:-$root/build}
out=$root/docs/screenshots
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" manager_shot editor_shot plutool_shot
mkdir -p "$out"
cd "$build/bin"
# English pictures, and Chinese ones beside them (manager-zh_CN.png).
for language in en_US zh_CN; do
  for shot in manager_shot editor_shot plutool_shot; do
    QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 "./$shot" "$out" "$language"
  done
done
