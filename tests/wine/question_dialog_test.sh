#!/usr/bin/env bash
# Which window asks "Переименовать?" under Wine on a 1280x800 screen: a list
# whose every pair fits a message box on one line is asked in the system's
# message box as ever; any other in the program's table: the folder once
# above it as it is spelled on disk, the count of files, the unchanged names
# folded into a note, the names in two columns. The table lies wholly on the
# screen, can be resized, and answers as the message box would; a line
# unticked is left out and a new name typed over is taken. Leaves pictures
# of the table for 5, 30 and 2,000 files, for a folder of more than 320
# characters and of a name being typed over in $SCREENSHOT_DIR (question-*.png).
source "$(dirname "$0")/wine_test_lib.sh"
source "$(dirname "$0")/x_server_lib.sh"

readonly TABLE=113  # the list view's id

# Fills a folder with this many transliterated track names.
make_tracks() {
  local folder=$1 count=$2
  (cd "$folder" && seq -f "vesna-zima-%04g.mp3" "$count" | xargs touch)
}

# Starts a run with these arguments in the folder, in the background; waits
# for its question and probes it. Sets run_pid, box and probe.
ask_in() {
  local folder=$1
  shift
  zuleko_in "$folder" "$@" &
  run_pid=$!
  box=$(wait_for_box "$CONFIRM_CAPTION") || { fail "no question"; return 1; }
  probe=$(probe_window "$CONFIRM_CAPTION") || { fail "no probe: $probe"; return 1; }
}
ask_about() { ask_in "$1" "$(windows_path "$1")"; }

rect_of() { awk -v what="$1" '$1 == what { print $2, $3, $4, $5 }' <<<"$probe"; }
control_rect() { control_line "$probe" "$1" "$2" | awk '{ print $5, $6, $7, $8 }'; }
# The lines above the table, and what the probe tells of the table.
above_table() {
  local row
  while IFS= read -r row; do
    case $row in
      "control Static 112 "*) cut -d' ' -f10- <<<"$row" ;;
      "line 112 "*) cut -d' ' -f3- <<<"$row" ;;
    esac
  done <<<"$probe"
}
table_value() {
  local cells=4
  [ "$1" != heading ] || cells=5  # after the column's width
  awk -v what="$1" -v at="$2" '$1 == what && $2 == 113 && $3 == at' <<<"$probe" | cut -d' ' -f"$cells"-
}
column_widths() { awk '$1 == "heading" && $2 == 113 { print $4 }' <<<"$probe"; }
inner_width() { awk '$1 == "items" && $2 == 113 { print $4 }' <<<"$probe"; }
table_rows() { awk '$1 == "items" && $2 == 113 { print $3 }' <<<"$probe"; }

# The window, its buttons and the table lie on the screen.
expect_table_on_screen() {
  local window
  window=$(rect_of window)
  expect_equal "$(rect_of area)" "0 0 $SCREEN_WIDTH $SCREEN_HEIGHT" "the work area"
  expect_inside "$window" "$(rect_of area)" "the window ($1)"
  expect_inside "$(control_rect Button 6)" "$window" "the Yes button ($1)"
  expect_inside "$(control_rect Button 7)" "$window" "the No button ($1)"
  expect_inside "$(control_rect SysListView32 $TABLE)" "$window" "the table ($1)"
  expect_equal "$(control_line "$probe" Button 6 | awk '{ print $4, $10 }')" "1 &Да" "the Yes button"
  expect_equal "$(control_line "$probe" Button 7 | awk '{ print $4, $10 }')" "1 &Нет" "the No button"
}

# The columns together are as wide as the inside of the table.
expect_columns_fill_the_table() {
  local sum
  sum=$(column_widths | awk '{ sum += $1 } END { print sum }')
  [ "$(column_widths | wc -l)" -ge 2 ] || { fail "no columns ($1)"; return; }
  expect_equal "$sum" "$(inner_width)" "the columns' widths together ($1)"
}

test_tables_of_5_30_and_2000_files_show_the_folder_once_and_the_names() {
  local count folder
  for count in 5 30 2000; do
    # Capitals in the folder's name: the program lowers the argument, the
    # table shows it as it is on disk.
    folder=$(fresh_folder "Table-$count")
    make_tracks "$folder" "$count"
    touch "$folder/Зима.Mp3"  # already so named: folded into the note
    ask_about "$folder" || return
    import -window root "$SCREENSHOT_DIR/question-$count-files.png" || fail "no screenshot"
    expect_table_on_screen "$count files"
    expect_equal "$(above_table)" "Папка: $(windows_path "$folder")"$'\n'"Файлов к переименованию: $count"$'\n'"ещё 1 файл уже назван так" "the lines above the table of $count"
    expect_equal "$(table_rows)" "$count" "rows for $count files"
    expect_equal "$(table_value heading 0)$(table_value heading 1)$(table_value heading 2)" \
      "Имя сейчасНовое имя" "the headings"
    expect_equal "$(table_value row 0)" "vesna-zima-0001.mp3 | Весна-Зима-0001.mp3" "the first row"
    press_in_box "$box" Escape
    exit_code_of "$run_pid"
    expect_equal "$?" 0 "exit code for $count files"
    expect_equal "$(names_in "$folder" | grep -c '^vesna-zima-')" "$count" "files left as they were"
    [ ! -e "$folder/$UNDO_NAME" ] || fail "an undo file was written"
  done
}

test_a_folder_of_320_characters_never_pushes_the_names_out_of_sight() {
  local base long n shown
  base=$(fresh_folder long-table)
  long=$base
  for n in 1 2 3 4 5; do long+="/A Folder Whose Name Is Longer Than Fifty Characters $n"; done
  mkdir -p "$long"
  [ ${#long} -gt 320 ] || fail "the folder path is only ${#long} characters"
  make_tracks "$long" 5
  ask_in "$base" "$(windows_path "$long")" || return
  import -window root "$SCREENSHOT_DIR/question-long-folder.png" || fail "no screenshot"
  expect_table_on_screen "a long folder"
  # The folder, broken into lines, then the count.
  shown=$(above_table | head -n -1 | tr -d '\n')
  expect_equal "$shown" "Папка: $(windows_path "$long")" "the folder above the table"
  expect_equal "$(table_value row 0)" "vesna-zima-0001.mp3 | Весна-Зима-0001.mp3" "the first row"
  press_in_box "$box" Return  # Да
  exit_code_of "$run_pid"
  expect_equal "$?" 0 "exit code"
  expect_equal "$(names_in "$long" | grep -c '^Весна-Зима-')" 5 "renamed files"
}

test_files_in_several_folders_get_a_folder_column() {
  local base w
  base=$(fresh_folder Several)
  mkdir -p "$base/Pop" "$base/Rock"
  touch "$base/Pop/vesna.mp3" "$base/Rock/zima.mp3"
  w=$(windows_path "$base" | tr 'A-Z' 'a-z')
  ask_in "$base" "$w\\pop\\vesna.mp3" "$w\\rock\\zima.mp3" || return
  expect_table_on_screen "two folders"
  expect_equal "$(table_value heading 2)" "Папка" "the third heading"
  expect_equal "$(table_value row 0)" "vesna.mp3 | Весна.Mp3 | $(windows_path "$base")\\Pop" \
    "the first row"
  expect_equal "$(above_table)" "Файлов к переименованию: 2" "the line above the table"
  press_in_box "$box" Tab Return  # to No, and press it
  exit_code_of "$run_pid"
  expect_equal "$?" 0 "exit code"
  expect_names "$base/Pop" vesna.mp3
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
  [ "$(table_rows)" = 100 ] || { fail "no table for 100 files"; return; }

  probe=$(probe_window "$CONFIRM_CAPTION" 700 500)
  window=$(rect_of window)
  read -r l t r b <<<"$window"
  expect_equal "$((r - l)) $((b - t))" "700 500" "the size given"
  yes=$(control_rect Button 6) no=$(control_rect Button 7) text=$(control_rect SysListView32 $TABLE)
  expect_inside "$yes" "$window" "the Yes button"
  expect_inside "$no" "$window" "the No button"
  # The buttons keep to the bottom right, the table fills the rest.
  read -r _ yes_top yes_right _ <<<"$yes"
  read -r no_left _ no_right no_bottom <<<"$no"
  read -r _ _ text_right text_bottom <<<"$text"
  [ "$yes_right" -lt "$no_left" ] || fail "the buttons overlap: $yes / $no"
  [ "$text_bottom" -lt "$yes_top" ] || fail "the table runs into the buttons: $text / $yes"
  [ $((r - no_right)) -lt 30 ] && [ $((b - no_bottom)) -lt 30 ] ||
    fail "the No button ($no) is not at the bottom right of the window ($window)"
  [ $((r - text_right)) -lt 30 ] || fail "the table ($text) does not fill the window ($window)"
  expect_columns_fill_the_table "700x500"
  # The class that carries the program's icon (tests/wine/dialog_icons_test.cc
  # looks at the icons themselves: Wine answers WM_GETICON only in-process).
  expect_equal "$(awk '$1 == "window" { print $6 }' <<<"$probe")" ZuLeKoDialog "the window's class"

  # Wider still: every column grows with it.
  local -a before after
  mapfile -t before < <(column_widths)
  probe=$(probe_window "$CONFIRM_CAPTION" 880 600)
  import -window root "$SCREENSHOT_DIR/question-resized.png" || fail "no screenshot"
  expect_columns_fill_the_table "880x600"
  mapfile -t after < <(column_widths)
  for i in "${!before[@]}"; do
    [ "${after[i]:-0}" -gt "${before[i]}" ] || fail "column $i stayed ${before[i]} wide (${after[i]:-})"
  done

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
  # Around the point where the message box gave way to a dialog: long
  # lines that a message box wraps into several rows, breaking paths without
  # a blank anywhere, and lines with blanks.
  for case in "10 vesna-zima-%04d.mp3" "14 vesna-zima-%04d.mp3" "9 DDT - Osen' v gorode %d.mp3"; do
    read -r count name <<<"$case"
    folder=$(fresh_folder "edge-$count")
    (cd "$folder" && for i in $(seq "$count"); do touch "$(printf "$name" "$i")"; done)
    ask_about "$folder" || return
    window=$(rect_of window)
    echo "$count files: window $window, $(grep -c '^control SysListView32' <<<"$probe") table" >&2
    expect_inside "$window" "$(rect_of area)" "the window for $count files"
    expect_inside "$(control_rect Button 6)" "$window" "the Yes button for $count files"
    expect_inside "$(control_rect Button 7)" "$window" "the No button for $count files"
    press_in_box "$box" Tab Return  # to No, and press it, in either window
    exit_code_of "$run_pid"
    expect_equal "$?" 0 "exit code for $count files"
  done
}

test_a_line_left_out_and_a_name_typed_over_are_what_is_renamed() {
  local folder edit
  folder=$(fresh_folder choosing)
  make_tracks "$folder" 30
  ask_about "$folder" || return
  expect_equal "$(awk '$1 == "unticked"' <<<"$probe")" "unticked $TABLE" "every line ticked"
  # From Да to Нет to the table; the first line's box off; the second
  # line's new name typed over, as in Explorer.
  press_in_box "$box" Tab Tab space Down F2
  xdotool type --delay 100 "Zimushka.mp3"
  probe=$(probe_window "$CONFIRM_CAPTION")
  expect_equal "$(awk '$1 == "unticked"' <<<"$probe")" "unticked $TABLE 0" "the line left out"
  expect_equal "$(awk '$1 == "control" && $2 == "Edit" { print $10 }' <<<"$probe")" \
    Zimushka.mp3 "the name being typed"
  import -window root "$SCREENSHOT_DIR/question-choosing.png" || fail "no screenshot"
  press_in_box "$box" Return  # the name is kept
  probe=$(probe_window "$CONFIRM_CAPTION")
  expect_equal "$(table_value row 1)" "vesna-zima-0002.mp3 | Zimushka.mp3" "the name typed"
  press_in_box "$box" Return  # Да
  exit_code_of "$run_pid"
  expect_equal "$?" 0 "exit code"
  expect_equal "$(names_in "$folder" | grep -c '^Весна-Зима-')" 28 "files renamed as offered"
  [ -e "$folder/vesna-zima-0001.mp3" ] || fail "the line left out was renamed"
  [ -e "$folder/Zimushka.mp3" ] || fail "the name typed was not taken"
  grep -q "^vesna-zima-0002.mp3=Zimushka.mp3"$'\r'"\$" "$folder/$UNDO_NAME" ||
    fail "the name typed is not recorded as done"
  ! grep -q "vesna-zima-0001" "$folder/$UNDO_NAME" || fail "the line left out is recorded"
  expect_equal "$(tr -cd '\n' <"$folder/$UNDO_NAME" | wc -c)" 29 "lines of the undo file"
}

test_a_short_list_is_still_asked_in_a_message_box() {
  local folder window
  folder=$(fresh_folder short)
  touch "$folder/vesna.mp3" "$folder/zima.mp3" "$folder/leto.mp3"
  # No argument: the current folder, listed by bare names, short pairs.
  ask_in "$folder" || return
  echo "$probe" >&2
  window=$(rect_of window)
  expect_equal "$(awk '$1 == "window" { print $6 }' <<<"$probe")" "#32770" "the window's class"
  ! grep -q '^control \(Edit\|SysListView32\)' <<<"$probe" || fail "a table in the message box"
  grep -q " vesna.mp3=Весна.Mp3$" <<<"$probe" || fail "no list in the box: $probe"
  expect_inside "$window" "$(rect_of area)" "the box"
  read -r l t r b <<<"$window"
  [ $((b - t)) -lt 400 ] || fail "a box $((r - l))x$((b - t)) for three lines"
  press_in_box "$box" Tab Return  # to No, and press it
  exit_code_of "$run_pid"
  expect_equal "$?" 0 "exit code"
  expect_names "$folder" vesna.mp3 zima.mp3 leto.mp3
}

start_x_server
run_tests $(grep -o "^test_[a-z0-9_]*" "$0")
