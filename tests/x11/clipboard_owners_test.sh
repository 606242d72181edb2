#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Pastes into the real program from clipboard owners that misbehave, one
# behaviour each (tests/x11/clipboard_owner.py): what reaches the field, which
# holds "99" selected whole when Ctrl+V is pressed. Only text, whole, up to a
# NUL; an unfinished transfer or an answer that is no text pastes nothing.
#   clipboard_owners_test.sh PROGRAM
set -uo pipefail
program=$(realpath "$1")
owner_program="/usr/bin/python3 $(dirname "$0")/clipboard_owner.py"
source "$(dirname "$0")/../../scripts/lib/x-session.sh"
source "$(dirname "$0")/../support/checks.sh"

start_x_session || exit 1
trap 'kill "${owner:-}" 2>/dev/null; stop_x_session' EXIT

"$program" 2>/dev/null &
app=$!
window=$(main_window_id)
xdotool windowactivate --sync "$window"

# behaviour, what the field then holds
while read -r behaviour expected; do
    click_on Edit1
    xdotool key ctrl+a && xdotool type --delay 20 "99" && xdotool key ctrl+a
    ready=$(mktemp -u)
    mkfifo "$ready"
    $owner_program "$behaviour" >"$ready" &
    owner=$!
    read -r -t 10 _ <"$ready"
    rm -f "$ready"
    xdotool key ctrl+v
    sleep 2.5  # past the 2 s the program gives an owner's every answer
    kill "$owner" 2>/dev/null
    wait "$owner" 2>/dev/null
    xdotool key ctrl+a
    check_equal "field after a paste from an owner that gives $behaviour" "$expected" "$(copy_focused_field)"
done <<'CASES'
whole 123456
incr-dies 99
incr-stalls 99
nul 12
latin1-only 12é
format32 99
image 99
CASES

click_on Button2  # <-- Esci
wait_for_program
check_equal "exit code after the pastes" 0 "$exit_code"
report_checks
