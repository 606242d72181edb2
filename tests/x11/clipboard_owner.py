#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# A clipboard owner that misbehaves as BEHAVIOUR says, for the paste tests:
# clipboard_owner.py BEHAVIOUR [COUNT_FILE]. Prints "ready" once it owns the
# clipboard, and ends when it loses it (or as the behaviour says); one that
# sends pieces writes how many it has sent to COUNT_FILE, if given. Debian's
# python3, for its Xlib.
#   whole         "123456" in two pieces (INCR), as a large text comes
#   incr-dies     "123" of "123456" in pieces, then gone
#   incr-stalls   "123" of "123456" in pieces, then no answer
#   nul           "12", a NUL, "34"
#   latin1-only   "12é" in Latin-1 (STRING), no UTF8_STRING
#   format32      UTF8_STRING with 32-bit items
#   image         an image/png for any text target
#   slow          "123456" whole, half a second after the request
#   late          "123456" whole, 2.5 s after the request: past the program's limit
#   long          40,000 sevens in pieces of 1,000: past the field's 32,767
#   accents       20,000 "é" (40,000 bytes) in pieces of 1,001 bytes, so that
#                 each piece ends inside one: within the limit
#   emoji         20,000 U+1F600 in pieces of 1,000 bytes: 40,000 characters as
#                 the field counts them (two each), past its limit
#   euro          32,767 "€" (98,301 bytes) in pieces of 1,000 bytes: the
#                 field's limit exactly, in three bytes each
#   emoji-within  16,383 U+1F600 in pieces of 1,000 bytes: 32,766 characters
#                 as the field counts them, within its limit
#   accents-whole 20,000 "é" in one property: within the limit
#   euro-whole    40,000 "€" in one property: past the limit
#   emoji-whole   20,000 U+1F600 in one property: past the limit
#   endless       pieces of 1,000 sevens for ever, each once the last was read
#   endless-line  "12", then "3", a line break and "4", then as endless
import itertools
import os
import sys
import time

from Xlib import X, Xatom, display
from Xlib.protocol import event

behaviour = sys.argv[1]
d = display.Display()
# An answer to a requestor that has given up and gone (the late and slow
# owners') fails with BadWindow, as the owner's answers may: nothing to report.
d.set_error_handler(lambda error, request: None)
window = d.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
atom = d.intern_atom
clipboard, utf8, incr, png = atom("CLIPBOARD"), atom("UTF8_STRING"), atom("INCR"), atom("image/png")


def wait_for_deletion(requestor, prop):
    while True:
        e = d.next_event()
        if e.type == X.PropertyNotify and e.window == requestor and e.atom == prop and e.state == X.PropertyDelete:
            return
        if e.type == X.SelectionClear:
            sys.exit(0)


def in_pieces(requestor, prop, pieces, size=None):
    """The INCR protocol: announce, then each piece once the last was read."""
    requestor.change_attributes(event_mask=X.PropertyChangeMask)
    requestor.change_property(prop, incr, 32, [size if size is not None else len(b"".join(pieces))])
    return pieces


def split(text, size):
    return [text[at:at + size] for at in range(0, len(text), size)] + [b""]


def answer(request):
    """Writes the answer's property and returns what follows in pieces, or None to refuse."""
    requestor, prop, target = request.requestor, request.property, request.target
    if behaviour == "latin1-only":
        if target != Xatom.STRING:
            return None
        requestor.change_property(prop, Xatom.STRING, 8, "12\u00e9".encode("latin-1"))
    elif target != utf8:
        return None
    elif behaviour in ("whole", "incr-dies", "incr-stalls"):
        return in_pieces(requestor, prop, [b"123", b"456", b""])
    elif behaviour == "long":
        return in_pieces(requestor, prop, split(b"7" * 40000, 1000))
    elif behaviour == "accents":
        return in_pieces(requestor, prop, split("\u00e9".encode() * 20000, 1001))
    elif behaviour == "emoji":
        return in_pieces(requestor, prop, split("\U0001F600".encode() * 20000, 1000))
    elif behaviour == "euro":
        return in_pieces(requestor, prop, split("\u20ac".encode() * 32767, 1000))
    elif behaviour == "emoji-within":
        return in_pieces(requestor, prop, split("\U0001F600".encode() * 16383, 1000))
    elif behaviour in ("accents-whole", "euro-whole", "emoji-whole"):
        character, count = {"accents-whole": ("\u00e9", 20000), "euro-whole": ("\u20ac", 40000),
                            "emoji-whole": ("\U0001F600", 20000)}[behaviour]
        requestor.change_property(prop, utf8, 8, (character * count).encode())
    elif behaviour == "endless":
        return in_pieces(requestor, prop, itertools.repeat(b"7" * 1000), 1 << 30)  # a lower bound, as ICCCM allows
    elif behaviour == "endless-line":
        return in_pieces(requestor, prop, itertools.chain([b"12", b"3\n4"], itertools.repeat(b"7" * 1000)), 1 << 30)
    elif behaviour in ("slow", "late"):
        time.sleep(0.5 if behaviour == "slow" else 2.5)
        requestor.change_property(prop, utf8, 8, b"123456")
    elif behaviour == "nul":
        requestor.change_property(prop, utf8, 8, b"12\x0034")
    elif behaviour == "format32":
        requestor.change_property(prop, utf8, 32, [0x31, 0x32])
    elif behaviour == "image":
        requestor.change_property(prop, png, 8, b"\x89PNG\r\n\x1a\n12")
    return []


window.set_selection_owner(clipboard, X.CurrentTime)
d.flush()
print("ready", flush=True)
while True:
    e = d.next_event()
    if e.type == X.SelectionClear:
        break
    if e.type != X.SelectionRequest:
        continue
    pieces = answer(e)
    notify = event.SelectionNotify(time=e.time, requestor=e.requestor, selection=e.selection,
                                   target=e.target, property=e.property if pieces is not None else X.NONE)
    e.requestor.send_event(notify)
    d.flush()
    for number, piece in enumerate(pieces or []):
        wait_for_deletion(e.requestor, e.property)
        if number == 1 and behaviour == "incr-dies":
            os._exit(0)
        if number == 1 and behaviour == "incr-stalls":
            time.sleep(3600)
        e.requestor.change_property(e.property, utf8, 8, piece)
        d.flush()
        if len(sys.argv) > 2:  # replaced whole, so that a reader never finds it half written
            with open(sys.argv[2] + ".new", "w") as count:
                count.write(f"{number + 1}\n")
            os.replace(sys.argv[2] + ".new", sys.argv[2])
