#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program at a scale factor in a headless weston: the window it gives
# the compositor, Qt's decorations included, is the stored frame times the
# factor to a device pixel, and on an output too small for it, the whole
# output. On Wayland the frame is Qt's own, whose margins Qt gives in logical
# pixels: left unscaled, they would make the window larger than that.
# FACTOR 2 is the output's own scale, as a desktop sets it; any other factor is
# asked of Qt (QT_SCALE_FACTOR) on an output of scale 1.
#   scaled_window_test.sh PROGRAM FACTOR
set -uo pipefail
program=$(realpath "$1")
factor=$2

source "$(dirname "$0")/../support/checks.sh"
source "$(dirname "$0")/../support/wayland_session.sh"
trap stop_wayland_session EXIT

if [ "$factor" = 2 ]; then
    output_scale=2 qt_scale=1
else
    output_scale=1 qt_scale=$factor
fi

# The window's rectangle as the program last told it (xdg_surface's window
# geometry), in device pixels, once its first buffer is committed (up to 10 s;
# the program is then ended): window_in_device_pixels.
window_in_device_pixels() {
    local log=$wayland_session_runtime/program.log
    env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=$wayland_session_socket XDG_SESSION_TYPE=wayland \
        QT_SCALE_FACTOR=$qt_scale WAYLAND_DEBUG=client "$program" >"$log" 2>&1 &
    app=$!
    wait_until --quiet 10 frame_committed "$log"
    kill "$app" 2>/dev/null
    wait "$app" 2>/dev/null
    grep -oE '(set_window_geometry|set_buffer_scale)\([^)]*\)' "$log" | awk -F'[(), ]+' '
        $1 == "set_buffer_scale" { scale = $2 }
        $1 == "set_window_geometry" { width = $4; height = $5 }
        END { if (width != "") printf "%dx%d\n", width * scale, height * scale }'
}

# Whether two sizes "WxH" are within a device pixel of each other.
within_a_pixel() {
    awk -v a="$1" -v b="$2" 'BEGIN { split(a, x, "x"); split(b, y, "x");
        for (i = 1; i <= 2; i++) if (x[i] - y[i] > 1 || y[i] - x[i] > 1 || x[i] == "") exit 1 }'
}

# weston's headless output is sized in its own logical pixels.
# A large output: the stored frame times the factor, 475 x 380 logical pixels.
start_wayland_session --width=1536 --height=1152 --scale="$output_scale" ||
    { echo "FAILED: weston did not start"; exit 1; }
expected=$(awk -v f="$factor" 'BEGIN { printf "%dx%d", 475 * f + 0.5, 380 * f + 0.5 }')
window=$(window_in_device_pixels)
check_command "window $window within a device pixel of $expected" within_a_pixel "$window" "$expected"
stop_wayland_session

# An output of 400 x 300 logical pixels: the frame made as small as the output.
small=$(awk -v f="$factor" 'BEGIN { printf "%dx%d", 400 * f, 300 * f }')
start_wayland_session --width=$((${small%x*} / output_scale)) --height=$((${small#*x} / output_scale)) \
    --scale="$output_scale" ||
    { echo "FAILED: weston did not start"; exit 1; }
window=$(window_in_device_pixels)
check_command "window $window on a $small output within a device pixel of it" within_a_pixel "$window" "$small"

report_checks
