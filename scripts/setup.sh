#!/usr/bin/env bash
# Installs the Debian packages the project needs and are not there yet.
# Usage: scripts/setup.sh build|test|run|bench|dist. Prints nothing when all is installed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

# The build configures the tests too, so doctest is a build package. fonts-comic-neue and the fontforge
# command make the built-in face; Wine draws Chinese with fonts-wqy-microhei. The font tests need installed
# families that Wine's GDI+ finds only by walking its list (fonts-dejavu-extra has two).
# The stores' manifests are JSON, read with nlohmann-json3-dev (header-only).
build_packages=(cmake make g++-mingw-w64-x86-64-win32 mingw-w64-x86-64-dev binutils-mingw-w64-x86-64
  fonts-comic-neue doctest-dev nlohmann-json3-dev)
wine_packages=(wine wine64 xvfb fonts-wqy-microhei fonts-dejavu-extra)
case "${1:-build}" in
  build) wanted=("${build_packages[@]}") ;;
  # The package is zipped with Python's zipfile, which writes entries exactly as told.
  dist) wanted=("${build_packages[@]}" python3) ;;
  test|bench|run) wanted=("${build_packages[@]}" "${wine_packages[@]}") ;;
  *) echo "usage: $0 build|test|run|bench|dist" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ $status == "install ok installed" ]] || missing+=("$package")
done
# Either fontforge package provides the command; the one without a GUI needs no GTK.
command -v fontforge >/dev/null || missing+=(fontforge-nox)
[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -eq 0 ]]; then
  as_root=()
elif command -v sudo >/dev/null; then
  as_root=(sudo)
else
  echo "setup: missing packages (${missing[*]}) and neither root nor sudo to install them" >&2
  exit 1
fi

echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
install=("${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}")
mkdir -p "$root/build"
log=$root/build/setup.log
# A fresh machine may have no package lists yet; refresh them only when the first try fails.
if ! "${install[@]}" >"$log" 2>&1; then
  "${as_root[@]}" apt-get update -q >>"$log" 2>&1
  "${install[@]}" >>"$log" 2>&1 || { tail -n 20 "$log" >&2; exit 1; }
fi
