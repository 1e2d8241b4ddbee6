#!/usr/bin/env bash
# The installer run with a window, as a user double-clicking it runs it: it
# asks first. Its first page is the welcome page, which says what is
# installed and where; nothing is written while it shows, and cancelling
# there leaves nothing behind. Leaves a picture of that page in
# $INSTALLER_SCREENSHOT (PNG). The program and the installer carry the
# program's icon. ctest sets SETUP_EXE (empty when NSIS is missing),
# ZULEKO_VERSION and ZULEKO_ICON (the .ico, empty when the build made none).
source "$(dirname "$0")/wine_test_lib.sh"
source "$(dirname "$0")/x_server_lib.sh"
source "$(dirname "$0")/installed_files_lib.sh"

readonly SETUP_CAPTION="Установка ZuLeKo $ZULEKO_VERSION"

expect_nothing_installed() {
  local when=$1
  [ ! -e "$(unix_path "$(installed_program_folder)")" ] || fail "the program's folder exists $when"
  [ ! -e "$(unix_path "$(send_to_folder)")/ZuLeKo.lnk" ] || fail "a Send To shortcut exists $when"
  [ ! -e "$(unix_path "$(send_to_folder)")/$GIVE_BACK_SHORTCUT_NAME" ] ||
    fail "the second Send To shortcut exists $when"
  ! wine reg query "$UNINSTALL_KEY" >/dev/null 2>&1 || fail "an uninstall entry exists $when"
}

test_the_first_page_welcomes_and_cancel_writes_nothing() {
  [ -n "$SETUP_EXE" ] || { echo "no installer (makensis missing): skipped"; return; }
  local pid window probe
  expect_nothing_installed "before the installer runs"
  wine "$SETUP_EXE" &
  pid=$!
  window=$(wait_for_box "$SETUP_CAPTION") || { fail "no installer window"; kill "$pid"; return; }
  sleep 1  # the page's pictures are drawn after the window shows
  import -window root "$INSTALLER_SCREENSHOT" || fail "no screenshot"
  probe=$(probe_window "$SETUP_CAPTION") || { fail "no probe: $probe"; kill "$pid"; return; }
  echo "$probe" >&2
  # The welcome page: what the installer does and where it puts the
  # program, and a Cancel button that works.
  grep -q "^control Static .* Установка ZuLeKo $ZULEKO_VERSION" <<<"$probe" ||
    fail "no welcome title on the first page"
  grep -q "^control Static .* ZuLeKo переименовывает файлы" <<<"$probe" ||
    fail "the first page does not say what is installed"
  expect_equal "$(control_line "$probe" Button 1 | awk '{ print $4, $10 }')" "1 Установить" \
    "the button that installs"
  [ -n "$(control_line "$probe" Button 2)" ] || fail "no Cancel button"
  expect_nothing_installed "while the first page shows"

  press_in_box "$window" Escape
  exit_code_of "$pid"
  expect_equal "$?" 1 "exit code of a cancelled install"
  expect_nothing_installed "after cancelling"
}

# The widths of the images of .ico files, sorted, on one line.
icon_sizes() { icotool -l "$@" 2>/dev/null | grep -o -- '--width=[0-9]*' | sort -u | tr '\n' ' '; }

test_the_program_and_the_installer_show_the_icon() {
  [ -n "$ZULEKO_ICON" ] || { echo "no icon (rsvg-convert or icotool missing): skipped"; return; }
  local file folder
  for file in "$ZULEKO_EXE" ${SETUP_EXE:+"$SETUP_EXE"}; do
    folder="$WINE_HOME/icons-of-$(basename "$file")"
    rm -rf "$folder" && mkdir -p "$folder"
    wrestool -x -t 14 -o "$folder/" "$file" 2>/dev/null
    expect_equal "$(icon_sizes "$folder"/*)" "$(icon_sizes "$ZULEKO_ICON")" \
      "the sizes of the icon in $(basename "$file")"
  done
}

start_x_server
run_tests $(grep -o "^test_[a-z0-9_]*" "$0")
