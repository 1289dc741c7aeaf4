#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, and only those that are missing,
# so that a second run costs nothing.
#   deps.sh build   - compiler, CMake, Qt 6 with its German texts and Qt Charts for the statistics
#                     window (whose CMake files need Qt OpenGL), the calendar (libical) and
#                     spreadsheet (libxlsxwriter) libraries
#   deps.sh test    - the above plus test tools (GoogleTest, Benchmark, poppler, fonts, Xvfb and
#                     xdotool, CUPS, dateutil, openpyxl to read the spreadsheets back)
#   deps.sh paket   - the build's plus what the Debian package needs (dpkg-shlibdeps)
set -euo pipefail

want=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n
      qt6-charts-dev libqt6opengl6-dev libical-dev libxlsxwriter-dev)
if [ "${1:-build}" = test ]; then
  want+=(libgtest-dev libgmock-dev libbenchmark-dev python3-dateutil poppler-utils fonts-dejavu-core xvfb xauth
         xdotool x11-utils x11-xkb-utils imagemagick cups printer-driver-cups-pdf python3 python3-openpyxl)
  # The package test: building the .deb, and the validators of what it installs.
  want+=(dpkg-dev desktop-file-utils appstream libxml2-utils shared-mime-info)
fi
# The icon's PNG sizes and the man pages are made by the build.
want+=(librsvg2-bin help2man)
if [ "${1:-build}" = paket ]; then
  want+=(dpkg-dev)
fi

missing=()
for p in "${want[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
