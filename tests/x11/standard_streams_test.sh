#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program started as some launchers and service managers start it:
# with its standard streams closed, or its error stream a pipe that nobody
# reads. Qt's messages (here the one for a missing runtime directory) must not
# reach the display connection, and a message that cannot be written must not
# change the exit code; where the stream is open, they reach it, those held
# while the program started included.
#   standard_streams_test.sh PROGRAM
set -uo pipefail
program=$(realpath "$1")
source "$(dirname "$0")/../support/x_session.sh"
source "$(dirname "$0")/../support/checks.sh"

start_x_session || exit 1
trap stop_x_session EXIT
check_command "accessibility switched on" switch_accessibility_on  # the fields read through AT-SPI

# 1. The error stream closed, and a warning from Qt at start: the display
# connection would be the next descriptor opened, 2.
env -u XDG_RUNTIME_DIR "$program" 2>&- &
app=$!
window=$(main_window_id)
check_equal "window shown with the error stream closed" yes "$([ -n "$window" ] && echo yes || echo no)"
if [ -n "$window" ]; then
    xdotool windowactivate --sync "$window"
    calculate 1 0 1 -10
    check_results 10 55 89 1
    click_on Button2  # <-- Esci
fi
wait_for_program
check_equal "exit code after Esci with the error stream closed" 0 "$exit_code"

# 2. The display lost while the error stream is closed, or while it is a pipe
# whose reader has gone: the line cannot be written, the exit code is 1.
lose_display() {  # lose_display: kills the connection of the window now shown
    window=$(main_window_id)
    xdotool windowkill "$window"
}
"$program" 2>&- &
app=$!
lose_display
wait_for_program
check_equal "exit code after the display was lost, error stream closed" 1 "$exit_code"

codes=$(mktemp)
( "$program" 2>&1 >/dev/null | true; echo "${PIPESTATUS[0]}" >"$codes" ) &
reader=$!
lose_display
wait "$reader"
check_equal "exit code after the display was lost, nobody reading the error stream" 1 "$(cat "$codes")"
rm -f "$codes"

# 3. Nothing printed in normal use: a paste of scripts that no installed face
# shapes (Devanagari, Khmer), calculated and answered.
errors=$(mktemp)
"$program" 2>"$errors" &
app=$!
window=$(main_window_id)
xdotool windowactivate --sync "$window"
pasted="नमस्ते ខ្មែរ"
printf '%s' "$pasted" | xclip -quiet -selection clipboard -i 2>/dev/null &
owner=$!
clipboard_text_once_it_is "$pasted" >/dev/null  # until it owns the clipboard
click_on Edit1
xdotool key ctrl+v
sleep 0.5
kill "$owner" 2>/dev/null
xdotool key ctrl+a
check_equal "the field holds the paste" "$pasted" "$(copy_focused_field)"
click_on Button1
box=$(find_window '^metalliche$' 10)
check_equal "error box for the pasted text" yes "$([ -n "$box" ] && echo yes || echo no)"
xdotool windowactivate --sync "$box" key Return
click_on Button2  # <-- Esci
wait_for_program
check_equal "exit code after the paste" 0 "$exit_code"
check_equal "what it printed" "" "$(cat "$errors")"

# 4. Qt's own messages after start-up still reach the error stream: here the
# log of a key typed, which the user's QT_LOGGING_RULES asks for.
QT_LOGGING_RULES="qt.qpa.events=true" "$program" 2>"$errors" &
app=$!
window=$(main_window_id)
xdotool windowactivate --sync "$window"
click_on Edit1
xdotool type 1
click_on Button2  # <-- Esci
wait_for_program
check_command "a key's log line printed after start-up" grep -q "XCB_KEY_PRESS" "$errors"

# 5. What start-up printed, held while Qt connects, is printed once the window
# is up, each line once: Qt's warning for a missing runtime directory, and
# what a library writes to the stream itself (fontconfig's warning for a
# configuration with an element it does not know).
fonts_conf=$(mktemp --suffix=.conf)
cat >"$fonts_conf" <<'CONF'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <include>/etc/fonts/fonts.conf</include>
  <metalliche-unknown/>
</fontconfig>
CONF
FONTCONFIG_FILE=$fonts_conf env -u XDG_RUNTIME_DIR "$program" 2>"$errors" &
app=$!
window=$(main_window_id)
check_equal "window shown with start-up's messages" yes "$([ -n "$window" ] && echo yes || echo no)"
check_equal "start-up's lines printed once the window is up" 2 "$(settled 2 awk 'END { print NR }' "$errors")"
check_equal "fontconfig's own line" 1 "$(grep -c '^Fontconfig warning: .*unknown element "metalliche-unknown"$' "$errors")"
check_equal "Qt's held warning" 1 "$(grep -c '^QStandardPaths: XDG_RUNTIME_DIR not set' "$errors")"
if [ -n "$window" ]; then
    xdotool windowactivate --sync "$window"
    click_on Button2  # <-- Esci
fi
wait_for_program
check_equal "exit code after start-up's messages" 0 "$exit_code"
check_equal "nothing more printed after start-up" 2 "$(awk 'END { print NR }' "$errors")"
rm -f "$errors" "$fonts_conf"

report_checks
