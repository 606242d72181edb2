#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# A window manager that behaves otherwise than the common ones, for the frame
# tests: odd_window_manager.py MODE. It draws no frames but states unequal
# ones (left 2, right 9, top 23, bottom 4) in _NET_FRAME_EXTENTS, lists the
# atoms it supports after 400 others, maps and configures every window as
# asked, and gives a newly mapped window the input focus; it notes where each
# window was when it mapped (_ODD_WM_MAPPED_AT: x, y, width, height). MODE says when it
# states a window's frame, on a request for it or when it maps the window:
#   prompt   at once
#   late     300 ms after, past the time the program waits for it
#   never    never (a window manager without frames)
# Debian's python3, for its Xlib.
import select
import sys
import time

from Xlib import X, Xatom, display
from Xlib.error import BadWindow

LEFT, RIGHT, TOP, BOTTOM = 2, 9, 23, 4
mode = sys.argv[1]
delay = {"prompt": 0.0, "late": 0.3, "never": None}[mode]

d = display.Display()
root = d.screen().root
atom = d.intern_atom
frame_extents, request_extents = atom("_NET_FRAME_EXTENTS"), atom("_NET_REQUEST_FRAME_EXTENTS")
wm_state = atom("WM_STATE")

# What it supports first, then the check window that says it is there.
root.change_attributes(event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
supporting, name, utf8 = atom("_NET_SUPPORTING_WM_CHECK"), atom("_NET_WM_NAME"), atom("UTF8_STRING")
others = [atom(f"_ODD_WM_UNUSED_{n}") for n in range(400)]
root.change_property(atom("_NET_SUPPORTED"), Xatom.ATOM, 32, others + [supporting, frame_extents, request_extents])
check = root.create_window(-10, -10, 1, 1, 0, X.CopyFromParent)
check.change_property(name, utf8, 8, b"odd")
check.change_property(supporting, Xatom.WINDOW, 32, [check.id])
root.change_property(supporting, Xatom.WINDOW, 32, [check.id])
d.flush()

stated = set()  # windows whose frame is stated or due
due = []  # (when, window)


def state_frame(window):
    if delay is None or window.id in stated:
        return
    stated.add(window.id)
    due.append((time.monotonic() + delay, window))


while True:
    now = time.monotonic()
    for when, window in [entry for entry in due if entry[0] <= now]:
        due.remove((when, window))
        try:
            window.change_property(frame_extents, Xatom.CARDINAL, 32, [LEFT, RIGHT, TOP, BOTTOM])
        except BadWindow:
            pass
    d.flush()
    if not d.pending_events():
        wait = min((when for when, _ in due), default=now + 1) - now
        select.select([d], [], [], max(0.0, wait))
        if not d.pending_events():
            continue
    e = d.next_event()
    try:
        if e.type == X.ClientMessage and e.client_type == request_extents:
            state_frame(e.window)
        elif e.type == X.ConfigureRequest:
            e.window.configure(x=e.x, y=e.y, width=e.width, height=e.height, border_width=e.border_width)
        elif e.type == X.MapRequest:
            at = e.window.get_geometry()  # where the window maps first, for the tests to read
            e.window.change_property(atom("_ODD_WM_MAPPED_AT"), Xatom.CARDINAL, 32, [at.x, at.y, at.width, at.height])
            e.window.map()
            e.window.change_property(wm_state, wm_state, 32, [1, 0])  # Normal
            e.window.set_input_focus(X.RevertToPointerRoot, X.CurrentTime)
            state_frame(e.window)
        elif e.type == X.UnmapNotify and e.event == root:
            e.window.delete_property(wm_state)  # withdrawn
    except BadWindow:
        pass  # gone meanwhile
