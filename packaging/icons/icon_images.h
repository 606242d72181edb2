// SPDX-License-Identifier: GPL-3.0-or-later
// The application icon, a 32 px drawing, at any size.
#pragma once

#include <QImage>

// At 32 px and its whole multiples the drawing is enlarged pixel by pixel, so
// that it stays crisp; other sizes are scaled smoothly from the next such
// multiple.
QImage IconAt(const QImage& drawing, int size);
