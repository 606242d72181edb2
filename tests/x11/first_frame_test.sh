#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The first frame a user sees of the real program, seen from outside on a real
# X server with a window manager: the window's content at its final size, in
# every one of ten starts (no black or bare frame, no frame of another size).
#   first_frame_test.sh PROGRAM FIRST_FRAME
set -uo pipefail
program=$(realpath "$1")
watcher=$(realpath "$2")
source "$(dirname "$0")/../../scripts/lib/x-session.sh"
source "$(dirname "$0")/../support/checks.sh"

start_x_session || exit 1
trap stop_x_session EXIT
for start in $(seq 10); do
    read -r shown size final < <(QT_QPA_PLATFORM=xcb "$watcher" x11-first "$program")
    check_equal "start $start: the first frame shows content" content "$shown"
    check_equal "start $start: at the final size" "$final" "$size"
done
report_checks
