#!/usr/bin/env bash
# zuleko.exe's message boxes under Wine, on an X server of the test's own,
# answered with keys through xdotool. Leaves a picture of the confirmation
# box in $SCREENSHOT (PNG) for a person to look at.
source "$(dirname "$0")/wine_test_lib.sh"
source "$(dirname "$0")/x_server_lib.sh"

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

test_help_shows_three_boxes_one_after_the_other_the_last_of_the_added_options() {
  local folder pid box first_size second_size probe text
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
  wait_until_closed "$box" || fail "the second help box stays"
  box=$(wait_for_box "$HELP_CAPTION") || { fail "no third help box"; kill "$pid"; return; }
  probe=$(probe_window "$HELP_CAPTION")
  import -window root "$SCREENSHOT_DIR/help-added-options.png" || fail "no screenshot"
  # The message box's text, line by line, as its static control holds it.
  text=$(awk '$1 == "control" && $2 == "Static" && $9 > 100' <<<"$probe" | cut -d' ' -f10-
    awk '$1 == "line"' <<<"$probe" | cut -d' ' -f3-)
  expect_equal "$(head -n 1 <<<"$text")" "   Поиск в подпапках есть, но только по" \
    "the third box's first line"
  local option
  for option in /smart /subdirs /dirnames; do
    grep -q "^$option\($\|"$'\t'"\)" <<<"$text" || fail "the third box does not name $option: $text"
  done
  press_in_box "$box" Return
  exit_code_of "$pid"
  expect_equal "$?" 0 "exit code"
  expect_names "$folder" vesna-zima.mp3
}

start_x_server
run_tests $(grep -o "^test_[a-z0-9_]*" "$0")
