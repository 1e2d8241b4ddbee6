#!/usr/bin/env bash
# The installer run with a window, as a user double-clicking it runs it: it
# asks first. Its first page is the welcome page, which says what is
# installed and where, every Send To shortcut on a line of its own; nothing
# is written while it shows, and cancelling there leaves nothing behind.
# Installing, it ends on a page that tells each shortcut again; every page,
# the uninstaller's too, carries the program's name and version at its foot.
# Leaves pictures of the first page in $INSTALLER_SCREENSHOT, and of the last
# page, the Start-menu folder and the uninstaller's page in $SCREENSHOT_DIR
# (PNG). The program and the installer carry the program's icon. ctest sets
# SETUP_EXE (empty when NSIS is missing), ZULEKO_VERSION and ZULEKO_ICON (the
# .ico, empty when the build made none).
source "$(dirname "$0")/wine_test_lib.sh"
source "$(dirname "$0")/x_server_lib.sh"
source "$(dirname "$0")/installed_files_lib.sh"

readonly SETUP_CAPTION="Установка ZuLeKo $ZULEKO_VERSION"
readonly SHORTCUTS=("«ZuLeKo»" "«ZuLeKo - со вложенными папками»" "«ZuLeKo - по словарю»"
  "«ZuLeKo - вернуть старые имена»")

# The text of a page's static control whose first line begins with $2, line
# by line, as the probe $1 read it back from the control.
page_text() {
  local id
  id=$(awk -v start="$2" '$1 == "control" && $2 == "Static" && index($0, " " start) { print $3; exit }' \
    <<<"$1")
  [ -n "$id" ] || return 1
  control_line "$1" Static "$id" | cut -d' ' -f10-
  awk -v id="$id" '$1 == "line" && $2 == id' <<<"$1" | cut -d' ' -f3-
}

# Each shortcut begins exactly one line of the text, with what it does.
expect_each_shortcut_on_a_line() {
  local text=$1 page=$2 shortcut
  for shortcut in "${SHORTCUTS[@]}"; do
    expect_equal "$(grep -c "^$shortcut - ." <<<"$text")" 1 "lines for $shortcut on the $page"
  done
}

expect_branding() {
  expect_equal "$(control_line "$1" Static 1028 | cut -d' ' -f10-)" "ZuLeKo $ZULEKO_VERSION" \
    "the text at the foot of the $2"
}

# Probes the window with this caption until its page shows a text that
# begins with $2; prints the probe.
wait_for_page() {
  local probe
  for _ in $(seq 150); do
    probe=$(probe_window "$1") && page_text "$probe" "$2" >/dev/null && { echo "$probe"; return 0; }
    sleep 0.2
  done
  return 1
}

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
  local text
  text=$(page_text "$probe" "ZuLeKo переименовывает файлы") ||
    fail "the first page does not say what is installed"
  expect_each_shortcut_on_a_line "$text" "first page"
  grep -q "^• «Пуск» › «ZuLeKo»: справка, описание, удаление$" <<<"$text" ||
    fail "the first page does not tell of the Start menu: $text"
  expect_branding "$probe" "first page"
  expect_equal "$(control_line "$probe" Button 1 | awk '{ print $4, $10 }')" "1 Установить" \
    "the button that installs"
  [ -n "$(control_line "$probe" Button 2)" ] || fail "no Cancel button"
  expect_nothing_installed "while the first page shows"

  press_in_box "$window" Escape
  exit_code_of "$pid"
  expect_equal "$?" 1 "exit code of a cancelled install"
  expect_nothing_installed "after cancelling"
}

test_installing_with_the_window_ends_on_a_page_that_tells_each_shortcut() {
  [ -n "$SETUP_EXE" ] || { echo "no installer (makensis missing): skipped"; return; }
  local pid window probe text explorer
  wine "$SETUP_EXE" &
  pid=$!
  window=$(wait_for_box "$SETUP_CAPTION") || { fail "no installer window"; kill "$pid"; return; }
  press_in_box "$window" Return  # Установить
  # From here on the caption ends with a blank.
  probe=$(wait_for_page "$SETUP_CAPTION " "ZuLeKo установлена") ||
    { fail "no last page"; kill "$pid"; return; }
  import -window root "$SCREENSHOT_DIR/installer-finish.png" || fail "no screenshot"
  text=$(page_text "$probe" "ZuLeKo установлена")
  expect_each_shortcut_on_a_line "$text" "last page"
  grep -q "в меню «Пуск», в папке «ZuLeKo»" <<<"$text" ||
    fail "the last page does not tell of the Start menu: $text"
  expect_branding "$probe" "last page"
  press_in_box "$window" Return  # Готово
  exit_code_of "$pid"
  expect_equal "$?" 0 "exit code of the install"

  # The Start-menu folder, as Explorer shows it.
  wine explorer "$(start_menu_folder)" &
  explorer=$!
  window=$(wait_for_box ZuLeKo) || fail "no Explorer window on the Start-menu folder"
  [ -z "$window" ] || import -window "$window" "$SCREENSHOT_DIR/start-menu-folder.png" ||
    fail "no screenshot"
  kill "$explorer" 2>/dev/null
  wait "$explorer" 2>/dev/null

  # The uninstaller's first page, with the program's picture in its header.
  wine "$(installed_program_folder)\\zuleko.uninstall.exe" &
  pid=$!
  probe=$(wait_for_page "Удаление ZuLeKo $ZULEKO_VERSION " "Программа ZuLeKo") ||
    { fail "no uninstaller page"; kill "$pid"; return; }
  import -window root "$SCREENSHOT_DIR/uninstaller-page.png" || fail "no screenshot"
  expect_branding "$probe" "uninstaller's page"
  [ -z "$ZULEKO_ICON" ] || expect_equal "$(control_line "$probe" Static 1046 | awk '{ print $4 }')" 1 \
    "the header picture shown"
  window=$(wait_for_box "Удаление ZuLeKo $ZULEKO_VERSION ")
  press_in_box "$window" Return  # Удалить
  # It runs on from a copy of itself; the Start menu is empty when it is done.
  for _ in $(seq 150); do
    [ -e "$(unix_path "$(start_menu_folder)")" ] || break
    sleep 0.2
  done
  [ ! -e "$(unix_path "$(start_menu_folder)")" ] || fail "the Start-menu folder is left"
  press_in_box "$window" Return  # Закрыть
  wait_until_closed "$window" || fail "the uninstaller's window stays"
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
