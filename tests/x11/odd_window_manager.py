#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# A window manager that behaves otherwise than the common ones, for the frame
# tests: odd_window_manager.py MODE. It draws no frames but states unequal
# ones (left 2, right 9, top 23, bottom 4) in _NET_FRAME_EXTENTS, lists the
# atoms it supports after 400 others, and gives a newly mapped window the input
# focus; it notes where each window was when it mapped (_ODD_WM_MAPPED_AT: x,
# y, width, height). A position asked for is the frame's corner once the
# frame is stated, unless the window asks for static gravity (ICCCM), as a
# real window manager takes it. MODE says when it states a window's frame and what it
# makes of the geometry a window asks for:
#   prompt    the frame at once, on a request for it or when it maps the
#             window; every geometry as asked
#   late      the same, but the frame 300 ms after, longer than a program
#             that waits for it briefly would
#   never     no frame, ever (a window manager without frames); every
#             geometry as asked
#   mapped    the frame only when it maps the window (it lists no frame
#             requests); every geometry as asked
#   refusing  as mapped, but a mapped window keeps its geometry: each request
#             to change it is answered with where the window is (ICCCM's
#             synthetic ConfigureNotify)
#   tiling    no frame; a window that is not a dialog is mapped at 0,0 and
#             the screen's size less 20 rows (a tile of its own, a bar below)
#             and kept there, as refusing does
# Debian's python3, for its Xlib.
import select
import sys
import time

from Xlib import X, Xatom, Xutil, display
from Xlib.protocol import event
from Xlib.error import BadWindow

LEFT, RIGHT, TOP, BOTTOM = 2, 9, 23, 4
mode = sys.argv[1]
delay = {"prompt": 0.0, "late": 0.3, "never": None, "mapped": 0.0, "refusing": 0.0, "tiling": None}[mode]
answers_requests = mode in ("prompt", "late", "never")
keeps_geometry = mode in ("refusing", "tiling")

d = display.Display()
root = d.screen().root
atom = d.intern_atom
frame_extents, request_extents = atom("_NET_FRAME_EXTENTS"), atom("_NET_REQUEST_FRAME_EXTENTS")
wm_state = atom("WM_STATE")

# What it supports first, then the check window that says it is there.
root.change_attributes(event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
supporting, name, utf8 = atom("_NET_SUPPORTING_WM_CHECK"), atom("_NET_WM_NAME"), atom("UTF8_STRING")
others = [atom(f"_ODD_WM_UNUSED_{n}") for n in range(400)]
supported = [supporting, frame_extents] + ([request_extents] if answers_requests else [])
root.change_property(atom("_NET_SUPPORTED"), Xatom.ATOM, 32, others + supported)
check = root.create_window(-10, -10, 1, 1, 0, X.CopyFromParent)
check.change_property(name, utf8, 8, b"odd")
check.change_property(supporting, Xatom.WINDOW, 32, [check.id])
root.change_property(supporting, Xatom.WINDOW, 32, [check.id])
d.flush()

stated = set()  # windows whose frame is stated or due
framed = set()  # and those whose frame is stated
due = []  # (when, window)
managed = set()  # the windows mapped, whose geometry a keeping mode keeps
screen = d.screen()
tile = (0, 0, screen.width_in_pixels, screen.height_in_pixels - 20)


def tell_where_it_is(window):
    at = window.get_geometry()
    window.send_event(event.ConfigureNotify(event=window, window=window, above_sibling=X.NONE, x=at.x, y=at.y,
                                            width=at.width, height=at.height, border_width=0,
                                            override=False), event_mask=X.StructureNotifyMask)


def placed_statically(window):
    """Whether the window asks for its client area's place (ICCCM's static
    gravity), not its frame's (north-west, the default)."""
    hints = window.get_wm_normal_hints()
    return hints is not None and hints.flags & Xutil.PWinGravity and hints.win_gravity == X.StaticGravity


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
            framed.add(window.id)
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
        if e.type == X.ClientMessage and e.client_type == request_extents and answers_requests:
            state_frame(e.window)
        elif e.type == X.ConfigureRequest and keeps_geometry and e.window.id in managed:
            tell_where_it_is(e.window)
        elif e.type == X.ConfigureRequest:
            x, y = e.x, e.y
            if e.window.id in framed and not placed_statically(e.window):
                x, y = x + LEFT, y + TOP  # the frame's corner asked for: the client inside it
            e.window.configure(x=x, y=y, width=e.width, height=e.height, border_width=e.border_width)
        elif e.type == X.MapRequest:
            if mode == "tiling" and e.window.get_wm_transient_for() is None:
                x, y, width, height = tile
                e.window.configure(x=x, y=y, width=width, height=height)
            at = e.window.get_geometry()  # where the window maps first, for the tests to read
            e.window.change_property(atom("_ODD_WM_MAPPED_AT"), Xatom.CARDINAL, 32, [at.x, at.y, at.width, at.height])
            e.window.map()
            e.window.change_property(wm_state, wm_state, 32, [1, 0])  # Normal
            e.window.set_input_focus(X.RevertToPointerRoot, X.CurrentTime)
            if not (mode == "tiling" and e.window.get_wm_transient_for() is not None):
                managed.add(e.window.id)
            state_frame(e.window)
        elif e.type == X.UnmapNotify and e.event == root:
            e.window.delete_property(wm_state)  # withdrawn
    except BadWindow:
        pass  # gone meanwhile
