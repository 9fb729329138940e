#!/usr/bin/env bash
# Builds the Debian package build/package/kalvex_<version>_<architecture>.deb with the flags Debian
# builds its own packages with, and checks it: every compile command is hardened, lintian finds no
# error, no warning and no hardening tag, and a second build of the same sources, copied to another
# folder with new file dates and built under another umask, gives the same bytes.
# Install it with: sudo apt-get install ./build/package/kalvex_*.deb
# KALVEX_SKIP_REBUILD_CHECK=1 skips the second build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --package

# Every date in the package is that of the last commit, so that two builds of it give the same
# bytes. The resource compiler dates the embedded icons by it too.
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
export SOURCE_DATE_EPOCH

# Builds the package in SOURCE/build/package and prints the path of the .deb file. The build starts
# from an empty folder, as Debian builds its packages: nothing that depends on the date (the icons'
# resource dates, for one) is left over from a build of an earlier commit.
build_package() {
  local source=$1
  rm -rf "$source/build/package"
  (
    cd "$source"
    cmake --preset package
    cmake --build --preset package
    # CPack gives the members of the .deb archive (the control and the data archive) the modes the
    # umask leaves them, and records those: it packs under Debian's usual umask.
    umask 022
    cpack --preset package
  ) >&2
  ls "$source"/build/package/kalvex_*.deb
}

deb=$(build_package "$PWD")
echo "Built $deb"

# lintian sees only which functions the compiler left unchecked, not whether it was asked to check
# them: every compile command must carry the fortification and the stack protector.
commands=build/package/compile_commands.json
total=$(grep -c '"command"' "$commands")
hardened=$(grep '"command"' "$commands" | grep -e '-D_FORTIFY_SOURCE=2 ' | grep -c -e '-fstack-protector-strong ')
if [ "$total" -eq 0 ] || [ "$hardened" -ne "$total" ]; then
  echo "Only $hardened of $total compile commands carry Debian's hardening flags" >&2
  exit 1
fi
echo "All $total compile commands carry -D_FORTIFY_SOURCE=2 and -fstack-protector-strong"

lintian -I --fail-on error,warning "$deb" | tee build/package/lintian.txt
if grep -q 'hardening' build/package/lintian.txt; then
  echo "lintian finds the package not hardened" >&2
  exit 1
fi
echo "lintian: no error, no warning, no hardening tag"

if [ "${KALVEX_SKIP_REBUILD_CHECK:-0}" = 1 ]; then
  exit 0
fi
# The sources as the first build saw them: the tracked files and the new ones not ignored.
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' file; do if [ -e "$file" ]; then printf '%s\0' "$file"; fi; done |
  tar --null -T - -cf - | tar -xmf - -C "$copy"
# Nothing of the builder's umask reaches the package: the second build runs under another one, the
# stricter 077 where the first had Debian's usual 022.
first_umask=$(umask)
if [ "$first_umask" = 0022 ]; then second_umask=0077; else second_umask=0022; fi
second=$(umask "$second_umask" && build_package "$copy")
if ! cmp "$deb" "$second"; then
  echo "Two builds of the same sources differ: $deb (umask $first_umask) and $second (umask $second_umask)" >&2
  diff <(dpkg-deb -c "$deb") <(dpkg-deb -c "$second") >&2 || true
  cp "$second" build/package/second-build.deb
  exit 1
fi
echo "Reproducible: a second build in $copy under the umask $second_umask gives the same bytes as the first" \
  "under $first_umask ($(sha256sum <"$deb" | cut -d ' ' -f 1))"
