#!/usr/bin/env bash
# The question dialog on a real (virtual) X display: starts zuleko with no
# terminal on folders of real names, finds its "Переименовать?" window,
# answers it with xdotool and checks the folders. The files are shown as a
# check list (zenity --list) whose rows carry the names as they are; a
# double click in it answers nothing; Да renames what is ticked, Нет and
# Escape do not. Times how long the
# question takes to appear for a large table and for 100,000 files, and
# leaves screenshots in the given folder (question-table.png among them).
#
# Usage: dialog_under_xvfb.sh <zuleko> <folder for the screenshots>
# Exit code 77 when a tool it needs is missing (the test is skipped).
set -euo pipefail
zuleko=$1
screenshots=$2

for tool in Xvfb xdotool zenity import; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed"
    exit 77
  fi
done

work=$(mktemp -d)
xvfb_pid=""
zuleko_pid=""
cleanup() {
  [ -n "$zuleko_pid" ] && kill "$zuleko_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number once it is ready.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(cat "$work/display")"
unset WAYLAND_DISPLAY

fail() {
  echo "FAILED: $*"
  exit 1
}

now() { date +%s.%N; }
seconds_since() { awk -v start="$1" -v end="$(now)" 'BEGIN { printf "%.2f", end - start }'; }

# Starts zuleko with no terminal on the given arguments and waits for its
# question; sets $window, $start, $shown_after (seconds from the start),
# $tool_pid and $dialog (the dialog tool's arguments, one per line).
ask() {
  start=$(now)
  "$zuleko" "$@" </dev/null >"$work/out" 2>"$work/err" &
  zuleko_pid=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Переименовать\?$' | head -1) ||
    fail "no question dialog appeared; zuleko said: $(cat "$work/err")"
  shown_after=$(seconds_since "$start")
  tool_pid=$(pgrep -P "$zuleko_pid" | head -1)
  dialog=$(tr '\0' '\n' <"/proc/$tool_pid/cmdline")
  eval "$(xdotool getwindowgeometry --shell "$window")"
  [ "$HEIGHT" -le 768 ] || fail "the dialog is $HEIGHT pixels tall, taller than the screen"
}

# Saves the question window as $1 in the screenshots' folder.
screenshot() {
  sleep 1  # let the window paint before the picture is taken
  import -window "$window" "$screenshots/$1"
}

# Waits until zuleko has ended after an answer.
ended() {
  for _ in $(seq 100); do
    kill -0 "$zuleko_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$zuleko_pid" 2>/dev/null && fail "zuleko did not end after the answer"
  wait "$zuleko_pid" || fail "zuleko ended with exit code $?"
  zuleko_pid=""
}

dialog_has() { grep -qxF -- "$1" <<<"$dialog" || fail "the dialog was not given '$1': $dialog"; }

# The buttons sit at the window's bottom right, Да rightmost.
press_yes() { xdotool mousemove "$((X + WIDTH - 50))" "$((Y + HEIGHT - 25))" click 1; }

make_music() {
  mkdir -p "$1"
  touch "$1/vesna-zima.mp3" "$1/DDT - Osen'.mp3" "$1/noch' i den'.mp3" "$1/Кино - Звезда.mp3"
}

# Yes: a table of one folder, the folder above it and the file whose name
# does not change counted, not listed.
make_music "$work/yes"
ask "$work/yes"
dialog_has "--list"
dialog_has "--editable"
dialog_has "--text=Файлов к переименованию: 3"
dialog_has "Папка: $work/yes"
dialog_has "ещё 1 файл уже назван так"
dialog_has "vesna-zima.mp3"
dialog_has "Весна-Зима.mp3"
dialog_has "DDT - Osen'.mp3"
dialog_has "ДДТ - Осень.mp3"
grep -qxF "Кино - Звезда.mp3" <<<"$dialog" && fail "an unchanged name is a row of the table"
screenshot question-table.png
# A double click in the list is no answer. (On a row it toggles the row's
# box, as a check list does; below the rows it does nothing.)
xdotool mousemove "$((X + 100))" "$((Y + 300))" click --repeat 2 --delay 100 1
sleep 1
kill -0 "$zuleko_pid" 2>/dev/null || fail "a double click in the list answered the question"
press_yes
ended
for name in "Весна-Зима.mp3" "ДДТ - Осень.mp3" "Ночь и день.Mp3" "Кино - Звезда.mp3" \
  "Старые имена.txt"; do
  [ -e "$work/yes/$name" ] || fail "Yes did not give '$name': $(ls "$work/yes")"
done

# No (Escape, the same answer as "Нет") on files from two folders: a folder
# column, and nothing renamed.
make_music "$work/no/a"
make_music "$work/no/b"
ask "$work/no/a" "$work/no/b"
dialog_has "--column=Папка"
dialog_has "$work/no/b"
screenshot question-table-folders.png
xdotool windowfocus --sync "$window" key Escape
ended
[ "$(ls "$work/no/a" "$work/no/b" | grep -c "vesna-zima.mp3")" -eq 2 ] || fail "No renamed"
[ -e "$work/no/a/Старые имена.txt" ] && fail "No wrote an undo file"

# Timing: a table as large as the arguments allow, then 100,000 files,
# which zenity can only be given as text.
timed() {
  local count=$1 folder="$work/many-$1"
  mkdir "$folder"
  (cd "$folder" && seq -f "noch' i den' %06g.mp3" "$count" | tr '\n' '\0' | xargs -0 touch)
  ask "$folder"
  local form
  form=$(sed -n 2p <<<"$dialog")
  echo "$count files: the question (zenity $form) was shown after $shown_after s"
  if [ "$form" = --text-info ]; then
    # zenity goes on reading a text while it shows the window.
    local size read_all=""
    size=$(stat -L -c %s "/proc/$tool_pid/fd/0")
    for _ in $(seq 600); do
      [ "$(awk '/^pos:/ { print $2 }' "/proc/$tool_pid/fdinfo/0")" -ge "$size" ] &&
        read_all=$(seconds_since "$start") && break
      sleep 0.1
    done
    echo "$count files: zenity had read the whole text ($size bytes) after ${read_all:-more than 60} s"
  fi
  screenshot "question-$count-files.png"
  xdotool windowfocus --sync "$window" key Escape
  ended
  [ -e "$folder/noch' i den' 000001.mp3" ] || fail "No renamed"
  rm -rf "$folder"
}
timed 15000
dialog_has "--list"
timed 100000
dialog_has "--text-info"

echo "table answered Да and Нет; screenshots in $screenshots"
