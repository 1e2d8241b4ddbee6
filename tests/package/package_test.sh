#!/usr/bin/env bash
# The packages as a packager makes them and the Debian package as a user gets
# it. First scripts/package runs twice, each time in a fresh git clone of
# <repository> (its committed HEAD) with nothing configured: once under a
# locale that is not generated (LANG=ru_RU.UTF-8), with Debian's hardening
# flags exported as a packager's shell may have them, and with a maintainer
# of its own; once under LANG=C. Each must make the .deb (hardened, its
# version the changelog's, with a Debian revision) and the Windows installer
# and zip. Then the first .deb is checked by lintian (no error, no warning),
# installed with dpkg, used (the version, a real rename and its undo, the
# manual pages through man, the completions), then removed and purged,
# leaving none of its files behind. It installs into the running system, so
# it needs root and refuses to run where zuleko is installed already; however
# it ends, it purges the package it installed.
#
# Usage: package_test.sh <repository>
set -euo pipefail
repository=$(realpath "$1")

work=$(mktemp -d)
installed=0
cleanup() {
  [ "$installed" -eq 1 ] && dpkg -P zuleko >/dev/null 2>&1
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAILED: $*"
  exit 1
}

[ "$(id -u)" -eq 0 ] || fail "installing a package needs root"
known_to_dpkg() { dpkg-query -W -f='${db:Status-Status}' zuleko 2>/dev/null | grep -qv '^not-installed$'; }
if known_to_dpkg; then
  fail "zuleko is on this system already; this test installs and purges it, so it will not run here"
fi

maintainer="Anna Petrova <anna@example.org>"
# package_fresh_clone <name> <environment...>: scripts/package in a fresh
# clone, run through env with the given changes; the clone stays in
# $work/<name>.
package_fresh_clone() {
  local clone=$work/$1
  shift
  git clone -q "$repository" "$clone"
  echo "--- scripts/package in a fresh clone, with: $*"
  (cd "$clone" && env "$@" scripts/package -DZULEKO_PACKAGE_MAINTAINER="$maintainer") \
    >"$clone.log" 2>&1 || {
    tail -n 40 "$clone.log"
    fail "scripts/package failed in a fresh clone with: $*"
  }
  local made
  for made in "build-deb/zuleko_*.deb" "build-win/zuleko-*-setup.exe" "build-win/zuleko-*-win64.zip"; do
    # shellcheck disable=SC2086
    compgen -G "$clone/"$made >/dev/null || fail "no $made from a fresh clone with: $*"
  done
  ls "$clone"/build-deb/*.deb "$clone"/build-win/zuleko-*
}
locale -a 2>/dev/null | grep -qix 'ru_RU.utf-\?8' &&
  echo "note: ru_RU.UTF-8 is generated on this system; the case below is the usual one elsewhere"
# As a packager's shell has them after eval "$(dpkg-buildflags --export=sh)".
hardening=(CPPFLAGS="$(dpkg-buildflags --get CPPFLAGS)" CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS)"
           LDFLAGS="-Wl,-z,relro -Wl,-z,now")
package_fresh_clone russian -u LC_ALL -u LANGUAGE LANG=ru_RU.UTF-8 "${hardening[@]}"
package_fresh_clone plain -u LANGUAGE LANG=C LC_ALL=C

deb=$(echo "$work"/russian/build-deb/zuleko_*.deb)
version=$(dpkg-deb -f "$deb" Version)
arch=$(dpkg-deb -f "$deb" Architecture)
[ "$(basename "$deb")" = "zuleko_${version}_${arch}.deb" ] ||
  fail "the package file is not named zuleko_<version>_<arch>.deb: $(basename "$deb")"
# The program's own version, without the Debian revision.
program_version=${version%-*}
[ "$program_version" != "$version" ] || fail "the package version $version has no Debian revision"
[ "$(dpkg-deb -f "$deb" Maintainer)" = "$maintainer" ] ||
  fail "the maintainer given to scripts/package is not the package's: $(dpkg-deb -f "$deb" Maintainer)"

echo "--- lintian"
lintian --info --fail-on error,warning "$deb" || fail "lintian found errors or warnings"

echo "--- fields"
depends=$(dpkg-deb -f "$deb" Depends)
[[ $depends == *libc6* && $depends == *libstdc++6* ]] ||
  fail "the package does not depend on libc6 and libstdc++6: $depends"
[ "$(dpkg-deb -f "$deb" Recommends)" = "zenity | kdialog" ] ||
  fail "Recommends is not \"zenity | kdialog\": $(dpkg-deb -f "$deb" Recommends)"
[ "$(dpkg-deb -f "$deb" Section)" = utils ] || fail "the section is not utils"
dpkg-deb -f "$deb" Package Version Architecture Maintainer Depends Recommends Section

# The contents: the program built with Debian's hardening flags (read-only
# relocations, bound at once), the changelog saying this very version.
dpkg-deb -x "$deb" "$work/contents"
readelf -lW "$work/contents/usr/bin/zuleko" | grep -q GNU_RELRO ||
  fail "/usr/bin/zuleko has no read-only relocations: the hardening flags did not reach it"
readelf -dW "$work/contents/usr/bin/zuleko" | grep -q BIND_NOW ||
  fail "/usr/bin/zuleko is not bound at once: the hardening flags did not reach it"
zcat "$work/contents/usr/share/doc/zuleko/changelog.Debian.gz" >"$work/changelog"
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" = "$version" ] ||
  fail "the changelog's newest entry is not for $version"
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Maintainer)" = "$maintainer" ] ||
  fail "the changelog is not signed by the maintainer given"
echo "hardened; changelog.Debian of $version signed by $maintainer"

# The files the package holds (not its folders).
dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./|/|' | LC_ALL=C sort >"$work/files"
for file in /usr/bin/zuleko /usr/share/man/man1/zuleko.1.gz /usr/share/man/ru/man1/zuleko.1.gz \
  /usr/share/applications/zuleko.desktop /usr/share/applications/zuleko-give-back.desktop \
  /usr/share/kio/servicemenus/zuleko.desktop /usr/share/kio/servicemenus/zuleko-give-back.desktop \
  /usr/share/nautilus/scripts/ZuLeKo "/usr/share/nautilus/scripts/Вернуть старые имена" \
  /usr/libexec/zuleko/give-back-old-names /usr/share/mime/packages/zuleko.xml \
  /usr/share/icons/hicolor/scalable/apps/zuleko.svg /usr/share/doc/zuleko/copyright \
  /usr/share/doc/zuleko/changelog.Debian.gz /usr/share/bash-completion/completions/zuleko \
  /usr/share/zsh/vendor-completions/_zuleko /usr/share/fish/vendor_completions.d/zuleko.fish; do
  grep -qxF "$file" "$work/files" || fail "the package does not hold $file"
done

# Some minimal systems (container images) tell dpkg never to install manual
# pages or documentation (path-exclude in /etc/dpkg/dpkg.cfg.d). Say so, and
# let this one install bring the package's own manual pages in all the same,
# so that what man finds can still be checked.
include_options=()
excludes=$(sed -n 's/^path-exclude[= ]*//p' /etc/dpkg/dpkg.cfg /etc/dpkg/dpkg.cfg.d/* 2>/dev/null || true)
if [ -n "$excludes" ]; then
  echo "note: this system's dpkg leaves out: $(echo "$excludes" | tr '\n' ' ')"
  for page in /usr/share/man/man1/zuleko.1.gz /usr/share/man/ru/man1/zuleko.1.gz; do
    include_options+=("--path-include=$page")
  done
  echo "note: the manual pages are brought in for this test with ${include_options[*]}"
fi

echo "--- install"
installed=1
dpkg "${include_options[@]}" -i "$deb" || fail "dpkg -i failed"
# What dpkg put on disk; on a system with path excludes, less than the package holds.
while IFS= read -r file; do
  [ -e "$file" ] && echo "$file"
done <"$work/files" >"$work/installed"
grep -qxF /usr/bin/zuleko "$work/installed" || fail "/usr/bin/zuleko is not on disk"

echo "--- use"
mkdir "$work/empty" "$work/music"
# In an empty folder with no input, so that even a program that took the
# option for a path could rename nothing.
status=0
(cd "$work/empty" && /usr/bin/zuleko --version </dev/null >"$work/out" 2>"$work/err") || status=$?
[ "$status" -eq 0 ] || fail "zuleko --version ended with $status: $(cat "$work/err")"
grep -qw -- "$program_version" "$work/out" ||
  fail "zuleko --version does not say $program_version on standard output: $(cat "$work/out")"
echo "zuleko --version: $(head -1 "$work/out")"

# A real rename with the installed program, and back again from its undo
# file.
(
  cd "$work/music"
  touch vesna-zima.mp3 "noch' i den'.mp3"
  /usr/bin/zuleko /silent </dev/null
) || fail "the installed zuleko failed to rename"
[ -e "$work/music/Весна-Зима.mp3" ] && [ -e "$work/music/Ночь и день.Mp3" ] &&
  [ -e "$work/music/Старые имена.txt" ] || fail "the installed zuleko did not rename: $(ls "$work/music")"
(cd "$work/music" && /usr/bin/zuleko /silent /nocap "Старые имена.txt" </dev/null) ||
  fail "giving the undo file back failed"
[ -e "$work/music/vesna-zima.mp3" ] && [ -e "$work/music/noch' i den'.mp3" ] ||
  fail "the undo file did not give the old names back: $(ls "$work/music")"
echo "renamed vesna-zima.mp3 to Весна-Зима.mp3 and back"

# The manual pages, found by name and shown, in English and in Russian.
if [ "$(dpkg-divert --truename /usr/bin/man)" != /usr/bin/man ]; then
  fail "man is replaced by a stand-in on this system (minimised image): install man-db properly"
fi
[ "$(man -w zuleko)" = /usr/share/man/man1/zuleko.1.gz ] || fail "man zuleko finds $(man -w zuleko)"
[ "$(man -w -L ru zuleko)" = /usr/share/man/ru/man1/zuleko.1.gz ] ||
  fail "man -L ru zuleko finds $(man -w -L ru zuleko)"
LC_ALL=C.UTF-8 MANWIDTH=80 man zuleko 2>&1 | grep -q "ZuLeKo $program_version" ||
  fail "man zuleko does not show the page of version $program_version"
LC_ALL=C.UTF-8 MANWIDTH=80 man -L ru zuleko 2>&1 | grep -q "ФАЙЛ ОТМЕНЫ" ||
  fail "man -L ru zuleko does not show the Russian page"
echo "man zuleko and man -L ru zuleko show the pages"

# The completions where each shell finds them for an installed program.
[ "$(bash -c '. /usr/share/bash-completion/completions/zuleko && complete -p zuleko')" = \
  "complete -F _zuleko zuleko" ] || fail "bash completion of zuleko is not set up"
echo "bash completion of zuleko set up"

echo "--- remove"
dpkg -r zuleko || fail "dpkg -r failed"
# With no configuration files to keep, removing purges already.
if known_to_dpkg; then
  dpkg -P zuleko || fail "dpkg -P failed"
fi
installed=0
known_to_dpkg && fail "zuleko is still known to dpkg after purging"
left=$(while IFS= read -r file; do [ -e "$file" ] && echo "$file"; done <"$work/installed") || true
[ -z "$left" ] || fail "files left behind: $left"
for folder in /usr/libexec/zuleko /usr/share/doc/zuleko; do
  [ ! -e "$folder" ] || fail "$folder was left behind"
done
# Where shared-mime-info keeps the database, the undo file's type leaves it.
if [ -d /usr/share/mime/application ] && command -v update-mime-database >/dev/null; then
  [ ! -e /usr/share/mime/application/x-zuleko-undo.xml ] ||
    fail "the MIME database still knows application/x-zuleko-undo"
fi
echo "installed, used and removed $(basename "$deb"): nothing left behind"
