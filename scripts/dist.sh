#!/usr/bin/env bash
# Makes the download package build/ZanfuGameLauncher-<version>-win64.zip: the executable, the README as
# README.txt (Windows line ends, so that every Notepad shows its lines) and the licence of every font the
# program carries, nothing else. Reproducible: the same sources give the same bytes, as every entry has one
# fixed time, fixed attributes and a fixed order, and the executable carries no link time.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" dist
"$root/scripts/build.sh" >/dev/null
version=$(head -n 1 "$root/VERSION")
build=$root/build
stage=$build/dist
rm -rf "$stage"
mkdir -p "$stage"
cp "$build/ZanfuGameLauncher.exe" "$stage/"
sed 's/\r*$/\r/' "$root/README.md" >"$stage/README.txt"
# The built-in face's licence is there when the build embedded the face.
[[ -f $build/ComicNeue-LICENSE.txt ]] && sed 's/\r*$/\r/' "$build/ComicNeue-LICENSE.txt" >"$stage/ComicNeue-LICENSE.txt"
package=$build/ZanfuGameLauncher-$version-win64.zip
python3 - "$stage" "$package" <<'PY'
import os, sys, zipfile
stage, package = sys.argv[1], sys.argv[2]
with zipfile.ZipFile(package + ".part", "w") as archive:
    for name in sorted(os.listdir(stage)):
        entry = zipfile.ZipInfo(name, date_time=(2000, 1, 1, 0, 0, 0))
        entry.compress_type = zipfile.ZIP_DEFLATED
        entry.create_system = 0  # made on Windows: no Unix owner or mode bits
        entry.external_attr = 0x20  # the archive attribute, as Windows sets it on a new file
        with open(os.path.join(stage, name), "rb") as source:
            archive.writestr(entry, source.read(), compresslevel=9)
os.replace(package + ".part", package)
PY
echo "dist: $package"
