// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/controls/focus_colour.h"

#include <algorithm>
#include <cmath>

namespace {

// Undoes sRGB's gamma for a channel from 0 to 1, since the weights in Luminance hold only for
// linear light.
double Linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so black gives 0 and white 1.
double Luminance(const QColor& colour)
{
    return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) + 0.0722 * Linear(colour.blueF());
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // The lighter goes on top, so the order of the arguments does not matter; white on black gives
    // 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::vector<QPoint> RingOf(const QRect& box)
{
    std::vector<QPoint> ring;
    for (int x = box.left(); x <= box.right(); ++x) {
        ring.emplace_back(x, box.top());
        ring.emplace_back(x, box.bottom());
    }
    // The corners are already in from the rows above.
    for (int y = box.top() + 1; y < box.bottom(); ++y) {
        ring.emplace_back(box.left(), y);
        ring.emplace_back(box.right(), y);
    }
    return ring;
}

QColor ContrastingMark(const QImage& drawn, const std::vector<QPoint>& points, const QColor& outside)
{
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    // Starts at the highest ratio there is, so that each pixel can only lower it; without points
    // both stay equal and black is returned.
    double againstBlack = 21;
    double againstWhite = 21;
    for (const QPoint& point : points) {
        const QColor pixel = drawn.rect().contains(point) ? drawn.pixelColor(point) : outside;
        againstBlack = std::min(againstBlack, ContrastRatio(black, pixel));
        againstWhite = std::min(againstWhite, ContrastRatio(white, pixel));
    }
    return againstWhite > againstBlack ? white : black;
}
