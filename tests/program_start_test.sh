#!/usr/bin/env bash
# A program that cannot start says why and ends with status 1: a display that
# cannot be opened is named, a missing font names the package to install.
set -euo pipefail
program=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
n=77
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
set +e; msg=$(env -u WAYLAND_DISPLAY DISPLAY=":$n" "$program" 2>&1); rc=$?; set -e
[ "$rc" -eq 1 ] || { echo "display :$n gave $rc"; exit 1; }
[[ "$msg" == *"the X display :$n (DISPLAY) could not be opened"* ]] || { echo "display not named: $msg"; exit 1; }
# A video driver SDL does not have: SDL's own reason follows.
set +e; msg=$(env -u WAYLAND_DISPLAY DISPLAY=":$n" SDL_VIDEODRIVER=nosuchdriver "$program" 2>&1); rc=$?; set -e
[ "$rc" -eq 1 ] || { echo "SDL_VIDEODRIVER=nosuchdriver gave $rc"; exit 1; }
[[ "$msg" == *"(SDL: nosuchdriver not available)"* ]] || { echo "SDL's reason missing: $msg"; exit 1; }
set +e; msg=$(env -u WAYLAND_DISPLAY -u DISPLAY "$program" 2>&1); rc=$?; set -e
[ "$rc" -eq 1 ] || { echo "no display gave $rc"; exit 1; }
[[ "$msg" == *"no display (set DISPLAY or WAYLAND_DISPLAY)"* ]] || { echo "no display: $msg"; exit 1; }
cat >"$out/nofonts.conf" <<XML
<?xml version="1.0"?>
<fontconfig><cachedir>$out/fc-cache</cachedir></fontconfig>
XML
set +e; msg=$(FONTCONFIG_FILE="$out/nofonts.conf" DISPLAY=":$n" "$program" 2>&1); rc=$?; set -e
[ "$rc" -eq 1 ] || { echo "missing font gave $rc"; exit 1; }
[[ "$msg" == *"missing font"*"install the Debian package"* ]] || { echo "no install hint: $msg"; exit 1; }
echo "program start: ok"
