#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# How a rectangle of a window reads, for the tests of Qt's own windows in a
# light or dark preference: colours_of.py WINDOW X Y WIDTH HEIGHT prints
# "BACKGROUND CONTRAST": the relative luminance (0 black to 1 white) of its
# most common colour, its background, and the greatest contrast ratio (WCAG,
# 1 to 21) of any of its pixels against that background: its text's, where
# the rectangle holds text. Debian's python3, for its Xlib.
import sys
from collections import Counter

from Xlib import X, display

from relative_luminance import luminance

window_id, x, y, width, height = (int(value, 0) for value in sys.argv[1:6])
d = display.Display()
image = d.create_resource_object("window", window_id).get_image(x, y, width, height, X.ZPixmap, 0xFFFFFFFF)
depth_bytes = len(image.data) // (width * height)  # 4 for the usual 24-bit visual
pixels = [bytes(image.data[at:at + 3]) for at in range(0, width * height * depth_bytes, depth_bytes)]


background = luminance(Counter(pixels).most_common(1)[0][0])
contrast = max((max(background, luminance(pixel)) + 0.05) / (min(background, luminance(pixel)) + 0.05)
               for pixel in set(pixels))
print(f"{background:.3f} {contrast:.1f}")
