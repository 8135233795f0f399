#!/usr/bin/env bash
# Configures and builds the launcher, its tests and benchmarks into build/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# A configure that failed half way leaves a cache but no Makefile: configure again until there is one.
if [[ ! -f $root/build/Makefile ]]; then
  cmake -S "$root" -B "$root/build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$root/build" -j "$(nproc)" -- --no-print-directory
