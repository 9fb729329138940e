#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build, the whole suite again
# under AddressSanitizer and UndefinedBehaviorSanitizer, and each fuzz target for a few seconds.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh

cmake --preset default -DBUILD_TESTING=ON
cmake --build --preset default
ctest --preset default

cmake --preset sanitize -DBUILD_TESTING=ON
cmake --build --preset sanitize
ctest --preset sanitize

cmake --preset fuzz
cmake --build --preset fuzz
scripts/run-fuzzers.sh "${KALVEX_FUZZ_SECONDS:-10}"
