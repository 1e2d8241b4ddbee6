#!/usr/bin/env bash
# zuleko.exe's message boxes under Wine, on an X server of the test's own,
# answered with keys through xdotool. Leaves a picture of the confirmation
# box in $SCREENSHOT (PNG) for a person to look at.
source "$(dirname "$0")/wine_test_lib.sh"

# Starts Xvfb on a free display and points Wine at it.
start_x_server() {
  local pipe display
  exec {pipe}< <(Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null & echo $!)
  read -r XVFB_PID <&"$pipe"
  read -r -t 30 display <&"$pipe" || { echo "Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$display"
}

# Waits until a box with exactly this caption shows; prints its window id.
wait_for_box() {
  local pattern="^$(sed 's/[].[?*+^$()|\\]/\\&/g' <<<"$1")\$" id
  for _ in $(seq 150); do
    id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -1)
    if [ -n "$id" ]; then
      sleep 0.5  # let Wine finish drawing it and take the keyboard
      printf '%s' "$id"
      return 0
    fi
    sleep 0.2
  done
  return 1
}

# Waits until the box with this window id has gone from the screen.
wait_until_closed() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name . 2>/dev/null | grep -qx "$1" || return 0
    sleep 0.2
  done
  return 1
}

press_in_box() {
  local id=$1
  shift
  xdotool windowfocus --sync "$id" && xdotool key --delay 100 "$@"
}

# Waits for a process started in the background; its exit code, or 124
# when it is still running after 20 seconds.
exit_code_of() {
  for _ in $(seq 100); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.2
  done
  kill -0 "$1" 2>/dev/null && { kill "$1"; return 124; }
  wait "$1"
}

readonly CONFIRM_CAPTION="Переименовать?"
readonly HELP_CAPTION="О программе ZuLeKo v0.2"

test_yes_renames_and_writes_the_undo_file() {
  local folder pid box
  folder=$(fresh_folder box-yes)
  touch "$folder/vesna-zima.mp3"
  zuleko_in "$folder" &
  pid=$!
  box=$(wait_for_box "$CONFIRM_CAPTION") || { fail "no confirmation box"; kill "$pid"; return; }
  import -window "$box" "$SCREENSHOT" || fail "no screenshot"
  press_in_box "$box" Return  # Yes is the default button
  exit_code_of "$pid"
  expect_equal "$?" 0 "exit code"
  expect_names "$folder" "Весна-Зима.mp3" "$UNDO_NAME"
}

test_no_renames_nothing_and_writes_no_undo_file() {
  local folder pid box
  folder=$(fresh_folder box-no)
  touch "$folder/vesna-zima.mp3"
  zuleko_in "$folder" &
  pid=$!
  box=$(wait_for_box "$CONFIRM_CAPTION") || { fail "no confirmation box"; kill "$pid"; return; }
  press_in_box "$box" Tab Return  # to No, and press it
  exit_code_of "$pid"
  expect_equal "$?" 0 "exit code"
  expect_names "$folder" vesna-zima.mp3
}

test_help_shows_two_boxes_one_after_the_other() {
  local folder pid box first_size second_size
  folder=$(fresh_folder box-help)
  touch "$folder/vesna-zima.mp3"
  zuleko_in "$folder" /silent /help &
  pid=$!
  box=$(wait_for_box "$HELP_CAPTION") || { fail "no first help box"; kill "$pid"; return; }
  first_size=$(xdotool getwindowgeometry "$box" | awk '/Geometry/ { print $2 }')
  press_in_box "$box" Return
  wait_until_closed "$box" || fail "the first help box stays"
  kill -0 "$pid" 2>/dev/null || fail "the program ended after the first help box"
  box=$(wait_for_box "$HELP_CAPTION") || { fail "no second help box"; kill "$pid"; return; }
  second_size=$(xdotool getwindowgeometry "$box" | awk '/Geometry/ { print $2 }')
  [ "$first_size" != "$second_size" ] || fail "the second box is the first one again ($first_size)"
  press_in_box "$box" Return
  exit_code_of "$pid"
  expect_equal "$?" 0 "exit code"
  expect_names "$folder" vesna-zima.mp3
}

start_x_server
run_tests $(grep -o "^test_[a-z0-9_]*" "$0")
