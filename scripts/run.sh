#!/usr/bin/env bash
# Builds the launcher and opens it under Wine on the user's display. Without a display it pictures its first
# page with its own capture mode on a private display, into build/launcher.png, and says whether that worked.
set -euo pipefail
source "$(dirname "$0")/wine-env.sh"
zgl_prepare run
launcher=$zgl_build_dir/ZanfuGameLauncher.exe

if [[ -n ${DISPLAY:-} ]]; then
  # The user's own Wine prefix, as for any Windows program they run.
  exec wine "$launcher"
fi

zgl_private_session "$zgl_build_dir/run-prefix"
picture=$zgl_build_dir/launcher.png
rm -f "$picture" "$picture.txt"
status=0
timeout 120 wine "$launcher" --capture "Z:${picture//\//\\}" </dev/null >/dev/null 2>&1 || status=$?
if [[ $status -ne 0 || ! -s $picture ]] || ! grep -q 'saved=1' "$picture.txt" 2>/dev/null; then
  echo "run: the launcher did not save its picture (exit status $status); see $picture.txt" >&2
  exit 1
fi
echo "No display found: the launcher pictured its first page on a private X display into build/launcher.png"
