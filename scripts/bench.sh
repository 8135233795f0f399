#!/usr/bin/env bash
# Builds and runs the benchmarks under Wine on a private display; prints one line per figure.
set -euo pipefail
source "$(dirname "$0")/wine-env.sh"
zgl_prepare bench quiet
zgl_test_session
# "make bench" runs every figure; scripts/bench.sh NAME runs only the figure of that name (the other
# programs measure nothing).
for bench in "$zgl_build_dir"/zgl_bench_*.exe; do
  wine "$bench" "$@" </dev/null
done
