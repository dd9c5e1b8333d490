#!/usr/bin/env bash
# Builds everything into build/ (programs in build/bin), or only the targets
# named: scripts/build.sh WJB1000 scalesim. Ninja rebuilds what a change
# reaches and nothing else. ZQ_BUILD_DIR, ZQ_BUILD_TYPE, ZQ_CMAKE_ARGS and
# ZQ_JOBS pick the folder, the build type, more CMake options and the jobs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZQ_BUILD_DIR:-$root/build}
jobs=${ZQ_JOBS:-$(nproc)}
args="-G Ninja -DCMAKE_BUILD_TYPE=${ZQ_BUILD_TYPE:-RelWithDebInfo} ${ZQ_CMAKE_ARGS:-}"
cache=$build/CMakeCache.txt

# Two builds in one folder would compile the same steps side by side and
# spoil Ninja's log: a second one waits for the first (the lock goes with
# the process that holds it, also when it is killed).
mkdir -p "$build"
exec 9>>"$build/zq-build.lock"
if ! flock -n 9; then
  echo "Another build is running in $build; waiting for it to end." >&2
  flock 9
fi
stamp=$build/CMakeFiles/zq-configure-args
if ! command -v ninja >/dev/null; then
  echo "ninja is missing: scripts/install-deps.sh installs it (Debian package ninja-build)." >&2
  exit 1
fi

# A folder another generator set up (Makefiles, before Ninja) is set up again
# in place: only CMake's own files go, bin/ with the programs' files stays.
# The options and compilers it was set up with hold unless given again; they
# wait in $kept_file until CMake has set the folder up with them, so an
# interrupted switch keeps them for the next run.
kept_file=$build/zq-kept-cmake-args
if [ -f "$cache" ] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$cache"; then
  old=$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$cache")
  echo "$build was set up for ${old:-another generator}; setting it up again for Ninja" \
    "(bin/ stays; everything is compiled once more)." >&2
  sed -n -e 's/^\(ZQ_[A-Z_]*\):BOOL=\(.*\)/-D\1=\2/p' \
    -e 's/^\(CMAKE_C\(XX\)\?_COMPILER\):[A-Z]*=\(.*\)/-D\1=\3/p' "$cache" > "$kept_file.new"
  mv "$kept_file.new" "$kept_file"
  # The old Makefiles lie beside cmake_install.cmake.
  find "$build" -path "$build/bin" -prune -o -name cmake_install.cmake -printf '%h/Makefile\0' | xargs -0 rm -f
  rm -rf "$cache" "$build/CMakeFiles"
fi
kept=()
if [ -f "$kept_file" ]; then
  mapfile -t kept < "$kept_file"
fi

# CMake runs again by itself when a CMakeLists.txt changes; here only for a
# new folder, other options or options still to be set.
if [ ! -f "$cache" ] || [ ! -f "$build/build.ninja" ] || [ "$(cat "$stamp" 2>/dev/null)" != "$args" ] \
  || [ ${#kept[@]} -gt 0 ]; then
  # shellcheck disable=SC2086 # options are words
  cmake -S "$root" -B "$build" "${kept[@]}" $args >/dev/null
  printf '%s\n' "$args" > "$stamp"
  rm -f "$kept_file"
fi
ninja -C "$build" -j "$jobs" "$@"
