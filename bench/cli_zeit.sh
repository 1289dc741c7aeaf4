#!/usr/bin/env bash
# Wall time of "pradilon-cli plan" on the stress year, best of five runs, each on a fresh copy of
# the file (the run saves into it and keeps the old one as .bak).
#   cli_zeit.sh [build-dir]   (default build-rel, a RelWithDebInfo build)
#   PRADILON_CLI=/path/to/pradilon-cli cli_zeit.sh   times another build of the tool on the same file
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$top/build-rel}
cli=${PRADILON_CLI:-$dir/cli/pradilon-cli}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$dir/bench/pradilon-stressdatei" "$tmp/stress.prd"
best=
for i in 1 2 3 4 5; do
  cp "$tmp/stress.prd" "$tmp/lauf.prd"
  rm -f "$tmp/lauf.prd.bak"
  start=$(date +%s%N)
  "$cli" plan "$tmp/lauf.prd" 01.01.2028 31.12.2028 --seed 7 >/dev/null 2>&1
  ende=$(date +%s%N)
  us=$(( (ende - start) / 1000 ))
  echo "run $i: $((us / 1000)).$(printf %03d $((us % 1000))) ms"
  if [ -z "$best" ] || [ "$us" -lt "$best" ]; then best=$us; fi
done
echo "best of five: $((best / 1000)).$(printf %03d $((best % 1000))) ms"
