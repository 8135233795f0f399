#!/usr/bin/env bash
# --find-games on a folder of 100,000 files: the scan stops at its limit, says so, and ends; nothing hangs.
# The files are made from this side of the prefix, which is quicker than making them through Wine.
# Usage: find_games_many_files.sh ZanfuGameLauncher.exe
set -uo pipefail
fail() { echo "find_games_many_files: $*" >&2; exit 1; }
[[ -n ${WINEPREFIX:-} ]] || fail "no Wine prefix (run through scripts/test.sh)"
folder=$WINEPREFIX/drive_c/zgl_many_files
output=$WINEPREFIX/drive_c/zgl_many_files.txt
trap 'rm -rf "$folder" "$output"' EXIT
rm -rf "$folder" "$output"
mkdir -p "$folder"
(cd "$folder" && seq -f 'file%06g.dat' 0 99999 | xargs touch)
launcher=$1
timeout 120 wine "$launcher" --find-games 'C:\zgl_many_files.txt' 'C:\zgl_many_files' </dev/null >/dev/null 2>&1
status=$?
[[ $status -eq 0 ]] || fail "--find-games ended with $status"
grep -a -q $'folder\tskipped\t.*zgl_many_files\ttoo many entries' "$output" || fail "no line says the folder was cut short: $(cat "$output")"
echo "find_games_many_files: 100,000 files read up to the limit, with the skip line"
