#!/usr/bin/env bash
# Prepares what every Wine test uses, inside the build folder: the two
# locales the tests run Wine in (made here, so that the machine's own locale
# settings do not matter), and a fresh Wine prefix.
set -euo pipefail
: "${WINE_HOME:?}" "${WINE64:?}" "${WINESERVER:?}"

mkdir -p "$WINE_HOME/locales"
for locale in ru_RU en_US; do
  [ -d "$WINE_HOME/locales/$locale.UTF-8" ] ||
    localedef -i "$locale" -f UTF-8 "$WINE_HOME/locales/$locale.UTF-8"
done

rm -rf "$WINE_HOME/prefix" "$WINE_HOME/work"
export WINEPREFIX="$WINE_HOME/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export LOCPATH="$WINE_HOME/locales" LC_ALL=ru_RU.UTF-8
unset DISPLAY
"$WINE64" wineboot -i >/dev/null 2>&1 || true
# Wine hides every file whose name starts with a dot; Windows hides only what
# has the hidden attribute, and the tests look for that attribute.
"$WINE64" reg add 'HKCU\Software\Wine' /v ShowDotFiles /d Y /f >/dev/null 2>&1
"$WINESERVER" -k 2>/dev/null || true
[ -f "$WINEPREFIX/system.reg" ] || { echo "no Wine prefix was made" >&2; exit 1; }
