#!/usr/bin/env bash
# Starts each program's real window under Xvfb, types a few keys into it,
# checks from a screenshot that the main menu is shown and answers the keys,
# and ends it with its end item:
#   scripts/window-check.sh [OUTDIR [UNIT...]]   (all four programs by default)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/window-check}
# The programs to start: the normal build, or another (the sanitizer build).
bin=${COURSEWARE_BIN:-build/bin}
mkdir -p "$out"
shift || true
units=("$@")
[ ${#units[@]} -gt 0 ] || units=(varnet halvek dostrin sormin)
n=97
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
export DISPLAY=:$n
Xvfb "$DISPLAY" -screen 0 1920x1080x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
check() {
  local unit=$1 title=$2 end=$3
  "$bin/$unit" &
  app=$!
  win=""
  for _ in $(seq 100); do
    win=$(xdotool search --name "^$title\$" 2>/dev/null | head -n1 || true)
    [ -n "$win" ] && break
    sleep 0.1
  done
  [ -n "$win" ] || { echo "window-check: no $title window"; kill $app; exit 1; }
  sleep 1
  # A number out of range shows the menu again; typed digits echo on the way.
  xdotool key --window "$win" 9 Return
  sleep 0.7
  import -window root "$out/$unit-menu.png"
  # The menu panel (colour 10, black) fills most of the left half; the page is white.
  panel=$(convert "$out/$unit-menu.png" -crop 600x200+200+300 -format '%[fx:mean]' info:)
  page=$(convert "$out/$unit-menu.png" -crop 300x100+200+1000 -format '%[fx:mean]' info:)
  echo "window-check: $title panel mean $panel, page mean $page"
  awk -v p="$panel" -v q="$page" 'BEGIN { exit !(p < 0.3 && q > 0.9) }' || { echo "window-check: $title menu not shown"; kill $app; exit 1; }
  # The end item ends the program with status 0.
  # The window may be gone before the last key is released: that is the point.
  xdotool key --window "$win" "$end" Return 2>/dev/null || true
  for _ in $(seq 50); do kill -0 $app 2>/dev/null || break; sleep 0.1; done
  if kill -0 $app 2>/dev/null; then echo "window-check: $end did not end $title"; kill $app; exit 1; fi
  wait $app
  echo "window-check: $title ok"
}

for unit in "${units[@]}"; do
  case "$unit" in
    varnet) check varnet Varnet 7 ;;
    halvek) check halvek Halvek 5 ;;
    dostrin) check dostrin Dostrin 8 ;;
    sormin) check sormin Sormin 6 ;;
    *) echo "window-check: unknown program $unit"; exit 2 ;;
  esac
done
echo "window-check: ok"
