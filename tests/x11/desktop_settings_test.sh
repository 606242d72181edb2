#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop's settings in the real program: the caret's blinking, seen in
# the first field's pixels over time (tests/x11/caret_blink.py), and the
# double-click interval, seen in what two clicks on a word do. From a real
# settings daemon (xsettingsd), changed while the program runs (its file
# rewritten, SIGHUP), ended and started again; then from kdeglobals in a
# Plasma session, where the daemon is not asked.
#   desktop_settings_test.sh PROGRAM
set -uo pipefail
program=$(realpath "$1")
caret_blink="/usr/bin/python3 $(dirname "$0")/caret_blink.py"
source "$(dirname "$0")/../support/x_session.sh"
source "$(dirname "$0")/../support/checks.sh"

start_x_session || exit 1
trap 'kill ${daemon:-} ${app:-} 2>/dev/null; stop_x_session' EXIT
config=$x_session_dir/xsettingsd.conf
errors=$x_session_dir/errors

start_daemon() {  # start_daemon SETTING...: xsettingsd serving one setting a line
    printf '%s\n' "$@" >"$config"
    xsettingsd -c "$config" 2>>"$x_session_dir/xsettingsd.log" &
    daemon=$!
    # Serving once the screen's manager selection has an owner.
    wait_until --quiet 5 settings_selection_owned && return 0
    echo "xsettingsd never took the settings selection: $(cat "$x_session_dir/xsettingsd.log")" >&2
}
settings_selection_owned() {
    xprop -root -len 0 >/dev/null 2>&1  # a round trip, so the daemon's own are done
    [ "$(xsettings_owner)" != 0 ]
}
change_daemon() {  # change_daemon SETTING...: the daemon's file rewritten, and re-read
    printf '%s\n' "$@" >"$config"
    kill -HUP "$daemon"
    sleep 0.5
}
stop_daemon() {
    kill "$daemon"
    wait "$daemon" 2>/dev/null
    sleep 0.5
}
xsettings_owner() {
    /usr/bin/python3 -c 'from Xlib import display
d = display.Display()
owner = d.get_selection_owner(d.intern_atom("_XSETTINGS_S0"))
print(getattr(owner, "id", owner))'
}

start_program() {  # [VARIABLE=VALUE] start_program: the program in the environment given
    "$program" 2>>"$errors" &
    app=$!
    window=$(main_window_id)
    xdotool windowactivate --sync "$window"
    # The first field's inside, within its border; its ink without the caret.
    read -r left top width height < <(control_rect Edit1)
    inside="$window $((left + 3)) $((top + 3)) $((width - 6)) $((height - 6))"
    click_on Edit2
    # shellcheck disable=SC2086
    baseline=$($caret_blink ink $inside)
    click_on Edit1
}
stop_program() {
    kill "$app"
    wait "$app" 2>/dev/null
}

# What the focused first field's caret does over 2.5 s: "steady drawn", or
# "blinks every N ms", N its half period to the nearest 100 ms.
caret() {
    local seen
    # shellcheck disable=SC2086
    seen=$($caret_blink watch $inside 2.5 "$baseline")
    case $seen in
        "blinks "*[0-9]) printf 'blinks every %d ms\n' $(((${seen#blinks } + 50) / 100 * 100)) ;;
        *) echo "$seen" ;;
    esac
}

# What two clicks GAP ms apart on the word "abc" in the first field were, as
# the "x" typed after them shows: "a double click" when it replaced the word
# (selected by the double click), "two clicks" when it went in at the caret
# (the field's text otherwise). The field is left empty and focused, as the
# caret's baseline was taken.
two_clicks() {  # two_clicks GAP
    local x y text
    click_on Edit1
    xdotool key ctrl+a && xdotool type --delay 20 abc
    read -r x y < <(control_centre Edit1)
    xdotool mousemove --window "$window" "$x" "$y" click --repeat 2 --delay "$1" 1
    sleep 0.2
    xdotool type x && xdotool key ctrl+a
    text=$(copy_focused_field)
    xdotool key BackSpace
    case $text in
        x) echo "a double click" ;;
        xabc | axbc | abxc | abcx) echo "two clicks" ;;
        *) echo "$text" ;;
    esac
}

# Blinking off from the start, and double clicks of at most 100 ms.
start_daemon "Net/CursorBlink 0" "Net/DoubleClickTime 100"
start_program
check_equal "caret with Net/CursorBlink 0" "steady drawn" "$(caret)"
check_equal "two clicks 300 ms apart with Net/DoubleClickTime 100" "two clicks" "$(two_clicks 300)"
# Changed while the program runs, its field focused and its caret steady.
change_daemon "Net/CursorBlink 1" "Net/CursorBlinkTime 400" "Net/DoubleClickTime 1000"
check_equal "caret with Net/CursorBlinkTime 400, set while running" "blinks every 200 ms" "$(caret)"
check_equal "two clicks 600 ms apart with Net/DoubleClickTime 1000" "a double click" "$(two_clicks 600)"
change_daemon "Net/CursorBlink 1" "Net/CursorBlinkTime 1600"
check_equal "caret with Net/CursorBlinkTime 1600, its field focused all along" "blinks every 800 ms" "$(caret)"
# The daemon gone: Qt's own (a 1000 ms cycle, 400 ms double clicks).
stop_daemon
check_equal "caret once the daemon has ended" "blinks every 500 ms" "$(caret)"
check_equal "two clicks 300 ms apart once the daemon has ended" "a double click" "$(two_clicks 300)"
# A daemon that comes after the program.
start_daemon "Net/CursorBlink 0"
sleep 0.5
check_equal "caret from a daemon started after the program" "steady drawn" "$(caret)"
stop_program

# A GNOME session, where Qt loads its GTK theme (where it is installed): the
# daemon's word all the same.
XDG_CURRENT_DESKTOP=GNOME start_program
check_equal "caret with Net/CursorBlink 0 in a GNOME session" "steady drawn" "$(caret)"
change_daemon "Net/CursorBlink 1" "Net/CursorBlinkTime 400"
check_equal "caret with Net/CursorBlinkTime 400 in a GNOME session" "blinks every 200 ms" "$(caret)"
stop_program

# A Plasma session, where Qt loads its KDE theme, which reads kdeglobals at
# start-up only: kdeglobals, replaced as KDE replaces it, and not the daemon
# (which still says a 400 ms cycle).
change_daemon "Net/CursorBlink 1" "Net/CursorBlinkTime 400"
export KDE_SESSION_VERSION=5 XDG_CURRENT_DESKTOP=KDE XDG_CONFIG_HOME=$x_session_dir/config
mkdir -p "$XDG_CONFIG_HOME"
kdeglobals() {  # kdeglobals LINE...: the user's kdeglobals replaced by one with the lines in [KDE]
    printf '[General]\nColorScheme=BreezeLight\n\n[KDE]\n' >"$XDG_CONFIG_HOME/kdeglobals.new"
    printf '%s\n' "$@" >>"$XDG_CONFIG_HOME/kdeglobals.new"
    mv "$XDG_CONFIG_HOME/kdeglobals.new" "$XDG_CONFIG_HOME/kdeglobals"
    sleep 0.5
}
kdeglobals "CursorBlinkRate=1000"
start_program
check_equal "caret with CursorBlinkRate=1000 in Plasma" "blinks every 500 ms" "$(caret)"
kdeglobals "CursorBlinkRate=0" "DoubleClickInterval=100"
check_equal "caret with CursorBlinkRate=0, set while running" "steady drawn" "$(caret)"
check_equal "two clicks 300 ms apart with DoubleClickInterval=100" "two clicks" "$(two_clicks 300)"
kdeglobals "CursorBlinkRate=1200"
check_equal "caret after a second replacement of kdeglobals" "blinks every 600 ms" "$(caret)"
stop_program

check_equal "what the program wrote to its error stream" "" "$(cat "$errors")"
report_checks
