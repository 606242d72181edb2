// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

#include <vector>

// WCAG's contrast ratio of two colours, from 1 (the same) to 21.
[[nodiscard]] double ContrastRatio(const QColor& a, const QColor& b);

// The pixels of a rectangle's outermost ring.
[[nodiscard]] std::vector<QPoint> RingOf(const QRect& box);

// Black or white, whichever stands out more from the least contrasting of
// the pixels of `drawn` at `points` (those outside it read as `outside`):
// a focus mark drawn from it reaches the contrast the pixels it is drawn on
// allow, whatever colour the palette's text roles have. Black on a tie.
[[nodiscard]] QColor ContrastingMark(const QImage& drawn, const std::vector<QPoint>& points, const QColor& outside);
