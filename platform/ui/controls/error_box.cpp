// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/controls/error_box.h"

#include "platform/ui/native/native.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QTextDocument>
#include <QTextLayout>
#include <QWidget>
#include <QWindow>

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

// The height of `message` in a plain-text edit `width` wide whose document has
// `margin` on each side, laid out as the edit lays it out: wrapped anywhere,
// each line as high as the faces it is drawn in with their leading (a rich
// text document rounds its lines otherwise, and with some fallback faces
// comes out short of the edit's).
int PlainTextHeight(const QString& message, const QFont& font, int width, qreal margin)
{
    QTextLayout layout(message, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(width - 2 * margin);
        height += line.height();
        if (line.leading() < 0) {
            height += std::ceil(line.leading());
        }
    }
    layout.endLayout();
    return static_cast<int>(std::ceil(height + 2 * margin));
}

// A read-only, frameless text in the label's place, wrapped anywhere and
// scrolled when it is still too tall: sized to its text within `room`.
QPlainTextEdit* LongText(const QString& message, const QFont& font, const QSize& room)
{
    auto* text = new QPlainTextEdit(message);
    text->setReadOnly(true);
    text->setFrameShape(QFrame::NoFrame);
    text->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Wrapped anywhere, it never needs one; shown for a moment while the text
    // is laid out, it would take its height from the text for good.
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setFont(font);
    text->viewport()->setAutoFillBackground(false);
    text->setAccessibleName(message);

    const int scrollBar = text->verticalScrollBar()->sizeHint().width();
    const qreal margin = text->document()->documentMargin();
    const int margins = 2 * static_cast<int>(std::ceil(margin)) + 2;
    const int width = std::min(room.width(), QFontMetrics(font).horizontalAdvance(message) + margins + scrollBar);
    text->setFixedSize(width, std::min(room.height(), PlainTextHeight(message, font, width - scrollBar, margin) + 2));
    return text;
}

// Qt gives every box's OK button an icon of its own, which its pixmap cache
// then keeps drawn for each box: the boxes share one, made again only when the
// style or the icon theme has changed.
void ShareOkIcon(QAbstractButton* ok)
{
    struct Shared {
        QIcon icon;
        QString style;
        QString theme;
    };
    static Shared* shared = nullptr;
    if (!ok || ok->icon().isNull()) {
        return;
    }
    const QString style = ok->style()->name();
    const QString theme = QIcon::themeName();
    if (!shared) {
        shared = new Shared{ok->icon(), style, theme};
        qAddPostRoutine([] {
            delete shared;
            shared = nullptr;
        });
    } else if (shared->style != style || shared->theme != theme) {
        *shared = {ok->icon(), style, theme};
    }
    ok->setIcon(shared->icon);
}

// Qt centres a box on its parent by an estimate of the frames that comes out
// tens of pixels off under some window managers (the parent's frame taken
// whole for the box's, invisible borders counted). Where the window manager
// states the frames, the box's frame is centred on the parent's, within the
// parent's screen: the box's own frame as told before it maps, else the
// parent's, the likeliest (KWin tells none before).
class CentredBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);  // laid out at its final size, placed by Qt
        const QWidget* parent = parentWidget();
        QWindow* handle = windowHandle();
        if (event->spontaneous() || !parent || !handle || !parent->windowHandle()) {
            return;
        }
        const std::optional<QMargins> extents = Native::RequestFrameExtents(*handle)
                                                    ? Native::FrameExtents(*handle)
                                                    : Native::FrameExtents(*parent->windowHandle());
        if (!extents) {
            return;
        }
        const qreal ratio = handle->devicePixelRatio();
        const auto logical = [ratio](int side) { return static_cast<int>(std::lround(side / ratio)); };
        const QMargins frame(logical(extents->left()), logical(extents->top()), logical(extents->right()),
                             logical(extents->bottom()));
        const QSize outer = size().grownBy(frame);
        const QRect available = AvailableGeometry(parent);
        QPoint corner = parent->frameGeometry().center() - QPoint(outer.width() / 2, outer.height() / 2);
        const auto within = [](int at, int first, int end, int length) {
            return std::clamp(at, first, std::max(first, end - length));
        };
        corner.setX(within(corner.x(), available.left(), available.right() + 1, outer.width()));
        corner.setY(within(corner.y(), available.top(), available.bottom() + 1, outer.height()));
        setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), size()));
    }
};

}  // namespace

void ShowErrorBox(const QString& caption, const QString& message, QWidget* parent)
{
    CentredBox box(QMessageBox::Critical, caption, message, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);  // the message quotes what the user typed
    box.setWindowModality(Qt::ApplicationModal);
    ShareOkIcon(box.button(QMessageBox::Ok));

    const QRect screen = AvailableGeometry(parent);
    const QSize room = screen.size() - QSize(otherWidth, otherHeight);
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (label && grid && !FitsAsLabel(message, label->font(), room, screen.width())) {
        delete grid->replaceWidget(label, LongText(message, label->font(), room));
        label->hide();
    }
    // A box that another client takes away counts as answered.
    const Native::DestroyedWindowWatch gone([&box] { return &box; }, Native::Gone::DestroyedOrWithdrawn,
                                            [&box] { box.done(QMessageBox::Ok); });
    box.exec();
}
