#!/usr/bin/env bash
# Installs the build under a prefix whose path holds a blank, a quote and a
# dollar sign, then starts ZuLeKo through what was installed: the Nautilus
# script (as Nautilus does, the selection as arguments) and the desktop
# entry (through gio, as a file manager's "Open With" does).
#
# Usage: install_test.sh <build folder>
set -euo pipefail
build=$1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/pre fix 'q' \$HOME"

fail() {
  echo "FAILED: $*"
  exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null

for file in bin/zuleko share/applications/zuleko.desktop share/kio/servicemenus/zuleko.desktop \
  share/nautilus/scripts/ZuLeKo; do
  [ -f "$prefix/$file" ] || fail "$file was not installed"
done
for file in bin/zuleko share/kio/servicemenus/zuleko.desktop share/nautilus/scripts/ZuLeKo; do
  [ -x "$prefix/$file" ] || fail "$file is not executable"
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/zuleko.desktop" || fail "invalid desktop entry"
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
echo "installed under $prefix and started through the Nautilus script and the desktop entry"
