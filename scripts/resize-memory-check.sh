#!/usr/bin/env bash
# Drags a program's window through many sizes under Xvfb and checks that it then
# holds about what it held before at the same size:
#   scripts/resize-memory-check.sh [UNIT [WIDTHxHEIGHT]]   (varnet at 1920x1080 by default)
# The window's corner goes from the full screen to half its width and back in
# 10-pixel steps, then to 500 random sizes and back to the full screen; the
# resident memory (VmRSS) after each must be within 4 MiB of the start's. Prints
# the figures, and the CPU time the program takes idle afterwards.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${COURSEWARE_BIN:-build/bin}
unit=${1:-varnet}
size=${2:-1920x1080}
W=${size%x*}
H=${size#*x}
case "$unit" in
  varnet) title=Varnet ;;
  halvek) title=Halvek ;;
  dostrin) title=Dostrin ;;
  sormin) title=Sormin ;;
  *) echo "resize-memory-check: unknown program $unit"; exit 2 ;;
esac
fail() {
  echo "resize-memory-check: $*"
  exit 1
}

tmp=$(mktemp -d)
xvfb=""
app=""
cleanup() {
  [ -z "$app" ] || kill "$app" 2>/dev/null || true
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
# shellcheck source=scripts/lib/xvfb.sh
. scripts/lib/xvfb.sh
start_xvfb "${W}x${H}x24"

"$bin/$unit" &
app=$!
find_window "$title"
# Into the first lesson, a few steps on, so the screen holds text and figures.
for keys in "1 Return" "1 Return" Return Return Return Return; do
  # shellcheck disable=SC2086
  xdotool key $keys
  sleep 0.5
done
sleep 1

rss_kib() { awk '/^VmRSS/ {print $2}' "/proc/$app/status"; }
# No window manager runs: the size asked for is the size the window gets.
resize() {
  xdotool windowsize "$win" "$1" "$2"
  sleep 0.02
}
settle() { sleep 2; }

start=$(rss_kib)
echo "resize-memory-check: $title at ${W}x${H}: $start KiB at the start"
status=0
check() {
  local what=$1 now
  now=$(rss_kib)
  echo "resize-memory-check: $now KiB after $what ($(((now - start) / 1024)) MiB more)"
  [ $((now - start)) -le 4096 ] || status=1
}

lowW=$((W / 2))
lowH=$((H * 600 / 1080))
steps=$(((W - lowW) / 10))
for i in $(seq 0 "$steps") $(seq "$steps" -1 0); do
  h=$((H - 10 * i))
  [ "$h" -lt "$lowH" ] && h=$lowH
  resize $((W - 10 * i)) "$h"
done
settle
check "a drag to ${lowW}x${lowH} and back in 10-pixel steps"

RANDOM=1
for _ in $(seq 500); do
  resize $((lowW / 2 + RANDOM % (W - lowW / 2))) $((lowH / 2 + RANDOM % (H - lowH / 2)))
done
resize "$W" "$H"
settle
check "500 random sizes and back"

t0=$(awk '{print $14 + $15}' "/proc/$app/stat")
sleep 5
t1=$(awk '{print $14 + $15}' "/proc/$app/stat")
echo "resize-memory-check: $((t1 - t0)) clock ticks of CPU in 5 s idle afterwards"
[ $((t1 - t0)) -le 50 ] || status=1
import -window root "$tmp/after.png"
mkdir -p build
cp "$tmp/after.png" "build/resize-memory-$unit-${W}x${H}.png"
echo "resize-memory-check: the screen afterwards is in build/resize-memory-$unit-${W}x${H}.png"

kill "$app" 2>/dev/null || true
wait "$app" 2>/dev/null || true
app=""
[ $status -eq 0 ] || fail "more than 4 MiB held after resizes, or busy when idle"
echo "resize-memory-check: ok"
