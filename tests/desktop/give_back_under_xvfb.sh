#!/usr/bin/env bash
# Undo from the file manager, on a real (virtual) X display: installs the
# build, renames a folder of tracks, then selects its undo file as Nautilus
# does (the installed "Вернуть старые имена" script started in the folder
# with the selection as arguments and in NAUTILUS_SCRIPT_SELECTED_FILE_PATHS),
# answers the question dialog Да with xdotool and checks that every old name
# came back exactly, letter case included. A text file that is no undo file
# is refused with an error dialog, and nothing is renamed. Leaves a
# screenshot of the question in the given folder.
#
# Usage: give_back_under_xvfb.sh <build folder> <folder for the screenshot>
# Exit code 77 when a tool it needs is missing (the test is skipped).
set -euo pipefail
build=$1
screenshots=$2
here=$(dirname "$0")

for tool in Xvfb xdotool zenity import; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed"
    exit 77
  fi
done

# shellcheck source-path=SCRIPTDIR
. "$here/xvfb_session.sh"
work=$(mktemp -d)
script_pid=""
cleanup() {
  [ -n "$script_pid" ] && kill "$script_pid" 2>/dev/null
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAILED: $*"
  exit 1
}

names_in() { (cd "$1" && LC_ALL=C ls -A | LC_ALL=C sort); }

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
give_back="$prefix/share/nautilus/scripts/Вернуть старые имена"
[ -x "$give_back" ] || fail "the Nautilus script \"Вернуть старые имена\" was not installed"

# Names that the capitalisation pass would change on the way back: without
# /nocap they would not come back as they were.
music="$work/My music"
mkdir "$music"
names=("vesna-zima.mp3" "noch' i den'.mp3" "DDT - Osen'.mp3" "01 - doroga domoj.mp3"
       "Kino - zvezda po imeni solnce.mp3" "ljubov' - krov'.mp3" "tschuka_i_rybka.ogg" "leto")
for name in "${names[@]}"; do
  echo "$name" >"$music/$name"
done
names_in "$music" >"$work/before"
(cd "$music" && env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/zuleko" /silent "$music" \
  </dev/null >/dev/null 2>&1) || fail "the renaming run failed"
[ -e "$music/Весна-Зима.mp3" ] && [ -e "$music/Старые имена.txt" ] ||
  fail "the renaming run did not rename: $(ls "$music")"

start_xvfb "$work" || exit 1

# Starts the installed script as Nautilus starts a script: in the folder on
# screen, each selected item as an argument relative to it, the full paths
# in the environment, no terminal.
run_as_nautilus() {
  local selected=$1
  (
    cd "$music"
    export NAUTILUS_SCRIPT_SELECTED_FILE_PATHS="$music/$selected"$'\n'
    exec "$give_back" "$selected" </dev/null >"$work/out" 2>"$work/err"
  ) &
  script_pid=$!
}

# Yes ("Да", the default button) gives every name back.
run_as_nautilus "Старые имена.txt"
window=$(wait_for_window '^Переименовать\?$') ||
  fail "no question dialog appeared; it said: $(cat "$work/err")"
sleep 1  # let the window paint before the picture is taken
import -window root "$screenshots/zuleko-give-back-question.png"
# The question is a table, where Return would only act on a row: the Да
# button, at the window's lower right corner, answers it.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove "$((X + WIDTH - 50))" "$((Y + HEIGHT - 25))" click 1
status=0
wait_for_end "$script_pid" || status=$?
script_pid=""
[ "$status" -eq 0 ] || fail "the script ended with exit code $status: $(cat "$work/err")"
names_in "$music" | grep -vxF "Старые имена.txt" >"$work/after" || true
diff "$work/before" "$work/after" >"$work/diff" ||
  fail "the old names did not come back exactly (before < > after): $(cat "$work/diff")"

# A text file that is not an undo file: an error dialog, nothing renamed.
echo "a note" >"$music/notes.txt"
names_in "$music" >"$work/before"
run_as_nautilus "notes.txt"
window=$(wait_for_window '^ZuLeKo$') || fail "no error dialog for a text file that is no undo file"
xdotool windowfocus --sync "$window" key Return
status=0
wait_for_end "$script_pid" || status=$?
script_pid=""
[ "$status" -eq 2 ] || fail "refusing ended with exit code $status, not 2"
names_in "$music" >"$work/after"
diff "$work/before" "$work/after" >/dev/null || fail "refusing changed the folder: $(ls "$music")"

echo "every old name came back through the installed Nautilus script; screenshot in $screenshots"
