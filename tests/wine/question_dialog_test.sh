#!/usr/bin/env bash
# Which window asks "Переименовать?" under Wine on a 1280x800 screen: a list
# that fits is asked in the system's message box as ever; a long one in the
# program's own dialog, which lies wholly on the screen, scrolls, can be
# resized, and answers as the message box would. Leaves a picture of the
# screen with the dialog in $QUESTION_SCREENSHOT (PNG).
source "$(dirname "$0")/wine_test_lib.sh"
source "$(dirname "$0")/x_server_lib.sh"

# Fills a folder with this many transliterated track names.
make_tracks() {
  local folder=$1 count=$2
  (cd "$folder" && seq -f "vesna-zima-%04g.mp3" "$count" | xargs touch)
}

# The number of UTF-16 units in a UTF-8 text, as a window counts its text.
utf16_length() { printf '%s' "$1" | iconv -f UTF-8 -t UTF-16LE | wc -c | awk '{ print $1 / 2 }'; }

# Starts a run on the folder, given by its path, in the background; waits for
# its question and probes it. Sets run_pid, box and probe.
ask_about() {
  local folder=$1
  zuleko_in "$folder" "$(windows_path "$folder")" &
  run_pid=$!
  box=$(wait_for_box "$CONFIRM_CAPTION") || { fail "no question"; return 1; }
  probe=$(probe_window "$CONFIRM_CAPTION") || { fail "no probe: $probe"; return 1; }
}

rect_of() { awk -v what="$1" '$1 == what { print $2, $3, $4, $5 }' <<<"$probe"; }
control_rect() { control_line "$probe" "$1" "$2" | awk '{ print $5, $6, $7, $8 }'; }

test_a_long_list_is_asked_in_a_window_that_lies_on_the_screen() {
  local folder line area window
  folder=$(fresh_folder long-no)
  make_tracks "$folder" 2000
  ask_about "$folder" || return
  import -window root "$QUESTION_SCREENSHOT" || fail "no screenshot"
  echo "$probe" | grep -v '^control Edit' >&2

  area=$(rect_of area)
  window=$(rect_of window)
  expect_equal "$area" "0 0 $SCREEN_WIDTH $SCREEN_HEIGHT" "the work area"
  expect_inside "$window" "$area" "the window"
  expect_inside "$(control_rect Button 6)" "$window" "the Yes button"
  expect_inside "$(control_rect Button 7)" "$window" "the No button"
  expect_equal "$(control_line "$probe" Button 6 | awk '{ print $4, $10 }')" "1 &Да" "the Yes button"
  expect_equal "$(control_line "$probe" Button 7 | awk '{ print $4, $10 }')" "1 &Нет" "the No button"
  # The whole list, every line ending in CR LF, in the text box.
  line="$(windows_path "$folder" | tr 'A-Z' 'a-z')\\vesna-zima-0001.mp3="
  line+="$(windows_path "$folder" | tr 'A-Z' 'a-z')\\Весна-Зима-0001.mp3"
  expect_equal "$(control_line "$probe" Edit 102 | cut -d' ' -f10-)" "$line" "the first line"
  expect_equal "$(control_line "$probe" Edit 102 | awk '{ print $4, $9 }')" \
    "1 $((2000 * ($(utf16_length "$line") + 2)))" "the text's length"
  expect_inside "$(control_rect Edit 102)" "$window" "the text box"

  press_in_box "$box" Escape
  exit_code_of "$run_pid"
  expect_equal "$?" 0 "exit code"
  expect_equal "$(names_in "$folder" | grep -c '^vesna-zima-')" 2000 "files left as they were"
  [ ! -e "$folder/$UNDO_NAME" ] || fail "an undo file was written"
}

test_the_yes_button_renames_every_file() {
  local folder
  folder=$(fresh_folder long-yes)
  make_tracks "$folder" 2000
  ask_about "$folder" || return
  click_control "$(control_line "$probe" Button 6)"
  exit_code_of "$run_pid"
  expect_equal "$?" 0 "exit code"
  expect_equal "$(names_in "$folder" | grep -c '^Весна-Зима-')" 2000 "renamed files"
  expect_equal "$(tr -cd '\n' <"$folder/$UNDO_NAME" | wc -c)" 2000 "lines of the undo file"
}

test_the_window_follows_its_size_and_enter_answers_yes() {
  local folder window yes no text
  folder=$(fresh_folder long-resized)
  make_tracks "$folder" 100
  ask_about "$folder" || return
  control_line "$probe" Edit 102 | grep -q . || { fail "no dialog for 100 files"; return; }

  probe=$(probe_window "$CONFIRM_CAPTION" 700 500)
  window=$(rect_of window)
  read -r l t r b <<<"$window"
  expect_equal "$((r - l)) $((b - t))" "700 500" "the size given"
  yes=$(control_rect Button 6) no=$(control_rect Button 7) text=$(control_rect Edit 102)
  expect_inside "$yes" "$window" "the Yes button"
  expect_inside "$no" "$window" "the No button"
  # The buttons keep to the bottom right, the text box fills the rest.
  read -r _ yes_top yes_right _ <<<"$yes"
  read -r no_left _ no_right no_bottom <<<"$no"
  read -r _ _ text_right text_bottom <<<"$text"
  [ "$yes_right" -lt "$no_left" ] || fail "the buttons overlap: $yes / $no"
  [ "$text_bottom" -lt "$yes_top" ] || fail "the text box runs into the buttons: $text / $yes"
  [ $((r - no_right)) -lt 30 ] && [ $((b - no_bottom)) -lt 30 ] ||
    fail "the No button ($no) is not at the bottom right of the window ($window)"
  [ $((r - text_right)) -lt 30 ] || fail "the text box ($text) does not fill the window ($window)"

  # Never smaller than the template, which still shows every control.
  probe=$(probe_window "$CONFIRM_CAPTION" 100 100)
  read -r l t r b <<<"$(rect_of window)"
  [ $((r - l)) -gt 300 ] && [ $((b - t)) -gt 150 ] || fail "shrunk to $((r - l))x$((b - t))"
  expect_inside "$(control_rect Button 7)" "$(rect_of window)" "the No button of the least window"

  press_in_box "$box" Return
  exit_code_of "$run_pid"
  expect_equal "$?" 0 "exit code"
  expect_equal "$(names_in "$folder" | grep -c '^Весна-Зима-')" 100 "renamed files"
}

test_whichever_window_asks_it_lies_on_the_screen_with_both_buttons() {
  local case count name folder window
  # Around the point where the message box gives way to the dialog: long
  # lines that a message box wraps into several rows, breaking paths without
  # a blank anywhere, and lines with blanks.
  for case in "10 vesna-zima-%04d.mp3" "14 vesna-zima-%04d.mp3" "9 DDT - Osen' v gorode %d.mp3"; do
    read -r count name <<<"$case"
    folder=$(fresh_folder "edge-$count")
    (cd "$folder" && for i in $(seq "$count"); do touch "$(printf "$name" "$i")"; done)
    ask_about "$folder" || return
    window=$(rect_of window)
    echo "$count files: window $window, $(grep -c '^control Edit' <<<"$probe") text box" >&2
    expect_inside "$window" "$(rect_of area)" "the window for $count files"
    expect_inside "$(control_rect Button 6)" "$window" "the Yes button for $count files"
    expect_inside "$(control_rect Button 7)" "$window" "the No button for $count files"
    press_in_box "$box" Tab Return  # to No, and press it, in either window
    exit_code_of "$run_pid"
    expect_equal "$?" 0 "exit code for $count files"
  done
}

test_a_short_list_is_still_asked_in_a_message_box() {
  local folder window
  folder=$(fresh_folder short)
  make_tracks "$folder" 3
  ask_about "$folder" || return
  echo "$probe" >&2
  window=$(rect_of window)
  expect_equal "$(awk '$1 == "window" { print $6 }' <<<"$probe")" "#32770" "the window's class"
  ! grep -q '^control Edit' <<<"$probe" || fail "a text box in the message box"
  grep -q "^control Static .*vesna-zima-0001.mp3=" <<<"$probe" || fail "no list in the box"
  expect_inside "$window" "$(rect_of area)" "the box"
  read -r l t r b <<<"$window"
  [ $((b - t)) -lt 400 ] || fail "a box $((r - l))x$((b - t)) for three lines"
  press_in_box "$box" Tab Return  # to No, and press it
  exit_code_of "$run_pid"
  expect_equal "$?" 0 "exit code"
  expect_equal "$(names_in "$folder" | grep -c '^vesna-zima-')" 3 "files left as they were"
}

start_x_server
run_tests $(grep -o "^test_[a-z0-9_]*" "$0")
