#!/usr/bin/env bash
# Builds one fuzz target (fuzz/targets/TARGET.cpp) with clang, libFuzzer,
# AddressSanitizer and UBSan in build-fuzz/ and runs it for SECONDS.
#   scripts/fuzz.sh TARGET SECONDS [libFuzzer options...]
#   scripts/fuzz.sh --list
# The corpus starts from the target's seeds (made by the project's writers)
# in build-fuzz/corpus/TARGET and grows there; a failing input is written to
# build-fuzz/artifacts/TARGET/. Keep such an input, made small with
# -minimize_crash=1, as fuzz/regressions/TARGET/<name> once the reader is mended.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZQ_FUZZ_BUILD_DIR:-$root/build-fuzz}

if [ "${1:-}" = "--list" ]; then
  sed -n 's/^zq_fuzz_target(\([a-z_]*\).*/\1/p' "$root/fuzz/CMakeLists.txt"
  exit 0
fi
if [ $# -lt 2 ]; then
  echo "usage: $0 TARGET SECONDS [libFuzzer options...] | $0 --list" >&2
  exit 2
fi
target=$1
seconds=$2
shift 2
if [ ! -f "$root/fuzz/targets/$target.cpp" ]; then
  echo "no fuzz target '$target'; $0 --list names them" >&2
  exit 2
fi

# clang and its runtimes, when missing.
missing=()
for pkg in $(sed -e 's/#.*//' "$root/scripts/fuzz-packages.txt"); do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# ZQ_FUZZ_NO_BUILD=1 runs the program as it was built last.
if [ -z "${ZQ_FUZZ_NO_BUILD:-}" ]; then
  ZQ_BUILD_DIR=$build ZQ_BUILD_TYPE=RelWithDebInfo ZQ_JOBS=${ZQ_JOBS:-3} \
    ZQ_CMAKE_ARGS="-DZQ_FUZZ=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++" \
    "$root/scripts/build.sh" "fuzz_$target"
fi

program="$build/fuzz/fuzz_$target"
corpus="$build/corpus/$target"
artifacts="$build/artifacts/$target"
mkdir -p "$artifacts"
if [ ! -d "$corpus" ] || [ -z "$(ls -A "$corpus")" ]; then
  ZQ_FUZZ_SEEDS="$corpus" "$program"
fi

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/fuzz/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
exec "$program" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=256 \
  -artifact_prefix="$artifacts/" "$@" "$corpus"
