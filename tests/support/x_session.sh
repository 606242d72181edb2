# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced: a private X server (Xvfb) with a window manager (openbox) on it.
# start_x_session [WIDTHxHEIGHT] sets DISPLAY; stop_x_session ends both.
# X_SESSION_WM names the window manager: openbox (the default), mutter
# (GNOME's), kwin (KDE's), i3 (a tiling one), xfwm4 (Xfce's, which the
# scripts do not install), or odd-MODE (the test suite's own, tests/x11/odd_window_manager.py). The
# session has a session bus of its own, DBUS_SESSION_BUS_ADDRESS.
source "$(dirname "${BASH_SOURCE[0]}")/session_bus.sh"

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
    for _ in $(seq 200); do
        [ -s "$x_session_dir/display" ] && break
        kill -0 "$x_session_xvfb" 2>/dev/null || return 1
        sleep 0.05
    done
    [ -s "$x_session_dir/display" ] || return 1
    export DISPLAY=":$(head -n 1 "$x_session_dir/display")"
    run_window_manager >"$x_session_dir/wm.log" 2>&1 &
    x_session_wm=$!
    # Generous: a loaded machine with two cores has taken over 10 s.
    for _ in $(seq 600); do
        if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
            window_manager_answers && return 0
            kill -0 "$x_session_wm" 2>/dev/null || return 1
            echo "X session: the window manager told no frame within 30 s" >&2
            return 1
        fi
        kill -0 "$x_session_wm" 2>/dev/null || return 1
        sleep 0.05
    done
    return 1
}

# Waits up to 30 s for the window manager to tell the frame of a window it is
# asked about, asking again every 100 ms (python3-xlib); true at once where it
# lists no such request, or is the suite's own. Its check window comes before
# the end of its start-up: openbox loses what clients ask of it meanwhile, a
# window's map request included, and a program started then waits for ever.
window_manager_answers() {
    case "${X_SESSION_WM:-openbox}" in odd-*) return 0 ;; esac
    timeout 40 /usr/bin/python3 -c 'import sys, time
from Xlib import display, X
from Xlib.protocol import event
d = display.Display()
root = d.screen().root
request, extents = d.intern_atom("_NET_REQUEST_FRAME_EXTENTS"), d.intern_atom("_NET_FRAME_EXTENTS")
supported = root.get_full_property(d.intern_atom("_NET_SUPPORTED"), X.AnyPropertyType)
if supported is None or request not in supported.value:
    sys.exit(0)
window = root.create_window(-10, -10, 1, 1, 0, X.CopyFromParent)
end = time.monotonic() + 30
while time.monotonic() < end:
    root.send_event(event.ClientMessage(window=window, client_type=request, data=(32, [0] * 5)),
                    event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
    d.flush()
    for _ in range(100):
        if window.get_full_property(extents, X.AnyPropertyType) is not None:
            sys.exit(0)
        time.sleep(0.001)
sys.exit(1)'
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
    local old_wm=$x_session_wm root parent
    root=$(xwininfo -root | awk '/Window id:/{print $4}')
    run_window_manager >>"$x_session_dir/wm.log" 2>&1 &
    x_session_wm=$!
    for _ in $(seq 600); do
        kill -0 "$x_session_wm" 2>/dev/null || return 1
        if ! kill -0 "$old_wm" 2>/dev/null; then
            parent=$(xwininfo -tree -id "$1" 2>/dev/null | awk '/Parent window id:/{print $4}')
            if [ -n "$parent" ] && [ "$parent" != "$root" ]; then
                wait "$old_wm" 2>/dev/null
                return 0
            fi
        fi
        sleep 0.05
    done
    return 1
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
        for _ in $(seq 100); do
            kill -0 "$x_session_wm" 2>/dev/null || break
            sleep 0.05
        done
        kill -KILL "$x_session_wm" 2>/dev/null || true
        wait "$x_session_wm" 2>/dev/null || true
    fi
    kill ${x_session_xvfb:-} 2>/dev/null || true
    wait ${x_session_xvfb:-} 2>/dev/null || true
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
    local id="" end=$((SECONDS + $2))
    while :; do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
        [ -n "$id" ] || [ "$SECONDS" -ge "$end" ] && break
        sleep 0.05
    done
    echo "$id"
}

# The id of the main window, once it is mapped with its caption.
main_window_id() {
    find_window '^SUCCESIONONI di FIBONACCI e SUCCESSIONI METALLICHE$' 30
}

# Waits up to 15 s (a loaded machine) for the program started as $app to end
# by itself; sets exit_code. Not in a subshell: only the shell that started the
# program can wait for it.
wait_for_program() {
    for _ in $(seq 300); do
        kill -0 "$app" 2>/dev/null || break
        sleep 0.05
    done
    if kill -0 "$app" 2>/dev/null; then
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

# A window's client area as "x,y wxh", its frame left out.
client_geometry() {  # client_geometry ID
    xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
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
    for _ in $(seq 100); do
        [ "$(pointer_grab)" = free ] && break
        sleep 0.05
    done
    [ "$focus" = "$window" ] && return 0
    for _ in $(seq 200); do
        focus=$(xdotool getwindowfocus 2>/dev/null)
        [ "$focus" = "$window" ] && return 0
        xwininfo -id "$window" >/dev/null 2>&1 || return 0  # the click closed it ("<-- Esci")
        sleep 0.05
    done
    echo "click_on $1: the input focus is on window $focus, not on the program's $window" >&2
    return 1
}

# Waits up to 5 s for the screen to show, in the 16 pixels square around the
# point X,Y of $window, what the program drew there (python3-xlib: the
# window's own pixels against the root's): window_shown_at X Y. False if it
# never does. A window whose pixels are not the screen's kind is not waited for.
window_shown_at() {
    timeout 10 /usr/bin/python3 -c 'import sys, time
from Xlib import display, error, X
d = display.Display()
window = d.create_resource_object("window", int(sys.argv[1]))
x, y = int(sys.argv[2]), int(sys.argv[3])
root = d.screen().root
if window.get_geometry().depth != d.screen().root_depth:
    sys.exit(0)
for _ in range(500):
    try:
        origin = root.translate_coords(window, 0, 0)
        own = window.get_image(x - 8, y - 8, 16, 16, X.ZPixmap, 0xffffffff).data
        shown = root.get_image(origin.x + x - 8, origin.y + y - 8, 16, 16, X.ZPixmap, 0xffffffff).data
        if own == shown:
            sys.exit(0)
    except error.XError:  # not viewable yet
        pass
    time.sleep(0.01)
sys.exit(1)' "$window" "$1" "$2"
}

# The colours the window ID shows in its own client area 3 pixels in from its
# top-right, bottom-left and bottom-right corners, as "rrggbb rrggbb rrggbb"
# (python3-xlib): where the program has not drawn the whole of the area the
# window manager gave it, one of them is not its background.
client_corner_colours() {  # client_corner_colours ID
    timeout 10 /usr/bin/python3 -c 'import sys
from Xlib import display, X
d = display.Display()
window = d.create_resource_object("window", int(sys.argv[1]))
size = window.get_geometry()
corners = [(size.width - 4, 3), (3, size.height - 4), (size.width - 4, size.height - 4)]
pixels = [window.get_image(x, y, 1, 1, X.ZPixmap, 0xffffffff).data for x, y in corners]
print(" ".join("%02x%02x%02x" % (p[2], p[1], p[0]) for p in pixels))' "$1"
}

# Whether another client holds the pointer grabbed ("grabbed" or "free"), as
# a window manager's click-to-focus grab does while it holds a click back:
# asked by grabbing it for a moment (python3-xlib).
pointer_grab() {
    timeout 5 /usr/bin/python3 -c 'from Xlib import display, X
d = display.Display()
status = d.screen().root.grab_pointer(False, 0, X.GrabModeAsync, X.GrabModeAsync, X.NONE, X.NONE, X.CurrentTime)
if status == X.GrabSuccess:
    d.ungrab_pointer(X.CurrentTime)
d.sync()
print("free" if status == X.GrabSuccess else "grabbed")'
}

# Activates the window ID and waits for it to have the input focus, asking
# again each second, up to 5 s: a window manager that has just started (or
# restarted) may not act on the first request. False if it never gets it.
focus_window() {  # focus_window ID
    for _ in 1 2 3 4 5; do
        xdotool windowactivate "$1" 2>/dev/null
        for _ in $(seq 20); do
            [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return 0
            sleep 0.05
        done
    done
    return 1
}

# Waits up to SECONDS for the window ID to be destroyed; false if it is still there.
window_gone() {  # window_gone ID SECONDS
    local end=$((SECONDS + $2))
    while xwininfo -id "$1" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$end" ] || return 1
        sleep 0.05
    done
}

# What the clipboard gives once it gives TEXT, asked up to 5 s (each answer
# waited for 1 s at most: the owner may hang); the last answer when it never does.
clipboard_text_once_it_is() {  # clipboard_text_once_it_is TEXT
    settled "$1" clipboard_text
}
clipboard_text() {
    timeout 1 xclip -o -selection clipboard 2>/dev/null
}

# The id of the window that owns the clipboard, 0 for none (python3-xlib).
clipboard_owner() {
    timeout 5 /usr/bin/python3 -c 'from Xlib import display
d = display.Display()
owner = d.get_selection_owner(d.intern_atom("CLIPBOARD"))
print(getattr(owner, "id", owner))'
}

# Waits up to 5 s for the clipboard to pass from the owner OWNER to another
# one, asked every 10 ms (python3-xlib): wait_for_new_clipboard_owner OWNER.
wait_for_new_clipboard_owner() {
    timeout 10 /usr/bin/python3 -c 'import sys, time
from Xlib import display
d = display.Display()
clipboard = d.intern_atom("CLIPBOARD")
for _ in range(500):
    owner = d.get_selection_owner(clipboard)
    owner = getattr(owner, "id", owner)
    if owner not in (0, int(sys.argv[1])):
        sys.exit(0)
    time.sleep(0.01)
sys.exit(1)' "$1"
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
    for _ in $(seq 200); do
        text=$(clipboard_text)
        [ -n "$text" ] && break
        sleep 0.05
    done
    [ -n "$text" ] || echo "copy_focused_field: nothing copied within 10 s;" \
        "the clipboard's owner: $(clipboard_owner) $(xprop -id "$(clipboard_owner)" WM_NAME 2>/dev/null)," \
        "the input focus: $(xdotool getwindowfocus 2>/dev/null)" >&2
    printf '%s' "$text"
}

# Types TEXT into the first field in the place of its text and clicks
# "Calcola": the error box, whose id it leaves in `box`, checked to be shown
# (with tests/support/checks.sh; WHEN, if given, ends the check's name).
reject_text() {  # reject_text TEXT [WHEN]
    click_on Edit1
    xdotool key ctrl+a && xdotool type --delay 20 -- "$1"
    click_on Button1
    box=$(find_window '^metalliche$' 10)
    check_equal "error box shown${2:+, $2}" "yes" "$([ -n "$box" ] && echo yes || echo no)"
}

# Answers the error box with Enter: it must close, and the first field still
# hold TEXT (with tests/support/checks.sh).
answer_box_with_enter() {  # answer_box_with_enter TEXT
    xdotool windowactivate --sync "$box" key Return
    check_equal "error box closed" "" "$(settled "" xdotool search --onlyvisible --name '^metalliche$')"
    click_on Edit1
    xdotool key ctrl+a
    check_equal "field unchanged" "$1" "$(copy_focused_field)"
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

# Checks n and the three results as the fields show them, read back through
# the clipboard (with tests/support/checks.sh).
check_results() {  # check_results N F(N) F(N+1) GCD
    click_on Edit4  # then Tab selects each result field whole
    xdotool key shift+Tab Tab
    check_equal "n normalised" "$1" "$(copy_focused_field)"
    xdotool key Tab
    check_equal "F(n)" "$2" "$(copy_focused_field)"
    xdotool key Tab
    check_equal "F(n+1)" "$3" "$(copy_focused_field)"
    xdotool key Tab Tab Tab
    check_equal "gcd" "$4" "$(copy_focused_field)"
}
