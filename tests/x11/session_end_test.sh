#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A test session under each window manager the suite runs, with the program
# in it, leaves no window manager behind once it has ended: KWin, losing its
# display, starts itself again a second later, and framed the windows of the
# next session to take the same display number. So the number is taken
# again at once by a bare X server, which must stay without one.
#   session_end_test.sh PROGRAM
set -uo pipefail
program=$(realpath "$1")
source "$(dirname "$0")/../support/x_session.sh"
source "$(dirname "$0")/../support/checks.sh"

# Whether a window manager comes to the X server on DISPLAY within 3 s.
window_manager_comes() {
    for _ in $(seq 60); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.05
    done
    return 1
}

for wm in openbox mutter kwin i3; do
    export X_SESSION_WM=$wm
    # Again where another test's server took the number first.
    for attempt in 1 2 3; do
        start_x_session || { check_command "$wm: a session started" false; continue 2; }
        "$program" 2>/dev/null &
        app=$!
        check_command "$wm: the window shown" test -n "$(main_window_id)"
        number=${DISPLAY#:}
        kill "$app" 2>/dev/null
        wait "$app" 2>/dev/null
        stop_x_session
        Xvfb ":$number" -screen 0 640x480x24 -nolisten tcp 2>/dev/null &
        next=$!
        for _ in $(seq 100); do
            xdpyinfo -display ":$number" >/dev/null 2>&1 && break
            kill -0 "$next" 2>/dev/null || break
            sleep 0.02
        done
        if kill -0 "$next" 2>/dev/null; then
            DISPLAY=:$number window_manager_comes
            check_equal "$wm: a window manager on the next server of display :$number" 1 $?
            kill "$next"
            wait "$next" 2>/dev/null
            continue 2
        fi
        wait "$next" 2>/dev/null
    done
    check_command "$wm: display :$number taken again" false
done
report_checks
