#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer under Wine, as a user has it: its own version
# details; installed silently (/S) into a fresh prefix, for the user alone,
# with a Start-menu shortcut and the entry that Settings lists, with its size
# and where the source is; the installed program through the real-window
# test; uninstalled silently, and nothing of it left behind.
#   installer_test.sh INSTALLER.exe
set -uo pipefail
installer=$(realpath "$1")
source "$(dirname "$0")/../support/checks.sh"

# The installer's own version details, as Explorer shows them.
details=$(wrestool -x -R --type=16 "$installer" 2>/dev/null | iconv -f UTF-16LE -t UTF-8 2>/dev/null | tr "\0" "\n")
check_command "installer's version details: CompanyName" grep -qx 'Successioni metalliche developers' <<<"$details"
check_command "installer's version details: ProductName" grep -qx 'Successioni metalliche' <<<"$details"
check_command "installer's version details: the project's version" grep -qx '1.0.0' <<<"$details"

work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES=winemenubuilder.exe=d
trap 'WINEPREFIX=$work/prefix wineserver --kill 2>/dev/null; WINEPREFIX=$work/prefix-real-window wineserver --kill 2>/dev/null; rm -rf "$work"' EXIT
wineboot --init >/dev/null 2>&1
wineserver --wait

user=$WINEPREFIX/drive_c/users/$(id -un)
folder="$user/AppData/Local/Programs/Successioni metalliche"
shortcut="$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Successioni metalliche.lnk"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\it.successionimetalliche.Metalliche'
registered() {  # registered NAME: the value NAME of the uninstall entry
    wine reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$1 *REG_[A-Z]* *//p"
}
files() { (cd "$WINEPREFIX/drive_c" && find . -path ./users/*/Temp -prune -o -print | sort); }
files >"$work/before"

# 1. Installed silently, for this user alone.
wine "$installer" /S
check_equal "installer's exit code" 0 $?
wineserver --wait
check_command "program installed in the user's programs folder" test -f "$folder/metalliche.exe"
check_command "Qt's libraries and platform plugin beside it" \
    test -f "$folder/Qt6Core.dll" -a -f "$folder/plugins/platforms/qwindows.dll"
check_command "the licences with it" \
    test -f "$folder/licenses/metalliche-GPL-3.0-or-later.txt" -a -f "$folder/licenses/Qt-LGPL-3.0-only.txt"
check_command "a Start-menu shortcut" test -f "$shortcut"
check_equal "the name Settings lists" "Successioni metalliche" "$(registered DisplayName)"
check_equal "its version" "1.0.0" "$(registered DisplayVersion)"
uninstaller=$(winepath -w "$folder/Uninstall.exe" 2>/dev/null)
check_equal "its silent uninstall" "\"$uninstaller\" /S" "$(registered QuietUninstallString)"
installed_kib=$(find "$folder" -type f ! -name Uninstall.exe -printf '%s\n' | awk '{ sum += $1 } END { print int((sum + 1023) / 1024) }')
check_equal "its size, in KiB: what was installed" "$installed_kib" "$(($(registered EstimatedSize)))"
check_equal "where its source is" "Its source: metalliche-1.0.0.tar.gz, published beside this installer." "$(registered Comments)"
check_equal "no home page, none being configured" "" "$(registered URLInfoAbout)"

# 2. The installed program, run where it was installed.
bash "$(dirname "$0")/real_window_test.sh" "$folder/metalliche.exe" wine
check_equal "the installed program in the real-window test" 0 $?

# 3. Uninstalled silently: the uninstaller runs on from a copy of itself, so
# the folder is waited for (up to 20 s).
wine "$folder/Uninstall.exe" /S
check_equal "uninstaller's exit code" 0 $?
folder_gone() { [ ! -e "$folder" ]; }
wait_until --quiet 20 folder_gone
wineserver --wait
check_command "program folder removed" test ! -e "$folder"
check_command "shortcut removed" test ! -e "$shortcut"
check_equal "entry in Settings removed" "" "$(registered DisplayName)"
check_equal "no file of it left (but in Temp)" "" "$(files | comm -13 "$work/before" -)"

report_checks
