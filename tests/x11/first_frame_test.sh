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

# How long the window manager takes to tell the frame of a window of its own
# that asks for it, in ms, up to 10 s ("no answer" past that; python3-xlib).
frame_answer_time() {
    timeout 15 /usr/bin/python3 -c 'import time
from Xlib import display, X
from Xlib.protocol import event
d = display.Display()
root = d.screen().root
request, extents = d.intern_atom("_NET_REQUEST_FRAME_EXTENTS"), d.intern_atom("_NET_FRAME_EXTENTS")
window = root.create_window(0, 0, 10, 10, 0, X.CopyFromParent)
asked = time.monotonic()
root.send_event(event.ClientMessage(window=window, client_type=request, data=(32, [0] * 5)),
                event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
d.flush()
while window.get_full_property(extents, X.AnyPropertyType) is None:
    if time.monotonic() - asked > 10:
        print("no answer")
        raise SystemExit
    time.sleep(0.001)
print(round((time.monotonic() - asked) * 1000))'
}

start_x_session || exit 1
trap stop_x_session EXIT
# A window manager tells frames only once its start-up is over: the program
# is not started before then.
check_command "the window manager tells frames" test "$(frame_answer_time)" != "no answer"
with_content=0
for start in $(seq 10); do
    read -r shown size final < <(QT_QPA_PLATFORM=xcb "$watcher" x11-first "$program")
    check_command "start $start: a first frame seen ($shown $size $final)" test -n "$size" -a -n "$final"
    check_equal "start $start: the first frame at the final size" "$final" "$size"
    # The program waits 1 s for the frame: whether the window manager was that slow.
    [ "$final" = "$size" ] || echo "    then: $(window_manager_name) told a frame in $(frame_answer_time) ms"
    [ "$shown" = content ] && with_content=$((with_content + 1))
done
echo "$with_content of 10 first frames showed the content"
report_checks
