// SPDX-License-Identifier: GPL-3.0-or-later
// A Windows icon file (.ico) of several square images.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

// Images under 256 px as 32-bit bitmaps with their transparency mask, which
// every Windows reads; 256 px ones as PNG, which Windows Vista and later read
// and which keeps the file small.
QByteArray IcoFile(const QList<QImage>& images);
