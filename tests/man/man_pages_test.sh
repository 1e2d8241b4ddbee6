#!/usr/bin/env bash
# Lints the manual pages as built and renders them as man shows them: no
# message from mandoc's lint or from groff's warnings, and a page that
# carries the project's version. Each check runs where its tool is
# installed; with neither mandoc nor groff the test is skipped (77).
#
# Usage: man_pages_test.sh <version> <page>...
set -euo pipefail
version=$1
shift

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAILED: $*"
  exit 1
}

linted=0
for page in "$@"; do
  ! grep -n "@[A-Z_]*@" "$page" || fail "$page holds a placeholder CMake did not fill in"
  grep -q "^\.TH ZULEKO 1 .* \"ZuLeKo $version\" " "$page" ||
    fail "$page does not carry version $version in its .TH line"
  if command -v mandoc >/dev/null; then
    # Style notes too: mandoc exits 0 only when it has nothing to say.
    messages=$(mandoc -T lint -W style "$page" 2>&1) && [ -z "$messages" ] ||
      fail "mandoc -T lint $page: $messages"
    linted=1
  fi
  if command -v groff >/dev/null; then
    messages=$(groff -k -T utf8 -ww -z -man "$page" 2>&1)
    [ -z "$messages" ] || fail "groff warns on $page: $messages"
    linted=1
  fi
  if command -v man >/dev/null; then
    shown=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>"$work/stderr") || fail "man -l $page failed"
    [ ! -s "$work/stderr" ] || fail "man -l $page says: $(cat "$work/stderr")"
    grep -q "ZuLeKo $version" <<<"$shown" || fail "man -l $page does not show the version"
    grep -q "Старые имена.txt" <<<"$shown" || fail "man -l $page lost the undo file's name"
  fi
done
[ "$linted" -eq 1 ] || { echo "skipped: neither mandoc nor groff is installed"; exit 77; }
echo "manual pages lint-clean and rendered: $*"
