// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/controls/button.h"

#include "platform/ui/controls/focus_colour.h"
#include "platform/ui/controls/form.h"

#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <initializer_list>
#include <vector>

TButton::TButton(QWidget* parent) : TControl<QPushButton>(parent, QPalette::ButtonText, QPalette::Button)
{
    connect(this, &QAbstractButton::clicked, this, &TButton::Click);
}

void TButton::SetCaption(const QString& caption)
{
    caption_ = caption;
    // QAbstractButton takes "&x" as a shortcut; "&&" shows one '&'.
    QString shown = caption;
    setText(shown.replace(QLatin1Char('&'), QStringLiteral("&&")));
}

void TButton::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void TButton::focusInEvent(QFocusEvent* event)
{
    QPushButton::focusInEvent(event);
    setDefault(true);
}

void TButton::focusOutEvent(QFocusEvent* event)
{
    QPushButton::focusOutEvent(event);
    setDefault(false);
}

void TButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    painter.setLayoutDirection(layoutDirection());  // a painter starts with the application's
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style's focus hint (a faint outline, shown only after a key) gives
    // way to the frame and dots below, which show for any focus.
    option.state &= ~QStyle::State_HasFocus;
    painter.drawControl(QStyle::CE_PushButton, option);
    if (!hasFocus()) {
        return;
    }
    // The frame and the dots take black or white from the pixels they cover
    // and border as the button shows them unfocused (the style's face, the
    // window around it), not from a text role of the palette: the face keeps
    // its light colours under a dark palette, whose text is light too.
    QStyleOptionButton unfocused = option;
    unfocused.features &= ~QStyleOptionButton::DefaultButton;
    // In logical pixels: the face's colours, not its sharpness, are wanted.
    QImage face(size(), QImage::Format_RGB32);
    // Beyond the bevel, what the surface below fills itself with: the form's Color.
    const QWidget* surface = parentWidget();
    const QColor around = surface ? surface->palette().color(surface->backgroundRole()) : palette().color(QPalette::Window);
    face.fill(around);
    {
        QPainter facePainter(&face);
        style()->drawControl(QStyle::CE_PushButtonBevel, &unfocused, &facePainter, this);
    }
    const auto rings = [](const QRect& box, std::initializer_list<int> insets) {
        std::vector<QPoint> points;
        for (const int inset : insets) {
            const std::vector<QPoint> ring = RingOf(box.adjusted(inset, inset, -inset, -inset));
            points.insert(points.end(), ring.begin(), ring.end());
        }
        return points;
    };
    const QColor frame = ContrastingMark(face, rings(rect(), {-1, 0, 1}), around);
    painter.setPen(QPen(frame, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    // Every other pixel of a one-pixel rectangle inside the button's bevel.
    const QRect dots = rect().adjusted(3, 3, -3, -3);
    const QBrush dotted(ContrastingMark(face, rings(dots, {-1, 0, 1}), around), Qt::Dense4Pattern);
    painter.setBrushOrigin(dots.topLeft());
    for (const QRect& side : {QRect(dots.left(), dots.top(), dots.width(), 1),
                              QRect(dots.left(), dots.bottom(), dots.width(), 1),
                              QRect(dots.left(), dots.top(), 1, dots.height()),
                              QRect(dots.right(), dots.top(), 1, dots.height())}) {
        painter.fillRect(side, dotted);
    }
}

void TButton::Click()
{
    if (modalResult_ != 0) {
        if (auto* form = qobject_cast<TForm*>(window())) {
            form->SetModalResult(modalResult_);
        }
    }
    onClick_.Invoke(this);
}
