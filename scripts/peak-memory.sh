#!/usr/bin/env bash
# Starts the program in a scratch folder seeded with the shipped files, lets it show its first
# screen, and prints its peak resident memory (VmHWM). Headless unless DISPLAY is set.
set -euo pipefail
cd "$(dirname "$0")/.."
program="$PWD/build/default/src/ui/kalvex"
[ -x "$program" ] || { echo "Build first: cmake --preset default && cmake --build --preset default" >&2; exit 2; }
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp data/BaseRingCores.txt data/ReadMe.txt data/ReadMe-en.txt "$folder/"
cd "$folder"
[ -n "${DISPLAY:-}" ] || export QT_QPA_PLATFORM=offscreen
"$program" 2>/dev/null &
pid=$!
sleep 3
grep VmHWM "/proc/$pid/status"
kill "$pid"
wait "$pid" 2>/dev/null || true
