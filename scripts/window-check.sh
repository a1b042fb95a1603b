#!/usr/bin/env bash
# Starts each program's real window under Xvfb, types a few keys into it,
# checks from a screenshot that the main menu is shown and answers the keys,
# checks that a digit typed into a blinking number field and a resize of the
# window leave the prompt line as the replay tool draws it, and ends the
# program with its end item:
#   scripts/window-check.sh [OUTDIR [UNIT...]]   (all four programs by default)
# Several checks may run at once, and on a busy machine: each has its own
# server on a display the server picks itself, works in its own folder, and
# puts its pictures in OUTDIR only whole (by a rename), so checks sharing
# OUTDIR never read each other's half-written pictures.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/window-check}
# The programs to start: the normal build, or another (the sanitizer build).
bin=${COURSEWARE_BIN:-build/bin}
mkdir -p "$out"
shift || true
units=("$@")
[ ${#units[@]} -gt 0 ] || units=(varnet halvek dostrin sormin)

tmp=$(mktemp -d)
xvfb=""
app=""
cleanup() {
  if [ -n "$app" ]; then
    kill "$app" 2>/dev/null || true
    wait "$app" 2>/dev/null || true
  fi
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
# shellcheck source=scripts/lib/xvfb.sh
. scripts/lib/xvfb.sh
# Copies a file of this run to OUTDIR in one rename.
publish() {
  local name
  for name in "$@"; do
    [ -e "$tmp/$name" ] || continue
    cp "$tmp/$name" "$out/.$name.$$"
    mv -f "$out/.$name.$$" "$out/$name"
  done
}
fail() {
  echo "window-check: $*"
  publish xvfb.log
  exit 1
}

# At the screen's own size (1440 x 900) the window shows the screen pixel for
# pixel, as the replay tool draws it.
start_xvfb 1440x900x24

# Waits up to 20 s until the screen shows the menu: its panel (colour 10,
# black) fills most of the left half and the page below is white.
menu_shown() {
  local unit=$1 title=$2 panel page shot="$tmp/$1-menu.png"
  for _ in $(seq 40); do
    import -window root "$shot"
    panel=$(convert "$shot" -crop 600x200+200+300 -format '%[fx:mean]' info:)
    page=$(convert "$shot" -crop 300x100+200+780 -format '%[fx:mean]' info:)
    if awk -v p="$panel" -v q="$page" 'BEGIN { exit !(p < 0.3 && q > 0.9) }'; then
      echo "window-check: $title panel mean $panel, page mean $page"
      publish "$unit-menu.png"
      return 0
    fi
    sleep 0.5
  done
  echo "window-check: $title panel mean $panel, page mean $page"
  publish "$unit-menu.png"
  return 1
}

# The keys typed so far, as the replay tool reads them (\n Enter, \b Backspace).
keys=""
# Types keys given as the replay tool reads them, through the server's keyboard
# (XTEST) to the window with the focus, as typed ones do.
type_keys() {
  local script=$1 i c names=()
  for ((i = 0; i < ${#script}; i++)); do
    c=${script:i:1}
    if [ "$c" = "\\" ]; then
      i=$((i + 1))
      case ${script:i:1} in
        n) names+=(Return) ;;
        b) names+=(BackSpace) ;;
        *) fail "no key for \\${script:i:1}" ;;
      esac
    else
      names+=("$c")
    fi
  done
  xdotool key "${names[@]}"
  keys+=$script
}

# The prompt line: the number field stands there at the same place at every
# prompt, with the prompt's text or a sub-menu's items. (Above it a lesson may
# draw a figure the program chose at random.) The field's cursor, a red dot,
# blinks after the last digit: masks paint over where it may be.
prompt_line=(-crop 1440x100+0+612 +repage)
empty_field_cursor=(-fill white -draw 'rectangle 1056,644 1092,668')
cursor_after_digit=(-fill white -draw 'rectangle 1072,644 1092,668')
# Whether the prompt line on the screen, masked, is the replay tool's picture
# of the keys typed so far, masked the same: within `polls` tries. Sets `differ`.
screen_is_replay() {
  local name=$1 polls=$2 mask=("${@:3}")
  "$bin/courseware-replay" "$unit" --keys "$keys" --png "$tmp/$name-replay.png"
  convert "$tmp/$name-replay.png" "${mask[@]}" "${prompt_line[@]}" "$tmp/replay-line.png"
  for _ in $(seq "$polls"); do
    import -window root "$tmp/$name.png"
    convert "$tmp/$name.png" "${mask[@]}" "${prompt_line[@]}" "$tmp/shot-line.png"
    differ=$(compare -metric AE -fuzz 5% "$tmp/shot-line.png" "$tmp/replay-line.png" "$tmp/$name-diff.png" 2>&1 ||
      true)
    [ "$differ" = 0 ] && return 0
    sleep 0.2
  done
  return 1
}

# Clears the number field (its cursor, a red dot drawn and erased every
# 250 ms, starts afresh), waits `wait` seconds, types a digit and sizes the
# window down and back: the prompt line, redrawn from what the renderer kept,
# must be the replay tool's picture of the same keys. What is kept of the
# blinking dot has depended on how many blinks came before the digit, in a
# cycle of 1 s: waits of 0.75 s and 0.25 s type in either half of it.
field_after_resize() {
  local where=$1 wait=$2 before="$unit-${1// /-}"
  local name="$before-resized"
  if ! screen_is_replay "$before" 60 "${empty_field_cursor[@]}"; then
    publish "$before.png" "$before-replay.png" "$before-diff.png"
    fail "$title $where: the prompt line is not the replay tool's picture before typing ($differ pixels differ," \
      "see $out/$before.png)"
  fi
  type_keys '\b'
  sleep "$wait"
  type_keys 1
  xdotool windowsize --sync "$win" 1000 700
  xdotool windowsize --sync "$win" 1440 900
  if ! screen_is_replay "$name" 20 "${cursor_after_digit[@]}"; then
    publish "$name.png" "$name-replay.png" "$name-diff.png"
    fail "$title $where: after a digit and a resize the prompt line is not the replay tool's picture" \
      "($differ pixels differ, see $out/$name.png)"
  fi
  echo "window-check: $title $where: a digit after $wait s of blinking and a resize: as the replay tool draws it"
}

check() {
  unit=$1 title=$2
  local end=$3 geometry status=0
  keys=""
  win=""
  "$bin/$unit" &
  app=$!
  find_window "$title"
  # With no window manager the window is made at the screen's size.
  geometry=$(xwininfo -id "$win" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
  [ "$geometry" = 1440x900 ] || fail "the $title window is $geometry, not the screen's 1440x900"
  field_after_resize "main menu" 0.75
  # A number out of range shows the menu again; typed digits echo on the way.
  type_keys '\b9\n'
  menu_shown "$unit" "$title" || fail "$title menu not shown"
  # Halvek's first item leads to a sub-menu and its first lesson to a
  # next-step prompt soon; its end item goes back to the main menu.
  if [ "$unit" = halvek ]; then
    type_keys '1\n'
    field_after_resize "sub-menu" 0.25
    type_keys '\b1\nxxx'
    field_after_resize "next-step prompt" 0.75
    type_keys '\n7\n'
  fi
  # The end item ends the program with status 0 (a key lost on the way would
  # leave it waiting with a number out of range).
  type_keys "$end\\n"
  for _ in $(seq 200); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$app" 2>/dev/null && fail "$end did not end $title"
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
publish xvfb.log
echo "window-check: ok"
