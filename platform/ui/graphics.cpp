// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/graphics.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QImageReader>

namespace Graphics {

// Turns the named colours and cursors into Qt's own and reads images from resources. Most colours
// are constants, but clWindow and clWindowText are looked up in the application palette at each
// call, so a colour obtained earlier does not follow a later palette change. The split cursor is
// put together from two images read through ResourceImage.
QColor ToQColor(TColor color)
{
    switch (color) {
    case clBlack: return {0, 0, 0};
    case clMaroon: return {128, 0, 0};
    case clGreen: return {0, 128, 0};
    case clOlive: return {128, 128, 0};
    case clNavy: return {0, 0, 128};
    case clPurple: return {128, 0, 128};
    case clTeal: return {0, 128, 128};
    case clGray: return {128, 128, 128};
    case clSilver: return {192, 192, 192};
    case clRed: return {255, 0, 0};
    case clLime: return {0, 255, 0};
    case clYellow: return {255, 255, 0};
    case clBlue: return {0, 0, 255};
    case clFuchsia: return {255, 0, 255};
    case clAqua: return {0, 255, 255};
    case clWhite: return {255, 255, 255};
    case clWindow: return QGuiApplication::palette().color(QPalette::Base);
    case clWindowText: return QGuiApplication::palette().color(QPalette::Text);
    }
    // Reached only by a value outside the enumeration; the result is an invalid QColor.
    return {};
}

QImage ResourceImage(const QString& path, const char* format)
{
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    // A null image if the resource cannot be opened or is not in the given format.
    return reader.read();
}

namespace {

// A double vertical bar with arrowheads left and right, black on a white rim.
QCursor HorizontalSplitCursor()
{
    constexpr int hotX = 16;  // between the bars, on the arrows' line
    constexpr int hotY = 14;
    // Picture first, then mask: Qt draws black where both bits are set, white where only the
    // mask's is, and nothing where both are clear.
    return QCursor(QBitmap::fromImage(ResourceImage(QStringLiteral(":/cursors/hsplit.xbm"), "XBM")),
                   QBitmap::fromImage(ResourceImage(QStringLiteral(":/cursors/hsplit_mask.xbm"), "XBM")), hotX, hotY);
}

}  // namespace

QCursor ToQCursor(TCursor cursor)
{
    switch (cursor) {
    case crDefault: return Qt::ArrowCursor;
    case crHelp: return Qt::WhatsThisCursor;
    case crHSplit: return HorizontalSplitCursor();
    case crHourGlass: return Qt::WaitCursor;
    }
    return Qt::ArrowCursor;
}

}  // namespace Graphics
