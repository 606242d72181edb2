#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Pastes into the real program from clipboard owners that misbehave, one
# behaviour each (tests/x11/clipboard_owner.py): what reaches the field, which
# holds "99" selected whole when Ctrl+V is pressed. Only text, whole, up to a
# NUL; an unfinished transfer, an answer that is no text or one that comes
# after the program's time limit pastes nothing, and so does a text in pieces
# that passes the field's 32,767 characters, whose owner is then asked for no
# more pieces (an endless one is asked for some 33 of its 1,000 characters),
# nor after the line break that ends a text. The limit counts the field's
# characters, whatever their bytes: texts of two-, three- and four-byte
# characters in pieces or whole paste whole within it, and one that comes
# whole past it is cut there, between characters. Keys typed while a paste is read
# all arrive: the pasted text lands at the cursor when it comes, so the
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

# TEXT*N as N times TEXT, any other text as it is.
repeated() {
    if [[ $1 == *'*'* ]]; then
        printf "${1%%'*'*}%.0s" $(seq "${1##*'*'}")
    else
        printf '%s' "$1"
    fi
}

# behaviour, keys typed right after Ctrl+V ("-" for none), what the field then
# holds, the most pieces its owner may be asked for ("-": not counted)
count=$(mktemp)
while read -r behaviour typed expected pieces; do
    click_on Edit1
    xdotool key ctrl+a && xdotool type --delay 20 "99" && xdotool key ctrl+a
    ready=$(mktemp -u)
    mkfifo "$ready"
    printf '0\n' >"$count"
    $owner_program "$behaviour" "$count" >"$ready" &
    owner=$!
    read -r -t 10 _ <"$ready"
    rm -f "$ready"
    xdotool key ctrl+v
    [ "$typed" = - ] || xdotool type --delay 20 "$typed"
    sleep 3  # past the 2 s the program gives an owner's every answer, and the late answer
    if [ "$pieces" != - ]; then
        asked=$(cat "$count")
        sleep 1
        check_command "at most $pieces pieces asked of an owner that gives $behaviour: $asked" \
            test "$asked" -le "$pieces"
        check_equal "pieces asked of an owner that gives $behaviour, a second later" "$asked" "$(cat "$count")"
    fi
    kill "$owner" 2>/dev/null
    wait "$owner" 2>/dev/null
    xdotool key ctrl+a
    check_equal "field after a paste from an owner that gives $behaviour, with '$typed' typed" \
        "$(characters "$(repeated "$expected")")" "$(characters "$(copy_focused_field)")"
done <<'CASES'
whole - 123456 3
incr-dies - 99 1
incr-stalls - 99 1
nul - 12 -
latin1-only - 12é -
format32 - 99 -
image - 99 -
slow ab ab123456 -
late - 99 -
late ab ab -
long - 99 33
accents - é*20000 41
emoji - 99 81
euro - €*32767 100
emoji-within - 😀*16383 67
accents-whole - é*20000 -
euro-whole - €*32767 -
emoji-whole - 😀*16383 -
endless ab ab 33
endless-line - 123 2
CASES
rm -f "$count" "$count.new"

click_on Button2  # <-- Esci
wait_for_program
check_equal "exit code after the pastes" 0 "$exit_code"
report_checks
