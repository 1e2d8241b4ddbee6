#!/usr/bin/env bash
# What zuleko.exe says under Wine besides its question, on a 1280x800 screen
# of the test's own: the arguments that named nothing (in one box, and the
# current folder is never renamed in their place), the moves not made after
# Да, and an unexpected error, in Russian. Every box lies on the screen,
# however long the paths it quotes.
source "$(dirname "$0")/wine_test_lib.sh"
source "$(dirname "$0")/x_server_lib.sh"

readonly PROGRAM_CAPTION="ZuLeKo v$ZULEKO_VERSION"

# The whole text of a message box from its probe, one line a line.
box_text() {
  local row
  while IFS= read -r row; do
    case $row in
      "control Static "*) [ "$(cut -d' ' -f9 <<<"$row")" -eq 0 ] || cut -d' ' -f10- <<<"$row" ;;
      "line "*) cut -d' ' -f3- <<<"$row" ;;
    esac
  done <<<"$1"
}
rect_in() { awk -v what="$2" '$1 == what { print $2, $3, $4, $5 }' <<<"$1"; }

# Waits for the next box with this caption, checks that it lies on the
# screen, and sets box and probe.
next_box() {
  box=$(wait_for_box "$1") || { fail "no box \"$1\" ($2)"; return 1; }
  probe=$(probe_window "$1") || { fail "no probe of \"$1\""; return 1; }
  expect_inside "$(rect_in "$probe" window)" "$(rect_in "$probe" area)" "the box \"$1\" ($2)"
}

# Answers the box and waits until it has gone.
answer() {
  press_in_box "$box" "$@"
  wait_until_closed "$box" || fail "the box stays"
}

# Makes twice this many files to rename (yama-N.mp3, to become яма-N.mp3).
make_tracks_to_clash() {
  local folder=$1 count=$2
  (cd "$folder" && seq -f "yama-%g.mp3" $((2 * count)) | xargs touch)
}

# While the question waits, another program takes the new names of the
# first half: their moves are refused, the others made. (A name taken
# before the question is offered unticked instead, never tried.)
take_new_names() {
  local folder=$1 count=$2
  (cd "$folder" && seq -f "яма-%g.mp3" "$count" | xargs touch)
}

test_paths_that_name_nothing_are_told_in_one_box_and_the_current_folder_is_left() {
  local folder w pid text
  folder=$(fresh_folder unnamed)
  touch "$folder/vesna.mp3"
  w=$(windows_path "$folder")
  zuleko_in "$folder" Muisc "$w\\no-such-folder" &
  pid=$!
  next_box "$PROGRAM_CAPTION" "the warning" || { kill "$pid"; return; }
  text=$(box_text "$probe")
  grep -qx "Нет такого файла или папки: Muisc" <<<"$text" || fail "Muisc is not named: $text"
  grep -q "no-such-folder$" <<<"$text" || fail "the missing folder is not named: $text"
  expect_equal "$(grep -c "^Нет такого файла или папки: " <<<"$text")" 2 "lines of the warning"
  answer Return
  # Nothing else was given: that warning is all there is, no "nothing to
  # do" and no help after it.
  exit_code_of "$pid"
  expect_equal "$?" 0 "exit code"
  expect_names "$folder" vesna.mp3
}

test_silent_runs_with_a_path_that_names_nothing_rename_nothing() {
  local folder w
  folder=$(fresh_folder unnamed-silent)
  touch "$folder/vesna.mp3"
  w=$(windows_path "$folder")
  zuleko_in "$folder" /silent "$w\\no-such-folder"
  expect_equal "$?" 0 "exit code with a missing folder"
  # An undo file that is not there, as a stale shortcut gives it.
  zuleko_in "$folder" /silent /nocap "$w\\gone\\$UNDO_NAME"
  expect_equal "$?" 0 "exit code with a missing undo file"
  expect_names "$folder" vesna.mp3
}

test_moves_not_made_are_told_after_yes() {
  local folder pid text
  folder=$(fresh_folder clashes)
  make_tracks_to_clash "$folder" 4
  zuleko_in "$folder" /nocap "$(windows_path "$folder")" &
  pid=$!
  next_box "$CONFIRM_CAPTION" "the question" || { kill "$pid"; return; }
  take_new_names "$folder" 4
  answer Return  # Да
  next_box "$PROGRAM_CAPTION" "the outcome" || { kill "$pid"; return; }
  text=$(box_text "$probe")
  echo "$text" >&2
  expect_equal "$(head -1 <<<"$text")" "Переименовано файлов: 4 из 8." "the summary"
  expect_equal "$(grep -c "^Не переименован: " <<<"$text")" 4 "moves told as not made"
  expect_equal "$(grep -c "(новое имя уже занято)$" <<<"$text")" 4 "reasons"
  answer Return
  exit_code_of "$pid"
  expect_equal "$?" 0 "exit code"  # the program's own ends keep 0
  expect_equal "$(names_in "$folder" | grep -c '^yama-')" 4 "files left as they were"
}

test_many_moves_not_made_are_told_in_a_window_that_scrolls() {
  local folder pid first
  folder=$(fresh_folder many-clashes)
  make_tracks_to_clash "$folder" 60
  zuleko_in "$folder" /nocap "$(windows_path "$folder")" &
  pid=$!
  next_box "$CONFIRM_CAPTION" "the question" || { kill "$pid"; return; }
  take_new_names "$folder" 60
  answer Return
  next_box "$PROGRAM_CAPTION" "the outcome" || { kill "$pid"; return; }
  first=$(control_line "$probe" Edit 102)
  [ -n "$first" ] || { fail "no scrolling text for 60 moves not made"; answer Return; return; }
  expect_equal "$(cut -d' ' -f10- <<<"$first")" "Переименовано файлов: 60 из 120." "the first line"
  expect_equal "$(control_line "$probe" Button 7 | awk '{ print $4, $10 }')" "1 OK" "the OK button"
  expect_equal "$(control_line "$probe" Button 6 | awk '{ print $4 }')" 0 "a hidden Yes button"
  expect_inside "$(control_line "$probe" Button 7 | awk '{ print $5, $6, $7, $8 }')" \
    "$(rect_in "$probe" window)" "the OK button"
  answer Escape
  exit_code_of "$pid"
  expect_equal "$?" 0 "exit code"
}

# A folder over 320 characters, of names of 50 characters and more.
long_folder() {
  local long=$1 n
  for n in 1 2 3 4 5; do long+="/a folder with a name of more than fifty characters, $n"; done
  mkdir -p "$long" && printf '%s' "$long"
}

test_boxes_that_quote_long_paths_fit_the_screen_and_the_error_is_russian() {
  local base long w pid text
  base=$(fresh_folder long-boxes)
  long=$(long_folder "$base")
  w=$(windows_path "$long")
  [ ${#w} -gt 320 ] || fail "the folder path is only ${#w} characters"
  touch "$long/vesna.mp3"

  zuleko_in "$base" "$w\\no-such-file.mp3" &
  pid=$!
  next_box "$PROGRAM_CAPTION" "the warning for a long path" || { kill "$pid"; return; }
  answer Return
  # The warning is all there is: the path was all that was given.
  exit_code_of "$pid"

  # The undo file cannot be replaced: the run stops before any move.
  printf 'kept' >"$long/$UNDO_NAME"
  # Wine reads a file without write permission as read-only (its attrib
  # fails on a path this long).
  chmod a-w "$long/$UNDO_NAME"
  zuleko_in "$base" /silent "$w" &
  pid=$!
  next_box "$PROGRAM_CAPTION" "the unexpected error" || { kill "$pid"; return; }
  text=$(box_text "$probe")
  echo "$text" >&2
  grep -q "^Непредвиденная ошибка: не удалось создать файл " <<<"$text" ||
    fail "the error is not told in Russian: $text"
  expect_equal "$(tail -1 <<<"$text")" "Ничего не переименовано." "the error's last line"
  answer Return
  exit_code_of "$pid"
  expect_equal "$?" 1 "exit code after the error"
  expect_names "$long" vesna.mp3 "$UNDO_NAME"
}

start_x_server
run_tests $(grep -o "^test_[a-z0-9_]*" "$0")
