#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Pastes into the real program from clipboard owners that misbehave, one
# behaviour each (tests/x11/clipboard_owner.py): what reaches the field, which
# holds "99" selected whole when Ctrl+V is pressed. Only text, whole, up to a
# NUL; an unfinished transfer, an answer that is no text or one that comes
# after the program's time limit pastes nothing. Keys typed while a paste is
# read all arrive: the pasted text lands at the cursor when it comes, so the
# field's characters are compared, not their order.
#   clipboard_owners_test.sh PROGRAM
set -uo pipefail
program=$(realpath "$1")
owner_program="/usr/bin/python3 $(dirname "$0")/clipboard_owner.py"
source "$(dirname "$0")/../support/x_session.sh"
source "$(dirname "$0")/../support/checks.sh"

start_x_session || exit 1
trap 'kill "${owner:-}" 2>/dev/null; stop_x_session' EXIT

"$program" 2>/dev/null &
app=$!
window=$(main_window_id)
xdotool windowactivate --sync "$window"

# The characters of a text, sorted: the same for the same characters in any order.
characters() {
    grep -o . <<<"$1" | sort | tr -d '\n'
}

# behaviour, keys typed right after Ctrl+V ("-" for none), what the field then holds
while read -r behaviour typed expected; do
    click_on Edit1
    xdotool key ctrl+a && xdotool type --delay 20 "99" && xdotool key ctrl+a
    ready=$(mktemp -u)
    mkfifo "$ready"
    $owner_program "$behaviour" >"$ready" &
    owner=$!
    read -r -t 10 _ <"$ready"
    rm -f "$ready"
    xdotool key ctrl+v
    [ "$typed" = - ] || xdotool type --delay 20 "$typed"
    sleep 3  # past the 2 s the program gives an owner's every answer, and the late answer
    kill "$owner" 2>/dev/null
    wait "$owner" 2>/dev/null
    xdotool key ctrl+a
    check_equal "field after a paste from an owner that gives $behaviour, with '$typed' typed" \
        "$(characters "$expected")" "$(characters "$(copy_focused_field)")"
done <<'CASES'
whole - 123456
incr-dies - 99
incr-stalls - 99
nul - 12
latin1-only - 12é
format32 - 99
image - 99
slow ab ab123456
late - 99
late ab ab
CASES

click_on Button2  # <-- Esci
wait_for_program
check_equal "exit code after the pastes" 0 "$exit_code"
report_checks
