#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The caret of a field as the screen shows it over time, from the field's
# pixels (python3-xlib): those that are not the field's own colour (its most
# common one) are ink, and the caret is the ink that comes and goes.
#   caret_blink.py ink WINDOW LEFT TOP WIDTH HEIGHT
#     prints the ink's pixel count once (for a field without its caret)
#   caret_blink.py watch WINDOW LEFT TOP WIDTH HEIGHT SECONDS BASELINE
#     samples every 20 ms and prints "steady drawn" (always more ink than
#     BASELINE), "steady hidden", or "blinks HALF_PERIOD_MS" (the median time
#     between the caret's toggles)
import collections
import statistics
import sys
import time

from Xlib import X, display

d = display.Display()
window = d.create_resource_object("window", int(sys.argv[2]))
left, top, width, height = (int(value) for value in sys.argv[3:7])


def ink():
    data = window.get_image(left, top, width, height, X.ZPixmap, 0xffffffff).data
    pixels = [bytes(data[i:i + 3]) for i in range(0, len(data), 4)]
    own = collections.Counter(pixels).most_common(1)[0][0]
    return sum(1 for pixel in pixels if pixel != own)


if sys.argv[1] == "ink":
    print(ink())
    sys.exit(0)

seconds, baseline = float(sys.argv[7]), int(sys.argv[8])
samples = []
start = time.monotonic()
while time.monotonic() - start < seconds:
    samples.append((time.monotonic(), ink() > baseline))
    time.sleep(0.02)
toggles = [t for (t, drawn), (_, before) in zip(samples[1:], samples) if drawn != before]
if not toggles:
    print("steady drawn" if samples[0][1] else "steady hidden")
else:
    gaps = [later - earlier for earlier, later in zip(toggles, toggles[1:])]
    print("blinks %d" % round(1000 * statistics.median(gaps)) if gaps else "blinks once")
