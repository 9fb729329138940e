#!/usr/bin/env bash
# Takes the screenshot of the main window with the default design, shown in the README and the
# AppStream data: the built program runs on a virtual X display in a fresh folder holding only
# the shipped catalogue and help text.
# Usage: scripts/make-screenshot.sh [PROGRAM [OUTPUT]]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh imagemagick

program=$(realpath "${1:-build/default/src/ui/kalvex}")
output=$(realpath -m "${2:-docs/screenshot.png}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp data/BaseRingCores.txt data/ReadMe.txt "$work/"

# A black root window (-br) around a window without a frame: -trim cuts the screen to the window.
# shellcheck disable=SC2016 # the inner script expands its own arguments
env -u QT_QPA_PLATFORM xvfb-run -a -s '-screen 0 1400x800x24 -br' bash -c '
  (cd "$1" && exec "$2") &
  sleep "${KALVEX_SCREENSHOT_WAIT:-5}"
  import -window root "$1/screen.png"
  kill "$!"
' screenshot "$work" "$program"

mkdir -p "$(dirname "$output")"
convert "$work/screen.png" -trim +repage -strip "$output"
identify "$output"
