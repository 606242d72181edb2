// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/controls/form.h"

#include "platform/ui/controls/standard_controls.h"
#include "platform/ui/native/native.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QResizeEvent>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The window system's own figure where it states one, else Qt's, scaled.
QMargins FrameInDevicePixels(const QWindow& window)
{
    if (const std::optional<QMargins> extents = Native::FrameExtents(window)) {
        return *extents;
    }
    const qreal ratio = window.devicePixelRatio();
    const QMargins logical = window.frameMargins();
    const auto scaled = [ratio](int side) { return static_cast<int>(std::lround(side * ratio)); };
    return {scaled(logical.left()), scaled(logical.top()), scaled(logical.right()), scaled(logical.bottom())};
}

// The stored frame is in the original platform's screen coordinates, whose
// origin is the primary screen's top-left corner. It opens within that
// screen's available area, moved in, and made smaller only where it cannot fit
// (the window then scrolls).
QRect PlacedFrame(const QRect& stored)
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary) {
        return stored;
    }
    const QRect available = primary->availableGeometry();
    QRect frame = stored.translated(primary->geometry().topLeft());
    frame.setSize(frame.size().boundedTo(available.size()));
    frame.moveLeft(std::clamp(frame.left(), available.left(), available.right() + 1 - frame.width()));
    frame.moveTop(std::clamp(frame.top(), available.top(), available.bottom() + 1 - frame.height()));
    return frame;
}

}  // namespace

TForm::TForm()
    : scroller_(new QScrollArea(this)), surface_(new QWidget), font_(this, [this] { ApplyFont(); })
{
    // Every form is read from a description that may name them.
    RegisterStandardControls();
    // A form stored left to right stays so when Qt's translation for the
    // user's language (Hebrew, Arabic) turns the application right to left;
    // the windows of Qt's own (a field's context menu: see
    // KeepMenusInTheLanguagesDirection) follow the language.
    setLayoutDirection(Qt::LeftToRight);
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setFocusPolicy(Qt::NoFocus);  // only the controls are in the tab order
    scroller_->setWidgetResizable(true);
    scroller_->setWidget(surface_);
    surface_->setAutoFillBackground(true);
    ApplyBounds();
}

// The window's geometry, from the description to the window manager:
//
//   Stored         the description sets Left, Top, Width, Height; the outer
//                  frame is guessed as the client area (no frame is known)
//     -> FrameAsked    its own properties set, where the frame comes from
//                      another process (X11), or first shown elsewhere: the
//                      native window is made there and its frame asked for
//   FrameAsked     first shown:
//     -> Owned         the frame told in time: mapped at its final size
//     -> ShownUnframed not told: mapped with the guess
//   ShownUnframed  the window manager frames it (states the frame, or Qt's
//                  frame margins change):
//     -> Owned         the client area fitted inside the stored frame, once,
//                      if the window is still at the size it was shown at in
//                      the normal state; left as it is if the window manager
//                      gave it a size or state of its own (a tile, a maximise)
//   Owned          the window manager's and the user's: nothing here moves
//                  or sizes it again (a program's own Left or Top would)
//
// A window manager that frames no window (no margins) leaves it ShownUnframed
// at the stored rectangle, its client area the whole of it.
void TForm::OwnPropertiesSet()
{
    if (Native::FrameExtentsComeLater()) {
        AskFrameExtents();
    }
}

void TForm::AskFrameExtents()
{
    create();
    if (placement_ == Placement::Stored || frameAskedFor_ != winId()) {
        placement_ = Placement::FrameAsked;
        frameAskedFor_ = winId();
        frameOffered_ = Native::AskFrameExtents(*windowHandle());
    }
}

// Not while the description is read: the controls made meanwhile would lay
// their texts out in it first (see TControl).
void TForm::ApplyFont()
{
    if (!loading_) {
        setFont(font_.ToQFont());
    }
}

void TForm::SetFrameLeft(int left)
{
    bounds_.moveLeft(left);
    ApplyBounds();
}

void TForm::SetFrameTop(int top)
{
    bounds_.moveTop(top);
    ApplyBounds();
}

void TForm::SetFrameWidth(int width)
{
    bounds_.setWidth(width);
    ApplyBounds();
}

void TForm::SetFrameHeight(int height)
{
    bounds_.setHeight(height);
    ApplyBounds();
}

void TForm::SetColor(Graphics::TColor color)
{
    color_ = color;
    QPalette palette = surface_->palette();
    palette.setColor(QPalette::Window, Graphics::ToQColor(color));
    surface_->setPalette(palette);
}

// Before the window is framed, move() places the outer frame and resize()
// sizes the client area: the frame is taken off the stored size as far as it
// is known, and fitted again once the window manager has framed the window.
void TForm::ApplyBounds()
{
    const QRect frame = PlacedFrame(bounds_);
    if (placement_ == Placement::Owned) {
        setGeometry(ClientArea(frame));
        PlaceWindowRectangle(frame);
        return;
    }
    move(frame.topLeft());
    resize(ClientArea(frame).size());
}

// The client area inside `frame`, in device pixels, so that every scale factor
// gives the stored frame times the factor, rounded once.
QRect TForm::ClientArea(const QRect& frame) const
{
    const QWindow* handle = windowHandle();
    const qreal ratio = handle ? handle->devicePixelRatio() : 1.0;
    const QMargins margins = handle ? FrameInDevicePixels(*handle) : QMargins();
    const auto inner = [ratio](int outer, int frameSides) {
        return static_cast<int>(std::lround((outer * ratio - frameSides) / ratio));
    };
    const auto logical = [ratio](int side) { return static_cast<int>(std::lround(side / ratio)); };
    return {frame.left() + logical(margins.left()), frame.top() + logical(margins.top()),
            inner(frame.width(), margins.left() + margins.right()), inner(frame.height(), margins.top() + margins.bottom())};
}

// Where the window system places the whole window rectangle, places `frame`
// itself in device pixels: the stored frame times the factor, rounded once,
// which the client area's logical pixels cannot always give.
void TForm::PlaceWindowRectangle(const QRect& frame)
{
    const qreal ratio = windowHandle()->devicePixelRatio();
    const auto device = [ratio](int side) { return static_cast<int>(std::lround(side * ratio)); };
    Native::PlaceFrameInDevicePixels(*windowHandle(),
                                     {device(frame.x()), device(frame.y()), device(frame.width()), device(frame.height())});
}

void TForm::setVisible(bool visible)
{
    if (visible && !isVisible() && (placement_ == Placement::Stored || placement_ == Placement::FrameAsked)) {
        ShowFirst();
        return;
    }
    QWidget::setVisible(visible);
}

// Mapped at its final size where the frame is known before the window is
// mapped (the window manager tells it, or Qt draws it itself): no frame of
// another size is ever shown.
void TForm::ShowFirst()
{
    AskFrameExtents();
    const bool normal = windowState() == Qt::WindowNoState;
    const bool frameKnown = (frameOffered_ && Native::AwaitFrameExtents(*windowHandle())) ||
                            !windowHandle()->frameMargins().isNull();
    if (normal && frameKnown) {
        // The client area where the frame will leave it: Qt cannot place a
        // frame it does not know yet.
        setGeometry(ClientArea(PlacedFrame(bounds_)));
        placement_ = Placement::Owned;
        QWidget::setVisible(true);
        // Showing, Qt applies its logical geometry: the rectangle after it.
        PlaceWindowRectangle(PlacedFrame(bounds_));
        return;
    }
    placement_ = normal ? Placement::ShownUnframed : Placement::Owned;
    marginsWhenShown_ = FrameInDevicePixels(*windowHandle());
    sizeWhenShown_ = size();
    frameWatch_ = std::make_unique<Native::FrameWatch>([this] { return this; }, [this] { NoteFrame(); });
    QWidget::setVisible(true);
}

// Whether the window manager has framed the window since it was shown.
void TForm::NoteFrame()
{
    if (placement_ == Placement::ShownUnframed && FrameInDevicePixels(*windowHandle()) != marginsWhenShown_) {
        FitOnceFramed();
    }
}

// The frame is known only once the window is framed, and Qt learns it only
// from a move of the client, which a window manager that moves the frame
// alone (KWin, to keep it on the screen) never makes: so the client area
// itself is placed. Not where the window manager has decided otherwise. Asked
// of the window manager past Qt where there is one, so that the form takes
// whatever the window manager answers, a refusal too.
void TForm::FitOnceFramed()
{
    placement_ = Placement::Owned;
    if (windowState() != Qt::WindowNoState || size() != sizeWhenShown_) {
        return;
    }
    const QRect frame = PlacedFrame(bounds_);
    const qreal ratio = windowHandle()->devicePixelRatio();
    const auto device = [ratio](int side) { return static_cast<int>(std::lround(side * ratio)); };
    const QMargins margins = FrameInDevicePixels(*windowHandle());
    const QRect client =
        QRect(device(frame.x()), device(frame.y()), device(frame.width()), device(frame.height())).marginsRemoved(margins);
    if (!Native::AskForClientArea(*windowHandle(), client, margins)) {
        setGeometry(ClientArea(frame));
        PlaceWindowRectangle(frame);
    }
}

void TForm::Loaded()
{
    loading_ = false;
    QRect used;
    std::vector<QWidget*> focusable;
    for (QWidget* control : surface_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (auto* loadable = dynamic_cast<TLoadable*>(control)) {
            loadable->Loaded();
        }
        used |= control->geometry();
        if (control->focusPolicy() != Qt::NoFocus) {
            focusable.push_back(control);
        }
    }
    // Scroll bars appear when the client area cannot show every control whole.
    surface_->setMinimumSize(used.right() + 1, used.bottom() + 1);

    std::stable_sort(focusable.begin(), focusable.end(), [](QWidget* a, QWidget* b) {
        return a->property("TabOrder").toInt() < b->property("TabOrder").toInt();
    });
    for (std::size_t i = 1; i < focusable.size(); ++i) {
        setTabOrder(focusable[i - 1], focusable[i]);
    }
    ApplyFont();  // after the controls' own, which it must not reach
}

bool TForm::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    const auto type = event->type();
    // The type first: the form's own children send it events while its members
    // are made. The first paint too: a window manager that frames the window
    // without moving its client sends no other event.
    const bool mayBeFramed = type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show ||
                             type == QEvent::UpdateRequest;
    if (mayBeFramed) {
        NoteFrame();
    }
    return handled;
}

// The scroller fills the client area. Not by a layout: a layout asks the
// scroller for its size hint, which measures the form's own font, a face that
// no visible text uses.
void TForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    scroller_->setGeometry(rect());
}

void TForm::closeEvent(QCloseEvent* event)
{
    event->accept();
    emit Closed();
}
