#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program at a scale factor on a real X server with a window manager:
# the outer frame is the stored one times the factor, to a device pixel, and
# the scaled window answers a click. scaled_window_test.sh PROGRAM FACTOR
set -uo pipefail
program=$(realpath "$1")
factor=$2
source "$(dirname "$0")/../support/x_session.sh"
source "$(dirname "$0")/../support/checks.sh"

start_x_session 2048x1536 || exit 1  # 1024 x 768 logical pixels at 2
trap stop_x_session EXIT

QT_SCALE_FACTOR=$factor "$program" 2>/dev/null &
app=$!
window=$(main_window_id)

# Each of x, y, width and height within one device pixel of the stored frame
# times the factor, once the window manager has framed it (up to 5 s).
expected=$(awk -v f="$factor" 'BEGIN { printf "%d %d %d %d", 203 * f, 172 * f, 475 * f, 380 * f }')
within_a_pixel() {
    awk -v a="$1" -v b="$2" 'BEGIN { split(a, x, /[ ,x]/); split(b, y, / /);
        for (i = 1; i <= 4; i++) if (x[i] - y[i] > 1 || y[i] - x[i] > 1) exit 1 }'
}
framed_within_a_pixel() {  # whether the outer frame, read now into frame, is within a pixel
    frame=$(frame_geometry "$window")
    within_a_pixel "$frame" "$expected"
}
frame=""
wait_until --quiet 5 framed_within_a_pixel
check_command "outer frame $frame within a device pixel of $expected" within_a_pixel "$frame" "$expected"

read -r x y < <(control_centre Button2 "$factor")
xdotool mousemove --window "$window" "$x" "$y" click 1
wait_for_program
check_equal "exit code after the scaled Esci" "0" "$exit_code"

report_checks
