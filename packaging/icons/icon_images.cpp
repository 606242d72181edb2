// SPDX-License-Identifier: GPL-3.0-or-later
#include "packaging/icons/icon_images.h"

// Enlarges to a whole multiple first, so smooth scaling only ever shrinks.
QImage IconAt(const QImage& drawing, int size)
{
    const int base = drawing.width();
    // Rounded up: from 32, size 48 gives 64, 16 gives 32.
    const int crisp = (size + base - 1) / base * base;
    const QImage enlarged = drawing.convertToFormat(QImage::Format_ARGB32)
                                .scaled(crisp, crisp, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (crisp == size) {
        return enlarged;
    }
    // Smooth scaling may change the pixel format; both paths return ARGB32.
    return enlarged.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}
