# shellcheck shell=bash
# Sourced by the tests that need an X display: start_xvfb starts a private
# Xvfb and points DISPLAY at it; stop_xvfb, which the caller's exit trap must
# run, stops it. Each test keeps its own scratch folder.

xvfb_pid=""

# Starts Xvfb on a display it picks itself; $1 is a folder for its files.
start_xvfb() {
  local folder=$1
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$folder/display" \
    >"$folder/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$folder/display" ] && break
    sleep 0.1
  done
  if [ ! -s "$folder/display" ]; then
    echo "Xvfb did not start"
    cat "$folder/xvfb.log"
    return 1
  fi
  DISPLAY=":$(cat "$folder/display")"
  export DISPLAY
  unset WAYLAND_DISPLAY
}

stop_xvfb() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=""
  fi
  return 0
}

# Waits up to 30 s for a visible window whose title matches the regular
# expression $1 and prints its id.
wait_for_window() {
  timeout 30 xdotool search --sync --onlyvisible --name "$1" | head -1
}

# Waits up to 10 s for the process $1 to end; returns its exit code, or 124
# when it is still running.
wait_for_end() {
  local pid=$1
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && return 124
  wait "$pid"
}
