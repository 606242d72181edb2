# SPDX-License-Identifier: GPL-3.0-or-later
# WCAG's relative luminance (0 black to 1 white) of a pixel as the X server
# gives it, for the tests that read contrast off the screen.


def luminance(pixel):
    def linear(byte):
        channel = byte / 255
        return channel / 12.92 if channel <= 0.04045 else ((channel + 0.055) / 1.055) ** 2.4
    blue, green, red = (linear(byte) for byte in pixel)  # ZPixmap's byte order on a little-endian server
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue
