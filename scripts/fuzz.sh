#!/usr/bin/env bash
# Builds everything and feeds the three stored-file readers 1,000,000 generated inputs under Wine, from a new
# seed each run (the test prints it). ZGL_FUZZ_INPUTS and ZGL_FUZZ_SEED, when set, are passed on as they are:
#   ZGL_FUZZ_SEED=1234 make fuzz    repeats a run.
set -euo pipefail
source "$(dirname "$0")/wine-env.sh"
zgl_prepare test quiet
export ZGL_FUZZ_INPUTS=${ZGL_FUZZ_INPUTS:-1000000}
export ZGL_FUZZ_SEED=${ZGL_FUZZ_SEED:-$(od -An -N8 -tu8 /dev/urandom | tr -d ' ')}
zgl_test_session
wine "$zgl_build_dir/stored_files_fuzz_test.exe" --test-case='*mutated*' </dev/null
