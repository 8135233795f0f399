#!/usr/bin/env bash
# Builds everything and feeds the three stored-file readers 1,000,000 generated inputs under Wine, from a new
# seed each run (the test prints it). ZGL_FUZZ_INPUTS and ZGL_FUZZ_SEED, when set, are passed on as they are:
#   ZGL_FUZZ_SEED=1234 make fuzz    repeats a run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" test
source "$root/scripts/wine-env.sh"
zgl_build >/dev/null

export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winedbg.exe=d"
export WINEPREFIX=$zgl_build_dir/wineprefix
export ZGL_FUZZ_INPUTS=${ZGL_FUZZ_INPUTS:-1000000}
export ZGL_FUZZ_SEED=${ZGL_FUZZ_SEED:-$(od -An -N8 -tu8 /dev/urandom | tr -d ' ')}

cleanup() { zgl_stop_wine; zgl_stop_display; }
trap cleanup EXIT
zgl_start_display
zgl_start_wine
wine "$zgl_build_dir/stored_files_fuzz_test.exe" --test-case='*mutated*' </dev/null
