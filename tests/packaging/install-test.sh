#!/usr/bin/env bash
# The install without a package, `cmake --install BUILD --prefix ~/.local`, in a scratch home whose
# Kalvex folder already holds the user's own catalogue, help text, settings and design: install,
# start the installed launcher, install again, uninstall from the manifest and remove the install's
# empty folders, as the README says. With that prefix the package's data folder and the user's
# folder are one: the user's files must stay byte for byte as they were at every step.
# Usage: install-test.sh CMAKE BUILD_DIR SOURCE_DIR BINDIR SHIPPEDDIR MANDIR VERSION DOCDIR
# (the directories relative to the install prefix)
set -euo pipefail
cmake=$1 build=$2 source=$3 bindir=$4 shippeddir=$5 mandir=$6 version=$7 docdir=$8

source "$(dirname "${BASH_SOURCE[0]}")/scratch-folder.sh"

failures=0
fail() {
  echo "FAIL [$1]: $2"
  failures=$((failures + 1))
}

export HOME="$root/home"
unset XDG_DATA_HOME DISPLAY WAYLAND_DISPLAY
prefix=$HOME/.local
folder=$prefix/share/kalvex

# The user's catalogue holds a core of their own (a Cyrillic name in Windows-1251); the help text
# was changed after it was copied, the checksum beside it is that of an older shipped text.
mkdir -p "$folder"
cp "$source/data/BaseRingCores.txt" "$folder/BaseRingCores.txt"
printf '[\xcc\xee\xe9 27]\r\nOD = 27\r\nID = 14,7\r\nH = 11,2\r\nAe = 65,4\r\nle = 63,5\r\n\r\n' >>"$folder/BaseRingCores.txt"
cp "$source/data/ReadMe.txt" "$folder/ReadMe.txt"
printf '\xcc\xee\xe8 \xe7\xe0\xec\xe5\xf2\xea\xe8\r\n' >>"$folder/ReadMe.txt"
printf 'old shipped help text\r\n' | sha256sum | cut -d ' ' -f 1 >"$folder/.ReadMe.txt.seeded"
printf '[INI_DATA]\r\ncore = \xcc\xee\xe9 27\r\n' >"$folder/Kalvex.ini"
printf '[INI_DATA]\r\nL = 47\r\n' >"$folder/choke 47uH.sav"

# Every file directly in the user's folder with its checksum.
user_files() {
  (cd "$folder" && find . -maxdepth 1 -type f -print0 | sort -z | xargs -0 sha256sum)
}
before=$(user_files)
check_user_files() {
  local now
  now=$(user_files)
  [ "$now" = "$before" ] || fail "$1" "the user's files changed:
$(diff <(echo "$before") <(echo "$now"))"
}

install() {
  "$cmake" --install "$build" --prefix "$prefix" >"$root/install.log" 2>&1 || {
    cat "$root/install.log"
    fail "$1" "cmake --install failed"
  }
}

install "install"
check_user_files "install"
for file in BaseRingCores.txt ReadMe.txt; do
  cmp -s "$source/data/$file" "$prefix/$shippeddir/$file" || fail "install" "shipped $file not in $prefix/$shippeddir"
done
[ -f "$prefix/$shippeddir/earlier-ReadMe.sha256" ] || fail "install" "no checksums of earlier help texts"
# The Debian change log belongs to the package alone.
[ -z "$(find "$prefix" -name 'changelog*')" ] || fail "install" "a change log installed: $(find "$prefix" -name 'changelog*')"
# The manual page names the shipped files where this install put them.
gzip -dc "$prefix/$mandir/kalvex.1.gz" | grep -qF "$prefix/$shippeddir/" ||
  fail "install" "kalvex.1 does not name $prefix/$shippeddir/"

# The installed launcher answers the usage and, through the installed program, the version
# without a window and without making or filling a user's folder.
asked=$root/asked
output=$(XDG_DATA_HOME=$asked "$prefix/$bindir/kalvex-launcher" --version 2>&1) || fail "launcher" "exit status $?: $output"
[ "$output" = "kalvex $version" ] || fail "launcher" "printed '$output', expected 'kalvex $version'"
output=$(XDG_DATA_HOME=$asked "$prefix/$bindir/kalvex-launcher" --help 2>&1) || fail "launcher" "exit status $?: $output"
[ "$(head -n 1 <<<"$output")" = "Использование: kalvex-launcher [параметры]" ] || fail "launcher" "usage: $output"
[ ! -e "$asked" ] || fail "launcher" "the usage or the version made $asked"
check_user_files "launcher"

# Another user's first start gets the shipped copies from this install; a stand-in for the window
# program, which would wait for the user, says where it was started.
mv "$prefix/$bindir/kalvex" "$root/kalvex.installed"
printf '#!/bin/sh\npwd -P\n' >"$prefix/$bindir/kalvex"
chmod +x "$prefix/$bindir/kalvex"
fresh=$root/fresh
output=$(XDG_DATA_HOME=$fresh "$prefix/$bindir/kalvex-launcher" 2>&1) || fail "fresh user" "$output"
mv "$root/kalvex.installed" "$prefix/$bindir/kalvex"
[ "$output" = "$(cd "$fresh/kalvex" && pwd -P)" ] || fail "fresh user" "started in '$output'"
for file in BaseRingCores.txt ReadMe.txt; do
  cmp -s "$source/data/$file" "$fresh/kalvex/$file" || fail "fresh user" "$file not seeded from the install"
done

install "reinstall"
check_user_files "reinstall"

# The uninstall the README gives: the files of the manifest, then the install's own folders where
# they are left empty.
xargs -d '\n' rm -f -- <"$manifest"
find "$prefix/$shippeddir" "$prefix/$docdir" -type d -empty -delete
check_user_files "uninstall"
while IFS= read -r installed; do
  [ ! -e "$installed" ] || fail "uninstall" "$installed is still there"
done <"$manifest"
for own in "$prefix/$shippeddir" "$prefix/$docdir"; do
  [ ! -e "$own" ] || fail "uninstall" "$own is still there"
done
[ -d "$folder" ] || fail "uninstall" "the user's folder is gone"

if [ "$failures" -gt 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "the user's files stayed as they were through install, launcher, reinstall and uninstall"
