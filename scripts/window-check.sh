#!/usr/bin/env bash
# Starts each program's real window under Xvfb, types a few keys into it,
# checks from a screenshot that the main menu is shown and answers the keys,
# and ends it with its end item:
#   scripts/window-check.sh [OUTDIR [UNIT...]]   (all four programs by default)
# Several checks may run at once, and on a busy machine: each has its own
# server on a display the server picks itself.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/window-check}
# The programs to start: the normal build, or another (the sanitizer build).
bin=${COURSEWARE_BIN:-build/bin}
mkdir -p "$out"
shift || true
units=("$@")
[ ${#units[@]} -gt 0 ] || units=(varnet halvek dostrin sormin)
fail() {
  echo "window-check: $*"
  exit 1
}

# The server writes the number of the display it found free once it accepts
# connections; -noreset keeps it up between the programs (by default it resets
# when its last client leaves, dropping whoever connects meanwhile).
tmp=$(mktemp -d)
xvfb=""
app=""
cleanup() {
  [ -z "$app" ] || kill "$app" 2>/dev/null || true
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
Xvfb -displayfd 3 -noreset -screen 0 1920x1080x24 3>"$tmp/display" >"$out/xvfb.log" 2>&1 &
xvfb=$!
display=""
for _ in $(seq 300); do
  display=$(head -n1 "$tmp/display" 2>/dev/null || true)
  [ -n "$display" ] && break
  kill -0 "$xvfb" 2>/dev/null || fail "Xvfb did not start: $(tail -n 5 "$out/xvfb.log")"
  sleep 0.1
done
[ -n "$display" ] || fail "Xvfb gave no display within 30 s: $(tail -n 5 "$out/xvfb.log")"
export DISPLAY=:$display
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo >/dev/null 2>&1 || fail "the X display $DISPLAY started by Xvfb does not answer"

# Waits up to 20 s until the screen shows the menu: its panel (colour 10,
# black) fills most of the left half and the page below is white.
menu_shown() {
  local unit=$1 title=$2 panel page
  for _ in $(seq 40); do
    import -window root "$out/$unit-menu.png"
    panel=$(convert "$out/$unit-menu.png" -crop 600x200+200+300 -format '%[fx:mean]' info:)
    page=$(convert "$out/$unit-menu.png" -crop 300x100+200+1000 -format '%[fx:mean]' info:)
    if awk -v p="$panel" -v q="$page" 'BEGIN { exit !(p < 0.3 && q > 0.9) }'; then
      echo "window-check: $title panel mean $panel, page mean $page"
      return 0
    fi
    sleep 0.5
  done
  echo "window-check: $title panel mean $panel, page mean $page"
  return 1
}

check() {
  local unit=$1 title=$2 end=$3 win=""
  "$bin/$unit" &
  app=$!
  for _ in $(seq 300); do
    win=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n1 || true)
    [ -n "$win" ] && break
    kill -0 "$app" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$win" ] || fail "no $title window"
  # Keys go through the server's keyboard (XTEST) to the window with the focus,
  # as typed ones do: press and release both arrive, whoever runs next.
  timeout 10 xdotool windowfocus --sync "$win" || fail "$title window did not take the focus"
  # A number out of range shows the menu again; typed digits echo on the way.
  xdotool key 9 Return
  menu_shown "$unit" "$title" || fail "$title menu not shown"
  # The end item ends the program with status 0 (a key lost on the way would
  # leave it waiting with a number out of range).
  xdotool key "$end" Return
  for _ in $(seq 200); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$app" 2>/dev/null && fail "$end did not end $title"
  local status=0
  wait "$app" || status=$?
  app=""
  [ "$status" -eq 0 ] || fail "$title ended with status $status"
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
