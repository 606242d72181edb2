# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced: a private X server (Xvfb) with a window manager (openbox) on it.
# start_x_session [WIDTHxHEIGHT] sets DISPLAY; stop_x_session ends both.
# X_SESSION_WM names the window manager: openbox (the default), mutter
# (GNOME's), kwin (KDE's), i3 (a tiling one), xfwm4 (Xfce's, which the
# scripts do not install), or odd-MODE (the test suite's own, tests/x11/odd_window_manager.py). The
# session has a session bus of its own, DBUS_SESSION_BUS_ADDRESS.
# The X work that no command-line tool does is tests/support/xtool.py's.
source "$(dirname "${BASH_SOURCE[0]}")/session_bus.sh"
source "$(dirname "${BASH_SOURCE[0]}")/wait_until.sh"
x_tool=("/usr/bin/python3" "$(dirname "${BASH_SOURCE[0]}")/xtool.py")

start_x_session() {
    x_session_dir=$(mktemp -d)
    # Qt asks for a runtime directory, which only a login session gives.
    if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
        export XDG_RUNTIME_DIR=$x_session_dir/runtime
        mkdir -m 700 "$XDG_RUNTIME_DIR"
    fi
    # One session bus for the window manager and the programs it frames.
    start_session_bus "$x_session_dir"
    x_session_bus=$session_bus_pid
    # Again when one of the two ends at once: with many servers starting side by
    # side, a new one has now and then gone again before openbox reached it.
    local attempt
    for attempt in 1 2 3; do
        start_x_server_and_wm "${1:-1024x768}" && return 0
        echo "X session, attempt $attempt: $(cat "$x_session_dir/xvfb.log" "$x_session_dir/wm.log" 2>/dev/null)" >&2
        end_x_processes
    done
    stop_x_session  # nothing left running to hold the caller's output open
    return 1
}

# One try of start_x_session: Xvfb, then openbox, each alive and answering.
start_x_server_and_wm() {
    x_session_wm=""
    rm -f "$x_session_dir/display"
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp \
        3>"$x_session_dir/display" 2>"$x_session_dir/xvfb.log" &
    x_session_xvfb=$!
    wait_until 10 told_or_gone "$x_session_dir/display" "$x_session_xvfb"
    [ -s "$x_session_dir/display" ] || return 1
    export DISPLAY=":$(head -n 1 "$x_session_dir/display")"
    run_window_manager >"$x_session_dir/wm.log" 2>&1 &
    x_session_wm=$!
    # Generous: a loaded machine with two cores has taken over 10 s.
    wait_until 30 window_manager_running_or_gone "$x_session_wm" && kill -0 "$x_session_wm" 2>/dev/null || return 1
    window_manager_answers
}

# Whether the file FILE has been written to, or the process PID has ended
# (which the caller then sees): told_or_gone FILE PID.
told_or_gone() {
    [ -s "$1" ] || ! kill -0 "$2" 2>/dev/null
}

# Whether a window manager runs on the display, or the process PID has ended.
window_manager_running_or_gone() {  # window_manager_running_or_gone PID
    window_manager_running || ! kill -0 "$1" 2>/dev/null
}
# Whether a window manager runs on the display (DISPLAY).
window_manager_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# Whether the window manager, asked every 100 ms for up to 30 s, tells the
# frame of a window of its own; true at once where it lists no such request,
# or is the suite's own. Its check window comes before the end of its
# start-up: openbox loses what clients ask of it meanwhile, a window's map
# request included, and a program started then waits for ever.
window_manager_answers() {
    case "${X_SESSION_WM:-openbox}" in odd-*) return 0 ;; esac
    wait_until 30 "${x_tool[@]}" frame-told
}

run_window_manager() {
    case "${X_SESSION_WM:-openbox}" in
        openbox) exec openbox --replace --sm-disable ;;
        mutter) exec mutter --x11 --replace --sm-disable ;;
        # KWin asks the session bus to start its helpers, which need the display.
        kwin) dbus-update-activation-environment DISPLAY="$DISPLAY" && exec kwin_x11 --replace ;;
        xfwm4) exec xfwm4 --replace --compositor=off ;;
        # A tiling one, with no bar, as its own configuration of the suite's.
        i3) exec i3 -c "$(dirname "${BASH_SOURCE[0]}")/../x11/i3.config" ;;
        # The test suite's own, which states its frames otherwise (tests/x11/odd_window_manager.py).
        odd-*) exec /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/../../tests/x11/odd_window_manager.py" \
            "${X_SESSION_WM#odd-}" ;;
        *) echo "X_SESSION_WM: no window manager called '$X_SESSION_WM' here" >&2; return 1 ;;
    esac
}

# Replaces the running window manager by a new one of the same kind, as a
# user's restart of it does, and waits up to 30 s for the old one to end and
# the new one to frame WINDOW again (a window's parent is the root while no
# window manager frames it): restart_window_manager WINDOW. Fails when that
# does not happen. (A check window of the new one's is no sign: mutter's old
# instance deletes the root's pointer to it on its way out.)
restart_window_manager() {
    local old_wm=$x_session_wm
    run_window_manager >>"$x_session_dir/wm.log" 2>&1 &
    x_session_wm=$!
    wait_until 30 framed_by_another_or_gone "$old_wm" "$x_session_wm" "$1" || return 1
    kill -0 "$x_session_wm" 2>/dev/null || return 1
    wait "$old_wm" 2>/dev/null
}

# Whether the window manager OLD has ended and WINDOW is framed again, or the
# new one NEW has ended: framed_by_another_or_gone OLD NEW WINDOW.
framed_by_another_or_gone() {
    local root parent
    kill -0 "$2" 2>/dev/null || return 0
    kill -0 "$1" 2>/dev/null && return 1
    root=$(xwininfo -root | awk '/Window id:/{print $4}')
    parent=$(window_info "$3" -tree 2>/dev/null | awk '/Parent window id:/{print $4}')
    [ -n "$parent" ] && [ "$parent" != "$root" ]
}

# The name the running window manager gives itself (EWMH), in lower case.
window_manager_name() {
    local check
    check=$(xprop -root _NET_SUPPORTING_WM_CHECK | sed -n 's/.*window id # //p')
    [ -n "$check" ] && xprop -id "$check" _NET_WM_NAME | sed -n 's/.*= "\(.*\)"/\1/p' | tr '[:upper:]' '[:lower:]'
}

# The window manager first, and gone, before its X server: KWin, losing its
# display, takes that for a crash and starts itself again a second later,
# outside the session, where it frames the windows of whichever session's X
# server has taken the same display number by then.
end_x_processes() {
    if [ -n "${x_session_wm:-}" ]; then
        kill "$x_session_wm" 2>/dev/null || true
        wait_until --quiet 5 process_gone "$x_session_wm" || true
        kill -KILL "$x_session_wm" 2>/dev/null || true
        wait "$x_session_wm" 2>/dev/null || true
    fi
    kill ${x_session_xvfb:-} 2>/dev/null || true
    wait ${x_session_xvfb:-} 2>/dev/null || true
}

process_gone() {  # process_gone PID
    ! kill -0 "$1" 2>/dev/null
}

stop_x_session() {
    end_x_processes
    kill ${x_session_bus:-} 2>/dev/null || true
    wait ${x_session_bus:-} 2>/dev/null || true
    rm -rf "$x_session_dir"
}

# The id of the first mapped window whose name matches PATTERN, waited for up
# to SECONDS; empty when none came. Polled, not with xdotool's --sync: a window
# that goes away while xdotool looks at it (Wine's short-lived ones do) ends
# xdotool with an X error, and a search again finds the rest.
find_window() {  # find_window PATTERN SECONDS
    found_window=""
    wait_until --quiet "$2" window_named "$1"
    echo "$found_window"
}
window_named() {  # window_named PATTERN: sets found_window
    found_window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [ -n "$found_window" ]
}

# The id of the main window, once it is mapped with its caption.
main_window_id() {
    find_window '^SUCCESIONONI di FIBONACCI e SUCCESSIONI METALLICHE$' 30
}

# Waits up to 15 s (a loaded machine) for the program started as $app to end
# by itself; sets exit_code. Not in a subshell: only the shell that started the
# program can wait for it.
wait_for_program() {
    if ! wait_until 15 process_gone "$app"; then
        kill "$app"
        wait "$app"
        exit_code="still running"
    else
        wait "$app"
        exit_code=$?
    fi
}

# The outer frame of the window $window once the window manager has framed it
# and the program has fitted it to EXPECTED (up to 5 s): settled_frame EXPECTED.
settled_frame() {
    settled "$1" frame_geometry "$window"
}

# What xwininfo tells of the window ID; false when no ID is given, for which
# xwininfo would wait for a click on a window: window_info ID [OPTION...].
window_info() {
    [ -n "$1" ] && xwininfo "${@:2}" -id "$1"
}

# A window's client area as "x,y wxh", its frame left out.
client_geometry() {  # client_geometry ID
    window_info "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
                             /Width:/{w=$NF} /Height:/{h=$NF} END{print x "," y " " w "x" h}'
}

# The centre of a geometry "x,y wxh" as "x y".
geometry_centre() {  # geometry_centre GEOMETRY
    awk -F'[ ,x]' '{ printf "%d %d\n", $1 + $3 / 2, $2 + $4 / 2 }' <<<"$1"
}

# Outer frame of a window as "x,y wxh", window manager's frame included.
frame_geometry() {
    local id=$1 extents left right top bottom x y w h
    extents=$(xprop -id "$id" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
    IFS=, read -r left right top bottom <<<"${extents:-0,0,0,0}"
    IFS=', x' read -r x y w h <<<"$(client_geometry "$id")"
    echo "$((x - left)),$((y - top)) $((w + left + right))x$((h + top + bottom))"
}

# The centre of a control of the stored window description, as "x y" in the
# window's client area, times an optional scale factor: control_centre Button1 [2].
control_centre() {
    local rect
    rect=$(control_rect "$1") || return 1
    awk -v scale="${2:-1}" '{ printf "%d %d\n", ($1 + $3 / 2) * scale, ($2 + $4 / 2) * scale }' <<<"$rect"
}

# The rectangle of a control of the stored window description, as "left top
# width height" in the window's client area: control_rect Label7.
control_rect() {
    awk -v name="$1" '
        $1 == "object" { inside = ($2 == name ":") }
        inside && $1 == "Left" { l = $3 } inside && $1 == "Top" { t = $3 }
        inside && $1 == "Width" { w = $3 } inside && $1 == "Height" { h = $3 }
        END { if (w == "") exit 1; print l, t, w, h }
    ' "$(dirname "${BASH_SOURCE[0]}")/../../window/TForm1.layout"
}

# Clicks the centre of a control of the window description in $window, and
# returns once the click has reached the program: the keys sent after it then
# reach the control clicked. The click waits (up to 5 s) for the screen to
# show the control as the program drew it: a compositing window manager drops
# a click on a window it is still animating (mutter does, for the half second
# it takes to bring a desktop back). A window manager's click-to-focus grab
# holds a click back until the manager lets it through, while keys pass it, so
# the click waits (up to 5 s) for the pointer to be free again. A click that gives
# the window the input focus also waits for the window manager to hand it
# over: up to 10 s (a window manager on a loaded machine, just back from
# another desktop, has taken over 2), then it says where the focus is, since
# the keys that follow go there.
click_on() {
    local x y focus
    read -r x y < <(control_centre "$1")
    window_shown_at "$x" "$y" ||
        echo "click_on $1: after 5 s the screen still showed something else than the window there" >&2
    focus=$(xdotool getwindowfocus 2>/dev/null)
    xdotool mousemove --window "$window" "$x" "$y" click 1
    wait_until 5 pointer_free
    [ "$focus" = "$window" ] && return 0
    # The click may have closed it ("<-- Esci").
    wait_until --quiet 10 focused_or_gone "$window" && return 0
    echo "click_on $1: the input focus is on window $(xdotool getwindowfocus 2>/dev/null)," \
        "not on the program's $window ($(script_line))" >&2
    return 1
}

pointer_free() {
    [ "$(pointer_grab)" = free ]
}

# Whether the window ID has the input focus, or is gone.
focused_or_gone() {  # focused_or_gone ID
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] || window_destroyed "$1"
}

# Waits up to 5 s for the screen to show, in the 16 pixels square around the
# point X,Y of $window, what the program drew there (python3-xlib: the
# window's own pixels against the root's): window_shown_at X Y. False if it
# never does. A window whose pixels are not the screen's kind is not waited for.
window_shown_at() {
    wait_until --quiet 5 timeout 5 "${x_tool[@]}" shown-at "$window" "$1" "$2"
}

# The colours the window ID shows in its own client area 3 pixels in from its
# top-right, bottom-left and bottom-right corners, as "rrggbb rrggbb rrggbb"
# (python3-xlib): where the program has not drawn the whole of the area the
# window manager gave it, one of them is not its background.
client_corner_colours() {  # client_corner_colours ID
    timeout 10 "${x_tool[@]}" corner-colours "$1"
}

# Whether another client holds the pointer grabbed ("grabbed" or "free"), as
# a window manager's click-to-focus grab does while it holds a click back:
# asked by grabbing it for a moment (python3-xlib).
pointer_grab() {
    timeout 5 "${x_tool[@]}" pointer-grab
}

# Activates the window ID and waits for it to have the input focus, asking
# again each second, up to 5 s: a window manager that has just started (or
# restarted) may not act on the first request. False if it never gets it.
focus_window() {  # focus_window ID
    for _ in 1 2 3 4; do
        xdotool windowactivate "$1" 2>/dev/null
        wait_until --quiet 1 focused "$1" && return 0
    done
    xdotool windowactivate "$1" 2>/dev/null
    wait_until 1 focused "$1"
}
focused() {  # focused ID
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]
}

# Waits up to SECONDS for the window ID to be destroyed; false if it is still there.
window_gone() {  # window_gone ID SECONDS
    wait_until "$2" window_destroyed "$1"
}
window_destroyed() {  # window_destroyed ID (none given: none there)
    [ -z "$1" ] || ! window_info "$1" >/dev/null 2>&1
}

# What the clipboard gives once it gives TEXT, asked up to 5 s (each answer
# waited for 1 s at most: the owner may hang); the last answer when it never does.
clipboard_text_once_it_is() {  # clipboard_text_once_it_is TEXT
    settled "$1" clipboard_text
}
clipboard_text() {
    timeout 1 xclip -o -selection clipboard 2>/dev/null
}
clipboard_holds_text() {  # sets copied_text
    copied_text=$(clipboard_text)
    [ -n "$copied_text" ]
}

# The id of the window that owns the clipboard, 0 for none (python3-xlib).
clipboard_owner() {
    timeout 5 "${x_tool[@]}" clipboard-owner
}

# Waits up to 5 s for the clipboard to pass from the owner OWNER to another
# one, asked every 10 ms (python3-xlib): wait_for_new_clipboard_owner OWNER.
wait_for_new_clipboard_owner() {
    wait_until 5 timeout 5 "${x_tool[@]}" new-clipboard-owner "$1"
}

# Empties the clipboard, copies the focused field, and waits up to 10 s (a
# sanitized build on a loaded machine) for the program's answer, each ask 1 s
# at most, should the program hang. The xclip that serves the empty text stays
# until another client takes the clipboard, so its output must not be the
# caller's: a $(...) would wait for it. That xclip asks for the clipboard only
# after its command has returned (from the child it leaves behind), so it is
# waited for: asking later than the program's copy, it would take the
# clipboard back, and the read would be empty.
copy_focused_field() {
    local before text=""
    before=$(clipboard_owner)
    printf '' | xclip -selection clipboard >/dev/null 2>&1
    wait_for_new_clipboard_owner "$before" ||
        echo "copy_focused_field: the clipboard still had its owner $before 5 s after xclip" >&2
    xdotool key ctrl+c
    copied_text=""
    wait_until --quiet 10 clipboard_holds_text && text=$copied_text
    [ -n "$text" ] || echo "copy_focused_field: nothing copied within 10 s;" \
        "the clipboard's owner: $(clipboard_owner) $(xprop -id "$(clipboard_owner)" WM_NAME 2>/dev/null)," \
        "the input focus: $(xdotool getwindowfocus 2>/dev/null)" >&2
    printf '%s' "$text"
}

# Switches accessibility on in the session, as a screen reader does at its
# start (org.a11y.Status.IsEnabled, which starts the accessibility bus): the
# programs started after it answer through AT-SPI, and field_text reads the
# fields there, as a screen reader reads them, not through the clipboard.
switch_accessibility_on() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
        string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null || return 1
    fields_read_through=accessibility
}

# The accessible name of a field of the window description: its label's
# caption, without the "=": field_name Edit5 gives "F(n)".
field_name() {  # field_name CONTROL
    awk -v name="$1" -F" = " '
        $1 ~ /^ *object / { caption = "" }
        $1 ~ /^ *Caption$/ { caption = $2 }
        $1 ~ /^ *FocusControl$/ && $2 == name { gsub(/^\047|=?\047$/, "", caption); print caption; found = 1; exit }
        END { exit !found }
    ' "$(dirname "${BASH_SOURCE[0]}")/../../window/TForm1.layout"
}

# The text of a field of the window description in the program's window:
# through AT-SPI once accessibility is switched on, else through the clipboard
# (the field clicked and its text selected whole): field_text Edit1.
field_text() {  # field_text CONTROL
    if [ "${fields_read_through:-clipboard}" = accessibility ]; then
        timeout 15 /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/../x11/accessible_tree.py" \
            metalliche "$(field_name "$1")"
    else
        click_on "$1"
        xdotool key ctrl+a
        copy_focused_field
    fi
}

# Types TEXT into the first field in the place of its text and clicks
# "Calcola": the error box, whose id it leaves in `box`, checked to be shown
# (with tests/support/checks.sh; WHEN, if given, ends the check's name).
reject_text() {  # reject_text TEXT [WHEN]
    click_on Edit1
    xdotool key ctrl+a && xdotool type --delay 20 -- "$1"
    click_on Button1
    box=$(find_window '^metalliche$' 10)
    check_equal "reject_text '$1'${2:+ ($2)}: error box shown" "yes" "$([ -n "$box" ] && echo yes || echo no)"
}

# Answers the error box with Enter: it must close, and the first field still
# hold TEXT (with tests/support/checks.sh).
answer_box_with_enter() {  # answer_box_with_enter TEXT
    xdotool windowactivate --sync "$box" key Return
    check_equal "answer_box_with_enter '$1': error box closed" "" \
        "$(settled "" xdotool search --onlyvisible --name '^metalliche$')"
    check_equal "answer_box_with_enter '$1': field unchanged" "$1" "$(field_text Edit1)"
}

# Types p, F(0), F(1) and n into the window's fields and clicks "Calcola".
calculate() {  # calculate P F0 F1 N
    click_on Edit1
    xdotool type --delay 20 -- "$1"
    xdotool key Tab && xdotool type --delay 20 -- "$2"
    xdotool key Tab && xdotool type --delay 20 -- "$3"
    xdotool key Tab && xdotool type --delay 20 -- "$4"
    click_on Button1
}

# Checks n and the three results as the fields show them (with
# tests/support/checks.sh): through AT-SPI, each once it shows what is
# expected (up to 5 s: "Calcola" reaches the program apart from the question),
# or through the clipboard.
check_results() {  # check_results N F(N) F(N+1) GCD
    local step="check_results $*"
    if [ "${fields_read_through:-clipboard}" = accessibility ]; then
        check_equal "$step: n normalised" "$1" "$(settled "$1" field_text Edit4)"
        check_equal "$step: F(n)" "$2" "$(settled "$2" field_text Edit5)"
        check_equal "$step: F(n+1)" "$3" "$(settled "$3" field_text Edit6)"
        check_equal "$step: gcd" "$4" "$(settled "$4" field_text Edit7)"
        return
    fi
    click_on Edit4  # then Tab selects each result field whole
    xdotool key shift+Tab Tab
    check_equal "$step: n normalised" "$1" "$(copy_focused_field)"
    xdotool key Tab
    check_equal "$step: F(n)" "$2" "$(copy_focused_field)"
    xdotool key Tab
    check_equal "$step: F(n+1)" "$3" "$(copy_focused_field)"
    xdotool key Tab Tab Tab
    check_equal "$step: gcd" "$4" "$(copy_focused_field)"
}
