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
    // The system's colours, taken from the application palette.
    clWindow, clWindowText
};
Q_ENUM_NS(TColor)

enum TCursor { crDefault, crHelp, crHSplit, crHourGlass };
Q_ENUM_NS(TCursor)

enum TFontStyle { fsBold = 0x1, fsItalic = 0x2, fsUnderline = 0x4, fsStrikeOut = 0x8 };
Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
Q_FLAG_NS(TFontStyles)

[[nodiscard]] QColor ToQColor(TColor color);
[[nodiscard]] QCursor ToQCursor(TCursor cursor);

// An image of the program's resources in one of Qt's built-in formats (XPM,
// XBM): read as that format alone, without trying Qt's image plugins on it.
[[nodiscard]] QImage ResourceImage(const QString& path, const char* format);

}  // namespace Graphics

Q_DECLARE_OPERATORS_FOR_FLAGS(Graphics::TFontStyles)
