#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# What the shell tests ask the X server that its command-line tools do not
# tell (python3-xlib, on $DISPLAY). Each subcommand asks once and answers at
# once, by its exit code or a line; the waiting is the shell's (wait_until).
#   xtool.py shown-at WINDOW X Y      whether the screen shows, in the 16 pixels
#                                     square around X,Y of WINDOW, what WINDOW
#                                     drew there (true too for a window whose
#                                     pixels are not the screen's kind)
#   xtool.py corner-colours WINDOW    "rrggbb rrggbb rrggbb": 3 pixels in from
#                                     the top-right, bottom-left and bottom-right
#                                     corners of WINDOW's client area
#   xtool.py pointer-grab             "grabbed" while another client holds the
#                                     pointer, else "free"
#   xtool.py clipboard-owner          the id of the clipboard's owner, 0 for none
#   xtool.py new-clipboard-owner OLD  whether the clipboard has an owner other
#                                     than OLD
#   xtool.py transfer                 prints "ready", then ends when the first
#                                     window made after that is destroyed (a
#                                     paste's transfer window)
#   xtool.py frame-told               whether the window manager tells, within
#                                     100 ms, the frame of a new window of this
#                                     tool's that asks for it; true too where it
#                                     lists no such request
# Debian's python3, for its python3-xlib.
import sys
import time

from Xlib import X, display, error
from Xlib.protocol import event


def window(d, text):
    return d.create_resource_object("window", int(text, 0))


def shown_at(d, arguments):
    own_window, x, y = window(d, arguments[0]), int(arguments[1]), int(arguments[2])
    root = d.screen().root
    try:
        if own_window.get_geometry().depth != d.screen().root_depth:
            return True
        origin = root.translate_coords(own_window, 0, 0)
        own = own_window.get_image(x - 8, y - 8, 16, 16, X.ZPixmap, 0xffffffff).data
        shown = root.get_image(origin.x + x - 8, origin.y + y - 8, 16, 16, X.ZPixmap, 0xffffffff).data
    except error.XError:  # not viewable yet
        return False
    return own == shown


def corner_colours(d, arguments):
    own_window = window(d, arguments[0])
    size = own_window.get_geometry()
    corners = [(size.width - 4, 3), (3, size.height - 4), (size.width - 4, size.height - 4)]
    pixels = [own_window.get_image(x, y, 1, 1, X.ZPixmap, 0xffffffff).data for x, y in corners]
    print(" ".join("%02x%02x%02x" % (p[2], p[1], p[0]) for p in pixels))
    return True


# Asked by grabbing it for a moment.
def pointer_grab(d, _):
    status = d.screen().root.grab_pointer(False, 0, X.GrabModeAsync, X.GrabModeAsync,
                                          X.NONE, X.NONE, X.CurrentTime)
    if status == X.GrabSuccess:
        d.ungrab_pointer(X.CurrentTime)
    d.sync()
    print("free" if status == X.GrabSuccess else "grabbed")
    return True


def owner_id(d):
    owner = d.get_selection_owner(d.intern_atom("CLIPBOARD"))
    return getattr(owner, "id", owner)


def clipboard_owner(d, _):
    print(owner_id(d))
    return True


def new_clipboard_owner(d, arguments):
    return owner_id(d) not in (0, int(arguments[0], 0))


def transfer(d, _):
    d.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
    d.sync()
    print("ready", flush=True)
    made = set()
    while True:
        event = d.next_event()
        if event.type == X.CreateNotify:
            made.add(event.window.id)
        elif event.type == X.DestroyNotify and event.window.id in made:
            return True


def frame_told(d, _):
    root = d.screen().root
    request, extents = d.intern_atom("_NET_REQUEST_FRAME_EXTENTS"), d.intern_atom("_NET_FRAME_EXTENTS")
    supported = root.get_full_property(d.intern_atom("_NET_SUPPORTED"), X.AnyPropertyType)
    if supported is None or request not in supported.value:
        return True
    asking = root.create_window(-10, -10, 1, 1, 0, X.CopyFromParent)
    root.send_event(event.ClientMessage(window=asking, client_type=request, data=(32, [0] * 5)),
                    event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
    d.flush()
    end = time.monotonic() + 0.1
    while time.monotonic() < end:
        if asking.get_full_property(extents, X.AnyPropertyType) is not None:
            return True
        time.sleep(0.001)
    return False


subcommands = {
    "shown-at": (shown_at, 3),
    "corner-colours": (corner_colours, 1),
    "pointer-grab": (pointer_grab, 0),
    "clipboard-owner": (clipboard_owner, 0),
    "new-clipboard-owner": (new_clipboard_owner, 1),
    "transfer": (transfer, 0),
    "frame-told": (frame_told, 0),
}

if len(sys.argv) < 2 or sys.argv[1] not in subcommands or len(sys.argv) - 2 != subcommands[sys.argv[1]][1]:
    sys.exit("usage: xtool.py " + " | ".join(subcommands))
run = subcommands[sys.argv[1]][0]
sys.exit(0 if run(display.Display(), sys.argv[2:]) else 1)
