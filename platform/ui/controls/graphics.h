// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QCursor>
#include <QFlags>
#include <QImage>
#include <QObject>
#include <QPalette>

// The named colours, cursors and font styles a window description may use.
namespace Graphics {
Q_NAMESPACE

enum TColor {
    clBlack, clMaroon, clGreen, clOlive, clNavy, clPurple, clTeal, clGray,
    clSilver, clRed, clLime, clYellow, clBlue, clFuchsia, clAqua, clWhite,
    // The system's colours, taken from ControlColours.
    clWindow, clWindowText
};
Q_ENUM_NS(TColor)

enum TCursor { crDefault, crHelp, crHSplit, crHourGlass };
Q_ENUM_NS(TCursor)

enum TFontStyle { fsBold = 0x1, fsItalic = 0x2, fsUnderline = 0x4, fsStrikeOut = 0x8 };
Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
Q_FLAG_NS(TFontStyles)

[[nodiscard]] QColor ToQColor(TColor color);

// The system colours a field or a button starts from: the application's, but
// under a dark theme the light ones of Qt's own style, as the original
// platform's classic controls keep their light colours under a dark desktop,
// so that the stored dark text colours stay legible.
[[nodiscard]] QPalette ControlColours();
// The colours of Qt's own windows (the error box, a field's context menu)
// under a dark preference where the platform theme gives none: Qt's style's
// own, dark as Qt makes them for a dark desktop theme.
[[nodiscard]] QPalette DarkStandardColours();
[[nodiscard]] QCursor ToQCursor(TCursor cursor);

// An image of the program's resources in XPM, the C-source format that Qt
// reads itself. Read here from the resource's text and handed to Qt's own XPM
// constructor (the cursor's XBM likewise to its bitmap one): through
// QImageReader Qt would first look through its image plugins, reading each
// one's metadata, at every start.
[[nodiscard]] QImage XpmResource(const QString& path);

}  // namespace Graphics

Q_DECLARE_OPERATORS_FOR_FLAGS(Graphics::TFontStyles)
