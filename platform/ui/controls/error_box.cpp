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

// Qt's box as Qt lays it out, as long as it shows the message whole on the
// screen. On wide screens Qt caps its width, whatever a long word needs, and
// on any screen a long message can make it taller than the screen: then a
// text sized to the screen's room takes the label's place.
//
// Qt centres a box on its parent by an estimate of the frames that comes out
// tens of pixels off under some window managers (the parent's frame taken
// whole for the box's, invisible borders counted, a frame guessed where there
// is none). The box's frame is centred on the parent's, within the parent's
// screen: the box's own frame as told before it maps, else the parent's, the
// likeliest (KWin tells none before).
class ErrorBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);  // laid out, placed by Qt
        const QWidget* parent = parentWidget();
        const QRect available = AvailableGeometry(parent);
        const QRect placed = frameGeometry();
        const QMargins qtsFrame(geometry().left() - placed.left(), geometry().top() - placed.top(),
                                placed.right() - geometry().right(), placed.bottom() - geometry().bottom());
        // The box's frame, before it maps, is likeliest the parent's.
        const QSize likelyFrame = parent ? parent->frameGeometry().size() - parent->size() : QSize();
        if (!ShowsTheLabelWhole(available.size() - likelyFrame)) {
            TakeTheLabelsPlace(available.size() - QSize(otherWidth, otherHeight));
            PlaceFrame(placed.center(), qtsFrame, available);  // about where Qt centred it
        }
        QWindow* handle = windowHandle();
        if (event->spontaneous() || !parent || !handle || !parent->windowHandle()) {
            return;
        }
        const std::optional<QMargins> extents = Native::RequestFrameExtents(*handle)
                                                    ? Native::FrameExtents(*handle)
                                                    : Native::FrameExtents(*parent->windowHandle());
        const qreal ratio = handle->devicePixelRatio();
        const auto logical = [ratio](int side) { return static_cast<int>(std::lround(side / ratio)); };
        // Told none, the parent's frame as Qt found it (none at all from a
        // window manager without frames, where Qt would guess one).
        const QMargins frame = extents ? QMargins(logical(extents->left()), logical(extents->top()),
                                                  logical(extents->right()), logical(extents->bottom()))
                                       : parent->windowHandle()->frameMargins();
        PlaceFrame(parent->frameGeometry().center(), frame, available);
    }

    // Qt sizes its box again at each layout request, capped as before.
    bool event(QEvent* event) override
    {
        const bool handled = QMessageBox::event(event);
        if (event->type() == QEvent::LayoutRequest && longText) {
            FitToLongText();
        }
        return handled;
    }

private:
    QLabel* Label() const { return findChild<QLabel*>(QStringLiteral("qt_msgbox_label")); }

    // Whether the box, at most `room` large, shows its label's text whole (or
    // shows no label of Qt's).
    bool ShowsTheLabelWhole(const QSize& room) const
    {
        const QLabel* label = Label();
        if (!label || label->isHidden()) {
            return true;
        }
        return width() <= room.width() && height() <= room.height() &&
               label->minimumSizeHint().width() <= label->width() &&
               label->heightForWidth(label->width()) <= label->height();
    }

    // Our text in the label's place, within `room`, and the box sized to it.
    void TakeTheLabelsPlace(const QSize& room)
    {
        QLabel* label = Label();
        auto* grid = qobject_cast<QGridLayout*>(layout());
        if (!grid) {
            return;
        }
        longText = LongText(text(), label->font(), room);
        delete grid->replaceWidget(label, longText);
        label->hide();
        longText->show();
        FitToLongText();
    }

    void FitToLongText()
    {
        layout()->activate();
        setFixedSize(layout()->totalMinimumSize());
    }

    // The box with its `frame` centred on `centre`, within `available`.
    void PlaceFrame(QPoint centre, const QMargins& frame, const QRect& available)
    {
        const QSize outer = size().grownBy(frame);
        QPoint corner = centre - QPoint(outer.width() / 2, outer.height() / 2);
        const auto within = [](int at, int first, int end, int length) {
            return std::clamp(at, first, std::max(first, end - length));
        };
        corner.setX(within(corner.x(), available.left(), available.right() + 1, outer.width()));
        corner.setY(within(corner.y(), available.top(), available.bottom() + 1, outer.height()));
        setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), size()));
    }

    QWidget* longText = nullptr;  // in the label's place, once it has taken it
};

}  // namespace

void ShowErrorBox(const QString& caption, const QString& message, QWidget* parent)
{
    ErrorBox box(QMessageBox::Critical, caption, message, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);  // the message quotes what the user typed
    box.setWindowModality(Qt::ApplicationModal);
    ShareOkIcon(box.button(QMessageBox::Ok));
    // A box that another client takes away counts as answered.
    const Native::DestroyedWindowWatch gone([&box] { return &box; }, Native::Gone::DestroyedOrWithdrawn,
                                            [&box] { box.done(QMessageBox::Ok); });
    box.exec();
}
