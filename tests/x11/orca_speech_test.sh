#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program as Orca speaks it, read from Orca's debug log with speech
# and braille off: the window and each field as Tab reaches it; after
# Calcola the three results with their names, once, the focus still on
# Calcola, also when they repeat and when they are too large; for a rejected
# text only the error box. Prints what Orca said. orca_speech_test.sh PROGRAM
set -uo pipefail
program=$(realpath "$1")
source "$(dirname "$0")/../support/x_session.sh"
source "$(dirname "$0")/../support/checks.sh"

start_x_session || exit 1
# Orca waited for to its end: the next test's would not start beside it.
trap '[ -n "${app:-}" ] && kill "$app" 2>/dev/null; [ -n "${orca:-}" ] && kill "$orca" 2>/dev/null && wait "$orca"
    stop_x_session' EXIT
# Orca's settings, fresh: its defaults.
export HOME=$x_session_dir/home
mkdir "$HOME"
log=$x_session_dir/orca.log
# Orca runs once a user: its --replace would end the user's own screen
# reader, wherever it runs, and without it Orca will not start beside one.
if pgrep -u "$(id -u)" -x orca >/dev/null; then
    echo "FAILED: an Orca of this user's runs already (pid $(pgrep -u "$(id -u)" -x orca | tr '\n' ' '))," \
        "beside which the test's cannot start"
    exit 1
fi
orca -d speech -d braille --debug-file "$log" >"$x_session_dir/orca.out" 2>&1 &
orca=$!
orca_started() { grep -q "Startup complete" "$log" 2>/dev/null; }
wait_until 20 orca_started

# What Orca has said, a line each. It writes its log through a buffer: the
# last words reach the file once more follows.
spoken() { sed -nE "s/^[0-9:.]+ - SPEECH OUTPUT: '(.*)' ?\{'established'.*$/\1/p" "$log"; }
# Waits up to 10 s for Orca to have said TEXT, as many times as COUNT (1),
# pressing Shift (said "left shift") now and then for its log to follow.
await_spoken() {  # await_spoken TEXT [COUNT]
    wait_until --quiet --every 0.5 10 said_or_shift "$1" "${2:-1}"
}
said_or_shift() {  # said_or_shift TEXT COUNT: whether said so often, else Shift pressed
    [ "$(spoken | grep -cxF -- "$1")" -ge "$2" ] && return 0
    xdotool key shift
    return 1
}
# Presses KEY and waits for Orca to say TEXT once more: one step at the pace
# of a user who listens.
press_and_await() {  # press_and_await KEY TEXT
    local before
    before=$(spoken | grep -cxF -- "$2")
    xdotool key "$1"
    await_spoken "$2" $((before + 1))
}
# What Orca said after the last time it said TEXT, key echoes left out.
spoken_after() {  # spoken_after TEXT
    spoken | awk -v mark="$1" '$0 == mark { n = 0; delete said; next } { said[++n] = $0 }
                               END { for (i = 1; i <= n; i++) print said[i] }' | grep -vxE '(left shift|tab|return) '
}
# Where Orca's focus is, as it logs it at a key (Shift, which does nothing).
orca_focus() {
    xdotool key shift
    sleep 0.2
    sed -nE 's/^[0-9:.]+ - LOCATION: +\[(.*)\]$/\1/p' "$log" | tail -n 1
}
# Types TEXT into the focused field, in the place of its text.
retype() { xdotool key ctrl+a && xdotool type --delay 100 -- "$1"; }

"$program" 2>"$x_session_dir/program.err" &
app=$!
window=$(main_window_id)
[ -n "$window" ] || { echo "no window: $(cat "$x_session_dir/program.err")"; exit 1; }
xdotool windowactivate --sync "$window"
check_command "the window said at its start" await_spoken "SUCCESIONONI di FIBONACCI e SUCCESSIONI METALLICHE frame."
check_command "the first field said" await_spoken "p text."
for field in "F(0)" "F(1)" "n" "F(n)" "F(n+1)"; do
    check_command "field $field said as Tab reaches it" press_and_await Tab "$field text."
done
check_command "Calcola said as Tab reaches it" press_and_await Tab "Calcola push button."

# 2, 0, 1 and 20, typed into the fields, and Return on Calcola.
for field in "F(n+1)" "F(n)" "n" "F(1)" "F(0)" "p"; do
    press_and_await shift+Tab "$field text."
done
retype 2 && press_and_await Tab "F(0) text."
retype 0 && press_and_await Tab "F(1) text."
retype 1 && press_and_await Tab "n text."
retype 20 && press_and_await Tab "F(n) text."
press_and_await Tab "F(n+1) text."
check_command "on Calcola again" press_and_await Tab "Calcola push button."
# The expected words from the recurrence itself: F(n) = 2·F(n−1) + F(n−2).
a=0 b=1
for _ in $(seq 20); do
    next=$((2 * b + a)) a=$b b=$next
done
x=$a y=$b
while [ "$y" -ne 0 ]; do
    next=$((x % y)) x=$y y=$next
done
results="notification F(n) $a, F(n+1) $b, Mcd(F(n),F(n+1)) $x."
for press in 1 2; do
    check_command "the results said after Return $press" press_and_await Return "$results"
    check_equal "said after Return $press" "$results" "$(spoken_after "return ")"
    check_equal "Orca's focus after Return $press" "push button | Calcola" "$(settled "push button | Calcola" orca_focus)"
done
check_equal "times the results were said" 2 "$(spoken | grep -cxF -- "$results")"

# Too large for a LongInt.
for field in "F(n+1)" "F(n)" "n"; do
    press_and_await shift+Tab "$field text."
done
retype 100 && press_and_await Tab "F(n) text."
press_and_await Tab "F(n+1) text."
press_and_await Tab "Calcola push button."
large="notification F(n) Troppo grande, F(n+1) Troppo grande, Mcd(F(n),F(n+1)) Non calcolato."
check_command "too large said" press_and_await Return "$large"
check_equal "said after Return on too large" "$large" "$(spoken_after "return ")"
check_equal "Orca's focus after too large" "push button | Calcola" "$(settled "push button | Calcola" orca_focus)"

# A rejected text: the box alone, its message once; no results.
for field in "F(n+1)" "F(n)" "n"; do
    press_and_await shift+Tab "$field text."
done
retype abc && press_and_await Tab "F(n) text."
press_and_await Tab "F(n+1) text."
press_and_await Tab "Calcola push button."
message="'abc' is not a valid integer value."
check_command "the box said" press_and_await Return "$message"
box=$(find_window '^metalliche$' 10)
check_equal "error box shown" "yes" "$([ -n "$box" ] && echo yes || echo no)"
check_command "the box said as OK takes the focus" await_spoken "OK push button."
check_equal "said for a rejected text" "alert metalliche.
$message
OK push button." "$(spoken_after "return ")"
xdotool key Return

echo "Orca said:"
spoken | grep -vxE '(left shift) ' | sed 's/^/    /'
xdotool windowactivate --sync "$window" key alt+F4
wait_for_program
check_equal "exit code" 0 "$exit_code"
report_checks
