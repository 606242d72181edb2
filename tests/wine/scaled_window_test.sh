#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program under Wine at the display scales Windows offers: its
# whole window rectangle is the stored bounds times the scale, rounded once,
# to the device pixel (Qt's logical pixels alone are a pixel off at 200 %).
#   scaled_window_test.sh PROGRAM.exe WINE...
set -uo pipefail
# In the real-window test's prefix (never both at once: ctest's lock), whose
# scale this test changes and gives back.
source "$(dirname "$0")/wine_session.sh" "$@"

start_x_session 2400x1800 || exit 1
trap 'wine_setting "HKCU\Control Panel\Desktop" LogPixels 96 REG_DWORD; wineserver --kill; stop_x_session' EXIT

# Wine drawing the Windows frame itself: the X window is the window rectangle.
wine_setting 'HKCU\Software\Wine\X11 Driver' Decorated N

for dpi in 120 144 168 192 240 288; do
    wine_setting 'HKCU\Control Panel\Desktop' LogPixels "$dpi" REG_DWORD
    wineserver --kill  # the scale is read when the prefix's server starts
    expected=$(awk -v s="$dpi" 'function r(v) { return int(v * s / 96 + 0.5) }
                                BEGIN { printf "%d,%d %dx%d", r(203), r(172), r(475), r(380) }')
    "${wine[@]}" "$program" >/dev/null 2>&1 &
    app=$!
    window=$(main_window_id)
    check_equal "window rectangle at $((dpi * 100 / 96)) %" "$expected" "$(settled_frame "$expected")"
    [ -n "$window" ] && wmctrl -i -c "$window"
    wait_for_program
    check_equal "exit code after the close box at $((dpi * 100 / 96)) %" "0" "$exit_code"
done

report_checks
