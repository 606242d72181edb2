#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Pastes of growing size into the real program on a private X server with
# openbox: each text is offered on the clipboard by xclip for one request, p
# gets Ctrl+V, and once xclip has served it, Ctrl+A and Ctrl+C. The time is from
# Ctrl+V to the moment the program hands the field's text back through the
# clipboard, so it holds the whole paste: the transfer, the field's change and
# its drawing. Checks that the field then holds the paste cut at 32,767
# characters, and what memory a round keeps, at most 128 MB: Qt's undo history
# keeps some 30 bytes for every character pasted or replaced (about 2 MB for
# each paste at the limit); an uncut field keeps about 300 MB for a round's
# 10.7 million characters. Prints the median of each size and the memory;
# fails when a check fails. Needs the release build (scripts/test.sh), Xvfb,
# openbox, xdotool, xclip, python3-xlib.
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

# Sets elapsed_ms, from Ctrl+V to the field's text back, for a paste of $1 sevens.
paste_once() {
    local size=$1 owner start end text=""
    head -c "$size" /dev/zero | tr '\0' 7 >"$work/text"
    local kept=$((size < limit ? size : limit))
    head -c "$kept" "$work/text" >"$work/kept"
    local before
    before=$(clipboard_owner)
    xclip -quiet -loops 1 -selection clipboard -i "$work/text" 2>/dev/null &
    owner=$!
    if ! wait_for_new_clipboard_owner "$before"; then  # asked at once: xclip answers one request only
        echo "FAILED: xclip did not take the clipboard within 5 s" >&2
        return 1
    fi
    start=$(date +%s%N)
    xdotool key ctrl+v
    for _ in $(seq 12000); do
        kill -0 "$owner" 2>/dev/null || break
        sleep 0.002
    done
    if kill -0 "$owner" 2>/dev/null; then
        kill "$owner"
        echo "FAILED: the paste of $size characters was not asked for within a minute" >&2
        return 1
    fi
    xdotool key ctrl+a ctrl+c
    for _ in $(seq 12000); do
        text=$(xclip -o -selection clipboard 2>/dev/null) && [ -n "$text" ] && break
        sleep 0.002
    done
    end=$(date +%s%N)
    check_equal "the field after a paste of $size characters" "$kept sevens" \
        "$([ "$text" = "$(cat "$work/kept")" ] && echo "$kept sevens" || echo "${#text} characters")"
    elapsed_ms=$(((end - start) / 1000000))
}

declare -A times
for round in $(seq $((rounds + 1))); do  # the first round only sets the memory's level
    for size in "${sizes[@]}"; do
        paste_once "$size" || exit 1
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
check_command "at most 128 MB kept a round ($per_round_kb KB)" test "$per_round_kb" -le 131072
report_checks
