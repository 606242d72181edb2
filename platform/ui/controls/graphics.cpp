// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/controls/graphics.h"

#include <QApplication>
#include <QBitmap>
#include <QFile>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace Graphics {

// Turns the colour and cursor values of a description into Qt objects, and decodes the program's
// C-source images. The system colours pass through ControlColours, which reads the application
// palette afresh on every call and swaps a dark one for a fixed light one; the other named colours
// are constants. XPM and XBM resources are both loaded as text by ResourceText, then parsed here,
// the XBM ones to make the split cursor. A resource that cannot be read counts as empty text and
// ends as a null image or bitmap. Nothing is cached between calls.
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
    case clWindow: return ControlColours().color(QPalette::Base);
    case clWindowText: return ControlColours().color(QPalette::Text);
    }
    // Reached only by a value outside the enumeration; the result is an invalid QColor.
    return {};
}

namespace {

// The light colours of Qt's own style, whatever the desktop's theme (Qt's
// style follows the theme's palette where a platform theme gives one).
QPalette ClassicLightColours()
{
    // Qt derives a whole palette from this button colour. The calls below replace single roles,
    // and the Disabled ones must follow those without a group, which set every group at once.
    QPalette classic(QColor(0xef, 0xef, 0xef));
    classic.setColor(QPalette::Midlight, QColor(0xca, 0xca, 0xca));
    classic.setColor(QPalette::Mid, QColor(0xb8, 0xb8, 0xb8));
    classic.setColor(QPalette::Dark, QColor(0x9f, 0x9f, 0x9f));
    classic.setColor(QPalette::Shadow, QColor(0x76, 0x76, 0x76));
    classic.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
    classic.setColor(QPalette::Inactive, QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
    classic.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x91, 0x91, 0x91));
    classic.setColor(QPalette::Disabled, QPalette::Dark, QColor(0xbe, 0xbe, 0xbe));
    classic.setColor(QPalette::Disabled, QPalette::Shadow, QColor(0xb1, 0xb1, 0xb1));
    for (const QPalette::ColorRole text : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        classic.setColor(QPalette::Disabled, text, QColor(0xbe, 0xbe, 0xbe));
    }
    return classic;
}

}  // namespace

QPalette ControlColours()
{
    const QPalette system = QApplication::palette();
    const auto lighter = [&system](QPalette::ColorRole text, QPalette::ColorRole background) {
        return system.color(text).lightness() > system.color(background).lightness();
    };
    // One pair with text lighter than its background is enough. With DarkStandardColours, text of
    // lightness 240 on a Base of about 35 counts as dark; equal lightness does not.
    const bool dark = lighter(QPalette::Text, QPalette::Base) || lighter(QPalette::ButtonText, QPalette::Button);
    return dark ? ClassicLightColours() : system;
}

QPalette DarkStandardColours()
{
    const QColor window(50, 50, 50);
    const QColor text(240, 240, 240);
    const QColor disabledText(130, 130, 130);
    const QColor highlight(0x30, 0x8c, 0xc6);
    const QColor mid = window.darker(130);
    const QColor dark = window.darker(150);
    // The arguments are, in order, window text, button, light, dark, mid, text, bright text, base
    // and window. They fill all three colour groups, so the Disabled exceptions come later.
    QPalette colours(text, window, window.lighter(150), dark, mid, text, text, window.darker(140), window);
    colours.setColor(QPalette::Midlight, mid.lighter(110));
    colours.setColor(QPalette::Shadow, dark.darker(135));
    colours.setColor(QPalette::HighlightedText, text);
    colours.setColor(QPalette::Link, highlight);
    colours.setColor(QPalette::AlternateBase, window.darker(120));
    QColor placeholder = text;
    placeholder.setAlpha(128);
    colours.setColor(QPalette::PlaceholderText, placeholder);
    colours.setColor(QPalette::Active, QPalette::Highlight, highlight);
    colours.setColor(QPalette::Inactive, QPalette::Highlight, highlight);
    colours.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x91, 0x91, 0x91));
    colours.setColor(QPalette::Disabled, QPalette::Base, window);
    colours.setColor(QPalette::Disabled, QPalette::Shadow, dark.darker(135).lighter(150));
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        colours.setColor(QPalette::Disabled, role, disabledText);
    }
    return colours;
}

namespace {

QByteArray ResourceText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The number after `name` in a C source ("#define x_width 32" for "_width").
int NumberAfter(const QByteArray& text, const char* name)
{
    const qsizetype at = text.indexOf(name);
    // The number may follow spaces, which strtol skips, and ends at the first character that is no
    // digit. A missing name gives 0, which XbmResource rejects as a size but accepts as a hot spot
    // coordinate.
    return at < 0 ? 0 : static_cast<int>(std::strtol(text.constData() + at + std::strlen(name), nullptr, 10));
}

}  // namespace

// An XPM image is a C array of strings: its rows are the quoted texts.
QImage XpmResource(const QString& path)
{
    std::vector<QByteArray> rows;
    const QByteArray text = ResourceText(path);
    for (qsizetype open = text.indexOf('"'); open >= 0; open = text.indexOf('"', open + 1)) {
        const qsizetype close = text.indexOf('"', open + 1);
        if (close < 0) {
            break;
        }
        rows.push_back(text.mid(open + 1, close - open - 1));
        // Continues from the closing quote, so that the comma and line break between two strings
        // are not taken for a row.
        open = close;
    }
    // These pointers borrow the bytes held in rows, so they are collected once rows is complete,
    // and rows must outlive the QImage constructor.
    std::vector<const char*> pointers;
    for (const QByteArray& row : rows) {
        pointers.push_back(row.constData());
    }
    pointers.push_back(nullptr);
    return rows.empty() ? QImage() : QImage(pointers.data());
}

namespace {

// An XBM bitmap is its width and height, its hot spot, then its bytes in
// hexadecimal, least significant bit first.
struct Xbm {
    QBitmap bitmap;
    QPoint hotSpot;
};

Xbm XbmResource(const QString& path)
{
    const QByteArray text = ResourceText(path);
    const int width = NumberAfter(text, "_width");
    const int height = NumberAfter(text, "_height");
    QByteArray bits;
    for (qsizetype at = text.indexOf("0x", text.indexOf('{')); at >= 0; at = text.indexOf("0x", at + 2)) {
        bits.append(static_cast<char>(std::strtol(text.constData() + at, nullptr, 16)));
    }
    // Each row is padded to whole bytes: 9 pixels take (9 + 7) / 8 = 2 bytes, so 9 by 4 needs 8.
    // QBitmap::fromData gets no length and would read past a shorter array.
    if (width <= 0 || height <= 0 || bits.size() != (width + 7) / 8 * height) {
        return {};
    }
    return {QBitmap::fromData(QSize(width, height), reinterpret_cast<const uchar*>(bits.constData()),
                              QImage::Format_MonoLSB),
            QPoint(NumberAfter(text, "_x_hot"), NumberAfter(text, "_y_hot"))};
}

// A double vertical bar with arrowheads left and right, black on a white rim,
// its hot spot between the bars on the arrows' line.
QCursor HorizontalSplitCursor()
{
    const Xbm cursor = XbmResource(QStringLiteral(":/cursors/hsplit.xbm"));
    // Where the mask is set, a 1 in the bitmap draws black and a 0 white; where both are 0 the
    // cursor is transparent. The hot spot comes from the first file alone.
    return QCursor(cursor.bitmap, XbmResource(QStringLiteral(":/cursors/hsplit_mask.xbm")).bitmap, cursor.hotSpot.x(),
                   cursor.hotSpot.y());
}

}  // namespace

QCursor ToQCursor(TCursor cursor)
{
    switch (cursor) {
    case crDefault: return Qt::ArrowCursor;
    case crHelp: return Qt::WhatsThisCursor;
    // Both bitmaps are read and parsed again on each call.
    case crHSplit: return HorizontalSplitCursor();
    case crHourGlass: return Qt::WaitCursor;
    }
    return Qt::ArrowCursor;
}

}  // namespace Graphics
