# Shared by the Wine tests: runs zuleko.exe in the tests' own Wine prefix and
# checks what it leaves on disk. Sourced; ctest sets ZULEKO_EXE, WINE64,
# WINESERVER and WINE_HOME (the folder that holds the prefix, the locales and
# the tests' work folders).
set -uo pipefail

export WINEPREFIX="$WINE_HOME/prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="  # no Mono or Gecko installer
unset DISPLAY
# Wine takes its code page from the locale: ru_RU gives the ANSI code page
# 1251, en_US gives 1252. The locales are made by prepare_wine.sh; only Wine
# runs in them.
WINE_LOCALE=ru_RU.UTF-8

# The Wine server lives as long as the test that started it, and so does the
# X server of a test that starts one (start_x_server).
XVFB_PID=""
stop_servers() {
  "$WINESERVER" -k 2>/dev/null
  if [ -n "$XVFB_PID" ]; then kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null; fi
  return 0
}
trap stop_servers EXIT

failures=0
current_test=""

fail() {
  echo "FAIL [$current_test]: $*" >&2
  failures=$((failures + 1))
}

# Runs each named test function in turn; the exit code tells whether all held.
run_tests() {
  for test in "$@"; do
    current_test=$test
    local before=$failures
    "$test"
    [ "$failures" -eq "$before" ] && echo "ok   $test" || echo "FAIL $test"
  done
  [ "$failures" -eq 0 ]
}

# A fresh, empty work folder for one test; prints its path.
fresh_folder() {
  local folder="$WINE_HOME/work/$1"
  rm -rf "$folder" && mkdir -p "$folder" && printf '%s' "$folder"
}

# The Windows form of a Unix path, through Wine's drive Z:.
windows_path() { printf 'Z:%s' "${1//\//\\}"; }

# Runs zuleko.exe with the given arguments inside `folder`; its exit code.
zuleko_in() {
  local folder=$1
  shift
  (cd "$folder" && wine "$ZULEKO_EXE" "$@")
}

# Runs a Windows program, Wine's own (attrib, reg...) or ours.
wine() { LOCPATH="$WINE_HOME/locales" LC_ALL="$WINE_LOCALE" "$WINE64" "$@"; }

# The names in a folder, one a line, sorted (hidden ones too).
names_in() { (cd "$1" && LC_ALL=C ls -A | LC_ALL=C sort); }

expect_names() {
  local folder=$1
  shift
  local expected actual
  expected=$(printf '%s\n' "$@" | LC_ALL=C sort)
  actual=$(names_in "$folder")
  [ "$actual" = "$expected" ] || fail "names in $folder:"$'\n'"$actual"$'\n'"expected:"$'\n'"$expected"
}

expect_equal() {
  [ "$1" = "$2" ] || fail "$3: got '$1', expected '$2'"
}

# The file holds exactly these bytes: the text given in UTF-8, in CP1251.
expect_cp1251_content() {
  local file=$1 text=$2
  if ! cmp -s "$file" <(printf '%s' "$text" | iconv -f UTF-8 -t CP1251); then
    fail "content of $file:"$'\n'"$(iconv -f CP1251 -t UTF-8 "$file" | cat -A)"
  fi
}

readonly UNDO_NAME="Старые имена.txt"
readonly CONFIRM_CAPTION="Переименовать?"
