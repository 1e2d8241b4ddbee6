#!/usr/bin/env bash
# The shell completions as a user meets them: each one loaded into its own
# shell (bash, zsh, fish) and asked for the completions of a prefix, in a
# folder of tracks, a folder and a file whose name looks like an option.
# Usage: completion_test.sh <folder holding zuleko.bash, _zuleko, zuleko.fish>
set -euo pipefail
completions=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
export LC_ALL=C.UTF-8
for shell in bash zsh fish; do
  command -v "$shell" >/dev/null || {
    echo "SKIPPED: $shell is not installed"
    exit 77
  }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The shells keep their settings and history under a home of the test's own.
mkdir "$work/home" "$work/music"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
cd "$work/music"
touch vesna-zima.mp3 "noch' i den'.mp3" ./-n.mp3
mkdir Музыка

# Each prints the words offered for the end of the line, one a line, without
# the quoting a shell adds for the command line and without a folder's "/".
complete_in_bash() {
  bash --norc --noprofile -c '
    source "$1"
    [ "$(complete -p zuleko)" = "complete -F _zuleko zuleko" ] || exit 3
    read -ra COMP_WORDS <<<"$2"
    [[ $2 == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1)) COMP_LINE=$2 COMP_POINT=${#2}
    _zuleko
    printf "%s\n" "${COMPREPLY[@]}"' bash "$completions/zuleko.bash" "$1"
}
complete_in_zsh() {
  timeout 30 zsh -f "$here/zsh_complete.zsh" "$completions" "$1" | sed 's/\\\(.\)/\1/g'
}
complete_in_fish() {
  fish --no-config -c 'source $argv[1]; complete -C$argv[2]' "$completions/zuleko.fish" "$1" |
    cut -f1 | sed 's|/$||'
}

# line | offered (all of them) | not offered (none of them); words split by ",".
cases=(
  "zuleko --d|--dry-run|--help,--version"
  "zuleko -|--help,--version,--dry-run,-h,-V,-n,--|vesna-zima.mp3"
  "zuleko /no|/nocap,/nodic,/nofilt|/silent,/help"
  "zuleko /s|/silent|/nocap"
  "zuleko ve|vesna-zima.mp3|/help,--help"
  "zuleko /nocap no|noch' i den'.mp3|/nocap"
  "zuleko Му|Музыка|vesna-zima.mp3"
  "zuleko -- -|-n.mp3|--help,--dry-run"
  "zuleko -n -- /no||/nocap,/nodic"
  "zuleko /d|/dirnames|/nocap"
  "zuleko /su|/subdirs|/silent"
  "zuleko --r|--recursive|--dirnames"
  "zuleko --di|--dirnames|--dry-run"
  "zuleko --e|--edit|--dry-run"
)

failures=0
for shell in bash zsh fish; do
  for case in "${cases[@]}"; do
    IFS='|' read -r line offered absent <<<"$case"
    if ! words=$("complete_in_$shell" "$line"); then
      echo "FAILED: $shell: completing \"$line\" failed"
      failures=$((failures + 1))
      continue
    fi
    IFS=',' read -ra want <<<"$offered"
    IFS=',' read -ra unwanted <<<"$absent"
    for word in "${want[@]}"; do
      grep -qxF -- "$word" <<<"$words" || {
        echo "FAILED: $shell: \"$line\" does not offer \"$word\"; it offers: $(echo $words)"
        failures=$((failures + 1))
      }
    done
    for word in "${unwanted[@]}"; do
      grep -qxF -- "$word" <<<"$words" && {
        echo "FAILED: $shell: \"$line\" offers \"$word\""
        failures=$((failures + 1))
      }
    done
  done
  echo "$shell: ${#cases[@]} prefixes completed"
done
[ "$failures" -eq 0 ]
