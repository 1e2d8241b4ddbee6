#!/usr/bin/env bash
# zuleko.exe under Wine with /silent, on real folders. Given "cp1252", Wine
# runs with an English locale (ANSI code page 1252, which holds no Cyrillic
# letter): the results must not change, which holds only because the
# program uses the wide system calls and its own CP1251 conversion.
source "$(dirname "$0")/wine_test_lib.sh"

case "${1:-cp1251}" in
  cp1251) WINE_LOCALE=ru_RU.UTF-8 ;;
  cp1252) WINE_LOCALE=en_US.UTF-8 ;;
  *) echo "usage: $0 cp1251|cp1252" >&2; exit 2 ;;
esac
code_page=${1:-cp1251}

test_wine_runs_in_the_chosen_code_page() {
  local answer
  answer=$(wine reg query 'HKLM\System\CurrentControlSet\Control\Nls\CodePage' /v ACP |
    tr -d '\r' | awk '$1 == "ACP" { print $3 }')
  expect_equal "cp$answer" "$code_page" "Wine's ANSI code page"
}

test_a_folder_is_converted_capitalised_and_filtered() {
  local base music
  base=$(fresh_folder folder)
  music="$base/Музыка"
  mkdir -p "$music/Sub"
  touch "$music/vesna-zima.mp3" "$music/noch' i den'.mp3" "$music/весна-лето.mp3" \
    "$music/Folder.jpg" "$music/desktop.ini" "$music/leto.mp3" "$music/osen.mp3" \
    "$music/Sub/zima.mp3"
  wine attrib +h "$(windows_path "$music/leto.mp3")"
  wine attrib +s "$(windows_path "$music/osen.mp3")"

  # The folder is named with capitals; the program lowers it (Cyrillic too)
  # and the file system still finds it.
  zuleko_in "$base" /silent "$(windows_path "$music")"
  expect_equal "$?" 0 "exit code"
  expect_names "$music" "Весна-Зима.mp3" "Ночь и день.Mp3" "Весна-Лето.mp3" Folder.jpg desktop.ini \
    leto.mp3 osen.mp3 Sub "$UNDO_NAME"
  expect_names "$music/Sub" zima.mp3
  # The lines come in the file system's order, by bare names: the files lie
  # in the undo file's own folder.
  local lines
  lines=$(iconv -f CP1251 -t UTF-8 "$music/$UNDO_NAME" | tr -d '\r' | LC_ALL=C sort)
  expect_equal "$lines" "$(printf '%s\n' \
    "noch' i den'.mp3=Ночь и день.Mp3" \
    "vesna-zima.mp3=Весна-Зима.mp3" \
    "весна-лето.mp3=Весна-Лето.mp3" | LC_ALL=C sort)" "undo lines"
}

# /smart reads the words as written and keeps their letter case; with the
# dictionary beside zuleko.exe (DICTIONARY_FILES names it) it also chooses
# among the spellings the Latin leaves open.
test_smart_reads_names_as_people_write_them() {
  local folder
  folder=$(fresh_folder smart)
  touch "$folder/Zhanna - YA SVOBODEN.mp3" "$folder/01_eto_kon'.MP3" "$folder/Eto - Zhizn.mp3"
  zuleko_in "$folder" /silent /smart "$(windows_path "$folder")"
  expect_equal "$?" 0 "exit code"
  if [ -n "$DICTIONARY_FILES" ]; then
    expect_names "$folder" "Жанна - Я СВОБОДЕН.mp3" "01_это_конь.MP3" "Это - Жизнь.mp3" "$UNDO_NAME"
  else
    expect_names "$folder" "Жанна - Я СВОБОДЕН.mp3" "01_ето_конь.MP3" "Ето - Жизн.mp3" "$UNDO_NAME"
  fi
}

test_file_arguments_give_the_undo_file_in_cp1251() {
  local folder
  folder=$(fresh_folder files)
  touch "$folder/vesna.mp3" "$folder/zima.mp3" "$folder/leto.mp3"
  local w
  w=$(windows_path "$folder")
  zuleko_in "$folder" /s /nc "$w\\vesna.mp3" "$w\\zima.mp3"
  expect_equal "$?" 0 "exit code"
  expect_names "$folder" "весна.mp3" "зима.mp3" leto.mp3 "$UNDO_NAME"
  # The moves that happened, last first, named from the undo file's folder.
  expect_cp1251_content "$folder/$UNDO_NAME" "zima.mp3=зима.mp3"$'\r\n'"vesna.mp3=весна.mp3"$'\r\n'
}

test_a_scan_passes_over_the_undo_file_and_keeps_its_record() {
  local folder
  folder=$(fresh_folder keep-record)
  touch "$folder/vesna.mp3" "$folder/zima.mp3"
  zuleko_in "$folder" /silent /nocap "$(windows_path "$folder")\\vesna.mp3"
  # The next scan of the folder lists the undo file no more than POSIX does:
  # it keeps its name, and the earlier record follows the new one.
  zuleko_in "$folder" /silent "$(windows_path "$folder")"
  expect_equal "$?" 0 "exit code"
  expect_names "$folder" "Весна.Mp3" "Зима.Mp3" "$UNDO_NAME"
  local lines
  lines=$(iconv -f CP1251 -t UTF-8 "$folder/$UNDO_NAME" | tr -d '\r')
  expect_equal "$(head -n 2 <<<"$lines" | LC_ALL=C sort)" "$(printf '%s\n' \
    "весна.mp3=Весна.Mp3" "zima.mp3=Зима.Mp3" | LC_ALL=C sort)" "the new record"
  expect_equal "$(tail -n 1 <<<"$lines")" "vesna.mp3=весна.mp3" "the earlier record, last"
  # One give-back takes both runs back, and the record is used up.
  zuleko_in "$folder" /silent /nocap "$UNDO_NAME"
  expect_equal "$?" 0 "exit code of the give-back"
  expect_names "$folder" vesna.mp3 zima.mp3
}

test_an_undo_file_given_back_from_another_folder_acts_in_its_own() {
  local base
  base=$(fresh_folder elsewhere)
  mkdir -p "$base/Музыка/Sub" "$base/Другая"
  touch "$base/Музыка/vesna.mp3" "$base/Музыка/Sub/zima.mp3"
  printf unrelated >"$base/Другая/Весна.Mp3"
  # Relative arguments; the record names the file below by a relative path.
  zuleko_in "$base" /silent "Музыка\\Sub\\zima.mp3" "Музыка"
  expect_names "$base/Музыка" "Весна.Mp3" Sub "$UNDO_NAME"
  expect_cp1251_content "$base/Музыка/$UNDO_NAME" \
    "vesna.mp3=Весна.Mp3"$'\r\n'"Sub\\zima.mp3=Sub\\Зима.Mp3"$'\r\n'
  zuleko_in "$base/Другая" /silent /nocap "..\\Музыка\\$UNDO_NAME"
  expect_equal "$?" 0 "exit code of the give-back"
  expect_names "$base/Музыка" vesna.mp3 Sub
  expect_names "$base/Музыка/Sub" zima.mp3
  expect_equal "$(cat "$base/Другая/Весна.Mp3")" unrelated "the file elsewhere"
}

test_the_undo_file_restores_every_name_exactly() {
  local folder before
  folder=$(fresh_folder undo)
  touch "$folder/vesna-zima.mp3" "$folder/DDT - Osen'.mp3" "$folder/Kino - Gruppa krovi.mp3" \
    "$folder/schastje.mp3"
  before=$(names_in "$folder")
  zuleko_in "$folder" /silent "$(windows_path "$folder")"
  expect_equal "$?" 0 "exit code of the renaming run"
  [ "$(names_in "$folder")" != "$before"$'\n'"$UNDO_NAME" ] || fail "the first run renamed nothing"

  zuleko_in "$folder" /silent /nocap "$(windows_path "$folder/$UNDO_NAME")"
  expect_equal "$?" 0 "exit code of the undo run"
  expect_equal "$(names_in "$folder" | grep -vx "$UNDO_NAME")" "$before" "names after the undo"
}

test_the_current_folder_is_listed_by_bare_names() {
  local folder
  folder=$(fresh_folder current)
  touch "$folder/vesna.mp3"
  zuleko_in "$folder" /silent /nocap
  expect_names "$folder" "весна.mp3" "$UNDO_NAME"
  expect_cp1251_content "$folder/$UNDO_NAME" "vesna.mp3=весна.mp3"$'\r\n'
}

test_the_program_folder_is_listed_without_the_program() {
  local folder
  folder=$(fresh_folder prog)
  cp "$ZULEKO_EXE" "$folder/zuleko.exe"
  touch "$folder/vesna.mp3"
  (cd "$WINE_HOME" && wine "$folder/zuleko.exe" /silent /nocap /prog)
  expect_names "$folder" zuleko.exe "весна.mp3" "$UNDO_NAME"
}

test_an_existing_target_is_left_in_place() {
  local folder
  folder=$(fresh_folder target)
  printf old >"$folder/vesna.mp3"
  printf 'already here' >"$folder/весна.mp3"
  zuleko_in "$folder" /silent /nocap "$(windows_path "$folder")"
  # Nothing moved, so no undo file names a move that did not happen.
  expect_names "$folder" vesna.mp3 "весна.mp3"
  expect_equal "$(cat "$folder/vesna.mp3")" old "the old file"
  expect_equal "$(cat "$folder/весна.mp3")" "already here" "the file in the way"
}

test_names_that_cannot_be_lines_or_cp1251_are_never_touched() {
  local folder w
  folder=$(fresh_folder untouchable)
  touch "$folder/a=b.mp3" "$folder/café.mp3" "$folder/vesna.mp3"
  w=$(windows_path "$folder")
  # café has no CP1251 form: as an argument it names nothing, and the
  # argument after it still counts.
  zuleko_in "$folder" /silent /nocap "$w\\café.mp3" "$w\\a=b.mp3"
  expect_names "$folder" "a=b.mp3" "café.mp3" vesna.mp3
  zuleko_in "$folder" /silent /nocap "$w\\café.mp3" "$w"
  expect_names "$folder" "a=b.mp3" "café.mp3" "весна.mp3" "$UNDO_NAME"
}

test_an_undo_file_that_cannot_be_replaced_stops_the_run() {
  local folder
  folder=$(fresh_folder readonly)
  touch "$folder/vesna.mp3"
  printf 'kept' >"$folder/$UNDO_NAME"
  wine attrib +r "$(windows_path "$folder/$UNDO_NAME")"
  # The error box cannot show without a display; the exit code tells.
  zuleko_in "$folder" /silent "$(windows_path "$folder")"
  expect_equal "$?" 1 "exit code"
  expect_names "$folder" vesna.mp3 "$UNDO_NAME"
  expect_equal "$(cat "$folder/$UNDO_NAME")" kept "the old undo file"
}

test_a_wildcard_names_no_file_and_never_the_current_folder() {
  local folder
  folder=$(fresh_folder wildcard)
  touch "$folder/vesna.mp3" "$folder/zima.mp3"
  zuleko_in "$folder" /silent "*.mp3"
  expect_equal "$?" 0 "exit code"
  expect_names "$folder" vesna.mp3 zima.mp3
  zuleko_in "$folder" /silent "vesn?.mp3"
  expect_names "$folder" vesna.mp3 zima.mp3
}

test_a_folder_beyond_260_characters_is_renamed_and_restored() {
  local base long w before lines n
  base=$(fresh_folder long-path)
  long=$base
  for n in 1 2 3 4 5 6 7 8 9 10 11 12; do long+="/a folder with a long name $n"; done
  mkdir -p "$long"
  touch "$long/vesna-zima.mp3" "$long/noch' i den'.mp3"
  w=$(windows_path "$long")
  [ ${#w} -gt 300 ] || fail "the folder path is only ${#w} characters"
  before=$(names_in "$long")

  zuleko_in "$base" /silent "$w"
  expect_equal "$?" 0 "exit code of the renaming run"
  expect_names "$long" "Весна-Зима.mp3" "Ночь и день.Mp3" "$UNDO_NAME"
  lines=$(iconv -f CP1251 -t UTF-8 "$long/$UNDO_NAME" | tr -d '\r' | LC_ALL=C sort)
  expect_equal "$lines" "$(printf '%s\n' "noch' i den'.mp3=Ночь и день.Mp3" \
    "vesna-zima.mp3=Весна-Зима.mp3" | LC_ALL=C sort)" "undo lines"

  zuleko_in "$base" /silent /nocap "$w\\$UNDO_NAME"
  expect_equal "$?" 0 "exit code of the undo run"
  expect_equal "$(names_in "$long" | grep -vx "$UNDO_NAME")" "$before" "names after the undo"
}

# Every path below a folder, relative to it, sorted.
tree_below() { (cd "$1" && find . -mindepth 1 | cut -c3- | LC_ALL=C sort); }

test_a_tree_is_renamed_and_its_one_undo_file_takes_it_back() {
  local base music before
  base=$(fresh_folder tree)
  music="$base/Music"
  mkdir -p "$music/Kino/Zvezda po imeni Solnce" "$music/DDT/Osen'" "$music/Hidden" \
    "$music/Leto" "$music/Лето" "$base/elsewhere"
  touch "$music/vesna.mp3" "$music/Kino/kino.txt" "$music/Kino/Zvezda po imeni Solnce/kukushka.mp3" \
    "$music/DDT/Osen'/osen'.mp3" "$music/Hidden/zima.mp3" "$music/Лето/Моё.Txt"
  wine attrib +h "$(windows_path "$music/Hidden")"
  before=$(tree_below "$music")

  zuleko_in "$base" /silent /subdirs /dirnames "$(windows_path "$music")"
  expect_equal "$?" 0 "exit code of the tree run"
  expect_equal "$(tree_below "$music")" "$(printf '%s\n' Leto Hidden Hidden/zima.mp3 \
    Весна.Mp3 ДДТ ДДТ/Осень ДДТ/Осень/Осень.Mp3 Кино Кино/Звезда\ по\ имени\ Солнце \
    "Кино/Звезда по имени Солнце/Кукушка.Mp3" Кино/Кино.Txt Лето Лето/Моё.Txt "$UNDO_NAME" |
    LC_ALL=C sort)" "names after the tree run"
  # Only the top holds an undo file.
  [ "$(find "$music" -name "$UNDO_NAME" | wc -l)" = 1 ] || fail "more than one undo file"

  zuleko_in "$base/elsewhere" /silent /nocap "$(windows_path "$music/$UNDO_NAME")"
  expect_equal "$?" 0 "exit code of the undo run"
  # Every line carried out, the record is used up and gone.
  expect_equal "$(tree_below "$music")" "$before" "names after the undo"
  expect_names "$base/elsewhere"
}

test_a_box_that_cannot_be_shown_ends_the_run_as_an_error() {
  local folder
  folder=$(fresh_folder no-display)
  touch "$folder/vesna.mp3"
  # Without a display no box can show: the question gets no answer, not No.
  zuleko_in "$folder"
  expect_equal "$?" 1 "exit code after the question"
  zuleko_in "$folder" /silent /help
  expect_equal "$?" 1 "exit code after the help"
  expect_names "$folder" vesna.mp3
}

# A link planted at the undo file's name is replaced by the record; what it
# leads to is neither read nor changed.
test_a_link_at_the_undo_files_name_is_replaced_never_read() {
  # Wine shows a Unix symbolic link to a file as that file, not as a reparse
  # point, so a link to a readable file cannot be told from a record here:
  # that case is tested on POSIX. A dangling link is seen as no file.
  local folder
  folder=$(fresh_folder link-nowhere)
  mkdir -p "$folder/home" "$folder/shared"
  printf 'SECRET' >"$folder/home/key"
  touch -d '2001-09-09 01:46:40' "$folder/home/key"
  touch "$folder/shared/vesna.mp3"
  ln -s "$folder/nowhere" "$folder/shared/$UNDO_NAME"
  zuleko_in "$folder" /silent /nocap "$(windows_path "$folder/shared")"
  expect_equal "$?" 0 "exit code"
  [ -f "$folder/shared/$UNDO_NAME" ] && [ ! -L "$folder/shared/$UNDO_NAME" ] ||
    fail "the undo file is no regular file of its own"
  expect_cp1251_content "$folder/shared/$UNDO_NAME" $'vesna.mp3=весна.mp3\r\n'
  # The access time is read before the content: reading it would change it.
  expect_equal "$(stat -c %X "$folder/home/key")" 1000000000 "the private file's access time"
  expect_equal "$(cat "$folder/home/key")" SECRET "the private file"
  if [ -e "$folder/nowhere" ]; then fail "a file was made where the link led"; fi
}

# Notepad saves "Unicode" as UTF-16 with a byte-order mark.
test_an_undo_file_in_utf16_is_given_back() {
  local folder
  folder=$(fresh_folder utf16)
  touch "$folder/Весна.Mp3" "$folder/Зима.Mp3"
  printf 'vesna.mp3=Весна.Mp3\r\nzima.mp3=Зима.Mp3\r\n' | iconv -f UTF-8 -t UTF-16 \
    >"$folder/$UNDO_NAME"
  zuleko_in "$folder" /silent /nocap "$(windows_path "$folder/$UNDO_NAME")"
  expect_equal "$?" 0 "exit code"
  expect_names "$folder" vesna.mp3 zima.mp3
}

# The hidden temporary file of a save that was killed goes with the next save.
test_a_killed_saves_temporary_file_goes_with_the_next_save() {
  local folder
  folder=$(fresh_folder leftover)
  touch "$folder/vesna.mp3" "$folder/.zuleko-save-4242-0" "$folder/.zuleko-save-notes"
  wine attrib +h "$(windows_path "$folder/.zuleko-save-4242-0")"
  zuleko_in "$folder" /silent /nocap "$(windows_path "$folder")"
  expect_equal "$?" 0 "exit code"
  expect_names "$folder" весна.mp3 .zuleko-save-notes "$UNDO_NAME"
}

run_tests $(grep -o "^test_[a-z0-9_]*" "$0")
