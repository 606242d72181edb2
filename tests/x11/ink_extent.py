#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Where the ink of a caption lies across a rectangle of a window, for the tests
# that check a caption is drawn whole: ink_extent.py WINDOW X Y WIDTH HEIGHT
# prints "LEFT RIGHT", the columns (from the rectangle's left edge) of the
# first and last pixel that differs from the rectangle's top-left one, its
# background; "none" when no pixel does. Debian's python3, for its Xlib.
import sys

from Xlib import X, display

window_id, x, y, width, height = (int(value, 0) for value in sys.argv[1:6])
d = display.Display()
image = d.create_resource_object("window", window_id).get_image(x, y, width, height, X.ZPixmap, 0xFFFFFFFF)
depth_bytes = len(image.data) // (width * height)  # 4 for the usual 24-bit visual
row_bytes = width * depth_bytes


def pixel(column, row):
    start = row * row_bytes + column * depth_bytes
    return image.data[start:start + 3]


background = pixel(0, 0)
columns = [column for column in range(width) if any(pixel(column, row) != background for row in range(height))]
print(f"{columns[0]} {columns[-1]}" if columns else "none")
