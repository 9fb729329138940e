#!/usr/bin/env bash
# Builds the Debian package build/package/kalvex_<version>_<architecture>.deb and checks it with
# lintian. Install it with: sudo apt-get install ./build/package/kalvex_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh dpkg-dev lintian

cmake --preset package
cmake --build --preset package
cpack --preset package
lintian --fail-on error build/package/kalvex_*.deb
