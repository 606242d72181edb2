// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/controls/error_box.h"

#include "platform/ui/native/native.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QTextLayout>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

// Room the box needs beyond its long text, within the screen: the icon, the
// OK button, the layout's margins and the window manager's frame.
constexpr QSize roomBesideLongText(160, 160);

// The widest a wrapped message's box grows: lines that read at a glance.
constexpr int widestWrappedBox = 500;

// Beside the caption, the title bar's own buttons and its icon.
constexpr int titleBarButtonsWidth = 50;

// Between the icon and the message, besides the layout's spacing.
constexpr int iconTextGap = 7;

// A message wider than this wraps at its words: half the screen at most.
int WrapWidth(const QRect& available)
{
    return std::min(available.width() / 2, widestWrappedBox);
}

// A window's outer frame as the window system states it, where it does: Qt's
// own is the frame Qt last noticed, which a window manager that keeps a
// window where it is never makes it notice.
QRect OuterFrame(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    const std::optional<QMargins> extents = handle ? Native::FrameExtents(*handle) : std::nullopt;
    if (!extents) {
        return window.frameGeometry();
    }
    const qreal ratio = handle->devicePixelRatio();
    const auto logical = [ratio](int side) { return static_cast<int>(std::lround(side / ratio)); };
    return window.geometry().marginsAdded(
        QMargins(logical(extents->left()), logical(extents->top()), logical(extents->right()), logical(extents->bottom())));
}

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

// A read-only, frameless text wrapped anywhere and scrolled when it is still
// too tall: sized to its text within `room`.
QPlainTextEdit* NewLongText(const QString& message, const QFont& font, const QSize& room)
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

}  // namespace

// Laid out as a desktop's message box: the icon at the top left, a small gap,
// the message beside it, the button row under both.
ErrorBox::ErrorBox(const QString& caption, const QString& message, QWidget* parent)
    : QDialog(parent), icon_(new QLabel), label_(new QLabel), buttons_(new QDialogButtonBox(QDialogButtonBox::Ok))
{
    setWindowTitle(caption);
    // The platform's message font (Windows has one of its own).
    setFont(QApplication::font("QMessageBox"));
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon_->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this)
                         .pixmap(QSize(iconSize, iconSize), devicePixelRatio()));
    icon_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    label_->setTextFormat(Qt::PlainText);  // the message quotes what the user typed
    label_->setText(message);
    label_->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    label_->setTextInteractionFlags(
        Qt::TextInteractionFlags(style()->styleHint(QStyle::SH_MessageBox_TextInteractionFlags, nullptr, this)));
    buttons_->setCenterButtons(style()->styleHint(QStyle::SH_MessageBox_CenterButtons, nullptr, this) != 0);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    OkButton()->setDefault(true);
    ShareOkIcon(OkButton());

    auto* grid = new QGridLayout(this);
    grid->addWidget(icon_, 0, 0, 2, 1, Qt::AlignTop);
    grid->addItem(new QSpacerItem(iconTextGap, 1, QSizePolicy::Fixed, QSizePolicy::Fixed), 0, 1, 2, 1);
    grid->addWidget(label_, 0, 2, 1, 1);
    grid->addWidget(buttons_, 2, 0, 1, 3);
    grid->setSizeConstraint(QLayout::SetNoConstraint);  // the box sizes itself (Fit)
    setWindowModality(Qt::ApplicationModal);
}

QString ErrorBox::Text() const
{
    return label_->text();
}

QPushButton* ErrorBox::OkButton() const
{
    return buttons_->button(QDialogButtonBox::Ok);
}

// The box as large as its message needs: on one line, else wrapped at words;
// within `available` less the frame it will likely get, else the long text in
// the label's place, sized to the screen's room.
void ErrorBox::Fit(const QRect& available, const QSize& likelyFrame)
{
    const auto minimumWidth = [this] {
        layout()->activate();
        return layout()->totalMinimumSize().width();
    };
    label_->setWordWrap(false);
    int width = minimumWidth();
    if (width > WrapWidth(available)) {
        label_->setWordWrap(true);
        width = std::max(WrapWidth(available), minimumWidth());  // the widest word may ask for more
    }
    // Wide enough for its caption too.
    const QFontMetrics title(QApplication::font("QMdiSubWindowTitleBar"));
    width = std::max(width, std::min(title.horizontalAdvance(windowTitle()) + titleBarButtonsWidth, available.width()));
    layout()->activate();
    int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                               : layout()->totalMinimumSize().height();
    const QSize room = available.size() - likelyFrame;
    if (width > room.width() || height > room.height()) {
        longText_ = NewLongText(label_->text(), label_->font(), available.size() - roomBesideLongText);
        delete layout()->replaceWidget(label_, longText_);
        label_->hide();
        longText_->show();  // made apart, it would stay hidden in the box
        layout()->activate();
        const QSize size = layout()->totalMinimumSize();
        width = size.width();
        height = size.height();
    }
    setFixedSize(width, height);
}

// A box centred on its parent by Qt's estimate of the frames comes out tens
// of pixels off under some window managers (the parent's frame taken whole for
// the box's, invisible borders counted, a frame guessed where there is none).
// The box's frame is centred on the parent's, within the parent's screen: the
// box's own frame as told before it maps, else the parent's, the likeliest
// (KWin tells none before).
void ErrorBox::showEvent(QShowEvent* event)
{
    const QWidget* parent = parentWidget();
    const QRect available = AvailableGeometry(parent);
    if (!event->spontaneous()) {
        // The box's frame, before it maps, is likeliest the parent's.
        Fit(available, parent ? OuterFrame(*parent).size() - parent->size() : QSize());
    }
    QDialog::showEvent(event);  // placed by Qt
    // Read out by screen readers as it appears.
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    QWindow* handle = windowHandle();
    if (event->spontaneous() || !parent || !handle || !parent->windowHandle()) {
        return;
    }
    const std::optional<QMargins> extents = Native::AskFrameExtents(*handle) && Native::AwaitFrameExtents(*handle)
                                                ? Native::FrameExtents(*handle)
                                                : Native::FrameExtents(*parent->windowHandle());
    const qreal ratio = handle->devicePixelRatio();
    const auto logical = [ratio](int side) { return static_cast<int>(std::lround(side / ratio)); };
    // Told none, the parent's frame as Qt found it (none at all from a
    // window manager without frames, where Qt would guess one).
    const QMargins frame = extents ? QMargins(logical(extents->left()), logical(extents->top()),
                                              logical(extents->right()), logical(extents->bottom()))
                                   : parent->windowHandle()->frameMargins();
    PlaceFrame(OuterFrame(*parent).center(), frame, available);
}

// Ctrl+C copies the whole box as text, as desktops' message boxes do.
void ErrorBox::keyPressEvent(QKeyEvent* event)
{
    if (event == QKeySequence::Copy) {
        const QString rule = QStringLiteral("---------------------------\n");
        QGuiApplication::clipboard()->setText(rule + windowTitle() + QLatin1Char('\n') + rule + Text() +
                                              QLatin1Char('\n') + rule + OkButton()->text().remove(QLatin1Char('&')) +
                                              QLatin1Char('\n') + rule);
        return;
    }
    QDialog::keyPressEvent(event);
}

// The box with its `frame` centred on `centre`, within `available`.
void ErrorBox::PlaceFrame(QPoint centre, const QMargins& frame, const QRect& available)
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

void ShowErrorBox(const QString& caption, const QString& message, QWidget* parent)
{
    ErrorBox box(caption, message, parent);
    // A box that another client takes away counts as answered.
    const Native::DestroyedWindowWatch gone([&box] { return &box; }, Native::Gone::DestroyedOrWithdrawn,
                                            [&box] { box.done(QDialog::Accepted); });
    box.exec();
}
