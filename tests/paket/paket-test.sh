#!/usr/bin/env bash
# Builds the .deb from a build folder, unpacks it with dpkg -x into a scratch root and checks
# what a user gets. Every failed check is named; the exit code says whether there was one.
#   paket-test.sh BUILD-FOLDER
set -euo pipefail
bau=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cpack -G DEB --config "$bau/CPackConfig.cmake" -B "$tmp/deb" >"$tmp/cpack.log" 2>&1 || { cat "$tmp/cpack.log"; exit 1; }
deb=$(ls "$tmp"/deb/pradilon_*.deb)
wurzel=$tmp/wurzel
dpkg -x "$deb" "$wurzel"
wurzel=$(realpath "$wurzel")

fehler=0
pruefe() {   # pruefe TEXT COMMAND...: runs COMMAND quietly, names TEXT when it fails
  local text=$1
  shift
  if ! "$@" >"$tmp/ausgabe" 2>&1; then
    echo "FEHLER: $text"
    sed 's/^/  /' "$tmp/ausgabe"
    fehler=1
  fi
}
enthaelt() { grep -qF -- "$2" <<<"$1" || { echo "$1"; return 1; }; }

id=de.pradilon.Pradilon
share=$wurzel/usr/share
for datei in usr/bin/pradilon usr/bin/pradilon-cli; do
  pruefe "$datei ausführbar" test -x "$wurzel/$datei"
done
for datei in pradilon/pradilon.hlp pradilon/beispiel.prd applications/$id.desktop metainfo/$id.metainfo.xml \
             mime/packages/$id.xml icons/hicolor/scalable/apps/$id.svg doc/pradilon/copyright \
             man/man1/pradilon.1.gz man/man1/pradilon-cli.1.gz; do
  pruefe "$datei vorhanden" test -s "$share/$datei"
done
for groesse in 48 256; do
  bild=$share/icons/hicolor/${groesse}x$groesse/apps/$id.png
  pruefe "Symbol ${groesse}x$groesse" test "$(identify -format '%m %wx%h' "$bild" 2>&1)" = "PNG ${groesse}x$groesse"
done
for seite in "$share"/man/man1/*.1.gz; do
  pruefe "$(basename "$seite") lesbar" gzip -t "$seite"
done

pruefe "desktop-file-validate" desktop-file-validate "$share/applications/$id.desktop"
pruefe "Exec startet pradilon mit der Datei" grep -qx 'Exec=pradilon %f' "$share/applications/$id.desktop"
pruefe "appstreamcli validate" appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml"
pruefe "xmllint MIME-Datei" xmllint --noout "$share/mime/packages/$id.xml"
# The file type as the desktop will know it: glob and magic in the database built from it.
pruefe "update-mime-database" update-mime-database "$share/mime"
pruefe "Muster *.prd" grep -qx '50:application/x-pradilon:\*.prd' "$share/mime/globs2"
pruefe "Kennung pRaDiLoN" grep -qa 'pRaDiLoN' "$share/mime/magic"

abhaengig=$(dpkg-deb -f "$deb" Depends)
for paket in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6; do
  pruefe "Abhängigkeit $paket" enthaelt "$abhaengig" "$paket ("
done

info=$("$wurzel/usr/bin/pradilon-cli" info "$share/pradilon/beispiel.prd" 2>&1) || true
pruefe "pradilon-cli liest das Beispiel" enthaelt "$info" "Minis: 26"
hilfe=$("$wurzel/usr/bin/pradilon" --help 2>&1) || true
pruefe "pradilon findet seine Hilfe" enthaelt "$hilfe" "steht in $share/pradilon/pradilon.hlp."
pruefe "pradilon --version" test "$("$wurzel/usr/bin/pradilon" --version 2>&1)" = "pradilon 1.00"

if [ "$fehler" -eq 0 ]; then
  echo "Paket $(basename "$deb"): $(stat -c %s "$deb") Bytes; Depends: $abhaengig"
fi
exit "$fehler"
