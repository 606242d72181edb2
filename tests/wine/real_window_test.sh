#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program under Wine, with Windows' own platform plugin, on a real
# X server with a window manager, driven with xdotool as a person would: its
# outer frame, the close box, its captions whole, a calculation typed and
# clicked and read back through the clipboard, the error box, and the exit
# button.
#   real_window_test.sh PROGRAM.exe WINE...   (wine_session.sh)
set -uo pipefail
source "$(dirname "$0")/wine_session.sh" "$@"

start_x_session || exit 1
trap 'wineserver --kill; stop_x_session' EXIT

# No font replacement of Wine's own: without Windows' face the program picks
# the free one with its metrics by itself.
"${wine[@]}" reg delete 'HKCU\Software\Wine\Fonts\Replacements' /v 'Microsoft Sans Serif' /f >/dev/null 2>&1

start_program() {
    "${wine[@]}" "$program" >/dev/null 2>&1 &
    app=$!
    window=$(main_window_id)
    check_equal "window shown" "yes" "$([ -n "$window" ] && echo yes || echo no)"
    [ -n "$window" ] || { report_checks; exit 1; }
    xdotool windowactivate --sync "$window"
}

# 1. Wine drawing the Windows frame itself, the X window is the whole Windows
# window rectangle, which the stored bounds give. The close box's way out.
wine_setting 'HKCU\Software\Wine\X11 Driver' Decorated N
start_program
check_equal "outer frame" "203,172 475x380" "$(settled_frame "203,172 475x380")"
wmctrl -i -c "$window"
wait_for_program
check_equal "exit code after the close box" "0" "$exit_code"

# The window manager framing the window, the X window is the client area, in
# which the stored places of the controls are clicked.
wine_setting 'HKCU\Software\Wine\X11 Driver' Decorated Y

# 2. Every caption whole in a face of the stored metrics, with no font setting
# of Wine's: the title, the formula and the hint end within their labels, whose
# stored widths fit them (a face of other metrics cuts them at the edge, or
# ends them far short, "+F(n-2)" and "LongInt" gone).
start_program
for label in Label7 Label8 Label9; do
    read -r left top width height < <(control_rect "$label")
    read -r _ last < <(/usr/bin/python3 "$(dirname "$0")/../x11/ink_extent.py" "$window" "$left" "$top" "$width" "$height")
    check_command "caption of $label whole (its ink ends at column ${last:-none} of $width)" \
        test -n "$last" -a "$last" -le $((width - 2)) -a $((${last:-0} * 10)) -ge $((width * 9))
done

# A calculation typed and clicked, its results.
calculate 2 0 1 -20
check_results 20 15994428 38613965 1

# 3. A rejected text: the error box, answered with Enter; the field as it was.
reject_text abc
answer_box_with_enter abc

# 4. The exit button.
click_on Button2  # <-- Esci
wait_for_program
check_equal "exit code after Esci" "0" "$exit_code"

report_checks
