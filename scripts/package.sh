#!/usr/bin/env bash
# Builds the Debian package: a release build in build-paket/, then CPack with the dependencies
# dpkg-shlibdeps computes from the programs' libraries.
#   package.sh        writes build-paket/pradilon_VERSION_ARCH.deb
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/deps.sh" paket
dir=$top/build-paket
bash "$top/scripts/build.sh" "$dir" -DCMAKE_BUILD_TYPE=Release -DPRADILON_TESTS=OFF -DPRADILON_BENCH=OFF
(cd "$dir" && cpack -G DEB -B "$dir" >/dev/null)
deb=$(ls "$dir"/pradilon_*.deb)
echo "$deb"
dpkg-deb -f "$deb" Package Version Depends Installed-Size
