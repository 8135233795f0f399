#!/usr/bin/env bash
# Runs one test program under Wine at another screen density: the test prefix's LogPixels is set and its Wine
# server restarted (it reads the value once), then both are put back for the tests that follow.
# Usage: at_density.sh DPI program.exe [arguments]
set -uo pipefail
source "$(dirname "$0")/../scripts/wine-env.sh"
dpi=$1
shift
set_density() {
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
  wineserver -k
  wineserver -w
  # Whatever outlives this script must not hold ctest's output pipes, or ctest waits for it.
  wineserver -p </dev/null >/dev/null 2>&1
  wine rundll32.exe </dev/null >/dev/null 2>&1 || true
}
set_density "$dpi"
ZGL_EXPECTED_DPI=$dpi wine "$@" </dev/null
status=$?
set_density 96
exit $status
