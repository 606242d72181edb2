#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under a window manager that states its frames otherwise
# than openbox, mutter and KWin do (tests/x11/odd_window_manager.py): unequal
# left and right borders, its supported atoms listed after 400 others, the
# frame told at once, after the time the program waits for it, or never. The
# window's outer frame is the stored one whenever a frame is told (from the
# start if it is told at once), and the error box's frame is centred on the
# window's.
#   odd_frames_test.sh PROGRAM
set -uo pipefail
program=$(realpath "$1")
source "$(dirname "$0")/../support/x_session.sh"
source "$(dirname "$0")/../support/checks.sh"
trap stop_x_session EXIT

for mode in prompt late never; do
    X_SESSION_WM=odd-$mode start_x_session || exit 1
    "$program" 2>/dev/null &
    app=$!
    window=$(main_window_id)
    # The client area inside the frame told: 2 left, 9 right, 23 above, 4 below.
    [ "$mode" = never ] && client="203,172 475x380" || client="205,195 464x353"
    check_equal "client area, frame told $mode" "$client" "$(settled "$client" client_geometry "$window")"
    check_equal "outer frame, frame told $mode" "203,172 475x380" "$(frame_geometry "$window")"
    # Told at once, the frame is fitted before the window maps.
    [ "$mode" = prompt ] && check_equal "client area as mapped, frame told at once" "205, 195, 464, 353" \
        "$(xprop -id "$window" _ODD_WM_MAPPED_AT | sed 's/.*= //')"

    reject_text abc "frame told $mode"
    if [ -n "$box" ]; then
        for _ in $(seq 100); do  # its frame told, or none to come
            [ "$mode" = never ] || xprop -id "$box" _NET_FRAME_EXTENTS | grep -q '=' && break
            sleep 0.05
        done
        read -r box_x box_y < <(geometry_centre "$(frame_geometry "$box")")
        read -r window_x window_y < <(geometry_centre "$(frame_geometry "$window")")
        check_command "error box centred on the window, frame told $mode ($box_x,$box_y against $window_x,$window_y)" \
            test $((box_x - window_x)) -ge -1 -a $((box_x - window_x)) -le 1 -a \
            $((box_y - window_y)) -ge -1 -a $((box_y - window_y)) -le 1
        xdotool key Return
        check_command "error box answered, frame told $mode" window_gone "$box" 5
    fi
    click_on Button2  # <-- Esci
    wait_for_program
    check_equal "exit code, frame told $mode" 0 "$exit_code"
    stop_x_session
done

report_checks
