#!/usr/bin/env bash
# Builds everything and runs every test under Wine, headless, in a prefix of its own under build/. Arguments go
# to ctest: scripts/test.sh -R data_safety runs one test program, in the same prefix and never beside another run.
set -euo pipefail
source "$(dirname "$0")/wine-env.sh"
zgl_prepare test
zgl_test_session
ctest --test-dir "$zgl_build_dir" --output-on-failure "$@"
