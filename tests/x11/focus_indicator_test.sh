#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program's focused button under the palettes it may be given: GTK's
# (QT_QPA_PLATFORMTHEME=gtk3) for a dark theme and for the high-contrast one
# and its dark variant (Qt 6.4's GTK theme gives its own light or dark palette
# for them), the program's own dark one for a dark GTK_THEME, Qt's light one. Tabbed to, Calcola
# changes over its whole perimeter or more by 3:1 from its unfocused look, its
# frame black between the button's light face and the window's lime, its
# dots 3 pixels inside its edge and nowhere else, clear of the caption above
# and below, each frame pixel and dot by 3:1 from the unfocused look.
set -uo pipefail
program=$(realpath "$1")
here=$(dirname "$0")
source "$here/../support/x_session.sh"
source "$here/../support/checks.sh"

start_x_session || exit 1
trap stop_x_session EXIT

read -r left top width height < <(control_rect Button1)
# The button and the window's pixel beyond it on each side.
grab_button() {  # grab_button FILE
    /usr/bin/python3 "$here/focus_change.py" grab "$window" $((left - 1)) $((top - 1)) $((width + 2)) $((height + 2)) "$1"
}

for environment in "QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark" "GTK_THEME=Adwaita:dark" \
                   "QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=HighContrast" \
                   "QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=HighContrast:dark" "GTK_THEME=Adwaita"; do
    # shellcheck disable=SC2086  # the words of $environment are its variables
    env XDG_CURRENT_DESKTOP=GNOME $environment "$program" 2>/dev/null &
    app=$!
    window=$(main_window_id)
    xdotool windowactivate --sync "$window"
    if [[ $environment == *gtk3* ]]; then
        check_command "GTK's palette loaded under $environment" grep -qE '/libqgtk3\.so' "/proc/$app/maps"
    fi
    click_on Edit5
    sleep 0.3  # drawn
    grab_button "$x_session_dir/unfocused"
    xdotool key Tab Tab  # Edit6, then Calcola
    sleep 0.3
    grab_button "$x_session_dir/focused"
    read -r changed corner < <(/usr/bin/python3 "$here/focus_change.py" count "$x_session_dir/unfocused" "$x_session_dir/focused" $((width + 2)))
    check_command "pixels changed by 3:1 on focus under $environment: $changed" test "$changed" -ge $((2 * (width + height)))
    check_equal "focused button's frame under $environment" 000000 "$corner"
    read -r dots_left dots_top dots_right dots_bottom stray ink_left ink_top ink_right ink_bottom least < <(
        /usr/bin/python3 "$here/focus_change.py" marks "$x_session_dir/unfocused" "$x_session_dir/focused" "$width")
    echo "under $environment: dots $dots_left,$dots_top to $dots_right,$dots_bottom ($stray off their outline)," \
         "caption's ink $ink_left,$ink_top to $ink_right,$ink_bottom, least contrast $least"
    # The dots 3 pixels inside the button's edge, nowhere else, and the
    # caption's ink clear of them above and below by a pixel or more (at the
    # sides Calcola's caption, its underline included, reaches them).
    check_equal "dots' rectangle under $environment" "3 3 $((width - 4)) $((height - 4))" \
        "$dots_left $dots_top $dots_right $dots_bottom"
    check_equal "changed pixels off the dots' outline under $environment" 0 "$stray"
    check_command "caption's ink clear of the dots above and below under $environment" \
        test "$ink_top" -ge $((dots_top + 2)) -a "$ink_bottom" -le $((dots_bottom - 2))
    check_command "frame and dots by 3:1 from the unfocused look under $environment: $least" \
        python3 -c "import sys; sys.exit(float('$least') < 3)"
    kill "$app"
    wait "$app" 2>/dev/null
done

report_checks
