#!/usr/bin/env bash
# Remakes the README's pictures, docs/*.png, with the launcher's own capture mode: English, 96 dpi, the demo games,
# on a private X display in a Wine prefix of their own (build/docs-prefix), so that no user's data shows.
# Usage: scripts/docs.sh [FOLDER] (docs/ by default).
set -euo pipefail
source "$(dirname "$0")/wine-env.sh"
zgl_prepare run quiet
out=${1:-$zgl_root/docs}
mkdir -p "$out"
export LC_ALL=C.UTF-8
zgl_private_session "$zgl_build_dir/docs-prefix"
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f >/dev/null 2>&1
launcher=$zgl_build_dir/ZanfuGameLauncher.exe
work=$zgl_build_dir/docs-work
rm -rf "$work"
mkdir -p "$work"

# shoot NAME ARGUMENT...: NAME.png from a capture with those arguments.
shoot() {
  local name=$1
  shift
  local picture=$work/$name.png
  timeout 120 wine "$launcher" --capture "Z:${picture//\//\\}" --lang 1 "$@" </dev/null >/dev/null 2>&1 || true
  if ! grep -q 'saved=1' "$picture.txt" 2>/dev/null; then
    echo "docs: the capture of $name saved no picture" >&2
    exit 1
  fi
  cp "$picture" "$out/$name.png"
}

shoot launch-page --demo 1 --played
shoot manage-page --demo 1 --played --page 1
shoot settings-page --page 2
shoot keys-popup --demo 1 --page 1 --f1
echo "docs: pictures in $out"
