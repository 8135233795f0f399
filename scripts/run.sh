#!/usr/bin/env bash
# Builds the launcher and opens it under Wine: on the user's display, or, with no display, on a private one
# for a few seconds, saving a screenshot.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" run
source "$root/scripts/wine-env.sh"
zgl_build
launcher=$zgl_build_dir/ZanfuGameLauncher.exe

if [[ -n ${DISPLAY:-} ]]; then
  # The user's own Wine prefix, as for any Windows program they run.
  exec wine "$launcher"
fi

export WINEPREFIX=$zgl_build_dir/run-prefix
cleanup() { zgl_stop_wine; zgl_stop_display; }
trap cleanup EXIT
zgl_start_display
zgl_start_wine
wine "$launcher" </dev/null >/dev/null 2>&1 &
sleep 5
import -window root "$zgl_build_dir/launcher.png"
echo "No display found: the launcher ran on a private X display; screenshot saved to build/launcher.png"
