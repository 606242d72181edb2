#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Where the real program opens on a real X server with a window manager: the
# stored place is relative to the primary monitor, also when another monitor
# lies left of it, and the window never opens partly off a small screen.
#   placement_test.sh PROGRAM
set -uo pipefail
program=$(realpath "$1")
source "$(dirname "$0")/../support/x_session.sh"
source "$(dirname "$0")/../support/checks.sh"

# The outer frame once it is framed and fitted (up to 5 s), then the program ended.
opened_frame() {
    "$program" 2>/dev/null &
    app=$!
    window=$(main_window_id)
    settled_frame "$1"
    kill "$app"
    wait "$app" 2>/dev/null
}

# Two monitors side by side, the primary on the right (RandR monitors).
start_x_session 2048x768 || exit 1
trap stop_x_session EXIT
xrandr --setmonitor left 1024/270x768/203+0+0 none >/dev/null
xrandr --setmonitor '*right' 1024/270x768/203+1024+0 none >/dev/null
check_equal "on the primary monitor, right of another" "1227,172 475x380" "$(opened_frame "1227,172 475x380")"
# Still the session's own window manager: one left over from another session,
# which took this display number for its own, once framed the window after
# openbox had (166,79 473x396 on 640 x 480).
check_equal "the session's window manager, two monitors" "${X_SESSION_WM:-openbox}" "$(window_manager_name)"
stop_x_session

# A screen too small for the stored place: moved in whole.
start_x_session 640x480 || exit 1
check_equal "moved in on a 640x480 screen" "165,100 475x380" "$(opened_frame "165,100 475x380")"
check_equal "the session's window manager, 640x480" "${X_SESSION_WM:-openbox}" "$(window_manager_name)"
stop_x_session

report_checks
