#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program in a real X server with a window manager, driven with
# xdotool as a person would: type, click, read the fields as a screen reader
# does (AT-SPI), answer the error box, maximise, go full screen, move, and leave
# by each way out, also when its window or its display is taken away. Under
# openbox, or the window manager that X_SESSION_WM names (tests/support/x_session.sh).
set -uo pipefail
program=$(realpath "$1")
source "$(dirname "$0")/../support/x_session.sh"

source "$(dirname "$0")/../support/checks.sh"

start_x_session || exit 1
trap stop_x_session EXIT
check_command "accessibility switched on" switch_accessibility_on
check_equal "window manager" "${X_SESSION_WM:-openbox}" "$(window_manager_name)"

start_program() {
    "$program" 2>/dev/null &
    app=$!
    window=$(main_window_id)
    xdotool windowactivate --sync "$window"
}

# 1. The window, a calculation typed and clicked, and the close box's way out.
start_program
check_equal "caption" "SUCCESIONONI di FIBONACCI e SUCCESSIONI METALLICHE" "$(xdotool getwindowname "$window")"
check_equal "outer frame" "203,172 475x380" "$(settled_frame "203,172 475x380")"
calculate 1 0 1 -10
check_results 10 55 89 1
wmctrl -i -c "$window"
wait_for_program
check_equal "exit code after the close box" "0" "$exit_code"

# 2. A rejected text: the error box, answered with Enter; then Alt+F4.
start_program
reject_text abc
read -r box_x box_y < <(geometry_centre "$(frame_geometry "$box")")
read -r window_x window_y < <(geometry_centre "$(frame_geometry "$window")")
check_command "error box centred on the window ($box_x,$box_y against $window_x,$window_y)" \
    test $((box_x - window_x)) -ge -2 -a $((box_x - window_x)) -le 2 -a $((box_y - window_y)) -ge -2 -a $((box_y - window_y)) -le 2
answer_box_with_enter abc
check_command "error box gone" window_gone "$box" 5
xdotool windowactivate --sync "$window" key alt+F4
wait_for_program
check_equal "exit code after Alt+F4" "0" "$exit_code"

# 2b. Another client takes the error box away: it counts as answered, and the
# window goes on.
for taken in windowclose windowunmap; do
    start_program
    reject_text abc
    xdotool "$taken" "$box"
    # Until the box has gone, the window takes no click.
    check_command "box gone after $taken" window_gone "$box" 5
    check_equal "field unchanged after $taken of the box" "abc" "$(field_text Edit1)"
    click_on Button2  # <-- Esci
    wait_for_program
    check_equal "exit code after $taken of the box and Esci" "0" "$exit_code"
done

# 2c. The window manager hides the box itself: iconified and restored, left on
# another desktop and back, the window manager replaced by a new one. The box
# stays the program's question: it comes back, Return answers it, and the
# field is as it was.
state_is() {  # state_is WINDOW STATE: waits up to 5 s for its WM_STATE (Normal: and shown)
    wait_until 5 in_state "$1" "$2"
}
in_state() {  # in_state WINDOW STATE
    # Iconic windows stay mapped under a compositing manager (mutter).
    [ "$(xprop -id "$1" WM_STATE 2>/dev/null | sed -n 's/.*window state: //p')" = "$2" ] &&
        { [ "$2" != Normal ] || window_info "$1" 2>/dev/null | grep -q "IsViewable"; }
}
current_desktop_is() {  # up to 5 s
    wait_until 5 on_desktop "$1"
}
on_desktop() {
    [ "$(xdotool get_desktop 2>/dev/null)" = "$1" ]
}
# WAY hides the box of a rejected text; then it must come back, Return must
# answer it, and the field must be as it was: box_hidden_and_back WAY.
box_hidden_and_back() {
    local hidden=$1 back=no
    start_program
    reject_text abc
    check_command "box shown before it is $hidden" state_is "$box" Normal
    case $hidden in
        iconified)
            xdotool windowminimize "$box"
            check_command "box iconified" state_is "$box" Iconic
            xdotool windowactivate "$box" ;;
        "iconified with its window")
            xdotool windowminimize "$window"
            check_command "window iconified" state_is "$window" Iconic  # the box with it, but under KWin
            xdotool windowactivate "$window" ;;
        "on another desktop")
            xdotool set_num_desktops 2
            xdotool set_desktop 1
            check_command "on the other desktop" current_desktop_is 1
            sleep 0.3
            xdotool set_desktop 0
            check_command "back on the first desktop" current_desktop_is 0 ;;
        "under a new window manager")
            check_command "window manager replaced" restart_window_manager "$box" ;;
    esac
    state_is "$box" Normal && back=yes
    check_equal "box back after it was $hidden" yes "$back"
    [ "$back" = yes ] && check_command "box focused after it was $hidden" focus_window "$box" && xdotool key Return
    check_command "box answered after it was $hidden" window_gone "$box" 5
    check_equal "field unchanged after the box was $hidden" "abc" "$(field_text Edit1)"
    click_on Button2  # <-- Esci
    wait_for_program
    check_equal "exit code after the box was $hidden and Esci" "0" "$exit_code"
}
# mutter and xfwm4 iconify a modal box only with its window. (The manager
# replaced comes last, in 8: mutter's new instance misses what its old one
# took away on leaving, its check window among them.)
box_hidden_and_back "iconified with its window"
box_hidden_and_back "on another desktop"
case ${X_SESSION_WM:-openbox} in mutter | xfwm4) ;; *) box_hidden_and_back iconified ;; esac

# 2d. A paste from a clipboard owner that never answers: the window goes on
# answering at once, and the field keeps its text.
start_program
click_on Edit1
xdotool type --delay 20 "12"
echo -n 34 | xclip -quiet -selection clipboard -i 2>/dev/null &
owner=$!
# The owner in place and answering, before it hangs.
check_equal "the clipboard owner answers before it hangs" "34" "$(clipboard_text_once_it_is 34)"
kill -STOP "$owner"
xdotool key ctrl+a ctrl+v
check_equal "the window answers while the owner hangs" "12" "$(field_text Edit1)"
sleep 2.5  # past the time the owner is given
check_equal "field unchanged after the owner gave no answer" "12" "$(field_text Edit1)"
kill -CONT "$owner"
kill "$owner" 2>/dev/null
click_on Button2  # <-- Esci
wait_for_program
check_equal "exit code after the hung paste and Esci" "0" "$exit_code"

# 3. The exit button.
start_program
click_on Button2  # <-- Esci
wait_for_program
check_equal "exit code after Esci" "0" "$exit_code"

# 4. The window manager owns the geometry after the first placement:
# maximise fills the work area and restore gives the stored frame back, each
# request answered without a loop of configure requests; full screen; a move.
start_program
# Framed and fitted first: until the window manager states the frame, the
# window's own rectangle is all that is read, which is the stored one before
# the program has fitted it, and a fit still to come would undo the maximise.
framed_at() {  # framed_at GEOMETRY: the outer frame, once the frame is stated
    xprop -id "$window" _NET_FRAME_EXTENTS | grep -q '=' && frame_geometry "$window"
}
check_equal "framed at the stored frame" "203,172 475x380" "$(settled "203,172 475x380" framed_at)"
read -r screen_size < <(xwininfo -root | awk '/Width:/{w=$NF} /Height:/{h=$NF} END{print w "x" h}')
# The whole screen where the window manager states no work area (KWin with no panel).
if xprop -root _NET_WORKAREA | grep -q '='; then
    read -r _ _ area_width area_height _ < <(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g')
else
    IFS=x read -r area_width area_height <<<"$screen_size"
fi
events=$(mktemp)
xev -id "$window" -event structure >"$events" 2>&1 &
xev_pid=$!
sleep 0.3
wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
maximised=$(settled_frame "0,0 ${area_width}x${area_height}")
check_equal "maximised to the work area" "0,0 ${area_width}x${area_height}" "$maximised"
[ "$maximised" = "0,0 ${area_width}x${area_height}" ] || echo "    then: $(window_manager_name) alive:" \
    "$(kill -0 "$x_session_wm" 2>/dev/null && echo yes || echo no);" \
    "$(xprop -id "$window" _NET_WM_STATE _NET_FRAME_EXTENTS WM_NORMAL_HINTS _NET_WM_ALLOWED_ACTIONS | tr -s '\n\t' '  ')"
wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
check_equal "restored to the stored frame" "203,172 475x380" "$(settled_frame "203,172 475x380")"
sleep 0.5
kill "$xev_pid"
configures=$(grep -c ConfigureNotify "$events")
check_command "maximise and restore answered in a few configure events ($configures)" test "$configures" -le 8
rm -f "$events"
wmctrl -i -r "$window" -b add,fullscreen
check_equal "full screen" "0,0 $screen_size" "$(settled_frame "0,0 $screen_size")"
wmctrl -i -r "$window" -b remove,fullscreen
check_equal "back from full screen" "203,172 475x380" "$(settled_frame "203,172 475x380")"
wmctrl -i -r "$window" -e 1,100,60,-1,-1  # north-west gravity: the outer frame's position
check_equal "a user's move stays" "100,60 475x380" "$(settled_frame "100,60 475x380")"
sleep 0.5
check_equal "and stays after a while" "100,60 475x380" "$(frame_geometry "$window")"

# 5. Docks match the window to its desktop entry by WM_CLASS.
desktop_class=$(sed -n 's/^StartupWMClass=//p' "$(dirname "$0")/../../packaging/linux/it.successionimetalliche.Metalliche.desktop")
check_equal "WM_CLASS matches the desktop entry" "\"metalliche\", \"$desktop_class\"" \
    "$(xprop -id "$window" WM_CLASS | sed 's/.*= //')"
check_equal "icon name" '"metalliche"' "$(xprop -id "$window" _NET_WM_ICON_NAME | sed 's/.*= //')"

# 6. Another client destroys the window: the program ends as if it was closed.
xdotool windowclose "$window"
wait_for_program
check_equal "exit code after the window was destroyed" "0" "$exit_code"

# 7. The display goes away: one line of our own, exit code 1.
"$program" 2>"$x_session_dir/lost.err" &
app=$!
window=$(main_window_id)
xdotool windowkill "$window"
wait_for_program
check_equal "exit code after the display connection was lost" "1" "$exit_code"
check_equal "what it says then" "metalliche: lost the connection to the display" \
    "$(cat "$x_session_dir/lost.err")"

# 8. The box of 2c, while the window manager is replaced by a new one.
box_hidden_and_back "under a new window manager"

report_checks
