#!/usr/bin/env bash
# Starts the real Varnet window under Xvfb, types a few keys into it and checks
# from a screenshot that the main menu is shown and answers the keys.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/window-check}
# The programs to start: the normal build, or another (the sanitizer build).
bin=${2:-build/bin}
mkdir -p "$out"
n=97
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
export DISPLAY=:$n
Xvfb "$DISPLAY" -screen 0 1920x1080x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
"$bin/varnet" &
app=$!
win=""
for _ in $(seq 100); do
  win=$(xdotool search --name '^Varnet$' 2>/dev/null | head -n1 || true)
  [ -n "$win" ] && break
  sleep 0.1
done
[ -n "$win" ] || { echo "window-check: no Varnet window"; kill $app; exit 1; }
sleep 1
# A number out of range shows the menu again; typed digits echo on the way.
xdotool key --window "$win" 9 Return
sleep 0.7
import -window root "$out/menu.png"
# The menu panel (colour 10, black) fills most of the left half; the page is white.
panel=$(convert "$out/menu.png" -crop 600x200+200+300 -format '%[fx:mean]' info:)
page=$(convert "$out/menu.png" -crop 300x100+200+1000 -format '%[fx:mean]' info:)
echo "window-check: panel mean $panel, page mean $page"
awk -v p="$panel" -v q="$page" 'BEGIN { exit !(p < 0.3 && q > 0.9) }' || { echo "window-check: menu not shown"; kill $app; exit 1; }
# 7 ends the program with status 0.
# The window may be gone before the last key is released: that is the point.
xdotool key --window "$win" 7 Return 2>/dev/null || true
for _ in $(seq 50); do kill -0 $app 2>/dev/null || break; sleep 0.1; done
if kill -0 $app 2>/dev/null; then echo "window-check: 7 did not end the program"; kill $app; exit 1; fi
wait $app
echo "window-check: ok"
