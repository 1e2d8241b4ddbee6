#!/usr/bin/env bash
# The Windows packages under Wine. The installer, run silently, puts
# zuleko.exe, its README and its uninstaller, and nothing else, in a folder of
# their own under the user's local application data, a ZuLeKo shortcut to
# the program and a "ZuLeKo - вернуть старые имена" shortcut that adds /nocap
# in the user's Send To folder, a Start-menu folder "ZuLeKo" (the help, the
# README, the uninstaller) and an entry in Apps & features; the installed
# program renames a folder; the uninstaller, run silently, takes all of it
# away. The portable zip holds the program and its papers, which the program
# leaves alone. Both hold the Russian dictionary for /smart where the build
# shipped it (DICTIONARY_FILES names its files), and the installer adds a
# second Send To shortcut, "ZuLeKo - по словарю", that passes /smart. ctest sets SETUP_EXE (empty when NSIS is missing),
# PORTABLE_ZIP, ZULEKO_VERSION and CMAKE.
source "$(dirname "$0")/wine_test_lib.sh"
source "$(dirname "$0")/installed_files_lib.sh"

# A value of the uninstall entry, or nothing.
uninstall_value() {
  wine reg query "$UNINSTALL_KEY" /v "$1" 2>/dev/null | tr -d '\r' |
    awk -v name="$1" '$1 == name { sub(/^ *[^ ]+ +[^ ]+ +/, ""); print }'
}

# The Start-menu folder: the help (the program with /help), the README as a
# text Notepad shows right (UTF-8 with its mark, CR LF), the uninstaller.
expect_start_menu() {
  local program_folder=$1 menu
  menu=$(unix_path "$(start_menu_folder)")
  expect_names "$menu" "Описание ZuLeKo.lnk" "Справка ZuLeKo.lnk" "Удалить ZuLeKo.lnk"
  strings "$menu/Справка ZuLeKo.lnk" | grep -Fxq "$program_folder\zuleko.exe" ||
    fail "the help link does not start the program"
  strings -e l "$menu/Справка ZuLeKo.lnk" | grep -Fxq "/help" || fail "the help link passes no /help"
  strings "$menu/Описание ZuLeKo.lnk" | grep -Fxq "$program_folder\zuleko.README.txt" ||
    fail "the README link does not open the README"
  strings "$menu/Удалить ZuLeKo.lnk" | grep -Fxq "$program_folder\zuleko.uninstall.exe" ||
    fail "the uninstall link does not start the uninstaller"
  local readme
  readme=$(unix_path "$program_folder")/zuleko.README.txt
  expect_equal "$(head -c 3 "$readme" | od -An -tx1 | tr -d ' ')" efbbbf "the README's first bytes"
  grep -q $'^## Windows\r$' "$readme" || fail "the README's lines do not end in CR LF"
  grep -q "Переименовать?" "$readme" || fail "the README lost its Russian"
}

test_install_rename_and_uninstall() {
  [ -n "$SETUP_EXE" ] || { echo "no installer (makensis missing): skipped"; return; }
  local program_folder program send_to shortcut give_back smart_shortcut tree_shortcut folder
  local start_menu
  program_folder=$(installed_program_folder)
  start_menu=$(unix_path "$(start_menu_folder)")
  program="$program_folder\\zuleko.exe"
  send_to=$(unix_path "$(send_to_folder)")
  shortcut="$send_to/ZuLeKo.lnk"
  give_back="$send_to/$GIVE_BACK_SHORTCUT_NAME"
  smart_shortcut="$send_to/ZuLeKo - по словарю.lnk"
  tree_shortcut="$send_to/ZuLeKo - со вложенными папками.lnk"

  wine "$SETUP_EXE" /S
  expect_equal "$?" 0 "exit code of the installer"
  local installed
  installed=$(unix_path "$program_folder")
  # shellcheck disable=SC2086 # a list of names
  expect_names "$installed" zuleko.exe zuleko.README.txt zuleko.uninstall.exe $DICTIONARY_FILES
  cmp -s "$installed/zuleko.exe" "$ZULEKO_EXE" || fail "the installed program is another one"
  [ -f "$shortcut" ] || fail "no shortcut in Send To"
  # The shortcut's target path is stored as plain text in the link file.
  strings "$shortcut" | grep -Fxq "$program" || fail "the shortcut does not point at $program"
  [ -f "$give_back" ] || fail "no give-back shortcut in Send To"
  strings "$give_back" | grep -Fxq "$program" || fail "the give-back shortcut does not point at $program"
  # Its arguments are stored as UTF-16 text.
  strings -e l "$give_back" | grep -Fxq "/nocap" || fail "the give-back shortcut does not add /nocap"
  [ -f "$smart_shortcut" ] || fail "no shortcut \"ZuLeKo - по словарю\" in Send To"
  strings "$smart_shortcut" | grep -Fxq "$program" || fail "the /smart shortcut points elsewhere"
  strings -e l "$smart_shortcut" | grep -Fxq "/smart" || fail "the /smart shortcut passes no /smart"
  [ -f "$tree_shortcut" ] || fail "no shortcut for whole collections in Send To"
  strings -e l "$tree_shortcut" | grep -Fxq "/subdirs /dirnames" ||
    fail "the collections shortcut does not pass /subdirs /dirnames"
  expect_start_menu "$program_folder"
  expect_equal "$(uninstall_value DisplayName)" ZuLeKo "DisplayName"
  expect_equal "$(uninstall_value DisplayVersion)" "$ZULEKO_VERSION" "DisplayVersion"
  expect_equal "$(uninstall_value QuietUninstallString)" \
    "\"$program_folder\\zuleko.uninstall.exe\" /S" "QuietUninstallString"
  expect_equal "$(uninstall_value NoModify)" 0x1 "NoModify"

  folder=$(fresh_folder installed)
  touch "$folder/vesna-zima.mp3"
  (cd "$folder" && wine "$program" /silent "$(windows_path "$folder")")
  expect_equal "$?" 0 "exit code of the installed program"
  expect_names "$folder" "Весна-Зима.mp3" "$UNDO_NAME"
  # Beside the program there is nothing to rename: no list, no undo file.
  (cd "$folder" && wine "$program" /silent /prog)
  # shellcheck disable=SC2086 # a list of names
  expect_names "$installed" zuleko.exe zuleko.README.txt zuleko.uninstall.exe $DICTIONARY_FILES

  # The uninstaller runs on from a copy of itself and ends on its own time.
  wine "$installed/zuleko.uninstall.exe" /S
  for _ in $(seq 100); do
    [ -e "$installed" ] || [ -e "$shortcut" ] || [ -e "$give_back" ] || [ -e "$tree_shortcut" ] ||
      [ -e "$start_menu" ] || break
    sleep 0.2
  done
  [ ! -e "$installed" ] || fail "the program's folder is left: $(names_in "$installed")"
  [ ! -e "$shortcut" ] || fail "the shortcut is left"
  [ ! -e "$give_back" ] || fail "the give-back shortcut is left"
  [ ! -e "$smart_shortcut" ] || fail "the /smart shortcut is left"
  [ ! -e "$tree_shortcut" ] || fail "the collections shortcut is left"
  [ ! -e "$start_menu" ] || fail "the Start-menu folder is left: $(names_in "$start_menu")"
  ! wine reg query "$UNINSTALL_KEY" >/dev/null 2>&1 || fail "the uninstall entry is left"
}

test_the_portable_zip_holds_the_program_and_papers_it_leaves_alone() {
  local folder
  folder=$(fresh_folder portable)
  (cd "$folder" && "$CMAKE" -E tar xf "$PORTABLE_ZIP") || { fail "cannot unpack the zip"; return; }
  cmp -s "$folder/zuleko.exe" "$ZULEKO_EXE" || fail "the program in the zip is another one"
  [ -s "$folder/zuleko.README.txt" ] || fail "no README in the zip"
  local file
  for file in $DICTIONARY_FILES; do
    [ -s "$folder/$file" ] || fail "no $file in the zip"
  done
  local before
  before=$(names_in "$folder")
  (cd "$WINE_HOME" && wine "$folder/zuleko.exe" /silent /prog)
  expect_equal "$(names_in "$folder")" "$before" "the unpacked folder after /prog"
}

run_tests $(grep -o "^test_[a-z0-9_]*" "$0")
