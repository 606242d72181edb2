// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>

class QWindow;

// The window manager's frame around `window` in device pixels, as it states
// it in _NET_FRAME_EXTENTS on X11; Qt gives it only in logical pixels,
// rounded, which cannot size the frame exactly at a fractional or even
// scale factor. Elsewhere (Wayland, no frame yet) Qt's margins, scaled.
[[nodiscard]] QMargins NativeFrameMargins(const QWindow& window);
