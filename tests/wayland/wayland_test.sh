#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program in a Wayland session (a headless weston), with no X server
# to fall back on: it picks Qt's Wayland platform by itself, keeps running,
# loads no OpenGL driver but decorates its window, and sends its window's
# caption and app id over the Wayland protocol; OpenGL when it is asked for;
# no GTK in a GNOME session.
set -uo pipefail
program=$(realpath "$1")
app_id=$2

source "$(dirname "$0")/../support/checks.sh"
source "$(dirname "$0")/../support/wayland_session.sh"

trap stop_wayland_session EXIT
start_wayland_session || { echo "FAILED: weston did not start"; exit 1; }
runtime=$wayland_session_runtime

# Drawn in shared memory as on X11, with no OpenGL driver loaded but with its
# decorations, and nothing said about it; still running after 3 s.
env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=$wayland_session_socket XDG_SESSION_TYPE=wayland \
    WAYLAND_DEBUG=client "$program" >"$runtime/program.log" 2>&1 &
app=$!
wait_until 10 frame_committed "$runtime/program.log"
sleep 3
# What it has loaded by now, drawn and running for a while.
drivers=$(grep -oE '[^/]*(_mesa|libLLVM|_dri|libgallium)[^/]*\.so[^/ ]*$' "/proc/$app/maps" | sort -u | tr '\n' ' ')
decorations=$(grep -c 'wayland-decoration-client/' "/proc/$app/maps")
check_command "runs on Wayland until stopped" kill -0 "$app"
kill "$app" 2>/dev/null
wait "$app" 2>/dev/null
check_equal "OpenGL drivers mapped" "" "$drivers"
# Weston leaves the decorations to the client: Qt's own, with a title bar.
check_command "window decorations loaded" test "$decorations" -gt 0
check_equal "what it says" "" "$(grep -v '^\[' "$runtime/program.log")"
check_equal "caption sent" 1 "$(grep -c 'xdg_toplevel@[0-9]*\.set_title("SUCCESIONONI di FIBONACCI e SUCCESSIONI METALLICHE")' "$runtime/program.log")"
check_equal "app id sent" 1 "$(grep -c "xdg_toplevel@[0-9]*\.set_app_id(\"$app_id\")" "$runtime/program.log")"

# What the user or the environment asks for stands: Qt's own integration when
# named, and when the widgets are to draw through OpenGL. The window shows
# either way, drawn with Mesa's driver.
for asked in QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=wayland-egl QT_WIDGETS_RHI=1; do
    # The last start's frames are not this one's: the log is made afresh by the
    # started program's own shell, which may come after the first look at it.
    rm -f "$runtime/asked.log"
    env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=$wayland_session_socket XDG_SESSION_TYPE=wayland \
        WAYLAND_DEBUG=client "$asked" "$program" >"$runtime/asked.log" 2>&1 &
    app=$!
    wait_until --quiet 10 frame_committed "$runtime/asked.log"
    check_command "window shown with $asked" frame_committed "$runtime/asked.log"
    drivers=$(grep -oE '[^/]*(_mesa|libLLVM|_dri|libgallium)[^/]*\.so[^/ ]*$' "/proc/$app/maps" | sort -u | tr '\n' ' ')
    check_command "runs with $asked" kill -0 "$app"
    kill "$app" 2>/dev/null
    wait "$app" 2>/dev/null
    check_command "OpenGL driver mapped with $asked ($drivers)" test -n "$drivers"
done

# GNOME's own session is Wayland: GTK's theme is left out there too, unless
# the user names it.
for named in "" gtk3; do
    rm -f "$runtime/desktop.log"
    env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=$wayland_session_socket XDG_SESSION_TYPE=wayland \
        XDG_CURRENT_DESKTOP=GNOME QT_QPA_PLATFORMTHEME=$named WAYLAND_DEBUG=client "$program" >"$runtime/desktop.log" 2>&1 &
    app=$!
    wait_until 10 frame_committed "$runtime/desktop.log"
    gtk=$(grep -cE '/(libqgtk3|libgtk-3)\.so' "/proc/$app/maps")
    kill "$app" 2>/dev/null
    wait "$app" 2>/dev/null
    if [ -z "$named" ]; then
        check_equal "GTK's libraries mapped under GNOME" 0 "$gtk"
    else
        check_command "GTK's libraries mapped when the user names the GTK theme" test "$gtk" -gt 0
    fi
done

# The compositor goes away once the window is shown: one line of our own after
# the protocol trace, exit code 1, as on X11.
env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=$wayland_session_socket XDG_SESSION_TYPE=wayland \
    WAYLAND_DEBUG=client "$program" >"$runtime/lost.log" 2>&1 &
app=$!
wait_until 10 frame_committed "$runtime/lost.log"
kill -9 "$wayland_session_pid"
{ wait "$wayland_session_pid"; } 2>/dev/null
timeout 5 tail --pid="$app" -f /dev/null
wait "$app"
check_equal "exit code after the compositor went away" 1 $?
check_equal "what it says then" "metalliche: lost the connection to the display" "$(grep -v '^\[' "$runtime/lost.log")"

report_checks
