// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/controls/error_box.h"

#include "platform/ui/native/native.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTextDocument>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// Room the box needs beyond its text, within the screen: the icon, the OK
// button, the layout's margins and the window manager's frame.
constexpr int otherWidth = 160;
constexpr int otherHeight = 160;

QRect AvailableGeometry(const QWidget* parent)
{
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 640, 480);
}

// Whether Qt's box fits the message into `room`: it wraps at word boundaries
// only, at about half the screen's width (at most 500 pixels, less its icon).
bool FitsAsLabel(const QString& message, const QFont& font, const QSize& room, int screenWidth)
{
    const QFontMetrics metrics(font);
    const int wrapWidth = std::min(screenWidth / 2, 500) - 100;
    const auto needed = [&](int width) {
        return metrics.boundingRect(QRect(0, 0, width, 1 << 24), Qt::TextWordWrap, message);
    };
    return needed(room.width()).width() <= room.width() && needed(wrapWidth).height() <= room.height();
}

// The height of `message` as a document wrapped anywhere at `width`, its
// margins included. A document, not a bare text layout: its lines take the
// height of the fallback faces they are drawn in, as the edit's do.
int DocumentHeight(const QString& message, const QFont& font, int width)
{
    QTextDocument document;
    document.setDefaultFont(font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document.setDefaultTextOption(option);
    document.setPlainText(message);
    document.setTextWidth(width);
    return static_cast<int>(std::ceil(document.size().height()));
}

// A read-only, frameless text in the label's place, wrapped anywhere and
// scrolled when it is still too tall: sized to its text within `room`.
QPlainTextEdit* LongText(const QString& message, const QFont& font, const QSize& room)
{
    auto* text = new QPlainTextEdit(message);
    text->setReadOnly(true);
    text->setFrameShape(QFrame::NoFrame);
    text->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    text->setFont(font);
    text->viewport()->setAutoFillBackground(false);
    text->setAccessibleName(message);

    const int scrollBar = text->verticalScrollBar()->sizeHint().width();
    const int margins = 2 * static_cast<int>(std::ceil(text->document()->documentMargin())) + 2;
    const int width = std::min(room.width(), QFontMetrics(font).horizontalAdvance(message) + margins + scrollBar);
    text->setFixedSize(width, std::min(room.height(), DocumentHeight(message, font, width - scrollBar) + 2));
    return text;
}

}  // namespace

void ShowErrorBox(const QString& caption, const QString& message, QWidget* parent)
{
    QMessageBox box(QMessageBox::Critical, caption, message, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);  // the message quotes what the user typed
    box.setAccessibleDescription(message);  // what a screen reader announces with the alert
    box.setWindowModality(Qt::ApplicationModal);

    const QRect screen = AvailableGeometry(parent);
    const QSize room = screen.size() - QSize(otherWidth, otherHeight);
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (label && grid && !FitsAsLabel(message, label->font(), room, screen.width())) {
        delete grid->replaceWidget(label, LongText(message, label->font(), room));
        label->hide();
    }
    // A box that another client takes away counts as answered.
    const Native::DestroyedWindowWatch gone([&box] { return &box; }, Native::Gone::DestroyedOrUnmapped,
                                            [&box] { box.done(QMessageBox::Ok); });
    box.exec();
}
