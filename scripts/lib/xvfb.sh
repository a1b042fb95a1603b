# Shared by the scripts that run a program in a real window under Xvfb; sourced.
# The caller has a `fail MESSAGE` function and a folder of its own in `tmp`.

# Starts Xvfb with one screen of `size` (WIDTHxHEIGHTxDEPTH) on a display the
# server finds free, and waits until it answers; sets `xvfb` (its process) and
# DISPLAY. The server writes the display's number once it accepts connections;
# -noreset keeps it up between programs (by default it resets when its last
# client leaves, dropping whoever connects meanwhile).
start_xvfb() {
  local size=$1 display=""
  Xvfb -displayfd 3 -noreset -screen 0 "$size" 3>"$tmp/display" >"$tmp/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 300); do
    display=$(head -n1 "$tmp/display" 2>/dev/null || true)
    [ -n "$display" ] && break
    kill -0 "$xvfb" 2>/dev/null || fail "Xvfb did not start: $(tail -n 5 "$tmp/xvfb.log")"
    sleep 0.1
  done
  [ -n "$display" ] || fail "Xvfb gave no display within 30 s: $(tail -n 5 "$tmp/xvfb.log")"
  export DISPLAY=:$display
  for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  xdpyinfo >/dev/null 2>&1 || fail "the X display $DISPLAY started by Xvfb does not answer"
}

# Waits up to 30 s for the window titled `title` of the program `app` and
# gives it the focus; sets `win`.
find_window() {
  local title=$1
  win=""
  for _ in $(seq 300); do
    win=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n1 || true)
    [ -n "$win" ] && break
    kill -0 "$app" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$win" ] || fail "no $title window"
  # Keys go through the server's keyboard (XTEST) to the window with the focus,
  # as typed ones do.
  timeout 10 xdotool windowfocus --sync "$win" || fail "$title window did not take the focus"
}
