#!/usr/bin/env bash
# Configures (once) and builds the launcher and its tests into build/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [[ ! -f $root/build/CMakeCache.txt ]]; then
  cmake -S "$root" -B "$root/build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$root/build" -j "$(nproc)" -- --no-print-directory
