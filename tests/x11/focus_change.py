#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# What the focus changes in a rectangle of a window, for the test of a focused
# button under a palette: focus_change.py grab WINDOW X Y WIDTH HEIGHT FILE
# keeps its pixels; focus_change.py count BEFORE AFTER WIDTH prints how many
# pixels differ between two kept rectangles WIDTH wide by a contrast ratio
# (WCAG, 1 to 21) of 3 or more, and the colour of AFTER's pixel at 1,1;
# focus_change.py marks BEFORE AFTER WIDTH, of rectangles that hold a button
# and the window's pixel beyond it on each side, prints where the focus marks
# lie in the button's own coordinates: "LEFT TOP RIGHT BOTTOM STRAY" of the
# pixels inside its edge that changed by 3:1 (STRAY: how many lie off that
# rectangle's outline), "LEFT TOP RIGHT BOTTOM" of the caption's ink (the
# unfocused pixels unlike the face by 1.5:1, the face read in the column just
# inside the edge, which no caption reaches), and the least contrast of a
# pixel of the frame on the button's edge, and of every other pixel of the
# outline 3 pixels in where no ink is, with its unfocused look.
# Debian's python3, for its Xlib.
import sys

from Xlib import X, display

from relative_luminance import luminance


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
elif sys.argv[1] == "marks":
    before, after = (open(name, "rb").read() for name in sys.argv[2:4])
    width = int(sys.argv[4]) + 2
    height = len(before) // 3 // width
    pixel = lambda image, x, y: image[(y * width + x) * 3:(y * width + x) * 3 + 3]
    # The button's own pixels, from 1,1 of the rectangle.
    right, bottom = width - 2, height - 2
    inside = [(x, y) for y in range(2, bottom) for x in range(2, right)]
    changed = [(x, y) for x, y in inside if contrast(pixel(before, x, y), pixel(after, x, y)) >= 3]
    ink = [(x, y) for y in range(3, bottom - 1) for x in range(3, right - 1)
           if contrast(pixel(before, x, y), pixel(before, 2, y)) >= 1.5]
    box = lambda points: (min(x for x, _ in points) - 1, min(y for _, y in points) - 1,
                          max(x for x, _ in points) - 1, max(y for _, y in points) - 1)
    dots = box(changed) if changed else (0, 0, 0, 0)
    stray = sum(1 for x, y in changed if x - 1 not in (dots[0], dots[2]) and y - 1 not in (dots[1], dots[3]))
    frame = [(x, y) for y in range(1, bottom + 1) for x in range(1, right + 1) if x in (1, right) or y in (1, bottom)]
    dotted = [(x, y) for y in range(4, bottom - 2) for x in range(4, right - 2)
              if (x in (4, right - 3) or y in (4, bottom - 3)) and (x - 4 + y - 4) % 2 == 1 and (x, y) not in ink]
    least = min(contrast(pixel(before, x, y), pixel(after, x, y)) for x, y in frame + dotted)
    print(*dots, stray, *(box(ink) if ink else (0, 0, 0, 0)), f"{least:.1f}")
else:
    before, after = (open(name, "rb").read() for name in sys.argv[2:4])
    pixels = [(before[at:at + 3], after[at:at + 3]) for at in range(0, min(len(before), len(after)), 3)]
    at = (int(sys.argv[4]) + 1) * 3
    corner = after[at:at + 3]
    print(sum(1 for a, b in pixels if contrast(a, b) >= 3), "%02x%02x%02x" % (corner[2], corner[1], corner[0]))
