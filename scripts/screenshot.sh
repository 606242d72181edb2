#!/usr/bin/env bash
# Starts the real program in a private X server with a window manager, fills
# in an example, presses "Calcola" and writes the framed window to
# docs/screenshot.png. Needs the release build (scripts/run.sh or scripts/test.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
program=build/release/app/metalliche
[ -x "$program" ] || { echo "Build first: $program is missing" >&2; exit 1; }
command -v import >/dev/null || { echo "Needs ImageMagick: apt-get install imagemagick" >&2; exit 1; }
source scripts/lib/x-session.sh

start_x_session
trap stop_x_session EXIT
"$program" 2>/dev/null &
app=$!
window=$(main_window_id)
xdotool windowactivate --sync "$window"
sleep 0.3
xdotool mousemove --window "$window" 88 110 click 1
xdotool type --delay 20 "2"
xdotool key Tab && xdotool type --delay 20 "0"
xdotool key Tab && xdotool type --delay 20 "1"
xdotool key Tab && xdotool type --delay 20 "20"
xdotool mousemove --window "$window" 76 248 click 1
xdotool mousemove --window "$window" 300 280  # the pointer off the controls
sleep 0.3
read -r position size <<<"$(frame_geometry "$window")"
import -window root -crop "${size}+${position/,/+}" +repage docs/screenshot.png
kill "$app"
echo "Wrote docs/screenshot.png"
