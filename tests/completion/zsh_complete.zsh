#!/usr/bin/env zsh
# Prints, one a line, the words zsh's completion system offers for the end of
# <line>, as a user pressing Tab after typing it would get them: an
# interactive zsh on a pseudo-terminal, with <folder> first in its fpath,
# compinit, and compadd wrapped to note every match it is given.
# Usage: zsh_complete.zsh <folder with _zuleko> <line>
emulate -L zsh
zmodload zsh/zpty || exit 2
folder=$1 line=$2
matches=$(mktemp) done_mark=$(mktemp -u)
trap 'rm -f $matches $done_mark; zpty -d shell 2>/dev/null' EXIT

zpty shell zsh -f -i
zpty -w shell "PS1=''; fpath=(${(q)folder} \$fpath); autoload -Uz compinit; compinit -u -D"
# The wrapper leaves calls that only ask for matches (-O, -A, -D) alone.
zpty -w shell "compadd() {
  if [[ \${(j: :)@} != *-[OAD]* ]]; then
    local -a found; builtin compadd -O found \"\$@\"; print -rl -- \$found >>${(q)matches}
  fi
  builtin compadd \"\$@\"
}"
zpty -w shell "comppostfuncs=(zuleko_test_done); zuleko_test_done() { : >${(q)done_mark}; }"
zpty -w -n shell "$line"$'\t'
for i in {1..100}; do
  [[ -e $done_mark ]] && break
  sleep 0.05
done
[[ -e $done_mark ]] || { print -u2 "zsh gave no completion for: $line"; exit 1; }
cat $matches
