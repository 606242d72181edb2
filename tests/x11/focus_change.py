#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# What the focus changes in a rectangle of a window, for the test of a focused
# button under a palette: focus_change.py grab WINDOW X Y WIDTH HEIGHT FILE
# keeps its pixels; focus_change.py count BEFORE AFTER WIDTH prints how many
# pixels differ between two kept rectangles WIDTH wide by a contrast ratio
# (WCAG, 1 to 21) of 3 or more, and the colour of AFTER's pixel at 1,1.
# Debian's python3, for its Xlib.
import sys

from Xlib import X, display


def luminance(pixel):
    def linear(byte):
        channel = byte / 255
        return channel / 12.92 if channel <= 0.04045 else ((channel + 0.055) / 1.055) ** 2.4
    blue, green, red = (linear(byte) for byte in pixel)  # ZPixmap's byte order on a little-endian server
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


if sys.argv[1] == "grab":
    window_id, x, y, width, height = (int(value, 0) for value in sys.argv[2:7])
    image = display.Display().create_resource_object("window", window_id).get_image(
        x, y, width, height, X.ZPixmap, 0xFFFFFFFF)
    depth_bytes = len(image.data) // (width * height)  # 4 for the usual 24-bit visual
    with open(sys.argv[7], "wb") as kept:
        kept.write(b"".join(bytes(image.data[at:at + 3]) for at in range(0, width * height * depth_bytes, depth_bytes)))
else:
    before, after = (open(name, "rb").read() for name in sys.argv[2:4])
    pixels = [(before[at:at + 3], after[at:at + 3]) for at in range(0, min(len(before), len(after)), 3)]
    at = (int(sys.argv[4]) + 1) * 3
    corner = after[at:at + 3]
    print(sum(1 for a, b in pixels if contrast(a, b) >= 3), "%02x%02x%02x" % (corner[2], corner[1], corner[0]))
