# Shared by the Wine tests that show windows: an X server of the test's own
# at 1280x800, windows found by their caption, keys and clicks through
# xdotool, and window_probe.exe to look inside a window. Sourced after
# wine_test_lib.sh; ctest sets WINDOW_PROBE.

readonly SCREEN_WIDTH=1280 SCREEN_HEIGHT=800

# Starts Xvfb on a free display and points Wine at it.
start_x_server() {
  local pipe display
  exec {pipe}< <(Xvfb -displayfd 1 -screen 0 "${SCREEN_WIDTH}x${SCREEN_HEIGHT}x24" -nolisten tcp \
    2>/dev/null & echo $!)
  read -r XVFB_PID <&"$pipe"
  read -r -t 30 display <&"$pipe" || { echo "Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$display"
}

# Every wait below waits for the event it needs, for as long as a loaded
# machine may take (Wine starting a program under two busy loops takes many
# seconds), never for a fixed time.
readonly WAIT_SECONDS=120

# Waits until a window with exactly this caption shows; prints its X id.
wait_for_box() {
  local pattern="^$(sed 's/[].[?*+^$()|\\]/\\&/g' <<<"$1")\$" id deadline=$((SECONDS + WAIT_SECONDS))
  while [ "$SECONDS" -lt "$deadline" ]; do
    id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -1)
    if [ -n "$id" ]; then
      sleep 0.5  # let Wine finish drawing it, for the pictures taken of it
      printf '%s' "$id"
      return 0
    fi
    sleep 0.2
  done
  return 1
}

# Waits until the window with this X id has gone from the screen.
wait_until_closed() {
  local deadline=$((SECONDS + WAIT_SECONDS))
  while [ "$SECONDS" -lt "$deadline" ]; do
    xdotool search --onlyvisible --name . 2>/dev/null | grep -qx "$1" || return 0
    sleep 0.2
  done
  return 1
}

# Waits until Wine has made the window with this caption the foreground one,
# with the keyboard focus in it. Mapping the window and giving it the X focus
# come first; a key that Wine reads before it has activated the window goes
# nowhere, which under load left a box waiting for an answer already sent.
wait_for_keyboard() {
  local deadline=$((SECONDS + WAIT_SECONDS))
  while [ "$SECONDS" -lt "$deadline" ]; do
    probe_window "$1" | grep -qx "keyboard 1" && return 0
    sleep 0.2
  done
  return 1
}

press_in_box() {
  local id=$1 caption
  shift
  caption=$(xdotool getwindowname "$id") || return 1
  xdotool windowfocus --sync "$id" && wait_for_keyboard "$caption" &&
    xdotool key --delay 100 "$@"
}

# Waits for a process started in the background; its exit code, or 124
# when it is still running after WAIT_SECONDS.
exit_code_of() {
  local deadline=$((SECONDS + WAIT_SECONDS))
  while [ "$SECONDS" -lt "$deadline" ]; do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.2
  done
  kill -0 "$1" 2>/dev/null && { kill "$1"; return 124; }
  wait "$1"
}

# What window_probe.exe tells of the window with this caption, optionally
# after resizing it to <width> <height> (see window_probe.cc for the lines).
probe_window() { wine "$WINDOW_PROBE" "$@" | tr -d '\r'; }

# From a probe: the line of the control with this class and id.
control_line() { awk -v class="$2" -v id="$3" '$1 == "control" && $2 == class && $3 == id' <<<"$1"; }

# Clicks the middle of a control given by its probe line.
click_control() {
  local line=$1
  read -r _ _ _ _ left top right bottom _ <<<"$line"
  xdotool mousemove --sync $(((left + right) / 2)) $(((top + bottom) / 2)) click 1
}

# Fails unless the rectangle "<left> <top> <right> <bottom>" lies within the
# outer one.
expect_inside() {
  local inner=$1 outer=$2 what=$3
  read -r l t r b <<<"$inner"
  read -r ol ot or ob <<<"$outer"
  [ "$l" -ge "$ol" ] && [ "$t" -ge "$ot" ] && [ "$r" -le "$or" ] && [ "$b" -le "$ob" ] &&
    [ "$l" -lt "$r" ] && [ "$t" -lt "$b" ] ||
    fail "$what ($inner) does not lie within ($outer)"
}
