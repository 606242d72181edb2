#!/usr/bin/env bash
# The real program in a real X server with a window manager, driven with
# xdotool as a person would: type, click, read the fields back through the
# clipboard, answer the error box, and leave by each way out.
set -uo pipefail
program=$(realpath "$1")
source "$(dirname "$0")/../../scripts/lib/x-session.sh"

source "$(dirname "$0")/../support/checks.sh"

start_x_session || exit 1
trap stop_x_session EXIT

start_program() {
    "$program" 2>/dev/null &
    app=$!
    window=$(main_window_id)
    xdotool windowactivate --sync "$window"
}

# Waits up to 5 s for the program to end by itself; sets exit_code. Not in a
# subshell: only the shell that started the program can wait for it.
wait_for_program() {
    for _ in $(seq 100); do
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

click_at() {  # a point of the window's client area
    xdotool mousemove --window "$window" "$1" "$2" click 1
    sleep 0.1
}

# Empties the clipboard, copies, and waits up to 3 s for the program's answer.
copy_focused_field() {
    printf '' | xclip -selection clipboard
    xdotool key ctrl+c
    local text=""
    for _ in $(seq 60); do
        text=$(xclip -o -selection clipboard 2>/dev/null)
        [ -n "$text" ] && break
        sleep 0.05
    done
    printf '%s' "$text"
}

# The outer frame, once the window manager has framed the window and the
# program has fitted it (up to 5 s).
settled_frame() {
    local frame=""
    for _ in $(seq 100); do
        frame=$(frame_geometry "$window")
        [ "$frame" = "$1" ] && break
        sleep 0.05
    done
    echo "$frame"
}

# 1. The window, a calculation typed and clicked, and the close box's way out.
start_program
check_equal "caption" "SUCCESIONONI di FIBONACCI e SUCCESSIONI METALLICHE" "$(xdotool getwindowname "$window")"
check_equal "outer frame" "203,172 475x380" "$(settled_frame "203,172 475x380")"
click_at 88 110  # Edit1
xdotool type --delay 20 "1"
xdotool key Tab && xdotool type --delay 20 "0"
xdotool key Tab && xdotool type --delay 20 "1"
xdotool key Tab && xdotool type --delay 20 -- "-10"
click_at 76 248  # Calcola
click_at 88 206  # Edit4, then Tab selects each result field whole
xdotool key shift+Tab Tab
check_equal "n normalised" "10" "$(copy_focused_field)"
xdotool key Tab
check_equal "F(n)" "55" "$(copy_focused_field)"
xdotool key Tab
check_equal "F(n+1)" "89" "$(copy_focused_field)"
xdotool key Tab Tab Tab
check_equal "gcd" "1" "$(copy_focused_field)"
wmctrl -i -c "$window"
wait_for_program
check_equal "exit code after the close box" "0" "$exit_code"

# 2. A rejected text: the error box, answered with Enter; then Alt+F4.
start_program
click_at 88 110
xdotool type --delay 20 "abc"
click_at 76 248
box=$(timeout 10 xdotool search --sync --onlyvisible --name '^metalliche$' | head -n 1)
check_equal "error box shown" "yes" "$([ -n "$box" ] && echo yes || echo no)"
xdotool windowactivate --sync "$box" key Return
sleep 0.3
check_equal "error box closed" "" "$(xdotool search --onlyvisible --name '^metalliche$' 2>/dev/null)"
click_at 88 110
xdotool key ctrl+a
check_equal "field unchanged" "abc" "$(copy_focused_field)"
xdotool windowactivate --sync "$window" key alt+F4
wait_for_program
check_equal "exit code after Alt+F4" "0" "$exit_code"

# 3. The exit button.
start_program
click_at 76 316  # <-- Esci
wait_for_program
check_equal "exit code after Esci" "0" "$exit_code"

report_checks
