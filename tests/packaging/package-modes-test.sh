#!/usr/bin/env bash
# The Debian package of this build, made under the umask 077, which leaves what it creates to its
# owner alone: every folder in the package is still 0755, every file 0644, a program 0755, owned
# by root, as Debian wants them.
# Usage: package-modes-test.sh CPACK BUILD_DIR DPKG_DEB
set -euo pipefail
cpack=$1 build=$2 dpkg_deb=$3

source "$(dirname "${BASH_SOURCE[0]}")/scratch-folder.sh"

# The libraries a package depends on do not matter here: no dpkg-shlibdeps.
if ! (umask 077 && cd "$build" &&
      "$cpack" --config CPackConfig.cmake -B "$root/out" -D CPACK_DEBIAN_PACKAGE_SHLIBDEPS=OFF) >"$root/cpack.log" 2>&1; then
  cat "$root/cpack.log"
  echo "FAIL: cpack did not build the package"
  exit 1
fi
deb=$(ls "$root"/out/*.deb)

# Each entry: its mode and owner, then its path.
wrong=$("$dpkg_deb" --contents "$deb" | awk '
  {
    mode = $1; owner = $2; path = $6
    if (owner != "root/root") { print "owner " owner ": " path; next }
    if (mode ~ /^d/) { if (mode != "drwxr-xr-x") print mode ": " path; next }
    if (mode ~ /^l/) next
    if (path ~ /^\.\/usr\/bin\//) { if (mode != "-rwxr-xr-x") print mode ": " path; next }
    if (mode != "-rw-r--r--") print mode ": " path
  }')
entries=$("$dpkg_deb" --contents "$deb" | wc -l)
if [ -n "$wrong" ]; then
  echo "FAIL: entries of the package with another mode or owner under the umask 077:"
  echo "$wrong"
  exit 1
fi
echo "all $entries entries of the package have Debian's modes under the umask 077"
