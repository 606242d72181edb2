#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program in a private X server with a window manager, fills
# in an example, presses "Calcola" and writes the framed window to
# docs/screenshot.png, or with a scale factor (2) to docs/screenshot@2x.png.
# Needs the release build (scripts/run.sh or scripts/test.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
program=build/release/app/metalliche
[ -x "$program" ] || { echo "Build first: $program is missing" >&2; exit 1; }
command -v import >/dev/null || { echo "Needs ImageMagick: apt-get install imagemagick" >&2; exit 1; }
source tests/support/x_session.sh
scale=${1:-1}
output=docs/screenshot.png
[ "$scale" = 1 ] || output=docs/screenshot@${scale}x.png

start_x_session 2048x1536
trap stop_x_session EXIT
QT_SCALE_FACTOR=$scale "$program" 2>/dev/null &
app=$!
window=$(main_window_id)
xdotool windowactivate --sync "$window"
sleep 0.3
on() { xdotool mousemove --window "$window" $(control_centre "$1" "$scale"); }
on Edit1 && xdotool click 1
xdotool type --delay 20 "2"
xdotool key Tab && xdotool type --delay 20 "0"
xdotool key Tab && xdotool type --delay 20 "1"
xdotool key Tab && xdotool type --delay 20 "20"
on Button1 && xdotool click 1
on Label12  # the pointer off the buttons and fields, over an empty label
sleep 0.3
read -r position size <<<"$(frame_geometry "$window")"
import -window root -crop "${size}+${position/,/+}" +repage "$output"
kill "$app"
echo "Wrote $output"
