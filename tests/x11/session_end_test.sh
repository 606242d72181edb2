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

# Whether the X server on display DISPLAY answers, or the process PID has
# ended: answers_or_gone DISPLAY PID.
answers_or_gone() {
    xdpyinfo -display "$1" >/dev/null 2>&1 || ! kill -0 "$2" 2>/dev/null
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
        wait_until 2 answers_or_gone ":$number" "$next"
        if kill -0 "$next" 2>/dev/null; then
            # Whether a window manager comes to it within 3 s.
            DISPLAY=:$number wait_until --quiet 3 window_manager_running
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
