#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The first frame a user sees of the real program, seen from outside on a real
# X server with a window manager, in each of ten starts: at the window's final
# size, never at the size before its frame was fitted. (Whether that first
# frame has its content is printed, not checked: under a heavy load Qt's own
# plain windows too now and then show one black frame first.)
#   first_frame_test.sh PROGRAM FIRST_FRAME
set -uo pipefail
program=$(realpath "$1")
watcher=$(realpath "$2")
source "$(dirname "$0")/../support/x_session.sh"
source "$(dirname "$0")/../support/checks.sh"

start_x_session || exit 1
trap stop_x_session EXIT
with_content=0
for start in $(seq 10); do
    read -r shown size final < <(QT_QPA_PLATFORM=xcb "$watcher" x11-first "$program")
    check_command "start $start: a first frame seen ($shown $size $final)" test -n "$size" -a -n "$final"
    check_equal "start $start: the first frame at the final size" "$final" "$size"
    [ "$shown" = content ] && with_content=$((with_content + 1))
done
echo "$with_content of 10 first frames showed the content"
report_checks
