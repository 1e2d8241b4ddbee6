#!/usr/bin/env bash
# Installs the build under a prefix whose path holds a blank, a quote and a
# dollar sign, then starts ZuLeKo through what was installed: the Nautilus
# scripts (as Nautilus does, the selection as arguments), the desktop entries
# (through gio, as a file manager's "Open With" does) and the Dolphin
# actions' command lines. Giving an undo file back passes /nocap and takes
# nothing but undo files; the undo file's MIME type is known by its name.
#
# Usage: install_test.sh <build folder>
set -euo pipefail
build=$1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# /smart keeps its compiled dictionary in the user's cache: here, not in $HOME.
export XDG_CACHE_HOME="$work/cache"
prefix="$work/pre fix 'q' \$HOME"

fail() {
  echo "FAILED: $*"
  exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null

programs=(bin/zuleko libexec/zuleko/give-back-old-names share/kio/servicemenus/zuleko.desktop
          share/kio/servicemenus/zuleko-give-back.desktop share/nautilus/scripts/ZuLeKo
          "share/nautilus/scripts/ZuLeKo - по словарю" "share/nautilus/scripts/Вернуть старые имена")
for file in "${programs[@]}" share/applications/zuleko.desktop share/applications/zuleko-smart.desktop \
  share/applications/zuleko-give-back.desktop share/mime/packages/zuleko.xml \
  share/man/man1/zuleko.1.gz share/man/ru/man1/zuleko.1.gz; do
  [ -f "$prefix/$file" ] || fail "$file was not installed"
done
for file in "${programs[@]}"; do
  [ -x "$prefix/$file" ] || fail "$file is not executable"
done
if command -v desktop-file-validate >/dev/null; then
  for entry in zuleko zuleko-smart zuleko-give-back; do
    desktop-file-validate "$prefix/share/applications/$entry.desktop" ||
      fail "invalid desktop entry $entry"
  done
fi

# The Nautilus script: names with blanks and quotes, and an option, arrive
# whole.
music="$work/Music"
mkdir "$music"
touch "$music/vesna zima.mp3" "$music/noch' i den'.mp3" "$music/leto.mp3"
(cd "$music" && env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/share/nautilus/scripts/ZuLeKo" \
  /s "$music/vesna zima.mp3" "$music/noch' i den'.mp3" </dev/null >/dev/null 2>&1)
[ -e "$music/Весна зима.Mp3" ] && [ -e "$music/Ночь и день.Mp3" ] && [ -e "$music/leto.mp3" ] ||
  fail "the Nautilus script did not pass the selection: $(ls "$music")"

# "ZuLeKo - по словарю" passes /smart: the letter case of the words stays.
smart="$work/Smart"
mkdir "$smart"
touch "$smart/Zhanna - YA SVOBODEN.mp3"
(cd "$smart" && env -u DISPLAY -u WAYLAND_DISPLAY \
  "$prefix/share/nautilus/scripts/ZuLeKo - по словарю" /s "$smart/Zhanna - YA SVOBODEN.mp3" \
  </dev/null >/dev/null 2>&1)
[ -e "$smart/Жанна - Я СВОБОДЕН.mp3" ] ||
  fail "the Nautilus script \"ZuLeKo - по словарю\" did not pass /smart: $(ls "$smart")"

# The desktop entry: with no terminal and no display the question goes to
# standard error and is answered No, which shows what arrived.
if command -v gio >/dev/null; then
  env -u DISPLAY -u WAYLAND_DISPLAY gio launch "$prefix/share/applications/zuleko.desktop" \
    "$music/leto.mp3" </dev/null >"$work/out" 2>"$work/err" || fail "gio launch failed"
  for _ in $(seq 50); do
    grep -q "leto.mp3=" "$work/err" && break
    sleep 0.1
  done
  grep -qxF "$music/leto.mp3=$music/Лето.Mp3" "$work/err" ||
    fail "the desktop entry did not start zuleko on the file: $(cat "$work/err")"
  [ -e "$music/leto.mp3" ] || fail "a run without an answer renamed"
fi

# Giving an undo file back. Without a terminal and a display the question is
# answered No and the list goes to standard error: its lines show that the
# old names would come back exactly (/nocap); nothing is renamed.
undo="$music/Старые имена.txt"
[ -f "$undo" ] || fail "the Nautilus script's run wrote no undo file"
back_line="$music/Весна зима.Mp3=$music/vesna zima.mp3"
# Given by a relative path, the undo file's bare-name lines are shown as they
# lie, relative to the folder the run is in.
bare_back_line="Весна зима.Mp3=vesna zima.mp3"
give_back="$prefix/share/nautilus/scripts/Вернуть старые имена"
echo "a note" >"$music/notes.txt"
cp "$undo" "$music/Копия Старые имена.txt"
cp "$undo" "$music/СТАРЫЕ ИМЕНА.TXT"
mkdir -p "$music/folder/Старые имена.txt"
touch "$music/folder/Старые имена.txt/vesna.mp3"
tree() { (cd "$music" && LC_ALL=C find . -print0 | LC_ALL=C sort -z | tr '\0' '\n'); }
tree >"$work/before"

# Runs the give-back script in the music folder, as Nautilus does, with no
# terminal and no display; sets $status.
give_back_quietly() {
  status=0
  (cd "$music" && env -u DISPLAY -u WAYLAND_DISPLAY "$give_back" "$@" </dev/null >"$work/out" \
    2>"$work/err") || status=$?
}

# Refused whole, and nothing renamed: anything but plain files named
# "Старые имена.txt" among the selection, or no selection.
give_back_quietly "notes.txt"
[ $status -eq 2 ] || fail "a text file that is no undo file was not refused ($status)"
give_back_quietly "Копия Старые имена.txt"
[ $status -eq 2 ] || fail "a file whose name only ends in the undo file's name was not refused"
give_back_quietly "folder/Старые имена.txt"
[ $status -eq 2 ] || fail "a folder named like the undo file was not refused ($status)"
give_back_quietly "Старые имена.txt" "notes.txt"
[ $status -eq 2 ] || fail "an undo file selected with another file was not refused ($status)"
give_back_quietly
[ $status -eq 2 ] || fail "an empty selection was not refused ($status)"
grep -q "Ничего не переименовано" "$work/err" || fail "refusing said nothing: $(cat "$work/err")"

# Taken in any letter case, relative (as Nautilus passes it) or not, with
# /nocap.
for selection in "Старые имена.txt" "СТАРЫЕ ИМЕНА.TXT" "$undo"; do
  give_back_quietly "$selection"
  [ $status -eq 0 ] || fail "giving back $selection ended with $status: $(cat "$work/err")"
  grep -qxF -e "$back_line" -e "$bare_back_line" "$work/err" ||
    fail "giving back $selection did not ask for the old names exactly: $(cat "$work/err")"
done
tree | diff "$work/before" - || fail "a run without an answer, or a refusal, changed the folder"

# Launches the desktop entry $1 on the file $2 through gio, as "Open With"
# does, and waits for the line $3 among what ZuLeKo asks.
launch_and_expect() {
  local entry=$1 file=$2 line=$3
  : >"$work/err"
  env -u DISPLAY -u WAYLAND_DISPLAY gio launch "$entry" "$file" </dev/null >"$work/out" \
    2>"$work/err" || fail "gio launch $entry failed"
  for _ in $(seq 50); do
    grep -qxF "$line" "$work/err" && return 0
    sleep 0.1
  done
  fail "$entry did not start ZuLeKo as expected on $file: $(cat "$work/err")"
}

# The Dolphin actions: each action's command line run as an application
# entry of its own, which follows the same rules for Exec.
dolphin_action() {
  local menu=$1 action=$2
  local entry="$work/$action.desktop"
  {
    printf '[Desktop Entry]\nType=Application\nName=%s\n' "$action"
    sed -n "/^\[Desktop Action $action\]/,/^\[/s/^Exec=/Exec=/p" "$menu"
  } >"$entry"
  echo "$entry"
}

if command -v gio >/dev/null; then
  launch_and_expect "$prefix/share/applications/zuleko-give-back.desktop" "$undo" "$back_line"
  menus="$prefix/share/kio/servicemenus"
  launch_and_expect "$(dolphin_action "$menus/zuleko.desktop" zuleko)" "$music/leto.mp3" \
    "$music/leto.mp3=$music/Лето.Mp3"
  launch_and_expect "$prefix/share/applications/zuleko-smart.desktop" "$music/leto.mp3" \
    "$music/leto.mp3=$music/лето.mp3"
  launch_and_expect "$(dolphin_action "$menus/zuleko.desktop" zulekoSmart)" "$music/leto.mp3" \
    "$music/leto.mp3=$music/лето.mp3"
  launch_and_expect "$(dolphin_action "$menus/zuleko-give-back.desktop" giveBack)" "$undo" \
    "$back_line"
  grep -qx 'MimeType=application/x-zuleko-undo;' "$menus/zuleko-give-back.desktop" ||
    fail "the Dolphin action for undo files is not for their type alone"

  # The undo file's MIME type, as file managers see it once the database of
  # the prefix is built, in any letter case; other text files stay text.
  content_type() {
    XDG_DATA_HOME="$work/no-home" XDG_DATA_DIRS="$prefix/share:/usr/share" \
      gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'
  }
  for file in "$undo" "$music/СТАРЫЕ ИМЕНА.TXT"; do
    [ "$(content_type "$file")" = application/x-zuleko-undo ] ||
      fail "$file is of type $(content_type "$file"), not application/x-zuleko-undo"
  done
  [ "$(content_type "$music/notes.txt")" = text/plain ] || fail "notes.txt is no longer text/plain"
fi
tree | diff "$work/before" - || fail "a run without an answer changed the folder"
echo "installed under $prefix and started through the Nautilus scripts, the desktop entries" \
  "and the Dolphin actions"
