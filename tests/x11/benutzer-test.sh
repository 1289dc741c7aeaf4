#!/usr/bin/env bash
# A user's main job on a real X server through xdotool: open a copy of the sample through the
# file browser, add a server with an excluded date and a range (each confirmed with Enter), plan
# September 2027, write PLAN.TXT, save, quit; then check the saved file and PLAN.TXT.
#   benutzer-test.sh PATH/TO/pradilon PATH/TO/beispiel.prd   (exit 77: a tool is missing)
set -euo pipefail

[ $# -eq 2 ] || { echo "usage: benutzer-test.sh PROGRAM SAMPLE.prd" >&2; exit 2; }
programm=$1
beispiel=$2
beginn=$SECONDS
# Only the display started here counts.
unset DISPLAY XAUTHORITY

for werkzeug in Xvfb xdotool xdpyinfo setxkbmap; do
  command -v "$werkzeug" >/dev/null 2>&1 || { echo "SKIP: $werkzeug is not installed" >&2; exit 77; }
done

ordner=$(mktemp -d /tmp/pradilon-x11.XXXXXX)
home=$ordner/home
mkdir -p "$home/.config" "$home/.local/share" "$home/.cache" "$ordner/laufzeit"
chmod 700 "$ordner/laufzeit"
datei=$home/gemeinde.prd
cp "$beispiel" "$datei"
xvfb_pid=
app_pid=
schritt="starting Xvfb"
erfolg=false

# A child that has ended stays a zombie until it is waited for.
laeuft() { [ -e "/proc/$1" ] && ! grep -q '^State:[[:space:]]*Z' "/proc/$1/status" 2>/dev/null; }

beende() {
  [ -n "$1" ] || return 0
  if laeuft "$1"; then
    kill "$1" 2>/dev/null
    for _ in $(seq 50); do laeuft "$1" || break; sleep 0.1; done
    kill -9 "$1" 2>/dev/null
  fi
  wait "$1" 2>/dev/null
}

aufraeumen() {
  set +e
  beende "$app_pid"
  beende "$xvfb_pid"
  if $erfolg; then rm -rf "$ordner"; else echo "files kept in $ordner" >&2; fi
}
trap aufraeumen EXIT
trap 'exit 143' TERM INT HUP

fehler() {
  echo "FAIL at step \"$schritt\": $*" >&2
  [ -z "${DISPLAY:-}" ] ||
    echo "visible windows: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr '\n' '|')" >&2
  [ -s "$ordner/pradilon.log" ] && { echo "program output:" >&2; tail -n 20 "$ordner/pradilon.log" >&2; }
  exit 1
}

# Waits up to $1 tenths of a second for the command to succeed; an unexpected message box ends
# the wait at once, so does the journey's own time limit, well before CTest's.
warte() {
  local zehntel=$1; shift
  local i box
  for ((i = 0; i < zehntel * 2; i++)); do
    "$@" && return 0
    [ $((SECONDS - beginn)) -lt 50 ] || fehler "the journey takes more than 50 s"
    box=$(fehlerbox)
    [ -z "$box" ] || fehler "unexpected message box \"$box\""
    sleep 0.05
  done
  "$@"
}

fehlerbox() {
  [ -n "${DISPLAY:-}" ] || return 0
  xdotool search --onlyvisible --name '^(Fehler|Ung.+ltiger Dateiname|Planberechnung|Zeitspanne)' \
    getwindowname %@ 2>/dev/null | head -n 1
}

# Id of the first visible window whose title matches the regular expression.
fenster() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
sichtbar() { [ -n "$(fenster "$1")" ]; }
weg() { ! sichtbar "$1"; }
hat_fokus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

# No window manager runs: xdotool gives the focus, as a window manager would on the user's click.
fokus() {
  xdotool windowfocus "$1" 2>/dev/null || true
  warte 50 hat_fokus "$1" || fehler "window $1 does not get the keyboard focus"
}

# The main window at its bottom right corner, where no page lies, so the click hits no control.
klicke_hauptfenster() {
  local WIDTH HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$haupt" | grep -E '^(WIDTH|HEIGHT)=')"
  xdotool mousemove --window "$haupt" $((WIDTH - 8)) $((HEIGHT - 8)) click 1
  fokus "$haupt"
}

titel_ist() { [ "$(xdotool getwindowname "$haupt" 2>/dev/null)" = "$1" ]; }
tippe() { xdotool type --delay 10 "$1"; }

# Xvfb picks a free display itself and names it when it is ready for clients.
exec 3>"$ordner/anzeige"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset >"$ordner/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
angezeigt() { grep -q '^[0-9]\+$' "$ordner/anzeige"; }
warte 100 angezeigt || fehler "Xvfb did not name its display within 10 s ($(cat "$ordner/xvfb.log"))"
export DISPLAY=:$(cat "$ordner/anzeige")
antwortet() { xdpyinfo >/dev/null 2>&1; }
warte 100 antwortet || fehler "Xvfb on $DISPLAY does not answer"
# A German keyboard gives "ü" a key of its own; one xdotool maps to a spare key can get lost.
setxkbmap -layout de || fehler "cannot set the German keyboard layout"

schritt="starting pradilon"
env -i PATH="$PATH" HOME="$home" DISPLAY="$DISPLAY" LANG=C.UTF-8 LC_ALL=C.UTF-8 \
    XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" XDG_CACHE_HOME="$home/.cache" \
    XDG_RUNTIME_DIR="$ordner/laufzeit" QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=disabled: \
    ${ASAN_OPTIONS:+ASAN_OPTIONS="$ASAN_OPTIONS"} ${UBSAN_OPTIONS:+UBSAN_OPTIONS="$UBSAN_OPTIONS"} \
    "$programm" >"$ordner/pradilon.log" 2>&1 </dev/null &
app_pid=$!
warte 100 sichtbar '^PRADILON 1\.00$' || fehler "no info window \"PRADILON 1.00\" within 10 s"
warte 50 sichtbar '^Ministrantenplan - ' || fehler "no main window \"Ministrantenplan - ...\""
haupt=$(fenster '^Ministrantenplan - ')

schritt="closing the info window with its OK button"
info=$(fenster '^PRADILON 1\.00$')
eval "$(xdotool getwindowgeometry --shell "$info" | grep -E '^(WIDTH|HEIGHT)=')"
# OK lies centred at the bottom, above a margin of 12 pixels.
xdotool mousemove --window "$info" $((WIDTH / 2)) $((HEIGHT - 24)) click 1
warte 50 weg '^PRADILON 1\.00$' || fehler "the click on OK did not close the info window"

schritt="opening the copy through the file browser"
klicke_hauptfenster
xdotool key ctrl+o
warte 100 sichtbar '^Datei .+ffnen$' || fehler "Strg+O shows no window \"Datei öffnen\""
browser=$(fenster '^Datei .+ffnen$')
fokus "$browser"
# The format list comes first in the tab order, the name box second.
xdotool key Tab ctrl+a
tippe "$datei"
xdotool key Return
geladen() { weg '^Datei .+ffnen$' && titel_ist "Ministrantenplan - ${datei^^}"; }
warte 100 geladen || fehler "the full path typed into \"Dateiname:\" did not load $datei"

schritt="adding a server on the roster page"
klicke_hauptfenster
xdotool key alt+b l
# The page opens on the first server with the focus in "Name"; "Hinzufügen" is 17 tabs further.
xdotool key --delay 15 $(printf 'Tab %.0s' $(seq 17)) space
for feld in Zeller Xaver 'Mühlweg 3' '87654 Sankt Aldern'; do tippe "$feld"; xdotool key Tab; done
tippe '07345 4711'
# Past "Oberministrant" and the seven weekdays into "Weitere Termine, die ausgenommen werden:".
xdotool key --delay 15 $(printf 'Tab %.0s' $(seq 9))
for termin in 12.9.2027 18.09.2027-26.09.2027; do tippe "$termin"; xdotool key Return; done
# On to OK, past the two arrows, "Löschen" and "Hinzufügen".
xdotool key --delay 15 Tab Tab Tab Tab Tab space

schritt="planning September 2027"
xdotool key alt+a p
tippe 01.09.2027
xdotool key Tab
tippe 30.09.2027
xdotool key Tab space

schritt="writing PLAN.TXT through the menu"
plan=$home/PLAN.TXT
xdotool key alt+d p
warte 100 sichtbar '^Plan als Text speichern$' || fehler "Alt+D, P asks no \"Plan als Text speichern\""
fokus "$(fenster '^Plan als Text speichern$')"
xdotool key Return
geschrieben() { weg '^Plan als Text speichern$' && [ -s "$plan" ]; }
warte 100 geschrieben || fehler "OK in the confirmation wrote no $plan"

schritt="emptying the first place in the plan view"
# PLAN.TXT above still names everyone; the saved plan must hold the emptied place.
klicke_hauptfenster
xdotool key alt+s a
warte 100 sichtbar '^Plan \(01\.09\.2027 - 29\.09\.2027\)$' || fehler "Alt+S, A shows no plan view"
ansicht=$(fenster '^Plan \(01\.09\.2027 - 29\.09\.2027\)$')
fokus "$ansicht"
# From OK back into the list, then down past the heading lines to the first server.
xdotool key --delay 15 shift+Tab Down Down Down Down Delete Escape
warte 100 weg '^Plan \(' || fehler "Escape did not close the plan view"

schritt="saving through the menu"
klicke_hauptfenster
xdotool key alt+d s
gespeichert() { grep -qa $'^Zeller\r$' "$datei"; }
warte 100 gespeichert || fehler "Alt+D, S did not save the new server into $datei"

schritt="quitting through the menu"
xdotool key alt+d b
warte 100 sichtbar '^Programm beenden$' || fehler "Alt+D, B asks no \"Programm beenden\""
fokus "$(fenster '^Programm beenden$')"
xdotool key Return
beendet() { ! laeuft "$app_pid"; }
warte 100 beendet || fehler "Ja in \"Programm beenden\" did not end the program"
status=0
wait "$app_pid" || status=$?
app_pid=
[ "$status" -eq 0 ] || fehler "the program ended with status $status"

schritt="checking the saved file"
# Lines as bytes, each ended by CR LF; the text fields are Windows-1252.
export LC_ALL=C
crlf_datei() {
  local lf cr
  lf=$(tr -cd '\n' <"$1" | wc -c)
  cr=$(grep -c $'\r$' "$1" || true)
  [ "$lf" -gt 0 ] && [ "$lf" -eq "$cr" ] && [ "$(tail -c 2 "$1" | od -An -tx1 | tr -d ' ')" = 0d0a ]
}
crlf_datei "$datei" || fehler "$datei has lines not ended by CR LF"
mapfile -t zeilen < <(sed 's/\r$//' "$datei")
[ "${zeilen[0]}" = pRaDiLoN ] || fehler "$datei does not start with pRaDiLoN"
[ "${zeilen[1]}" = " 27 " ] || fehler "$datei holds \"${zeilen[1]}\" servers, not 27"
felder=(Name Vorname Strasse Ort Telefon Oberministrant NichtEinteilen So Mo Di Mi Do Fr Sa
        AnzahlTermine 'Termine(0)' 'Termine(1)')
erwartet=(Zeller Xaver $'M\xfchlweg 3' '87654 Sankt Aldern' '07345 4711' F F F F F F F F F ' 2 '
          12.09.2027 18.09.2027-26.09.2027)
for ((i = 0; i < ${#zeilen[@]}; i++)); do [ "${zeilen[i]}" = Zeller ] && break; done
[ "$i" -lt "${#zeilen[@]}" ] || fehler "the new server is not in $datei"
for ((k = 0; k < ${#erwartet[@]}; k++)); do
  [ "${zeilen[i + k]}" = "${erwartet[k]}" ] ||
    fehler "${felder[k]} of the new server (line $((i + k + 1))) is \"${zeilen[i + k]}\", expected \"${erwartet[k]}\""
done

for ((i = 0; i < ${#zeilen[@]}; i++)); do [ "${zeilen[i]}" = 01.09.2027 ] && [ "${zeilen[i + 1]}" = Mittwoch ] && break; done
[ "${zeilen[i + 4]}${zeilen[i + 5]}" = "" ] && [ -n "${zeilen[i + 6]}" ] ||
  fehler "the first place of 01.09.2027 in $datei is \"${zeilen[i + 4]} ${zeilen[i + 5]}\", not emptied"

schritt="checking PLAN.TXT"
crlf_datei "$plan" || fehler "$plan has lines not ended by CR LF"
mapfile -t zeilen < <(sed 's/\r$//' "$plan")
[ "${zeilen[0]}" = "Ministrantenplan vom 01.09.2027 bis 29.09.2027" ] ||
  fehler "first line of $plan is \"${zeilen[0]}\""
grep -qaE $'^\t\t[A-Za-z]+ B\xe4umler\r$' "$plan" || fehler "$plan names no \"Bäumler\" in Windows-1252"
! grep -qa $'\xc3' "$plan" || fehler "$plan holds UTF-8"
# Every day the new server serves, as YYYYMMDD; he must serve, but not on his excluded days.
tage=()
for z in "${zeilen[@]}"; do
  if [[ $z =~ ^[A-Za-z]+,\ den\ ([0-9]{2})\.([0-9]{2})\.([0-9]{4}),\  ]]; then
    tag=${BASH_REMATCH[3]}${BASH_REMATCH[2]}${BASH_REMATCH[1]}
  elif [ "$z" = $'\t\tXaver Zeller' ]; then
    tage+=("$tag")
  fi
done
[ ${#tage[@]} -gt 0 ] || fehler "Xaver Zeller serves nowhere in $plan"
for tag in "${tage[@]}"; do
  if [ "$tag" = 20270912 ] || { [ "$tag" -ge 20270918 ] && [ "$tag" -le 20270926 ]; }; then
    fehler "Xaver Zeller is planned on his excluded day $tag"
  fi
done

erfolg=true
echo "user journey under X passed in $((SECONDS - beginn)) s; Xaver Zeller serves on ${tage[*]}"
