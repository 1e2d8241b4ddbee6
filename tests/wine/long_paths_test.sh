#!/usr/bin/env bash
# zuleko.exe under Wine in a folder whose path is over 300 characters long,
# every folder name in it 50 characters or more: a folder argument and a
# file argument, a silent and an asking run, a rename that changes letter
# case alone, the folder lock held by an asking run, and the undo back.
source "$(dirname "$0")/wine_test_lib.sh"
source "$(dirname "$0")/x_server_lib.sh"

# Makes the long folder under a fresh work folder; prints its Unix path.
long_folder() {
  local long n
  long=$(fresh_folder "$1")
  for n in 1 2 3 4 5; do long+="/a folder whose name is longer than fifty characters $n"; done
  mkdir -p "$long" && printf '%s' "$long"
}

test_a_silent_folder_run_renames_also_letter_case_and_the_undo_gives_all_back() {
  local long w before
  long=$(long_folder long-silent)
  w=$(windows_path "$long")
  [ ${#w} -gt 300 ] || fail "the folder path is only ${#w} characters"
  touch "$long/vesna-zima.mp3" "$long/noch' i den'.mp3" "$long/qw.mp3"
  before=$(names_in "$long")

  zuleko_in "$WINE_HOME" /silent "$w"
  expect_equal "$?" 0 "exit code of the renaming run"
  # qw.mp3 changes its letter case alone: Qw.Mp3.
  expect_names "$long" "Весна-Зима.mp3" "Ночь и день.Mp3" Qw.Mp3 "$UNDO_NAME"
  expect_equal "$(grep -c . "$long/$UNDO_NAME")" 3 "lines of the undo file"

  zuleko_in "$WINE_HOME" /silent /nocap "$w\\$UNDO_NAME"
  expect_equal "$?" 0 "exit code of the undo run"
  expect_equal "$(names_in "$long" | grep -vx "$UNDO_NAME")" "$before" "names after the undo"
}

test_an_asking_file_run_holds_the_folder_and_its_undo_asks_too() {
  local long w pid box
  long=$(long_folder long-asking)
  w=$(windows_path "$long")
  touch "$long/qw.mp3" "$long/zima.mp3"

  zuleko_in "$WINE_HOME" "$w\\qw.mp3" &
  pid=$!
  box=$(wait_for_box "$CONFIRM_CAPTION") || { fail "no question"; kill "$pid"; return; }
  # While it asks, the folder is held: another run there renames nothing.
  zuleko_in "$WINE_HOME" /silent "$w"
  expect_equal "$?" 0 "exit code of the run kept out"
  expect_names "$long" qw.mp3 zima.mp3
  press_in_box "$box" Return
  exit_code_of "$pid"
  expect_equal "$?" 0 "exit code of the asking run"
  expect_names "$long" Qw.Mp3 zima.mp3 "$UNDO_NAME"

  zuleko_in "$WINE_HOME" /nocap "$w\\$UNDO_NAME" &
  pid=$!
  box=$(wait_for_box "$CONFIRM_CAPTION") || { fail "no question for the undo"; kill "$pid"; return; }
  press_in_box "$box" Return
  exit_code_of "$pid"
  expect_equal "$?" 0 "exit code of the undo run"
  # The give-back uses its record up: no undo file is left.
  expect_names "$long" qw.mp3 zima.mp3
}

start_x_server
run_tests $(grep -o "^test_[a-z0-9_]*" "$0")
