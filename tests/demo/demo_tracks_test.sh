#!/usr/bin/env bash
# The demo's tracks get the names the demo promises: each line of the tracks
# file is a transliterated name and the name ZuLeKo must give it (the same
# name for a file it leaves alone). A silent run over a folder of them must
# leave exactly those names and the undo file, and giving the undo file back
# must bring every old name back and use the record up (no undo file left).
# Usage: demo_tracks_test.sh <zuleko> <tracks file>
set -euo pipefail
zuleko=$(realpath "$1")
tracks=$(realpath "$2")
export LC_ALL=C.UTF-8

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/music"
: >"$work/old" && : >"$work/new"
while IFS='=' read -r old new; do
  touch "$work/music/$old"
  echo "$old" >>"$work/old"
  echo "$new" >>"$work/new"
done <"$tracks"
echo "Старые имена.txt" >>"$work/new"

names() { ls -A "$work/music" | sort; }
(cd "$work/music" && "$zuleko" /silent </dev/null)
if ! diff <(sort "$work/new") <(names); then
  echo "FAILED: the demo's tracks are not named as the tracks file says (< promised, > given)"
  exit 1
fi
(cd "$work/music" && "$zuleko" /silent /nocap "Старые имена.txt" </dev/null)
if ! diff <(sort "$work/old") <(names); then
  echo "FAILED: the undo file did not bring the demo's old names back"
  exit 1
fi
echo "$(wc -l <"$tracks") demo tracks named as promised and back"
