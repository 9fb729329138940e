#!/usr/bin/env bash
# Installs what is missing, builds and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake --preset default -DBUILD_TESTING=OFF
cmake --build --preset default
echo "Built the calculation library in build/default."
