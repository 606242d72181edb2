#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under window managers that state their frames and treat a
# window's geometry otherwise than openbox, mutter and KWin do
# (tests/x11/odd_window_manager.py): unequal left and right borders, the
# supported atoms listed after 400 others, the frame told at once, after
# longer than a brief wait, only when the window is mapped, or never; a
# manager that keeps the geometry it mapped a window at, and a tiling one.
# Where the window is told its frame before it maps, it maps at its final
# size; where it learns it only later, it fits its client area into the
# stored frame once, unless the window manager has decided otherwise; the
# program fills whatever client area it is given, and the error box's frame
# is centred on the window's.
#   odd_frames_test.sh PROGRAM
set -uo pipefail
program=$(realpath "$1")
source "$(dirname "$0")/../support/x_session.sh"
source "$(dirname "$0")/../support/checks.sh"
trap stop_x_session EXIT

# Inside the frame told, 2 left, 9 right, 23 above, 4 below, the stored frame
# leaves this client area.
fitted="205,195 464x353"
stored="203,172 475x380"
# Whether the window manager has told the window ID its frame: frame_extents_set ID.
frame_extents_set() {
    xprop -id "$1" _NET_FRAME_EXTENTS | grep -q '='
}

# mode | the client area as the window maps | the client area and the outer
# frame it settles at
while IFS='|' read -r mode mapped client frame; do
    X_SESSION_WM=odd-$mode start_x_session || exit 1
    "$program" 2>/dev/null &
    app=$!
    window=$(main_window_id)
    check_equal "client area as mapped, $mode" "$mapped" \
        "$(xprop -id "$window" _ODD_WM_MAPPED_AT | sed 's/.*= //; s/, /,/; s/, / /; s/, /x/')"
    check_equal "client area, $mode" "$client" "$(settled "$client" client_geometry "$window")"
    check_equal "outer frame, $mode" "$frame" "$(settled "$frame" frame_geometry "$window")"
    check_equal "the window's colour to its corners, $mode" "00ff00 00ff00 00ff00" \
        "$(settled "00ff00 00ff00 00ff00" client_corner_colours "$window")"

    reject_text abc "$mode"
    if [ -n "$box" ]; then
        # Its frame told, where one is to come.
        [ "$mode" = never ] || [ "$mode" = tiling ] || wait_until 5 frame_extents_set "$box"
        read -r box_x box_y < <(geometry_centre "$(frame_geometry "$box")")
        read -r window_x window_y < <(geometry_centre "$(frame_geometry "$window")")
        check_command "error box centred on the window, $mode ($box_x,$box_y against $window_x,$window_y)" \
            test $((box_x - window_x)) -ge -1 -a $((box_x - window_x)) -le 1 -a \
            $((box_y - window_y)) -ge -1 -a $((box_y - window_y)) -le 1
        xdotool key Return
        check_command "error box answered, $mode" window_gone "$box" 5
    fi
    click_on Button2  # <-- Esci
    wait_for_program
    check_equal "exit code, $mode" 0 "$exit_code"
    stop_x_session
done <<MODES
prompt|$fitted|$fitted|$stored
late|$fitted|$fitted|$stored
never|$stored|$stored|$stored
mapped|$stored|$fitted|$stored
refusing|$stored|$stored|201,149 486x407
tiling|0,0 1024x748|0,0 1024x748|0,0 1024x748
MODES

report_checks
