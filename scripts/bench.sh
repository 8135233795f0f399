#!/usr/bin/env bash
# Builds and runs the benchmarks under Wine on a private display; prints one line per figure.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" bench
source "$root/scripts/wine-env.sh"
zgl_build >/dev/null
export WINEPREFIX=$zgl_build_dir/wineprefix
cleanup() { zgl_stop_wine; zgl_stop_display; }
trap cleanup EXIT
zgl_start_display
zgl_start_wine
# "make bench" runs every figure; scripts/bench.sh NAME runs only the figure of that name (the other
# programs measure nothing).
for bench in "$zgl_build_dir"/zgl_bench_*.exe; do
  wine "$bench" "$@" </dev/null
done
