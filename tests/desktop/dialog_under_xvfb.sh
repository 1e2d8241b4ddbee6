#!/usr/bin/env bash
# The question dialog on a real (virtual) X display: starts zuleko with no
# terminal on a folder, finds its "Переименовать?" window, answers it with
# xdotool and checks the folder; once Yes, once No on a list of 10,000 lines,
# which must come up as a window no taller than the screen. Leaves a
# screenshot of each dialog in the given folder.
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

# Starts zuleko on $1 with no terminal, waits for its question, saves a
# screenshot as $3 and presses the key $2 in the dialog; returns once zuleko
# has ended.
answer_question() {
  local folder=$1 key=$2 screenshot=$3 window
  "$zuleko" "$folder" </dev/null >"$work/out" 2>"$work/err" &
  zuleko_pid=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Переименовать\?$' | head -1) ||
    fail "no question dialog appeared; zuleko said: $(cat "$work/err")"
  sleep 1  # let the window paint before the picture is taken
  eval "$(xdotool getwindowgeometry --shell "$window")"
  [ "$HEIGHT" -le 768 ] || fail "the dialog is $HEIGHT pixels tall, taller than the screen"
  import -window root "$screenshots/$screenshot"
  xdotool windowfocus --sync "$window" key "$key"
  for _ in $(seq 100); do
    kill -0 "$zuleko_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$zuleko_pid" 2>/dev/null && fail "zuleko did not end after the answer"
  wait "$zuleko_pid" || fail "zuleko ended with exit code $?"
  zuleko_pid=""
}

# Yes ("Да" is the default button, pressed by Return) renames.
mkdir "$work/yes"
touch "$work/yes/vesna-zima.mp3"
answer_question "$work/yes" Return zuleko-question-dialog.png
[ -e "$work/yes/Весна-Зима.mp3" ] || fail "Yes did not rename: $(ls "$work/yes")"
[ -e "$work/yes/Старые имена.txt" ] || fail "Yes wrote no undo file"

# No (Escape, the same answer as "Нет") renames nothing, on a long list.
mkdir "$work/no"
(cd "$work/no" && touch vesna-zima.mp3 t{1..9999}.mp3)
answer_question "$work/no" Escape zuleko-question-dialog-10000-lines.png
[ "$(ls "$work/no" | wc -l)" -eq 10000 ] && [ -e "$work/no/vesna-zima.mp3" ] ||
  fail "No changed the folder"

echo "dialog answered Yes and No; screenshots in $screenshots"
