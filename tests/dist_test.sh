#!/usr/bin/env bash
# The download package: made twice it is the same bytes; it holds the executable, README.txt and the font's
# licence and nothing else; unpacked into a folder of its own and run in a fresh Wine prefix, as on a Windows
# that has never seen the launcher, it prints its version and pictures its first page.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/wine-env.sh"
fail() { echo "dist_test: $*" >&2; exit 1; }

version=$(head -n 1 "$root/VERSION")
package=$root/build/ZanfuGameLauncher-$version-win64.zip
"$root/scripts/dist.sh" >/dev/null || fail "make dist failed"
first=$(mktemp)
cp "$package" "$first"
"$root/scripts/dist.sh" >/dev/null || fail "the second make dist failed"
cmp -s "$first" "$package" || fail "two runs gave different bytes"
rm -f "$first"

entries=$(python3 -c 'import sys, zipfile; print(" ".join(sorted(zipfile.ZipFile(sys.argv[1]).namelist())))' "$package")
[[ $entries == "ComicNeue-LICENSE.txt README.txt ZanfuGameLauncher.exe" ]] || fail "the package holds: $entries"

unpacked=$(mktemp -d)
fresh=$(mktemp -d)
trap 'WINEPREFIX=$fresh wineserver -k 2>/dev/null; rm -rf "$unpacked" "$fresh"' EXIT
python3 -c 'import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])' "$package" "$unpacked"
export WINEPREFIX=$fresh
wineboot -i >/dev/null 2>&1
zgl_isolate_prefix
printed=$(timeout 60 wine "$unpacked/ZanfuGameLauncher.exe" --version </dev/null 2>/dev/null | tr -d '\r')
[[ $printed == "Zanfu Game Launcher $version" ]] || fail "--version printed '$printed'"
picture=$unpacked/first.png
timeout 60 wine "$unpacked/ZanfuGameLauncher.exe" --capture "Z:${picture//\//\\}" </dev/null >/dev/null 2>&1
grep -q 'saved=1' "$picture.txt" 2>/dev/null || fail "the unpacked launcher pictured nothing in a fresh prefix"
echo "dist_test: $package is reproducible, holds its three files and runs in a fresh prefix"
