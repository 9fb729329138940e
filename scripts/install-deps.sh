#!/usr/bin/env bash
# Installs the Debian packages that are missing.
#   scripts/install-deps.sh [PACKAGE...]            everything the build, the tests, the benchmarks,
#                                                   the fuzzing and the program need, and the packages named
#   scripts/install-deps.sh --package [PACKAGE...]  only what building and checking the Debian package needs
set -euo pipefail

# The compiler, the build tools, the toolkit and its translation tools (lupdate, lrelease): enough
# to build the program.
build=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools)
# Building the Debian package from that build: its dependencies (dpkg-shlibdeps), the file types
# CPack asks for, the date of the last commit, and the package checker.
package=(dpkg-dev file git lintian)
# The tests, the benchmarks and the fuzzing, with what the program itself uses at run time; the
# circuit simulator and the PDF tools check the SPICE model and the report.
tests=(
  qt6-translations-l10n fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xauth
  desktop-file-utils appstream
  ngspice poppler-utils
)

if [ "${1:-}" = --package ]; then
  shift
  packages=("${build[@]}" "${package[@]}" "$@")
else
  packages=("${build[@]}" "${tests[@]}" "$@")
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
