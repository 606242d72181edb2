#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Pastes of growing size into the real program on a private X server with
# openbox: each text, of one digit, is offered on the clipboard by xclip for one
# request, p gets Ctrl+V, and once the program has ended its transfer (it
# destroys the window it reads the clipboard through), Ctrl+A and Ctrl+C. The
# time is from Ctrl+V to the moment the program hands the field's text back
# through the clipboard, so it holds the whole paste: the transfer, the field's
# change and its drawing. xclip sends a text of up to a megabyte whole, which
# the field cuts at its 32,767 characters, and a longer one in pieces, whose
# reading the program ends once it passes them, pasting nothing (xclip is left
# waiting for the next piece's turn and is killed). Checks that the field then
# holds the paste cut at the limit, or its text from before, and what memory a
# round keeps, at most 16 MB: Qt's undo history keeps some 30 bytes for every
# character pasted or replaced (about 2 MB for each paste at the limit); an
# uncut field keeps some 30 MB for a round's million-character paste. Prints
# the median of each size and the memory; fails when a check fails. Needs the
# release build (scripts/test.sh), Xvfb, openbox, xdotool, xclip, python3-xlib.
#   bench/paste_bench.sh [ROUNDS]    (default 5)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-5}
build=${METALLICHE_BUILD:-build/release}
program=$build/app/metalliche
[ -x "$program" ] || { echo "Build first: $program is missing (scripts/test.sh)" >&2; exit 1; }
source tests/support/x_session.sh
source tests/support/checks.sh

limit=32767
sizes=(10 "$limit" 1000000 10000000)
in_pieces_above=1000000  # bytes that xclip sends whole: up to a quarter of Xvfb's largest request
start_x_session
work=$(mktemp -d)
trap 'kill "${app:-}" 2>/dev/null; stop_x_session; rm -rf "$work"' EXIT

"$program" 2>/dev/null &
app=$!
window=$(main_window_id)
xdotool windowactivate --sync "$window"
click_on Edit1
sleep 0.5
resident_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$app/status"; }
before_kb=$(resident_kb)

# Prints "ready", then ends when the first window made after that is
# destroyed, or fails after a minute: a paste's transfer, whose window the
# program makes as it starts and destroys as it ends.
wait_for_transfer() {
    timeout 60 "${x_tool[@]}" transfer
}

# Whether the clipboard gives a text now (it sets text): asked every 2 ms
# while the paste is timed.
clipboard_gives_text() {
    text=$(xclip -o -selection clipboard 2>/dev/null) && [ -n "$text" ]
}

# Sets elapsed_ms, from Ctrl+V to the field's text back, for a paste of $1
# times the digit $2; the field's text is kept in $work/field.
paste_once() {
    local size=$1 digit=$2 owner watcher start end text="" kept
    head -c "$size" /dev/zero | tr '\0' "$digit" >"$work/text"
    if [ "$size" -le "$in_pieces_above" ]; then
        head -c "$limit" "$work/text" >"$work/field"
    fi
    kept=$(cat "$work/field")
    local before
    before=$(clipboard_owner)
    xclip -quiet -loops 1 -selection clipboard -i "$work/text" 2>/dev/null &
    owner=$!
    if ! wait_for_new_clipboard_owner "$before"; then  # asked at once: xclip answers one request only
        echo "FAILED: xclip did not take the clipboard within 5 s" >&2
        return 1
    fi
    rm -f "$work/ready"
    mkfifo "$work/ready"
    wait_for_transfer >"$work/ready" &
    watcher=$!
    read -r -t 10 _ <"$work/ready"
    start=$(date +%s%N)
    xdotool key ctrl+v
    if ! wait "$watcher"; then
        kill "$owner"
        echo "FAILED: the paste of $size characters did not end within a minute" >&2
        return 1
    fi
    kill "$owner" 2>/dev/null  # still there when its text came in pieces
    wait "$owner" 2>/dev/null
    xdotool key ctrl+a ctrl+c
    wait_until --every 0.002 24 clipboard_gives_text || true  # the check below tells
    end=$(date +%s%N)
    check_equal "the field after a paste of $size characters" "${#kept} of the right digit" \
        "$([ "$text" = "$kept" ] && echo "${#kept} of the right digit" || echo "${#text} characters")"
    elapsed_ms=$(((end - start) / 1000000))
}

declare -A times
for round in $(seq $((rounds + 1))); do  # the first round only sets the memory's level
    digit=1
    for size in "${sizes[@]}"; do
        paste_once "$size" "$digit" || exit 1
        digit=$((digit + 1))
        [ "$round" -gt 1 ] && times[$size]+="$elapsed_ms "
    done
    [ "$round" -eq 1 ] && level_kb=$(resident_kb)
done
after_kb=$(resident_kb)
peak_kb=$(awk '/^VmHWM:/ { print $2 }' "/proc/$app/status")

median() { tr ' ' '\n' | grep . | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
for size in "${sizes[@]}"; do
    printf 'paste of %8d characters: %5d ms (median of %d)\n' "$size" "$(median <<<"${times[$size]}")" "$rounds"
done
per_round_kb=$(((after_kb - level_kb) / rounds))
printf 'resident memory: %d KB before the pastes, %d KB after the first round, %d KB after the last (%d KB a round), peak %d KB\n' \
    "$before_kb" "$level_kb" "$after_kb" "$per_round_kb" "$peak_kb"
check_command "at most 16 MB kept a round ($per_round_kb KB)" test "$per_round_kb" -le 16384
report_checks
