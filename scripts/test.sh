#!/usr/bin/env bash
# Builds everything and runs every test under Wine, headless, in a prefix of its own under build/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" test
source "$root/scripts/wine-env.sh"
zgl_build

# A crash must end the test process at once instead of waiting in winedbg's dialog.
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winedbg.exe=d"
export WINEPREFIX=$zgl_build_dir/wineprefix
# The stored language follows the user's locale when settings.txt has none; pin it for repeatable runs.
export LC_ALL=C.UTF-8

cleanup() { zgl_stop_wine; zgl_stop_display; }
trap cleanup EXIT
zgl_start_display
zgl_start_wine
wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
ctest --test-dir "$zgl_build_dir" --output-on-failure
