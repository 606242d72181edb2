#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program as the desktops drawn with GTK start it (XDG_CURRENT_DESKTOP,
# the session bus, a settings daemon): Qt's GTK theme, and GTK with it, is not
# loaded, unless the user names it; Qt's own windows, the error box and a
# field's context menu, are dark under a dark GTK_THEME, or where it names
# none under the settings daemon's dark theme, and light otherwise, their text
# legible either way.
set -uo pipefail
program=$(realpath "$1")
here=$(dirname "$0")
source "$here/../support/x_session.sh"
source "$here/../support/checks.sh"

start_x_session || exit 1
printf '%s\n' 'Net/ThemeName "Adwaita"' 'Net/CursorBlink 1' >"$x_session_dir/xsettingsd.conf"
xsettingsd -c "$x_session_dir/xsettingsd.conf" 2>/dev/null &
settings_daemon=$!
trap 'kill $settings_daemon; stop_x_session' EXIT

start_program() {  # start_program VARIABLE=VALUE...
    env "$@" "$program" 2>/dev/null &
    app=$!
    window=$(main_window_id)
    xdotool windowactivate --sync "$window"
}

stop_program() {
    kill "$app"
    wait "$app" 2>/dev/null
}

gtk_mapped() {
    grep -cE '/(libqgtk3|libgtk-3)\.so' "/proc/$app/maps"
}

# 1. GTK's theme left out on the desktops Qt would take it for, and taken
# where the user names it.
for desktop in GNOME XFCE MATE X-Cinnamon ubuntu:GNOME; do
    start_program XDG_CURRENT_DESKTOP=$desktop XDG_SESSION_TYPE=x11
    check_equal "GTK's libraries mapped under $desktop" 0 "$(gtk_mapped)"
    stop_program
done
start_program XDG_CURRENT_DESKTOP=GNOME QT_QPA_PLATFORMTHEME=gtk3
check_command "GTK's libraries mapped when the user names the GTK theme" test "$(gtk_mapped)" -gt 0
stop_program

# 2. The error box and the context menu in the user's preference: the
# background's luminance and the text's contrast against it.
reads_as() {  # reads_as PREFERENCE "BACKGROUND CONTRAST"
    local background contrast
    read -r background contrast <<<"$2"
    if [ "$1" = dark ]; then
        awk -v b="$background" -v c="$contrast" 'BEGIN { exit !(b < 0.1 && c >= 7) }'
    else
        awk -v b="$background" -v c="$contrast" 'BEGIN { exit !(b > 0.6 && c >= 7) }'
    fi
}
root=$(xwininfo -root | awk '/Window id:/{print $4}')
# The box's and the menu's colours in a program started with VARIABLE=VALUE...,
# against PREFERENCE; WHEN ends the checks' names.
check_preference() {  # check_preference PREFERENCE WHEN VARIABLE=VALUE...
    local preference=$1 when=$2
    shift 2
    start_program XDG_CURRENT_DESKTOP=GNOME "$@"
    reject_text abc "$when" >/dev/null
    # The message: right of the icon, in the box's upper half.
    read -r width height < <(xwininfo -id "$box" | awk '/Width:/{w=$NF} /Height:/{h=$NF} END{print w, h}')
    sleep 0.3  # the box drawn
    message=$(/usr/bin/python3 "$here/colours_of.py" "$box" $((width * 35 / 100)) $((height / 10)) $((width * 6 / 10)) $((height * 3 / 10)))
    check_command "error box $preference $when (background, contrast: $message)" reads_as "$preference" "$message"
    xdotool windowactivate --sync "$box" key Return
    window_gone "$box" 5
    # The menu opens right of and below the pointer: its first item's text
    # there, right of its icon.
    read -r x y < <(control_centre Edit1)
    read -r left top < <(client_geometry "$window" | awk -F'[ ,x]' '{print $1, $2}')
    xdotool mousemove --window "$window" "$x" "$y" click 3
    sleep 0.5  # the menu drawn
    item=$(/usr/bin/python3 "$here/colours_of.py" "$root" $((left + x + 30)) $((top + y + 4)) 80 18)
    check_command "context menu $preference $when (background, contrast: $item)" reads_as "$preference" "$item"
    xdotool key Escape
    stop_program
}
for theme in Adwaita:dark Adwaita-dark Adwaita; do
    preference=light
    [[ $theme == *dark ]] && preference=dark
    check_preference "$preference" "under GTK_THEME=$theme" GTK_THEME=$theme
done
# The desktop's theme, as its settings daemon names it, where GTK_THEME names
# none; GTK_THEME's before it.
printf '%s\n' 'Net/ThemeName "Adwaita-dark"' >"$x_session_dir/xsettingsd.conf"
kill -HUP $settings_daemon
sleep 0.5
check_preference dark "under the daemon's Net/ThemeName Adwaita-dark"
check_preference light "under GTK_THEME=Adwaita and the daemon's Adwaita-dark" GTK_THEME=Adwaita

report_checks
