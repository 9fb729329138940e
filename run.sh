#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program in workspace/, the folder that holds the
# user's files: the core catalogue, the help text, the settings and the saved designs.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake --preset default -DBUILD_TESTING=OFF
cmake --build --preset default

# The shipped catalogue and help text go in once; the user's own copies are never overwritten.
mkdir -p workspace
for file in BaseRingCores.txt ReadMe.txt; do
  if [ ! -e "workspace/$file" ] && [ -e "data/$file" ]; then
    cp "data/$file" "workspace/$file"
  fi
done
cd workspace

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec ../build/default/src/ui/kalvex
fi

echo "No display: the window of Kalvex cannot be shown here."
echo "The results of the design in workspace/ (Kalvex.ini, or the defaults), calculated by kalvex-cli:"
echo
design=()
[ -e Kalvex.ini ] && design=(Kalvex.ini)
exec ../build/default/src/cli/kalvex-cli "${design[@]}"
