#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program from the zip, in a fresh Wine prefix of its own with no
# font setting, under German and Italian: the error box after "abc" and
# "Calcola", and the first field's context menu, written to
# docs/windows-error-box-LANGUAGE.png and docs/windows-context-menu-LANGUAGE.png.
# Wine takes the user's language from the C library's locale, made here in a
# folder of the script's own (LOCPATH). Needs the zip (scripts/windows.sh)
# and ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/.."
zip=$(ls build/windows-cross/metalliche-*-win64.zip 2>/dev/null | head -n 1)
[ -n "$zip" ] || { echo "Build first: scripts/windows.sh makes the zip" >&2; exit 1; }
command -v import >/dev/null || { echo "Needs ImageMagick: apt-get install imagemagick" >&2; exit 1; }
source tests/support/x_session.sh

work=$(mktemp -d)
(cd "$work" && cmake -E tar xf "$OLDPWD/$zip")
program=$(echo "$work"/*/metalliche.exe)
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES=winemenubuilder.exe=d LOCPATH=$work/locales
start_x_session
trap 'set +e; wineserver --kill 2>/dev/null; stop_x_session; rm -rf "$work"' EXIT
wineboot --init >/dev/null 2>&1
wineserver --wait

# The pixels of the screen within the outer frame of the window ID: shot ID FILE.
shot() {
    local position size
    read -r position size <<<"$(frame_geometry "$1")"
    import -window root -crop "${size}+${position/,/+}" +repage "$2"
}

for language in de_DE:german it_IT:italian; do
    locale=${language%%:*}.UTF-8 name=${language#*:}
    mkdir -p "$LOCPATH"
    localedef -i "${locale%%.*}" -f UTF-8 "$LOCPATH/$locale"
    LANG=$locale LC_ALL='' LC_MESSAGES='' LANGUAGE='' wine "$program" >/dev/null 2>&1 &
    app=$!
    window=$(main_window_id)
    xdotool windowactivate --sync "$window"
    click_on Edit1
    xdotool key ctrl+a && xdotool type --delay 20 abc
    click_on Button1
    box=$(find_window '^metalliche$' 10)
    sleep 0.5
    shot "$box" "docs/windows-error-box-$name.png"
    xdotool windowactivate --sync "$box" key Return
    sleep 0.5
    # The menu opens at the pointer, within the window's frame.
    read -r x y < <(control_centre Edit1)
    xdotool mousemove --window "$window" "$x" "$y" click 3
    sleep 0.8
    shot "$window" "docs/windows-context-menu-$name.png"
    xdotool key Escape
    click_on Button2  # <-- Esci
    wait_for_program
    wineserver --wait
    echo "Wrote docs/windows-error-box-$name.png and docs/windows-context-menu-$name.png"
done
