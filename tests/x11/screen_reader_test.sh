#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program as a screen reader finds it through AT-SPI, in the X
# session's bus with the accessibility bus, switched on as a screen
# reader switches it on: the window a frame named by its caption, every
# caption a label, the fields named by theirs, and the error box's message
# once. screen_reader_test.sh PROGRAM
set -uo pipefail
program=$(realpath "$1")
tree="/usr/bin/python3 $(dirname "$0")/accessible_tree.py metalliche"
source "$(dirname "$0")/../support/x_session.sh"
source "$(dirname "$0")/../support/checks.sh"

start_x_session || exit 1
# The accessibility bus's launcher, which the session's bus starts, ends with
# it and takes its own bus and registry with it.
trap '[ -n "${app:-}" ] && kill "$app" 2>/dev/null; stop_x_session' EXIT
# What a screen reader does at its start.
switch_accessibility_on
check_equal "accessibility switched on" "true" \
    "$(dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Get \
        string:org.a11y.Status string:IsEnabled 2>/dev/null | awk '/boolean/ {print $NF}')"

"$program" 2>/dev/null &
app=$!
window=$(main_window_id)
xdotool windowactivate --sync "$window"
has_line() { grep -qxF -- "$1" <<<"$2"; }
# The tree once it holds TEXT, read again for up to 10 s: the application's
# objects reach the bus after its windows are mapped, a box's after its window
# is found. The last one read when it never does: tree_once_it_has TEXT.
tree_once_it_has() {
    local seen=""
    wait_until --quiet 10 tree_has "$1"
    printf '%s\n' "$seen"
}
tree_has() {  # tree_has TEXT: whether the tree, read now into seen, holds TEXT
    seen=$($tree)
    grep -qF -- "$1" <<<"$seen"
}
seen=$(tree_once_it_has "push button|Calcola||")
check_command "the window is a frame named by its caption" \
    has_line "frame|SUCCESIONONI di FIBONACCI e SUCCESSIONI METALLICHE||" "$seen"
for caption in "FENTRAVOLLISK" "Successioni metalliche F(n)=pF(n-1)+F(n-2)" "Numeri Interi tipo LongInt"; do
    check_command "caption '$caption' is a label" has_line "label|$caption||" "$seen"
done
check_command "'p=' labels its field" has_line "label|p=||p" "$seen"
check_command "the field p is named" has_line "text|p||" "$seen"
check_command "Calcola is a button" has_line "push button|Calcola||" "$seen"

reject_text abc
message="'abc' is not a valid integer value."
seen=$(tree_once_it_has "|$message|")
check_command "the box is an alert without a description" has_line "alert|metalliche||" "$seen"
times=$(grep -cF -- "|$message|" <<<"$seen")
check_equal "times the message is there to be read" 1 "$times"
[ "$times" = 1 ] || printf 'what the screen reader found:\n%s\n' "$seen"
# Answered once it has the input focus: a key sent as its window maps goes to
# the window beneath, and Alt+F4 on a window under its modal box ends nothing.
check_command "box focused" focus_window "$box"
xdotool key Return
check_command "box answered" window_gone "$box" 5
xdotool windowactivate --sync "$window" key alt+F4
wait_for_program
check_equal "exit code" 0 "$exit_code"
report_checks
