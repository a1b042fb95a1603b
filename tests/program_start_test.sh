#!/usr/bin/env bash
# A program that cannot start says why and ends with status 1: a display that
# cannot be opened is named, a video driver asked for that fails is named as
# the cause, a display that cannot be drawn on is no silent blank window, a
# missing font names the package to install. The cases on a running display
# need Xvfb; without it they are skipped (status 77) after the others pass.
set -euo pipefail
program=$1
out=$(mktemp -d)
servers=()
cleanup() {
  for s in "${servers[@]}"; do kill "$s" 2>/dev/null || true; done
  rm -rf "$out"
}
trap cleanup EXIT

# Runs the program in `env` with the given settings; sets rc and msg. A window
# that opens after all is ended by the timeout (status 124).
run() {
  set +e
  msg=$(env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$@" timeout 20 "$program" 2>&1)
  rc=$?
  set -e
}
# Expects status 1 and a message holding `want`; `case` names the case.
expect() {
  local case=$1 want=$2
  [ "$rc" -eq 1 ] || { echo "$case: status $rc, not 1 ($msg)"; exit 1; }
  [[ "$msg" == *"$want"* ]] || { echo "$case: message does not say \"$want\": $msg"; exit 1; }
}

n=77
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
run DISPLAY=":$n"
expect "display :$n" "the X display :$n (DISPLAY) could not be opened"
run -u DISPLAY
expect "no display" "no display (set DISPLAY or WAYLAND_DISPLAY)"
# A video driver SDL does not have: SDL's own reason follows.
run DISPLAY=":$n" SDL_VIDEODRIVER=nosuchdriver
expect "SDL_VIDEODRIVER=nosuchdriver" "(SDL: nosuchdriver not available)"
cat >"$out/nofonts.conf" <<XML
<?xml version="1.0"?>
<fontconfig><cachedir>$out/fc-cache</cachedir></fontconfig>
XML
run FONTCONFIG_FILE="$out/nofonts.conf" DISPLAY=":$n"
expect "missing font" "missing font"
[[ "$msg" == *"install the Debian package"* ]] || { echo "no install hint: $msg"; exit 1; }

if ! command -v Xvfb >/dev/null; then
  echo "program start: ok without the cases on a running display (no Xvfb)"
  exit 77
fi
# Starts Xvfb at `depth` bits on a display it picks; sets `display`.
start_xvfb() {
  local depth=$1 file="$out/display-$1"
  Xvfb -displayfd 3 -screen 0 "1024x768x$depth" 3>"$file" >"$out/xvfb-$depth.log" 2>&1 &
  servers+=($!)
  display=""
  for _ in $(seq 300); do
    display=$(head -n1 "$file" 2>/dev/null || true)
    [ -n "$display" ] && return 0
    sleep 0.1
  done
  echo "Xvfb at $depth bits gave no display: $(tail -n 5 "$out/xvfb-$depth.log")"
  exit 1
}

# With a working X display, a video driver asked for is the cause, not the display.
start_xvfb 24
asked="asked for by SDL_VIDEODRIVER"
drivers=(
  "nosuchdriver|could not be started (SDL: nosuchdriver not available)"
  "wayland|could not be started (SDL: "
  "KMSDRM|"
  "dummy|shows no window"
  "offscreen|shows no window"
)
for row in "${drivers[@]}"; do
  driver=${row%%|*}
  run DISPLAY=":$display" SDL_VIDEODRIVER="$driver"
  expect "SDL_VIDEODRIVER=$driver" "cannot open a window: the video driver '$driver' $asked ${row#*|}"
  [[ "$msg" != *"X display"* ]] || { echo "SDL_VIDEODRIVER=$driver: blames the working display: $msg"; exit 1; }
done

# An 8-bit display: SDL has no surface to draw the window with.
start_xvfb 8
run DISPLAY=":$display"
expect "8-bit display" "cannot draw in the window on the X display :$display (DISPLAY) (SDL: "
echo "program start: ok"
